/*
 * Taps the simulated screen over 2D and 3D colliders and checks that the event system delivers the
 * tap to the object behind that pixel. MakeCamera and Target build a small scene, TapWorld turns a
 * world point into a pixel through that same camera, and Probe counts what arrives. The path under
 * test therefore runs from world to screen, back into the world as a ray, and on to the handlers.
 * Camera and Probe pointers belong to the current world and must not be used after Fresh.
 */
#include "engine/physicsui/PointerRaycasters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {

// Counts the two routes separately: the component's own mouse message and the click interface of
// the event system.
struct Probe : Component, IPointerClickHandler {
    int mouseDowns = 0, clicks = 0;
    void OnMouseDown() override { ++mouseDowns; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class PointerRaycastersTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventSystem::Install();
        Physics2D::Install();
        Physics::Install();
        physics::RegisterPointerRaycasters();
        physics::RegisterPointerRaycasters();  // a second call adds nothing
        Fresh();
    }
    // Each case of a table starts from an empty world.
    void Fresh() {
        // Destroys the old driver before the next one is constructed, so two never exist together.
        driver.reset();
        driver.emplace();
    }
    // The camera sits at z -10 and looks along +z. Both sizes are set whatever the mode; the
    // orthographic view is 10 units high, which over 1920 pixels is 192 pixels a unit.
    Camera* MakeCamera(bool orthographic) {
        GameObject* g = GameObject::Create("Main Camera");
        g->SetTag("MainCamera");
        g->transform()->SetPosition({0, 0, -10});
        auto* cam = g->AddComponent<Camera>();
        cam->orthographic = orthographic;
        cam->orthographicSize = 5;
        cam->fieldOfView = 60;
        return cam;
    }
    // Puts a collider of type C and a Probe on one object, so a hit on the collider reaches the
    // counters without any parent lookup.
    template <typename C>
    Probe* Target(const std::string& name, Vector3 at, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->SetLayer(layer);
        g->AddComponent<C>();
        return g->AddComponent<Probe>();
    }
    // Converting to Vector2 drops the depth, so the tap carries no hint of how far away the target
    // is.
    void TapWorld(Camera* cam, Vector3 at) { driver->Tap(Vector2(cam->WorldToScreenPoint(at))); }
    std::optional<testsupport::Driver> driver;  // 1080 x 1920
};

TEST_F(PointerRaycastersTest, ATapOnA2DColliderReachesMouseDownAndTheClickHandler) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 target;
    };
    const Case cases[] = {
        {"orthographic", true, {1, 2, 0}},
        {"perspective, on the plane z = 0", false, {-2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Camera* cam = MakeCamera(c.orthographic);
        Probe* p = Target<BoxCollider2D>("box", c.target);
        TapWorld(cam, c.target);
        EXPECT_EQ(p->mouseDowns, 1);
        EXPECT_EQ(p->clicks, 1);
        // The counts must stay at 1, which shows that this second tap added nothing to either
        // route.
        TapWorld(cam, c.target + Vector3(2, 0, 0));  // beside it
        EXPECT_EQ(p->mouseDowns, 1);
        EXPECT_EQ(p->clicks, 1);
    }
}

TEST_F(PointerRaycastersTest, ATapOnEmptySpaceReachesNothing) {
    Camera* cam = MakeCamera(true);
    Probe* p = Target<CircleCollider2D>("coin", {0, 0, 0});
    TapWorld(cam, {3, -3, 0});
    EXPECT_EQ(p->mouseDowns, 0);
    EXPECT_EQ(p->clicks, 0);
    // Asks the raycasters directly, which tells a ray that hit nothing from a hit whose handlers
    // stayed silent.
    EXPECT_FALSE(EventSystem::RaycastWorld(Vector2(cam->WorldToScreenPoint({3, -3, 0}))).isValid());
}

TEST_F(PointerRaycastersTest, UIAboveAColliderTakesThePointer) {
    Camera* cam = MakeCamera(true);
    Probe* world = Target<BoxCollider2D>("box", {0, 0, 0});
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
    GameObject* button = GameObject::CreateWith<RectTransform>("Button", canvas->transform());
    auto* rt = static_cast<RectTransform*>(button->transform());
    // The tap at the world's origin falls at the screen's centre, within this 400 pixel square, so
    // button and box compete for the same pixel.
    rt->SetSizeDelta({400, 400});  // centred on the screen, over the box
    button->AddComponent<Image>();
    auto* ui = button->AddComponent<Probe>();
    TapWorld(cam, {0, 0, 0});
    EXPECT_EQ(ui->clicks, 1);
    EXPECT_EQ(world->clicks, 0);
    button->SetActive(false);  // the box is reachable once nothing covers it
    TapWorld(cam, {0, 0, 0});
    EXPECT_EQ(ui->clicks, 1);
    EXPECT_EQ(world->clicks, 1);
}

TEST_F(PointerRaycastersTest, A3DBoxIsHitThroughAPerspectiveCamera) {
    Camera* cam = MakeCamera(false);
    // Placed behind the plane z = 0 on purpose. Seen from z -10, the ray to (1, 1, 5) crosses that
    // plane near (0.67, 0.67), so it has to be followed in depth to reach the crate.
    Probe* p = Target<BoxCollider>("crate", {1, 1, 5});
    TapWorld(cam, {1, 1, 5});
    EXPECT_EQ(p->mouseDowns, 1);
    EXPECT_EQ(p->clicks, 1);
    TapWorld(cam, {4, 1, 5});
    EXPECT_EQ(p->clicks, 1);
}

TEST_F(PointerRaycastersTest, OnlyLayersTheCameraDrawsAndNotIgnoreRaycastAreHit) {
    struct Case {
        const char* name;
        int layer;
        int cullingMask;
        bool hit;
    };
    // The layer 2 row has a mask with all bits set, so it is the layer itself that is refused. The
    // layer 8 rows differ just in bit 8 of the mask, which isolates the camera's part.
    const Case cases[] = {
        {"default layer, everything drawn", 0, ~0, true},
        {"Ignore Raycast", 2, ~0, false},
        {"layer the camera does not draw", 8, ~(1 << 8), false},
        {"layer the camera draws", 8, 1 << 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Camera* cam = MakeCamera(true);
        cam->cullingMask = c.cullingMask;
        // One 2D and one 3D collider share the layer and stand 4 units apart, so each row checks
        // both raycasters with separate taps.
        Probe* flat = Target<BoxCollider2D>("flat", {-2, 0, 0}, c.layer);
        Probe* solid = Target<BoxCollider>("solid", {2, 0, 0}, c.layer);
        TapWorld(cam, {-2, 0, 0});
        TapWorld(cam, {2, 0, 0});
        EXPECT_EQ(flat->clicks, c.hit ? 1 : 0);
        EXPECT_EQ(solid->clicks, c.hit ? 1 : 0);
    }
}

}  // namespace
