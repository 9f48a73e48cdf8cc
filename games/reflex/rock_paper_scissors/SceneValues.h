#pragma once
// The rock paper scissors scene's own values: the panels in pixels of the 1080 x 1920 reference
// screen, the hands in world units of a view 10 units high. Rule timings live in the components.
#include "engine/core/Math.h"

namespace MultiplayerGames::RockPaperScissors::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "RockPaperScissors";
// The round's own count-down, built in code.
inline constexpr const char* kRoundCountDownPath = "RockPaperScissors/RoundCountDown";

inline constexpr engine::Color kBackground{0.96f, 0.9f, 0.78f, 1};
inline constexpr engine::Color kBlueHalf{0.82f, 0.88f, 1, 1};
inline constexpr engine::Color kRedHalf{1, 0.85f, 0.83f, 1};
// Each half's ground: half the view's 10 units, and wide enough for any window shape.
inline constexpr float kGroundHeight = 5;
inline constexpr float kGroundAspect = 4;
inline constexpr int kGroundOrder = 0;
inline constexpr engine::Color kBlue{0.2f, 0.4f, 0.85f, 1};
inline constexpr engine::Color kRed{0.85f, 0.25f, 0.22f, 1};
inline constexpr engine::Color kOutline{0.09f, 0.1f, 0.14f, 1};
inline constexpr engine::Color kOffSign{0.78f, 0.78f, 0.8f, 1};
inline constexpr engine::Color kOffOutline{0.55f, 0.55f, 0.6f, 1};

// A panel's centre above its edge: clear of the ad strip and the score chips, whose tops are
// 285 pixels up, and left of the pause button at the top.
inline constexpr float kPanelSlotY = 420;
inline constexpr engine::Vector2 kPanelSize{800, 230};
// Withdrawn: the whole panel below its edge of the screen.
inline constexpr float kHiddenY = -(kPanelSlotY + kPanelSize.y);
inline constexpr float kSignSize = 200;
inline constexpr float kSignSpacing = 260;

// The pause button and the next-game panel at the right edge beside the hands, between the
// panels, one in each half.
inline constexpr float kPauseY = 300;
inline constexpr float kNextGameY = -200;

// The hands stand in each half and reach 1 unit towards the middle, where they meet.
inline constexpr float kHandY = 1.5f;
inline constexpr float kHandHeight = 1.1f;
inline constexpr int kHandOrder = 5;
inline constexpr int kParticleOrder = 6;
inline constexpr float kParticleSpeed = 3;
inline constexpr float kParticleSize = 0.18f;
inline constexpr float kParticleLife = 0.7f;
inline constexpr int kParticleCount = 24;

// The round's count-down: three steps of one tick each, smaller than the game's opening one
// so the hands stay in sight.
inline constexpr float kRoundStepSeconds = 1.2f;
inline constexpr float kRoundStepVisible = 1;
inline constexpr float kRoundCounterSize = 300;
inline constexpr int kRoundCounterOrder = 80;
inline constexpr engine::Color kRoundCounterColor{1, 0.76f, 0.22f, 1};

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kTickSoundPath = "Sounds/RockPaperScissors/tick";
inline constexpr const char* kCheerSoundPath = "Sounds/RockPaperScissors/cheer";

}  // namespace MultiplayerGames::RockPaperScissors::SceneValues
