#pragma once
// Locale-independent number formatting in the notation the game code uses:
// "F2" fixed with 2 decimals, "F0", "N0" (grouped), "D2"/"D02" zero-padded integer,
// "00" / "0.00" / "#.##" custom patterns, and composite strings "{0}/{1}" with "{0:F1}".
#include <string>
#include <string_view>
#include <vector>

namespace engine::fmt {

// Formats a number with a format string ("F2", "D3", "00", "0.0#", "N0", "" = shortest round-trip).
std::string Number(double value, std::string_view format = "");
std::string Number(long long value, std::string_view format = "");
inline std::string Number(int value, std::string_view format = "") { return Number(static_cast<long long>(value), format); }
inline std::string Number(float value, std::string_view format = "") { return Number(static_cast<double>(value), format); }

// The text a float/double becomes when joined into a string: shortest form that reads back
// ("1", "0.5", "3.333333"), always with '.' as the decimal point.
std::string ToString(double value);
std::string ToString(float value);

struct Arg {
    enum Kind { Int, Real, Text } kind;
    long long i = 0;
    double d = 0;
    std::string s;
    Arg(int v) : kind(Int), i(v) {}
    Arg(long v) : kind(Int), i(v) {}
    Arg(long long v) : kind(Int), i(v) {}
    Arg(unsigned v) : kind(Int), i(v) {}
    Arg(float v) : kind(Real), d(v) {}
    Arg(double v) : kind(Real), d(v) {}
    Arg(const char* v) : kind(Text), s(v) {}
    Arg(std::string v) : kind(Text), s(std::move(v)) {}
    Arg(std::string_view v) : kind(Text), s(v) {}
};

// "{0}/{1}", "{0:F2}", "{{" for a literal brace. A missing argument index is left as written.
std::string Compose(std::string_view pattern, const std::vector<Arg>& args);
template <typename... A>
std::string Format(std::string_view pattern, A&&... args) {
    return Compose(pattern, std::vector<Arg>{Arg(std::forward<A>(args))...});
}

}  // namespace engine::fmt
