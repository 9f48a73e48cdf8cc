#pragma once
// Whack-a-mole's rules without a scene: which holes are kept on the screen, the chance of a mole
// per attempt, and the computer's choice of hole.
#include <vector>

#include "engine/core/Math.h"

namespace MultiplayerGames::WhackAMole::WhackRules {

inline constexpr int kWinScore = 30;
inline constexpr float kFloorPixels = 250;  // no hole in the lowest pixels of the screen
inline constexpr int kReferenceHoles = 11;

// A hole at `pos` is kept when it lies inside the view (`w` x `h` world units about the origin)
// and above the lowest kFloorPixels of a screen `screenHeight` pixels high.
bool HoleKept(engine::Vector2 pos, float w, float h, float screenHeight);
// The chance per attempt once `holes` are kept: 11 holes keep it, fewer raise it.
float ScaledProbability(float probability, int holes);

// What the computer sees of a hole.
struct HoleState {
    bool up = false;        // a mole is up and can be whacked
    bool red = false;       // its colour
    bool gainScore = false; // it has not given its point yet
};
// The first hole, in order, whose mole of the colour has not given its point; -1 when none.
int ComputerPick(const std::vector<HoleState>& holes, bool red);

}  // namespace MultiplayerGames::WhackAMole::WhackRules
