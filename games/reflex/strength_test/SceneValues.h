#pragma once
// The strength test's scene values, in pixels of the 1080 x 1920 reference screen: a fairground
// gauge in the upper middle, the striking pad and hammer below it, the strength bar at the side,
// the one strike button near the foot, and clouds drifting behind. Rule values live in the manager.
#include "engine/core/Math.h"

namespace MultiplayerGames::StrengthTest::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "StrengthTest";

inline constexpr engine::Color kSky{0.55f, 0.78f, 0.95f, 1};
inline constexpr engine::Color kInk{0.12f, 0.12f, 0.18f, 1};
inline constexpr engine::Color kOutline{0.15f, 0.15f, 0.2f, 1};

// Clouds: each drifts from beyond the left edge to beyond the right, at its own height (anchors
// as shares of the screen).
struct Cloud {
    float bottom, top, width;  // anchor heights and width as shares of the screen
};
inline constexpr Cloud kClouds[] = {{0.82f, 0.88f, 0.28f}, {0.62f, 0.67f, 0.22f}, {0.36f, 0.41f, 0.25f}};
inline constexpr engine::Color kCloudColor{1, 1, 1, 0.85f};

// The gauge: a dial with the needle turning about its base at the dial's centre.
inline constexpr engine::Vector2 kDialCentre{0, 380};
inline constexpr float kDialSize = 760;
inline constexpr engine::Color kDialColor{0.98f, 0.95f, 0.85f, 1};
inline constexpr float kMarkRadius = 300;
inline constexpr engine::Vector2 kMarkSize{14, 60};
inline constexpr int kMarks = 9;  // every 22.5 degrees from -90 to +90
inline constexpr engine::Color kMarkColor{0.6f, 0.2f, 0.2f, 1};
inline constexpr engine::Vector2 kNeedleSize{22, 340};
inline constexpr engine::Color kNeedleColor{0.85f, 0.15f, 0.12f, 1};
inline constexpr float kHubSize = 70;

// The strike's points, counted up over the dial.
inline constexpr engine::Vector2 kScoreLabelSize{420, 170};
inline constexpr float kScoreLabelY = 200;
inline constexpr int kScoreFont = 140;

// The pad the hammer comes down on, its flash, and the hammer turning about its handle's foot.
inline constexpr engine::Vector2 kPadCentre{-90, -330};
inline constexpr engine::Vector2 kPadSize{260, 70};
inline constexpr engine::Color kPadColor{0.45f, 0.3f, 0.2f, 1};
inline constexpr float kFlashSize = 360;
inline constexpr engine::Color kFlashColor{1, 0.95f, 0.4f, 1};
inline constexpr engine::Vector2 kHammerFoot{240, -360};
inline constexpr engine::Vector2 kHandleSize{34, 300};
inline constexpr engine::Vector2 kHeadSize{190, 110};
inline constexpr engine::Color kHandleColor{0.6f, 0.4f, 0.2f, 1};
inline constexpr engine::Color kHeadColor{0.35f, 0.35f, 0.4f, 1};

// The strength bar at the left, filling upwards.
inline constexpr engine::Vector2 kBarCentre{-430, -20};
inline constexpr engine::Vector2 kBarSize{90, 760};
inline constexpr engine::Color kBarBack{0.2f, 0.2f, 0.25f, 0.6f};
inline constexpr engine::Color kBarFill{0.95f, 0.45f, 0.15f, 1};

// The one strike button, clear of the banner ad at the foot.
inline constexpr float kButtonY = -640;
inline constexpr engine::Vector2 kButtonSize{460, 200};
inline constexpr engine::Color kButtonColor{0.9f, 0.3f, 0.2f, 1};
inline constexpr const char* kButtonLabel = "STRIKE!";

// The turn banners, smaller than elsewhere and from the screen's centre: blue's between the
// strike button and the pad, red's in the strip above the dial, clear of the scores and of the
// next-game panel on the right edge on tall phones too.
inline constexpr float kTurnBannerScale = 0.65f;
inline constexpr float kBlueTurnY = -455;
inline constexpr float kRedTurnY = 860;

// The next-game panel on the right edge beside the strike button, below the hammer.
inline constexpr float kNextGameY = -540;

// Sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kHitSoundPath = "Sounds/StrengthTest/hit";
inline constexpr const char* kHitWeakSoundPath = "Sounds/StrengthTest/hitweak";
inline constexpr const char* kPointSoundPath = "Sounds/StrengthTest/point";

}  // namespace MultiplayerGames::StrengthTest::SceneValues
