/*
 * Answers the duel's questions by plain lookups on the word, the false-shot count and the tap's
 * height, and keeps no state.
 */
#include "games/action/duel/rules/DuelRules.h"

namespace MultiplayerGames::Duel {

bool DuelRules::IsLiveWord(std::string_view word) {
    for (std::string_view w : kWords)
        if (w == word) return true;
    return false;
}

// False shots by the two sides cancel: +1 for red, then -1 for blue, is 0 and no point.
std::optional<Side> DuelRules::PointFor(int penalty) {
    if (penalty >= 2) return Side::Blue;
    if (penalty <= -2) return Side::Red;
    return std::nullopt;
}

std::optional<std::array<bool, 4>> DuelRules::Lights(int penalty) {
    switch (penalty) {
        case 0: return std::array{false, false, false, false};
        case 1: return std::array{false, false, true, false};
        case -1: return std::array{true, false, false, false};
        case 2: return std::array{false, false, true, true};
        case -2: return std::array{true, true, false, false};
        default: return std::nullopt;
    }
}

std::optional<Side> DuelRules::SideOf(float y, int screenHeight, bool twoPlayer) {
    // Whole-pixel division: a height of 1921 gives 960, and a tap at exactly 960 is no longer
    // blue's.
    const int h = screenHeight / 2;
    if (y < static_cast<float>(h)) return Side::Blue;
    if (twoPlayer) return Side::Red;
    return std::nullopt;
}

}  // namespace MultiplayerGames::Duel
