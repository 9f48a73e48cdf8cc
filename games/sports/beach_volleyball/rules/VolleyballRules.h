#pragma once
// Beach volleyball's rules without a court: rally scoring to exactly 5, the landing judged by the
// colliders under it, where a stroke may land on the screen, and the passages that send the
// computer after the ball.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace MultiplayerGames::BeachVolleyball {

inline constexpr int kWinScore = 5;
inline constexpr float kBallSpeed = 25;  // units a second
inline constexpr const char* kBoardTag = "Board";
inline constexpr const char* kBallTag = "ball";

// A collider under a landing point: the ball's own, one tagged "Board", or anything else.
struct LandingHit {
    bool own = false;
    bool board = false;
};
// In only when the point lies in exactly the ball's own collider and one "Board" collider; every
// other landing is out. A landing gives one rally, either way.
bool LandingIn(const std::vector<LandingHit>& hits);

// Rally scoring: the winner of every rally scores and serves next.
struct RallyScore {
    int score[2] = {0, 0};  // [0] blue, [1] red
    void Win(bool blue) { ++score[blue ? 0 : 1]; }
    // The side whose score is exactly 5, blue first.
    std::optional<bool> BlueWon() const;
};

// Where a stroke may land, in screen pixels (y up). The bands are those of a 1080 x 1920 screen,
// scaled to the screen's height: a blue stroke lands from 300 above the middle to the top, a red
// one from 220 above the bottom to 300 below the middle.
struct PixelRange {
    engine::Vector2 min, max;
};
PixelRange BlueStrokeRange(int screenWidth, int screenHeight);
PixelRange RedStrokeRange(int screenWidth, int screenHeight);
engine::Vector2 DrawIn(const PixelRange& r, engine::Rng& rng);

// The computer runs at the ball on odd passages; the count starts at 1 when red serves, else 0.
inline bool ChasesOn(int countTrigger) { return countTrigger % 2 == 1; }
inline int CountAtServe(bool redServes) { return redServes ? 1 : 0; }

// A figure's heading from its joystick (degrees), none when within 0.1 of +x or at rest.
std::optional<float> JoystickHeading(engine::Vector2 stick);

}  // namespace MultiplayerGames::BeachVolleyball
