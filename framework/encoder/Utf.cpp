/*
 * Walks UTF-8 text one code point at a time through DecodeOne, which both public functions share,
 * so text that passes IsValidUtf8 also converts in ToUtf16. One malformed sequence rejects the
 * whole text; empty text is valid and converts to no units.
 */
#include "framework/encoder/Utf.h"

namespace Orvex::utf {
namespace {

// Decodes one code point at `i`, advancing it; returns -1 on a malformed sequence.
int32_t DecodeOne(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    size_t len = 0;
    int32_t cp = 0;
    int32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return -1;
    }
    // Checked before the continuation bytes are read, so a sequence cut off at the end fails
    // without reading past the text.
    if (s.size() - i < len) return -1;
    for (size_t k = 1; k < len; ++k) {
        const uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest value for each length exposes overlong forms: C0 80 decodes to 0, below 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    i += len;
    return cp;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (DecodeOne(text, i) < 0) return false;
    }
    return true;
}

std::optional<std::vector<char16_t>> ToUtf16(std::string_view text) {
    std::vector<char16_t> units;
    units.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const int32_t cp = DecodeOne(text, i);
        if (cp < 0) return std::nullopt;
        if (cp < 0x10000) {
            units.push_back(static_cast<char16_t>(cp));
        } else {
            // U+1F600 leaves 0xF600 here, which splits into 0xD83D and 0xDE00.
            const int32_t v = cp - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return units;
}

}  // namespace Orvex::utf
