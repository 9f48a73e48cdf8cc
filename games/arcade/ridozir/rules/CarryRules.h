#pragma once
// The magnet carry game's rules as plain code: item kinds, the score slots and the hub's seats,
// the half-list nearest item, the enemy hole, the refill clock and the seat layout.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "hub/game/types/GameTypes.h"

namespace BriskoGames::Ridozir {

enum class CoinType : int { siver = 0, gold = 1, bomb = 2 };

inline constexpr int kCarriers = 4;

// "item1", "item2", "item3".
const char* TagOf(CoinType kind);
// The kind of a tag; false for any other tag.
bool KindOfTag(const std::string& tag, CoinType& kind);
// Points to the receiving hole's owner: +1, +2, -5.
int PointsOf(CoinType kind);
// Seconds the fly-in effect takes to shrink: 1.5, 1.5, 0.5.
float ShrinkTimeOf(CoinType kind);

// The hub's seat of score slot 1..4: p1 PLAYER_1, p2 PLAYER_3, p3 PLAYER_4, p4 PLAYER_2.
MultiplayerGames::Player SeatOfSlot(int slot);
// The slot with the strictly highest score, ties going to the lower slot (1..4).
int WinningSlot(const std::array<int, 4>& slots);
// The slots' scores in the hub's seat order (PLAYER_1 p1, PLAYER_2 p4, PLAYER_3 p2, PLAYER_4 p3).
std::array<int, 4> SeatScores(const std::array<int, 4>& slots);
// The pop-up of a score change: "+2" above 0, else the points ("-5").
std::string PopUpText(int points);

// The item a carrier at `p` heads for, as an index into `items` (in their order under the
// store): only the first half is examined; the first closer than 1 unit at once, else the
// closest (the earlier on a tie); with one item that item; -1 with none.
int NearestItem(const std::vector<engine::Vector2>& items, engine::Vector2 p);

// The enemy hole for a bomb from the distances to the three other holes.
int EnemyHole(float a, float b, float c);

// Carriers people drive for the number of people (the rest are the computer's).
std::vector<int> PersonCarriers(int playerNumber);
// The score slot of carrier i's hole (1, 2, 4, 3), so the hub's seats follow its convention.
int HoleOfCarrier(int carrier);

// The field's refill clock.
struct RefillClock {
    float spawnCountDown = 10;
    float remainSpawn = 10;
    int itemNumber = 0;
    // One second of the timed refill; true when a batch comes now.
    bool Tick();
    // After a delivery; true when a batch comes at once.
    bool Delivered();
};
// Items of one kind in a batch: an integer from trunc(low) (included) to trunc(high) (excluded).
int BatchCount(engine::Vector2 range);

}  // namespace BriskoGames::Ridozir
