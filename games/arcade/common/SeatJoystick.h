#pragma once
// An on-screen joystick as the arcade's joystick games draw it: a ring in the seat's colour that
// takes the pointer and a round knob that follows the pull.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Joystick;
class Transform;
}  // namespace engine

namespace BriskoGames {

struct SeatJoystickLook {
    float size = 220;                   // the ring's width, in reference pixels
    engine::Color tint = engine::Color::white();
    float ringAlpha = 0.55f, knobAlpha = 1;
    float knobShare = 0.45f;            // the knob's width as a share of the ring's
    std::string picture = "Arcade/Stick";  // the pictures' cache names start with this
};

// A joystick rect `name` under `parent` at `pos` from its point `anchor`.
engine::Joystick* AddSeatJoystick(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 anchor, const SeatJoystickLook& look);

}  // namespace BriskoGames
