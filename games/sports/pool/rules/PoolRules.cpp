/*
 * Keeps the turn and score of a pool game and works out the numbers of a shot. A turn runs
 * BeginTurn, then CountBall or PotWhite for what went down, then DecideAfterShot. That last call
 * is made once a turn, since it leaves the flags as they are and a second call would flip the seat
 * back.
 */
#include "games/sports/pool/rules/PoolRules.h"

#include <algorithm>

namespace MultiplayerGames::Pool {

void PoolTurn::BeginTurn() {
    switching = true;
    forceSwitch = false;
}

void PoolTurn::CountBall(bool isRed) {
    ++(isRed ? p2Score : p1Score);
    if (isRed == isPlayer2sTurn) switching = false;
}

bool PoolTurn::DecideAfterShot() {
    if (!forceSwitch && !switching) return false;
    isPlayer2sTurn = !isPlayer2sTurn;
    return true;
}

BlackEnd JudgeBlack(bool shooterIsRed, int p1Score, int p2Score) {
    BlackEnd end{.redWins = !shooterIsRed, .p1Score = p1Score, .p2Score = p2Score};
    int& own = shooterIsRed ? end.p2Score : end.p1Score;
    // With 7 own balls the shooter goes to 8 and wins; with 6 the score stays and the other seat
    // wins.
    if (own >= kBallsBeforeBlack) {
        ++own;
        end.redWins = shooterIsRed;
    }
    return end;
}

float ShotPower(float distance, float fullPowerDistance) {
    // Written as a negation so that NaN is caught along with zero and negatives, before the
    // division.
    if (!(fullPowerDistance > 0)) return distance > 0 ? 1.f : 0.f;
    return std::clamp(distance / fullPowerDistance, 0.f, 1.f);
}

engine::Vector2 AimDirection(engine::Vector2 finger, engine::Vector2 ball) {
    engine::Vector2 d = ball - finger;
    const float len = d.magnitude();
    if (len <= 0.00001f) return {0, 0};
    return d / len;
}

engine::Vector2 ContactBlend(engine::Vector2 v, engine::Vector2 n, float s) {
    return v + (n * (s * kContactPush) - v) * 0.5f;
}

float DrawComputerWait(engine::Rng& rng) { return rng.Range(kComputerWaitMin, kComputerWaitMax); }

}  // namespace MultiplayerGames::Pool
