#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiParts.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
using uitest::Canvas0;
using uitest::Rt;

// A 400 x 400 view in the middle of a 1000 x 1000 screen over a list 1200 high (12 rows of 100),
// pinned at the top: the content's y runs from 0 (top shown) to 800 (bottom shown).
struct List {
    ScrollRect* scroll;
    RectTransform* content;
    explicit List(testsupport::Driver& d, ScrollRect::MovementType type = ScrollRect::MovementType::Elastic) {
        d.SetScreen(1000, 1000);
        EventSystem::Install();
        RectTransform* view = Rt(Canvas0(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}, "Scroll View");
        view->gameObject()->AddComponent<Image>()->color = Color::gray();
        view->gameObject()->AddComponent<RectMask2D>();
        content = Rt(view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200}, "Content");
        for (int i = 0; i < 12; ++i)
            Rt(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -100.f * static_cast<float>(i)}, {0, 100}, "Row" + std::to_string(i))
                ->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = type;
        d.Step();
    }
    float y() const { return content->anchoredPosition().y; }
};

// Presses at `from`, moves to `to` over `frames` frames and stays pressed.
void DragAndHold(testsupport::Driver& d, Vector2 from, Vector2 to, int frames) {
    d.TouchDown(0, from);
    d.Step();
    for (int i = 1; i <= frames; ++i) {
        d.TouchMove(0, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        d.Step();
    }
}
}  // namespace

TEST(ScrollRect, DragMovesTheContentWithTheFinger) {
    testsupport::Driver d;
    List l(d);
    d.Drag({500, 400}, {500, 600}, 10);
    // the first move only starts the drag, so up to one step of the 200 pixels is not followed
    EXPECT_GE(l.y(), 175);
    EXPECT_LE(l.y(), 260);  // plus what inertia added in the frame after the release
    float atRelease = l.y();
    d.Step(5);
    EXPECT_GT(l.y(), atRelease);  // inertia carries it on
    EXPECT_GT(l.scroll->velocity().y, 0);
    d.StepSeconds(5);
    EXPECT_EQ(l.scroll->velocity(), Vector2::zero());  // and dies down
    EXPECT_LE(l.y(), 800.5f);
}

TEST(ScrollRect, PullingPastTheEndDependsOnTheMovementType) {
    struct Case { const char* name; ScrollRect::MovementType type; float minHeld, maxHeld; bool backAtTheTop; };
    // pulling the top of the list down by 300 pixels (280 followed after the drag starts)
    const Case cases[] = {
        {"elastic gives a little and springs back", ScrollRect::MovementType::Elastic, -200, -20, true},
        {"clamped does not give", ScrollRect::MovementType::Clamped, 0, 0, true},
        {"unrestricted follows the finger and glides on", ScrollRect::MovementType::Unrestricted, -285, -270, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Driver d;
        List l(d, c.type);
        DragAndHold(d, {500, 650}, {500, 350}, 15);
        float held = l.y();
        EXPECT_GE(held, c.minHeld - 0.01f);
        EXPECT_LE(held, c.maxHeld + 0.01f);
        d.TouchUp(0, {500, 350});
        d.StepSeconds(2);
        if (c.backAtTheTop) {
            EXPECT_NEAR(l.y(), 0, 0.5f);
        } else {
            EXPECT_LT(l.y(), held - 10);
        }
    }
}

TEST(ScrollRect, NormalizedPositionRoundTrips) {
    testsupport::Driver d;
    List l(d);
    struct Case { float v, y; };
    const Case cases[] = {{1, 0}, {0, 800}, {0.25f, 600}, {0.5f, 400}, {0.9f, 80}};
    for (const auto& c : cases) {
        l.scroll->SetVerticalNormalizedPosition(c.v);
        EXPECT_NEAR(l.y(), c.y, 0.02f);
        EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), c.v, 1e-4f);
    }
    l.scroll->SetNormalizedPosition({0.3f, 0.75f});
    EXPECT_NEAR(l.scroll->normalizedPosition().y, 0.75f, 1e-4f);
}

TEST(ScrollRect, ScrollbarFollowsAndDrivesTheList) {
    testsupport::Driver d;
    List l(d);
    RectTransform* bar = Rt(l.scroll->transform(), {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {20, 0}, "Scrollbar");
    bar->gameObject()->AddComponent<Image>();
    RectTransform* area = Rt(bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, "Sliding Area");
    RectTransform* handle = Rt(area, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, "Handle");
    handle->gameObject()->AddComponent<Image>();
    auto* sb = bar->gameObject()->AddComponent<Scrollbar>();
    sb->handleRect = handle;
    sb->direction = Scrollbar::Direction::BottomToTop;
    l.scroll->verticalScrollbar = sb;
    std::vector<Vector2> seen;
    l.scroll->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p); });
    int barEvents = 0;
    sb->onValueChanged.AddListener([&](float) { ++barEvents; });
    d.Step();
    EXPECT_NEAR(sb->size(), 400.f / 1200.f, 1e-4f);
    EXPECT_NEAR(sb->value(), 1, 1e-4f);
    EXPECT_NEAR(handle->anchorMin().y, 2.f / 3.f, 1e-4f);
    EXPECT_TRUE(seen.empty());  // nothing moved yet
    sb->SetValue(0);
    EXPECT_NEAR(l.y(), 800, 0.02f);
    d.Step();
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back().y, 0, 1e-4f);
    // moving the list moves the bar and tells the bar's listeners
    int before = barEvents;
    l.scroll->SetVerticalNormalizedPosition(0.5f);
    d.Step();
    EXPECT_NEAR(sb->value(), 0.5f, 1e-3f);
    EXPECT_GT(barEvents, before);
}

TEST(Scrollbar, ValueStepsAndHandleDrag) {
    testsupport::Driver d;
    d.SetScreen(1000, 1000);
    EventSystem::Install();
    RectTransform* canvas = Canvas0();
    // a horizontal track 500 wide from x 250 to 750 at y 500
    RectTransform* bar = Rt(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 40}, "Scrollbar");
    bar->gameObject()->AddComponent<Image>();
    RectTransform* handle = Rt(bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, "Handle");
    handle->gameObject()->AddComponent<Image>();
    auto* sb = bar->gameObject()->AddComponent<Scrollbar>();
    sb->handleRect = handle;
    sb->SetSize(0.2f);
    d.Step();
    sb->SetNumberOfSteps(5);
    sb->SetValue(0.3f);
    EXPECT_NEAR(sb->value(), 0.25f, 1e-5f);
    sb->SetNumberOfSteps(0);
    sb->SetValue(0);
    // the handle covers 250..350; drag it by its middle to the far end
    d.Drag({300, 500}, {700, 500}, 8);
    EXPECT_NEAR(sb->value(), 1, 1e-4f);
    EXPECT_NEAR(handle->anchorMin().x, 0.8f, 1e-4f);
    // a press on the track pages one handle size towards it
    d.Tap({260, 500});
    EXPECT_NEAR(sb->value(), 0.8f, 1e-4f);
}
