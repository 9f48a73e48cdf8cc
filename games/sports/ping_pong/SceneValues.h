#pragma once
// The ping pong scene's own values: the table, the bats and the ball. Rule numbers (the score to
// win, the speed bands, the computer's timings) live with the rules and the components.
#include "engine/core/Math.h"

namespace MultiplayerGames::PingPong::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "PingPong";

// 10 units high, centred on the table: a touch's point is read against the view about the centre.
inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kBackgroundColor{0.16f, 0.2f, 0.26f, 1};

// The table between the score labels, left of the pause button; the ball is out once it leaves
// the screen. Its top-left corner is what the strokes aim between.
inline constexpr float kTableHalfWidth = 1.9f;
inline constexpr float kTableHalfHeight = 3.5f;
inline constexpr engine::Color kTableColor{0.1f, 0.4f, 0.65f, 1};
inline constexpr engine::Color kLineColor{0.95f, 0.95f, 0.95f, 1};
inline constexpr float kLineWidth = 0.05f;
inline constexpr engine::Color kNetColor{0.9f, 0.9f, 0.9f, 0.85f};
inline constexpr float kNetOverhang = 0.2f;

// The bats stand near their ends; red's serve puts the ball 0.3 below its bat, inside the band
// the computer's bat roams (a fifth to two fifths of the view's height above the middle).
inline constexpr engine::Vector3 kBlueBatStart{0, -3.4f, 0};
inline constexpr engine::Vector3 kRedBatStart{0, 3.4f, 0};
// The blade lies half a unit to the bat's side (right for blue, left for red), the handle at the
// bat's node where the finger holds it.
inline constexpr engine::Vector2 kBladeSize{0.9f, 0.22f};
inline constexpr float kBladeOffset = 0.5f;
inline constexpr engine::Color kBlueColor{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedColor{0.92f, 0.22f, 0.22f, 1};
inline constexpr engine::Color kHandleColor{0.55f, 0.35f, 0.2f, 1};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.08f, 1};

inline constexpr float kBallRadius = 0.13f;
inline constexpr engine::Color kBallColor{1, 0.97f, 0.9f, 1};
inline constexpr float kTrailTime = 0.2f;
inline constexpr engine::Color kTrailColor{1, 1, 1, 0.45f};

// The seats' key fingers drag a bat at this pace.
inline constexpr float kKeyDragSpeed = 700;

// Draw order: table, lines, net, trail, bats, ball.
inline constexpr int kTableOrder = 1;
inline constexpr int kLineOrder = 2;
inline constexpr int kNetOrder = 3;
inline constexpr int kTrailOrder = 4;
inline constexpr int kBatOrder = 5;
inline constexpr int kBallOrder = 7;

// The sound: a file of this name under resources/ when added, else a generated stand-in.
inline constexpr const char* kHitSoundPath = "Sounds/PingPong/hit";

}  // namespace MultiplayerGames::PingPong::SceneValues
