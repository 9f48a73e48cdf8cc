/*
 * Pure calculations on plain values, with no engine objects or stored state, so equal inputs give
 * equal answers.
 */
#include "games/reflex/whack_a_mole/rules/WhackRules.h"

namespace MultiplayerGames::WhackAMole::WhackRules {

bool HoleKept(engine::Vector2 pos, float w, float h, float screenHeight) {
    if (pos.x < -w / 2 || pos.x > w / 2) return false;
    if (pos.y > h / 2) return false;
    // Turns the pixel strip into world units: a view 10 high on 960 pixels gives 10 * 250 / 960 -
    // 5, about -2.4.
    const float floor = screenHeight > 0 ? h * kFloorPixels / screenHeight - h / 2 : -h / 2;
    return pos.y >= floor;
}

float ScaledProbability(float probability, int holes) {
    return holes > 0 ? probability * static_cast<float>(kReferenceHoles) / static_cast<float>(holes) : probability;
}

int ComputerPick(const std::vector<HoleState>& holes, bool red) {
    for (size_t i = 0; i < holes.size(); ++i)
        if (holes[i].up && holes[i].gainScore && holes[i].red == red) return static_cast<int>(i);
    return -1;
}

}  // namespace MultiplayerGames::WhackAMole::WhackRules
