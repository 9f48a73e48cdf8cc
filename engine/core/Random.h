#pragma once
// One seedable random source shared by the whole program (xorshift128; the mapping to ranges is
// our own so runs repeat on every standard library). Tests seed it; the app seeds it from the clock.
#include <cstdint>
#include <string>

namespace engine {

class Rng {
public:
    explicit Rng(uint32_t seed = 1) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t NextU32();
    // [0, 1) with 24 bits
    float NextFloat01Open();
    // [0, 1] both ends inclusive
    float NextFloat01Closed();
    double NextDouble01Open();
    // [min, max) for ints; min == max returns min, and for max < min it draws from (max, min], so
    // a range given either way round still gives a value inside it.
    int Range(int minInclusive, int maxExclusive);
    // [min, max] both inclusive
    float Range(float minInclusive, float maxInclusive);
    int RangeInclusive(int minInclusive, int maxInclusive);

private:
    uint32_t s_[4];
};

class Random {
public:
    static void InitState(uint32_t seed);
    static Rng& Shared();
    // int: upper bound exclusive; float: both ends inclusive.
    static int Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Shared().Range(minInclusive, maxInclusive); }
    static float Range(double a, double b) { return Range(static_cast<float>(a), static_cast<float>(b)); }
    // [0, 1] inclusive
    static float value() { return Shared().NextFloat01Closed(); }
    // [0, 1)
    static float HalfOpen() { return Shared().NextFloat01Open(); }
    static int RangeInclusive(int a, int b) { return Shared().RangeInclusive(a, b); }
    // A random RFC 4122 version-4 identifier, lower-case with dashes.
    static std::string NewGuid();
};

}  // namespace engine
