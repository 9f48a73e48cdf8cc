#include "hub/widgets/SceneKit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::SceneKit {

namespace {

engine::Camera* MainCamera(engine::Vector3 position, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera", parent);
    go->SetTag("MainCamera");
    go->transform()->SetLocalPosition(position);
    return go->AddComponent<engine::Camera>();
}

bool SameLayout(const engine::SeatLayout& a, const engine::SeatLayout& b) {
    const auto near = [](engine::Vector2 p, engine::Vector2 q) { return std::fabs(p.x - q.x) < 0.5f && std::fabs(p.y - q.y) < 0.5f; };
    if (a.taps.size() != b.taps.size() || a.hasJoystick != b.hasJoystick || a.joystickRadius != b.joystickRadius ||
        a.dragSpeed != b.dragSpeed)
        return false;
    if (a.hasJoystick && !near(a.joystick, b.joystick)) return false;
    for (size_t i = 0; i < a.taps.size(); ++i)
        if (a.taps[i].key != b.taps[i].key || !near(a.taps[i].point, b.taps[i].point)) return false;
    return true;
}

}  // namespace

engine::Color HexColor(const std::string& hex, engine::Color fallback, const std::string& owner) {
    // a text that is read has alpha 1, so a clear answer is one that was not
    const engine::Color c = engine::Color::FromHex(hex, engine::Color::clear());
    if (c.a > 0) return c;
    engine::Log::Error(owner + ": '" + hex + "' is no six-digit colour");
    return fallback;
}

engine::Camera* MainCamera2D(const View2D& view) {
    engine::Camera* cam = MainCamera(view.position, view.parent);
    if (view.fitReferenceWidth) cam->fitWidthAspect = WidgetScene::kReferenceAspect;
    cam->orthographic = true;
    cam->orthographicSize = view.orthographicSize;
    cam->farClipPlane = view.farClipPlane;
    if (view.background) cam->backgroundColor = *view.background;
    return cam;
}

engine::Camera* MainCamera3D(const View3D& view) {
    engine::Camera* cam = MainCamera(view.position, view.parent);
    cam->transform()->SetLocalRotation(engine::Quaternion::Euler(view.rotation));
    if (view.fitReferenceWidth) cam->fitWidthAspect = WidgetScene::kReferenceAspect;
    cam->orthographic = false;
    cam->fieldOfView = view.fieldOfView;
    cam->farClipPlane = view.farClipPlane;
    if (view.background) cam->backgroundColor = *view.background;
    return cam;
}

engine::GameObject* GameCanvas() {
    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
    WidgetScene::KeepReferenceWidth(canvas);
    return canvas;
}

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                            engine::Vector2 anchor) {
    return UiBuild::Child(name, parent, anchor, size, pos);
}

engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent) { return UiBuild::Stretch(name, parent); }

engine::RectTransform* Span(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max) {
    engine::RectTransform* rt = Rect(name, parent, {0, 0}, {0, 0});
    rt->SetAnchors(min, max);
    return rt;
}

void FaceTop(engine::Transform* t) { t->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180)); }

engine::SpritePtr Shape(engine::ShapeKind kind, engine::Color fill, engine::Color outline, engine::Vector2 size,
                        const std::string& name, const std::string& label, int sides) {
    engine::ShapeSpec s;
    s.kind = kind;
    s.color = fill;
    s.outline = outline;
    s.sides = sides;
    s.aspect = size.x / size.y;
    s.pixels = static_cast<int>(size.y);
    s.label = label;
    return engine::Sprites::Shape(s, name);
}

engine::ShapeSpec WorldSpec(engine::ShapeKind kind, engine::Color fill, float unitsHigh, engine::Color outline, float aspect) {
    engine::ShapeSpec s;
    s.kind = kind;
    s.color = fill;
    s.unitsHigh = unitsHigh;
    s.outline = outline;
    s.aspect = aspect;
    return s;
}

engine::SpritePtr WorldShape(engine::ShapeKind kind, engine::Color fill, float unitsHigh, const std::string& name,
                             engine::Color outline, float aspect) {
    return engine::Sprites::Shape(WorldSpec(kind, fill, unitsHigh, outline, aspect), name);
}

engine::SpriteRenderer* AddSprite(engine::GameObject* go, engine::SpritePtr sprite, int order) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

engine::SpriteRenderer* AddShape(engine::GameObject* go, engine::ShapeKind kind, engine::Color fill, float unitsHigh,
                                 int order, const std::string& name) {
    return AddSprite(go, WorldShape(kind, fill, unitsHigh, name), order);
}

