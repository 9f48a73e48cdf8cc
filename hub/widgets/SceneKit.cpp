/*
 * Builds the common parts of a game scene: cameras, the in-game canvas, rects, shape sprites, die
 * faces and press reading. Most of it is free functions that create an object, set it up and
 * return it for further changes. SeatPad is the part with state: games register buttons, zones and
 * a joystick per seat, and each LateUpdate turns them into screen points and hands these to
 * SeatKeys when they differ from what was last sent. Destroying the pad empties the layouts it
 * sent.
 */
#include "hub/widgets/SceneKit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "hub/widgets/PlayingCanvas.h"
#include "hub/widgets/SelectRandomGame.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::SceneKit {

namespace {

// What both kinds of main camera share.
template <class View>
engine::Camera* MainCamera(const View& view) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera", view.parent);
    go->SetTag("MainCamera");
    go->transform()->SetLocalPosition(view.position);
    auto* cam = go->AddComponent<engine::Camera>();
    if (view.fitReferenceWidth) cam->fitWidthAspect = WidgetScene::kReferenceAspect;
    cam->farClipPlane = view.farClipPlane;
    if (view.background) cam->backgroundColor = *view.background;
    return cam;
}

// Points match when they differ by less than half a pixel on both axes: 100 and 100.4 are the
// same, 100 and 100.5 are not. Everything else must be equal, including the order of the taps,
// since they are compared index by index.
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
    engine::Camera* cam = MainCamera(view);
    cam->orthographic = true;
    cam->orthographicSize = view.orthographicSize;
    return cam;
}

engine::Camera* MainCamera3D(const View3D& view) {
    engine::Camera* cam = MainCamera(view);
    cam->transform()->SetLocalEulerAngles(view.rotation);
    cam->orthographic = false;
    cam->fieldOfView = view.fieldOfView;
    return cam;
}

// Unset spots keep the positions that the canvas came with. X values are given as positive numbers
// and stored negated, so a `pauseX` of 40 becomes -40.
engine::GameObject* GameCanvas(const ShellSpots& spots) {
    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
    WidgetScene::KeepReferenceWidth(canvas);
    // The cast gives null both when the child is missing and when it has no RectTransform; the
    // button is then left alone.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(canvas->transform()->Find("ShellLayer/PauseButton"))) {
        const engine::Vector2 at = rt->anchoredPosition();
        rt->SetAnchoredPosition({spots.pauseX ? -*spots.pauseX : at.x, spots.pauseY.value_or(at.y)});
    }
    auto* playing = canvas->GetComponent<PlayingCanvas>();
    auto* panel = playing && playing->selectRandomGame ? playing->selectRandomGame->GetComponent<SelectRandomGame>() : nullptr;
    if (panel) {
        // `playY` must be set before the panel is placed, because the placement below reads it.
        // `playInX` is only stored here, and the panel keeps its present x.
        if (spots.nextGameY) panel->playY = *spots.nextGameY;
        if (spots.nextGameX) panel->playInX = -*spots.nextGameX;
        if (auto* rt = panel->rectTransform.get()) {
            rt->SetAnchoredPosition({rt->anchoredPosition().x, panel->playY});
            rt->SetLocalScale({spots.nextGameScale, spots.nextGameScale, 1});
        }
    }
    return canvas;
}

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                            engine::Vector2 anchor) {
    return UiBuild::Child(name, parent, anchor, size, pos);
}

engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent) { return UiBuild::Stretch(name, parent); }

// Size and position are passed as zero so that the two anchors alone decide the area covered, as
// shares of the parent.
engine::RectTransform* Span(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max) {
    engine::RectTransform* rt = Rect(name, parent, {0, 0}, {0, 0});
    rt->SetAnchors(min, max);
    return rt;
}

// A half turn about z, so that content reads upright from the opposite edge of the screen.
void FaceTop(engine::Transform* t) { t->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180)); }

engine::SpritePtr Shape(engine::ShapeKind kind, engine::Color fill, engine::Color outline, engine::Vector2 size,
                        const std::string& name, const std::string& label, int sides) {
    engine::ShapeSpec s;
    s.kind = kind;
    s.color = fill;
    s.outline = outline;
    s.sides = sides;
    // A size of 200 by 100 gives aspect 2 and 100 pixels. The height must not be zero, and its
    // fraction is cut off in the pixel count.
    s.aspect = size.x / size.y;
    s.pixels = static_cast<int>(size.y);
    s.label = label;
    return engine::Sprites::Shape(s, name);
}

// Sized by height in world units, whereas Shape takes a size in pixels; the pixel count stays at
// the ShapeSpec default.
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

