// Camera metrics, UI rectangle edges and overlaps, and renderer and sprite sizes.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/resets/FrameworkResets.h"
#include "framework/utils/BoundSizeExtension.h"
#include "framework/utils/RectTransformUtility.h"
#include "framework/utils/Supporter.h"
#include "tests/support/Driver.h"

using namespace Orvex;
using engine::Camera;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Handed to the edge setters as the value that means "leave this as it is".
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Compares all three components with a small tolerance for float rounding. A failure is reported
// at these lines, so the tables name their case with SCOPED_TRACE.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterFrameworkResets(); }
    // The tag decides whether the camera is found when a test passes none: "MainCamera" is,
    // "Untagged" isn't. The size is half the visible height. The 90 degree field of view makes the
    // perspective sums easy, because half the visible height then equals the distance.
    Camera* MakeCamera(const std::string& tag, Vector3 at, bool orthographic, float size) {
        GameObject* g = GameObject::Create("camera " + tag);
        g->SetTag(tag);
        g->transform()->SetPosition(at);
        auto* cam = g->AddComponent<Camera>();
        cam->orthographic = orthographic;
        cam->orthographicSize = size;
        cam->fieldOfView = 90;
        return cam;
    }
    // A 1000 x 2000 parent at the origin and a child stretched over it (no insets yet).
    RectTransform* Stretched() {
        // CreateWith gives the object a RectTransform as its transform, which is what makes the
        // static_cast below valid.
        GameObject* p = GameObject::CreateWith<RectTransform>("parent");
        auto* parent = static_cast<RectTransform*>(p->transform());
        parent->SetSizeDelta({1000, 2000});
        GameObject* c = GameObject::CreateWith<RectTransform>("child", parent);
        auto* rt = static_cast<RectTransform*>(c->transform());
        // With the anchors in the parent's corners, size delta and position are relative to the
        // parent. Zero for both puts each edge on the parent's edge, so all insets start at 0.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        return rt;
    }
    // A centred rectangle of its own size, placed at a world point.
    RectTransform* Box(Vector2 centre, Vector2 size) {
        // Without a parent to stretch over, the size delta is the size itself. It may be negative;
        // the overlap table uses that.
        GameObject* g = GameObject::CreateWith<RectTransform>("box");
        auto* rt = static_cast<RectTransform*>(g->transform());
        rt->SetSizeDelta(size);
        rt->SetPosition({centre.x, centre.y, 0});
        return rt;
    }
    testsupport::Driver driver;  // 1080 x 1920
};

TEST_F(SceneUtilitiesTest, OrthographicSizesFollowTheCameraAndTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        float size;
        engine::Rect viewport;
        float expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {"portrait phone", 1080, 1920, 5, {0, 0, 1, 1}, 5.625f, 10},
        {"landscape", 1920, 1080, 3, {0, 0, 1, 1}, 10.666667f, 6},
        {"left half of the screen", 1080, 1920, 5, {0, 0, 0.5f, 1}, 2.8125f, 10},
    };
    // Height is twice the camera size, and width is height times aspect: 10 * 1080 / 1920 = 5.625,
    // and 6 * 1920 / 1080 = 10.667. A viewport half as wide halves the width to 2.8125 and leaves
    // the height alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        driver.SetScreen(c.width, c.height);
        Camera* cam = MakeCamera("MainCamera", {0, 0, -10}, true, c.size);
        cam->rect = c.viewport;
        auto [w, h] = Supporter::GetCameraOrthographicSize(cam);
        EXPECT_NEAR(w, c.expectedWidth, 1e-4f);
        EXPECT_NEAR(h, c.expectedHeight, 1e-4f);
        // Without an argument the main camera is measured, so the numbers must match those of the
        // camera passed above.
        auto [mw, mh] = Supporter::GetCameraOrthographicSize();
        EXPECT_NEAR(mw, c.expectedWidth, 1e-4f);
        EXPECT_NEAR(mh, c.expectedHeight, 1e-4f);
        EXPECT_NEAR(Supporter::orthoWidth(), c.expectedWidth, 1e-4f);
        EXPECT_NEAR(Supporter::orthoHeight(), c.expectedHeight, 1e-4f);
        // Removed at once, so that the next case can't find this camera as the main one.
        engine::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(SceneUtilitiesTest, TheGivenCameraIsMeasuredAndTheMainOneByDefault) {
    MakeCamera("MainCamera", {0, 0, -10}, true, 5);
    Camera* other = MakeCamera("Untagged", {0, 0, -10}, true, 2);
    // The camera passed in wins over the main one: twice 2 is 4, while the default below still
    // gives twice 5.
    EXPECT_FLOAT_EQ(Supporter::GetCameraOrthographicSize(other).second, 4);
    EXPECT_FLOAT_EQ(Supporter::orthoHeight(), 10);
}

