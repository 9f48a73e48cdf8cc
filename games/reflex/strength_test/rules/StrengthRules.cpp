/*
 * Plain arithmetic and text parsing without any state.
 */
#include "games/reflex/strength_test/rules/StrengthRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace MultiplayerGames::StrengthTest::StrengthRules {

float Normalize(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a > 180) a -= 360;
    // -180 itself becomes 180, so the half turn has a single form.
    if (a <= -180) a += 360;
    return a;
}

int StrikeScore(float degrees) {
    const float a = std::fabs(Normalize(degrees));
    // At 30 degrees this is 66.67, cut to 66; at 80 it is 11, raised to 20.
    const int s = static_cast<int>((1 - a / 90) * 100);
    return std::clamp(s, kMinScore, kMaxScore);
}

std::optional<int> ReadScore(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // The p test refuses text with a tail, such as "12a".
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return v;
}

}  // namespace MultiplayerGames::StrengthTest::StrengthRules