// Offsets from the centre of the face, between -0.5 and 0.5 on each axis; DieFace scales them to
// pixels. The returned reference points into a static table and stays valid. A face outside 1 to 6
// is logged and gives an empty list, so DieFace then returns the bare plate.
const std::vector<engine::Vector2>& DiePips(int face) {
    static const std::vector<engine::Vector2> kPips[6] = {
        {{0, 0}},
        {{-0.5f, 0.5f}, {0.5f, -0.5f}},
        {{-0.5f, 0.5f}, {0, 0}, {0.5f, -0.5f}},
        {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
        {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
        {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, 0}, {0.5f, 0}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
    };
    static const std::vector<engine::Vector2> kNone;
    if (face < 1 || face > 6) {
        engine::Log::Error("DiePips: a die has no face " + std::to_string(face));
        return kNone;
    }
    return kPips[face - 1];
}

// Draws the pips straight into the plate's pixels. Both axes are measured from the texture's
// width, so the plate has to be square for the pips to sit centred. At 100 pixels wide, half is 50
// and the radius 9, and an offset of -0.5 lands at 50 - 22.5 = 27.5.
engine::SpritePtr DieFace(const engine::ShapeSpec& plate, int face, engine::Color pip, const std::string& name) {
    engine::TexturePtr tex = engine::Sprites::Rasterize(plate);
    const float half = tex->width() / 2.0f;
    const float radius = tex->width() * 0.09f;
    for (engine::Vector2 p : DiePips(face)) {
        const float cx = half + p.x * half * 0.9f, cy = half + p.y * half * 0.9f;
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y) {
            for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
                // Adding 0.5 measures from the pixel's centre. With a radius of 9, a distance of
                // 8.5 gives full cover, 9 gives half and 9.5 none.
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                // a one-pixel soft edge keeps the pips round at any size
                const float cover = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                // The scanned box reaches past the pip and may cross the texture's border, so
                // pixels outside are dropped before they are read or written.
                if (cover <= 0 || x < 0 || y < 0 || x >= tex->width() || y >= tex->height()) continue;
                tex->SetPixel(x, y, engine::Color::Lerp(tex->GetPixel(x, y), pip, cover));
            }
        }
    }
    tex->Apply();
    // Pixels per unit are derived from the height, so the sprite stands `unitsHigh` tall whatever
    // the resolution: 128 pixels for 2 units gives 64 per unit.
    auto sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                                         {0.5f, 0.5f}, static_cast<float>(tex->height()) / plate.unitsHigh);
    sprite->name = name;
    return sprite;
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

// While any finger is down, only the first touch counts and the mouse is not read. A second finger
// landing while the first is held therefore gives nothing here; PressesThisFrame reports it.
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

// Touches and the mouse button are both read, so one frame can give several points; the list is
// empty when nothing was pressed.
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

// Without a main camera there is no screen point, and LayoutOf then leaves the zone out of that
// layout. The depth of the projected point is dropped.
std::optional<engine::SeatTap> TapAt(engine::Vector3 world, engine::SeatKey key) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    const engine::Vector3 p = cam->WorldToScreenPoint(world);
    return engine::SeatTap{{p.x, p.y}, key};
}

// Asking for a seat also marks it as used, and Refresh passes over unused seats, so seats that
// were never set up here keep whatever layout they have in SeatKeys. A bad number is logged and
// changes nothing.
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
    // A null target adds nothing, but the seat still counts as used. The flag tells LayoutOf how
    // to find the screen point: false for a UI rect, true for a place in the world.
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

// Drag speed and joystick radius are kept. The seat stays in use, so the next Refresh sends the
// emptied layout instead of leaving the old points in force.
void SeatPad::ClearSeat(int seat) {
    if (Seat* s = SeatAt(seat)) {
        s->targets.clear();
        s->joystick = nullptr;
    }
}

// Works out the points afresh from where the targets are now, and changes nothing in the pad. A
// bad seat gives a default layout without a log entry.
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
            // The cast holds because only AddButton stores targets with `world` false, and it
            // accepts nothing but a RectTransform.
            layout.taps.push_back(TapOn(static_cast<const engine::RectTransform*>(tr), t.key));
        }
    }
    // A hidden or destroyed stick clears only `hasJoystick`; the radius stays in the layout.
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
        // Comparison is with the last layout sent, not the last frame, so slow drift adds up: a
        // point moving 0.2 pixels a frame is sent again on the third frame, at 0.6. The copy has
        // to be made before the move below empties `layout`.
        s.applied = layout;
        engine::SeatKeys::SetLayout(seat, std::move(layout));
    }
}

// Runs after the frame's Update calls, so targets moved there are read at their new place.
void SeatPad::LateUpdate() { Refresh(); }

// Layouts are held by SeatKeys, not by this component, so they would outlast it. Seats this pad
// never sent a layout for are not touched.
void SeatPad::OnDestroy() {
    for (int seat = 0; seat < engine::SeatKeys::kSeats; ++seat)
        if (seats_[seat].applied) engine::SeatKeys::SetLayout(seat, {});
}

SeatPad* AddSeatPad(engine::GameObject* host) { return host ? host->AddComponent<SeatPad>() : nullptr; }

}  // namespace MultiplayerGames::SceneKit
