#pragma once
// The basketball court's scene values: the court, the basket and its score areas, the balls, the
// players, the clock and the look. World sizes are units of a 20-unit-high view; interface sizes
// are pixels of the 1080 x 1920 reference screen, from its centre.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::BasketBall::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "BasketBall";

inline constexpr float kCameraOrthographicSize = 10;
inline constexpr int kTimeInARound = 60;

// One basket in the middle; around it the inner area (1 point) and the ring (2 points), and
// outside both 3 points. Score areas lie on their own layer, which only the shot's test reads.
inline constexpr float kBasketRadius = 0.45f;
inline constexpr float kInnerRadius = 1.8f;
inline constexpr float kRingRadius = 3.6f;
inline constexpr int kScoreAreaLayer = 9;
inline constexpr float kTestRadius = 0.1f;

// A shot flies at 9 units/s: in its half second it covers 4.5 units, so it reaches the basket
// from a little beyond the ring's edge. The computer throws from anywhere, as it faces.
inline constexpr float kThrowForce = 3;
inline constexpr float kThroughtForce = 3;
inline constexpr float kBallRadius = 0.3f;
inline constexpr float kBallDrag = 1.2f;
inline constexpr float kBallBounce = 0.7f;
inline constexpr std::array<engine::Vector2, 2> kBallPos{engine::Vector2{-2.6f, 0}, engine::Vector2{2.6f, 0}};

// Players start towards the corners, seat 0 bottom-left, 1 top-right, 2 bottom-right, 3 top-left,
// facing the basket, inside their joysticks so that none starts under one.
inline constexpr std::array<engine::Vector2, 4> kPlayerPos{engine::Vector2{-2.8f, -3}, engine::Vector2{2.8f, 3},
                                                           engine::Vector2{2.8f, -3}, engine::Vector2{-2.8f, 3}};
inline constexpr float kPlayerRadius = 0.45f;
inline constexpr float kHandAhead = 0.7f;  // the hand point in front of the player
inline constexpr float kPersonSpeed = 5;
inline constexpr float kPersonTurn = 0.5f;
inline constexpr float kPersonPickUpDelay = 0.5f;
// The computer is a little slower than a person, so a person can take a ball from it.
inline constexpr float kComputerSpeed = 3.6f;
inline constexpr float kComputerTurn = 0.9f;

inline constexpr engine::Color kFloor{0.80f, 0.55f, 0.33f, 1};
inline constexpr engine::Color kRing{0.86f, 0.62f, 0.38f, 1};
inline constexpr engine::Color kInner{0.90f, 0.68f, 0.44f, 1};
inline constexpr engine::Color kLine{1, 1, 1, 0.9f};
inline constexpr engine::Color kHoop{0.95f, 0.35f, 0.1f, 1};
inline constexpr engine::Color kBall{0.95f, 0.48f, 0.12f, 1};
inline constexpr engine::Color kBallEdge{0.2f, 0.1f, 0.05f, 1};
inline constexpr engine::Color kDark{0.10f, 0.10f, 0.12f, 1};
inline constexpr engine::Color kText{0.10f, 0.10f, 0.12f, 1};

// Interface: each person's joystick by its corner (the top ones lower, under the next-game
// panel's spot at the top right and left of the pause button), each seat's score beside it (the
// top seats' beside the clock at the top middle).
inline constexpr float kJoystickSize = 190;
inline constexpr std::array<engine::Vector2, 4> kJoystickPos{engine::Vector2{-270, -580}, engine::Vector2{270, 430},
                                                             engine::Vector2{270, -580}, engine::Vector2{-270, 430}};
inline constexpr std::array<engine::Vector2, 4> kScorePos{engine::Vector2{-460, -580}, engine::Vector2{190, 800},
                                                          engine::Vector2{460, -580}, engine::Vector2{-190, 800}};
inline constexpr float kPauseY = 420;
inline constexpr float kNextGameY = 700;
inline constexpr engine::Vector2 kScoreSize{150, 80};
inline constexpr int kScoreFontSize = 60;
inline constexpr engine::Vector2 kTimePos{0, 790};
inline constexpr engine::Vector2 kTimeSize{200, 90};
inline constexpr int kTimeFontSize = 64;

// Draw order: floor, areas with their lines, hoop, players, balls.
inline constexpr int kFloorOrder = 0;
inline constexpr int kAreaOrder = 1;
inline constexpr int kHoopOrder = 3;
inline constexpr int kPlayerOrder = 4;
inline constexpr int kBallOrder = 5;

// The shared player's sounds: files of these names under resources/ when added, else generated
// stand-ins.
inline constexpr const char* kGetBallSound = "Sounds/BasketBall/get";
inline constexpr const char* kThrowSound = "Sounds/BasketBall/throw";
inline constexpr const char* kBasketSound = "Sounds/BasketBall/basket";
inline constexpr const char* kWallSound = "Sounds/BasketBall/wall";

}  // namespace BriskoGames::BasketBall::SceneValues
