/*
 * Holds the match arithmetic apart from scene objects: aiming, speed, bounds, bat targets and the
 * computer's errors. Random draws come from the generator passed in, and only StrokeMean keeps
 * state between calls.
 */
#include "games/sports/ping_pong/rules/PingPongRules.h"

#include <algorithm>
#include <cmath>

namespace MultiplayerGames::PingPong {

// Positive when b and c lie on the same side of a, negative when a runs between them.
float XFunc(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    const float ab = a.x * b.y - a.y * b.x;
    const float ac = a.x * c.y - a.y * c.x;
    return ab * ac;
}

StrokeAim ProcessDirection(engine::Vector3 left, engine::Vector3 d, engine::Vector3 right, engine::Rng& rng) {
    // A nearly still bat gives no direction, so a random point between the corners is used.
    if (d.magnitude() < 0.01f) d = left + (right - left) * rng.Range(0.f, 1.f);
    StrokeAim aim;
    aim.strength = d.magnitude();
    const engine::Vector3 n = aim.strength > 0.00001f ? d / aim.strength : engine::Vector3{};
    const float a = XFunc(left, n, right), b = XFunc(right, n, left);
    // On right's side of left yet beyond right, so the shot is held to the right corner; the next
    // case mirrors this.
    if (a >= 0 && b < 0)
        aim.direction = right;
    else if (a < 0 && b >= 0)
        aim.direction = left;
    else
        aim.direction = n;
    return aim;
}

engine::Vector3 TowardOpponent(engine::Vector3 d, float ballY) {
    if (ballY < 0) return d.y < 0 ? d * -1.f : d;
    return d.y > 0 ? d * -1.f : d;
}

void StrokeMean::Add(float s) {
    touches += 1;
    // Running mean without a history: mean 2 after two strokes, then s = 5, gives (5 + 2 * 2) / 3
    // = 3.
    m = (s + m * (touches - 1)) / touches;
}

int SpeedBand(float s, float m) {
    if (s < 0.7f * m) return 0;
    if (s < 1.25f * m) return 1;
    return 2;
}

float DrawSpeed(int band, engine::Rng& rng) {
    switch (band) {
        case 0: return rng.Range(6.f, 7.5f);
        case 1: return rng.Range(6.75f, 8.25f);
        default: return rng.Range(7.5f, 9.f);
    }
}

bool IsOut(engine::Vector2 p, float w, float h) { return p.x < -w / 2 || p.x > w / 2 || p.y < -h / 2 || p.y > h / 2; }

bool OnRedHalf(engine::Vector2 screen, int screenHeight) { return screen.y > static_cast<float>(screenHeight / 2); }

engine::Vector2 BatTarget(engine::Vector2 screen, int screenWidth, int screenHeight, float viewW, float viewH, bool isPlayer2) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    if (w <= 0 || h <= 0) return {};
    const engine::Vector2 world{(screen.x - w * 0.5f) / w * viewW, (screen.y - h * 0.5f) / h * viewH};
    return isPlayer2 ? world + engine::Vector2{0.5f, -0.5f} : world + engine::Vector2{-0.5f, 0.5f};
}

float MachineTargetX(float ballX, int curTouches, int threshold, float missWeight) {
    // Red's blade lies 0.5 left of its node, so the node aims 0.5 right of the ball.
    const float x = std::clamp(ballX, -2.f, 2.f) + 0.5f;
    return curTouches > threshold ? x * missWeight : x;
}

float DrawMissWeight(float missProbability, engine::Rng& rng) {
    if (rng.NextFloat01Closed() < missProbability) return 0.5f;
    // A second draw, made only if the first fails: at 0.04 about 3.8% of results are 0.3.
    if (rng.NextFloat01Closed() < missProbability) return 0.3f;
    return 1;
}

}  // namespace MultiplayerGames::PingPong
