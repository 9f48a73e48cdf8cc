/*
 * Pure functions that decide the bounce, seating, targeting and skip rules from their arguments
 * alone. The ball uses the bounce in its contact handler. A computer's bar calls the target pick
 * in its scan and feeds the result to the steering in each physics step.
 */
#include "games/arcade/varur_erar/rules/DefenceRules.h"

#include <cmath>

namespace BriskoGames::VarurErar {

float OrthographicSize(int width, int height) {
    if (width <= 0) return 0;
    // The division is between integers and drops the fraction: 1920 x 1080 gives 13, then 6.5.
    return static_cast<float>(24 * height / width) * 0.5f;
}

// With v (3, -4), n (0, 1) and force 7, d is -4, the mirror is (3, 4) and the result (4.2, 5.6).
// The normal must have unit length for this to be a true mirror.
engine::Vector2 Bounce(engine::Vector2 v, engine::Vector2 n, float force) {
    const float d = v.x * n.x + v.y * n.y;
    engine::Vector2 r{v.x - 2 * d * n.x, v.y - 2 * d * n.y};
    const float length = r.magnitude();
    if (length <= 1e-5f) return {0, 0};
    return {r.x / length * force, r.y / length * force};
}

std::array<bool, kSeats> PersonSeats(int playerNumber) {
    switch (playerNumber) {
        case 2: return {true, true, false, false};
        case 3: return {true, true, false, true};
        case 4: return {true, true, true, true};
        default: return {true, false, false, false};
    }
}

std::optional<engine::Vector2> PickTarget(Side side, engine::Vector2 bar, const std::vector<engine::Vector2>& balls) {
    float best = 10;
    std::optional<engine::Vector2> target;
    for (const engine::Vector2& b : balls) {
        const bool incoming = side == Side::Left ? b.x > bar.x : side == Side::Right ? b.x < bar.x : b.y < bar.y;
        if (!incoming) continue;
        const float d = side == Side::Up ? std::fabs(b.y - bar.y) : std::fabs(b.x - bar.x);
        if (d < best) {
            target = b;
            best = d;
        }
        // Near enough ends the walk: distances 5, 1.5 and 1 pick 1.5, as the last is not looked
        // at.
        if (best < 2) break;
    }
    return target;
}

int SteerDirection(Side side, engine::Vector2 bar, engine::Vector2 target) {
    if (target.x * target.x + target.y * target.y < 1e-10f) return 0;
    constexpr float kDeadZone = 0.4f;
    const float ball = side == Side::Up ? target.x : target.y;
    const float own = side == Side::Up ? bar.x : bar.y;
    // a left or top bar's local x runs against the world axis it follows
    const int sign = side == Side::Right ? 1 : -1;
    if (ball > own + kDeadZone) return sign;
    if (ball < own - kDeadZone) return -sign;
    return 0;
}

int SkipWinner(const std::array<int, kSeats>& lives) {
    int best = 0;
    // The strict comparison keeps the lower seat on ties: lives 0, 2, 2, 1 give seat 1.
    for (int i = 1; i < kSeats; ++i)
        if (lives[i] > lives[best]) best = i;
    return best;
}

bool SkipShown(const std::array<int, kSeats>& lives, const std::array<bool, kSeats>& people) {
    for (int i = 0; i < kSeats; ++i)
        if (people[i] && lives[i] >= 1) return false;
    return true;
}

}  // namespace BriskoGames::VarurErar
