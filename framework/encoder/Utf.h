#pragma once
// UTF-8 checks and UTF-16 code units, for the encoder's text fields and name hashes.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Orvex::utf {

// True for well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The UTF-16 code units of a UTF-8 text; absent when the text is not well-formed.
std::optional<std::vector<char16_t>> ToUtf16(std::string_view text);

}  // namespace Orvex::utf
