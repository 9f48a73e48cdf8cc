#pragma once
// The stand-alone tic-tac-toe's layout and colours (pixels of the 1080 x 1920 reference screen).
#include "engine/core/Math.h"

namespace MultiplayerGames::TicTacToeMinimax::SceneValues {

// Not "TicTacToe": that is the online game's scene.
inline constexpr const char* kSceneName = "TicTacToeMinimax";

inline constexpr engine::Color kBackground{0.11f, 0.13f, 0.19f, 1};
// The board in the upper half: three rows of three fields. The right column ends 18 pixels short
// of the hub's pause button at the right edge, level with the top row.
inline constexpr float kFieldSize = 236;
inline constexpr float kFieldGap = 18;
inline constexpr float kBoardY = 400;
inline constexpr engine::Color kFieldColor{0.2f, 0.24f, 0.34f, 1};
inline constexpr int kMarkFont = 200;
inline constexpr int kDepthFont = 34;
inline constexpr int kScoreFont = 34;
inline constexpr engine::Color kDepthColor{0.6f, 0.8f, 1, 1};
inline constexpr engine::Color kScoreColor{1, 0.85f, 0.4f, 1};

// The panel in the lower half, above the banner ad strip; it folds towards its left edge.
inline constexpr engine::Vector2 kPanelSize{980, 720};
inline constexpr float kPanelY = -440;
inline constexpr engine::Color kPanelColor{0.16f, 0.19f, 0.27f, 1};
inline constexpr engine::Color kTextColor{0.93f, 0.94f, 0.97f, 1};
inline constexpr int kPanelFont = 46;
inline constexpr float kRowStep = 100;
inline constexpr float kToggleSize = 80;
inline constexpr engine::Vector2 kStartSize{420, 120};
inline constexpr engine::Vector2 kSmallButton{150, 90};
inline constexpr engine::Color kToggleOn{0.3f, 0.8f, 0.45f, 1};
inline constexpr engine::Color kToggleOff{0.85f, 0.86f, 0.9f, 1};
// The step duration's range: up to two seconds a step.
inline constexpr float kMaxStepDuration = 2;
inline constexpr int kResultFont = 70;
inline constexpr float kResultY = -42;
inline constexpr float kWinsY = 80;
inline constexpr float kHomeSize = 120;

}  // namespace MultiplayerGames::TicTacToeMinimax::SceneValues
