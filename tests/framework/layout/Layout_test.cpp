/*
 * Checks layout from plain arithmetic up to components in a running scene. Text expressions are
 * evaluated first, alone and after UIAligner has put numbers in place of names, and then the
 * layout functions are called on hand-filled inputs whose results can be worked out on paper. The
 * scene tests then load a scene through the Driver, set component fields and step frames, since
 * several components act only at a given frame. Remembered scroll positions live in a static store
 * that outlasts a scene, so the test that relies on an empty entry erases it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "framework/layout/ExpressionEvaluator.h"
#include "framework/layout/Followers.h"
#include "framework/layout/LayoutComponents.h"
#include "framework/layout/LayoutMath.h"
#include "framework/layout/UIAligner.h"
#include "tests/engine/render/Offscreen.h"
#include "tests/engine/ui/UiParts.h"
#include "tests/support/Driver.h"

using namespace Orvex;

namespace {

// One row of the table; value is compared only when ok is true.
struct EvalCase {
    const char* text;
    bool ok;
    double value;
};

TEST(ExpressionEvaluatorTest, Table) {
    // Two kinds of bad name are covered: "gone" is known but holds NaN, while "sw" is not in the
    // map. Both must fail, so that no NaN reaches a layout.
    const std::map<std::string, double> vars = {{"pw", 800}, {"ch", 1920}, {"gone", std::nan("")}};
    // The accepted rows fix precedence, left-to-right grouping and signs: -3 * -(2 + 1) is -3 * -3
    // = 9. Among the refused ones, 1e400 is well formed but too large for a double, "1e" lacks its
    // exponent digits, and "2 3" leaves text over after a complete value.
    const EvalCase cases[] = {
        {"1 + 2 * 3", true, 7},
        {"(1 + 2) * 3", true, 9},
        {"10 - 4 - 3", true, 3},           // left to right
        {"48 / 4 / 2", true, 6},
        {"-3 * -(2 + 1)", true, 9},
        {"+2.5", true, 2.5},
        {".5 + 1.", true, 1.5},
        {"1e3 / 4", true, 250},
        {"2.5E-1 * 4", true, 1},
        {"pw * 0.5", true, 400},
        {"(ch - pw) / 2", true, 560},
        {"((((7))))", true, 7},
        {"  12  ", true, 12},
        {"1 / 0", false, 0},
        {"pw / (3 - 3)", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"1 +", false, 0},
        {"* 2", false, 0},
        {"(1 + 2", false, 0},
        {"1 + 2)", false, 0},
        {"()", false, 0},
        {"2 3", false, 0},
        {"1..2", false, 0},
        {"1e", false, 0},
        {"NaN", false, 0},
        {"gone + 1", false, 0},
        {"sw * 2", false, 0},
        {"2 ^ 3", false, 0},
        {"1,5", false, 0},
        {"1e400", false, 0},
    };
    for (const EvalCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::string err;
        auto v = ExpressionEvaluator::Evaluate(c.text, vars, &err);
        EXPECT_EQ(v.has_value(), c.ok) << err;
        // The second test keeps an unexpected failure from dereferencing an empty result; the
        // check above has already reported it.
        if (c.ok && v) {
            EXPECT_NEAR(*v, c.value, 1e-9);
        }
        // A refusal must explain itself, so the message may not stay empty.
        if (!c.ok) {
            EXPECT_FALSE(err.empty());
        }
    }
}

TEST(ExpressionEvaluatorTest, DeepOrLongInputIsRefusedNotCrashed) {
    std::string deep(100000, '(');
    EXPECT_FALSE(ExpressionEvaluator::Evaluate(deep));
    // The parentheses balance, so only the nesting can be the reason to refuse. 70 levels fail
    // here and 30 pass below, which puts the limit somewhere between.
    std::string nested = std::string(70, '(') + "1" + std::string(70, ')');
    EXPECT_FALSE(ExpressionEvaluator::Evaluate(nested));
    // A run of signs can nest as deeply as parentheses do without containing one, so it has to be
    // bounded too.
    std::string minus(3000, '-');
    EXPECT_FALSE(ExpressionEvaluator::Evaluate(minus + "1"));
    std::string ok = std::string(30, '(') + "1" + std::string(30, ')');
    EXPECT_EQ(ExpressionEvaluator::Evaluate(ok).value_or(0), 1);
}

TEST(UIAlignerTest, SubstitutesInOrderThenEvaluates) {
    UIAligner::Values v;
    v.Set("pw", 800);
    v.Set("ch", 1920.5f);
    EXPECT_EQ(UIAligner::Substitute("pw * 0.5", v), "800 * 0.5");
    // Each occurrence is replaced, not only the first, and the text between the names stays
    // untouched.
    EXPECT_EQ(UIAligner::Substitute("ch-pw+pw", v), "1920.5-800+800");
    // A name without a value becomes the text NaN, which the evaluator refuses. A missing size
    // therefore ends as a failed expression and not as a zero.
    EXPECT_EQ(UIAligner::Substitute("sh", v), "NaN");
    EXPECT_FLOAT_EQ(UIAligner::Eval(UIAligner::Substitute("pw * 0.5", v)).value_or(-1), 400);
    EXPECT_FALSE(UIAligner::Eval(UIAligner::Substitute("sh", v)));
}

TEST(LayoutMathTest, HorizontalExamples) {
    // The cells take the row's height of 100 and come out square, so they start every 100 + 10 =
    // 110 units.
    layout::HorizontalInput in;
    in.width = 500;
    in.height = 100;
    in.count = 3;
    in.spacing = 10;
    auto r = layout::Horizontal(in);
    ASSERT_TRUE(r.applied);
    ASSERT_EQ(r.cells.size(), 3u);
    const float xs[] = {0, 110, 220};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(r.cells[i].x, xs[i]);
        EXPECT_FLOAT_EQ(r.cells[i].w, 100);
        EXPECT_FLOAT_EQ(r.cells[i].h, 100);
    }
    // The fitted width is returned only on request; with autoFitWidth it is 3 * 100 + 2 * 10 =
    // 320.
    EXPECT_FALSE(r.width);
    in.autoFitWidth = true;
    EXPECT_FLOAT_EQ(layout::Horizontal(in).width.value_or(0), 320);

    // The 330 is three steps of 110 and includes a gap after the last cell; the extra 10 takes
    // that gap back, so the result equals (500 - 320) / 2.
    in.isCenter = true;  // (10 + 500 - 330) / 2
    EXPECT_FLOAT_EQ(layout::Horizontal(in).cells[0].x, 90);

    // Adaptive spacing: clamped to the bounds; one child gives 0.
    in.isCenter = false;
    // From here the spacing is computed from the room left over, and the fixed 10 no longer
    // counts.
    in.adaptiveSpacing = true;
    EXPECT_FLOAT_EQ(layout::Horizontal(in).spacing, 100);  // (500 - 300) / 2
    in.maxSpacing = 50;
    EXPECT_FLOAT_EQ(layout::Horizontal(in).spacing, 50);
    // Three cells of 100 do not fit into 200: (200 - 300) / 2 is -50, which the lower bound raises
    // to 5.
    in.width = 200;
    in.minSpacing = 5;
    EXPECT_FLOAT_EQ(layout::Horizontal(in).spacing, 5);
    // With one child there are no gaps to divide by, and the result is 0 even though minSpacing is
    // 5.
    in.count = 1;
    EXPECT_FLOAT_EQ(layout::Horizontal(in).spacing, 0);

    // No children, or a zero cell ratio, gives a result marked as not applied, so callers must
    // test applied before using the cells.
    in.count = 0;
    EXPECT_FALSE(layout::Horizontal(in).applied);
    in.count = 2;
    in.cellRatio = 0;
    EXPECT_FALSE(layout::Horizontal(in).applied);
}

TEST(LayoutMathTest, GridExamples) {
    layout::GridInput in;
    // The third value moves the cells down by 7, and the third and fourth both add to the fitted
    // height.
    in.padding = {0, 0, 7, 9};
    in.width = 320;
    in.height = 50;
    // Seven cells in three columns need three rows, the last holding one cell. The cell width is
    // (320 - 2 * 10) / 3 = 100, and the height is 3 * 100 + 2 * 10 = 320 before padding. The given
    // height of 50 does not limit it.
    in.count = 7;
    in.columns = 3;
    in.hSpacing = 10;
    in.vSpacing = 10;
    auto r = layout::Grid(in);
    ASSERT_TRUE(r.applied);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(r.cells[i].w, 100);
        EXPECT_FLOAT_EQ(r.cells[i].h, 100);
        EXPECT_FLOAT_EQ(r.cells[i].x, 110.0f * static_cast<float>(i % 3));
        EXPECT_FLOAT_EQ(r.cells[i].y, 110.0f * static_cast<float>(i / 3) + 7);
    }
    EXPECT_FLOAT_EQ(r.height.value_or(0), 320 + 7 + 9);

    // Relative spacing with one column: no gaps, no division by zero.
    in.isRelative = true;
    in.columns = 1;
    r = layout::Grid(in);
    EXPECT_FLOAT_EQ(r.hS, 0);
    EXPECT_FLOAT_EQ(r.vS, 0);
    EXPECT_FLOAT_EQ(r.cells[0].w, 320);
    in.columns = 3;
    // A relative spacing is a share of the width, divided among the gaps between columns, here
    // two.
    in.hSpacing = 0.1f;  // 0.1 * 320 / 2
    EXPECT_FLOAT_EQ(layout::Grid(in).hS, 16);

    // Depending on the height: cells from the rows, width fitted.
    layout::GridInput d;
    d.width = 1000;
    d.height = 210;
    d.count = 4;
    d.columns = 2;
    d.rows = 2;
    d.hSpacing = 10;
    d.vSpacing = 10;
    // The cell height now comes from the rows, (210 - 10) / 2 = 100, and the fitted width from the
    // columns, 2 * 100 + 10 = 210. Centring in 1000 puts the first cell at 395, which equals (1000
    // - 210) / 2.
    d.dependHeight = true;
    d.autoCenter = true;
    r = layout::Grid(d);
    EXPECT_FLOAT_EQ(r.cells[0].h, 100);
    EXPECT_FLOAT_EQ(r.cells[0].w, 100);
    EXPECT_FLOAT_EQ(r.cells[0].x, (10 + 1000 - 220) / 2.0f);
    EXPECT_FLOAT_EQ(r.width.value_or(0), 210);

    in.columns = 0;
    EXPECT_FALSE(layout::Grid(in).applied);
}

TEST(LayoutMathTest, VerticalExamples) {
    layout::VerticalInput in;
    in.autoFitHeight = true;
    auto r = layout::Vertical(in);
    // Default input is not applied, yet autoFitHeight still yields a height of 1, so height can be
    // present when applied is false.
    EXPECT_FALSE(r.applied);
    EXPECT_FLOAT_EQ(r.height.value_or(0), 1);
    in.width = 200;
    in.count = 3;
    // The ratio is width over height, so cells 200 wide are 100 high. The relative spacing comes
    // to 50 here, which makes a step of 150: the third cell starts at 300 + 4 and ends at 404, and
    // the lower padding brings the height to 410.
    in.cellRatio = 2;
    in.spacing = 0.5f;
    in.isRelative = true;
    in.padding = {0, 0, 4, 6};
    r = layout::Vertical(in);
    ASSERT_EQ(r.cells.size(), 3u);
    EXPECT_FLOAT_EQ(r.cells[1].y, 150 + 4);
    EXPECT_FLOAT_EQ(r.cells[2].h, 100);
    EXPECT_FLOAT_EQ(r.height.value_or(0), 100 + 304 + 6);
}

TEST(LayoutMathTest, StretchVelocityInsetsFit) {
    layout::StretchInput s;
    // Half extents of 1 mean a sprite 2 by 2. A padding of 10 percent on each side leaves 8 by 16
    // of the view, so the separate factors are 4 and 8. Keeping the aspect takes the smaller one
    // by default, and FILL takes the larger.
    s.halfExtents = {1, 1};
    s.view = {10, 20};
    s.percentage = true;
    s.widthPadding = s.heightPadding = 10;
    s.preserveAspect = true;
    auto f = layout::StretchFactors(s);
    ASSERT_TRUE(f);
    EXPECT_FLOAT_EQ(f->x, 4);
    EXPECT_FLOAT_EQ(f->y, 4);
    s.mode = layout::PreserveAspectMode::FILL;
    EXPECT_FLOAT_EQ(layout::StretchFactors(s)->x, 8);
    s.preserveAspect = false;
    s.percentage = false;
    // In pixels, 10 of 100 across a view 10 wide is one unit, so (10 - 2) / 2 = 4 and (20 - 2) / 2
    // = 9.
    s.screenPixels = {100, 200};  // 10 px = 1 world unit on each side
    f = layout::StretchFactors(s);
    EXPECT_FLOAT_EQ(f->x, 4);
    EXPECT_FLOAT_EQ(f->y, 9);
    // A sprite without width has no factor that could stretch it, so the result is empty instead
    // of infinite.
    s.halfExtents = {0, 1};
    EXPECT_FALSE(layout::StretchFactors(s));

    // The length of (6, 8) is 10, twice the limit, so both parts are halved and the direction is
    // kept. The shorter vector below passes through unchanged.
    engine::Vector2 v = layout::LimitVelocity({6, 8}, 5);
    EXPECT_FLOAT_EQ(v.x, 3);
    EXPECT_FLOAT_EQ(v.y, 4);
    v = layout::LimitVelocity({1, 1}, 5);
    EXPECT_FLOAT_EQ(v.x, 1);

    auto none = layout::SafeAreaInsets({0, 0, 1080, 1920}, {1080, 1920}, {540, 960}, true, true, true, true);
    EXPECT_FLOAT_EQ(none.left + none.right + none.top + none.bottom, 0);
    // The safe area starts 60 above the bottom and ends at 60 + 1780 = 1840, which leaves 80 at
    // the top. The canvas is half the screen's size, so the insets are 30 and 40 in canvas units.
    auto notch = layout::SafeAreaInsets({0, 60, 1080, 1780}, {1080, 1920}, {540, 960}, true, true, true, true);
    EXPECT_FLOAT_EQ(notch.top, 40);
    EXPECT_FLOAT_EQ(notch.bottom, 30);
    // The same notch with the first two switches off gives no top inset.
    auto off = layout::SafeAreaInsets({0, 60, 1080, 1780}, {1080, 1920}, {540, 960}, false, false, true, true);
    EXPECT_FLOAT_EQ(off.top, 0);

    // One scale serves both sides: min(400 / 200, 400 / 100) = 2. Content smaller than the frame
    // is therefore enlarged.
    engine::Vector2 d = layout::FitInside({200, 100}, {400, 400});
    EXPECT_FLOAT_EQ(d.x, 400);
    EXPECT_FLOAT_EQ(d.y, 200);
    d = layout::FitInside({100, 200}, {400, 400});
    EXPECT_FLOAT_EQ(d.x, 200);
    EXPECT_FLOAT_EQ(d.y, 400);
}

// Gives each test its own Driver and a newly loaded empty scene, so objects are created straight
// into it. The load is asserted in SetUp because a fatal failure there keeps the test body from
// running without a scene.
class LayoutSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRegistry::Register("LayoutScene", [](engine::Scene&) {});
        ASSERT_TRUE(driver.LoadScene("LayoutScene"));
    }
    // Creates the object with a RectTransform as its transform from the start; the static_cast
    // depends on that, so CreateWith must not be swapped for Create.
    engine::RectTransform* UI(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
        auto* g = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(g->transform());
        rt->SetSizeDelta(size);
        return rt;
    }
    testsupport::Driver driver;
};

TEST_F(LayoutSceneTest, FollowersCopyTheirTarget) {
    engine::GameObject* target = engine::GameObject::Create("Caster");
    target->transform()->SetPosition({1, 2, 3});
    target->transform()->SetLocalScale({2, 4, 6});
    engine::GameObject* shadow = engine::GameObject::Create("Shadow");
    PositionHook* ph;
    {
        engine::BuildScope scope;
        ph = shadow->AddComponent<PositionHook>();
        ph->target = target->transform();
        ph->delta = {0.6f, -0.45f, 0};
        // Counts frames: the position is still 0 after two steps and copied in the third, while
        // the scale hook, set to update at start, has already acted by then.
        ph->updateAtIthFrameAfterStart = 3;
        auto* sh = shadow->AddComponent<ScaleHook>();
        sh->target = target->transform();
        // Half of the target's scale: 4 * 0.5 = 2 on the y axis.
        sh->ratio = 0.5f;
        sh->updateAtStart = true;
    }
    driver.Step(2);
    EXPECT_FLOAT_EQ(shadow->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(shadow->transform()->localScale().y, 2);
    driver.Step(1);
    EXPECT_FLOAT_EQ(shadow->transform()->position().x, 1.6f);
    EXPECT_FLOAT_EQ(shadow->transform()->position().y, 1.55f);
    target->transform()->SetPosition({5, 5, 5});
    // Three more frames make a full count again, so a hook that restarted its counter would be
    // caught here.
    driver.Step(3);
    EXPECT_FLOAT_EQ(shadow->transform()->position().x, 1.6f);  // once only

    auto* rh = shadow->AddComponent<RotationHook>();
    rh->target = target->transform();
    rh->updateEveryFrame = true;
    // The angle is set as -90 and reads back as 270, the same turn.
    target->transform()->SetEulerAngles({0, 0, -90});
    driver.Step(2);
    EXPECT_NEAR(shadow->transform()->eulerAngles().z, 270, 1e-3);
}

TEST_F(LayoutSceneTest, AlignerPlacesByExpressionsAndRemovesItself) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    engine::RectTransform* parent = UI("Parent", root->transform(), {800, 600});
    engine::RectTransform* own = UI("Own", parent, {50, 50});
    // No position expression is given below, so this position must survive the alignment.
    own->SetAnchoredPosition({7, 9});
    UIAligner* a;
    {
        engine::BuildScope scope;
        a = own->gameObject()->AddComponent<UIAligner>();
        // The parent is 800 wide, giving 400; the canvas is 1920 high, giving (1920 - 1720) / 2 =
        // 100.
        a->width = "pw * 0.5";
        a->height = "(ch - 1720) / 2";
    }
    driver.Step(2);
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 400);
    EXPECT_FLOAT_EQ(own->sizeDelta().y, 100);
    EXPECT_FLOAT_EQ(own->anchoredPosition().x, 7);
    EXPECT_FLOAT_EQ(own->anchoredPosition().y, 9);
    // A successful alignment removes the component, so the pointer a must not be used from here
    // on.
    EXPECT_EQ(own->gameObject()->GetComponent<UIAligner>(), nullptr);

    // No sprite on the object: the expression fails and the component stays.
    engine::RectTransform* other = UI("Other", parent, {50, 50});
    UIAligner* b;
    {
        engine::BuildScope scope;
        b = other->gameObject()->AddComponent<UIAligner>();
        b->height = "sh";
        // This expression is valid by itself, but the width stays 50: one failed expression holds
        // back the whole alignment and nothing is half applied.
        b->width = "pw";
    }
    driver.Step(2);
    EXPECT_NE(other->gameObject()->GetComponent<UIAligner>(), nullptr);
    EXPECT_FLOAT_EQ(other->sizeDelta().x, 50);
}

TEST_F(LayoutSceneTest, AlignerParametersRoundTrip) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1000, 2000});
    engine::RectTransform* own = UI("Own", root->transform(), {250, 500});
    own->SetAnchoredPosition({100, -200});
    auto* a = own->gameObject()->AddComponent<UIAligner>();
    // Turns the current placement into expressions: 250 of a canvas 1000 wide becomes a factor of
    // 0.25.
    a->SetStringParameters();
    EXPECT_EQ(a->width, "(cw) * (0.25)");
    // Size and position are spoiled on purpose, so the values checked below can only come from the
    // expressions.
    own->SetSizeDelta({1, 1});
    own->SetAnchoredPosition({0, 0});
    // The edge expressions are emptied, which leaves the size and position ones to place the rect.
    a->left = a->right = a->top = a->bottom = "";
    ASSERT_TRUE(a->Align());
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 250);
    EXPECT_FLOAT_EQ(own->sizeDelta().y, 500);
    EXPECT_FLOAT_EQ(own->anchoredPosition().y, -200);
    a->ClearStringParameters();
    EXPECT_TRUE(a->posX.empty() && a->top.empty());
}

TEST_F(LayoutSceneTest, HorizontalGroupPlacesChildrenInTheLayoutPass) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    engine::RectTransform* group = UI("Row", root->transform(), {500, 100});
    auto* row = group->gameObject()->AddComponent<ResponsiveHorizontalLayout>();
    row->spacing = 10;
    row->autoFitWidth = true;
    std::vector<engine::RectTransform*> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(UI("Tile" + std::to_string(i), group, {10, 10}));
    // Runs the layout pass directly, so no frame has to be stepped before the children are
    // measured.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(kids[static_cast<size_t>(i)]->sizeDelta().x, 100);
        // Measured from the first child, so the check holds wherever the row itself begins.
        EXPECT_FLOAT_EQ(kids[static_cast<size_t>(i)]->offsetMin().x - kids[0]->offsetMin().x, 110.0f * static_cast<float>(i));
    }
    EXPECT_FLOAT_EQ(group->rect().width, 320);
    EXPECT_FLOAT_EQ(row->hS, 10);
}

TEST(ScrollingPositionCacherTest, FirstOpenShowsTheTopThenRemembers) {
    EXPECT_FLOAT_EQ(ScrollingPositionCacher::Restore("GamesList"), 1);
    ScrollingPositionCacher::Remember("GamesList", 0.5f);
    EXPECT_FLOAT_EQ(ScrollingPositionCacher::Restore("GamesList"), 0.5f);
    // NaN must not come back as a scroll position; Restore then answers 1, as for a name it has
    // not seen.
    ScrollingPositionCacher::Remember("GamesList", std::nanf(""));
    EXPECT_FLOAT_EQ(ScrollingPositionCacher::Restore("GamesList"), 1);
}

// A list 1200 high in a view 400 high, its position remembered under the view's name.
void BuildScrollList(engine::Scene&) {
    engine::RectTransform* view =
        uitest::Rt(uitest::Canvas0(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}, "GamesListView");
    // Anchored along the view's top edge: the width follows the view and 1200 is the height. That
    // leaves 1200 - 400 = 800 to scroll, so a normalized position of 0.5 is 400 units down.
    engine::RectTransform* content = uitest::Rt(view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200}, "Content");
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->inertia = false;
    view->gameObject()->AddComponent<ScrollingPositionCacher>();
}

TEST(ScrollingPositionCacherTest, TheComponentRestoresAtStartAndStoresWhenSwitchedOff) {
    testsupport::Driver driver;
    driver.SetScreen(1000, 1000);
    // The store is static and may hold this name from an earlier run in the same process, which
    // would spoil the first-open check.
    ScrollingPositionCacher::vPs().erase("GamesListView");
    engine::SceneRegistry::Register("ScrollList", BuildScrollList);
    engine::SceneRegistry::Register("ScrollElsewhere", [](engine::Scene&) {});
    // Looks the object up on each call, because every load of the scene builds a new ScrollRect
    // and a kept pointer would go stale.
    auto scrollView = [] { return engine::FindObjectOfType<engine::ScrollRect>(); };
    ASSERT_TRUE(driver.LoadScene("ScrollList"));
    driver.Step(1);
    auto* cacher = engine::FindObjectOfType<ScrollingPositionCacher>();
    ASSERT_NE(cacher, nullptr);
    // BuildScrollList does not set this field, so the component has found the ScrollRect by
    // itself.
    EXPECT_EQ(cacher->scrollView.get(), scrollView());
    EXPECT_NEAR(scrollView()->verticalNormalizedPosition(), 1, 1e-4);  // the first open shows the top
    scrollView()->SetVerticalNormalizedPosition(0.5f);
    driver.Step(1);
    // leaving the scene stores the middle; coming back shows it again
    ASSERT_TRUE(driver.LoadScene("ScrollElsewhere"));
    EXPECT_NEAR(ScrollingPositionCacher::vPs()["GamesListView"], 0.5f, 1e-4);
    ASSERT_TRUE(driver.LoadScene("ScrollList"));
    driver.Step(1);
    EXPECT_NEAR(scrollView()->verticalNormalizedPosition(), 0.5f, 1e-4);
    // switched off in the scene: stored at once
    scrollView()->SetVerticalNormalizedPosition(0.25f);
    // No frame is stepped after this, so the position has to be stored within the call.
    engine::FindObjectOfType<ScrollingPositionCacher>()->SetEnabled(false);
    EXPECT_NEAR(ScrollingPositionCacher::vPs()["GamesListView"], 0.25f, 1e-4);
}

// The stretcher fills its camera's view, which is not the screen's shape when the camera draws
// into part of the screen.
TEST(SpriteStretcherTest, SizesFromTheCameraNotTheScreen) {
    testsupport::Driver driver;
    driver.SetScreen(1000, 1000);
    engine::SceneRegistry::Register("StretchScene", [](engine::Scene&) {});
    ASSERT_TRUE(driver.LoadScene("StretchScene"));
    engine::Camera* cam = rendertest::MainCamera();
    // The orthographic size is half the view's height, so the view is 10 high. Its pixel area is
    // 500 by 1000, which makes it 5 wide; going by the square screen would give 10.
    cam->orthographicSize = 5;
    cam->rect = engine::Rect(0, 0, 0.5f, 1);  // the left half: a view 5 wide, 10 high
    engine::GameObject* g = engine::GameObject::Create("Backdrop");
    auto* sr = g->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprites::Shape(engine::ShapeKind::Rectangle, engine::Color::white());
    auto* stretcher = g->AddComponent<SpriteStretcher>();
    stretcher->percentage = true;
    driver.Step(1);
    const engine::Vector3 size = sr->bounds().size();
    EXPECT_NEAR(size.x, 5, 1e-3);
    EXPECT_NEAR(size.y, 10, 1e-3);
}

}  // namespace
