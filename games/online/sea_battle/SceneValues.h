#pragma once
// The sea battle scene's own values: where the two grids, trays, cannons and panels stand on a
// portrait screen, and their colours. Rule timings live with the components.
#include "engine/core/Math.h"

namespace MultiplayerGames::SeaBattle::SceneValues {

inline constexpr const char* kSceneName = "BattleShip";
inline constexpr const char* kOnlineSceneName = "BattleShipOnline";
inline constexpr const char* kCellTemplatePath = "BattleShip/Cell";

// 16 units high, 9 wide in the 9:16 window.
inline constexpr float kCameraOrthographicSize = 8;
// The width the layout needs: both cannons and the trays.
inline constexpr float kViewWidthUnits = 9;
// Each board is drawn 1.36 times its own units, so one cell (half a unit) is 0.68 wide and a
// 9-cell grid fills most of the width, clear of the pause button in the top corner.
inline constexpr float kBoardScale = 1.36f;
// The grids' centres: blue below, red above, with a strip between them for the cannons and the
// remaining-ship panels, and the bottom ad strip kept clear. Red's stands a little left: on a tall
// phone the pause button in the top right corner grows into the grid's right edge otherwise.
inline constexpr engine::Vector3 kBlueGridCentre{0, -4.1f, 0};
inline constexpr engine::Vector3 kRedGridCentre{-0.25f, 3.9f, 0};
// Online the grids are drawn smaller, so the players' names along the top and bottom edges
// stay clear of them.
inline constexpr float kOnlineBoardScale = 1.2f;
inline constexpr engine::Vector3 kOnlineBlueGridCentre{0, -4.0f, 0};
inline constexpr engine::Vector3 kOnlineRedGridCentre{0, 3.8f, 0};
// The timer chip at the right of the middle strip, clear of the buttons and the red cannon.
inline constexpr engine::Vector3 kCountdownAt{3.3f, -0.1f, 0};
inline constexpr engine::Vector2 kCountdownSize{200, 80};
inline constexpr int kCountdownFont = 30;
inline constexpr const char* kWaitingText = "WAITING FOR OPPONENT";

// The trays hold the fleets before they are placed, over the other half of the screen. Their
// holders are drawn twice their units, so the tray's step aside takes it off the grids. Low
// enough that red's tray, stepped aside below the lower grid, stays above the bottom ad strip
// and blue's passes above the pause button; narrow enough that blue's, over the upper grid,
// ends left of the pause button, with a little margin round the longer row of ships (6.5 wide).
inline constexpr float kTrayWidth = 6.7f;
inline constexpr float kTrayHeight = 2.6f;
inline constexpr float kTrayScale = 2;
// Blue's tray and the fleet in it sit this far below the top grid's centre: its corner and its
// first row of ships stay under the hub's pause button at the right edge, and once stepped
// aside the tray passes above the button.
inline constexpr float kTopTrayDrop = 0.7f;
inline constexpr engine::Vector3 kCannonBlue{-3.85f, -0.95f, 0};
inline constexpr engine::Vector3 kCannonRed{3.85f, 0.75f, 0};
inline constexpr engine::Vector3 kPanelBlue{-1.2f, -1.05f, 0};
inline constexpr engine::Vector3 kPanelRed{1.2f, 0.85f, 0};
inline constexpr engine::Vector3 kBanner{0, -0.1f, 0};
// The seat's emblem on its attack banner (where a shop skin shows): inside the 0.62-high plate.
inline constexpr float kSkinEmblemUnits = 0.42f;

// Layers of the ships and the cells, so each pick sees only its own kind.
inline constexpr int kShipLayer = 8;
inline constexpr int kCellLayer = 9;

// Draw order: water, highlight and marks, ships, hits, the aim, revealed ships, the shell.
inline constexpr int kBoardOrder = 0;
inline constexpr int kCellOrder = 1;
inline constexpr int kMarkOrder = 2;
inline constexpr int kMaskOrder = 3;
inline constexpr int kTrayOrder = 4;
inline constexpr int kShipOrder = 5;
inline constexpr int kHitOrder = 6;
inline constexpr int kAimOrder = 7;
inline constexpr int kCannonOrder = 8;
inline constexpr int kWreckOrder = 21;
inline constexpr int kShellOrder = 30;

inline constexpr engine::Color kBackground{0.258f, 0.49f, 0.678f, 1};
inline constexpr engine::Color kBoardColor{0.05f, 0.16f, 0.3f, 1};
inline constexpr engine::Color kWaterColor{0.16f, 0.45f, 0.72f, 1};
inline constexpr engine::Color kHullColor{0.62f, 0.65f, 0.69f, 1};
inline constexpr engine::Color kDeckColor{0.42f, 0.45f, 0.5f, 1};
inline constexpr engine::Color kTrayColor{0.08f, 0.2f, 0.34f, 0.96f};
inline constexpr engine::Color kBlueSeat{0.43f, 0.71f, 0.94f, 1};
inline constexpr engine::Color kRedSeat{0.94f, 0.5f, 0.43f, 1};
inline constexpr engine::Color kHitColor{0.95f, 0.3f, 0.12f, 1};
inline constexpr engine::Color kBurnColor{0.35f, 0.08f, 0.05f, 0.85f};
// light enough over a revealed hull that the ship still reads as a ship
inline constexpr engine::Color kScorchColor{0.2f, 0.05f, 0.03f, 0.4f};
inline constexpr engine::Color kCannonColor{0.2f, 0.22f, 0.26f, 1};

inline constexpr const char* kDropSound = "Sounds/BattleShip/drop";
inline constexpr const char* kCannonSound = "Sounds/BattleShip/cannon";
inline constexpr const char* kExploreSound = "Sounds/BattleShip/explode";
inline constexpr const char* kWaterSound = "Sounds/BattleShip/water";

}  // namespace MultiplayerGames::SeaBattle::SceneValues
