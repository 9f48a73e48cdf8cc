#pragma once
// The disc duel scene's own values: the board, the discs, the clock and the computer's pace, the
// look. World sizes are units of a view 19.2 units high (100 reference pixels a unit); interface
// sizes are pixels of the 1080 x 1920 reference screen, measured from its centre.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::DiscWar::SceneValues {

inline constexpr const char* kSceneName = "DiscWar";

// A minute of play.
inline constexpr int kTimeInARound = 60;
// The computer shoots a resting disc every 1.5 to 3.5 s.
inline constexpr engine::Vector2 kBotAttackRandomTime{1.5f, 3.5f};
inline constexpr float kBotAttackWhenBallVelocityLessThan = 0.5f;

inline constexpr float kCameraOrthographicSize = 9.6f;
inline constexpr engine::Color kBackground{0.10f, 0.11f, 0.14f, 1};
// The board between the scoreboard chips: clear of the banner strip below and the pause button
// above. The walls are drawn thin; behind each a thick stop keeps the fastest disc in.
inline constexpr engine::Vector2 kBoardHalf{4.8f, 5.1f};
inline constexpr float kWallThickness = 0.3f;
inline constexpr float kWallStop = 1.5f;
inline constexpr float kMidWallThickness = 0.3f;
inline constexpr float kGateHalfWidth = 0.85f;
inline constexpr engine::Color kBoardBlue{0.16f, 0.24f, 0.36f, 1};
inline constexpr engine::Color kBoardRed{0.36f, 0.17f, 0.18f, 1};
inline constexpr engine::Color kWall{0.55f, 0.52f, 0.46f, 1};
inline constexpr int kBoardOrder = 0;
inline constexpr int kWallOrder = 1;
inline constexpr int kDiscOrder = 10;
inline constexpr int kArrowOrder = 9;
inline constexpr int kSparkOrder = 20;

// Five discs on each half, mirrored for red.
inline constexpr std::array<engine::Vector2, 5> kBlueStarts{engine::Vector2{-3.2f, -2.0f}, engine::Vector2{-1.6f, -3.8f},
                                                            engine::Vector2{0, -2.0f}, engine::Vector2{1.6f, -3.8f},
                                                            engine::Vector2{3.2f, -2.0f}};
inline constexpr float kDiscRadius = 0.5f;
// Rolling discs slow down and bounce off walls and each other.
inline constexpr float kDiscDrag = 1.2f;
inline constexpr float kDiscBounciness = 0.8f;
inline constexpr float kDiscFriction = 0.1f;
inline constexpr float kArrowLength = 2.2f;
inline constexpr float kSparkSize = 0.7f;
inline constexpr float kHighlightSize = 1.5f;

// Each disc's joystick sits on it; a touch that only rests on it shoots nothing.
inline constexpr float kJoystickSize = 130;
inline constexpr float kJoystickDeadZone = 0.15f;

// The clock at the top left, its bar under it.
inline constexpr engine::Vector2 kTimePos{-330, 870};
inline constexpr engine::Vector2 kTimeSize{260, 80};
inline constexpr int kTimeFontSize = 60;
inline constexpr engine::Vector2 kBarPos{-330, 805};
inline constexpr engine::Vector2 kBarSize{300, 26};
inline constexpr engine::Color kBarColor{0.4f, 0.85f, 0.55f, 1};
inline constexpr engine::Color kBarRed{0.95f, 0.25f, 0.2f, 1};
inline constexpr engine::Color kTextColor{1, 1, 1, 1};
inline constexpr float kBorderWidth = 18;

// The shell's pause button below the board on the right, the next-game panel above it.
inline constexpr float kPauseY = -700;
inline constexpr float kNextGameY = 680;

inline constexpr const char* kShotSound = "Sounds/DiscWar/shot";
inline constexpr const char* kContactSound = "Sounds/DiscWar/contact";
inline constexpr const char* kGateSound = "Sounds/DiscWar/gate";

}  // namespace BriskoGames::DiscWar::SceneValues
