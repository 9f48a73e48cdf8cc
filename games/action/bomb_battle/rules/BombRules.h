#pragma once
// Bomb battle's rules without a scene: the grid, the waves, the blast's snap, which seat a
// struck collider is, the result once three seats are dead, the skip's result and the free-cell
// pick.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::BombBattle {

inline constexpr int kSeats = 4;
inline constexpr int kColumns = 12;
inline constexpr float kCellSize = 0.65f;
inline constexpr float kGridMinX = 0;
inline constexpr float kGridMinY = -7.8f;
// floor(7.8 / 0.65) as the game computes it
inline constexpr int kRows = 12;
inline constexpr int kMaxBombs = 7;
inline constexpr float kRayStep = 0.58f;
inline constexpr float kRayBox = 0.6f;
inline constexpr float kBrickReach = 0.4f;
// a cell is free when nothing overlaps this circle round its centre
inline constexpr float kFreeRadius = 0.1f;

// The centre of cell (i, j).
engine::Vector2 CellCentre(int i, int j);

struct Wave {
    int turnCount = 0;
    int numberBomb = 0;
    int sizeBomb = 1;
};
// The next wave: odd waves add a bomb (up to 7), even ones a segment to every ray.
Wave NextWave(Wave w);

// A bomb's position snapped to the grid before it blows: the remainder keeps the dividend's sign.
engine::Vector2 SnapToCell(engine::Vector2 p);

// How many people a mode seats (0 for a mode this game does not offer).
int PlayerNumber(LevelMode mode);
// The seats people take, by how many there are (1 to 4; none otherwise), in the order the
// seats' key sets go to them.
std::vector<int> PersonSeats(int playerNumber);

// Seat index (0 blue, 1 red, 2 green, 3 yellow) of the hub's player.
Player SeatPlayer(int seat);

// The seat a collider tagged "Player" stands for, by its object's name or its parent's.
std::optional<int> SeatOfStruck(const std::string& name, const std::optional<std::string>& parentName);
bool IsHumanName(const std::string& name);
bool IsComputerName(const std::string& name);

struct Result {
    Player winner = Player::PLAYER_1;
    std::array<int, 4> scores{};
};
// With exactly three seats dead, the one alive wins; otherwise nothing.
std::optional<Result> CheckWin(const std::array<bool, kSeats>& deathPlayer);
// The skip's result for a computer figure by its name.
std::optional<Result> SkipResult(const std::string& computerName);

// One uniform pick among the free cells, none when there is none.
std::optional<engine::Vector2> PickFreeCell(const std::vector<engine::Vector2>& free);

}  // namespace MultiplayerGames::BombBattle
