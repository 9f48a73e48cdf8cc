#pragma once
// The cannon sea battle's rules as plain code: who sits across, the cannons' shuffle, the
// sinking count and its result, the computer boat's turn spacing and a cannon's free bomb.
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace BriskoGames::BattleSea2 {

inline constexpr int kSeats = 4;
// A computer boat starts a new turn at the earliest this long after the last.
inline constexpr float kTurnSpacing = 1.2f;
// A landed bomb stays afloat this long.
inline constexpr float kBombAfloat = 8;
inline constexpr float kAimSeconds = 4;
inline constexpr float kStartDelay = 3;

// With two people seat 1's person boat takes seat 3's place, and seat 3's computer boat seat 1's.
bool SitsAcross(int playerNumber);

// Ten times: swap the entry at a drawn index (`draw(count)` gives 0..count-1) with the first.
template <class T>
void SuffleBoatList(std::vector<T>& boats, const std::function<int(int)>& draw) {
    if (boats.empty()) return;
    for (int k = 0; k < 10; ++k) {
        const int i = draw(static_cast<int>(boats.size()));
        if (i < 0 || i >= static_cast<int>(boats.size())) continue;
        std::swap(boats[static_cast<size_t>(i)], boats[0]);
    }
}

// The last boat afloat once exactly three have sunk (the highest seat not sunk), else -1.
int LastAfloat(const std::array<bool, kSeats>& dead);
// The result's scores: 1 for the winner, 0 for the rest.
std::array<int, kSeats> ResultScores(int winner);

// A computer boat may start a turn at `now` when its last turn started at `lastTurn`.
bool MayTurn(float now, float lastTurn);

// The first bomb that is not in use, or -1 when every one is out.
int FirstFreeBomb(const std::vector<bool>& inUse);

}  // namespace BriskoGames::BattleSea2
