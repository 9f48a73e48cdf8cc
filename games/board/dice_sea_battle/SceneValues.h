#pragma once
// The dice sea battle's world, fleet, die, timings and screen layout. World units: one node
// apart; screen sizes are pixels of the 1080 x 1920 reference canvas.
#include <array>

#include "engine/core/Math.h"

namespace battleship::SceneValues {

// Not "BattleShip": that is the grid sea battle's scene.
inline constexpr const char* kSceneName = "DiceSeaBattle";

// ---- layers ----
inline constexpr int kNodeLayer = 8;
inline constexpr int kShipLayer = 9;
inline constexpr int kWallLayer = 10;

// ---- grids: 10 x 10 nodes one unit apart; the player's at z >= 4, the computer's below ----
inline constexpr int kGridSize = 10;
inline constexpr float kBoardLine = 4;
// the first node (column 0, row 0) of each grid; rows grow in z, columns in x
inline constexpr engine::Vector3 kPlayerGridOrigin{-4.5f, 0, 9};
inline constexpr engine::Vector3 kEnemyGridOrigin{-4.5f, 0, -7};
// a node is a thin tile a hair smaller than its cell, so the grid reads as cells
inline constexpr engine::Vector3 kNodeSize{0.92f, 0.1f, 0.92f};
// walls stand one unit thick half a unit outside the outer nodes
inline constexpr float kWallThickness = 1;
inline constexpr float kWallHeight = 1;

// ---- fleet: the classic five ships, 17 parts ----
inline constexpr std::array<int, 5> kFleet{5, 4, 3, 3, 2};
inline constexpr int kFleetParts = 17;
// Start pivots (column, row) from which every rotation stays clear of the walls and the others.
inline constexpr std::array<engine::Vector2, 5> kStartPivots{{{2, 2}, {7, 2}, {2, 7}, {7, 7}, {5, 5}}};
// Part markers stand this high over the ship's foot: under the save's 0.5 unit ray once set
// down, and still under it while lifted for a drag.
inline constexpr float kPartHeight = 0.3f;
// the hull's collider, a little narrower and shorter than its cells so neighbours never overlap
inline constexpr float kHullWidth = 0.8f;
inline constexpr float kHullHeight = 0.4f;
inline constexpr float kHullInset = 0.1f;
// Spheres this small around the markers reach only a ship that shares a cell (the next cell's
// hull is 0.6 units away) and a wall only when a part stands outside the grid (0.5 away).
inline constexpr float kContactRadius = 0.3f;
inline constexpr float kLiftHeight = 0.1f;
inline constexpr float kPickDistance = 50;
inline constexpr float kMapRayLength = 2;
inline constexpr float kSaveRayLength = 0.5f;
inline constexpr float kShipRayLength = 3;

// ---- random layout ----
inline constexpr float kLayoutStepWait = 0.05f;
inline constexpr int kLayoutTriesPerShip = 200;
inline constexpr int kLayoutAttempts = 3;

// ---- bombs ----
// the release point above the node, and a flight well under the computer's 2 s between drops
inline constexpr engine::Vector3 kAddPositionBomb{0, 5, 0};
inline constexpr float kDropTime = 0.9f;
inline constexpr float kEnemyDropGap = 2;
inline constexpr float kQueryRadius = 0.1f;

// ---- the die, thrown into a walled tray between the grids, in view whichever way the camera looks ----
inline constexpr engine::Vector3 kTrayCenter{0, 0, 5.5f};
inline constexpr engine::Vector2 kTraySize{6, 3};
inline constexpr float kDieSize = 1;
inline constexpr engine::Vector3 kDiceStart{-2, 2.2f, 5.5f};
inline constexpr engine::Vector3 kThrowForce{5, 1, 0};
inline constexpr engine::Vector3 kTorqueForce{12, 12, 12};
// the shortest swipe that throws, in screen pixels
inline constexpr float kMinDragDistance = 80;
inline constexpr float kReadDelay = 2.5f;
inline constexpr float kReadInterval = 0.475f;
// a die not at rest this long after the throw is set down on its top face
inline constexpr float kRestLimit = 10;
// settles sooner: a little above the default sleep energy, and spin drag
inline constexpr float kDieSleepThreshold = 0.02f;
inline constexpr float kDieAngularDrag = 0.6f;
inline constexpr float kDieDrag = 0.1f;

// ---- camera: the placement view, and the battle flight's way points ----
// The rig turns about y; the camera stands on a boom behind and above it, looking steeply down
// at the rig's foot (17 / tan 75 degrees ahead), so a turn of the rig swings the camera round
// the point it looks at.
inline constexpr float kCameraTilt = 75;
inline constexpr engine::Vector3 kCameraBoom{0, 17, -4.555f};
// The placement view: the camera 29 up behind the player's grid, high enough that both grids and
// their frames show whole between the placement panel and the home and pause buttons, the
// computer's beyond the player's (cells about 25 to 30 px on a 540 x 960 screen).
inline constexpr engine::Vector3 kPlacementPosition{0, 12, 13.5f};
inline constexpr engine::Vector3 kPlacementRotation{0, 180, 0};
// In battle the rig's foot stays by the computer's grid, the one the player aims at, so it fills
// the screen's width whichever way the camera looks (cells about 44 px on a 540 x 960 screen,
// against 25 from over the player's grid), between the fleet panel and the bottom hint, clear of
// the pause button, with the die's tray in view.
inline constexpr engine::Vector3 kPos1{0, 0, -2};
// Where the flight rests, the rig stands a little raised, so the frame's near corners, the widest
// part of the aimed grid on screen, stay inside the screen's sides.
inline constexpr engine::Vector3 kPos3{0, 1, -1};
inline constexpr float kFieldOfView = 60;

// ---- colours ----
inline constexpr engine::Color kSea{0.1f, 0.35f, 0.6f, 1};
inline constexpr engine::Color kPlayerNode{0.2f, 0.55f, 0.82f, 1};
inline constexpr engine::Color kEnemyNode{0.25f, 0.5f, 0.68f, 1};
inline constexpr engine::Color kWall{0.55f, 0.47f, 0.36f, 1};
inline constexpr engine::Color kPlayerHull{0.55f, 0.6f, 0.66f, 1};
inline constexpr engine::Color kEnemyHull{0.62f, 0.3f, 0.28f, 1};
inline constexpr engine::Color kDeck{0.85f, 0.85f, 0.8f, 1};
inline constexpr engine::Color kPlayerDie{0.95f, 0.95f, 0.97f, 1};
inline constexpr engine::Color kEnemyDie{0.9f, 0.3f, 0.25f, 1};
inline constexpr engine::Color kPip{0.1f, 0.1f, 0.12f, 1};
inline constexpr engine::Color kTray{0.42f, 0.3f, 0.2f, 1};
inline constexpr engine::Color kBomb{0.15f, 0.15f, 0.17f, 1};
inline constexpr engine::Color kSelectBox{1, 0.85f, 0.1f, 1};
inline constexpr engine::Color kSplash{0.92f, 0.96f, 1, 1};

// ---- draw order of meshes (each renderer by order, then depth) ----
inline constexpr int kNodeOrder = 1;
inline constexpr int kMarkOrder = 2;
inline constexpr int kShipOrder = 3;
inline constexpr int kDieOrder = 4;
inline constexpr int kBombOrder = 5;
inline constexpr int kEffectOrder = 6;

// ---- screens ----
inline constexpr engine::Color kInk{0.08f, 0.1f, 0.16f, 1};
inline constexpr engine::Color kPaper{0.97f, 0.97f, 0.95f, 1};
inline constexpr engine::Color kPanel{0.08f, 0.16f, 0.3f, 0.85f};
inline constexpr engine::Color kBombLit{1, 0.62f, 0.15f, 1};
inline constexpr engine::Color kBombOut{0.3f, 0.32f, 0.36f, 0.7f};
inline constexpr engine::Color kPlayerBar{0.25f, 0.8f, 0.4f, 1};
inline constexpr engine::Color kEnemyBar{0.92f, 0.3f, 0.25f, 1};
inline constexpr engine::Color kBarBack{0.15f, 0.15f, 0.2f, 1};
inline constexpr engine::Color kButton{1, 0.8f, 0.25f, 1};
inline constexpr int kBombIcons = 6;
inline constexpr float kIconSize = 46;
inline constexpr float kIconGap = 10;
// each bar a little narrower than its half of the fleet panel, with a gap between the two
inline constexpr engine::Vector2 kBarSize{335, 26};
// The fleet panel's right edge stands this far in from the screen's, 20 short of the hub's pause
// button (which reaches 150 in): on a 9:16 screen the button stands level with the panel's lower
// part. Its left edge stays clear of the home button.
inline constexpr float kPanelRight = 170;
inline constexpr engine::Vector2 kPanelSize{750, 150};
inline constexpr engine::Vector2 kBigButton{380, 150};
inline constexpr engine::Vector2 kSmallButton{250, 110};
// The placement panel's centre over the bottom edge: its buttons' lower edge (145) stays above the
// banner ad strip there (131 of these pixels on the reference screen).
inline constexpr float kPreparePanelY = 260;
inline constexpr float kHomeSize = 110;
inline constexpr int kLabelFont = 30;
inline constexpr int kHintFont = 44;
inline constexpr int kButtonFont = 50;
inline constexpr int kSmallButtonFont = 40;
inline constexpr int kEndFont = 120;
// the planes cross the screen at this height, one each way
inline constexpr float kPlaneY = 420;
inline constexpr float kPlaneTime = 1;
// the end button's pop
inline constexpr float kPopScale = 1.45f;

// ---- tutorial hand ----
inline constexpr float kHandRadius = 120;
inline constexpr float kHandCircleTime = 2;
inline constexpr float kHandSmoothTime = 0.25f;
inline constexpr float kHandGrace = 2;
// the figure of eight's centre on the canvas, over the player's fleet
inline constexpr engine::Vector2 kHandCenter{0, -330};
inline constexpr float kHandSize = 120;

}  // namespace battleship::SceneValues