TEST_F(SceneUtilitiesTest, WithoutACameraTheSizesAreZeroAndReported) {
    engine::LogCapture log;
    EXPECT_EQ(Supporter::orthoWidth(), 0);
    EXPECT_EQ(Supporter::orthoHeight(), 0);
    EXPECT_EQ(Supporter::GetCameraOrthographicSize(nullptr), (std::pair<float, float>{0, 0}));
    auto [bl, br, tl, tr] = Supporter::GetScreenBoundsInWorldUnit(10);
    for (Vector3 v : {bl, br, tl, tr}) ExpectNear(v, {0, 0, 0});
    // A main camera that existed and was destroyed must count as no camera, not as a leftover
    // pointer to measure.
    Camera* gone = MakeCamera("MainCamera", {0, 0, -10}, true, 5);
    engine::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(Supporter::orthoHeight(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no camera to measure"));
}

TEST_F(SceneUtilitiesTest, ScreenCornersComeBottomLeftBottomRightTopLeftTopRight) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 at;
        float distance;
        Vector3 bl, br, tl, tr;
    };
    // 1080 x 1920: aspect 0.5625; the perspective camera sees 90 degrees vertically
    const Case cases[] = {
        {"orthographic at z -10, to the plane z 0", true, {0, 0, -10}, 10,
         {-2.8125f, -5, 0}, {2.8125f, -5, 0}, {-2.8125f, 5, 0}, {2.8125f, 5, 0}},
        {"orthographic moved", true, {1, 2, -10}, 4,
         {-1.8125f, -3, -6}, {3.8125f, -3, -6}, {-1.8125f, 7, -6}, {3.8125f, 7, -6}},
        {"perspective, 2 units ahead", false, {0, 0, 0}, 2,
         {-1.125f, -2, 2}, {1.125f, -2, 2}, {-1.125f, 2, 2}, {1.125f, 2, 2}},
    };
    // An orthographic view is 5 units up and 2.8125 to each side at every distance, so the
    // distance moves only z: -10 + 4 = -6. The moved camera shifts the corners by (1, 2), for
    // example 1 - 2.8125 = -1.8125. In the perspective view the size grows with the distance: 2
    // units ahead, half the height is 2 and half the width 2 * 0.5625 = 1.125.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* cam = MakeCamera("MainCamera", c.at, c.orthographic, 5);
        auto [bl, br, tl, tr] = Supporter::GetScreenBoundsInWorldUnit(c.distance, cam);
        ExpectNear(bl, c.bl);
        ExpectNear(br, c.br);
        ExpectNear(tl, c.tl);
        ExpectNear(tr, c.tr);
        // Leaving out the camera has to give the main camera's corners, here the same camera as
        // above.
        auto [mbl, mbr, mtl, mtr] = Supporter::GetScreenBoundsInWorldUnit(c.distance);
        ExpectNear(mbl, c.bl);
        ExpectNear(mtr, c.tr);
        engine::DestroyImmediate(cam->gameObject());
    }
}

