/*
 * Builds the plain pieces of a sports scene and reads the pointers that steer a person's piece.
 * Block makes a coloured rectangle, Wall adds a collider to a Block, and GoalEnd combines both
 * into one end of a field with a trigger in its slot. The Pictures methods pass through to the
 * same two functions, with picture names made from a prefix. No state is kept here between calls.
 */
#include "games/sports/common/SportsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Sprite.h"
#include "hub/widgets/SceneKit.h"

namespace MultiplayerGames::Sports {

namespace {
constexpr float kMaxPictureSide = 2048;
constexpr int kMinPictureSide = 4;
constexpr float kThinSide = 8;  // pixels across a thin line's picture
}  // namespace

engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                          engine::Color color, int order, const std::string& picture) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    engine::ShapeSpec spec = SceneKit::WorldSpec(engine::ShapeKind::Rectangle, color, size.y, engine::Color::clear(), size.x / size.y);
    // a picture is 4 to 2048 pixels wide: a long flat line is drawn fewer pixels high and a tall
    // thin one more, so each keeps its length and its width
    if (spec.aspect * static_cast<float>(spec.pixels) > kMaxPictureSide)
        spec.pixels = std::max(kMinPictureSide, static_cast<int>(kMaxPictureSide / spec.aspect));
    else if (spec.aspect * static_cast<float>(spec.pixels) < kThinSide)
        spec.pixels = std::min(static_cast<int>(kMaxPictureSide), static_cast<int>(std::ceil(kThinSide / spec.aspect)));
    SceneKit::AddSprite(go, engine::Sprites::Shape(spec, picture), order);
    return go;
}

engine::GameObject* Wall(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                         float bounce, engine::Color color, int order, const std::string& picture) {
    engine::GameObject* go = Block(name, parent, at, size, color, order, picture);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetSharedMaterial({0, bounce});
    return go;
}

engine::Rigidbody2D* BallBody(engine::GameObject* go, float radius, float drag, engine::PhysicsMaterial2D material) {
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetDrag(drag);
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetSharedMaterial(material);
    return rb;
}

engine::GameObject* Pictures::Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                                    engine::Color color, int order) const {
    // The Sports:: is needed: inside the struct the bare name finds this method, which takes no
    // picture name, and the call would not compile.
    return Sports::Block(name, parent, at, size, color, order, prefix + name);
}

engine::GameObject* Pictures::Wall(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size,
                                   float bounce, engine::Color color, int order) const {
    return Sports::Wall(name, parent, at, size, bounce, color, order, prefix + name);
}

engine::GameObject* GoalEnd(engine::Transform* parent, bool top, const std::string& goalName, const GoalEndSpec& spec) {
    // The sign mirrors the end about y = 0: every y below is a positive distance from the centre
    // times s, so both ends share one layout.
    const float s = top ? 1.f : -1.f;
    const float w = spec.halfWidth, h = spec.halfHeight, t = spec.wallThickness, g = spec.goalHalfWidth, d = spec.slotDepth;
    const std::string end = top ? "Top" : "Bottom";
    const auto wall = [&](const std::string& piece, engine::Vector3 at, engine::Vector2 size, float bounce) {
        Wall(end + piece, parent, at, size, bounce, spec.wallColor, spec.wallOrder, spec.picturePrefix + end + piece);
    };
    // With halfWidth 2.2, wallThickness 0.15 and goalHalfWidth 0.8, side is 1.55 and the right
    // piece is centred at x = 1.575. It runs from 0.8, the mouth's edge, to 2.35, the outer face
    // of a side wall, so the corner is closed.
    const float side = w + t - g;  // each piece of end wall, from the corner to the mouth
    wall("WallLeft", {-(g + side / 2), s * (h + t / 2), 0}, {side, t}, spec.wallBounce);
    wall("WallRight", {g + side / 2, s * (h + t / 2), 0}, {side, t}, spec.wallBounce);
    // A Block has no collider, so the slot's picture does not stop the ball; the walls around it
    // do, with bounce 0.
    Block(end + "Slot", parent, {0, s * (h + d / 2), 0}, {2 * g, d}, spec.slotColor, spec.slotOrder, spec.picturePrefix + end + "Slot");
    wall("SlotLeft", {-(g + t / 2), s * (h + d / 2), 0}, {t, d}, 0);
    wall("SlotRight", {g + t / 2, s * (h + d / 2), 0}, {t, d}, 0);
    // Wider than the mouth by a wall's thickness on each side, so it also covers the ends of the
    // two slot walls and leaves no gap in the corners.
    wall("SlotBack", {0, s * (h + d + t / 2), 0}, {2 * g + 2 * t, t}, 0);
    engine::GameObject* goal = engine::GameObject::Create(goalName, parent);
    goal->SetTag("Goal");
    goal->transform()->SetPosition({0, s * (h + d / 2), 0});
    auto* trigger = goal->AddComponent<engine::BoxCollider2D>();
    // The trigger fills the slot from the goal line at halfHeight to the back wall, and takes none
    // of the field in front of the mouth.
    trigger->SetSize({2 * g, d});
    trigger->SetIsTrigger(true);
    return goal;
}

bool ForEachPointer(const std::function<void(engine::Vector2)>& point) {
    const auto& touches = engine::Input::touches();
    // Touches shut out the mouse, so a finger that also shows up as a held button is not handed on
    // twice.
    if (!touches.empty()) {
        for (const engine::Touch& t : touches) point(t.position);
        return true;
    }
    if (!engine::Input::GetMouseButton(0)) return false;
    const engine::Vector3 m = engine::Input::mousePosition();
    point({m.x, m.y});
    return true;
}

}  // namespace MultiplayerGames::Sports
