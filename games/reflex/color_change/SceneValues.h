#pragma once
// The colour change scene's own values: the arena, its tiles and walls, the runners, the pick-ups,
// the joysticks in the corners, the clock and the sounds.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::ColorChange::SceneValues {

inline constexpr const char* kSceneName = "ColorChange";
inline constexpr const char* kTilePath = "ColorChange/Tile";
inline constexpr const char* kPointBoxPath = "ColorChange/PointBox";
inline constexpr const char* kBombPath = "ColorChange/Bomb";
inline constexpr const char* kBulletPath = "ColorChange/Bullet";
inline constexpr const char* kScoreTextPath = "ColorChange/ScoreText";

// 11 columns from x -4.25 to 4.25 and 14 rows from y 5.5 to -5.5: the grid's first cell and its
// spacing come from the tile's size, so this tile centres the floor on the world origin.
inline constexpr int kColumns = 11;
inline constexpr int kRows = 14;
inline constexpr float kTileWidth = 8.5f / (kColumns - 1);
inline constexpr float kTileHeight = 11.f / (kRows - 1);
inline constexpr engine::Color kFloorColor{0.82f, 0.82f, 0.78f, 1};
inline constexpr engine::Color kFloorEdge{0.62f, 0.62f, 0.58f, 1};
// Seat 0 to 3: blue, red, yellow, green, as the hub's seats.
inline constexpr std::array<engine::Color, 4> kSeatColors{{{0.2f, 0.45f, 0.95f, 1},
                                                          {0.92f, 0.25f, 0.22f, 1},
                                                          {0.98f, 0.8f, 0.15f, 1},
                                                          {0.2f, 0.72f, 0.3f, 1}}};
inline constexpr engine::Color kDarkEdge{0.08f, 0.08f, 0.12f, 1};

// Pick-ups lie at (c - 2.25, r - 5.5) under their parent: scaled by the tile and moved so that
// each such cell is a tile's centre.
inline constexpr engine::Vector3 kSpawnerScale{kTileWidth, kTileHeight, 1};
inline constexpr engine::Vector3 kSpawnerPosition{2.25f * kTileWidth - 4.25f, 5.5f * kTileHeight - 5.5f, 0};
inline constexpr float kPickUpSize = 0.9f;  // in the parent's units, so a little under a tile
inline constexpr engine::Color kPointBoxColor{0.95f, 0.65f, 0.2f, 1};
inline constexpr engine::Color kBombColor{0.2f, 0.2f, 0.24f, 1};
// A bomb fires four bullets, one along each axis.
inline constexpr std::array<float, 4> kGunAngles{0, 90, 180, 270};
inline constexpr float kBulletRadius = 0.15f;
inline constexpr engine::Color kBulletColor{0.1f, 0.1f, 0.1f, 1};

// Walls just outside the floor, tagged for the bots to turn at.
inline constexpr float kWallThickness = 0.3f;
inline constexpr float kArenaHalfWidth = 4.25f + kTileWidth / 2;
inline constexpr float kArenaHalfHeight = 5.5f + kTileHeight / 2;
inline constexpr engine::Color kWallColor{0.3f, 0.22f, 0.18f, 1};

// The view: the arena with room above and below for the joysticks, the scores and the clock,
// clear of the pause button at the right edge and the banner at the bottom.
inline constexpr float kCameraOrthographicSize = 11;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kBackground{0.14f, 0.16f, 0.2f, 1};

// Runners start near their corners: seat 0 bottom left, 1 top right, 2 top left, 3 bottom right,
// beside their joysticks.
inline constexpr std::array<engine::Vector3, 4> kRunnerStarts{{{-3.4f, -4.6f, 0}, {3.4f, 4.6f, 0}, {-3.4f, 4.6f, 0}, {3.4f, -4.6f, 0}}};
inline constexpr float kRunnerRadius = 0.3f;
inline constexpr float kPlayerSpeed = 3.5f;
inline constexpr float kRotationTime = 0.5f;
inline constexpr float kBotSpeed = 2.2f;
inline constexpr engine::Color kStunColor{1, 1, 0.6f, 1};

// Joysticks (pixels of the 1080 x 1920 layout) in the screen's corners, the bottom ones above
// the banner; the top right one stands in from the edge, leaving the right edge above the arena
// to the pause button and the next-game panel.
inline constexpr float kJoystickSize = 220;
inline constexpr std::array<engine::Vector2, 4> kJoystickAnchors{{{0, 0}, {1, 1}, {0, 1}, {1, 0}}};
inline constexpr std::array<engine::Vector2, 4> kJoystickPositions{{{150, 270}, {-270, -150}, {150, -150}, {-150, 270}}};
// Each seat's score beside its joystick, towards the middle.
inline constexpr engine::Vector2 kScoreSize{130, 90};
inline constexpr float kScoreOffsetX = 210;
inline constexpr int kScoreFontSize = 64;
// Where the shell's pause button and next-game panel stand: the right edge above the arena, the
// panel below the top right joystick's height and the button beside it.
inline constexpr float kPauseY = 820;
inline constexpr float kNextGameY = 630;
inline constexpr float kNextGameScale = 0.6f;

// The clock at the bottom middle, between the bottom seats' scores: the dial and the seconds
// left on it.
inline constexpr engine::Vector2 kClockSize{190, 190};
inline constexpr engine::Vector2 kClockPosition{0, 270};
inline constexpr engine::Color kClockColor{0.3f, 0.8f, 0.45f, 1};
inline constexpr engine::Color kClockRedColor{0.92f, 0.25f, 0.22f, 1};
inline constexpr int kClockFontSize = 70;
inline constexpr int kFloatingFontSize = 56;

// The sounds: files under resources/ when added, else generated stand-ins.
inline constexpr const char* kPointSoundPath = "Sounds/ColorChange/point";
inline constexpr const char* kShotSoundPath = "Sounds/ColorChange/shot";
inline constexpr const char* kStunSoundPath = "Sounds/ColorChange/stun";

// Draw order: floor, pick-ups, bullets, runners, walls.
inline constexpr int kTileOrder = 1;
inline constexpr int kPickUpOrder = 2;
inline constexpr int kBulletOrder = 3;
inline constexpr int kRunnerOrder = 4;
inline constexpr int kWallOrder = 5;

}  // namespace MultiplayerGames::ColorChange::SceneValues
