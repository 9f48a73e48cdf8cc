#pragma once
// The collapsible banner ad strip along the bottom edge, and the screen boxes of what a scene
// draws, for tests that keep a game's bottom controls, trays and board clear of the strip and,
// on narrower phones, inside the screen.
// Header only: the test links the ads service (every game does).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "services/ads/AdCardLayer.h"

namespace testsupport {

// The window's shape and a tall phone's: the strip is a larger share of the height on the first;
// on the second the interface and the world scale apart.
inline constexpr std::pair<int, int> kBannerScreens[] = {{540, 960}, {1080, 2340}};

inline engine::Rect BoxOfPoints(const engine::Vector2* p, int n) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

// Screen pixels (y up) covered by a UI element, on a screen canvas or one placed in the world.
inline engine::Rect ScreenBoxOf(const engine::RectTransform* rt) {
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    const auto* canvas = rt->gameObject()->GetComponentInParent<engine::Canvas>(true);
    engine::Vector2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = engine::UISystem::ToScreen(canvas, c[i]);
    return BoxOfPoints(p, 4);
}

// Screen pixels covered by a world box as the main camera shows it (all eight corners).
inline engine::Rect ScreenBoxOfWorld(const engine::Bounds& b) {
    engine::Vector2 p[8];
    const engine::Vector3 lo = b.min(), hi = b.max();
    for (int i = 0; i < 8; ++i)
        p[i] = engine::Camera::MainWorldToScreen({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    return BoxOfPoints(p, 8);
}

inline engine::Rect ScreenBoxOf(const engine::Renderer* r) { return ScreenBoxOfWorld(r->bounds()); }

// Passes when `box` (screen pixels) stays out of the banner strip.
inline ::testing::AssertionResult ClearOfBannerStrip(const std::string& what, const engine::Rect& box) {
    const engine::Rect strip = Orvex::AdCardLayer::BannerRect();
    if (!box.Overlaps(strip)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " reaches down to y " << box.yMin() << " over x " << box.xMin() << ".."
                                         << box.xMax() << ", into the strip (top " << strip.yMax() << ", x " << strip.xMin()
                                         << ".." << strip.xMax() << ")";
}

inline ::testing::AssertionResult ClearOfBannerStrip(const engine::RectTransform* rt) {
    return ClearOfBannerStrip(rt->gameObject()->name(), ScreenBoxOf(rt));
}
inline ::testing::AssertionResult ClearOfBannerStrip(const engine::Renderer* r) {
    return ClearOfBannerStrip(r->gameObject()->name(), ScreenBoxOf(r));
}

// The active UI element of that name is shown and stays out of the strip.
inline ::testing::AssertionResult UiClearOfBannerStrip(const std::string& name) {
    const engine::GameObject* go = engine::GameObject::Find(name);
    if (!go) return ::testing::AssertionFailure() << "no active " << name;
    return ClearOfBannerStrip(static_cast<const engine::RectTransform*>(go->transform()));
}

// Phones narrower than the 9:16 reference, where the board's and the buttons' sides must stay on
// screen.
inline constexpr std::pair<int, int> kNarrowScreens[] = {{1080, 2340}, {720, 1600}};

// Passes when `box` (screen pixels) lies inside the screen, give or take under a pixel (a board as
// wide as the reference view touches both edges).
inline ::testing::AssertionResult InsideScreen(const std::string& what, const engine::Rect& box) {
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    constexpr float kSlack = 0.75f;
    if (box.xMin() >= -kSlack && box.yMin() >= -kSlack && box.xMax() <= w + kSlack && box.yMax() <= h + kSlack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " spans x " << box.xMin() << ".." << box.xMax() << ", y " << box.yMin()
                                         << ".." << box.yMax() << ": outside the " << w << "x" << h << " screen";
}
inline ::testing::AssertionResult InsideScreen(const engine::RectTransform* rt) {
    return InsideScreen(rt->gameObject()->name(), ScreenBoxOf(rt));
}
inline ::testing::AssertionResult InsideScreen(const engine::Renderer* r) {
    return InsideScreen(r->gameObject()->name(), ScreenBoxOf(r));
}

// Every renderer under `root` (the board or table) lies inside the screen.
inline void ExpectDrawnInsideScreen(const engine::GameObject* root) {
    ASSERT_NE(root, nullptr);
    const auto drawn = root->GetComponentsInChildren<engine::Renderer>();
    EXPECT_FALSE(drawn.empty()) << root->name() << " draws nothing";
    for (const engine::Renderer* r : drawn) EXPECT_TRUE(InsideScreen(root->name() + "/" + r->gameObject()->name(), ScreenBoxOf(r)));
}

// Every active button of the scene (the game's and the hub's pause button) lies inside the screen;
// the hub's next-game card waits beyond the right edge until it slides in.
inline void ExpectButtonsInsideScreen() {
    const auto buttons = engine::FindObjectsOfType<engine::Button>();
    EXPECT_FALSE(buttons.empty());
    for (const engine::Button* b : buttons) {
        if (!b->isActiveAndEnabled()) continue;
        const engine::Transform* parent = b->transform()->parent();
        if (parent && parent->gameObject()->name() == "SelectRandomGame") continue;
        std::string path = b->gameObject()->name();
        if (parent) path = parent->gameObject()->name() + "/" + path;
        EXPECT_TRUE(InsideScreen(path, ScreenBoxOf(static_cast<const engine::RectTransform*>(b->transform()))));
    }
}

// The active UI element of that name is shown inside the screen.
inline ::testing::AssertionResult UiInsideScreen(const std::string& name) {
    const engine::GameObject* go = engine::GameObject::Find(name);
    if (!go) return ::testing::AssertionFailure() << "no active " << name;
    return InsideScreen(static_cast<const engine::RectTransform*>(go->transform()));
}

// The screen box of the hub's pause button, which every game keeps at the right edge above the
// middle; an empty box when the scene has none.
inline engine::Rect PauseButtonBox() {
    const engine::GameObject* pause = engine::GameObject::Find("PauseButton");
    if (!pause) return {};
    return ScreenBoxOf(static_cast<const engine::RectTransform*>(pause->transform()));
}

// Passes when `box` (screen pixels) lies clear of the hub's pause button.
inline ::testing::AssertionResult ClearOfPauseButton(const std::string& what, const engine::Rect& box) {
    const engine::Rect button = PauseButtonBox();
    if (button.width <= 0) return ::testing::AssertionFailure() << "no active PauseButton";
    if (!box.Overlaps(button)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " spans x " << box.xMin() << ".." << box.xMax() << ", y " << box.yMin()
                                         << ".." << box.yMax() << ", under the pause button (x " << button.xMin() << ".."
                                         << button.xMax() << ", y " << button.yMin() << ".." << button.yMax() << ")";
}

// The three screen shapes the pause button is checked on: the window's and two narrower phones,
// where the games keep the reference width.
inline constexpr std::pair<int, int> kPauseScreens[] = {{540, 960}, {1080, 2340}, {720, 1600}};

// Every sprite drawn now, and the named UI elements, stay out of the strip.
inline void ExpectAllClearOfBannerStrip(std::initializer_list<const char*> ui) {
    for (const engine::SpriteRenderer* r : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
        if (r->sprite && r->color.a > 0) {
            EXPECT_TRUE(ClearOfBannerStrip(r));
        }
    }
    for (const char* name : ui) EXPECT_TRUE(UiClearOfBannerStrip(name));
}

// "540x960": a readable test name for a screen-size parameter.
inline std::string ScreenSizeName(const ::testing::TestParamInfo<std::pair<int, int>>& screen) {
    return std::to_string(screen.param.first) + "x" + std::to_string(screen.param.second);
}

}  // namespace testsupport
