/*
 * Holds the game's rules as plain functions of their arguments, with no state, so that the ball,
 * the figures and the level manager can ask them at any time.
 */
#include "games/sports/mini_soccer/rules/MiniSoccerRules.h"

#include <algorithm>
#include <cmath>

namespace MultiplayerGames::MiniSoccer {

std::optional<Side> GoalOf(const std::string& name) {
    if (name.find('1') != std::string::npos) return Side::Blue;
    if (name.find('2') != std::string::npos) return Side::Red;
    return std::nullopt;
}

std::optional<Side> Winner(int p1Score, int p2Score) {
    if (p2Score >= kWinScore) return Side::Red;
    if (p1Score >= kWinScore) return Side::Blue;
    return std::nullopt;
}

engine::Vector2 UnitOrZero(engine::Vector2 direction) {
    const float m = direction.magnitude();
    // The threshold also keeps a zero length from being a divisor.
    return m > 0.00001f ? direction / m : engine::Vector2{};
}

float Heading(float startAngle, engine::Vector2 direction) {
    float start = std::fmod(startAngle, 360.f);
    if (start < 0) start += 360;
    const engine::Vector2 u = UnitOrZero(direction);
    // Rounding can leave u.x just past 1, where acos gives no number, hence the clamp.
    float angle = std::acos(std::clamp(u.x, -1.f, 1.f)) * 180.f / 3.14159265f;
    // acos gives only 0 to 180, so downward directions are mirrored: {0, -1} gives 90, then 270.
    if (u.y <= 0) angle = 360 - angle;
    return start + 90 + angle;
}

engine::Vector2 KnockVelocity(engine::Vector2 figure, engine::Vector2 ball, float speed) {
    return UnitOrZero(ball - figure) * speed;
}

engine::Vector2 MachineTarget(engine::Vector2 ball, engine::Vector2 figure) {
    return ball.y < figure.y ? ball : engine::Vector2{ball.x, ball.y + kMachineAbove};
}

}  // namespace MultiplayerGames::MiniSoccer
