#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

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

// ---- against a depth worked out per pixel ----
namespace {
// The nearest mesh surface under a pixel's centre, found by casting the camera's ray through it
// at every triangle of the given objects: the colour a depth buffer must show there.
struct Reference {
    struct Tri {
        Vector3 a, b, c;
        Color32 color;
    };
    std::vector<Tri> tris;
    Color32 background;
    void Add(GameObject* g) {
        const Mesh& m = *g->GetComponent<MeshFilter>()->sharedMesh;
        const Matrix4x4 w = g->transform()->localToWorldMatrix();
        const Color32 c(g->GetComponent<MeshRenderer>()->sharedMaterial->color);
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3)
            tris.push_back({w.MultiplyPoint3x4(m.vertices[static_cast<size_t>(m.triangles[t])]),
                            w.MultiplyPoint3x4(m.vertices[static_cast<size_t>(m.triangles[t + 1])]),
                            w.MultiplyPoint3x4(m.vertices[static_cast<size_t>(m.triangles[t + 2])]), c});
    }
    Color32 Under(const Camera* cam, float x, float y) const {
        const Ray ray = cam->ScreenPointToRay({x, y, 0});
        float best = std::numeric_limits<float>::infinity();
        Color32 seen = background;
        for (const Tri& t : tris) {
            // Moller-Trumbore, both sides
            const Vector3 e1 = t.b - t.a, e2 = t.c - t.a, p = Vector3::Cross(ray.direction, e2);
            const float det = Vector3::Dot(e1, p);
            if (std::fabs(det) < 1e-9f) continue;
            const Vector3 s = ray.origin - t.a;
            const float u = Vector3::Dot(s, p) / det;
            if (u < 0 || u > 1) continue;
            const Vector3 q = Vector3::Cross(s, e1);
            const float v = Vector3::Dot(ray.direction, q) / det;
            if (v < 0 || u + v > 1) continue;
            const float d = Vector3::Dot(e2, q) / det;
            if (d > cam->nearClipPlane && d < best) {
                best = d;
                seen = t.color;
            }
        }
        return seen;
    }
};
bool Same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Pixels whose colour is not the reference's, beyond the one-pixel rim where a surface's edge
// meets another (where the drawn edge may fall a pixel either way); also counts each colour
// seen, so a view that misses the scene does not pass.
struct Comparison {
    int wrong = 0;
    std::map<std::tuple<int, int, int>, int> seen;
    std::string firstWrong;
};
Comparison Compare(const Offscreen& off, const Camera* cam, const Reference& ref, int w, int h) {
    std::vector<Color32> expect(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) expect[static_cast<size_t>(y * w + x)] = ref.Under(cam, x + 0.5f, y + 0.5f);
    Comparison out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 got = off.At(x, y);
            ++out.seen[{got.r, got.g, got.b}];
            bool ok = false;
            for (int dy = -1; dy <= 1 && !ok; ++dy)
                for (int dx = -1; dx <= 1 && !ok; ++dx) {
                    const int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
                    ok = Same(got, expect[static_cast<size_t>(ny * w + nx)]);
                }
            if (!ok && out.wrong++ == 0) {
                const Color32 e = expect[static_cast<size_t>(y * w + x)];
                out.firstWrong = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") drawn " + std::to_string(got.r) + "," +
                                 std::to_string(got.g) + "," + std::to_string(got.b) + " for " + std::to_string(e.r) + "," +
                                 std::to_string(e.g) + "," + std::to_string(e.b);
            }
        }
    return out;
}
}  // namespace

// A lane of one long box with pins standing on it, seen from behind the foul line, from above
// and from the side: the lane's centre lies nearer the camera than the far pins' feet, and the
// pins stand in each other's way.
TEST(DepthDrawing, LaneAndPinsMatchTheDepthOfEveryPixel) {
    struct View {
        const char* name;
        Vector3 at, euler;
        bool orthographic;
    };
    for (const View& view : {View{"from the foul line", {0, 0.8f, 1}, {12, 0, 0}, false},
                             View{"low along the lane", {0.3f, 0.25f, 2}, {3, -4, 0}, false},
                             View{"from above", {0, 3, 3.2f}, {65, 0, 0}, false},
                             View{"side on, orthographic", {-10, 0.3f, 4.3f}, {5, 90, 0}, true}}) {
        SCOPED_TRACE(view.name);
        testsupport::Driver d;
        const int w = 160, h = 120;
        Offscreen off(w, h);
        Camera* cam = Perspective(view.at, view.euler);
        cam->orthographic = view.orthographic;
        cam->orthographicSize = 0.6f;
        Reference ref;
        ref.background = Color32(Color::black());
        ref.Add(Solid(PrimitiveType::Cube, {0, -0.05f, 3}, {1.2f, 0.1f, 9}, Color::green()));
        const Color pinColours[] = {Color::red(), Color::blue(), Color(1, 1, 0, 1), Color(1, 0, 1, 1), Color(0, 1, 1, 1), Color::white()};
        int i = 0;
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k <= row; ++k)
                ref.Add(Solid(PrimitiveType::Cylinder, {(k - row / 2.f) * 0.3f, 0.3f, 4 + row * 0.26f}, {0.12f, 0.3f, 0.12f},
                              pinColours[i++]));
        d.Step();
        Comparison c = Compare(off, cam, ref, w, h);
        EXPECT_EQ(c.wrong, 0) << c.firstWrong;
        EXPECT_GT((c.seen[{0, 255, 0}]), 200) << "the lane is in view";
        EXPECT_GT((c.seen[{255, 0, 0}]), 20) << "the front pin is in view";
    }
}

