#pragma once
// Pool's rules without a table: who keeps the turn, who scores a potted ball, how the black ends
// the game, and the numbers of a shot (its power, its direction, the push a contact adds).
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace MultiplayerGames::Pool {

// Full speed of the white ball, units a second, at full power.
inline constexpr float kShotSpeed = 30;
// Balls a seat must have potted before its black wins.
inline constexpr int kBallsBeforeBlack = 7;
// The computer aims this long, at least and at most, before it shoots.
inline constexpr float kComputerWaitMin = 1.5f;
inline constexpr float kComputerWaitMax = 3;
// How much of the other body's speed a contact hands back along the normal.
inline constexpr float kContactPush = 2.065f;

// The turn and the score as the level manager keeps them: blue (PLAYER_1) owns every ball that
// is not red, red (PLAYER_2) the red ones.
struct PoolTurn {
    int p1Score = 0, p2Score = 0;
    bool isPlayer2sTurn = false;  // blue shoots first
    bool switching = false;       // the turn passes unless the shooter pots an own ball
    bool forceSwitch = false;     // the white went down: the turn passes whatever was potted

    // A turn begins: the shooter has potted nothing yet.
    void BeginTurn();
    // A coloured ball went down: its owner scores, whoever potted it; an own ball keeps the turn.
    void CountBall(bool isRed);
    void PotWhite() { forceSwitch = true; }
    // After the balls have rested: whether the turn passed (and then it has).
    bool DecideAfterShot();
};

// The end the black ball brings.
struct BlackEnd {
    bool redWins = false;
    int p1Score = 0, p2Score = 0;
};
// The black went down on `shooterIsRed`'s shot: with seven own balls the shooter wins and counts
// the black too, otherwise the other seat wins with the scores as they stand.
BlackEnd JudgeBlack(bool shooterIsRed, int p1Score, int p2Score);

// Power 0 to 1 of a finger `distance` from the white ball; `fullPowerDistance` (the stretch
// bar's full height) and beyond give 1.
float ShotPower(float distance, float fullPowerDistance);
// The white ball goes away from the finger: the unit vector from the finger to the ball, zero
// when the finger is on the ball.
engine::Vector2 AimDirection(engine::Vector2 finger, engine::Vector2 ball);
// A ball's velocity after a contact: half way between its own velocity `v` and the push
// `n * s * kContactPush`, `n` the unit normal from the contact to its centre and `s` the other
// body's speed (its own speed against a cushion).
engine::Vector2 ContactBlend(engine::Vector2 v, engine::Vector2 n, float s);
// The computer's aiming time, uniform in [kComputerWaitMin, kComputerWaitMax].
float DrawComputerWait(engine::Rng& rng);

}  // namespace MultiplayerGames::Pool
