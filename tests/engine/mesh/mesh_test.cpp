/*
 * Checks mesh data first, then how a renderer turns it into screen triangles and pixels. Many
 * renderer tests call BuildTriangles directly and inspect the vertex list, which needs a camera
 * and a screen size but no drawing; the others step the driver and read an offscreen picture. The
 * camera stands at z = -10 looking along +z, so smaller z means nearer. Shared meshes and
 * materials outlive a single renderer, which is why several tests check that a change to one
 * renderer's copy stays there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/tween/Tweening.h"
#include "tests/engine/render/Offscreen.h"
#include "tests/support/Driver.h"

using namespace engine;
using rendertest::MainCamera;
using rendertest::Offscreen;

namespace {
// The extents start inside out so that the first vertex replaces them. An empty list returns them
// as they are, a rectangle that matches no expected one.
Rect ScreenBounds(const std::vector<DrawVertex>& v) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& p : v) {
        x0 = std::min(x0, p.position.x);
        y0 = std::min(y0, p.position.y);
        x1 = std::max(x1, p.position.x);
        y1 = std::max(y1, p.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Each call makes a new material, so a test can change one object's colour or lighting without
// touching another's. Unlit is the default because it keeps the given colour exact in the output.
MeshRenderer* Primitive(PrimitiveType t, Vector3 pos, Color c, bool lit = false) {
    GameObject* g = CreatePrimitive(t);
    g->transform()->SetPosition(pos);
    auto* r = g->GetComponent<MeshRenderer>();
    r->sharedMaterial = Material::Create(c, lit);
    return r;
}
}  // namespace

TEST(Mesh, PrimitivesHaveTheirSizesAndFaceOutwards) {
    struct Case { PrimitiveType type; const char* name; Vector3 size; };
    const Case cases[] = {
        {PrimitiveType::Cube, "Cube", {1, 1, 1}},         {PrimitiveType::Sphere, "Sphere", {1, 1, 1}},
        {PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}}, {PrimitiveType::Capsule, "Capsule", {1, 2, 1}},
        {PrimitiveType::Plane, "Plane", {10, 0, 10}},     {PrimitiveType::Quad, "Quad", {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshPtr m = Mesh::CreatePrimitive(c.type);
        EXPECT_EQ(m->name, c.name);
        EXPECT_TRUE(m->IsValid());
        EXPECT_GT(m->triangles.size(), 0u);
        Vector3 s = m->bounds.size();
        EXPECT_NEAR(s.x, c.size.x, 1e-3f);
        EXPECT_NEAR(s.y, c.size.y, 1e-3f);
        EXPECT_NEAR(s.z, c.size.z, 1e-3f);
        // every face of a closed shape points away from the centre; plane up, quad to -z
        for (size_t i = 0; i < m->triangles.size(); i += 3) {
            Vector3 a = m->vertices[m->triangles[i]], b = m->vertices[m->triangles[i + 1]], d = m->vertices[m->triangles[i + 2]];
            // The winding decides which side is the front, and the cross product gives that side's
            // direction. The closed shapes are convex and centred on the origin, so a face looks
            // outwards exactly when its normal points the same way as its own centroid. The flat
            // shapes pass through the origin, where that product would be zero, so they are
            // compared with a fixed axis instead.
            Vector3 n = Vector3::Cross(b - a, d - a);
            Vector3 centroid = (a + b + d) / 3;
            if (c.type == PrimitiveType::Plane) EXPECT_GT(n.y, 0);
            else if (c.type == PrimitiveType::Quad) EXPECT_LT(n.z, 0);
            else EXPECT_GT(Vector3::Dot(n, centroid), 0) << "triangle " << i / 3;
        }
    }
}

TEST(Mesh, RecalculateNormalsAndBoundsOfACustomMesh) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 2, 0}, {3, 0, 0}};
    // The edges are (0, 2, 0) and (3, 0, 0); their cross product is (0, 0, -6), which normalizes
    // to -z, towards a camera looking along +z.
    m.triangles = {0, 1, 2};
    m.RecalculateNormals();
    m.RecalculateBounds();
    ASSERT_EQ(m.normals.size(), 3u);
    EXPECT_EQ(m.normals[0], Vector3(0, 0, -1));
    EXPECT_EQ(m.bounds.center, Vector3(1.5f, 1, 0));
    EXPECT_EQ(m.bounds.size(), Vector3(3, 2, 0));
    struct Bad { std::vector<int> tris; std::vector<Color> colors; };
    // In order: an index equal to or above the three vertices, a negative index, a count that is
    // no multiple of 3, and one colour for three vertices. Each must also give a reason.
    const Bad bad[] = {{{0, 1, 3}, {}}, {{0, -1, 2}, {}}, {{0, 1}, {}}, {{0, 1, 2}, {Color::red()}}};
    for (const auto& b : bad) {
        m.triangles = b.tris;
        m.colors = b.colors;
        std::string why;
        EXPECT_FALSE(m.IsValid(&why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(Mesh, LevelsOfDetailKeepEachShapesSizeWithFewerSides) {
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule, PrimitiveType::Cube}) {
        SCOPED_TRACE(static_cast<int>(type));
        const bool round = type != PrimitiveType::Cube;
        MeshPtr finest = Mesh::CreatePrimitive(type);
        // One more than the finest count lets level 0, which has that same count, pass the strict
        // comparison; each later level then has to be smaller than the one before.
        size_t previous = finest->triangles.size() + 1;
        for (int level = 0; level < Mesh::kDetailLevels; ++level) {
            MeshPtr m = Mesh::CreatePrimitive(type, level);
            EXPECT_TRUE(m->IsValid());
            EXPECT_EQ(m->name, finest->name);
            EXPECT_NEAR(m->bounds.size().x, finest->bounds.size().x, 1e-3f);
            EXPECT_NEAR(m->bounds.size().y, finest->bounds.size().y, 1e-3f);
            EXPECT_NEAR(m->bounds.size().z, finest->bounds.size().z, 1e-3f);
            if (round) {
                EXPECT_LT(m->triangles.size(), previous) << "level " << level;
            } else {
                EXPECT_EQ(m->triangles.size(), finest->triangles.size());
            }
            previous = m->triangles.size();
            // The shared mesh that renderers take by level must have the same detail as one
            // freshly made.
            EXPECT_EQ(PrimitiveMesh(type, level)->triangles.size(), m->triangles.size());
        }
    }
    // a shape only coarsens as it shrinks, and never so far that its flat sides grow past two
    // pixels on the screen (a side of a level-0 shape may: nothing finer is made)
    const int sides[] = {24, 16, 12, 8};
    int last = 0;
    for (float radius = 40; radius > 0.2f; radius *= 0.9f) {
        const int level = Mesh::DetailLevelFor(PrimitiveType::Sphere, radius);
        EXPECT_GE(level, last) << radius;
        last = level;
        if (level > 0) {
            EXPECT_LE(2 * Mathf::PI * radius / static_cast<float>(sides[level]), 2.0f) << radius;
        }
        EXPECT_EQ(Mesh::DetailLevelFor(PrimitiveType::Cube, radius), 0);
        EXPECT_EQ(Mesh::DetailLevelFor(PrimitiveType::Quad, radius), 0);
    }
    EXPECT_EQ(Mesh::DetailLevelFor(PrimitiveType::Sphere, 40), 0);
    // The loop ends near a radius of 0.2, so the coarsest level must have been reached by then;
    // otherwise the checks inside it would have left some levels untried.
    EXPECT_EQ(last, Mesh::kDetailLevels - 1);
}

// A ball far down a perspective view is drawn from a coarser level of the shared sphere than one
// close up, and looks as the finest sphere does there: the same pixels covered but for a few on
// the rim, and the same light on it within a small tolerance.
TEST(MeshRenderer, SmallSharedRoundShapesDrawCoarserAndLookTheSame) {
    struct Case { const char* name; PrimitiveType type; float distance; bool coarser; };
    const Case cases[] = {
        {"sphere close up", PrimitiveType::Sphere, 2, false},
        {"sphere far off", PrimitiveType::Sphere, 40, true},
        {"capsule far off", PrimitiveType::Capsule, 60, true},
        {"cylinder far off", PrimitiveType::Cylinder, 60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Driver d;
        Offscreen off(200, 200);
        Camera* cam = MainCamera(false);
        cam->fieldOfView = 60;
        // The camera is at z = -10, so subtracting 10 puts the shape at the distance named in the
        // case.
        MeshRenderer* r = Primitive(c.type, {0, 0, c.distance - 10}, Color(0.9f, 0.5f, 0.2f, 1), true);
        r->transform()->SetEulerAngles({20, 30, 0});
        auto* filter = r->GetComponent<MeshFilter>();
        std::vector<DrawVertex> shared, finest;
        // Has to run before the mesh is replaced below, while the filter still holds the shared
        // primitive whose level depends on the distance.
        r->BuildTriangles(*cam, shared);
        d.Step();
        // The next step draws over the offscreen picture, so its pixels are copied out first.
        std::vector<Color32> before;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) before.push_back(off.At(x, y));
        filter->SetMesh(Mesh::CreatePrimitive(c.type));  // its own copy: always drawn as it is
        EXPECT_EQ(r->DrawnMesh(*cam), filter->sharedMesh.get());
        r->BuildTriangles(*cam, finest);
        d.Step();
        if (c.coarser) {
            EXPECT_LT(shared.size(), finest.size());
        } else {
            EXPECT_EQ(shared.size(), finest.size());
        }
        int covered = 0, rim = 0, off_colour = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const Color32 a = before[static_cast<size_t>(y * 200 + x)], b = off.At(x, y);
                // The background is black, so any light in a pixel means the shape covers it.
                const bool inA = a.r + a.g + a.b > 0, inB = b.r + b.g + b.b > 0;
                covered += inB;
                if (inA != inB) ++rim;
                else if (inA && std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40) ++off_colour;
            }
        EXPECT_GT(covered, 3);
        // The allowance grows with the shape but has a floor for tiny ones: 30 covered pixels
        // allow 6 on the rim and 3 off in colour, while 4 covered pixels still allow 2 and 1 where
        // the division gives 0.
        EXPECT_LE(rim, std::max(2, covered / 5));
        EXPECT_LE(off_colour, std::max(1, covered / 10));
    }
}

TEST(MeshRenderer, CubeScreenBoundsUnderEachCamera) {
    struct Case { const char* name; bool ortho; Vector3 euler; Rect expect; size_t triangles; };
    // 100 x 100 pixels; orthographic size 5 gives 10 pixels a unit; a cube 2 across at the origin
    const float persp = 50.f / (9 * std::tan(30 * Mathf::Deg2Rad));  // pixels a unit at the front face (depth 9)
    // Turned by 45 degrees, a square 2 across reaches sqrt(2) units to each side, about 14.1
    // pixels. Two faces then look at the camera, hence 4 triangles instead of 2.
    const float diag = 10 * std::sqrt(2.f);
    const Case cases[] = {
        {"orthographic, square on", true, {0, 0, 0}, Rect::MinMaxRect(40, 40, 60, 60), 2},
        {"orthographic, turned 45 about y", true, {0, 45, 0}, Rect::MinMaxRect(50 - diag, 40, 50 + diag, 60), 4},
        {"perspective, square on", false, {0, 0, 0}, Rect::MinMaxRect(50 - persp, 50 - persp, 50 + persp, 50 + persp), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Driver d;
        d.SetScreen(100, 100);
        Camera* cam = MainCamera(c.ortho);
        cam->orthographicSize = 5;
        cam->fieldOfView = 60;
        MeshRenderer* r = Primitive(PrimitiveType::Cube, {0, 0, 0}, Color::red());
        r->transform()->SetLocalScale({2, 2, 2});
        r->transform()->SetEulerAngles(c.euler);
        std::vector<DrawVertex> v;
        r->BuildTriangles(*cam, v);
        EXPECT_EQ(v.size(), c.triangles * 3);  // only the faces turned to the camera
        Rect b = ScreenBounds(v);
        EXPECT_NEAR(b.xMin(), c.expect.xMin(), 0.05f);
        EXPECT_NEAR(b.xMax(), c.expect.xMax(), 0.05f);
        EXPECT_NEAR(b.yMin(), c.expect.yMin(), 0.05f);
        EXPECT_NEAR(b.yMax(), c.expect.yMax(), 0.05f);
        Bounds wb = r->bounds();
        // The cases turn the cube about y alone, so its height in the world stays 2 in each of
        // them.
        EXPECT_NEAR(wb.size().y, 2, 1e-4f);
    }
}

TEST(MeshRenderer, NearerRendererIsDrawnLastWhateverTheCreationOrder) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near made first" : "far made first");
        testsupport::Driver d;
        Offscreen off(100, 100);
        MainCamera(false);
        if (nearFirst) Primitive(PrimitiveType::Cube, {0, 0, -2}, Color::red());
        // Scaled by 6, this cube spans z from -1 to 5, while the red one ends at -1.5. They don't
        // touch, so red is wholly in front and any order that draws it first is wrong.
        Primitive(PrimitiveType::Cube, {0, 0, 2}, Color::blue())->transform()->SetLocalScale({6, 6, 6});
        if (!nearFirst) Primitive(PrimitiveType::Cube, {0, 0, -2}, Color::red());
        d.Step();
        Color32 c = off.At(50, 50);
        EXPECT_GT(c.r, 200);
        EXPECT_LT(c.b, 50);
        EXPECT_GT(off.At(50, 70).b, 200);  // the far cube shows around the near one
    }
}

TEST(MeshRenderer, TrianglesOfOneMeshGoFarToNear) {
    testsupport::Driver d;
    d.SetScreen(100, 100);
    Camera* cam = MainCamera();
    GameObject* g = GameObject::Create("Custom");
    auto mesh = std::make_shared<Mesh>();
    // near triangle listed first, far second; both face the camera
    mesh->vertices = {{-1, -1, -1}, {0, 1, -1}, {1, -1, -1}, {-1, -1, 1}, {0, 1, 1}, {1, -1, 1}};
    mesh->triangles = {0, 1, 2, 3, 4, 5};
    mesh->colors = {Color::red(), Color::red(), Color::red(), Color::blue(), Color::blue(), Color::blue()};
    mesh->RecalculateBounds();
    g->AddComponent<MeshFilter>()->SetMesh(mesh);
    auto* r = g->AddComponent<MeshRenderer>();
    r->sharedMaterial = Material::Create(Color::white(), false);
    std::vector<DrawVertex> v;
    r->BuildTriangles(*cam, v);
    ASSERT_EQ(v.size(), 6u);
    // The far triangle comes out first although the mesh lists it second, so the near one is
    // painted over it. The white material lets the vertex colours through unchanged, which is how
    // the two are told apart.
    EXPECT_EQ(v[0].color, Color::blue());
    EXPECT_EQ(v[3].color, Color::red());
}

TEST(MeshRenderer, LitFacesFollowTheLightAndUnlitKeepTheirColour) {
    testsupport::Driver d;
    d.SetScreen(100, 100);
    Camera* cam = MainCamera();
    GameObject* lg = GameObject::Create("Sun");
    lg->AddComponent<Light>();
    MeshRenderer* quad = Primitive(PrimitiveType::Quad, {0, 0, 0}, Color(0.5f, 1, 1), true);
    struct Case { const char* name; Vector3 lightEuler; float expectGreen; };
    // Read from the settings so that the expected values follow the ambient light in force.
    const float amb = RenderSettings::ambientLight.g;
    // Brightness is the ambient part plus the rest times the cosine of the angle between light and
    // face. The quad looks to -z and an unturned light shines along +z, giving the full 1. At 60
    // degrees the cosine is 0.5: an ambient of 0.2, for example, would give 0.2 + 0.8 * 0.5 = 0.6.
    // From behind, the cosine counts as 0 and not as a negative.
    const Case cases[] = {
        {"light straight at the face", {0, 0, 0}, 1},
        {"light from behind", {0, 180, 0}, amb},
        {"light at 60 degrees", {0, 60, 0}, amb + (1 - amb) * 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lg->transform()->SetEulerAngles(c.lightEuler);
        std::vector<DrawVertex> v;
        quad->BuildTriangles(*cam, v);
        ASSERT_EQ(v.size(), 6u);
        EXPECT_NEAR(v[0].color.g, c.expectGreen, 1e-3f);
        EXPECT_NEAR(v[0].color.r, c.expectGreen * 0.5f, 1e-3f);
    }
    // The material belongs to this quad alone, so changing the shared one affects nothing else.
    quad->sharedMaterial->lit = false;
    std::vector<DrawVertex> v;
    quad->BuildTriangles(*cam, v);
    EXPECT_EQ(v[0].color, Color(0.5f, 1, 1));
}

TEST(MeshRenderer, PerspectiveCutsAtTheNearPlaneAndDropsWhatIsBehind) {
    testsupport::Driver d;
    d.SetScreen(100, 100);
    Camera* cam = MainCamera(false);
    // a floor under the camera reaching behind it
    MeshRenderer* floor = Primitive(PrimitiveType::Plane, {0, -1, -10}, Color::green());
    // The plane is 10 across, so this makes it 30, reaching from z = -25 to 5 around a camera at
    // -10. Corners behind the eye have no valid projection: dividing by their depth would flip
    // them into the upper half, so triangles have to be cut at the near plane first.
    floor->transform()->SetLocalScale({3, 1, 3});
    std::vector<DrawVertex> v;
    floor->BuildTriangles(*cam, v);
    ASSERT_FALSE(v.empty());
    for (const auto& p : v) {
        EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y));
        EXPECT_LE(p.position.y, 50.01f);  // a floor below the eye stays in the lower half
    }
    MeshRenderer* behind = Primitive(PrimitiveType::Cube, {0, 0, -20}, Color::red());
    // The list still holds the floor's vertices here, so finding it empty also shows that a build
    // replaces the old contents instead of adding to them.
    behind->BuildTriangles(*cam, v);
    EXPECT_TRUE(v.empty());
}

TEST(MeshRenderer, OwnMaterialsAndMeshesLeaveTheSharedOnesAlone) {
    testsupport::Driver d;
    auto shared = Material::Create(Color::white());
    MeshRenderer* a = Primitive(PrimitiveType::Cube, {}, Color::white());
    MeshRenderer* b = Primitive(PrimitiveType::Cube, {}, Color::white());
    a->sharedMaterial = b->sharedMaterial = shared;
    // Asking for material() gives the renderer its own copy, so red reaches neither the shared
    // material nor the other cube. SetColor below must keep the shared one unchanged in the same
    // way.
    a->material()->color = Color::red();
    EXPECT_EQ(shared->color, Color::white());
    EXPECT_EQ(b->GetColor(), Color::white());
    EXPECT_EQ(a->GetColor(), Color::red());
    b->SetColor(Color::green());
    EXPECT_EQ(shared->color, Color::white());
    auto* fa = a->GetComponent<MeshFilter>();
    // mesh() likewise separates this filter from the shared cube. Writing through sharedMesh
    // instead would alter every object that uses that cube.
    fa->mesh()->vertices[0] = {9, 9, 9};
    EXPECT_NE(PrimitiveMesh(PrimitiveType::Cube)->vertices[0], Vector3(9, 9, 9));
    EXPECT_EQ(b->GetComponent<MeshFilter>()->sharedMesh, PrimitiveMesh(PrimitiveType::Cube));
    EXPECT_FALSE(Material("Unlit/Color").lit);
    EXPECT_TRUE(Material("Standard").lit);
}

TEST(MeshRenderer, BrokenMeshIsReportedOnceAndNotDrawn) {
    testsupport::Driver d;
    d.SetScreen(100, 100);
    Camera* cam = MainCamera();
    GameObject* g = GameObject::Create("Broken");
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}};
    mesh->triangles = {0, 1, 5};
    g->AddComponent<MeshFilter>()->SetMesh(mesh);
    auto* r = g->AddComponent<MeshRenderer>();
    // Capturing starts before the first build, because the message comes once per broken mesh and
    // not once per build. Index 5 with two vertices is what makes this one invalid.
    LogCapture logs;
    std::vector<DrawVertex> v;
    r->BuildTriangles(*cam, v);
    r->BuildTriangles(*cam, v);
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(logs.Count("out of range"), 1u);
}

TEST(MeshRenderer, ColourTweensReachTheMaterial) {
    testsupport::Driver d;
    tween::Reset();
    MeshRenderer* r = Primitive(PrimitiveType::Sphere, {}, Color::white());
    DOFade(r, 0.25f, 0.5f)->SetEase(Ease::Linear);
    // Runs past the tween's 0.5 seconds, so the end value is what gets compared.
    d.StepSeconds(0.6);
    EXPECT_NEAR(r->GetColor().a, 0.25f, 1e-4f);
    EXPECT_NEAR(r->material()->color.a, 0.25f, 1e-4f);
    tween::Reset();
}
