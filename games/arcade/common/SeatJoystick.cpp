/*
 * Builds a joystick from two nested images, the ring as the root and the knob as its child, then
 * adds the Joystick component to the ring and hands it the knob.
 */
#include "games/arcade/common/SeatJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "hub/widgets/SceneKit.h"

namespace BriskoGames {

engine::Joystick* AddSeatJoystick(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 anchor, const SeatJoystickLook& look) {
    namespace Kit = MultiplayerGames::SceneKit;
    const engine::Vector2 ring{look.size, look.size};
    // With the default look the knob is 220 * 0.45 = 99 pixels wide.
    const engine::Vector2 knobSize = ring * look.knobShare;
    engine::RectTransform* stick = Kit::Rect(name, parent, ring, pos, anchor);
    Kit::AddImage(stick, Kit::Shape(engine::ShapeKind::Ring, engine::Color(1, 1, 1, look.ringAlpha), engine::Color::clear(), ring, look.picture),
                  look.tint, true);
    engine::RectTransform* knob = Kit::Rect("Knob", stick, knobSize);
    // The "Knob" suffix keeps this picture's cache name apart from the ring's, which is drawn with
    // another shape and size.
    Kit::AddImage(knob, Kit::Shape(engine::ShapeKind::Circle, engine::Color(1, 1, 1, look.knobAlpha), engine::Color(0, 0, 0, 0.5f), knobSize,
                                   look.picture + "Knob"),
                  look.tint);
    auto* joystick = stick->gameObject()->AddComponent<engine::Joystick>();
    joystick->handle = knob;
    return joystick;
}

}  // namespace BriskoGames
