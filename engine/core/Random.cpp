/*
 * Expands a 32-bit seed into four words of xorshift state and maps the output to floats, doubles,
 * integer ranges and identifiers. Draws advance one sequence per Rng, so an extra draw on the
 * shared one, NewGuid included, shifts what later callers get.
 */
#include "engine/core/Random.h"

#include <cstdio>
#include <utility>

namespace engine {

void Rng::Seed(uint32_t seed) {
    // The xorshift state from the seed by a multiplicative congruence: one seed gives one sequence
    // on every run, which seeded tests and headless runs rely on.
    s_[0] = seed;
    s_[1] = s_[0] * 1812433253u + 1u;
    s_[2] = s_[1] * 1812433253u + 1u;
    s_[3] = s_[2] * 1812433253u + 1u;
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[3] = 1;
}

uint32_t Rng::NextU32() {
    uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

// 24 bits convert to float exactly, so the largest result is 16777215/16777216, just below 1.
float Rng::NextFloat01Open() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
// The remainder can be 16777216 itself, which makes 1.0 reachable.
float Rng::NextFloat01Closed() { return static_cast<float>(NextU32() % 16777217u) * (1.0f / 16777216.0f); }
double Rng::NextDouble01Open() {
    uint64_t v = (static_cast<uint64_t>(NextU32()) << 21) ^ (NextU32() >> 11);
    return static_cast<double>(v & ((1ull << 53) - 1)) * (1.0 / 9007199254740992.0);
}

int Rng::Range(int minInclusive, int maxExclusive) {
    // Returns without a draw, so the sequence does not advance.
    if (minInclusive == maxExclusive) return minInclusive;
    if (maxExclusive < minInclusive) {
        // Range(5, 2) has span 3 and gives 5, 4 or 3.
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
        return minInclusive - static_cast<int>(NextU32() % span);
    }
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(NextU32() % span);
}

float Rng::Range(float minInclusive, float maxInclusive) {
    float t = NextFloat01Closed();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

int Rng::RangeInclusive(int a, int b) {
    if (b < a) std::swap(a, b);
    // Computed in 64 bits because the full int range holds 2^32 values, which would wrap a 32-bit
    // span to 0 and make the modulo divide by zero.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    return a + static_cast<int>(NextU32() % span);
}

Rng& Random::Shared() {
    static Rng rng(1);
    return rng;
}

void Random::InitState(uint32_t seed) { Shared().Seed(seed); }

std::string Random::NewGuid() {
    uint32_t w[4];
    for (auto& x : w) x = Shared().NextU32();
    // Forces the third group to start with 4; the next line makes the fourth start with 8, 9, a or
    // b.
    w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;
    w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%04x%08x", w[0], w[1] >> 16, w[1] & 0xFFFF, w[2] >> 16,
                  w[2] & 0xFFFF, w[3]);
    return buf;
}

}  // namespace engine
