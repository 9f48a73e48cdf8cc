#pragma once
// The chicken chase's rules without a scene: which seats people and the computer hold, how a
// chicken steers, when a farmer may catch again, and the scores with their leader.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace BriskoGames::CatchChicken {

inline constexpr int kSeats = 4;
// A chicken farther than this from the middle is pulled home, unless a farmer is near.
inline constexpr float kHomeRadius = 3;
// A farmer nearer than this makes a chicken flee.
inline constexpr float kFleeRadius = 6;
// People may catch again 1 s after a catch, the computer 2 s.
inline constexpr float kPersonCatchPause = 1, kComputerCatchPause = 2;

// The seats people take for a number of people (three: 0, 1 and 3) and the computer's seats.
std::vector<int> PersonSeats(int playerNumber);
std::vector<int> ComputerSeats(int playerNumber);

// Where a loose chicken at `chicken` heads after it started running: home when far out, away
// from the nearest farmer within the flee radius (the more the farther that farmer is), else
// for the wander point. `farmers` are the farmers in the yard; the nearest is the first of equal
// distance.
engine::Vector2 ChickenSteer(engine::Vector2 chicken, const std::vector<engine::Vector2>& farmers,
                             engine::Vector2 wanderPoint, float addVector);

// A farmer carrying nothing may catch once the pause after its last catch has passed.
inline bool CanCatch(bool carrying, float now, float lastCatch, float pause) { return !carrying && now - lastCatch >= pause; }

// Points by seat and the leader: the first seat to reach the top score keeps the lead on a tie.
struct ChickenScores {
    std::array<int, kSeats> score{};
    int highest = -1;
    int currentWinner = -1;
    // One point to seat `seat` (0 to 3; any other changes nothing).
    void AddScore(int seat);
};

}  // namespace BriskoGames::CatchChicken
