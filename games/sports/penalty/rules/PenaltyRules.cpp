/*
 * Turns swipes, random draws and ball readings into the decisions of a penalty shoot-out, without
 * touching the scene. ShootOut carries the score: NextKick has to run before a kick and Report
 * after it, since both work from roundCount. The touch functions keep their state in the caller's
 * Swipe, which they start but never end, so the caller clears touching before a new swipe. Time
 * and random draws come in as arguments, so equal input gives equal results.
 */
#include "games/sports/penalty/rules/PenaltyRules.h"

#include <cmath>

namespace MultiplayerGames::Penalty {

namespace {
// the stand-in for a uniform draw being below `p`
bool Below(float draw, float p) { return draw < p; }
}  // namespace

bool ShootOut::NextKick() {
    ++roundCount;
    // Kicks 1, 6, 11 and so on leave remainder 1 and switch sides; kick 1 turns the initial true
    // into false.
    if (roundCount % kBlockKicks != 1) return false;
    isPlayer2sTurn = !isPlayer2sTurn;
    return true;
}

std::optional<Side> ShootOut::Report(bool goal) {
    if (goal) ++(isPlayer2sTurn ? p2Score : p1Score);
    // 3:3 after kick 10 gives no winner and play runs on; a lead at kick 15 decides nothing until
    // kick 20.
    if (roundCount % kDecisionKicks != 0 || p1Score == p2Score) return std::nullopt;
    return p1Score > p2Score ? Side::Blue : Side::Red;
}

Kick KickDirection(engine::Vector2 from, engine::Vector2 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // a finger that never moved has no angle: it kicks right
    if (dx == 0 && dy == 0) return Kick::Right;
    // The angle is measured from the vertical: dx 10 and dy 100 give about 5.7 degrees, the
    // middle, while dx 20 gives 11.3, a corner. A dy of 0 is handled apart to avoid dividing by
    // it.
    const float angle = dy == 0 ? 90.f : std::fabs(std::atan(std::fabs(dx / dy))) * 180.f / 3.14159265f;
    if (angle < kMiddleAngle) return Kick::Middle;
    return to.x < from.x ? Kick::Left : Kick::Right;
}

engine::Vector2 AsKickerSees(engine::Vector2 screen, bool redKicks, float screenWidth, float screenHeight) {
    return redKicks ? engine::Vector2{screenWidth - screen.x, screenHeight - screen.y} : screen;
}

std::optional<Kick> KickerTouch(Swipe& swipe, engine::Vector2 point, float now, float screenWidth, float screenHeight) {
    if (point.y >= kKickerZone * screenHeight) return std::nullopt;
    if (!swipe.touching) {
        swipe = {true, now, point};
        return std::nullopt;
    }
    const float diagonal = std::sqrt(screenWidth * screenWidth + screenHeight * screenHeight);
    // On a 1080 x 1920 screen the diagonal is about 2203 pixels, so a swipe acts beyond about 275.
    if (engine::Vector2::Distance(point, swipe.touchPos) <= diagonal / 8 && now - swipe.touchTime <= kSwipeTime)
        return std::nullopt;
    return KickDirection(swipe.touchPos, point);
}

std::optional<Kick> KeeperTouch(Swipe& swipe, engine::Vector2 point, float now, float screenWidth, float screenHeight) {
    if (point.y <= kKeeperZone * screenHeight) return std::nullopt;
    if (!swipe.touching) {
        swipe = {true, now, point};
        return std::nullopt;
    }
    // Distance is tested before age, so a late but wide swipe is still a dive.
    if (std::fabs(point.x - swipe.touchPos.x) > screenWidth / 8) return point.x < swipe.touchPos.x ? Kick::Left : Kick::Right;
    if (now - swipe.touchTime > kSwipeTime) return Kick::Middle;
    return std::nullopt;
}

Kick ComputerKick(float corner, float side) {
    if (!Below(corner, 0.8f)) return Kick::Middle;
    return Below(side, 0.5f) ? Kick::Left : Kick::Right;
}

Kick ComputerDive(Kick kick, float first, float second) {
    switch (kick) {
        case Kick::Left: return Below(first, 0.5f) ? Kick::Left : Below(second, 1) ? Kick::Right : Kick::Middle;
        case Kick::Right: return Below(first, 0.5f) ? Kick::Right : Below(second, 1) ? Kick::Left : Kick::Middle;
        case Kick::Middle: break;
    }
    if (Below(first, 0.5f)) return Kick::Middle;
    return Below(second, 0.5f) ? Kick::Left : Kick::Right;
}

bool KickMissed(float speed, engine::Vector2 at, float viewWidth, float viewHeight, float sinceKick) {
    return speed < kMissSpeed || std::fabs(at.x) > kViewShare * viewWidth || std::fabs(at.y) > kViewShare * viewHeight ||
           sinceKick > kKickTimeout;
}

}  // namespace MultiplayerGames::Penalty
