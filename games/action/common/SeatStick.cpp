/*
 * Builds a seat's joystick as a ring with a knob inside it and hands back the component that game
 * code reads. The short form looks up the seat's usual corner and passes it to the full one.
 */
#include "games/action/common/SeatStick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "hub/theme/Theme.h"
#include "hub/widgets/SceneKit.h"

namespace MultiplayerGames::RunnerControls {

engine::Joystick* SeatStick(int seat, engine::Transform* canvas, const std::string& game) {
    // `seat` must be 0 to 3, as it indexes the four corners unchecked.
    return SeatStick(seat, canvas, game, kJoystickPos[static_cast<size_t>(seat)]);
}

engine::Joystick* SeatStick(int seat, engine::Transform* canvas, const std::string& game, engine::Vector2 at) {
    namespace Kit = SceneKit;
    const engine::Color color = Theme::GetColor(static_cast<Player>(seat));
    const engine::Vector2 size{kJoystickSize, kJoystickSize};
    engine::RectTransform* rt = Kit::Rect("Joystick" + std::to_string(seat), canvas, size, at);
    Kit::AddImage(rt, Kit::Shape(engine::ShapeKind::Ring, engine::Color(1, 1, 1, 0.6f), engine::Color::clear(), size, game + "/Stick"),
                  color, true);
    // The knob is 0.45 of the ring, 85.5 units across for a ring of 190, and is parented to it so
    // both move together.
    engine::RectTransform* knob = Kit::Rect("Knob", rt, size * 0.45f);
    Kit::AddImage(knob,
                  Kit::Shape(engine::ShapeKind::Circle, engine::Color::white(), engine::Color(0, 0, 0, 0.5f), size * 0.45f, game + "/Knob"),
                  color);
    auto* stick = rt->gameObject()->AddComponent<engine::Joystick>();
    stick->handle = knob;
    return stick;
}

}  // namespace MultiplayerGames::RunnerControls
