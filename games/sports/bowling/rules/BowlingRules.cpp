/*
 * Turns swipes into throw angles and velocities, judges pins by their rotation, and keeps score
 * and turn order. The functions hold no state; Turns alone changes, once for each finished throw.
 */
#include "games/sports/bowling/rules/BowlingRules.h"

#include <algorithm>
#include <cmath>

namespace MultiplayerGames::Bowling {

namespace {
constexpr float kRadToDeg = 57.29577951f;
constexpr float kDegToRad = 1 / kRadToDeg;
}  // namespace

std::optional<float> SwipeAngle(engine::Vector2 initial, engine::Vector2 last, bool reverse) {
    const float dx = last.x - initial.x, dy = last.y - initial.y;
    // A level swipe is refused too, so `length` below is never zero.
    if (reverse ? !(last.y < initial.y) : !(last.y > initial.y)) return std::nullopt;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A swipe 10 across and 100 up gives about 5.7 degrees; 30 across gives 16.7, clamped to 15.
    float angle = std::asin(std::fabs(dx) / length) * kRadToDeg;
    const bool positive = reverse ? dx < 0 : dx > 0;
    if (!positive) angle = -angle;
    return std::clamp(angle, -kMaxSwipeAngle, kMaxSwipeAngle);
}

engine::Vector3 ThrowVelocity(float angleDegrees, float speed) {
    const float a = angleDegrees * kDegToRad;
    const float side = std::sin(std::fabs(a)) * speed;
    return {a < 0 ? -side : side, kThrowDown, std::cos(a) * speed};
}

float TiltDegrees(engine::Quaternion q) {
    // q and -q are the same rotation, hence the absolute value.
    const float dot = std::fabs(q.w);  // with the identity
    if (dot > 0.999999f) return 0;
    return 2 * std::acos(std::min(dot, 1.f)) * kRadToDeg;
}

bool Fallen(engine::Quaternion q) { return TiltDegrees(q) >= kFallenDegrees; }

bool Turns::EndTurn(int fallen) {
    if (over) return false;
    if (isPlayer2sTurn) {
        redScore += fallen;
        redTurns -= 1;
        // Red's third throw leaves 0, not below it, so blue still gets the last throw.
        if (redTurns < 0) {
            over = true;
        } else {
            isPlayer2sTurn = false;
        }
    } else {
        blueScore += fallen;
        if (blueTurns <= 0) {
            over = true;
        } else {
            blueTurns -= 1;
            isPlayer2sTurn = true;
        }
    }
    return !over;
}

std::optional<int> Turns::Winner() const {
    if (blueScore == redScore) return std::nullopt;
    return blueScore > redScore ? 0 : 1;
}

}  // namespace MultiplayerGames::Bowling
