/*
 * Checks where UI rects land, how layout groups size their children, how much of an image a fill
 * covers, which object a finger reaches, and what widgets report. A test creates a Driver first,
 * then builds a small tree with Canvas0 and Rt, and then reads back world rects, widget values or
 * a log. Expected rects are in screen pixels with y growing upwards, so the top edge of a 1000 x
 * 2000 screen is y = 2000. Tests that use touches install the EventSystem before the first one,
 * and the effect of a touch is read after a frame has been stepped. Layout tests force the canvas
 * update instead of stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/ui/UiParts.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
using uitest::Canvas0;
using uitest::Rt;

// Builds the rect from two opposite corners, 0 at the bottom left and 2 at the top right. This
// holds only for unrotated rects; a rotated one would need all four corners.
Rect WorldRect(RectTransform* r) {
    Vector3 c[4];
    r->GetWorldCorners(c);
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}
// Compares the four numbers one by one, so a failure tells which of them is off. The tolerance of
// a thousandth of a pixel lets thirds such as 116.667 be written as rounded literals.
void ExpectRect(Rect a, Rect b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.width, b.width, 1e-3f);
    EXPECT_NEAR(a.height, b.height, 1e-3f);
}
}  // namespace

// The world rect follows from anchor, position, pivot and size in turn. For the top-left case the
// anchor is at (0, 2000), the offset (10, -20) puts the pivot at (10, 1980), and with the pivot at
// the rect's own top left its lower edge is 1980 - 50 = 1930.
TEST(RectTransform, AnchorsAndPivotPlaceTheRect) {
    // On an axis where amin and amax differ, size is added to the anchored span rather than being
    // the size itself: -40 on a 1000 wide parent gives 960, and a centred pivot splits the inset
    // into 20 on either side.
    struct Case { const char* name; Vector2 amin, amax, pivot, pos, size; Rect world; };
    // parent: 1000 x 2000 at the screen origin
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 975, 100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 1930, 100, 50}},
        {"bottom-right, pivot centre", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-100, 100}, {200, 200}, {800, 0, 200, 200}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30, 960, 1940}},
        {"stretch horizontally at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 100}, {0, 1890, 1000, 100}},
    };
    // The driver and canvas are built anew inside the loop, so a case never measures a rect that
    // an earlier one has placed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Driver d;
        d.SetScreen(1000, 2000);
        RectTransform* root = Canvas0();
        RectTransform* r = Rt(root, c.amin, c.amax, c.pivot, c.pos, c.size);
        ExpectRect(WorldRect(r), c.world);
    }
}

// With anchors stretched over the whole parent, the offsets are distances from the parent's
// corners and survive a resize: the width is 1000 - 10 - 30 = 960 at first and 500 - 10 - 30 = 460
// on the smaller screen.
TEST(RectTransform, OffsetsAndParentResize) {
    testsupport::Driver d;
    d.SetScreen(1000, 2000);
    RectTransform* root = Canvas0();
    RectTransform* r = Rt(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    EXPECT_EQ(r->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(r->offsetMax(), Vector2(-30, -40));
    ExpectRect(WorldRect(r), {10, 20, 960, 1940});
    // Pinned by its own top right to that of r, so it has to follow a parent that itself
    // stretches. After the resize that corner is at (470, 960), which puts the child's lower left
    // at (420, 910).
    RectTransform* child = Rt(r, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
    d.SetScreen(500, 1000);
    d.Step();
    ExpectRect(WorldRect(r), {10, 20, 460, 940});
    ExpectRect(WorldRect(child), {420, 910, 50, 50});
    // moving the transform itself reads back as an anchored position
    child->SetLocalPosition(child->localPosition() + Vector3(-5, 0, 0));
    // The child's anchored position was (0, 0), so the local shift of -5 is the whole value read
    // back.
    EXPECT_EQ(child->anchoredPosition(), Vector2(-5, 0));
}

// A template builds its rect without a parent, then goes under one keeping its local values:
// it lands by its anchors there (a corner badge in the corner), children and all. A reparent that
// keeps the world position keeps the place and reads the anchored position back.
TEST(RectTransform, ParentedLaterLandsByItsAnchors) {
    testsupport::Driver d;
    d.SetScreen(1000, 2000);
    RectTransform* root = Canvas0();
    RectTransform* tile = Rt(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    RectTransform* badge = Rt(nullptr, {0, 1}, {0, 1}, {0.5f, 0.5f}, {85, -45}, {150, 70}, "badge");
    // Stretched over the badge and 20 smaller each way, so it shows whether the children are
    // placed again too: its edges must stay 10 inside the badge after the move.
    RectTransform* text = Rt(badge, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, "text");
    // The tile spans 300 to 700 across and 800 to 1200 up, so its top left is (300, 1200). The
    // badge's centre lands at (385, 1155), and half its size, 75 by 35, leads to the lower left
    // corner.
    badge->SetParent(tile, false);
    ExpectRect(WorldRect(badge), {300 + 85 - 75, 1200 - 45 - 35, 150, 70});
    ExpectRect(WorldRect(text), {300 + 85 - 75 + 10, 1200 - 45 - 35 + 10, 130, 50});
    EXPECT_EQ(badge->anchoredPosition(), Vector2(85, -45));

    RectTransform* other = Rt(root, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {100, 100});
    Rect before = WorldRect(badge);
    badge->SetParent(other, true);
    ExpectRect(WorldRect(badge), before);
    // The badge's centre stays at x = 385 and the left edge of other is 200 - 50 = 150, so the
    // anchored x changes from 85 to 235 although nothing moved on screen.
    EXPECT_NEAR(badge->anchoredPosition().x, before.center().x - 150, 1e-3f);  // from the new anchor, other's bottom-left
}

TEST(Layout, HorizontalAndVerticalGroups) {
    // Expanding shares out what is left after padding and spacing: 400 - 30 - 20 = 350, or 116.667
    // for each of three children. The vertical case fills from the top: 200 - 5 = 195, less a
    // height of 30, gives 165, and each further child is 40 lower.
    struct Case { const char* name; bool vertical; bool control; bool expand; std::vector<Rect> want; };
    // parent 400 x 200, padding l10 r20 t5 b15, spacing 10, three children with preferred 50 x 30
    const Case cases[] = {
        {"horizontal, no expand", false, true, false, {{10, 15, 50, 180}, {70, 15, 50, 180}, {130, 15, 50, 180}}},
        {"horizontal, expand", false, true, true, {{10, 15, 116.667f, 180}, {136.667f, 15, 116.667f, 180}, {263.333f, 15, 116.667f, 180}}},
        {"vertical, no expand", true, true, false, {{10, 165, 50, 30}, {10, 125, 50, 30}, {10, 85, 50, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Driver d;
        d.SetScreen(1000, 1000);
        RectTransform* root = Canvas0();
        RectTransform* p = Rt(root, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200});
        // The two branches have different pointer types, so one is cast to the shared base; the
        // other then converts by itself.
        HorizontalOrVerticalLayoutGroup* g = c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(p->gameObject()->AddComponent<VerticalLayoutGroup>())
                                                        : p->gameObject()->AddComponent<HorizontalLayoutGroup>();
        g->padding = {10, 20, 5, 15};
        g->spacing = 10;
        g->childControlWidth = g->childControlHeight = c.control;
        // The expand flag of a case acts on width in the horizontal group only. Height is always
        // expanded there, which is why those children are 180 high, 200 less the padding, and not
        // their preferred 30.
        g->childForceExpandWidth = c.expand && !c.vertical;
        g->childForceExpandHeight = c.vertical ? false : true;
        std::vector<RectTransform*> kids;
        for (int i = 0; i < 3; ++i) {
            // The children start at 1 x 1, so a group that left their size alone could not pass by
            // chance.
            RectTransform* k = Rt(p, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {1, 1});
            auto* le = k->gameObject()->AddComponent<LayoutElement>();
            le->preferredWidthValue = 50;
            le->preferredHeightValue = 30;
            kids.push_back(k);
        }
        // No frame is stepped before the rects are read, so the layout has to be brought up to
        // date here.
        Canvas::ForceUpdateCanvases();
        for (int i = 0; i < 3; ++i) ExpectRect(WorldRect(kids[i]), c.want[i]);
        // The preferred size adds up what the children ask for, not what they were given: it is
        // 200 with and without expansion, though the parent is 400 wide.
        if (!c.vertical) EXPECT_NEAR(g->preferredWidth(), 10 + 20 + 3 * 50 + 2 * 10, 1e-3f);
        else EXPECT_NEAR(g->preferredHeight(), 5 + 15 + 3 * 30 + 2 * 10, 1e-3f);
    }
}

// Five children in three columns make two rows. A column step is 100 + 5 = 105 and a row step 50 +
// 8 = 58, so the last child, second in the second row, starts at x = 115 and y = 872.
TEST(Layout, GridWithFixedColumnsPaddingAndSpacing) {
    testsupport::Driver d;
    d.SetScreen(1000, 1000);
    RectTransform* root = Canvas0();
    // The pivot is at the top, so when the fitter shrinks the height from 500 to 148 the top edge
    // stays at y = 1000. With a lower pivot the expected cell positions would shift with the
    // height.
    RectTransform* p = Rt(root, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 500});
    auto* g = p->gameObject()->AddComponent<GridLayoutGroup>();
    g->padding = {10, 10, 20, 20};
    g->cellSize = {100, 50};
    g->spacing = {5, 8};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(Rt(p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}));
    auto* fit = p->gameObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Canvas::ForceUpdateCanvases();
    // top of the canvas is y = 1000; cells go left to right, then down
    ExpectRect(WorldRect(kids[0]), {10, 1000 - 20 - 50, 100, 50});
    ExpectRect(WorldRect(kids[2]), {10 + 2 * 105, 1000 - 20 - 50, 100, 50});
    ExpectRect(WorldRect(kids[4]), {10 + 105, 1000 - 20 - 50 - 58, 100, 50});
    EXPECT_NEAR(p->rect().height, 20 + 50 + 8 + 50 + 20, 1e-3f);  // fitted to two rows
}

TEST(Image, FillAmountsCoverTheirShare) {
    // The share is a part of the image's area. A radial fill sweeps an angle, and on a square the
    // two agree at multiples of 45 degrees but not in general: an eighth of a turn from the centre
    // covers a triangle of 100 * 100 / 2 = 5000 of the 40000 square pixels. New radial cases need
    // fills that keep to such angles.
    struct Case { FillMethod m; int origin; float fill; float share; };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.3f, 0.3f}, {FillMethod::Horizontal, 1, 0.7f, 0.7f}, {FillMethod::Vertical, 0, 0.25f, 0.25f},
        {FillMethod::Radial360, 0, 0.125f, 0.125f}, {FillMethod::Radial360, 2, 0.5f, 0.5f}, {FillMethod::Radial360, 1, 1.0f, 1.0f},
        {FillMethod::Radial90, 0, 0.5f, 0.5f}, {FillMethod::Radial180, 0, 0.5f, 0.5f}, {FillMethod::Radial360, 0, 0.0f, 0.0f},
    };
    testsupport::Driver d;
    RectTransform* root = Canvas0();
    RectTransform* r = Rt(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* img = r->gameObject()->AddComponent<Image>();
    img->type = ImageType::Filled;
    for (const auto& c : cases) {
        img->fillMethod = c.m;
        img->fillOrigin = c.origin;
        img->SetFillAmount(c.fill);
        // A new mesh for each case, so the area holds nothing from the case before.
        UIMesh m;
        img->PopulateMesh(m, 1);
        EXPECT_NEAR(m.Area() / 40000.f, c.share, 1e-3f) << static_cast<int>(c.m) << " origin " << c.origin << " fill " << c.fill;
    }
    // Amounts above 1 are clamped when set, so the getter gives 1 and not 2.
    img->SetFillAmount(2);
    EXPECT_EQ(img->fillAmount(), 1.f);
}

namespace {
// Writes down the pointer events its object receives, in order of arrival. Several recorders can
// share one log, which then shows the order between objects as well. The log belongs to the test
// and must be set before the first event, since Add uses the pointer unchecked.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string>* log = nullptr;
    std::string tagName;
    // An entry reads tag, event, finger, as in "high:down:0".
    void Add(const std::string& e, const PointerEventData& d) { log->push_back(tagName + ":" + e + ":" + std::to_string(d.pointerId)); }
    void OnPointerDown(PointerEventData& d) override { Add("down", d); }
    void OnPointerUp(PointerEventData& d) override { Add("up", d); }
    void OnPointerClick(PointerEventData& d) override { Add("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Add("begin", d); }
    void OnDrag(PointerEventData& d) override { Add("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Add("end", d); }
};
// Anchors and pivot are all at the lower left, so r is given directly in the parent's coordinates
// from that corner. The Image is the graphic under the finger; the recorder has no shape of its
// own.
Recorder* Target(Transform* parent, const std::string& name, Rect r, std::vector<std::string>* log) {
    RectTransform* rt = Rt(parent, {0, 0}, {0, 0}, {0, 0}, r.min(), r.size(), name);
    rt->gameObject()->AddComponent<Image>();
    auto* rec = rt->gameObject()->AddComponent<Recorder>();
    rec->log = log;
    rec->tagName = name;
    return rec;
}
}  // namespace

TEST(Events, TopMostCanvasWinsAndGroupsBlock) {
    testsupport::Driver d;
    EventSystem::Install();
    std::vector<std::string> log;
    RectTransform* low = Canvas0(0);
    RectTransform* high = Canvas0(5);
    // The higher canvas gets its target first, so the result cannot come from the later object
    // winning. Comparing the whole log also shows that nothing reaches the two targets underneath.
    Target(high, "high", {100, 100, 200, 200}, &log);
    Target(low, "low", {100, 100, 200, 200}, &log);
    Target(low, "lowLater", {100, 100, 200, 200}, &log);  // drawn after "low" in the same canvas
    d.Tap({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"high:down:0", "high:up:0", "high:click:0"}));
    log.clear();
    auto* group = high->gameObject()->AddComponent<CanvasGroup>();
    // Set on the root, this lets touches through the whole upper canvas, and they fall to the
    // object drawn last in the lower one.
    group->blocksRaycasts = false;
    d.Tap({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"lowLater:down:0", "lowLater:up:0", "lowLater:click:0"}));
    log.clear();
    d.Tap({500, 500});
    EXPECT_TRUE(log.empty());
}

// One finger drags while the other rests, to show that drag state is kept per finger: the drag
// costs the first its click, and the second still gets one.
TEST(Events, DragSequencePerFingerWithoutClick) {
    testsupport::Driver d;
    EventSystem::Install();
    std::vector<std::string> log;
    RectTransform* c = Canvas0();
    Target(c, "a", {0, 0, 400, 400}, &log);
    Target(c, "b", {500, 0, 400, 400}, &log);
    d.TouchDown(0, {100, 100});
    d.TouchDown(1, {600, 100});
    d.Step();
    d.TouchMove(0, {104, 100});  // below the threshold
    d.Step();
    // Now 40 pixels from where it went down, the finger passes the threshold. Begin and the first
    // drag both arrive in this frame, and the next move adds the second drag; the 4 pixel move
    // before left no entry.
    d.TouchMove(0, {140, 100});
    d.Step();
    d.TouchMove(0, {150, 100});
    d.Step();
    d.TouchUp(0, {150, 100});
    d.TouchUp(1, {600, 100});
    d.Step();
    std::vector<std::string> a, b;
    // Split by target, because the order between the two fingers' events is not part of what is
    // checked.
    for (auto& e : log) (e[0] == 'a' ? a : b).push_back(e);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, (std::vector<std::string>{"a:down:0", "a:begin:0", "a:drag:0", "a:drag:0", "a:up:0", "a:end:0"}));
    EXPECT_EQ(b, (std::vector<std::string>{"b:down:1", "b:up:1", "b:click:1"}));
}

TEST(Events, ButtonListenersAndInteractable) {
    testsupport::Driver d;
    EventSystem::Install();
    RectTransform* c = Canvas0();
    RectTransform* r = Rt(c, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    r->gameObject()->AddComponent<Image>();
    auto* b = r->gameObject()->AddComponent<Button>();
    int n = 0, m = 0;
    // The id is kept so that this listener alone can be removed; the second one then shows that
    // the others still run.
    int id = b->onClick.AddListener([&] { ++n; });
    b->onClick.AddListener([&] { ++m; });
    d.Tap({50, 50});
    EXPECT_EQ(n, 1);
    EXPECT_EQ(m, 1);
    b->onClick.RemoveListener(id);
    // Press runs the listeners without a finger, and it obeys the interactable flag just as a tap
    // does.
    b->Press();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(m, 2);
    b->SetInteractable(false);
    d.Tap({50, 50});
    b->Press();
    EXPECT_EQ(m, 2);
    b->SetInteractable(true);
    b->SetEnabled(false);
    d.Tap({50, 50});
    EXPECT_EQ(m, 2);
    // Enabled again before the group is added, so that the group alone can be what stops the last
    // tap.
    b->SetEnabled(true);
    r->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    d.Tap({50, 50});
    EXPECT_EQ(m, 2);
}

// The base is 200 wide, so full deflection is 100 pixels from its centre: a finger at x = 350 over
// a centre at 300 reads 0.5.
TEST(Joystick, ClampsToUnitCircleAndReportsFinger) {
    testsupport::Driver d;
    EventSystem::Install();
    RectTransform* c = Canvas0();
    RectTransform* base = Rt(c, {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {200, 200});
    base->gameObject()->AddComponent<Image>();
    auto* j = base->gameObject()->AddComponent<Joystick>();
    RectTransform* base2 = Rt(c, {0, 0}, {0, 0}, {0.5f, 0.5f}, {800, 300}, {200, 200});
    base2->gameObject()->AddComponent<Image>();
    auto* j2 = base2->gameObject()->AddComponent<Joystick>();
    EXPECT_EQ(j->pointerId(), Joystick::kReleased);
    d.TouchDown(2, {350, 300});
    // Exactly on the second stick's centre: it is held although its direction is zero, so only the
    // pointer id tells held from released.
    d.TouchDown(3, {800, 300});
    d.Step();
    EXPECT_NEAR(j->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(j->Vertical(), 0, 1e-4f);
    int id = j->pointerId();
    EXPECT_NE(id, Joystick::kReleased);
    EXPECT_NE(j2->pointerId(), id);
    d.TouchMove(2, {600, 600});  // far outside: clamped to the circle
    d.Step();
    EXPECT_NEAR(j->Direction().magnitude(), 1, 1e-4f);
    // The pull of (300, 300) is shortened along its own direction, which leaves 0.7071 on both
    // axes; clamping each axis by itself would give 1 and 1.
    EXPECT_NEAR(j->Horizontal(), 0.70711f, 1e-3f);
    d.TouchMove(2, {301, 300});  // no dead zone
    d.Step();
    EXPECT_NEAR(j->Horizontal(), 0.01f, 1e-4f);
    d.TouchUp(2, {301, 300});
    d.Step();
    EXPECT_EQ(j->pointerId(), Joystick::kReleased);
    EXPECT_EQ(j->Direction(), Vector2(0, 0));
    // Lifting one finger releases only its own stick. The other finger is still down when its
    // stick is anchored anew below.
    EXPECT_NE(j2->pointerId(), Joystick::kReleased);
    j2->Reanchor({1, 1}, {-150, -160});
    EXPECT_EQ(base2->anchorMin(), Vector2(1, 1));
}

TEST(Joystick, APullInsideTheDeadZoneReadsZero) {
    testsupport::Driver d;
    EventSystem::Install();
    RectTransform* c = Canvas0();
    RectTransform* base = Rt(c, {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {200, 200});
    base->gameObject()->AddComponent<Image>();
    auto* j = base->gameObject()->AddComponent<Joystick>();
    j->deadZone = 0.2f;
    struct Case { float x; float want; };
    // The order counts, as this is one finger moving on: the last case returns into the dead zone
    // from outside. Outside it the pull is not rescaled, so 25 pixels read 0.25 and not a value
    // counted from the zone's edge.
    for (const Case& k : {Case{300, 0}, Case{315, 0}, Case{325, 0.25f}, Case{350, 0.5f}, Case{319, 0}}) {
        SCOPED_TRACE(k.x);
        // Only the first case finds the stick released. A finger resting in the dead zone still
        // holds it, so the later cases are moves.
        if (j->pointerId() == Joystick::kReleased) d.TouchDown(2, {k.x, 300});
        else d.TouchMove(2, {k.x, 300});
        d.Step();
        EXPECT_NEAR(j->Horizontal(), k.want, 1e-4f);
    }
    d.TouchUp(2, {319, 300});
    d.Step();
}

TEST(Slider, WholeNumbersClampAndNotify) {
    testsupport::Driver d;
    RectTransform* c = Canvas0();
    RectTransform* r = Rt(c, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 20});
    auto* s = r->gameObject()->AddComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The limit and rounding are set before any value. Neither call notifies here, as the list
    // below starts with the 4 that 3.6 rounds to, followed by the 10 that 42 is clamped to.
    s->SetMaxValue(10);
    s->SetWholeNumbers(true);
    s->SetValue(3.6f);
    s->SetValue(42);
    s->SetValueWithoutNotify(1);
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
    EXPECT_EQ(s->value(), 1);
    EXPECT_NEAR(s->normalizedValue(), 0.1f, 1e-6f);
}

// A canvas laid out for 1080 x 1920, half width and half height matched, with a button 40 units
// in from each side edge: kept to the reference width the buttons stay on a taller, narrower
// screen; at the reference shape or wider the scale is the one without the rule.
TEST(CanvasScaler, KeepReferenceWidthKeepsSideButtonsOnNarrowerScreens) {
    // Narrower means a width to height ratio below 1080 / 1920 = 0.5625, as with 1080 / 2340 =
    // 0.46. The first and fourth cases have exactly or more than that ratio and must keep the
    // plain scale.
    struct Case { int w, h; bool narrower; };
    const Case cases[] = {{540, 960, false}, {1080, 2340, true}, {720, 1600, true}, {1920, 1080, false}, {1080, 1920, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        testsupport::Driver d;
        d.SetScreen(c.w, c.h);
        RectTransform* root = Canvas0();
        auto* scaler = root->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = 0.5f;
        const Vector2 screen{static_cast<float>(c.w), static_cast<float>(c.h)};
        // Taken before the rule is switched on, so the same scaler supplies the value to compare
        // with.
        const float plain = scaler->ComputeScale(screen);
        scaler->keepReferenceWidth = true;
        // At 1080 x 2340 the width alone asks for a scale of 1 and the height for about 1.22. A
        // blend of the two leaves fewer than 1080 units across, while scaling by width keeps all
        // of them.
        EXPECT_FLOAT_EQ(scaler->ComputeScale(screen), c.narrower ? screen.x / 1080 : plain);
        RectTransform* left = Rt(root, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {300, 120}, "Left");
        RectTransform* right = Rt(root, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {300, 120}, "Right");
        // two buttons as wide as the reference allows: both ends inside the screen
        RectTransform* wide = Rt(root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {1000, 120}, "Wide");
        // The scaler was set up after the canvas was made, so the new scale has to reach the rects
        // before they are measured.
        Canvas::ForceUpdateCanvases();
        for (RectTransform* r : {left, right, wide}) {
            SCOPED_TRACE(r->gameObject()->name());
            Rect box = WorldRect(r);
            EXPECT_GE(box.xMin(), -1e-3f);
            EXPECT_LE(box.xMax(), screen.x + 1e-3f);
        }
    }
}
