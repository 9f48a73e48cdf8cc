/*
 * Builds a two-player tug of war and runs it. SeatKeys is given one action point in each half of
 * the screen, key presses arrive as touches, and TugOfWar turns each new touch into a step of the
 * knot. BuildSeatDuelScene creates the objects and hands TugOfWar the ones it moves and tints.
 */
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gallery/Gallery.h"
#include "engine/input/Input.h"
#include "engine/input/SeatKeys.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// A tug of war: each tap on a side pulls the knot that way; the joysticks' pushes nudge it too.
class TugOfWar : public Component {
public:
    Ref<Transform> knot;
    Ref<SpriteRenderer> left, right;
    float pos = 0;
    int wins[2] = {0, 0};

    void Start() override { Lay(); }
    void Update() override {
        // The key points are in screen pixels, so a resized window needs them laid out again, or a
        // key could land in the wrong half.
        if (Screen::width != laidW_ || Screen::height != laidH_) Lay();
        for (const Touch& t : Input::touches()) {
            // Only the first frame of a touch counts, so holding a key gains nothing.
            if (t.phase != TouchPhase::Began) continue;
            pos += t.position.x < static_cast<float>(Screen::width) / 2 ? -0.08f : 0.08f;
        }
        // From the middle, 12 unanswered taps reach 0.96 and the 13th wins the round at 1.04.
        if (std::fabs(pos) >= 1) {
            ++wins[pos < 0 ? 0 : 1];
            pos = 0;
        }
        // At most 4 units either way, within the rope's 4.5.
        if (knot) knot->SetPosition({pos * 4, 0, 0});
        float glow = 0.5f + 0.5f * std::cos(Time::time * 3);
        if (left) left->color = Color(0.2f, 0.35f + 0.1f * glow, 0.8f, 1);
        if (right) right->color = Color(0.8f, 0.3f + 0.1f * glow, 0.25f, 1);
    }

private:
    // seat 1 taps the left half, seat 2 the right one
    void Lay() {
        laidW_ = Screen::width;
        laidH_ = Screen::height;
        float w = static_cast<float>(laidW_), h = static_cast<float>(laidH_);
        SeatKeys::SetLayout(0, {{{{w * 0.25f, h * 0.5f}, SeatKey::Action}}});
        SeatKeys::SetLayout(1, {{{{w * 0.75f, h * 0.5f}, SeatKey::Action}}});
    }
    int laidW_ = 0, laidH_ = 0;
};

// Scales the sprite to a wanted world size: one 2 units wide needs a scale of 5 to become 10.
SpriteRenderer* Block(const std::string& name, Vector3 at, Vector2 size, Color c, int order) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = Sprites::Shape(ShapeKind::Rectangle, Color::white());
    Vector3 s = sr->sprite->bounds().size();
    g->transform()->SetLocalScale({size.x / s.x, size.y / s.y, 1});
    sr->color = c;
    sr->sortingOrder = order;
    return sr;
}
}  // namespace

void BuildSeatDuelScene() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = Color(0.1f, 0.1f, 0.12f, 1);
    auto* game = GameObject::Create("Tug of war")->AddComponent<TugOfWar>();
    game->left = Block("Left", {-5, 0, 0}, {10, 10}, Color::blue(), 0);
    game->right = Block("Right", {5, 0, 0}, {10, 10}, Color::red(), 0);
    Block("Rope", {0, 0, 0}, {9, 0.15f}, Color(0.9f, 0.85f, 0.7f, 1), 1);
    game->knot = Block("Knot", {0, 0, 0}, {0.5f, 0.8f}, Color::white(), 2)->transform();
    SeatKeys::helpShown = true;  // the players see their keys at once
}

}  // namespace engine
