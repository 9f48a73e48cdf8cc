/*
 * Works out seats, light timing, goal swaps and points without touching the scene; random draws
 * come from the caller, and the only lasting state is in Rounds, which gives one point and then
 * refuses more until Reopen.
 */
#include "games/action/red_light_green_light/rules/RedGreenRules.h"

namespace MultiplayerGames::RedGreenRules {

std::optional<std::array<bool, kRunners>> MachineSlots(LevelMode mode) {
    switch (mode) {
        case LevelMode::TWO_PLAYER: return std::array<bool, kRunners>{false, false};
        case LevelMode::VS_COMPUTER: return std::array<bool, kRunners>{false, true};
        default: return std::nullopt;
    }
}

float GreenTime(float u, float songLength) { return u * songLength; }

float Pitch(float songLength, float greenTime) { return greenTime > 0 ? songLength / greenTime : 1; }

float BlinkStart(float greenTime) { return greenTime - kBlinkBefore; }

std::vector<std::pair<int, int>> ShuffleSwaps(int n, const std::function<int(int)>& draw) {
    std::vector<std::pair<int, int>> swaps;
    for (int i = 0; i < n; ++i) swaps.emplace_back(i, draw(n));
    return swaps;
}

std::optional<Rounds::Point> Rounds::Give(bool isPlayer1, bool isFinish) {
    if (scored_) return std::nullopt;
    scored_ = true;
    // Equal flags mean blue: it finished (true, true) or red died (false, false). A blue death is
    // (true, false), so red scores.
    const bool blue = isPlayer1 == isFinish;
    if (blue) ++scoreBlue_;
    else ++scoreRed_;
    ++turnCount_;
    return Point{blue ? Player::PLAYER_1 : Player::PLAYER_2, turnCount_ == kRounds};
}

}  // namespace MultiplayerGames::RedGreenRules
