#pragma once
// The pool scene's own values: the table, its pockets, the balls and the aiming pictures. Rule
// numbers (the shot's speed, the turn pause, the computer's timing) live with the rules.
#include "engine/core/Math.h"

namespace MultiplayerGames::Pool::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "Pool";
inline constexpr const char* kShadowPath = "Pool/Shadow";

// 10 units high in the portrait view. The table sits between the score labels in the corners and
// left of the pause button; the view is raised a little so the ad strip stays below the table.
inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Vector3 kCameraPosition{0, -0.3f, -10};
inline constexpr engine::Color kBackgroundColor{0.1f, 0.13f, 0.12f, 1};

// The layer the aim line stops at: cushions and balls, as a real guide stops.
inline constexpr int kHintLayer = 8;
inline constexpr const char* kHintLayerName = "Hint";

// The felt: about two to one, as a real table.
inline constexpr float kFeltHalfWidth = 1.6f;
inline constexpr float kFeltHalfHeight = 3.3f;
inline constexpr engine::Color kFeltColor{0.05f, 0.45f, 0.25f, 1};
// The cushions along the felt and the wooden rail around them.
inline constexpr float kCushionThickness = 0.15f;
inline constexpr float kRailThickness = 0.18f;
inline constexpr engine::Color kCushionColor{0.03f, 0.33f, 0.18f, 1};
inline constexpr engine::Color kRailColor{0.42f, 0.24f, 0.12f, 1};
// Cushions stop this far from the felt's corners and from the middle of the long sides, leaving
// the pockets' mouths open to a ball rolled along the corner's diagonal or across the table.
inline constexpr float kCornerMouth = 0.32f;
inline constexpr float kSideMouth = 0.24f;
// Pockets are triggers about two balls wide; corner ones sit on the felt's corners, the middle
// ones just outside the long cushions.
inline constexpr float kPocketRadius = 0.23f;
inline constexpr float kSidePocketOut = 0.07f;
inline constexpr engine::Color kPocketColor{0.02f, 0.02f, 0.03f, 1};

// Balls: a rack of five rows sits in the top half with room to scatter. Bounces keep some speed and the cloth's drag brings a
// full-power shot to rest within a few seconds.
inline constexpr float kBallRadius = 0.11f;
inline constexpr float kBallBounce = 0.55f;
inline constexpr float kBallDrag = 1.1f;
inline constexpr float kBallAngularDrag = 2;
inline constexpr float kRackApexY = 1.2f;  // the rack's front ball, facing the white
inline constexpr float kRackGap = 0.005f;   // between neighbours, so the rack starts untouched
inline constexpr engine::Vector3 kWhiteStart{0, -1.7f, 0};
inline constexpr engine::Color kBlueBallColor{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedBallColor{0.92f, 0.2f, 0.2f, 1};
inline constexpr engine::Color kBlackBallColor{0.06f, 0.06f, 0.07f, 1};
inline constexpr engine::Color kWhiteBallColor{0.97f, 0.97f, 0.93f, 1};
inline constexpr engine::Color kBallOutline{0.05f, 0.05f, 0.05f, 1};
// A shadow a little down and right of each ball.
inline constexpr engine::Vector3 kShadowOffset{0.025f, -0.03f, 0};
inline constexpr engine::Color kShadowColor{0, 0, 0, 0.35f};

// The aim line's picture: 3.7 units long, so its scale is the distance to what it meets / 3.7.
inline constexpr float kProjectorLength = 3.7f;
inline constexpr float kProjectorWidth = 0.04f;
// The stretch bar behind the ball: its full height is the drag that gives full power.
inline constexpr float kDragSliderHeight = 1.6f;
inline constexpr float kDragSliderWidth = 0.09f;
inline constexpr engine::Color kDragSliderColor{1, 0.85f, 0.25f, 0.85f};
// The halo that pulses round the white ball as a turn begins (scaled 0.3 to 0.7 by the turn).
inline constexpr float kHaloSize = 0.8f;
inline constexpr engine::Color kHaloColor{1, 1, 1, 0.8f};

// The seats' key fingers press on the white ball and drag away from it at this pace, so a
// full-power pull takes most of a second.
inline constexpr float kKeyDragSpeed = 220;

// Draw order: rail, felt, pockets, cushions, aim pictures, shadows, balls, halo.
inline constexpr int kRailOrder = 1;
inline constexpr int kFeltOrder = 2;
inline constexpr int kPocketOrder = 3;
inline constexpr int kCushionOrder = 4;
inline constexpr int kGuideOrder = 5;
inline constexpr int kShadowOrder = 6;
inline constexpr int kBallOrder = 7;
inline constexpr int kHaloOrder = 8;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kCollisionSoundPath = "Sounds/Pool/collision";
inline constexpr const char* kGoalSoundPath = "Sounds/Pool/goal";

}  // namespace MultiplayerGames::Pool::SceneValues
