#pragma once
// Ghost attack's rules without a scene: who steers which figure in each mode, the ghost's choice
// of prey, and who has won.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::GhostAttack {

// slots 0 to 3: the human figures of PLAYER_1 to PLAYER_4; slot 4: the ghost at the start
inline constexpr int kSlots = 5;
inline constexpr int kSeats = 4;
// a ghost looks for prey no farther than this
inline constexpr float kTargetRange = 100;

// Per slot, whether the computer steers it in `mode`; nothing for a mode without a table (the
// scene's own flags stay).
std::optional<std::array<bool, kSlots>> MachineSlots(LevelMode mode);
// Two people: the second person's figure and slot 3's trade places.
bool SwapsSecondAndFourth(LevelMode mode);
// The person-steered slots in order: the i-th person plays the i-th of them.
std::vector<int> PersonSlots(LevelMode mode);

// The slot a ghost at `from` chases: the strictly nearest of `prey` (a position per slot; none
// for a ghost or an empty slot) within kTargetRange, the last slot never counted; slot 0 when
// none is nearer. `found` gets each slot that was nearer than the best so far.
int NearestPrey(const std::vector<std::optional<engine::Vector2>>& prey, engine::Vector2 from,
                std::vector<int>* found = nullptr);

// The one human slot, -1 when there is none, nothing while two or more are left.
std::optional<int> SoleHuman(const std::vector<bool>& isHuman);
// The r-th human slot (from 0), -1 when there is no such one.
int NthHuman(const std::vector<bool>& isHuman, int r);

struct Win {
    Player winner;
    std::array<int, 4> scores;
};
// The result for the human left in `slot`: its seat wins with 1 point; nothing beyond slot 3.
std::optional<Win> WinFor(int slot);

}  // namespace MultiplayerGames::GhostAttack