// Runs each setter and getter pair through one table. Left and bottom are stored as they are in
// offsetMin, but right and top are stored negated in offsetMax: SetRight with 20 leaves (-20, 0),
// and GetRight turns it back into 20.
TEST_F(SceneUtilitiesTest, EdgeSettersChangeOneComponentAndGettersReadItBack) {
    using Set = void (*)(RectTransform*, float);
    using Get = float (*)(const RectTransform*);
    struct Case {
        const char* name;
        Set set;
        Get get;
        float value;
        Vector2 (*raw)(const RectTransform*);  // the stored two-vector
        Vector2 stored;                          // it after setting from (0, 0)
    };
    // These lambdas capture nothing, so they convert to the plain function pointers that the table
    // holds.
    auto offsetMin = [](const RectTransform* r) { return r->offsetMin(); };
    auto offsetMax = [](const RectTransform* r) { return r->offsetMax(); };
    auto anchored = [](const RectTransform* r) { return r->anchoredPosition(); };
    auto sizeDelta = [](const RectTransform* r) { return r->sizeDelta(); };
    const Case cases[] = {
        {"left", RectTransformUtility::SetLeft, RectTransformUtility::GetLeft, 15, offsetMin, {15, 0}},
        {"right", RectTransformUtility::SetRight, RectTransformUtility::GetRight, 20, offsetMax, {-20, 0}},
        {"top", RectTransformUtility::SetTop, RectTransformUtility::GetTop, 25, offsetMax, {0, -25}},
        {"bottom", RectTransformUtility::SetBottom, RectTransformUtility::GetBottom, 30, offsetMin, {0, 30}},
        {"anchored x", RectTransformUtility::SetAnchoredX, RectTransformUtility::GetAnchoredX, 35, anchored, {35, 0}},
        {"anchored y", RectTransformUtility::SetAnchoredY, RectTransformUtility::GetAnchoredY, -40, anchored, {0, -40}},
        {"width", RectTransformUtility::SetWidth, RectTransformUtility::GetWidth, 45, sizeDelta, {45, 0}},
        {"height", RectTransformUtility::SetHeight, RectTransformUtility::GetHeight, 50, sizeDelta, {0, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rectangle for each case, so the component that isn't set is still 0. Comparing the
        // whole vector then shows that the setter left it alone.
        RectTransform* rt = Stretched();
        c.set(rt, c.value);
        EXPECT_EQ(c.raw(rt), c.stored);
        // For width and height this is the stored size delta. On a stretched child it is the
        // difference from the parent's size, so 45 is not the full width.
        EXPECT_FLOAT_EQ(c.get(rt), c.value);
        // NaN changes nothing
        Vector2 before = c.raw(rt);
        c.set(rt, NaN);
        EXPECT_EQ(c.raw(rt), before);
        EXPECT_FLOAT_EQ(c.get(rt), c.value);
    }
}

TEST_F(SceneUtilitiesTest, InsetsArePositiveInwardOnEverySide) {
    RectTransform* rt = Stretched();
    RectTransformUtility::SetLeft(rt, 10);
    RectTransformUtility::SetRight(rt, 20);
    RectTransformUtility::SetTop(rt, 30);
    RectTransformUtility::SetBottom(rt, 40);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // parent spans (-500, -1000) to (500, 1000)
    ExpectNear(corners[0], {-490, -960, 0});
    // Corner 0 is the bottom left and corner 2 the top right. Each inset moves its edge inward:
    // -500 + 10 = -490, -1000 + 40 = -960, 500 - 20 = 480 and 1000 - 30 = 970.
    ExpectNear(corners[2], {480, 970, 0});
    // Left and bottom share one stored vector, right and top the other. Reading all four after the
    // last set shows that no setter overwrote its neighbour.
    EXPECT_FLOAT_EQ(RectTransformUtility::GetLeft(rt), 10);
    EXPECT_FLOAT_EQ(RectTransformUtility::GetRight(rt), 20);
    EXPECT_FLOAT_EQ(RectTransformUtility::GetTop(rt), 30);
    EXPECT_FLOAT_EQ(RectTransformUtility::GetBottom(rt), 40);
    // SetWidth (rt, NaN) leaves the size unchanged
    Vector2 size = rt->sizeDelta();
    RectTransformUtility::SetWidth(rt, NaN);
    EXPECT_EQ(rt->sizeDelta(), size);
}

TEST_F(SceneUtilitiesTest, AnAbsentRectangleIsReportedAndReadsAsZero) {
    engine::LogCapture log;
    RectTransformUtility::SetLeft(nullptr, 5);
    EXPECT_EQ(RectTransformUtility::GetWidth(nullptr), 0);
    // The Ref is kept so that the test can ask about a rectangle after its object is destroyed;
    // that has to be treated like a null one.
    engine::Ref<RectTransform> gone(Box({0, 0}, {10, 10}));
    engine::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(RectTransformUtility::GetHeight(gone.get()), 0);
    EXPECT_EQ(RectTransformExtensions::GetWorldSapceRect(nullptr), engine::Rect());
    // One absent rectangle is enough for the answer to be false, even though the other is real.
    EXPECT_FALSE(RectTransformExtensions::Overlaps(nullptr, Box({0, 0}, {10, 10})));
    // The warning names the function that was called, so the log tells which call had no
    // rectangle.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "RectTransformUtility: SetLeft was given no rectangle"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "RectTransformUtility: GetHeight was given no rectangle"));
}

TEST_F(SceneUtilitiesTest, TheWorldRectangleIsTheCarriedCentreWithTheLocalSizeUnscaled) {
    GameObject* p = GameObject::Create("scaled parent");
    p->transform()->SetPosition({100, 50, 0});
    // The scale of 2 is what separates the two rules under test: it applies to the way to the
    // centre, but not to the size.
    p->transform()->SetLocalScale({2, 2, 1});
    GameObject* g = GameObject::CreateWith<RectTransform>("rect", p->transform());
    auto* rt = static_cast<RectTransform*>(g->transform());
    rt->SetSizeDelta({40, 20});
    rt->SetPivot({0, 0});  // the local centre is (20, 10) from the pivot
    rt->SetLocalPosition({5, 5, 0});
    // centre: 100 + 2 * (5 + 20) = 150, 50 + 2 * (5 + 10) = 80
    EXPECT_EQ(RectTransformExtensions::GetWorldSapceRect(rt), engine::Rect(130, 70, 40, 20));
}

TEST_F(SceneUtilitiesTest, RectanglesOverlapOnlyWithSharedArea) {
    struct Case {
        const char* name;
        Vector2 centreA, sizeA, centreB, sizeB;
        bool allowInverse, expected;
    };
    const Case cases[] = {
        {"crossing", {0, 0}, {10, 10}, {5, 5}, {10, 10}, false, true},
        {"one inside the other", {0, 0}, {10, 10}, {1, 1}, {2, 2}, false, true},
        {"sharing an edge", {0, 0}, {10, 10}, {10, 0}, {10, 10}, false, false},
        {"sharing a corner", {0, 0}, {10, 10}, {10, 10}, {10, 10}, false, false},
        {"apart", {0, 0}, {10, 10}, {30, 0}, {10, 10}, false, false},
        {"negative width as given", {0, 0}, {-100, 50}, {0, 0}, {80, 50}, false, false},
        {"negative width turned round", {0, 0}, {-100, 50}, {0, 0}, {80, 50}, true, true},
        {"negative height turned round", {0, 0}, {50, -100}, {0, 0}, {50, 80}, true, true},
    };
    // Touching is not enough: with a shared edge one box ends at x 5 where the other begins. A
    // width of -100 around 0 runs from 50 down to -50, so as given its lower bound lies above its
    // upper one and nothing overlaps. With allowInverse the bounds are swapped to -50 to 50, which
    // covers the other box's -40 to 40.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* a = Box(c.centreA, c.sizeA);
        RectTransform* b = Box(c.centreB, c.sizeB);
        EXPECT_EQ(RectTransformExtensions::Overlaps(a, b, c.allowInverse), c.expected);
        // The answer must not depend on which rectangle comes first, also when only one of them is
        // inverted.
        EXPECT_EQ(RectTransformExtensions::Overlaps(b, a, c.allowInverse), c.expected);
        // Leaving out the flag has to mean false, so this is checked only for the cases that
        // expect that behaviour.
        if (!c.allowInverse) {
            EXPECT_EQ(RectTransformExtensions::Overlaps(a, b), c.expected);
        }
    }
}

TEST_F(SceneUtilitiesTest, SpriteAndRendererSizes) {
    // 200 x 100 pixels at 100 per unit, pivot at the bottom-left
    auto sprite = engine::Sprite::Create(nullptr, {0, 0, 200, 100}, {0, 0}, 100);
    // 200 / 100 = 2 and 100 / 100 = 1. The sprite has a depth of 0.2 units as well, which becomes
    // 20 when multiplied back into pixels below.
    ExpectNear(BoundSizeExtension::GetSpriteSizeInWorldUnit(sprite), {2, 1, 0.2f});
    ExpectNear(BoundSizeExtension::GetSpriteSizeInPixel(sprite), {200, 100, 20});

    struct Case {
        const char* name;
        Vector3 scale;
        float zDegrees;
        Vector3 expected;
    };
    const Case cases[] = {
        {"as drawn", {1, 1, 1}, 0, {2, 1, 0}},
        {"scaled", {2, 3, 1}, 0, {4, 3, 0}},
        {"turned a quarter", {2, 2, 1}, 90, {2, 4, 0}},
    };
    // The expected size is that of the upright box around the drawn sprite, after scaling and
    // turning. Scaling 2 x 1 by 2 gives 4 x 2, and a quarter turn swaps that to 2 x 4. The depth
    // is 0 here, unlike the 0.2 of the sprite's own size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = GameObject::Create("sprite");
        g->transform()->SetLocalScale(c.scale);
        g->transform()->SetRotation(engine::Quaternion::Euler(0, 0, c.zDegrees));
        auto* sr = g->AddComponent<engine::SpriteRenderer>();
        sr->sprite = sprite;
        ExpectNear(BoundSizeExtension::GetRenderedWorldBoundSize(sr), c.expected);
    }
}

