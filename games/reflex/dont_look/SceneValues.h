#pragma once
// The direction game's scene values. The phone is held on its side, as the count-down is
// turned: the scene is laid out on a 1920 x 1080 board turned a quarter round on the 1080 x 1920
// reference screen. Positions below are on that board (x along its width, y up its height).
#include "engine/core/Math.h"

namespace MultiplayerGames::DontLook::SceneValues {

// The scene name the code names.
inline constexpr const char* kSceneName = "DontLook";

inline constexpr engine::Vector2 kBoardSize{1920, 1080};
inline constexpr float kBoardTurn = 90;  // degrees, as the count-down's pictures
inline constexpr engine::Color kBackground{0.16f, 0.18f, 0.26f, 1};
inline constexpr engine::Color kInk{0.95f, 0.95f, 0.97f, 1};

// The arrows across the top middle; the count and the round banner, which show while no arrow
// does, in their place.
inline constexpr int kSlots = 3;
inline constexpr float kSlotY = 360;
inline constexpr float kSlotSpacing = 260;
inline constexpr float kSlotSize = 200;
inline constexpr float kBobDistance = 14;  // pixels an arrow bobs
inline constexpr engine::Color kArrowFill{1, 0.85f, 0.3f, 1};
inline constexpr engine::Color kArrowInk{0.2f, 0.15f, 0.1f, 1};
inline constexpr engine::Vector2 kCountSize{260, 200};
inline constexpr float kCountY = 360;
inline constexpr int kCountFont = 150;
inline constexpr engine::Vector2 kBannerSize{720, 150};
inline constexpr float kBannerY = 360;
inline constexpr int kBannerFont = 90;
inline constexpr engine::Color kBannerFill{0.1f, 0.1f, 0.14f, 0.9f};
inline constexpr const char* kFirstBannerText = "Round 1";

// Four seat columns across the board: the score on top, the figure, the four buttons in a cross.
// They stand off the board's left end, which the banner ad covers at the screen's foot, and
// above its bottom strip, where the pause button and the next-game panel stand.
inline constexpr float kColumnSpacing = 430;
inline constexpr float kColumnsX = 60;
inline constexpr float kScoreY = 170;
inline constexpr float kFigureY = 10;
inline constexpr float kFigureSize = 170;
inline constexpr float kCorrectSize = 230;  // the glow behind a figure that scored
inline constexpr engine::Color kCorrectColor{0.4f, 1, 0.5f, 0.8f};
inline constexpr float kPadY = -250;
inline constexpr float kButtonSize = 104;
inline constexpr float kButtonStep = 112;  // centre to centre in the cross
inline constexpr float kButtonArrow = 70;
inline constexpr engine::Color kRestButton{0.95f, 0.95f, 0.95f, 1};
inline constexpr engine::Color kOffButton{0.45f, 0.45f, 0.5f, 1};
inline constexpr engine::Color kButtonInk{0.15f, 0.15f, 0.2f, 1};

// The pause button and the next-game panel on the reference screen's right edge (the board's
// bottom), in the gaps between the seats' button crosses.
inline constexpr float kPauseY = 60;
inline constexpr float kNextGameY = 490;
inline constexpr float kNextGameScale = 0.6f;

// Sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kTickSoundPaths[5] = {"Sounds/DontLook/tik1", "Sounds/DontLook/tik2", "Sounds/DontLook/tik3",
                                                   "Sounds/DontLook/tik4", "Sounds/DontLook/tik5"};
inline constexpr const char* kStartMoveSoundPath = "Sounds/DontLook/startMove";
inline constexpr const char* kTurnStartSoundPath = "Sounds/DontLook/turnStart";
inline constexpr const char* kTingSoundPath = "Sounds/DontLook/ting";

}  // namespace MultiplayerGames::DontLook::SceneValues
