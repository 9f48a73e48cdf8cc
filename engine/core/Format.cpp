/*
 * Formats numbers as text and fills them into patterns. Compose splits a pattern into literal text
 * and {index:format} places and passes numeric arguments to Number, which picks a form by the
 * format's first letter: F, N, P, D or, for anything else, a digit pattern read by Custom. The
 * fixed, grouped, percent and custom forms all build on Fixed, which does the rounding and settles
 * the decimal point.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::fmt {
namespace {

std::string Fixed(double v, int decimals) {
    char buf[512];
    // %f is locale-dependent only in its decimal point, which we force below.
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s(buf);
    for (auto& c : s)
        if (c == ',') c = '.';
    // A negative that rounds to zero loses its sign: -0.001 with 2 decimals is "-0.00" here and
    // leaves as "0.00".
    if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos)) s.erase(0, 1);
    return s;
}

std::string Group(const std::string& fixed) {
    size_t dot = fixed.find('.');
    std::string ip = fixed.substr(0, dot), fp = dot == std::string::npos ? "" : fixed.substr(dot);
    bool neg = !ip.empty() && ip[0] == '-';
    // The sign is set aside first, or -123 would come out as "-,123".
    if (neg) ip.erase(0, 1);
    std::string out;
    int n = 0;
    for (auto it = ip.rbegin(); it != ip.rend(); ++it) {
        if (n && n % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++n;
    }
    std::string r = neg ? "-" : "";
    r += out;
    r += fp;
    return r;
}

// Custom pattern: '0' = required digit, '#' = optional digit, one '.'.
std::string Custom(double v, std::string_view pat) {
    size_t dot = pat.find('.');
    std::string_view ip = pat.substr(0, dot), fp = dot == std::string_view::npos ? std::string_view{} : pat.substr(dot + 1);
    int minInt = 0;
    for (char c : ip) minInt += c == '0';
    int minFrac = 0, maxFrac = 0;
    for (char c : fp) {
        if (c == '0') ++minFrac, ++maxFrac;
        else if (c == '#') ++maxFrac;
    }
    // Rounds to the most decimals allowed; the loop below then trims zeros back to the required
    // count. With "0.0#", 2.5 goes from "2.50" to "2.5" and 2 from "2.00" to "2.0".
    std::string s = Fixed(v, maxFrac);
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    size_t d = s.find('.');
    std::string i = s.substr(0, d), f = d == std::string::npos ? "" : s.substr(d + 1);
    while (static_cast<int>(f.size()) > minFrac && !f.empty() && f.back() == '0') f.pop_back();
    // With "#.##" the lone zero goes, so 0.5 reads ".5"; a plain 0 ends up empty and is turned
    // back into "0" below.
    if (i == "0" && minInt == 0) i.clear();
    if (static_cast<int>(i.size()) < minInt) i = std::string(static_cast<size_t>(minInt) - i.size(), '0') + i;
    std::string out = i;
    if (!f.empty()) {
        out += '.';
        out += f;
    }
    if (out.empty()) out = "0";
    // The sign returns after the padding, so -7 with "000" is "-007".
    if (neg && out.find_first_not_of("0.") != std::string::npos) out.insert(out.begin(), '-');
    return out;
}

}  // namespace

std::string ToString(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
// Separate from the double version because 0.1f widened to double would print as
// 0.10000000149011612 instead of 0.1.
std::string ToString(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string Number(double v, std::string_view f) {
    if (f.empty()) return ToString(v);
    char k = f[0];
    int prec = -1;
    if (f.size() > 1 && (k == 'F' || k == 'f' || k == 'N' || k == 'n' || k == 'D' || k == 'd' || k == 'P' || k == 'p')) {
        prec = std::atoi(std::string(f.substr(1)).c_str());
    }
    switch (k) {
        case 'F': case 'f': return Fixed(v, prec < 0 ? 2 : prec);
        case 'N': case 'n': return Group(Fixed(v, prec < 0 ? 2 : prec));
        case 'P': case 'p': {
            std::string r = Fixed(v * 100, prec < 0 ? 2 : prec);
            r += " %";
            return r;
        }
        // Halves round away from zero, so 2.5 with "D3" is "003". The integer overload handles D
        // itself, so the call doesn't come back here.
        case 'D': case 'd': return Number(static_cast<long long>(std::llround(v)), f);
        default: return Custom(v, f);
    }
}

std::string Number(long long v, std::string_view f) {
    if (f.empty()) return std::to_string(v);
    char k = f[0];
    if (k == 'D' || k == 'd') {
        int width = f.size() > 1 ? std::atoi(std::string(f.substr(1)).c_str()) : 0;
        // The width counts digits without the sign: -42 with "D5" is "-00042".
        std::string s = std::to_string(v < 0 ? -v : v);
        while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
        if (v < 0) s.insert(s.begin(), '-');
        return s;
    }
    // The other formats go through double, which holds every whole number exactly up to 2^53.
    return Number(static_cast<double>(v), f);
}

std::string Compose(std::string_view p, const std::vector<Arg>& args) {
    std::string out;
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '{' && i + 1 < p.size() && p[i + 1] == '{') { out += '{'; ++i; continue; }
        if (c == '}' && i + 1 < p.size() && p[i + 1] == '}') { out += '}'; ++i; continue; }
        if (c != '{') { out += c; continue; }
        size_t close = p.find('}', i);
        if (close == std::string_view::npos) { out += p.substr(i); break; }
        std::string_view spec = p.substr(i + 1, close - i - 1);
        size_t colon = spec.find(':');
        std::string_view idx = spec.substr(0, colon), fmt = colon == std::string_view::npos ? std::string_view{} : spec.substr(colon + 1);
        int n = -1;
        auto r = std::from_chars(idx.data(), idx.data() + idx.size(), n);
        // An index that is not a number or has no argument leaves the place as written: "{5}" with
        // two arguments stays "{5}".
        if (r.ec != std::errc() || n < 0 || n >= static_cast<int>(args.size())) {
            out += p.substr(i, close - i + 1);
        } else {
            const Arg& a = args[static_cast<size_t>(n)];
            if (a.kind == Arg::Int) out += Number(a.i, fmt);
            else if (a.kind == Arg::Real) out += Number(a.d, fmt);
            else out += a.s;
        }
        // Goes on after the closing brace; inserted text is not scanned again, so braces inside an
        // argument stay as they are.
        i = close;
    }
    return out;
}

}  // namespace engine::fmt
