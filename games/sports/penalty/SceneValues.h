#pragma once
// The penalty scene's own values: the pitch, the goal, the keepers' dives, the balls and the
// hints. Rule numbers (the blocks, the kick's speed, the swipes) live with the rules.
#include "engine/core/Math.h"

namespace MultiplayerGames::Penalty::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "Penalty";

// 10 units high, centred on the origin: a ball's way out of the view is measured from there.
inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kGrassColor{0.22f, 0.55f, 0.25f, 1};
inline constexpr engine::Color kStripeColor{0.25f, 0.6f, 0.28f, 1};
inline constexpr float kStripeHeight = 1;
inline constexpr engine::Color kLineColor{0.95f, 0.97f, 0.95f, 0.9f};
inline constexpr float kLineWidth = 0.06f;

// The goal at the top, its mouth between the score in the corner and the pause button's height.
inline constexpr float kGoalLineY = 3.0f;
inline constexpr float kGoalHalfWidth = 1.3f;
inline constexpr float kGoalDepth = 0.6f;
inline constexpr float kPostThickness = 0.12f;
inline constexpr float kPostBounce = 0.5f;
inline constexpr engine::Color kPostColor{0.98f, 0.98f, 0.98f, 1};
inline constexpr engine::Color kNetColor{0.85f, 0.88f, 0.9f, 0.45f};
inline constexpr float kNetMesh = 0.2f;
// The penalty box and the goal area, drawn from the goal line down; the goal line spans the box,
// short of the pause button.
inline constexpr engine::Vector2 kBoxHalfSize{2.0f, 1.3f};
inline constexpr engine::Vector2 kGoalAreaHalfSize{1.7f, 0.25f};

// The hooks: the keeper's spot (the middle aim), the corners the side kicks aim at (inside the
// posts, behind the line) and the penalty spot.
inline constexpr engine::Vector3 kGoalHook{0, 2.85f, 0};
inline constexpr engine::Vector3 kLeftCornerHook{-1.0f, 3.35f, 0};
inline constexpr engine::Vector3 kRightCornerHook{1.0f, 3.35f, 0};
inline constexpr engine::Vector3 kPenaltySpot{0, -1.5f, 0};
inline constexpr float kSpotSize = 0.12f;

// The keeper: arms spread across the line. A dive reaches a corner kick's line in kDiveTime,
// before a kicked ball (about 0.36 s away) gets there; its collider takes the ball's speed.
inline constexpr engine::Vector2 kKeeperSize{0.9f, 0.28f};
inline constexpr float kHeadSize = 0.3f;
inline constexpr float kDiveX = 0.95f;
inline constexpr float kDiveStretch = 1.2f;
inline constexpr float kDiveTime = 0.22f;
inline constexpr engine::Vector3 kCrouchScale{1.15f, 1.1f, 1};
inline constexpr float kCrouchTime = 0.15f;
// The keeper's gloves hold the ball: with the ball's own grip the friction of a save takes its
// sliding speed too, so a saved ball stops at once.
inline constexpr float kKeeperGrip = 1;
inline constexpr engine::Color kBlueColor{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedColor{0.92f, 0.22f, 0.22f, 1};
inline constexpr engine::Color kSkinColor{0.93f, 0.78f, 0.62f, 1};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.08f, 1};

// The balls: a light body that keeps its speed in the air, with a short trail.
inline constexpr float kBallRadius = 0.15f;
inline constexpr float kBallDrag = 0.1f;
inline constexpr float kBallGrip = 0.6f;
inline constexpr engine::Color kBallColor{1, 1, 1, 1};
inline constexpr float kTrailTime = 0.3f;
inline constexpr engine::Color kTrailColor{1, 1, 1, 0.5f};

// The hints, in reference pixels from the screen's centre, drawn upright for the bottom seat:
// below the ball; turned half round for the top seat, they read between the goal area and the
// box's edge.
inline constexpr engine::Vector2 kHintPos{0, -400};
inline constexpr engine::Vector2 kHintSize{900, 80};
inline constexpr int kHintFont = 40;
inline constexpr engine::Color kHintColor{1, 1, 1, 0.85f};
inline constexpr const char* kKickerHintText = "Swipe up to kick: left, middle or right";
inline constexpr const char* kKeeperHintText = "Swipe left or right to dive";

// The seats' key fingers, as shares of the screen: blue's in the bottom end, red's in the top.
inline constexpr engine::Vector2 kBlueKeyPoint{0.5f, 0.22f};
inline constexpr engine::Vector2 kRedKeyPoint{0.5f, 0.78f};
inline constexpr float kKeyDragSpeed = 900;

// The next-game panel on the right edge, between the box and the ball in either block.
inline constexpr float kNextGameY = -100;

// Draw order: grass, lines, net, posts, trail, ball, keeper.
inline constexpr int kGrassOrder = 0;
inline constexpr int kLineOrder = 1;
inline constexpr int kNetOrder = 2;
inline constexpr int kPostOrder = 3;
inline constexpr int kTrailOrder = 4;
inline constexpr int kBallOrder = 5;
inline constexpr int kKeeperOrder = 6;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kKickSoundPath = "Sounds/Penalty/kick";
inline constexpr const char* kGoalSoundPath = "Sounds/Penalty/goal";
inline constexpr const char* kWhistleSoundPath = "Sounds/Penalty/whistle";

}  // namespace MultiplayerGames::Penalty::SceneValues
