/*
 * Checks the geometry that line and trail renderers build for a camera: counts of vertices and
 * indices, widths, colours and positions in pixels. A fixed camera gives round numbers, so a world
 * length times ten is the expected pixel length. Line tests set their points directly, while trail
 * tests move an object and step the driver, which makes the trail lay and drop points.
 * BuildGeometry then fills the vertex and index vectors that the tests read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/effects/LineRenderer.h"
#include "tests/engine/render/Offscreen.h"
#include "tests/support/Driver.h"

using namespace engine;
using rendertest::MainCamera;

namespace {
// Orthographic size 5 on 100 x 100 pixels: 10 pixels a unit, the origin at (50, 50).
Camera* TenPixelsAUnit(testsupport::Driver& d) {
    d.SetScreen(100, 100);
    Camera* c = MainCamera();
    c->orthographicSize = 5;
    return c;
}
// Each point has two neighbouring vertices, one on either edge of the band, at 2 * point and 2 *
// point + 1. Positions are in pixels, so the result is too. The caller must make sure that the
// vector holds both.
float BandWidthAt(const std::vector<DrawVertex>& v, int point) {
    return Vector2::Distance(v[static_cast<size_t>(2 * point)].position, v[static_cast<size_t>(2 * point + 1)].position);
}
}  // namespace

TEST(LineRenderer, PointsMakeTwoVerticesAndSegmentsTwoTriangles) {
    struct Case { int points; bool loop; size_t indices; };
    // Six indices for each segment: four points make three segments and 18 indices, and closing
    // the loop adds a fourth segment for 24. Fewer than two points have no segment and give
    // nothing.
    const Case cases[] = {{0, false, 0}, {1, false, 0}, {2, false, 6}, {4, false, 18}, {4, true, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + (c.loop ? " looped" : ""));
        testsupport::Driver d;
        Camera* cam = TenPixelsAUnit(d);
        auto* lr = GameObject::Create("Line")->AddComponent<LineRenderer>();
        lr->loop = c.loop;
        lr->SetPositionCount(c.points);
        // y alternates between 0 and 1, so the line has real corners and does not run straight.
        for (int i = 0; i < c.points; ++i) lr->SetPosition(i, {static_cast<float>(i), static_cast<float>(i % 2), 0});
        EXPECT_EQ(lr->positionCount(), c.points);
        std::vector<DrawVertex> v;
        std::vector<int> idx;
        lr->BuildGeometry(*cam, v, idx);
        EXPECT_EQ(idx.size(), c.indices);
        if (c.points >= 2) {
            EXPECT_EQ(v.size(), static_cast<size_t>(2 * c.points));
        }
    }
}

TEST(LineRenderer, WidthsAndColoursRunFromStartToEnd) {
    testsupport::Driver d;
    Camera* cam = TenPixelsAUnit(d);
    auto* lr = GameObject::Create("Line")->AddComponent<LineRenderer>();
    lr->SetPositionCount(3);
    // Evenly spaced, so the middle point lies at half of the length: width (0.2 + 0.6) / 2 = 0.4,
    // times the multiplier 2 and 10 pixels a unit gives 8. Its colour is the even mix of red and
    // blue.
    lr->SetPositions({{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    lr->startWidth = 0.2f;
    lr->endWidth = 0.6f;
    lr->widthMultiplier = 2;
    lr->startColor = Color::red();
    lr->endColor = Color::blue();
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    lr->BuildGeometry(*cam, v, idx);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(BandWidthAt(v, 0), 4, 1e-3f);   // 0.2 x 2 units at 10 pixels a unit
    EXPECT_NEAR(BandWidthAt(v, 1), 8, 1e-3f);
    EXPECT_NEAR(BandWidthAt(v, 2), 12, 1e-3f);
    EXPECT_EQ(v[0].color, Color::red());
    EXPECT_EQ(v[2].color, Color(0.5f, 0, 0.5f));
    EXPECT_EQ(v[4].color, Color::blue());
    // x = -2 lies 20 pixels left of the centre at 50.
    EXPECT_NEAR(v[0].position.x, 30, 1e-3f);
    EXPECT_NEAR(v[0].position.y + v[1].position.y, 100, 1e-3f);  // centred on the line
}

TEST(LineRenderer, LocalPointsFollowTheObjectAndBadIndicesAreReported) {
    testsupport::Driver d;
    Camera* cam = TenPixelsAUnit(d);
    GameObject* g = GameObject::Create("Line");
    g->transform()->SetPosition({1, 1, 0});
    auto* lr = g->AddComponent<LineRenderer>();
    lr->useWorldSpace = false;
    lr->SetPositionCount(2);
    lr->SetPositions({{0, 0, 0}, {1, 0, 0}, {5, 5, 5}});  // the extra point is ignored
    EXPECT_EQ(lr->positionCount(), 2);
    // The object's position (1, 1, 0) is added to the local points, giving (1, 1, 0) and (2, 1, 0)
    // with their middle at x 1.5.
    EXPECT_EQ(lr->bounds().center, Vector3(1.5f, 1, 0));
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    lr->BuildGeometry(*cam, v, idx);
    // The mean of the two edge vertices is the point itself: world x 1 is 50 + 10 = 60 pixels.
    EXPECT_NEAR((v[0].position.x + v[1].position.x) / 2, 60, 1e-3f);
    LogCapture logs;
    // With two points the last valid index is 1. A bad write is logged, a bad read returns zero
    // and a negative count becomes 0.
    lr->SetPosition(2, {9, 9, 9});
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "out of range"));
    EXPECT_EQ(lr->GetPosition(5), Vector3::zero());
    lr->SetPositionCount(-3);
    EXPECT_EQ(lr->positionCount(), 0);
}

TEST(TrailRenderer, LaysPointsAsItMovesAndForgetsThemAfterItsTime) {
    testsupport::Driver d;
    Camera* cam = TenPixelsAUnit(d);
    GameObject* g = GameObject::Create("Ball");
    auto* tr = g->AddComponent<TrailRenderer>();
    // Half a second is 15 frames at 30 a second, so none of the points laid in the ten frames
    // below has expired when they are counted.
    tr->time = 0.5f;
    tr->minVertexDistance = 0.1f;
    // 0.2 units a frame for 10 frames
    for (int i = 0; i < 10; ++i) {
        g->transform()->SetPosition({0.2f * static_cast<float>(i), 0, 0});
        d.Step();
    }
    EXPECT_EQ(tr->positionCount(), 10);
    // The last point was laid at 0.2 * 9 = 1.8, so this moves the object by 0.05, half of the
    // distance a new point needs.
    g->transform()->SetPosition({1.85f, 0, 0});  // closer than minVertexDistance to the last point
    d.Step();
    EXPECT_EQ(tr->positionCount(), 10);
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    tr->BuildGeometry(*cam, v, idx);
    EXPECT_GT(idx.size(), 0u);
    // While emitting, the trail would start again at the object's place and never become empty.
    tr->emitting = false;
    d.StepSeconds(0.6);
    EXPECT_EQ(tr->positionCount(), 0);
    // idx still holds the indices of the earlier build, so this also shows that a build replaces
    // the old content and does not append to it.
    tr->BuildGeometry(*cam, v, idx);
    EXPECT_TRUE(idx.empty());
}

TEST(TrailRenderer, HeadIsWidestAndTheMultiplierScalesIt) {
    testsupport::Driver d;
    Camera* cam = TenPixelsAUnit(d);
    GameObject* g = GameObject::Create("Ball");
    auto* tr = g->AddComponent<TrailRenderer>();
    tr->time = 1;
    tr->startWidth = 0.4f;
    // Tapering to 0 makes each further point narrower, so the next one can be compared with the
    // head.
    tr->endWidth = 0;
    for (int i = 0; i < 5; ++i) {
        g->transform()->SetPosition({static_cast<float>(i), 0, 0});
        d.Step();
    }
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    tr->BuildGeometry(*cam, v, idx);
    ASSERT_GE(v.size(), 4u);
    float head = BandWidthAt(v, 0), next = BandWidthAt(v, 1);
    // 0.4 units at 10 pixels a unit; the multiplier of 2 set below makes it 8.
    EXPECT_NEAR(head, 4, 1e-3f);
    EXPECT_LT(next, head);
    tr->widthMultiplier = 2;
    tr->BuildGeometry(*cam, v, idx);
    EXPECT_NEAR(BandWidthAt(v, 0), 8, 1e-3f);
    tr->Clear();
    EXPECT_EQ(tr->positionCount(), 0);
    d.Step();
    EXPECT_EQ(tr->positionCount(), 1);  // still emitting: a new start where the object is
    EXPECT_EQ(tr->GetPosition(0), Vector3(4, 0, 0));
}
