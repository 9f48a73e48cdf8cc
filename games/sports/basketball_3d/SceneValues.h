#pragma once
// Sizes, speeds, colours and names of the shooting race's scene. World units are centimetres of a
// toy court: the throw speed 1200 fixes the rest (gravity, hoop distance and height) so that a
// person's straight throw and the computer's straight throw both drop through the hoop.
#include "engine/core/Math.h"
#include "games/sports/basketball_3d/rules/BasketballRules.h"

namespace MultiplayerGames::_3dBasketball::SceneValues {

inline constexpr const char* kSceneName = "BasketBall3D";
inline constexpr int kHintLayer = 8;
inline constexpr const char* kHintLayerName = "Hint";

// the two rises: a person's throw goes 1.5 up per unit forward, the computer's straight throw
// (a 200-pixel swipe in 0.1 s) 1 up per 0.45 forward
inline constexpr float kTanHuman = 1.5f;
inline constexpr float kTanComputer = 1 / 0.45f;
// forward from a waiting ball to the hoop's centre: a person's throw peaks at 0.86 of it and
// meets the hoop falling at 14 degrees, so it needs this much room to clear the front rim
inline constexpr float kHoopDistance = 1000;
// both parabolas meet at (D, h): g D = 2 v^2 / (tan1 + tan2), h = (tan1 tan2 - 1) g D^2 / (2 v^2)
inline constexpr float kGravityTimesD = 2 * kThrowSpeed * kThrowSpeed / (kTanHuman + kTanComputer);
inline constexpr float kGravity = kGravityTimesD / kHoopDistance;
inline constexpr float kHoopRise = (kTanHuman * kTanComputer - 1) * kGravityTimesD * kHoopDistance / (2 * kThrowSpeed * kThrowSpeed);

inline constexpr float kBallRadius = 8;
inline constexpr float kHoopRadius = 65;       // wide enough for the person's shallow drop
inline constexpr float kRimTube = 1.5f;
inline constexpr float kTriggerRadius = kHoopRadius - kBallRadius - kRimTube;
inline constexpr float kTriggerDrop = 4;       // below the rim: a ball bouncing off the rim stays out
inline constexpr float kBasketTravel = 76.1f;  // the basket slides this far and back
inline constexpr float kBasketPeriod = 4;

// the floor rises away from the rack, so thrown balls roll back to the back wall
inline constexpr float kFloorSlope = 0.12f;
inline constexpr float kBackZ = -200;  // the back wall's face
inline constexpr float kFloorLength = 1500;
inline constexpr float kFloorHalfWidth = 250;
inline constexpr float kFloorThickness = 10;
inline constexpr float kWallHeight = 400;
inline constexpr int kBallsPerCourt = 5;
inline constexpr float kRackSpacing = 24;
inline constexpr float kRackZ = kBackZ + kBallRadius;
inline constexpr float kRackY = kBallRadius + kFloorSlope * kBallRadius + 0.5f;  // just above the slope
inline constexpr engine::Vector3 kHoopCentre{0, kRackY + kHoopRise, kRackZ + kHoopDistance};
inline constexpr engine::Vector3 kBoardSize{240, 160, 6};
inline constexpr engine::Vector3 kBoardOffset{0, 85, kHoopRadius + 15};  // above the rim, behind the hoop
inline constexpr float kHintHalfSize = 2000;  // the wall the end ray of a swipe stops at, through the hoop

// red's court stands far off to the side, out of blue's camera's reach
inline constexpr engine::Vector3 kRedCourtAt{5000, 0, 0};
inline constexpr engine::Vector3 kCameraAt{0, 150, -500};
inline constexpr float kCameraFieldOfView = 56;
inline constexpr float kCameraFar = 3000;

inline constexpr float kBallMass = 0.6f;
inline constexpr float kBallBounce = 0.55f;
inline constexpr float kBallFriction = 0.4f;
inline constexpr float kBallSleep = 0.05f;

inline constexpr engine::Color kBlueSky{0.36f, 0.56f, 0.9f, 1};
inline constexpr engine::Color kRedSky{0.9f, 0.53f, 0.35f, 1};
inline constexpr engine::Color kFloorColor{0.8f, 0.6f, 0.38f, 1};
inline constexpr engine::Color kWallColor{0.93f, 0.9f, 0.84f, 1};
inline constexpr engine::Color kRimColor{0.95f, 0.36f, 0.12f, 1};
inline constexpr engine::Color kBoardColor{0.97f, 0.97f, 0.97f, 1};
inline constexpr engine::Color kBallColor{0.92f, 0.45f, 0.12f, 1};
inline constexpr engine::Color kLabelColor{1, 1, 1, 1};
inline constexpr int kTimeFont = 64;
inline constexpr int kScoreFont = 84;
// narrow enough to stay off the end balls of the rack, which spread wider on tall phones
inline constexpr engine::Vector2 kLabelSize{220, 110};
// from the canvas's bottom (blue) or top (red) middle, in reference pixels
inline constexpr engine::Vector2 kTimeAt{-330, 90};
inline constexpr engine::Vector2 kScoreAt{330, 90};
inline constexpr float kKeyDragSpeed = 2400;

inline constexpr const char* kCheerSoundPath = "Sounds/Basketball3D/cheer";
inline constexpr const char* kPopSoundPath = "Sounds/Basketball3D/pop";
inline constexpr const char* kKickSoundPath = "Sounds/Basketball3D/rim";

}  // namespace MultiplayerGames::_3dBasketball::SceneValues
