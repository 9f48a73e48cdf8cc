#pragma once
// What the traffic jam scene chooses, each with its reason.
#include "engine/core/Math.h"

namespace MultiplayerGames::TrafficJam {

inline constexpr const char* kSceneName = "TrafficJam";  // the catalogue, scene and shop name
inline constexpr const char* kManagerName = "TrafficJamLM";
inline constexpr const char* kSpriteName = "Sprite";
inline constexpr const char* kColliderTag = "Collider";
inline constexpr const char* kNeitherTag = "Neither";
inline constexpr const char* kBoundaryTag = "Boundary";
inline constexpr const char* kStripePool = "Stripe";
inline constexpr const char* kStripePath = "TrafficJam/Stripe";
inline constexpr const char* kCrashSoundPath = "Sounds/TrafficJam/Crash";
inline constexpr const char* kEngineSoundPath = "Sounds/TrafficJam/Engine";

// the cars: heavy and damped enough that a full steer settles near 6 units a second up and
// down and 3.5 sideways within half a second, as a car on a road does
inline constexpr float kCarMass = 3, kCarDrag = 3;
inline constexpr engine::Vector2 kCarSize{0.55f, 1.0f};  // width across its up axis, length along it
inline constexpr float kCarRadius = 0.42f;
inline constexpr float kTurnRate = 5;
inline constexpr float kEngineVolume = 0.5f, kEngineFullSpeed = 10;
inline constexpr float kMachineEvery = 0.5f;
inline constexpr float kRamOdds = 0.5f, kWanderOdds = 0.7f;
inline constexpr float kWanderBand = 2;
inline constexpr engine::Vector2 kBlueStart{0.6f, -1.4f}, kRedStart{0.6f, 1.4f};

// the road: 6 units across the middle of the view, "Boundary" triggers just off both edges and
// a barrier at each end of the view
inline constexpr float kRoadHalf = 3;
inline constexpr float kBoundaryThickness = 1;
inline constexpr float kBarrierThickness = 0.4f;
// stripes: 1.2 apart, so the first fill places 6 and the pool holds 9
inline constexpr float kStripeDistance = 1.2f, kStripeInitialSpeed = 2;
inline constexpr engine::Vector2 kStripeSize{0.6f, 0.12f};
// commuters: ten copies of each, drifting right at 1.5 units a second
inline constexpr int kCommuterCopies = 10;
inline constexpr float kCommuterSpeed = 1.5f;
inline constexpr float kCommuterX = -5;
inline constexpr engine::Vector2 kCommuterSize{0.55f, 1.0f};

// the look
inline constexpr const char* kGrassHex = "3D6B35";
inline constexpr const char* kRoadHex = "4A4D55";
inline constexpr const char* kStripeHex = "F1F1E6";
inline constexpr const char* kBarrierHex = "E0A030";
inline constexpr const char* kCommuterHexes[] = {"D9D9D9", "8FD0C8", "C9A0DC"};
inline constexpr const char* kExhaustHex = "BFC3CC";
inline constexpr int kGrassOrder = 0, kRoadOrder = 1, kStripeOrder = 2, kCommuterOrder = 4, kCarOrder = 5, kExhaustOrder = 3;
// the pause button stands on the verge above the road, clear of the cars' lanes and red's score
inline constexpr float kPauseY = 675;
// the next-game panel rests on the verge below the road, beside blue's stick
inline constexpr float kNextGameY = -740, kNextGameScale = 0.7f;
// the joysticks: each seat's at its own edge of the screen, off the road
inline constexpr engine::Vector2 kBlueStickAt{0, -700}, kRedStickAt{0, 700};

}  // namespace MultiplayerGames::TrafficJam
