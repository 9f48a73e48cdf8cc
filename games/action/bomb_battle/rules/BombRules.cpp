/*
 * Turns cells, modes and object names into positions, seats and results, and keeps no state of its
 * own. The seat index ties the parts together: modes and names lead to seats, and SeatPlayer turns
 * a seat into the hub player that winners and scores use. Lookups that find nothing return an
 * empty optional or list.
 */
#include "games/action/bomb_battle/rules/BombRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace MultiplayerGames::BombBattle {

engine::Vector2 CellCentre(int i, int j) {
    return {kGridMinX + static_cast<float>(i) * kCellSize, kGridMinY + static_cast<float>(j) * kCellSize};
}

// From the default wave this gives 1 bomb of size 1, then 1 of size 2, then 2 of size 2. Bombs
// reach 7 on turn 13, while the size has no cap.
Wave NextWave(Wave w) {
    ++w.turnCount;
    if (w.turnCount % 2 == 1) w.numberBomb = std::min(w.numberBomb + 1, kMaxBombs);
    else ++w.sizeBomb;
    return w;
}

// x rounds on a positive remainder and y on a negative one, which fits an arena with x from 0 up
// and y below 0. (1.5, -3.0) leaves 0.2 and -0.4, so it becomes (1.3, -3.25), cell (2, 7).
engine::Vector2 SnapToCell(engine::Vector2 p) {
    constexpr float half = kCellSize / 2;
    const float rx = std::fmod(p.x, kCellSize);
    const float x = rx > half ? p.x - rx + kCellSize : p.x - rx;
    const float ry = std::fmod(p.y, kCellSize);
    const float y = ry < -half ? p.y - ry - kCellSize : p.y - ry;
    return {x, y};
}

int PlayerNumber(LevelMode mode) {
    switch (mode) {
        case LevelMode::VS_COMPUTER: return 1;
        case LevelMode::TWO_PLAYER: return 2;
        case LevelMode::THREE_PLAYER: return 3;
        case LevelMode::FOUR_PLAYER: return 4;
        default: return 0;
    }
}

std::vector<int> PersonSeats(int playerNumber) {
    switch (playerNumber) {
        case 1: return {0};
        case 2: return {0, 1};
        case 3: return {0, 1, 3};
        case 4: return {0, 1, 2, 3};
        default: return {};
    }
}

Player SeatPlayer(int seat) {
    // Seat 2 is PLAYER_4 and seat 3 PLAYER_3, so the three-person seats 0, 1, 3 are players 1 to
    // 3.
    constexpr Player players[kSeats] = {Player::PLAYER_1, Player::PLAYER_2, Player::PLAYER_4, Player::PLAYER_3};
    return players[std::clamp(seat, 0, kSeats - 1)];
}

namespace {
constexpr const char* kHumans[kSeats] = {"BluePlayer", "RedPlayer", "GreenPlayer", "YellowPlayer"};
// no blue computer figure
constexpr const char* kComputers[kSeats] = {"", "RedAI", "GreenAI", "YellowAI"};
}  // namespace

bool IsHumanName(const std::string& name) { return std::find(std::begin(kHumans), std::end(kHumans), name) != std::end(kHumans); }
bool IsComputerName(const std::string& name) {
    return !name.empty() && std::find(std::begin(kComputers), std::end(kComputers), name) != std::end(kComputers);
}

// A person's collider sits on the named figure itself, a computer's on a child, hence the parent
// test.
std::optional<int> SeatOfStruck(const std::string& name, const std::optional<std::string>& parentName) {
    for (int s = 0; s < kSeats; ++s)
        if (name == kHumans[s] || (s > 0 && parentName && *parentName == kComputers[s])) return s;
    return std::nullopt;
}

std::optional<Result> CheckWin(const std::array<bool, kSeats>& deathPlayer) {
    // Four dead seats also give nothing, so the find below always meets a living one.
    if (std::count(deathPlayer.begin(), deathPlayer.end(), true) != kSeats - 1) return std::nullopt;
    const int seat = static_cast<int>(std::find(deathPlayer.begin(), deathPlayer.end(), false) - deathPlayer.begin());
    Result r;
    r.winner = SeatPlayer(seat);
    r.scores[static_cast<size_t>(r.winner)] = 1;
    return r;
}

std::optional<Result> SkipResult(const std::string& computerName) {
    for (int s = 1; s < kSeats; ++s)
        if (computerName == kComputers[s]) {
            Result r;
            r.winner = SeatPlayer(s);
            r.scores[static_cast<size_t>(r.winner)] = 1;
            return r;
        }
    return std::nullopt;
}

std::optional<engine::Vector2> PickFreeCell(const std::vector<engine::Vector2>& free) {
    if (free.empty()) return std::nullopt;
    return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

}  // namespace MultiplayerGames::BombBattle
