#pragma once
// Sizes, colours and names of the bowling scene. One unit is a fifth of a real pin spacing:
// pins, ball and lane keep the real game's proportions, and the 10 units a second throw crosses
// the lane in three seconds, moving less than a pin's radius each physics step.
#include "engine/core/Math.h"

namespace MultiplayerGames::Bowling::SceneValues {

inline constexpr const char* kSceneName = "Bowling";

inline constexpr float kPinSpacing = 1.5f;                   // between neighbouring pins' centres
inline constexpr float kPinRadius = kPinSpacing * 0.2f;      // the real belly against the real spacing
inline constexpr float kPinHeight = kPinSpacing * 1.25f;
inline constexpr float kBallRadius = kPinSpacing * 0.35f;
inline constexpr float kHeadPinZ = 27;                       // from the ball's spot
inline constexpr float kRowStep = kPinSpacing * 0.8660254f;  // rows of the triangle
inline constexpr float kLaneHalfWidth = kPinSpacing * 1.73f;
inline constexpr float kGutterWidth = kPinSpacing * 0.77f;  // a little wider than the ball
inline constexpr float kGutterDepth = 0.5f;
inline constexpr float kLaneStartZ = -3;
inline constexpr float kLaneEndZ = kHeadPinZ + 3 * kRowStep + 1.6f;
inline constexpr float kPitDepth = 3;
inline constexpr float kPitLength = 6;
inline constexpr float kThickness = 1;

inline constexpr float kBallMass = 7;
inline constexpr float kPinMass = 1;
inline constexpr float kPinFriction = 0.4f;
inline constexpr float kPinBounce = 0.4f;  // pins knock on into their neighbours
inline constexpr float kLaneFriction = 0.1f;
inline constexpr float kBallFriction = 0.05f;  // it slides most of the way, as a real ball does
inline constexpr float kPinSleep = 0.02f;

// orthographic, pitched 23 degrees down the lane, the lane's middle in view
inline constexpr float kCameraPitch = 23;
inline constexpr float kCameraDistance = 60;
inline constexpr engine::Vector3 kCameraLooksAt{0, 0, 14.5f};
inline constexpr float kCameraOrthographicSize = 9.5f;
inline constexpr float kFloorLength = 4.6f;  // the floor plane's z scale: 46 units, the lane and its ends

inline constexpr engine::Color kBlueBackground{0.346f, 0.5636f, 0.9056f, 1};
inline constexpr engine::Color kLaneColor{0.86f, 0.68f, 0.45f, 1};
inline constexpr engine::Color kGutterColor{0.35f, 0.35f, 0.4f, 1};
inline constexpr engine::Color kEdgeColor{0.2f, 0.2f, 0.24f, 1};
inline constexpr engine::Color kFloorColor{0.25f, 0.28f, 0.36f, 1};
inline constexpr engine::Color kPinColor{0.97f, 0.97f, 0.95f, 1};
inline constexpr engine::Color kPinStripe{0.85f, 0.15f, 0.15f, 1};
inline constexpr engine::Color kBlueBall{0.16f, 0.32f, 0.85f, 1};
inline constexpr engine::Color kRedBall{0.85f, 0.18f, 0.15f, 1};
inline constexpr engine::Color kHintColor{1, 1, 1, 1};
inline constexpr int kHintFont = 52;
inline constexpr engine::Vector2 kHintSize{900, 100};
inline constexpr engine::Vector2 kHintAt{0, 300};  // above the ball's spot
inline constexpr const char* kHintText = "Swipe up to throw: slant to aim";
inline constexpr float kKeyDragSpeed = 900;
inline constexpr float kSwingWidth = 1.2f;  // the ball swings this far either side of its spot

}  // namespace MultiplayerGames::Bowling::SceneValues
