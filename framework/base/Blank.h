#pragma once
#include <string_view>

namespace Orvex {

// Missing, empty or only white space.
constexpr bool IsBlank(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

}  // namespace Orvex