// Two long boxes through each other in an X, and a third standing through both: every face is
// partly in front of and partly behind another, which no order of whole triangles can draw.
TEST(DepthDrawing, CrossingBoxesMatchTheDepthOfEveryPixel) {
    for (float turn : {0.f, 25.f, 70.f}) {
        SCOPED_TRACE("the view turned " + std::to_string(turn));
        testsupport::Driver d;
        const int w = 160, h = 120;
        Offscreen off(w, h);
        Camera* cam = Perspective(Quaternion::Euler(0, turn, 0) * Vector3{0, 2, -6}, {18, turn, 0});
        Reference ref;
        ref.background = Color32(Color::black());
        GameObject* a = Solid(PrimitiveType::Cube, {0, 0, 0}, {4, 0.6f, 0.6f}, Color::red());
        a->transform()->SetEulerAngles({0, 30, 0});
        GameObject* b = Solid(PrimitiveType::Cube, {0, 0, 0}, {4, 0.6f, 0.6f}, Color::blue());
        b->transform()->SetEulerAngles({0, -30, 10});
        GameObject* c = Solid(PrimitiveType::Cube, {0.4f, 0, 0}, {0.5f, 2.5f, 0.5f}, Color::green());
        c->transform()->SetEulerAngles({20, 0, 0});
        for (GameObject* g : {a, b, c}) ref.Add(g);
        d.Step();
        Comparison cmp = Compare(off, cam, ref, w, h);
        EXPECT_EQ(cmp.wrong, 0) << cmp.firstWrong;
        for (auto colour : {std::tuple{255, 0, 0}, std::tuple{0, 0, 255}, std::tuple{0, 255, 0}})
            EXPECT_GT(cmp.seen[colour], 100) << std::get<0>(colour) << "," << std::get<1>(colour) << "," << std::get<2>(colour);
    }
}

// ---- layers of sorting order sharing one picture ----
namespace {
// A board (order 0), a bar lying just under its top (1, shown by its order alone), a see-through
// pane across both (2) and a box partly in front of the pane (3), optionally each order after a
// sprite that draws nothing (which ends the picture, so every order gets one of its own); the
// frame's pixels and draw calls.
struct Picture {
    std::vector<uint8_t> pixels;
    long long drawCalls = 0;
};
Picture LayeredScene(bool ownPictures, bool throughSurface) {
    testsupport::Driver d;
    Offscreen off(160, 160);
    // without the surface the picture goes through SDL's own upload and copy
    if (!throughSurface) Graphics::SetTarget(off.ren, 160, 160);
    Perspective({0, 6, -5}, {50, 0, 0});
    const auto at = [&](GameObject* g, int order) {
        g->GetComponent<MeshRenderer>()->sortingOrder = order;
        if (!ownPictures) return;
        auto* sr = GameObject::Create("gap")->AddComponent<SpriteRenderer>();
        sr->sprite = Sprites::White();
        sr->color = Color(1, 1, 1, 0);
        sr->sortingOrder = order;
        sr->transform()->SetPosition({0, -20, 20});  // farthest: first of its order
    };
    at(Solid(PrimitiveType::Cube, {0, 0, 0}, {4, 0.2f, 4}, Color::green()), 0);
    at(Solid(PrimitiveType::Cube, {0, 0.05f, 0.5f}, {3, 0.05f, 0.4f}, Color::red()), 1);
    GameObject* pane = Solid(PrimitiveType::Cube, {0.5f, 0.3f, 0}, {2, 0.05f, 2}, Color(0.2f, 0.3f, 1, 0.45f));
    at(pane, 2);
    GameObject* box = Solid(PrimitiveType::Cube, {1.2f, 0.5f, -0.4f}, {0.8f, 0.8f, 0.8f}, Color(1, 0.9f, 0.1f, 1));
    box->GetComponent<MeshRenderer>()->sharedMaterial = Material::Create(Color(1, 0.9f, 0.1f, 1), true);
    at(box, 3);
    d.Step();
    Picture p;
    p.drawCalls = Graphics::drawCalls;
    const auto* bytes = static_cast<const uint8_t*>(off.surf->pixels);
    p.pixels.assign(bytes, bytes + static_cast<size_t>(off.surf->pitch) * 160);
    return p;
}
}  // namespace

// Orders of meshes one after another share a picture, each over those below whatever their
// depths, a see-through one blended onto what lies under it: the frame is the very one drawn with
// a picture for each order, copied into the surface or through SDL.
TEST(DepthDrawing, OrdersSharingAPictureLeaveTheSamePixelsAsAPictureEach) {
    const Picture shared = LayeredScene(false, true);
    const Picture each = LayeredScene(true, true);
    const Picture viaSdl = LayeredScene(false, false);
    EXPECT_LT(shared.drawCalls, each.drawCalls) << "the opaque orders share a picture";
    EXPECT_TRUE(shared.pixels == each.pixels);
    EXPECT_TRUE(shared.pixels == viaSdl.pixels);
    // the scene is seen: the bar over the board, the pane over both, the box
    std::map<std::tuple<int, int, int>, int> colours;
    for (size_t i = 0; i + 3 < shared.pixels.size(); i += 4) ++colours[{shared.pixels[i], shared.pixels[i + 1], shared.pixels[i + 2]}];
    EXPECT_GE(colours.size(), 5u);
    EXPECT_GT((colours[{255, 0, 0}]), 50) << "the bar under the board's top shows by its order";
}
