#pragma once
// The yacht dice scene's own values: layout of the board, the look of dice and sheets, sounds.
// Pixels of the 1080 x 1920 reference screen; the board's centre is the screen's.
#include "engine/core/Math.h"

namespace MultiplayerGames::YachtDice::SceneValues {

inline constexpr const char* kSceneName = "YachtDice";

// The board fills most of the screen and leaves the tinted background as a frame that shows
// whose turn it is.
inline constexpr engine::Vector2 kBoardSize{1020, 1640};
inline constexpr engine::Color kBoardColor{0.97f, 0.96f, 0.92f, 1};

// The sheet: one row a category, the category's name, then blue's and red's cells. The columns
// end 40 pixels short of the hub's pause button, which stands at the right edge beside the
// header and the first rows.
inline constexpr float kHeaderY = 705;
inline constexpr float kFirstRowY = 620;
inline constexpr float kRowStep = 76;
inline constexpr float kRowHeight = 66;
inline constexpr float kNameX = -230;
inline constexpr float kNameWidth = 360;
inline constexpr float kBlueX = 60;
inline constexpr float kRedX = 260;
inline constexpr float kCellWidth = 180;
inline constexpr int kNameFont = 40;
inline constexpr int kCellFont = 44;
inline constexpr int kHeaderFont = 44;
// An open cell is pale; a chosen one takes its side's colour so the sheet reads at a glance.
inline constexpr engine::Color kOpenCellColor{1, 1, 1, 1};
inline constexpr engine::Color kInkColor{0.12f, 0.13f, 0.17f, 1};
// A side's overlay dims its cells while the other side plays.
inline constexpr engine::Color kMaskColor{0.1f, 0.1f, 0.12f, 0.35f};

// Dice in a row under the sheet, large enough to tap and to read the pips. Once the board has
// turned for red the row stands beside the pause button: the row, held rims included, stays
// short of it.
inline constexpr float kDiceY = -530;
inline constexpr float kDieSize = 128;
inline constexpr float kDieGap = 20;
inline constexpr int kDiePixels = 128;
inline constexpr engine::Color kDieColor{1, 1, 1, 1};
inline constexpr engine::Color kPipColor{0.1f, 0.1f, 0.14f, 1};
inline constexpr engine::Color kBlankDieColor{0.85f, 0.85f, 0.85f, 1};
// A held die wears a thick gold rim.
inline constexpr engine::Color kHoldColor{1, 0.78f, 0.1f, 1};
inline constexpr float kHoldRim = 28;

// The roll buttons of both sides at the foot of the board, each with its rolls-left badge. On
// the turned board blue's comes up at the right under the pause button's height, so it ends
// short of the button.
inline constexpr float kRollY = -720;
inline constexpr engine::Vector2 kRollSize{300, 130};
inline constexpr float kRollBlueX = -220;
inline constexpr float kRollRedX = 220;
inline constexpr float kBadgeSize = 90;
inline constexpr int kRollFont = 52;

// Sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kRollSoundPath = "Sounds/YachtDice/roll";
inline constexpr const char* kChooseSoundPath = "Sounds/YachtDice/choose";
inline constexpr const char* kTapSoundPath = "Sounds/YachtDice/tap";

}  // namespace MultiplayerGames::YachtDice::SceneValues
