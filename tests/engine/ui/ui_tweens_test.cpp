/*
 * Checks that tweens bring properties of UI elements, cameras and sprites to the requested end,
 * and that UI ray hits on a world-space canvas agree with what the camera shows. The tween tests
 * move simulated time forward through a Driver; tween state is global, so they reset it before and
 * after each run. The canvas test steps no frame: it forces a canvas update and then casts a ray
 * at one screen pixel.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTweens.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
RectTransform* UiRect(Transform* parent) {
    GameObject* g = GameObject::CreateWith<RectTransform>("R", parent);
    return static_cast<RectTransform*>(g->transform());
}
}  // namespace

// Every tween here lasts 0.5 s. After 0.2 s the end must not show yet, which catches a hook that
// jumps straight to it; after another 0.4 s, 0.6 s in all, it must.
TEST(UITweens, EachHookReachesItsEnd) {
    struct Case {
        const char* name;
        // Must run before reached, because it fills the pointer that reached reads through.
        std::function<TweenPtr(Transform* root)> make;
        std::function<bool()> reached;
    };
    // The lambdas capture these by reference, so each make swaps in the target of its own case and
    // the matching reached looks at that one.
    RectTransform* rt = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;
    Camera* cam = nullptr;
    SpriteRenderer* sprite = nullptr;
    const Case cases[] = {
        {"DOAnchorPos", [&](Transform* r) { rt = UiRect(r); return DOAnchorPos(rt, {120, -40}, 0.5f); },
         [&] { return rt->anchoredPosition() == Vector2(120, -40); }},
        {"DOAnchorPosY", [&](Transform* r) { rt = UiRect(r); rt->SetAnchoredPosition({5, 0}); return DOAnchorPosY(rt, 30, 0.5f); },
         [&] { return rt->anchoredPosition() == Vector2(5, 30); }},
        {"DOSizeDelta", [&](Transform* r) { rt = UiRect(r); return DOSizeDelta(rt, {300, 50}, 0.5f); },
         [&] { return rt->sizeDelta() == Vector2(300, 50); }},
        {"DOFillAmount", [&](Transform* r) { image = UiRect(r)->gameObject()->AddComponent<Image>(); return DOFillAmount(image, 0.3f, 0.5f); },
         [&] { return std::fabs(image->fillAmount() - 0.3f) < 1e-5f; }},
        {"DOFade on an image", [&](Transform* r) { image = UiRect(r)->gameObject()->AddComponent<Image>(); return DOFade(image, 0.2f, 0.5f); },
         [&] { return std::fabs(image->color.a - 0.2f) < 1e-5f && image->color.r == 1; }},
        {"DOColor on a text", [&](Transform* r) { text = UiRect(r)->gameObject()->AddComponent<Text>(); return DOColor(text, Color::red(), 0.5f); },
         [&] { return text->color == Color::red(); }},
        {"DOFade on a canvas group", [&](Transform* r) { group = UiRect(r)->gameObject()->AddComponent<CanvasGroup>(); return DOFade(group, 0, 0.5f); },
         [&] { return group->alpha == 0; }},
        {"DOColor on a camera", [&](Transform*) { cam = GameObject::Create("Cam")->AddComponent<Camera>(); return DOColor(cam, Color::green(), 0.5f); },
         [&] { return cam->backgroundColor == Color::green(); }},
        {"DOOrthoSize", [&](Transform*) { cam = GameObject::Create("Cam")->AddComponent<Camera>(); return DOOrthoSize(cam, 7, 0.5f); },
         [&] { return std::fabs(cam->orthographicSize - 7) < 1e-5f; }},
        {"DOFade on a sprite", [&](Transform*) { sprite = GameObject::Create("S")->AddComponent<SpriteRenderer>(); return DOFade(sprite, 0.5f, 0.5f); },
         [&] { return std::fabs(sprite->color.a - 0.5f) < 1e-5f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Driver d;
        tween::Reset();
        // UI targets hang under this canvas; the camera and sprite cases ignore the root they are
        // handed.
        GameObject* cg = GameObject::CreateWith<RectTransform>("Canvas");
        cg->AddComponent<Canvas>();
        TweenPtr t = c.make(cg->transform());
        ASSERT_TRUE(t->IsActive());
        d.StepSeconds(0.2);
        EXPECT_FALSE(c.reached());
        d.StepSeconds(0.4);
        EXPECT_TRUE(c.reached());
        tween::Reset();
    }
}

TEST(UITweens, TweenDiesWithItsTarget) {
    testsupport::Driver d;
    tween::Reset();
    GameObject* g = GameObject::CreateWith<RectTransform>("R");
    auto* rt = static_cast<RectTransform*>(g->transform());
    TweenPtr t = DOAnchorPos(rt, {100, 100}, 1);
    d.Step();
    // Only the target is destroyed and nothing kills the tween directly. It has to go inactive by
    // itself, or it would go on writing to a RectTransform that no longer exists.
    Destroy(g);
    d.Step(2);
    EXPECT_FALSE(t->IsActive());
    tween::Reset();
}

TEST(WorldCanvas, PointerHitsFollowTheCamera) {
    // The angles turn the canvas, not the camera, and the point is a pixel on a 1000 x 1000
    // screen, so (500, 500) is the middle.
    struct Case { const char* name; bool ortho; Vector3 euler; Vector2 at; bool hit; };
    // a 100 x 100 button at a hundredth of a unit a canvas unit: one unit square at the origin
    const Case cases[] = {
        {"orthographic, centre", true, {0, 0, 0}, {500, 500}, true},
        {"orthographic, just inside", true, {0, 0, 0}, {545, 455}, true},
        {"orthographic, outside", true, {0, 0, 0}, {560, 500}, false},
        {"turned 60 degrees: half as wide", true, {0, 60, 0}, {540, 500}, false},
        {"turned 60 degrees: still at the centre", true, {0, 60, 0}, {520, 500}, true},
        {"perspective, centre", false, {0, 0, 0}, {500, 500}, true},
        {"perspective, outside", false, {0, 0, 0}, {700, 500}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Driver d;
        d.SetScreen(1000, 1000);
        EventSystem::Install();
        GameObject* camGo = GameObject::Create("Cam");
        // The canvas is never handed a camera, so the tag is all that marks the one to look
        // through.
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -10});
        auto* cam = camGo->AddComponent<Camera>();
        cam->orthographic = c.ortho;
        cam->orthographicSize = 5;  // 100 pixels a unit
        GameObject* cg = GameObject::CreateWith<RectTransform>("WorldCanvas");
        auto* canvas = cg->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::WorldSpace;
        auto* crt = static_cast<RectTransform*>(cg->transform());
        crt->SetSizeDelta({100, 100});
        // The button ends up 100 pixels wide with its edges 50 pixels from the middle: an offset
        // of 45 hits and one of 60 misses.
        crt->SetLocalScale({0.01f, 0.01f, 0.01f});
        // A 60 degree turn about y halves the width seen, as cos 60 is 0.5. The edge moves in to
        // 25 pixels, so x = 520 still hits while x = 540 misses.
        crt->SetEulerAngles(c.euler);
        GameObject* b = GameObject::CreateWith<RectTransform>("Button", cg->transform());
        static_cast<RectTransform*>(b->transform())->SetSizeDelta({100, 100});
        b->AddComponent<Image>();
        // No frame is stepped in this test, so the layout must be brought up to date by hand
        // before the ray is cast.
        Canvas::ForceUpdateCanvases();
        RaycastResult r = EventSystem::RaycastUI(c.at);
        EXPECT_EQ(r.isValid(), c.hit);
        if (c.hit) {
            EXPECT_EQ(r.gameObject.get(), b);
        }
    }
}
