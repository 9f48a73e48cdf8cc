/*
 * Turns coin kinds, score slots, distances and item counts into plain answers without touching
 * scene objects. Score slots run from 1 to 4, while carriers and array positions run from 0. The
 * slot, seat and carrier tables must agree with one another, so a change to one order has to be
 * carried through the others. RefillClock holds the only state.
 */
#include "games/arcade/ridozir/rules/CarryRules.h"

#include "engine/core/Random.h"

namespace BriskoGames::Ridozir {

using MultiplayerGames::Player;

const char* TagOf(CoinType kind) {
    switch (kind) {
        case CoinType::siver: return "item1";
        case CoinType::gold: return "item2";
        case CoinType::bomb: return "item3";
    }
    return "";
}

bool KindOfTag(const std::string& tag, CoinType& kind) {
    for (CoinType k : {CoinType::siver, CoinType::gold, CoinType::bomb}) {
        if (tag == TagOf(k)) {
            kind = k;
            return true;
        }
    }
    return false;
}

int PointsOf(CoinType kind) { return kind == CoinType::siver ? 1 : kind == CoinType::gold ? 2 : -5; }

float ShrinkTimeOf(CoinType kind) { return kind == CoinType::bomb ? 0.5f : 1.5f; }

Player SeatOfSlot(int slot) {
    switch (slot) {
        case 1: return Player::PLAYER_1;
        case 2: return Player::PLAYER_3;
        case 3: return Player::PLAYER_4;
        case 4: return Player::PLAYER_2;
        default: return Player::PLAYER_5;
    }
}

int WinningSlot(const std::array<int, 4>& slots) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (slots[i] > slots[best]) best = i;
    return best + 1;
}

// Must match SeatOfSlot: slot 4 belongs to PLAYER_2, so s[3] comes second. Slots {5, 1, 2, 9} give
// {5, 9, 1, 2}.
std::array<int, 4> SeatScores(const std::array<int, 4>& s) { return {s[0], s[3], s[1], s[2]}; }

std::string PopUpText(int points) { return (points > 0 ? "+" : "") + std::to_string(points); }

int NearestItem(const std::vector<engine::Vector2>& items, engine::Vector2 p) {
    const int n = static_cast<int>(items.size());
    if (n == 0) return -1;
    int best = -1;
    float bestDistance = 0;
    // Half of 5 items is 2, so only indices 0 and 1 are measured; with 1 item the loop does not
    // run and the last line returns 0.
    for (int i = 0; i < n / 2; ++i) {
        const float d = engine::Vector2::Distance(items[i], p);
        if (d < 1) return i;
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best < 0 ? 0 : best;
}

int EnemyHole(float a, float b, float c) {
    if (a < b && a < c) return 0;
    if (b < a && b < c) return 1;
    return 2;
}

std::vector<int> PersonCarriers(int playerNumber) {
    switch (playerNumber) {
        case 2: return {0, 2};
        case 3: return {0, 2, 3};
        case 4: return {0, 1, 2, 3};
        default: return {0};
    }
}

int HoleOfCarrier(int carrier) {
    static constexpr int holes[kCarriers] = {1, 2, 4, 3};
    return carrier >= 0 && carrier < kCarriers ? holes[carrier] : 0;
}

bool RefillClock::Tick() {
    remainSpawn -= 1;
    // remainSpawn keeps falling below 0 while more than 14 items are counted, so the first tick
    // after the count drops to 14 brings the batch at once.
    if (remainSpawn <= 0 && itemNumber <= 14) {
        remainSpawn = spawnCountDown;
        return true;
    }
    return false;
}

bool RefillClock::Delivered() {
    --itemNumber;
    if (itemNumber <= 2) {
        // Restarting the countdown keeps a timed batch from following right behind this one.
        remainSpawn = spawnCountDown;
        return true;
    }
    return false;
}

int BatchCount(engine::Vector2 range) {
    const int low = static_cast<int>(range.x), high = static_cast<int>(range.y);
    return high > low ? engine::Random::Range(low, high) : low;
}

}  // namespace BriskoGames::Ridozir
