/*
 * Plain functions of their arguments, with no engine calls and no kept state, so the same input
 * gives the same answer.
 */
#include "games/arcade/battle_sea2/rules/CannonRules.h"

namespace BriskoGames::BattleSea2 {

bool SitsAcross(int playerNumber) { return playerNumber == 2; }

int LastAfloat(const std::array<bool, kSeats>& dead) {
    int sunk = 0, afloat = -1;
    for (int i = 0; i < kSeats; ++i) {
        if (dead[i]) ++sunk;
        else afloat = i;
    }
    // With seats 0, 1 and 3 sunk the answer is 2; with all four sunk it is -1.
    return sunk == 3 ? afloat : -1;
}

std::array<int, kSeats> ResultScores(int winner) {
    std::array<int, kSeats> s{};
    if (winner >= 0 && winner < kSeats) s[winner] = 1;
    return s;
}

bool MayTurn(float now, float lastTurn) { return now >= lastTurn + kTurnSpacing; }

int FirstFreeBomb(const std::vector<bool>& inUse) {
    for (size_t i = 0; i < inUse.size(); ++i)
        if (!inUse[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace BriskoGames::BattleSea2
