#pragma once
// Small helpers for the encoder tests: hex literals and a writer of hand-made binary streams.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::encoder_test {

inline std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> out;
    int high = -1;
    for (char c : hex) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        if (v < 0) continue;  // spaces and separators are for reading
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

inline std::vector<uint8_t> ToBytes(std::string_view s) { return {s.begin(), s.end()}; }

// Appends the format's primitives, so a test can spell out a stream record by record.
struct Stream {
    std::vector<uint8_t> bytes;
    Stream& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    Stream& I32(int32_t v) {
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
        return *this;
    }
    Stream& F32(float f) {
        int32_t v;
        std::memcpy(&v, &f, 4);
        return I32(v);
    }
    Stream& Text(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    Stream& Raw(const std::vector<uint8_t>& b) {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
};

}  // namespace Orvex::encoder_test
