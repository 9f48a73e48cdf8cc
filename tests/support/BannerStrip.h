#pragma once
// The collapsible banner ad strip along the bottom edge, and the screen boxes of what a scene
// draws, for tests that keep a game's bottom controls, trays and board clear of the strip.
// Header only: the test links the ads service (every game does).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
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

}  // namespace testsupport
