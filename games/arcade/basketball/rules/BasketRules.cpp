/*
 * Works out shot values, the winner, aim and joystick pushes from the arguments alone, with no
 * state kept between calls.
 */
#include "games/arcade/basketball/rules/BasketRules.h"

#include <algorithm>
#include <cmath>

namespace BriskoGames::BasketBall {

int ShotValue(int overlaps) {
    switch (overlaps) {
        case 1: return 2;
        case 2: return 1;
        default: return 3;
    }
}

int Winner(const std::array<int, kSeats>& score) {
    int winner = 0, best = 0;
    for (int i = 0; i < kSeats; ++i)
        if (score[i] > best) {
            best = score[i];
            winner = i;
        }
    return winner;
}

bool AimToBasket(engine::Vector2 facing, engine::Vector2 toBasket) {
    const float lengths = facing.magnitude() * toBasket.magnitude();
    if (lengths < 1e-15f) return true;
    // Rounding can carry the quotient just past 1, where acos returns NaN; the clamp keeps it in
    // range.
    const float c = std::clamp((facing.x * toBasket.x + facing.y * toBasket.y) / lengths, -1.f, 1.f);
    return std::acos(c) * engine::Mathf::Rad2Deg < kAimDegrees;
}

bool PushTurns(float h, float v) {
    // A push of (1, 0.001) is about 0.057 degrees, so no turn.
    const float a = std::atan2(v, h) * engine::Mathf::Rad2Deg;
    return a > 0.1f || a < -0.1f;
}

bool Pushed(float h, float v) { return h * h + v * v >= 1e-10f; }

}  // namespace BriskoGames::BasketBall
