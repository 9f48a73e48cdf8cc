#pragma once
// The frogs fight rules that need no scene: what a fall costs, where a frog comes back, which pad
// a leap lands on, how far a frog is from facing a pad, and the result at the end of the clock.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace MultiplayerGames::FrogsFight {

// A fall into the water halves the score, rounding up; 1 drops to 0.
int HalvedScore(int score);

// The pad a frog re-enters on: blue's is 0, or 1 when red holds 0; red's is 1, or 2 when blue
// holds 1 (both modulo the number of pads).
int HomePad(bool isRed, int blueIndex, int redIndex, int padCount);

// A pad the leap's ray met: its index and its centre's distance from the frog.
struct LentilHit {
    int index = -1;
    float distance = 0;
};
// The nearest hit pad other than `exclusion` (every pad when it is -1); the first of equally
// near pads wins. -1 when none.
int NearestLentil(const std::vector<LentilHit>& hits, int exclusion);

// Degrees between two directions in the plane; 0 when either has no length.
float AngleBetween(engine::Vector3 a, engine::Vector3 b);

// The end of the clock: blue (false) or red (true) wins; nothing for a draw.
std::optional<bool> RedWinsAtTimeUp(int p1Score, int p2Score);

}  // namespace MultiplayerGames::FrogsFight
