/*
 * Settles which seat a press throws for and which seat a lost round's point goes to.
 */
#include "games/action/knife_thrower/rules/KnifeDuel.h"

namespace MultiplayerGames::KnifeThrower {

std::optional<Seat> ThrowerAt(float y, int screenHeight, bool isPlayer1sTurn, bool twoPlayer) {
    // Whole-number halving: a height of 1081 gives 540, so y 540 throws for nobody and 540.5 is
    // already the upper half.
    const int h = screenHeight / 2;
    if (y < static_cast<float>(h) && isPlayer1sTurn) return Seat::Blue;
    if (y > static_cast<float>(h) && !isPlayer1sTurn && twoPlayer) return Seat::Red;
    return std::nullopt;
}

std::optional<Seat> KnifeDuel::EndRound(bool isPlayer1Losing) {
    if (isPlayer1Losing)
        ++player2Score;
    else
        ++player1Score;
    if (player1Score >= kWinningScore) return Seat::Blue;
    if (player2Score >= kWinningScore) return Seat::Red;
    return std::nullopt;
}

}  // namespace MultiplayerGames::KnifeThrower