engine::Image* AddImage(engine::RectTransform* rt, engine::SpritePtr sprite, engine::Color color, bool hits) {
    engine::Image* image = UiBuild::AddImage(rt, std::move(sprite), color);
    image->raycastTarget = hits;
    return image;
}

engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size, engine::Color color, bool hits) {
    engine::Text* label = UiBuild::AddText(rt, text, size, color);
    label->raycastTarget = hits;
    return label;
}

std::optional<engine::Vector2> PressedThisFrame() {
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        if (t.phase == engine::TouchPhase::Began) return t.position;
        return std::nullopt;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        return engine::Vector2{m.x, m.y};
    }
    return std::nullopt;
}

std::vector<engine::Vector2> PressesThisFrame() {
    std::vector<engine::Vector2> presses;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (t.phase == engine::TouchPhase::Began) presses.push_back(t.position);
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        presses.push_back({m.x, m.y});
    }
    return presses;
}

engine::SeatTap TapOn(const engine::RectTransform* target, engine::SeatKey key) {
    return {UiBuild::ScreenCenter(target), key};
}

std::optional<engine::SeatTap> TapAt(engine::Vector3 world, engine::SeatKey key) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    const engine::Vector3 p = cam->WorldToScreenPoint(world);
    return engine::SeatTap{{p.x, p.y}, key};
}

SeatPad::Seat* SeatPad::SeatAt(int seat) {
    if (seat < 0 || seat >= engine::SeatKeys::kSeats) {
        engine::Log::Error("SeatPad: no seat " + std::to_string(seat));
        return nullptr;
    }
    Seat* s = &seats_[seat];
    s->used = true;
    return s;
}

SeatPad& SeatPad::AddButton(int seat, engine::RectTransform* target, engine::SeatKey key) {
    if (Seat* s = SeatAt(seat); s && target) s->targets.push_back({engine::Ref<engine::Transform>(target), false, key});
    return *this;
}

SeatPad& SeatPad::AddZone(int seat, engine::Transform* zone, engine::SeatKey key) {
    if (Seat* s = SeatAt(seat); s && zone) s->targets.push_back({engine::Ref<engine::Transform>(zone), true, key});
    return *this;
}

SeatPad& SeatPad::SetJoystick(int seat, engine::RectTransform* stick, float radius) {
    if (Seat* s = SeatAt(seat)) {
        s->joystick = stick;
        s->joystickRadius = radius;
    }
    return *this;
}

SeatPad& SeatPad::SetDragSpeed(int seat, float pixelsPerSecond) {
    if (Seat* s = SeatAt(seat)) s->dragSpeed = pixelsPerSecond;
    return *this;
}

void SeatPad::ClearSeat(int seat) {
    if (Seat* s = SeatAt(seat)) {
        s->targets.clear();
        s->joystick = nullptr;
    }
}

engine::SeatLayout SeatPad::LayoutOf(int seat) const {
    engine::SeatLayout layout;
    if (seat < 0 || seat >= engine::SeatKeys::kSeats) return layout;
    const Seat& s = seats_[seat];
    layout.dragSpeed = s.dragSpeed;
    layout.joystickRadius = s.joystickRadius;
    for (const Target& t : s.targets) {
        engine::Transform* tr = t.transform.get();
        // a hidden button or zone is not there to press
        if (!tr || !tr->gameObject()->activeInHierarchy()) continue;
        if (t.world) {
            if (auto tap = TapAt(tr->position(), t.key)) layout.taps.push_back(*tap);
        } else {
            layout.taps.push_back(TapOn(static_cast<const engine::RectTransform*>(tr), t.key));
        }
    }
    if (engine::RectTransform* stick = s.joystick.get(); stick && stick->gameObject()->activeInHierarchy()) {
        layout.hasJoystick = true;
        layout.joystick = UiBuild::ScreenCenter(stick);
    }
    return layout;
}

void SeatPad::Refresh() {
    for (int seat = 0; seat < engine::SeatKeys::kSeats; ++seat) {
        Seat& s = seats_[seat];
        if (!s.used) continue;
        engine::SeatLayout layout = LayoutOf(seat);
        // a new layout lifts the seat's held fingers, so only a moved point sets one
        if (s.applied && SameLayout(*s.applied, layout)) continue;
        s.applied = layout;
        engine::SeatKeys::SetLayout(seat, std::move(layout));
    }
}

void SeatPad::LateUpdate() { Refresh(); }

void SeatPad::OnDestroy() {
    for (int seat = 0; seat < engine::SeatKeys::kSeats; ++seat)
        if (seats_[seat].applied) engine::SeatKeys::SetLayout(seat, {});
}

SeatPad* AddSeatPad(engine::GameObject* host) { return host ? host->AddComponent<SeatPad>() : nullptr; }

}  // namespace MultiplayerGames::SceneKit
