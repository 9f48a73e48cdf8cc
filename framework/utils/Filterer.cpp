#include "framework/utils/Filterer.h"

#include <string>

#include "engine/render/Font.h"

namespace Orvex {
namespace {
long long Utf16Units(std::string_view x) {
    long long n = 0;
    for (char32_t c : engine::DecodeUtf8(std::string(x))) n += c >= 0x10000 ? 2 : 1;
    return n;
}
}  // namespace

bool Filterer::IsLongerThan(std::string_view x, int length) { return Utf16Units(x) > length; }
bool Filterer::IsShorterThan(std::string_view x, int length) { return Utf16Units(x) < length; }

}  // namespace Orvex
