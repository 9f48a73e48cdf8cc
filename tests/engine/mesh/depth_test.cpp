#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/gallery/Gallery.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/Offscreen.h"
#include "tests/support/Driver.h"

using namespace engine;
using rendertest::Offscreen;

namespace {
GameObject* Solid(PrimitiveType t, Vector3 at, Vector3 scale, Color c) {
    GameObject* g = CreatePrimitive(t);
    g->transform()->SetPosition(at);
    g->transform()->SetLocalScale(scale);
    g->GetComponent<MeshRenderer>()->sharedMaterial = Material::Create(c, false);
    return g;
}
Camera* Perspective(Vector3 at, Vector3 euler) {
    GameObject* g = GameObject::Create("Cam");
    g->SetTag("MainCamera");
    g->transform()->SetPosition(at);
    g->transform()->SetEulerAngles(euler);
    auto* c = g->AddComponent<Camera>();
    c->orthographic = false;
    c->fieldOfView = 40;
    c->backgroundColor = Color::black();
    return c;
}
Color32 Seen(const Offscreen& off, const Camera* cam, Vector3 world) {
    Vector3 s = cam->WorldToScreenPoint(world);
    return off.At(static_cast<int>(s.x), static_cast<int>(s.y));
}
bool Red(Color32 c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool Blue(Color32 c) { return c.b > 200 && c.r < 60 && c.g < 60; }
bool Green(Color32 c) { return c.g > 200 && c.r < 60 && c.b < 60; }
}  // namespace

// Both made in either order, at the same transform depth: only a per-triangle order is right.
TEST(DepthDrawing, BallInsideAHoopShowsTheHoopsFrontBeforeItAndItsBackBehind) {
    for (bool ballFirst : {true, false}) {
        SCOPED_TRACE(ballFirst ? "ball made first" : "hoop made first");
        testsupport::Driver d;
        Offscreen off(200, 200);
        Camera* cam = Perspective({0, 0.5f, -6}, {0, 0, 0});
        if (ballFirst) Solid(PrimitiveType::Sphere, {0, 0, 0}, {1.4f, 1.4f, 1.4f}, Color::blue());
        GameObject* hoop = GameObject::Create("hoop");
        hoop->AddComponent<MeshFilter>()->sharedMesh = RingMesh(0.9f, 0.08f);
        hoop->AddComponent<MeshRenderer>()->sharedMaterial = Material::Create(Color::red(), false);
        if (!ballFirst) Solid(PrimitiveType::Sphere, {0, 0, 0}, {1.4f, 1.4f, 1.4f}, Color::blue());
        d.Step();
        EXPECT_TRUE(Red(Seen(off, cam, {0, 0, -0.9f}))) << "the hoop's front covers the ball";
        EXPECT_TRUE(Blue(Seen(off, cam, {0, 0.05f, 0.9f}))) << "the ball covers the hoop's back";
        EXPECT_TRUE(Red(Seen(off, cam, {0.9f, 0, 0}))) << "the hoop's side beside the ball";
        EXPECT_TRUE(Blue(Seen(off, cam, {0, 0.5f, 0})));
    }
}

TEST(DepthDrawing, PinStandingOnALaneIsNotCoveredByTheLane) {
    testsupport::Driver d;
    Offscreen off(200, 200);
    Camera* cam = Perspective({0, 2, -5}, {20, 0, 0});
    // the lane's centre is nearer the camera than the far pin
    Solid(PrimitiveType::Plane, {0, 0, 0}, {0.3f, 1, 1}, Color::green());
    Solid(PrimitiveType::Cylinder, {0, 0.5f, 2.5f}, {0.4f, 0.5f, 0.4f}, Color::red());
    Solid(PrimitiveType::Cylinder, {0.5f, 0.5f, -1}, {0.4f, 0.5f, 0.4f}, Color::blue());
    d.Step();
    EXPECT_TRUE(Red(Seen(off, cam, {0, 0.2f, 2.5f - 0.2f}))) << "the far pin's foot stands on the lane";
    EXPECT_TRUE(Red(Seen(off, cam, {0, 0.8f, 2.5f - 0.2f})));
    EXPECT_TRUE(Blue(Seen(off, cam, {0.5f, 0.5f, -1.2f}))) << "the near pin";
    EXPECT_TRUE(Green(Seen(off, cam, {0, 0, 0.5f}))) << "the lane between them";
}

// A sprite between two meshes in the drawing order splits them into two sets.
TEST(DepthDrawing, SpritesKeepThePipelinesOrderBetweenMeshes) {
    testsupport::Driver d;
    Offscreen off(100, 100);
    GameObject* cg = GameObject::Create("Cam");
    cg->SetTag("MainCamera");
    cg->transform()->SetPosition({0, 0, -10});
    auto* cam = cg->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->backgroundColor = Color::black();
    Solid(PrimitiveType::Cube, {0, 0, 0}, {8, 8, 1}, Color::blue());
    GameObject* front = Solid(PrimitiveType::Cube, {0, 0, -3}, {2, 2, 1}, Color::red());
    front->GetComponent<MeshRenderer>()->sortingOrder = 2;
    auto* sr = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sr->sprite = Sprites::White();
    float across = sr->localBounds().size().x;
    sr->transform()->SetLocalScale({6 / across, 6 / across, 1});  // 6 units across
    sr->color = Color::green();
    sr->sortingOrder = 1;
    d.Step();
    EXPECT_TRUE(Red(off.At(50, 50))) << "order 2 above the sprite";
    EXPECT_TRUE(Green(off.At(50, 62))) << "the sprite above order 0";
    EXPECT_TRUE(Green(off.At(50, 75)));
    EXPECT_TRUE(Blue(off.At(50, 85))) << "outside the sprite";
}

// A thin line lying on a large board: the board's triangles can sit nearer the camera than the
// line's, so only the board's lower sorting order keeps the line on top.
TEST(DepthDrawing, MeshesWithAHigherSortingOrderStayOverThoseBelow) {
    testsupport::Driver d;
    Offscreen off(200, 200);
    Camera* cam = Perspective({0, 6, -4}, {55, 0, 0});
    GameObject* board = Solid(PrimitiveType::Cube, {0, 0, 0}, {4, 0.1f, 4}, Color::green());
    board->GetComponent<MeshRenderer>()->sortingOrder = 0;
    GameObject* line = Solid(PrimitiveType::Cube, {0, 0.06f, 1.5f}, {3.5f, 0.02f, 0.1f}, Color::red());
    line->GetComponent<MeshRenderer>()->sortingOrder = 1;
    d.Step();
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) EXPECT_TRUE(Red(Seen(off, cam, {x, 0.07f, 1.5f}))) << x;
    EXPECT_TRUE(Green(Seen(off, cam, {0, 0.05f, 0})));
}
