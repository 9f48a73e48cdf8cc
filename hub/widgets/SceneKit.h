#pragma once
// What every game's scene builder does the same way, so that a game's scene.cpp holds only its
// board and its look. A 2D board scene, in this order:
//
//   engine::Camera* cam = SceneKit::MainCamera2D({.background = BoardScript::HexToColor("6DB6F0")});
//   engine::GameObject* canvas = SceneKit::GameCanvas();        // the hub's playing canvas
//   WidgetScene::AddScoreboard(canvas->transform(), 2);         // then the hub's widgets
//   engine::RectTransform* cell = SceneKit::Rect("Cell", canvas->transform(), {120, 120}, {0, 40});
//   SceneKit::AddImage(cell, SceneKit::Shape(engine::ShapeKind::Circle, fill, edge, {120, 120}, "Game/Cell"), white, true);
//
// World pictures (sprites) are sized in units (WorldShape, AddShape); interface pictures in pixels
// of the 1080 x 1920 reference screen (Shape, Rect). A real-time game gives each seat's keys their
// points with a SeatPad; a game that reads touches itself asks PressedThisFrame.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/SeatKeys.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace MultiplayerGames::SceneKit {

// ---- colours ----

// A game's colour text read by engine::Color::FromHex ("RRGGBB", optionally after '#'); a text it
// cannot read is logged as "<owner>: '<text>' is no six-digit colour" and gives `fallback`.
engine::Color HexColor(const std::string& hex, engine::Color fallback, const std::string& owner);

// ---- the main camera ----

// A board seen straight on. Unset values are the camera's own.
struct View2D {
    std::optional<engine::Color> background;
    float orthographicSize = 5;  // half the view's height in units
    engine::Vector3 position{0, 0, -10};
    // keeps the reference screen's width on narrower screens; off where the scene sizes its view
    // itself
    bool fitReferenceWidth = true;
    float farClipPlane = 1000;
    engine::Transform* parent = nullptr;  // a pivot the camera turns with; `position` is then its own
};
// A world seen in perspective from `position`, turned by `rotation` (degrees).
struct View3D {
    std::optional<engine::Color> background;
    engine::Vector3 position{0, 0, -10};
    engine::Vector3 rotation{0, 0, 0};
    float fieldOfView = 60;
    float farClipPlane = 1000;
    bool fitReferenceWidth = true;
    engine::Transform* parent = nullptr;
};
// "Main Camera", tagged "MainCamera".
engine::Camera* MainCamera2D(const View2D& view = {});
engine::Camera* MainCamera3D(const View3D& view = {});

// ---- the canvas ----

// Heights on the right edge, in canvas units from the canvas's middle, where the shell's pause
// button and the in-play next-game panel stand; a game moves them to plain ground off its board.
struct ShellSpots {
    std::optional<float> pauseY;
    std::optional<float> nextGameY;
    float nextGameScale = 1;  // smaller where the free ground is narrower than the panel
    // from the right edge to the centre, where an arena leaves only a strip or a band free
    std::optional<float> pauseX;
    std::optional<float> nextGameX;
};
// The hub's playing canvas (pause button, next-game panel, ads), keeping the whole reference
// width so that buttons anchored to the sides stay inside.
engine::GameObject* GameCanvas(const ShellSpots& spots = {});

// ---- rects ----

// A child rect of `size` at `pos` from its parent's point `anchor` (the centre by default).
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                            engine::Vector2 pos = {}, engine::Vector2 anchor = {0.5f, 0.5f});
// A child rect that covers its parent.
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
// A child rect spanning the share `min` to `max` of its parent.
engine::RectTransform* Span(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max);
// Turns a thing half round, always (a board's top side). A seat's widget that should stay the one
// person's way up against the computer takes WidgetScene::FaceTopSeat instead.
void FaceTop(engine::Transform* t);

// ---- pictures ----

// An interface picture of `size` pixels: `outline` drawn when not clear, `label` drawn into it,
// `sides` for polygons and stars. Cached by name and look.
engine::SpritePtr Shape(engine::ShapeKind kind, engine::Color fill, engine::Color outline, engine::Vector2 size,
                        const std::string& name, const std::string& label = "", int sides = 6);
// The look of a world picture `unitsHigh` units high and `aspect` times as wide, for the few
// fields a scene sets besides.
engine::ShapeSpec WorldSpec(engine::ShapeKind kind, engine::Color fill, float unitsHigh,
                            engine::Color outline = engine::Color::clear(), float aspect = 1);
