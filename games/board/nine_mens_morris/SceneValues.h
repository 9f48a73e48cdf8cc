#pragma once
// The morris scene's own values: what the rules and the life cycle leave to the scene (layout,
// colours, layers, sounds, the camera). Rule timings live with the components that use them.
#include "engine/core/Math.h"

namespace MultiplayerGames::NineMensMorris::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "NineMensMorris";

// The three ring markers "BoardPos0".."BoardPos2" stand at the (+x, -z) corner of their square;
// ring 0 is the outer square. Points are two units apart on the inner square, so a stone fits
// between any two neighbours with room to spare. On the board's top face (y = 0).
inline constexpr engine::Vector3 kRingCorners[3] = {{6, 0, -6}, {4, 0, -4}, {2, 0, -2}};
// The board runs a little past the outer square.
inline constexpr float kBoardHalfSize = 6.8f;
inline constexpr float kBoardThickness = 0.2f;
// The table lies under the board and the waiting stones; a little narrower than the view so the
// tinted background shows which side is to move, and wide enough that its sides run outside
// the hub's pause button at the right edge instead of under it.
inline constexpr engine::Vector3 kTableSize{16, 0.5f, 26};
// The stones wait on the table, player 1 along the bottom edge (-z), player 2 along the top:
// farther than the drop reach (5 units) from every point, so a tap on a waiting stone never
// drops the selected one, and clear of the turn banners.
inline constexpr float kHandRowZ = 11.4f;
inline constexpr float kHandSpacing = 1.5f;

// Stones: flat discs a little over half a point spacing across.
inline constexpr float kStoneDiameter = 1.25f;
inline constexpr float kStoneHeight = 0.3f;
// The selection ring under a stone reaches past its edge.
inline constexpr float kBorderDiameter = 1.7f;
inline constexpr float kBorderHeight = 0.04f;
// Lines and point marks drawn on the board.
inline constexpr float kLineWidth = 0.14f;
inline constexpr float kLineHeight = 0.02f;
inline constexpr float kPointMarkDiameter = 0.42f;

// Colours: a warm wooden board on a darker table, dark lines, white and black stones, a yellow
// selection ring that reads on both.
inline constexpr engine::Color kBoardColor{0.87f, 0.72f, 0.47f, 1};
inline constexpr engine::Color kTableColor{0.45f, 0.3f, 0.18f, 1};
inline constexpr engine::Color kLineColor{0.2f, 0.13f, 0.07f, 1};
inline constexpr engine::Color kWhiteStoneColor{0.96f, 0.95f, 0.9f, 1};
inline constexpr engine::Color kBlackStoneColor{0.12f, 0.12f, 0.14f, 1};
inline constexpr engine::Color kBorderColor{1, 0.85f, 0.1f, 1};

// Draw order of the flat layers: table, board, lines, marks, selection ring, stones.
inline constexpr int kTableOrder = 0;
inline constexpr int kBoardOrder = 1;
inline constexpr int kLineOrder = 2;
inline constexpr int kMarkOrder = 3;
inline constexpr int kBorderOrder = 4;
inline constexpr int kStoneOrder = 5;

// Physics layers of the board's and the table's colliders (the drop ray hits only these).
inline constexpr int kBoardLayer = 10;
inline constexpr int kTableLayer = 11;
inline constexpr const char* kBoardLayerName = "Board";
inline constexpr const char* kTableLayerName = "Table";

// A perspective camera almost straight above the board's centre, tilted 5 degrees so the board
// still reads as standing on a table; neither seat is favoured. Far enough up for a 9:16 screen
// to show both rows of waiting stones.
inline constexpr float kCameraFieldOfView = 40;
inline constexpr float kCameraTilt = 88;
inline constexpr float kCameraDistance = 40;

// Sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kMoveSoundPath = "Sounds/NineMensMorris/move";
inline constexpr const char* kEatSoundPath = "Sounds/NineMensMorris/eat";

// The side the computer plays (the person always plays player 1 against it).
inline constexpr int kComputerPlayer = 2;

// The lines between the board and each row of waiting stones stand at heights from the screen's
// middle (interface pixels of the 1080 x 1920 layout), as the board and the stones do: from the
// screen's edges they ran onto the stones on screens taller than 9:16.
// The hub's turn banners, the same distance above and below.
inline constexpr float kTurnBannerY = 575;
// The result panel speaks to the person at the bottom: it takes the place of that seat's turn
// banner.
inline constexpr engine::Vector2 kResultPanelSize{860, 200};
inline constexpr float kResultPanelY = -570;
inline constexpr int kResultFont = 96;
// The turn hint: two lines between the board and the side's waiting stones, clear of the banner
// strip; white on the tinted table edge.
inline constexpr engine::Vector2 kHintSize{1000, 130};
inline constexpr float kHintY = 570;
inline constexpr int kHintFont = 40;
inline constexpr engine::Color kHintColor{1, 1, 1, 1};
inline constexpr engine::Color kResultPanelColor{0.09f, 0.1f, 0.14f, 0.92f};

}  // namespace MultiplayerGames::NineMensMorris::SceneValues
