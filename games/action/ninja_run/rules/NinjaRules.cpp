/*
 * Answers the race's questions from plain numbers, keeping state only in the stuck watch.
 */
#include "games/action/ninja_run/rules/NinjaRules.h"

namespace MultiplayerGames::NinjaRun {

std::optional<std::array<bool, kSeats>> MachineSeats(LevelMode mode) {
    switch (mode) {
        case LevelMode::VS_COMPUTER: return std::array<bool, kSeats>{false, true, true, true};
        case LevelMode::TWO_PLAYER: return std::array<bool, kSeats>{false, false, true, true};
        case LevelMode::THREE_PLAYER: return std::array<bool, kSeats>{false, false, false, true};
        case LevelMode::FOUR_PLAYER: return std::array<bool, kSeats>{false, false, false, false};
        default: return std::nullopt;
    }
}

bool StuckWatch::Update(float x, float now) {
    bool flip = false;
    // The difference is signed, so a step backwards counts as standing too.
    if (x - curPos < kMovedEnough) {
        // With lastFree at 10, a standing runner is left alone at 10.75 and flipped at 10.8; the
        // wait then starts again from 10.8.
        if (now - lastFree > kStuckAfter) {
            flip = true;
            lastFree = now;
        }
    } else {
        lastFree = now;
    }
    curPos = x;
    return flip;
}

// From 5 with runners at 3 and 7 it gives 7; with no runners it stays 5.
float CameraX(float current, const std::vector<float>& runners) {
    float x = current;
    for (float r : runners)
        if (r > x) x = r;
    return x;
}

}  // namespace MultiplayerGames::NinjaRun