// A world picture `unitsHigh` units high and `aspect` times as wide.
engine::SpritePtr WorldShape(engine::ShapeKind kind, engine::Color fill, float unitsHigh, const std::string& name,
                             engine::Color outline = engine::Color::clear(), float aspect = 1);
// A sprite renderer on `go` at sorting order `order`.
engine::SpriteRenderer* AddSprite(engine::GameObject* go, engine::SpritePtr sprite, int order);
// A sprite renderer showing WorldShape(kind, fill, unitsHigh, name).
engine::SpriteRenderer* AddShape(engine::GameObject* go, engine::ShapeKind kind, engine::Color fill, float unitsHigh,
                                 int order, const std::string& name);

// The pips of die face `face` (1 to 6) as centres on the face, from -0.5 to 0.5 across (y up).
const std::vector<engine::Vector2>& DiePips(int face);
// A die face: the picture of `plate` (a rounded square, its colour and edge) with the face's
// round pips in `pip`, `plate.unitsHigh` units high in the world. Not cached: keep the six.
engine::SpritePtr DieFace(const engine::ShapeSpec& plate, int face, engine::Color pip, const std::string& name);

// ---- images and labels ----

// An image; pointers pass through it unless `hits`.
engine::Image* AddImage(engine::RectTransform* rt, engine::SpritePtr sprite, engine::Color color = engine::Color::white(),
                        bool hits = false);
// A centred single-line label; pointers pass through it unless `hits`.
engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size, engine::Color color, bool hits = false);

// ---- touches ----

// Where the first touch began, or else the mouse's left button went down, this frame.
std::optional<engine::Vector2> PressedThisFrame();
// Every touch that began this frame (seats' key fingers among them) and the mouse's press.
std::vector<engine::Vector2> PressesThisFrame();

// ---- the seats' keys ----

// A tap point on a rect's centre, where it is on the screen now.
engine::SeatTap TapOn(const engine::RectTransform* target, engine::SeatKey key = engine::SeatKey::Action);
// A tap point on a world position, through the main camera (none without one: nullopt).
std::optional<engine::SeatTap> TapAt(engine::Vector3 world, engine::SeatKey key = engine::SeatKey::Action);

// Keeps each seat's key layout on the scene's buttons and tap zones, where they are on the screen:
// the layout follows a moved button or a resized window, a hidden or destroyed target presses
// nothing, and the seats it set are taken off the keys when it goes.
//   SeatPad* pad = SceneKit::AddSeatPad(canvas);
//   pad->AddButton(0, jumpButtonBlue).AddButton(1, jumpButtonRed, engine::SeatKey::Up);
class SeatPad : public engine::Component {
public:
    // seat 0 to 3 (SeatKeys); `key` presses the target's centre
    SeatPad& AddButton(int seat, engine::RectTransform* target, engine::SeatKey key = engine::SeatKey::Action);
    // a world object (a board's tap zone) seen through the main camera
    SeatPad& AddZone(int seat, engine::Transform* zone, engine::SeatKey key = engine::SeatKey::Action);
    // the seat's direction keys push a joystick at the rect's centre
    SeatPad& SetJoystick(int seat, engine::RectTransform* stick, float radius = 60);
    // pixels a second a held action finger is dragged by the direction keys
    SeatPad& SetDragSpeed(int seat, float pixelsPerSecond);
    // drops the seat's points (its keys press nothing)
    void ClearSeat(int seat);
    // the layout the seat's keys have now
    engine::SeatLayout LayoutOf(int seat) const;
    // applies the layouts that changed; the scene's frames call it
    void Refresh();

    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Target {
        engine::Ref<engine::Transform> transform;
        bool world = false;
        engine::SeatKey key = engine::SeatKey::Action;
    };
    struct Seat {
        std::vector<Target> targets;
        engine::Ref<engine::RectTransform> joystick;
        float joystickRadius = 60;
        float dragSpeed = 900;
        bool used = false;
        std::optional<engine::SeatLayout> applied;
    };
    Seat seats_[engine::SeatKeys::kSeats];
    Seat* SeatAt(int seat);
};
// A SeatPad on `host` (its own object under the canvas is the usual place).
SeatPad* AddSeatPad(engine::GameObject* host);

}  // namespace MultiplayerGames::SceneKit
