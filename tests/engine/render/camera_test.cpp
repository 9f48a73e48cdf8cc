/*
 * Checks that a camera's mappings between world, viewport, picture, screen and ray agree with each
 * other and with figures worked out by hand. Tests create a Driver first and then build cameras
 * through MakeCamera, whose fixed lens values the expected pixels rest on. Screen points are in
 * pixels with y running up from the bottom, and their z is the depth in front of the camera, which
 * the way back to the world needs. The later tests add a picture size and a reference width, both
 * of which change the shape of the view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
// The lens values are fixed so that tests can state results as plain numbers: an orthographic view
// reaches 5 units above and below its centre, a perspective one 30 degrees. Every camera made here
// carries the MainCamera tag, so with several of them the order of creation matters to
// Camera::main().
Camera* MakeCamera(bool ortho, Vector3 pos, Vector3 euler, Rect viewport = {0, 0, 1, 1}) {
    GameObject* g = GameObject::Create("Cam");
    g->SetTag("MainCamera");
    g->transform()->SetPosition(pos);
    g->transform()->SetEulerAngles(euler);
    auto* c = g->AddComponent<Camera>();
    c->orthographic = ortho;
    c->orthographicSize = 5;
    c->fieldOfView = 60;
    c->rect = viewport;
    return c;
}
// The tolerance is absolute and applies to pixels, world units and depth alike, so callers widen
// it where float error is larger.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Camera, OrthographicMapsViewCentreAndEdges) {
    testsupport::Driver d;
    d.SetScreen(1080, 1920);
    Camera* c = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
    ExpectNear(c->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    ExpectNear(c->WorldToScreenPoint({0, 5, 0}), {540, 1920, 10});
    // 5 * 1080 / 1920 = 2.8125 units, half the view's width. The point below also sits at z = 3,
    // so its depth is 3 + 10 = 13, while its x and y stay on the corner as nothing shrinks with
    // distance.
    float halfW = 5 * 1080.f / 1920.f;
    ExpectNear(c->WorldToScreenPoint({halfW, -5, 3}), {1080, 0, 13});
}

TEST(Camera, ScreenWorldRoundTrips) {
    struct Case { const char* name; bool ortho; Vector3 pos; Vector3 euler; Rect viewport; };
    const Case cases[] = {
        {"ortho", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"ortho offset", true, {3, -2, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"ortho turned 180 for the top player", true, {0, 0, -10}, {0, 0, 180}, {0, 0, 1, 1}},
        {"ortho bottom half", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 0.5f}},
        {"ortho top half turned", true, {0, 0, -10}, {0, 0, 180}, {0, 0.5f, 1, 0.5f}},
        {"perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"perspective looking down", false, {0, 10, 0}, {90, 0, 0}, {0, 0, 1, 1}},
        {"perspective left half", false, {1, 2, -8}, {10, 20, 0}, {0, 0, 0.5f, 1}},
    };
    // The points lie at different depths, all in front of every camera above, so a perspective
    // mapping that lost the depth would not bring them back.
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 0}, {-3, 4, 2}, {0.25f, 0.5f, -1}};
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        testsupport::Driver d;
        d.SetScreen(1080, 1920);
        Camera* c = MakeCamera(cs.ortho, cs.pos, cs.euler, cs.viewport);
        for (Vector3 p : points) {
            Vector3 s = c->WorldToScreenPoint(p);
            ExpectNear(c->ScreenToWorldPoint(s), p, 2e-3f);
        }
    }
}

TEST(Camera, SplitViewportsMapIntoTheirOwnHalves) {
    testsupport::Driver d;
    d.SetScreen(1000, 2000);
    // Both cameras stand at the same place and see the same world point; just the roll and the
    // viewport differ. Each half is 1000 x 1000 pixels, so the centres fall at y = 500 and y =
    // 1000 + 500 = 1500.
    Camera* bottom = MakeCamera(true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 0.5f});
    Camera* top = MakeCamera(true, {0, 0, -10}, {0, 0, 180}, {0, 0.5f, 1, 0.5f});
    ExpectNear(bottom->WorldToScreenPoint({0, 0, 0}), {500, 500, 10});
    ExpectNear(top->WorldToScreenPoint({0, 0, 0}), {500, 1500, 10});
    // the top camera is turned: world up is screen down within its half
    EXPECT_LT(top->WorldToScreenPoint({0, 1, 0}).y, 1500);
    EXPECT_GT(bottom->WorldToScreenPoint({0, 1, 0}).y, 500);
    EXPECT_EQ(bottom->pixelRect(), Rect(0, 0, 1000, 1000));
}

TEST(Camera, PerspectiveRayPassesThroughTheWorldPoint) {
    testsupport::Driver d;
    d.SetScreen(800, 600);
    Camera* c = MakeCamera(false, {0, 3, -10}, {15, 0, 0});
    Vector3 target{1, 0.5f, 4};
    Ray r = c->ScreenPointToRay(c->WorldToScreenPoint(target));
    // Measured from the ray's own origin, so the check holds wherever along the line of sight the
    // ray starts.
    Vector3 toTarget = (target - r.origin).normalized();
    ExpectNear(r.direction, toTarget, 1e-3f);
}

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
    testsupport::Driver d;
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Camera>();
    // A camera without the tag is not a candidate, even when it is the only one.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera(true, {}, {});
    Camera* b = MakeCamera(true, {}, {});
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    d.Step();
    // The expected centre relies on a 1080 x 1920 screen, which this test does not set itself. The
    // point is at the camera's own position, depth 0, which an orthographic view can still map.
    EXPECT_EQ(Camera::MainWorldToScreen({0, 0, 0}), Vector2(540, 960));
}

// A court camera drawing a 2,880 x 1,440 picture shown in the bottom half of a phone screen.
TEST(Camera, ImageSpaceMapsThroughTheViewportToTheScreen) {
    testsupport::Driver d;
    d.SetScreen(1080, 1920);
    Camera* cam = MakeCamera(false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 0.5f});
    cam->targetSize = {2880, 1440};
    EXPECT_FLOAT_EQ(cam->aspect(), 2) << "the picture's shape, not the viewport's";
    EXPECT_EQ(cam->imageSize(), Vector2(2880, 1440));
    struct Case {
        Vector3 image, screen;
    };
    // The viewport is 1080 x 960 pixels, so x scales by 1080 / 2880 = 0.375 and y by 960 / 1440 =
    // 2/3: image (720, 360) lands on (270, 240). The z passes through unchanged.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{1440, 720, 0}, {540, 480, 0}},
        {{2880, 1440, 0}, {1080, 960, 0}},
        {{720, 360, 5}, {270, 240, 5}},
    };
    for (const Case& c : cases) {
        Vector3 s = cam->ImageToScreenPoint(c.image);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
        Vector3 back = cam->ScreenToImagePoint(c.screen);
        // One screen pixel is up to 2.67 picture pixels, hence the looser tolerance on the way
        // back.
        EXPECT_NEAR(back.x, c.image.x, 1e-2f);
        EXPECT_NEAR(back.y, c.image.y, 1e-2f);
    }
    // the picture's centre looks straight ahead; a world point comes back where it was seen
    Ray r = cam->ImagePointToRay({1440, 720, 0});
    EXPECT_NEAR(r.direction.z, 1, 1e-4f);
    Vector3 w{3, -1, 20};
    Vector3 img = cam->WorldToImagePoint(w);
    Ray through = cam->ImagePointToRay(img);
    Vector3 toW = (w - through.origin).normalized();
    EXPECT_NEAR(Vector3::Dot(toW, through.direction), 1, 1e-5f);
    // with the wider picture a point at the edge of its width is at the viewport's edge
    float halfH = 30 * Mathf::Deg2Rad;
    // tan(30 degrees) * 2 * 10 is about 11.55 units.
    Vector3 edge{std::tan(halfH) * 2 * 10, 0, 0};  // aspect 2, 10 in front of the camera
    EXPECT_NEAR(cam->WorldToImagePoint(edge).x, 2880, 1);
    // without a size the picture is the viewport
    cam->targetSize = {};
    EXPECT_EQ(cam->imageSize(), Vector2(1080, 960));
    EXPECT_NEAR(cam->ScreenToImagePoint({100, 200, 0}).y, 200, 1e-3f);
}

// A camera kept to a 9:16 width: on taller screens the reference width still spans the screen
// (more is shown above and below); at 9:16 or wider nothing changes. Drawing (the projector),
// taps (screen to world) and rays all follow the same view.
TEST(Camera, FitWidthAspectKeepsTheReferenceWidthOnNarrowerScreens) {
    struct Case { int w, h; bool narrower; };
    // 540 x 960 is exactly 9:16, the boundary where nothing may change; 1080 x 2340 is about 0.46
    // and 720 x 1600 is 0.45, both narrower.
    const Case screens[] = {{540, 960, false}, {1080, 2340, true}, {720, 1600, true}, {1920, 1080, false}};
    const float ref = 9.f / 16.f;
    for (bool ortho : {true, false}) {
        for (const Case& sc : screens) {
            SCOPED_TRACE(std::string(ortho ? "ortho " : "perspective ") + std::to_string(sc.w) + "x" + std::to_string(sc.h));
            testsupport::Driver d;
            d.SetScreen(sc.w, sc.h);
            Camera* c = MakeCamera(ortho, {0, 0, -10}, {0, 0, 0});
            // Half the view's height at z = 0, 10 units from the camera: 5 when orthographic,
            // about 5.77 in perspective. It lets both kinds share the checks below.
            const float baseHalfH = ortho ? 5.f : 10 * std::tan(30 * Mathf::Deg2Rad);
            const float aspect = static_cast<float>(sc.w) / static_cast<float>(sc.h);
            const Vector3 side{baseHalfH * ref, 0, 0};
            const Vector3 top{0, baseHalfH, 0};
            // off: the side of the reference width falls outside a narrower screen
            Vector3 before = c->WorldToScreenPoint(side);
            if (sc.narrower) {
                EXPECT_GT(before.x, static_cast<float>(sc.w) + 1);
            }

            c->fitWidthAspect = ref;
            if (!sc.narrower) {
                // Compared exactly: when no fitting is needed the set values must come through
                // without rounding.
                EXPECT_EQ(c->effectiveOrthographicSize(), c->orthographicSize);
                EXPECT_EQ(c->effectiveFieldOfView(), c->fieldOfView);
                ExpectNear(c->WorldToScreenPoint(side), before);
                ExpectNear(c->WorldToScreenPoint(top), {sc.w / 2.f, static_cast<float>(sc.h), 10});
                continue;
            }
            ExpectNear(c->WorldToScreenPoint(side), {static_cast<float>(sc.w), sc.h / 2.f, 10}, 0.05f);
            // the view grows taller by the shapes' ratio; the centre stays
            const float grown = ortho ? c->effectiveOrthographicSize() / 5 :
                                        std::tan(c->effectiveFieldOfView() * 0.5f * Mathf::Deg2Rad) / std::tan(30 * Mathf::Deg2Rad);
            // For 1080 x 2340 the ratio is 0.5625 / 0.4615 = 1.21875, so the orthographic size
            // becomes about 6.09. In perspective it is the tangent of the half angle that grows by
            // this ratio, not the angle.
            EXPECT_NEAR(grown, ref / aspect, 1e-4f);
            EXPECT_EQ(ortho ? c->fieldOfView : c->orthographicSize, ortho ? 60.f : 5.f) << "the other value is untouched";
            ExpectNear(c->WorldToScreenPoint({0, 0, 0}), {sc.w / 2.f, sc.h / 2.f, 10});
            ExpectNear(c->ScreenToWorldPoint({static_cast<float>(sc.w), sc.h / 2.f, 10}), side, 2e-3f);
            ExpectNear(c->ViewportToWorldPoint({0.5f, 1, 10}), {0, baseHalfH * ref / aspect, 0}, 2e-3f);
            // Built after fitWidthAspect is set, so that it is compared with the camera's fitted
            // view.
            Projector proj(*c);
            const Vector3 corner{-baseHalfH * ref, baseHalfH, 0};
            const Vector2 drawn = proj.WorldToScreen(corner);
            const Vector3 mapped = c->WorldToScreenPoint(corner);
            EXPECT_NEAR(drawn.x, mapped.x, 1e-2f);
            EXPECT_NEAR(drawn.y, mapped.y, 1e-2f);
            EXPECT_NEAR(drawn.x, 0, 0.05f);
            Ray r = c->ScreenPointToRay({0, mapped.y, 0});
            // Distance along the ray to the plane z = 0 where the corner lies; the camera looks
            // along +z, so the divisor is not zero.
            const float along = (corner.z - r.origin.z) / r.direction.z;
            ExpectNear(r.origin + r.direction * along, corner, 2e-3f);
        }
    }
}

// A camera drawing into a picture of its own size keeps that picture's shape: the rule reads it.
TEST(Camera, FitWidthAspectFollowsTheCamerasPictureShape) {
    testsupport::Driver d;
    d.SetScreen(1080, 2340);
    Camera* c = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
    c->fitWidthAspect = 9.f / 16.f;
    c->targetSize = {1080, 1920};
    // The picture is 9:16 itself, so the size stays 5 although the screen is narrower. Once the
    // picture size is cleared the 1080 x 2340 screen counts, and the size grows to about 6.09.
    EXPECT_EQ(c->effectiveOrthographicSize(), 5);
    c->targetSize = {};
    EXPECT_GT(c->effectiveOrthographicSize(), 5);
}
