#pragma once
// Ping pong's rules without a table: where a stroke sends the ball and how fast, the point a ball
// out of the screen gives, the bats' targets and the computer's miss weight.
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace MultiplayerGames::PingPong {

inline constexpr int kWinScore = 5;
inline constexpr float kServeDelay = 1;  // after a point, before the next serve

// The z of a x b times the z of a x c: not negative when b and c lie on the same side of a.
float XFunc(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);

struct StrokeAim {
    engine::Vector3 direction;
    float strength = 0;
};
// The ball's way out of a stroke: the bat's movement `d`, kept between the far corners `left`
// and `right` (vectors from the ball); a still bat aims at a random point of the far end.
StrokeAim ProcessDirection(engine::Vector3 left, engine::Vector3 d, engine::Vector3 right, engine::Rng& rng);

// A stroke needs the ball nearer the centre line than the bat; a bat met from behind lets it by.
inline bool MetFromNetSide(float ballY, float batY) { return ballY * ballY < batY * batY; }

// The bat's movement turned toward the other half: up for a ball in the bottom half, down in the
// top half.
engine::Vector3 TowardOpponent(engine::Vector3 d, float ballY);

// The game's mean stroke strength and the speed band a stroke falls in against it.
struct StrokeMean {
    float m = 0;
    float touches = 0;
    void Add(float s);
};
// 0 below 0.7 of the mean, 1 below 1.25 of it, 2 above.
int SpeedBand(float s, float m);
// A speed drawn from the band: [6, 7.5], [6.75, 8.25] or [7.5, 9] units a second.
float DrawSpeed(int band, engine::Rng& rng);

// A ball beyond the view (`w` x `h` about the centre) gives the point: blue's when it is on red's
// half (y above 0), else red's.
bool IsOut(engine::Vector2 p, float w, float h);
inline bool BlueScoresOut(float y) { return y > 0; }

// Red's half of the screen: above half its height in whole pixels.
bool OnRedHalf(engine::Vector2 screen, int screenHeight);
// A touch's target for a bat: the world point under it (a view centred on the origin), shifted
// half a unit toward the bat's handle: left and up for blue, right and down for red.
engine::Vector2 BatTarget(engine::Vector2 screen, int screenWidth, int screenHeight, float viewW, float viewH, bool isPlayer2);

// The computer's target x: the ball's, kept within 2 of the middle, plus 0.5; after `threshold`
// strokes of the rally weighted by `missWeight` toward the middle.
float MachineTargetX(float ballX, int curTouches, int threshold, float missWeight);
// 0.5 on a first draw at `missProbability`, 0.3 on a second, else 1.
float DrawMissWeight(float missProbability, engine::Rng& rng);

}  // namespace MultiplayerGames::PingPong
