#pragma once
// The pickleball scene's own values: a court to the real game's proportions (44 by 20 feet, the
// kitchens 7 feet deep) around the fixed serve points and racket spots, the target areas, the
// rackets, the ball and the labels.
#include "engine/core/Math.h"

namespace MultiplayerGames::Pickleball::SceneValues {

inline constexpr const char* kSceneName = "Pickleball";

// Sized by CameraResolutionCommon: a 9:16 phone shows 11 units either side of the middle, and a
// taller one keeps that width too.
inline constexpr float kCameraRatio = 11;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kBackgroundColor{0.2f, 0.42f, 0.3f, 1};

// Baselines at 12 either side of the net, so the servers at 13 stand just behind them.
inline constexpr float kHalfLength = 12;
inline constexpr float kHalfWidth = kHalfLength * 20 / 44;
inline constexpr float kKitchenDepth = kHalfLength * 7 / 22;
inline constexpr float kLineWidth = 0.12f;
inline constexpr engine::Color kCourtColor{0.17f, 0.38f, 0.62f, 1};
inline constexpr engine::Color kKitchenColor{0.22f, 0.5f, 0.72f, 1};
inline constexpr engine::Color kSurroundColor{0.26f, 0.55f, 0.38f, 1};
inline constexpr float kSurroundMargin = 2.5f;
inline constexpr engine::Color kLineColor{0.96f, 0.96f, 0.96f, 1};
inline constexpr engine::Color kNetColor{0.1f, 0.1f, 0.12f, 1};
inline constexpr float kNetOverhang = 0.6f;
inline constexpr float kNetWidth = 0.25f;

// Target areas reach this far past the lines, so some strokes land out.
inline constexpr float kTargetMargin = 0.6f;
inline constexpr float kAreaNetGap = 0.5f;  // later strokes land at least this far past the net

// The ball waits 2 units in front of its server's racket (at y 13, x 2.5 from the middle).
inline constexpr engine::Vector3 kPosEvenBlue{-2.5f, -11, 0};
inline constexpr engine::Vector3 kPosOddBlue{2.5f, -11, 0};
inline constexpr engine::Vector3 kPosEvenRed{-2.5f, 11, 0};
inline constexpr engine::Vector3 kPosOddRed{2.5f, 11, 0};
inline constexpr engine::Vector3 kBlueStart{-2.5f, -13, 0};
inline constexpr engine::Vector3 kRedStart{0, 14, 0};
inline constexpr float kRacketTurn = 90;

// A paddle head with its handle behind it; the head is what strikes.
inline constexpr engine::Vector2 kHeadSize{1.6f, 1.8f};
inline constexpr engine::Vector2 kHandleSize{0.4f, 1.0f};
inline constexpr engine::Color kBlueColor{0.25f, 0.5f, 1, 1};
inline constexpr engine::Color kRedColor{0.95f, 0.25f, 0.25f, 1};
inline constexpr engine::Color kHandleColor{0.15f, 0.15f, 0.17f, 1};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.08f, 1};

// Drawn 0.4 across at scale 1: 0.6 waiting, 1.0 at the top of a stroke.
inline constexpr float kBallDiameter = 0.4f;
inline constexpr float kRestScale = 1.5f;
inline constexpr engine::Color kBallColor{0.98f, 0.85f, 0.2f, 1};
inline constexpr float kTrailTime = 0.25f;
inline constexpr float kTrailWidth = 0.25f;
inline constexpr engine::Color kTrailColor{1, 0.95f, 0.6f, 0.5f};
inline constexpr float kMarkSize = 0.5f;
inline constexpr engine::Color kMarkColor{1, 1, 1, 0.6f};

// The seats' key fingers drag a racket at this pace (pixels a second).
inline constexpr float kKeyDragSpeed = 600;

// Score labels left of the court, each beside its half; the pause button and the next-game panel
// stand right of it, off the rackets' serve spots.
inline constexpr engine::Vector2 kLabelSize{200, 140};
inline constexpr engine::Vector2 kBlueLabelPos{-420, -260};
inline constexpr engine::Vector2 kRedLabelPos{-420, 260};
inline constexpr int kLabelFont = 110;
inline constexpr float kNextGameY = -260;
inline constexpr float kNextGameScale = 0.5f;

// Draw order: surround, court, kitchens, lines, net, marks, trail, rackets, ball.
inline constexpr int kSurroundOrder = 0;
inline constexpr int kCourtOrder = 1;
inline constexpr int kKitchenOrder = 2;
inline constexpr int kLineOrder = 3;
inline constexpr int kNetOrder = 4;
inline constexpr int kMarkOrder = 5;
inline constexpr int kTrailOrder = 6;
inline constexpr int kRacketOrder = 7;
inline constexpr int kBallOrder = 10;

// The query-blind layer of the target areas, so no point query counts them.
inline constexpr int kAreaLayer = 2;

inline constexpr const char* kMarkTemplatePath = "Pickleball/Collide";
inline constexpr const char* kHitSoundPath = "Sounds/Pickleball/hit";
inline constexpr const char* kWhistleSoundPath = "Sounds/Pickleball/whistle";

}  // namespace MultiplayerGames::Pickleball::SceneValues
