#pragma once
// The on-screen joystick of a seat in the four-corner chases: a ring in the seat's colour with its
// knob, at the corner of the seat's figure, and where its keys push it.
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Joystick;
class Transform;
}  // namespace engine

namespace MultiplayerGames::RunnerControls {

// From the 1080 x 1920 reference screen's centre: the bottom pair above the banner ad strip, the
// top pair below the screen's top edge and clear of the pause button.
inline constexpr std::array<engine::Vector2, 4> kJoystickPos{engine::Vector2{-390, -595}, engine::Vector2{390, -595},
                                                             engine::Vector2{-390, 800}, engine::Vector2{390, 800}};
inline constexpr float kJoystickSize = 190;

// "Joystick<seat>" on `canvas`, pictures cached under `game`.
engine::Joystick* SeatStick(int seat, engine::Transform* canvas, const std::string& game);
// The same at `at` (reference pixels from the screen's centre), for a game whose board leaves
// other places free.
engine::Joystick* SeatStick(int seat, engine::Transform* canvas, const std::string& game, engine::Vector2 at);

}  // namespace MultiplayerGames::RunnerControls
