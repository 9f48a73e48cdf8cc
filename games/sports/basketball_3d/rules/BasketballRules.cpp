/*
 * Works out the shooting race's rules as functions that keep no state, so a result depends on the
 * arguments alone. For a throw, ChooseBall finds the ball, SwipeThrows judges the direction, and
 * the two velocity functions scale their result to kThrowSpeed. The two mapping functions undo
 * each other when the canvas has the screen's shape.
 */
#include "games/sports/basketball_3d/rules/BasketballRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace MultiplayerGames::_3dBasketball {

namespace {
float RayDistance(engine::Vector3 p, engine::Vector3 origin, engine::Vector3 direction) {
    // The cross product's length is the distance times the direction's length, so the direction
    // must have length 1. The ray counts as an endless line, so points behind its origin are
    // measured too.
    return engine::Vector3::Cross(direction, p - origin).magnitude();
}
}  // namespace

std::string TimeLabel(int secondsLeft) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", secondsLeft / 60, secondsLeft % 60);
    return buf;
}

std::optional<int> Winner(int p1Score, int p2Score) {
    if (p1Score == p2Score) return std::nullopt;
    return p1Score > p2Score ? 0 : 1;
}

bool SwipeThrows(engine::Vector2 direction, bool isPlayer2) {
    if (direction.x == 0 && direction.y == 0) return false;
    return isPlayer2 ? direction.y < 0 : direction.y >= 0;
}

std::optional<int> ChooseBall(const std::vector<BallPick>& balls, engine::Vector3 rayOrigin, engine::Vector3 rayDirection,
                              bool computer) {
    const engine::Vector3 dir = rayDirection.normalized();
    std::optional<int> best;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(balls.size()); ++i) {
        if (!(balls[i].localZ < kRackZ)) continue;
        const float d = RayDistance(balls[i].centre, rayOrigin, dir);
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (best && !computer && !(bestDistance < kPickDistance)) return std::nullopt;
    return best;
}

engine::Vector3 HumanThrowVelocity(engine::Vector3 hit, engine::Vector3 ball) {
    engine::Vector3 v = hit - ball;
    // The hit's own height is dropped: an offset of (0, y, 1000) becomes (0, 1500, 1000) and
    // scales to about (0, 998, 666).
    v.y = 1.5f * std::fabs(v.z);
    return v.normalized() * kThrowSpeed;
}

engine::Vector3 ComputerThrowVelocity(engine::Vector2 direction, float swipeSpeed) {
    const float speed = std::clamp(swipeSpeed, 1000.f, 6000.f);
    // A swipe speed of 2000 gives 1000 / 5000 * 0.25 + 0.4 = 0.45; a faster swipe throws flatter.
    const float z = std::clamp((speed - 1000) / 5000 * 0.25f + 0.4f, 0.4f, 0.65f);
    return engine::Vector3{-direction.x, -direction.y, z}.normalized() * kThrowSpeed;
}

bool BasketCounts(float last, float now) { return now - last > kBasketDebounce; }

engine::Vector2 ScreenToCourtImage(engine::Vector2 s, float w, float h, float vw, float vh, bool isPlayer2) {
    // The full screen height spans 2880 picture pixels, so one seat's half fills 1440. With vw /
    // vh = 0.5625 the right edge gives across = 810: x is 2250 for blue and 630 for red.
    const float across = kImageWidth * vw * (s.x / w - 0.5f) / vh;
    if (isPlayer2) return {kImageWidth / 2 - across, kImageWidth * (1 - s.y / h)};
    return {kImageWidth / 2 + across, kImageWidth * s.y / h};
}

engine::Vector2 CourtImageToScreen(engine::Vector2 image, float w, float h, bool isPlayer2) {
    const float perPixel = h / kImageWidth;  // screen pixels per picture pixel, both ways
    if (isPlayer2) return {w / 2 - (image.x - kImageWidth / 2) * perPixel, h - image.y * perPixel};
    return {w / 2 + (image.x - kImageWidth / 2) * perPixel, image.y * perPixel};
}

MachineSwipe MakeMachineSwipe(float sideways, float h) { return {{0, h - 100}, {sideways, h - 300}, 0.1f}; }

}  // namespace MultiplayerGames::_3dBasketball
