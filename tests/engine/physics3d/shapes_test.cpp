/*
 * Runs 3D colliders through queries and short simulations and compares the outcome with figures
 * worked out from their sizes. A test builds its objects from code, advances the shared static
 * Physics world with Steps, then reads body positions, rotations or contacts back. Rings come from
 * Torus, which makes a triangle mesh with a real hole, so the mesh tests can tell a hit on the rim
 * from a pass through the middle. Outcomes are checked with tolerances or bounds, because the
 * bodies are moved by the solver and not placed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics3d/Physics3D.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
// driver is a member, so it is constructed before SetUp installs physics and destroyed after
// TearDown has put the settings back. Each test gets its own fixture object and so its own driver.
class Shapes3D : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Install();
        Physics::ResetSettings();
    }
    void TearDown() override { Physics::ResetSettings(); }
    // Advances n fixed steps of 0.02 s, so Steps(25) is half a second and Steps(100) is two
    // seconds.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics::Simulate(0.02f);
    }
    // The box is 1 thick and centred at y -0.5, which puts its top at y 0. A resting body's y is
    // then its own half height: 0.75 for a pin 1.5 high.
    static GameObject* Floor(float friction = 0.6f) {
        auto* g = GameObject::Create("Floor");
        g->transform()->SetPosition({0, -0.5f, 0});
        auto* b = g->AddComponent<BoxCollider>();
        b->SetSize({40, 1, 40});
        b->SetSharedMaterial({friction, friction, 0});
        return g;
    }
    testsupport::Driver driver;
};

// A ring in the xz plane: `rings` sections round of a tube `tube` thick.
MeshPtr Torus(float radius, float tube, int rings = 32, int sides = 8) {
    auto m = std::make_shared<Mesh>();
    m->name = "ring";
    // Vertices are stored section by section, so corner j of section i has index i * sides + j.
    // The triangles below depend on this order.
    for (int i = 0; i < rings; ++i) {
        float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j < sides; ++j) {
            float b = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(sides);
            // Distance from the ring's axis, running from radius - tube to radius + tube. For
            // Torus(0.45, 0.02) the hole ends at 0.43 and the outer edge is at 0.47.
            float r = radius + tube * std::cos(b);
            m->vertices.push_back({r * std::cos(a), tube * std::sin(b), r * std::sin(a)});
        }
    }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            // Corners of one quad between neighbouring sections. The modulos close both loops
            // without repeating vertices: with 32 rings and 8 sides, i = 31 and j = 7 give a =
            // 255, b = 7, c = 0, d = 248.
            int a = i * sides + j, b = ((i + 1) % rings) * sides + j;
            int c = ((i + 1) % rings) * sides + (j + 1) % sides, d = i * sides + (j + 1) % sides;
            m->triangles.insert(m->triangles.end(), {a, b, c, a, c, d});
        }
    return m;
}

// Degrees between the body's up and the world's.
float TiltDegrees(Quaternion q) { return Vector3::Angle(q * Vector3::up(), Vector3::up()); }
}  // namespace

TEST_F(Shapes3D, CapsuleAndCylinderQueriesFollowTheirShape) {
    auto* cap = GameObject::Create("cap")->AddComponent<CapsuleCollider>();  // r 0.5, 2 high about y
    auto* cyl = GameObject::Create("cyl")->AddComponent<CylinderCollider>();
    cyl->transform()->SetPosition({10, 0, 0});
    struct Case {
        Collider* c;
        Vector3 p;
        bool inside;
    };
    // The capsule's end is a half sphere about (0, 0.5, 0), so (0.45, 0.9) lies 0.60 from that
    // centre and is outside, while the same offset is inside the flat-ended cylinder. The diagonal
    // pair checks that the cylinder is round and not a box: 0.36, 0.36 is 0.51 from the axis and
    // 0.3, 0.3 is 0.42.
    const Case cases[] = {
        {cap, {0, 0, 0}, true},        {cap, {0, 0.9f, 0}, true},         {cap, {0.45f, 0.9f, 0}, false},  // rounded end
        {cap, {0.45f, 0, 0}, true},    {cap, {0, 1.1f, 0}, false},        {cyl, {10.45f, 0.9f, 0}, true},  // flat end
        {cyl, {10, 1.1f, 0}, false},   {cyl, {10.36f, 0, 0.36f}, false},  {cyl, {10.3f, 0, 0.3f}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.c->ContainsPoint(c.p), c.inside) << c.c->gameObject()->name() << " " << c.p.x << "," << c.p.y;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, cap);
    EXPECT_NEAR(hit.distance, 4, 1e-3f);  // the top of the rounded end
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // Off the axis by 0.2 on purpose: a rounded end would be met there at about 4.04, a flat one
    // still at 4.
    ASSERT_TRUE(Physics::Raycast({10.2f, 5, 0}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 4, 1e-3f);  // the flat top
    // The ray ends at y 0.5, still within the capsule, so it never crosses the surface.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::up(), hit, 0.5f));  // from inside: skipped
    EXPECT_NEAR(cap->bounds().size().y, 2, 1e-3f);
    EXPECT_NEAR(cyl->bounds().size().x, 1, 1e-3f);
    // The top is at y 1. A sphere of 0.5 at 1.4 reaches down to 0.9 and overlaps; at 1.6 it stops
    // at 1.1.
    EXPECT_EQ(Physics::OverlapSphere({10, 1.4f, 0}, 0.5f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({10, 1.6f, 0}, 0.5f).size(), 0u);
    // Just x is scaled, yet the radius becomes 1 all round, which is why a point 0.9 along z is
    // now inside.
    cap->transform()->SetLocalScale({2, 1, 1});  // the wider side scales the radius
    EXPECT_TRUE(cap->ContainsPoint({0, 0, 0.9f}));
}

TEST_F(Shapes3D, StandingPinToppledByABallFallsAndRolls) {
    Floor(0.3f);
    // a pin 1.5 high and 0.5 across standing on the floor, hit low by a heavy ball
    auto* pin = GameObject::Create("pin");
    pin->transform()->SetPosition({0, 0.75f, 0});
    auto* shape = pin->AddComponent<CylinderCollider>();
    shape->SetRadius(0.25f);
    shape->SetHeight(1.5f);
    auto* pinBody = pin->AddComponent<Rigidbody>();
    pinBody->SetMass(1.5f);
    Steps(25);
    EXPECT_LT(TiltDegrees(pinBody->rotation()), 1) << "stands on its flat base";
    EXPECT_NEAR(pinBody->position().y, 0.75f, 0.01f);

    auto* ball = GameObject::Create("ball");
    // Starts touching the floor. It meets the pin at height 0.5, below the pin's centre at 0.75,
    // after a gap of 4.25 that takes about 0.35 s at speed 12. The slight x speed makes the hit a
    // little off centre.
    ball->transform()->SetPosition({0, 0.5f, -5});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* ballBody = ball->AddComponent<Rigidbody>();
    ballBody->SetMass(6);
    ballBody->SetVelocity({0.2f, 0, 12});
    Steps(60);
    Vector3 up = pinBody->rotation() * Vector3::up();
    // The y part of the pin's axis is the cosine of its tilt, so below 0.3 means tilted more than
    // about 72 degrees. The absolute value accepts either end pointing slightly down.
    EXPECT_LT(std::fabs(up.y), 0.3f) << "toppled onto its side";
    Vector3 fallenAt = pinBody->position();
    EXPECT_GT(fallenAt.z, 1) << "knocked down the lane";
    Steps(100);
    EXPECT_GT((pinBody->position() - fallenAt).magnitude(), 0.2f) << "slides and rolls on";
    EXPECT_NEAR(pinBody->position().y, 0.25f, 0.03f) << "lying on the floor, not through it";
    EXPECT_LT(std::fabs((pinBody->rotation() * Vector3::up()).y), 0.3f);
}

TEST_F(Shapes3D, CapsulePinTopplesToo) {
    Floor();
    auto* pin = GameObject::Create("pin");
    pin->transform()->SetPosition({0, 0.5f, 0});
    pin->AddComponent<CapsuleCollider>()->SetRadius(0.15f);
    pin->GetComponent<CapsuleCollider>()->SetHeight(1);
    auto* rb = pin->AddComponent<Rigidbody>();
    // The pin stands on a rounded end with its centre at 0.5, so this turn about z is enough to
    // bring it down. On its side the centre rests at the radius, 0.15.
    rb->AddTorque({0, 0, 0.3f}, ForceMode::Impulse);
    Steps(100);
    EXPECT_GT(TiltDegrees(rb->rotation()), 80);
    EXPECT_NEAR(rb->position().y, 0.15f, 0.02f);  // resting on its side
}

TEST_F(Shapes3D, BallPassesThroughARingAndBouncesOffItsRim) {
    // a hoop of radius 0.45 with a 0.02 rim, 3 units up; the ball 0.24 across dropped through
    // the middle, and then onto the rim
    auto* hoop = GameObject::Create("hoop");
    hoop->transform()->SetPosition({0, 3, 0});
    auto* rim = hoop->AddComponent<MeshCollider>();
    rim->SetSharedMesh(Torus(0.45f, 0.02f));
    rim->SetSharedMaterial({0.3f, 0.3f, 0.6f});
    auto drop = [](float x) {
        auto* g = GameObject::Create("ball");
        g->transform()->SetPosition({x, 4.5f, 0});
        g->AddComponent<SphereCollider>()->SetRadius(0.12f);
        return g->AddComponent<Rigidbody>();
    };
    // The hole is 0.43 in radius and the ball 0.12, which leaves 0.31 clear all round. An
    // unchanged x therefore shows that no contact pushed it.
    Rigidbody* through = drop(0);
    Steps(40);
    EXPECT_LT(through->position().y, 2.5f) << "fell through the hole";
    EXPECT_NEAR(through->position().x, 0, 1e-3f) << "touched nothing";
    DestroyImmediate(through->gameObject());

    // 0.47 is the outer edge of the tube, 0.02 beyond its centre line, so the rim pushes the ball
    // outward as well as up.
    Rigidbody* onRim = drop(0.47f);
    float lowest = 10, maxUp = 0;
    // Stepped singly because the bounce is brief: the state after 40 steps would show neither the
    // peak upward speed nor the lowest point.
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        lowest = std::min(lowest, onRim->position().y);
        maxUp = std::max(maxUp, onRim->velocity().y);
    }
    // The bound is 1.8 and not the rim's height, since a ball knocked aside may drop past the ring
    // after its bounce.
    EXPECT_GT(lowest, 2.8f - 1) << "did not fall straight through the rim";
    EXPECT_GT(maxUp, 0.5f) << "bounced up off the rim";
    EXPECT_GT(std::fabs(onRim->position().x - 0.47f), 0.05f) << "knocked aside";
    // the rim is hit by rays too, from above and below
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-0.45f, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, rim);
    EXPECT_NEAR(hit.point.y, 3.02f, 0.005f);
    // With 8 sides the two facets at the top slope 22.5 degrees, and the cosine of that is about
    // 0.92, so the normal cannot be expected to be exactly 1.
    EXPECT_GT(hit.normal.y, 0.9f);  // the top of the tube (as flat as its sections)
    // This ray goes down the middle from y 5 to y 1. hit still holds the rim from the ray above,
    // so its collider counts just when this ray hits something.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit, 4, 1 << 0) && hit.collider == rim);
}

// A ring without a body that slides every step (a moving basket) collides where it is now, and
// one grown to twice its size catches a ball its old size would have let through.
TEST_F(Shapes3D, MovedAndRescaledRingCollidesWhereItIsNow) {
    auto* hoop = GameObject::Create("hoop");
    hoop->transform()->SetPosition({0, 3, 0});
    auto* rim = hoop->AddComponent<MeshCollider>();
    rim->SetSharedMesh(Torus(0.45f, 0.02f));
    auto drop = [](float x) {
        auto* g = GameObject::Create("ball");
        g->transform()->SetPosition({x, 4.5f, 0});
        g->AddComponent<SphereCollider>()->SetRadius(0.12f);
        return g->AddComponent<Rigidbody>();
    };
    // At x 2 the ring's outer edge is at 2.47. Scale 2 moves that edge to 2.94 and widens the hole
    // to 0.86, so a ball at 2.47 reaches 0.59 from the centre and falls through.
    const struct { float slideTo, scale, dropAt; bool stops; } cases[] = {
        {2, 1, 2.47f, true},    // on the rim where the ring has slid to
        {2, 1, 0.47f, false},   // where the rim was: nothing there now
        {2, 2, 2.92f, true},    // on the grown rim
        {2, 2, 2.47f, false},   // inside the grown ring
    };
    for (const auto& c : cases) {
        // The cases share one hoop, so place and scale are put back first, with a step to let
        // physics take them in.
        hoop->transform()->SetPosition({0, 3, 0});
        hoop->transform()->SetLocalScale(Vector3::one());
        Steps(1);
        // Ten moves of 0.2, each followed by a step, so the collider has to follow a change every
        // step and not a single jump.
        for (int i = 1; i <= 10; ++i) {
            hoop->transform()->SetPosition({c.slideTo * static_cast<float>(i) / 10, 3, 0});
            Steps(1);
        }
        hoop->transform()->SetLocalScale(Vector3::one() * c.scale);
        Steps(1);
        Rigidbody* ball = drop(c.dropAt);
        Steps(40);
        // Either sign counts as stopped: still above 2.5, or pushed sideways. A ball that bounced
        // off may already be falling beside the ring.
        EXPECT_EQ(ball->position().y > 2.5f || std::fabs(ball->position().x - c.dropAt) > 0.05f, c.stops)
            << "slid to " << c.slideTo << " scale " << c.scale << " dropped at " << c.dropAt;
        DestroyImmediate(ball->gameObject());
    }
}

TEST_F(Shapes3D, ConvexMeshBodyRestsOnItsHullAndANonConvexOneIsWarnedAndHulled) {
    Floor();
    // Both crates stay in the world and stand 6 apart, so neither disturbs the other. With or
    // without the convex flag, a moving unit cube must come to rest with its centre at 0.5.
    for (bool convex : {true, false}) {
        auto* g = GameObject::Create("crate");
        g->transform()->SetPosition({convex ? -3.f : 3.f, 2, 0});
        auto* mc = g->AddComponent<MeshCollider>();
        mc->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
        mc->SetConvex(convex);
        auto* rb = g->AddComponent<Rigidbody>();
        Steps(100);
        EXPECT_NEAR(rb->position().y, 0.5f, 0.05f) << convex;
        // The centre is far from every triangle, so this holds only if the collider is treated as
        // a solid hull and not as a surface.
        EXPECT_TRUE(mc->ContainsPoint(rb->position())) << convex;
    }
}

namespace {
// The objects of the colliders a ball's contacts name.
struct Touches : Component {
    // entered gets one name per collision begun, points one per contact point. A contact without a
    // collider is kept as "none", so it fails the comparison instead of being lost.
    std::vector<std::string> entered, points;
    void OnCollisionEnter(const Collision& c) override {
        entered.push_back(c.collider->gameObject()->name());
        for (const ContactPoint& p : c.contacts) points.push_back(p.otherCollider ? p.otherCollider->gameObject()->name() : "none");
    }
};
}  // namespace

// A kinematic basket of two parts, a board and a ring of triangles: a ball that lands on either
// is told which part it struck, and bounces as that part's material says.
TEST_F(Shapes3D, ContactsWithAPartOfTrianglesNameThatPart) {
    auto* basket = GameObject::Create("basket");
    basket->transform()->SetPosition({0, 3, 0});
    // Kinematic, so neither gravity nor the balls move the basket and all the cases meet it at the
    // same height. The parts have no body of their own, so a contact has to be traced to the right
    // child.
    basket->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* boardObject = GameObject::Create("board");
    boardObject->transform()->SetParent(basket->transform(), false);
    boardObject->transform()->SetLocalPosition({3, 0, 0});
    auto* board = boardObject->AddComponent<BoxCollider>();
    board->SetSize({1, 0.1f, 1});
    board->SetSharedMaterial({0.5f, 0.5f, 0});
    auto* ringObject = GameObject::Create("ring");
    ringObject->transform()->SetParent(basket->transform(), false);
    auto* rim = ringObject->AddComponent<MeshCollider>();
    rim->SetSharedMesh(Torus(0.45f, 0.02f));
    // Maximum keeps the ring's 0.8 bounce from being averaged down by a ball with less.
    rim->SetSharedMaterial({0.3f, 0.3f, 0.8f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Maximum});
    const struct { float x, z; const char* part; } cases[] = {
        {0.47f, 0, "ring"}, {-0.47f, 0, "ring"}, {0, 0.46f, "ring"}, {3, 0, "board"}};
    for (const auto& c : cases) {
        auto* g = GameObject::Create("ball");
        g->transform()->SetPosition({c.x, 4, c.z});
        g->AddComponent<SphereCollider>()->SetRadius(0.12f);
        auto* ball = g->AddComponent<Rigidbody>();
        auto* touches = g->AddComponent<Touches>();
        float maxUp = 0;
        for (int i = 0; i < 40; ++i) {
            Steps(1);
            maxUp = std::max(maxUp, ball->velocity().y);
        }
        const std::string where = std::to_string(c.x) + ", " + std::to_string(c.z);
        // An assertion that stops the test, because entered[0] below needs an element.
        ASSERT_FALSE(touches->entered.empty()) << where;
        EXPECT_EQ(touches->entered[0], c.part) << where;
        for (const std::string& p : touches->points) EXPECT_EQ(p, c.part) << where;
        // part is a char pointer; wrapping one side in std::string compares the text and not the
        // addresses.
        if (c.part == std::string("ring")) {
            EXPECT_GT(maxUp, 1.f) << where << ": the ring's bounce";
        }
        DestroyImmediate(g);
    }
}
