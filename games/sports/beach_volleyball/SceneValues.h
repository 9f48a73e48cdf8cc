#pragma once
// The beach volleyball scene's own values: the sand, the court inside it, the middle strip, the
// figures, the ball, the joysticks and the labels.
#include "engine/core/Math.h"

namespace MultiplayerGames::BeachVolleyball::SceneValues {

inline constexpr const char* kSceneName = "BeachVolleyball";

// 24 units either side of the middle: the homes at (0, +-20) and the whole landing bands show.
inline constexpr float kCameraOrthographicSize = 24;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kSandColor{0.93f, 0.82f, 0.58f, 1};

// The court ("Board") is narrower and shorter than each half of the screen, so some landings are
// out.
inline constexpr engine::Vector2 kCourtHalfSize{9, 20};
inline constexpr engine::Color kCourtColor{0.96f, 0.87f, 0.64f, 1};
inline constexpr engine::Color kLineColor{0.2f, 0.45f, 0.85f, 1};
inline constexpr float kLineWidth = 0.3f;
inline constexpr engine::Color kNetColor{0.15f, 0.15f, 0.15f, 1};
inline constexpr float kNetWidth = 0.35f;
inline constexpr float kNetOverhang = 0.5f;
// The computer's strip: across the middle, inside the band no landing reaches (7.5 units either
// side on a 1080 x 1920 screen), so each passage enters it once and no landing counts it.
inline constexpr engine::Vector2 kStripSize{60, 2};

inline constexpr engine::Vector3 kBlueStart{0, -20, 0};
inline constexpr engine::Vector3 kRedStart{0, 20, 0};
inline constexpr engine::Vector3 kBallStart{0, -15, 0};
inline constexpr float kFigureTurn = 90;
inline constexpr float kFigureSpeed = 14;
inline constexpr float kRotationTime = 0.6f;  // weight kept on the old heading per step
inline constexpr float kFigureRadius = 1.3f;
inline constexpr engine::Vector2 kShoulders{2.6f, 1.1f};
inline constexpr float kHeadSize = 1.1f;
inline constexpr float kArmLength = 1.2f;
inline constexpr float kArmSwing = 35;       // degrees either way while running
inline constexpr float kArmSwingTime = 0.35f;
inline constexpr engine::Color kBlueColor{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedColor{0.92f, 0.22f, 0.22f, 1};
inline constexpr engine::Color kSkinColor{0.85f, 0.62f, 0.45f, 1};
inline constexpr engine::Color kHairColor{0.25f, 0.16f, 0.1f, 1};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.08f, 1};

// Drawn 2 units across at scale 1; it waits at 0.6 and rises to 1 in a stroke.
inline constexpr float kBallDiameter = 2;
inline constexpr float kBallRestScale = 0.6f;
inline constexpr engine::Color kBallColor{1, 1, 1, 1};
inline constexpr engine::Color kBallPatch{0.2f, 0.5f, 0.95f, 1};
inline constexpr float kTrailTime = 0.25f;
inline constexpr float kTrailWidth = 0.5f;
inline constexpr engine::Color kTrailColor{1, 1, 1, 0.5f};
inline constexpr float kMarkSize = 1.2f;
inline constexpr engine::Color kMarkColor{0.55f, 0.42f, 0.25f, 0.7f};

// Joysticks in the sand strip left of the court, blue's low and red's high (the pause button
// keeps the top right).
inline constexpr float kJoystickSize = 180;
inline constexpr engine::Vector2 kBlueJoystickPos{-450, -620};
inline constexpr engine::Vector2 kRedJoystickPos{-450, 620};
inline constexpr float kJoystickAlpha = 0.85f;

inline constexpr engine::Vector2 kLabelSize{160, 140};
inline constexpr engine::Vector2 kBlueLabelPos{-450, -110};
inline constexpr engine::Vector2 kRedLabelPos{-450, 110};
inline constexpr int kLabelFont = 100;
// The next-game panel in the sand above the court, clear of the pause button below it.
inline constexpr float kNextGameY = 860;
inline constexpr float kNextGameScale = 0.5f;

// Draw order: sand, court, lines, net, marks, trail, figures, ball.
inline constexpr int kSandOrder = 0;
inline constexpr int kCourtOrder = 1;
inline constexpr int kLineOrder = 2;
inline constexpr int kNetOrder = 3;
inline constexpr int kMarkOrder = 4;
inline constexpr int kTrailOrder = 5;
inline constexpr int kFigureOrder = 6;
inline constexpr int kBallOrder = 10;

inline constexpr const char* kMarkTemplatePath = "BeachVolleyball/Collide";
inline constexpr const char* kHitSoundPath = "Sounds/BeachVolleyball/hit";
inline constexpr const char* kWhistleSoundPath = "Sounds/BeachVolleyball/whistle";

}  // namespace MultiplayerGames::BeachVolleyball::SceneValues
