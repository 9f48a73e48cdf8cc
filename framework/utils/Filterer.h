#pragma once
// Keeping the elements that pass a predicate (called once per element, in order), and a set of
// ready predicates.
#include <climits>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Orvex {

class Filterer {
public:
    template <typename T, typename... Extra>
    using FilterMethod = std::function<bool(const T&, const Extra&...)>;

    template <typename T, typename F, typename... Extra>
    static std::vector<T> Filter(const std::vector<T>& ts, F&& filterMethod, const Extra&... extra) {
        std::vector<T> out;
        for (const auto& t : ts)
            if (filterMethod(t, extra...)) out.push_back(t);
        return out;
    }

    template <typename T>
    static bool IsNull(T* t) {
        if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<T>>) return !engine::IsAlive(t);
        else return t == nullptr;
    }
    template <typename T>
    static bool IsNotNull(T* t) { return !IsNull(t); }

    template <typename N>
    static bool IsGreaterThan(N x, N y) { return x > y; }
    template <typename N>
    static bool IsLessThan(N x, N y) { return x < y; }
    template <typename N>
    static bool IsBetweenExclusive(N x, N a, N b) { return a < x && x < b; }

    // Truncating remainder; a divisor of 0 leaves x, so only 0 is divisible by 0.
    static bool IsDivisibleBy(int x, int y) {
        if (y == 0) return x == 0;
        if (y == -1) return true;  // INT_MIN % -1 would overflow
        return x % y == 0;
    }
    static bool IsNotDivisibleBy(int x, int y) { return !IsDivisibleBy(x, y); }
    // Lengths in UTF-16 code units, as the system counts text everywhere (a character beyond the
    // basic plane counts two; a byte that is not UTF-8 counts one, as its replacement does).
    static bool IsLongerThan(std::string_view x, int length);
    static bool IsShorterThan(std::string_view x, int length);
};

// Bit tests on flag enumerations of 32-bit underlying type.
class FlagsHelper {
public:
    template <typename T>
    static bool IsSet(T flags, T flag) {
        return (Bits(flags) & Bits(flag)) != 0;  // one shared bit is enough
    }
    template <typename T>
    static void Set(T& flags, T flag) { flags = static_cast<T>(Bits(flags) | Bits(flag)); }
    template <typename T>
    static void Unset(T& flags, T flag) { flags = static_cast<T>(Bits(flags) & ~Bits(flag)); }

private:
    template <typename T>
    static unsigned Bits(T v) {
        static_assert(std::is_enum_v<T> && sizeof(std::underlying_type_t<T>) == 4, "32-bit flag enumerations");
        return static_cast<unsigned>(static_cast<std::underlying_type_t<T>>(v));
    }
};

// Prefix sums of 32-bit counts over positions 0 .. size-1, in O(log size).
class FenwickTree {
public:
    explicit FenwickTree(int size = 10000) : array_(static_cast<size_t>(size < 0 ? 0 : size) + 1, 0) {}
    // Positions outside 0 .. size-1 change nothing.
    void Update(int x, int v) {
        if (x < 0) return;
        for (long long i = static_cast<long long>(x) + 1; i < static_cast<long long>(array_.size()); i += i & -i)
            array_[static_cast<size_t>(i)] += v;
    }
    // Sum of positions 0 .. x; 0 for negative x; positions past the end count as the last.
    int Get(int x) const {
        long long i = static_cast<long long>(x) + 1;
        if (i < 1) return 0;
        if (i >= static_cast<long long>(array_.size())) i = static_cast<long long>(array_.size()) - 1;
        int sum = 0;
        for (; i > 0; i &= i - 1) sum += array_[static_cast<size_t>(i)];
        return sum;
    }

private:
    std::vector<int> array_;
};

}  // namespace Orvex