TEST_F(SceneUtilitiesTest, MeshSizesOwnAndRendered) {
    struct Case {
        const char* name;
        engine::PrimitiveType shape;
        Vector3 scale;
        float yDegrees;
        Vector3 own, rendered;
    };
    const Case cases[] = {
        {"cube as made", engine::PrimitiveType::Cube, {1, 1, 1}, 0, {1, 1, 1}, {1, 1, 1}},
        {"cube scaled", engine::PrimitiveType::Cube, {2, 3, 4}, 0, {1, 1, 1}, {2, 3, 4}},
        {"plane turned a quarter about y", engine::PrimitiveType::Plane, {1, 1, 2}, 90, {10, 0, 10}, {20, 0, 10}},
    };
    // The mesh's own size ignores the transform, while the rendered size follows it. The 10 x 10
    // plane becomes 10 x 20 with a z scale of 2, and a quarter turn about y swaps x and z, giving
    // (20, 0, 10).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = engine::CreatePrimitive(c.shape);
        g->transform()->SetLocalScale(c.scale);
        g->transform()->SetRotation(engine::Quaternion::Euler(0, c.yDegrees, 0));
        ExpectNear(BoundSizeExtension::GetSharedMeshOriginalBoundSize(g->GetComponent<engine::MeshFilter>()), c.own);
        ExpectNear(BoundSizeExtension::GetRenderedWorldBoundSize(g->GetComponent<engine::MeshRenderer>()), c.rendered);
    }
    // A filter without a mesh gives a zero size, the same as no filter at all.
    auto* empty = GameObject::Create("no mesh")->AddComponent<engine::MeshFilter>();
    ExpectNear(BoundSizeExtension::GetSharedMeshOriginalBoundSize(empty), {0, 0, 0});
    ExpectNear(BoundSizeExtension::GetSharedMeshOriginalBoundSize(nullptr), {0, 0, 0});
}

TEST_F(SceneUtilitiesTest, AbsentRenderersAndSpritesGiveZero) {
    engine::LogCapture log;
    ExpectNear(BoundSizeExtension::GetRenderedWorldBoundSize(nullptr), {0, 0, 0});
    engine::Ref<engine::SpriteRenderer> gone(GameObject::Create("gone")->AddComponent<engine::SpriteRenderer>());
    // The sprite is set before the object is destroyed, so the zero below comes from the renderer
    // being gone and not from having nothing to draw.
    gone->sprite = engine::Sprite::Create(nullptr, {0, 0, 100, 100});
    engine::DestroyImmediate(gone->gameObject());
    ExpectNear(BoundSizeExtension::GetRenderedWorldBoundSize(gone.get()), {0, 0, 0});
    ExpectNear(BoundSizeExtension::GetSpriteSizeInWorldUnit(nullptr), {0, 0, 0});
    ExpectNear(BoundSizeExtension::GetSpriteSizeInPixel(nullptr), {0, 0, 0});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GetSpriteSizeInPixel was given no sprite"));
}

}  // namespace
