/*
 * Steps small 2D scenes and compares positions, velocities, contact events and query results with
 * values worked out by hand or with a second run. The fixture's builders make ground, balls and
 * kinematic boxes, Steps advances the world in fixed steps of 0.02, and Recorder components keep
 * the events their object received for reading afterwards. The test of callback order runs whole
 * frames through driver instead. Physics settings and layer names are static state shared by the
 * tests, so they are reset before and after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {

// Enter and exit events share one log in arrival order, written as CE, CX, TE or TX plus the other
// object's name; stays are only counted. The Collision2D of an enter is copied, so its contact
// points can be checked after the step that sent it.
struct Recorder : Component {
    std::vector<std::string> log;
    std::vector<Collision2D> enters;
    int stays = 0, triggerStays = 0;
    void OnCollisionEnter2D(const Collision2D& c) override { log.push_back("CE " + c.gameObject->name()); enters.push_back(c); }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D& c) override { log.push_back("CX " + c.gameObject->name()); }
    void OnTriggerEnter2D(Collider2D* o) override { log.push_back("TE " + o->gameObject()->name()); }
    void OnTriggerStay2D(Collider2D*) override { ++triggerStays; }
    void OnTriggerExit2D(Collider2D* o) override { log.push_back("TX " + o->gameObject()->name()); }
    int Count(const std::string& s) const { return static_cast<int>(std::count(log.begin(), log.end(), s)); }
};

// Points at a vector owned by the running test. The probe's callbacks use it unchecked, so it has
// to be set before the first frame that runs an OrderProbe.
std::vector<std::string>* g_order = nullptr;
struct OrderProbe : Component {
    void FixedUpdate() override { g_order->push_back("FixedUpdate"); }
    void OnTriggerEnter2D(Collider2D*) override { g_order->push_back("TriggerEnter"); }
    void Update() override { g_order->push_back("Update"); }
};

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::Install();
        Physics2D::ResetSettings();
        LayerMask::ResetNames();
    }
    void TearDown() override {
        Physics2D::ResetSettings();
        LayerMask::ResetNames();
    }
    // Fifty steps make one second, so after Steps(50) a constant speed can be read directly as a
    // distance and a constant acceleration as a speed.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics2D::Simulate(0.02f);
    }
    // y is the height of the top face: the box is 1 high and its centre sits 0.5 lower. It gets no
    // Rigidbody2D, so it is a static collider and contacts report a null body for it.
    static GameObject* Ground(float y = 0, float width = 40, PhysicsMaterial2D m = {}) {
        auto* g = GameObject::Create("Ground");
        g->transform()->SetPosition({0, y - 0.5f, 0});
        auto* b = g->AddComponent<BoxCollider2D>();
        b->SetSize({width, 1});
        b->SetSharedMaterial(m);
        return g;
    }
    // The ball's lowest point starts at at.y - r, which the drop heights in the tests allow for.
    // The body is returned because the object, transform and collider can all be reached from it.
    static Rigidbody2D* Ball(const std::string& name, Vector2 at, float r = 0.25f, PhysicsMaterial2D m = {}) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        auto* c = g->AddComponent<CircleCollider2D>();
        c->SetRadius(r);
        c->SetSharedMaterial(m);
        return g->AddComponent<Rigidbody2D>();
    }
    // Turned kinematic before any step runs, so gravity does not move the box; the tests move it
    // by its transform, a velocity, MovePosition or a parent.
    static Rigidbody2D* KinematicBox(const std::string& name, Vector2 at, Vector2 size, bool trigger) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        auto* c = g->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        return rb;
    }
    testsupport::Driver driver;
};

// ---------------------------------------------------------------- motion

TEST_F(Physics2DTest, FreeFallFollowsKinematics) {
    auto* rb = Ball("ball", {0, 10});
    Steps(50);  // one second
    // 10 - 4.905 = 5.095. Stepping is not exact: adding gravity to the velocity before each move
    // falls 9.81 * 0.0004 * 1275 = 5.003, about 0.1 further, and the tolerance of 0.15 leaves room
    // for that.
    float expected = 10 - 0.5f * 9.81f * 1.0f;
    EXPECT_NEAR(rb->transform()->position().y, expected, 0.15f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.05f);
}

TEST_F(Physics2DTest, ThrownBallLandsWhereKinematicsSays) {
    Ground(0);
    // With radius 0.25 the bottom of the ball is at 5, so it falls 5 before touching the ground at
    // 0. That takes sqrt(10 / 9.81) = 1.01 s, and at speed 3 it lands near x = 3.03.
    auto* rb = Ball("ball", {0, 5.25f});
    auto* rec = rb->gameObject()->AddComponent<Recorder>();
    rb->SetVelocity({3, 0});
    // Stops in the step that reports the first touch; 200 steps, or 4 seconds, only bound the wait
    // if no contact ever comes.
    for (int i = 0; i < 200 && rec->enters.empty(); ++i) Steps(1);
    ASSERT_FALSE(rec->enters.empty());
    float landX = 3 * std::sqrt(2 * 5 / 9.81f);
    ASSERT_GT(rec->enters[0].contactCount(), 0);
    EXPECT_NEAR(rec->enters[0].GetContact(0).point.x, landX, 0.15f);
    EXPECT_NEAR(rec->enters[0].GetContact(0).point.y, 0, 0.05f);
}

TEST_F(Physics2DTest, GravityScalesIncludingNegativeAndSceneGravity) {
    struct Case { float scale; Vector2 gravity; float expectVy; };
    // The expected speed after one second is scale times gravity: scale 2 with gravity -5 gives
    // -10, and scale -1 turns -9.81 into a rise of 9.81.
    const Case cases[] = {{1, {0, -9.81f}, -9.81f}, {0, {0, -9.81f}, 0}, {-1, {0, -9.81f}, 9.81f}, {2, {0, -5}, -10}, {1, {0, 0}, 0}};
    for (const Case& c : cases) {
        Physics2D::gravity = c.gravity;
        auto* rb = Ball("b", {0, 0});
        rb->SetGravityScale(c.scale);
        Steps(50);
        EXPECT_NEAR(rb->velocity().y, c.expectVy, 0.05f) << "scale " << c.scale;
        // The next case starts its ball at the same point, so this one has to be gone or the two
        // would collide.
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(Physics2DTest, BouncinessOneKeepsHeight) {
    PhysicsMaterial2D bouncy{0, 1};
    Ground(0, 40, bouncy);
    auto* rb = Ball("ball", {0, 5}, 0.25f, bouncy);
    float maxAfterBounce = 0;
    bool bounced = false;
    // Five seconds cover two full bounces: falling the 4.75 from centre height 5 to rest height
    // 0.25 takes about 0.98 s, so peaks come near 1.97 s and 3.94 s.
    for (int i = 0; i < 250; ++i) {
        Steps(1);
        if (rb->velocity().y > 0) bounced = true;
        // Heights count only after the first upward velocity. Otherwise the starting height of 5
        // would be the maximum and the check would pass without a bounce.
        if (bounced) maxAfterBounce = std::max(maxAfterBounce, rb->transform()->position().y);
    }
    ASSERT_TRUE(bounced);
    EXPECT_NEAR(maxAfterBounce, 5, 0.25f);
}

TEST_F(Physics2DTest, DragSlowsAndAngularVelocityIsInDegrees) {
    Physics2D::gravity = {0, 0};
    auto* a = Ball("a", {0, 0});
    a->SetVelocity({10, 0});
    a->SetDrag(2);
    auto* spin = Ball("spin", {5, 5});
    // With no angular drag, 90 degrees a second for one second is exactly a quarter turn, so a
    // value taken as radians anywhere on the way would show in the rotation.
    spin->SetAngularDrag(0);
    spin->SetAngularVelocity(90);
    Steps(50);
    // Drag 2 over one second leaves about e^-2 = 0.135 of the speed, near 1.4 out of 10. The bound
    // of 3 does not depend on the exact damping formula.
    EXPECT_LT(a->velocity().x, 10 * 0.3f);
    EXPECT_NEAR(spin->angularVelocity(), 90, 0.01f);
    EXPECT_NEAR(spin->rotation(), 90, 0.5f);
    EXPECT_NEAR(spin->transform()->eulerAngles().z, 90, 0.5f);
}

TEST_F(Physics2DTest, ConstraintsFreezeAxes) {
    Physics2D::gravity = {0, -9.81f};
    auto* rb = Ball("b", {1, 1});
    // Y is frozen against gravity and rotation against the spin set below, while x stays free:
    // half a second at speed 2 carries the ball from 1 to 2.
    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
    rb->SetVelocity({2, 0});
    rb->SetAngularVelocity(100);
    Steps(25);
    EXPECT_NEAR(rb->transform()->position().y, 1, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().x, 2, 0.05f);
    EXPECT_NEAR(rb->angularVelocity(), 0, 1e-4f);
}

TEST_F(Physics2DTest, ForceAndImpulse) {
    Physics2D::gravity = {0, 0};
    auto* f = Ball("f", {0, 0});
    f->SetMass(2);
    auto* i = Ball("i", {5, 0});
    i->SetMass(2);
    // Both bodies end at speed 2 by different routes: one impulse gives 4 / 2 at once, while the
    // force adds 4 / 2 * 0.02 = 0.04 in each of 50 steps.
    i->AddForce({4, 0}, ForceMode2D::Impulse);
    for (int s = 0; s < 50; ++s) {
        f->AddForce({4, 0});  // per step, as a game does in FixedUpdate
        Steps(1);
    }
    EXPECT_NEAR(f->velocity().x, 2, 0.01f);  // a = F/m for one second
    EXPECT_NEAR(i->velocity().x, 2, 0.01f);  // dv = J/m
}

TEST_F(Physics2DTest, MovePositionOnKinematicAndDynamic) {
    Physics2D::gravity = {0, 0};
    auto* k = KinematicBox("k", {0, 0}, {1, 1}, false);
    k->MovePosition({1, 0.5f});
    Steps(1);
    EXPECT_NEAR(k->position().x, 1, 1e-4f);
    EXPECT_NEAR(k->position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(k->velocity().x, 0, 1e-4f);  // the move lasts one step
    auto* d = Ball("d", {0, 5});
    d->SetVelocity({0, 1});
    // The move takes the body to its target for one step without replacing its own velocity: vy is
    // still 1 afterwards, and x stays at 0.2 in the next step because no sideways speed is left
    // over.
    d->MovePosition({0.2f, 5});
    Steps(1);
    EXPECT_NEAR(d->position().x, 0.2f, 1e-3f);
    EXPECT_NEAR(d->velocity().y, 1, 1e-4f);
    Steps(1);
    EXPECT_NEAR(d->position().x, 0.2f, 1e-3f);
}

TEST_F(Physics2DTest, TransformMovesBodyAndBodyMovesTransform) {
    Physics2D::gravity = {0, 0};
    auto* rb = Ball("b", {0, 0});
    // The body holds only x and y, so the z of 7 has to survive the step in which the body writes
    // its pose back to the transform.
    rb->transform()->SetPosition({3, 4, 7});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 3, 1e-5f);
    EXPECT_NEAR(rb->transform()->position().z, 7, 1e-5f);  // depth kept
    rb->SetVelocity({1, 0});
    // The other direction: one second at speed 1 takes the body from the 3 set through the
    // transform to 4, and the transform follows.
    Steps(50);
    EXPECT_NEAR(rb->transform()->position().x, 4, 1e-3f);
}

TEST_F(Physics2DTest, KinematicChildFollowsTurningParent) {
    auto* parent = GameObject::Create("pad");
    auto* child = KinematicBox("frog", {2, 0}, {0.5f, 0.5f}, true);
    child->transform()->SetParent(parent->transform());
    // Only the parent's transform changes. The child sits at (2, 0) from the pivot, so a quarter
    // turn puts it at (0, 2), and its own body has to pick that up in the next step.
    parent->transform()->SetEulerAngles({0, 0, 90});
    Steps(1);
    EXPECT_NEAR(child->position().x, 0, 1e-4f);
    EXPECT_NEAR(child->position().y, 2, 1e-4f);
    // Asks the physics world itself, so the child's shape must have moved too, not just the
    // position its body reports.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), child->GetComponent<Collider2D>());
}

// A knife stuck in a fruit that its own body turns: the child at rest goes round with it.
TEST_F(Physics2DTest, KinematicChildAtRestFollowsAParentTurnedByItsBody) {
    auto* parent = KinematicBox("fruit", {0, 0}, {1, 1}, false);
    // Here the turn comes from the parent's body during the steps, not from a call on its
    // transform: 90 degrees a second for one second swings the child from (2, 0) to (0, 2).
    parent->SetAngularVelocity(90);
    auto* child = KinematicBox("knife", {2, 0}, {0.5f, 0.5f}, true);
    child->transform()->SetParent(parent->transform());
    Steps(50);
    EXPECT_NEAR(parent->transform()->eulerAngles().z, 90, 0.5f);
    EXPECT_NEAR(child->transform()->position().x, 0, 0.02f);
    EXPECT_NEAR(child->transform()->position().y, 2, 0.02f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), child->GetComponent<Collider2D>());
}

TEST_F(Physics2DTest, ShapesFollowScaleAndOffset) {
    auto* g = GameObject::Create("box");
    auto* b = g->AddComponent<BoxCollider2D>();
    // The scale applies to the offset as well as the size: the centre lands at x = 1 * 2 = 2 and
    // the unit box becomes 2 wide and 3 high, spanning x 1 to 3 and y -1.5 to 1.5.
    b->SetOffset({1, 0});
    g->transform()->SetLocalScale({2, 3, 1});
    EXPECT_TRUE(Physics2D::OverlapPoint({2.9f, 1.4f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({3.1f, 0}));
    Bounds bb = b->bounds();
    EXPECT_NEAR(bb.center.x, 2, 0.02f);
    EXPECT_NEAR(bb.size().y, 3, 0.03f);
}

TEST_F(Physics2DTest, ConcavePolygonIsSolidOnlyInside) {
    auto* g = GameObject::Create("L");
    auto* p = g->AddComponent<PolygonCollider2D>();
    // An L with its notch at the upper right. (1.5, 1.5) lies within the 2 by 2 bounding box but
    // outside the outline, so a shape filled in to its bounds would fail the last check.
    p->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(Physics2D::OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({1.5f, 1.5f}));
}

TEST_F(Physics2DTest, SameInputsGiveSameTrajectories) {
    // Builds the scene, runs it for 4 seconds and tears it down again, so the second call starts
    // from the same world as the first.
    auto run = [&]() {
        Ground(0);
        std::vector<Rigidbody2D*> rbs;
        // Neighbours are 0.6 apart in height, more than their diameter of 0.5, so none overlap at
        // the start; the sideways shift of only 0.13 makes them land on one another and produce
        // many contacts.
        for (int i = 0; i < 20; ++i) rbs.push_back(Ball("b" + std::to_string(i), {i * 0.13f - 1, 2.f + i * 0.6f}));
        Steps(200);
        std::vector<float> out;
        for (auto* rb : rbs) {
            out.push_back(rb->position().x);
            out.push_back(rb->position().y);
            out.push_back(rb->rotation());
        }
        for (auto* rb : rbs) DestroyImmediate(rb->gameObject());
        DestroyImmediate(GameObject::Find("Ground"));
        return out;
    };
    auto a = run();
    auto b = run();
    // Compared without tolerance: the same inputs must give the same floats to the last bit.
    EXPECT_EQ(a, b);
}

// ---------------------------------------------------------------- contacts

TEST_F(Physics2DTest, ContactNormalPointsAwayFromTheOther) {
    auto* ground = Ground(0);
    auto* groundRec = ground->AddComponent<Recorder>();
    auto* rb = Ball("ball", {0, 1});
    auto* rec = rb->gameObject()->AddComponent<Recorder>();
    for (int i = 0; i < 100 && rec->enters.empty(); ++i) Steps(1);
    ASSERT_EQ(rec->enters.size(), 1u);
    ASSERT_EQ(groundRec->enters.size(), 1u);
    const Collision2D& onBall = rec->enters[0];
    EXPECT_EQ(onBall.gameObject, ground);
    EXPECT_EQ(onBall.rigidbody, nullptr);  // the ground has no body
    EXPECT_EQ(onBall.otherRigidbody, rb);
    // Each side gets its own view of the contact. The ball's normal points up, away from the
    // ground, and the ground's points down, away from the ball.
    EXPECT_NEAR(onBall.GetContact(0).normal.y, 1, 1e-4f);
    EXPECT_NEAR(groundRec->enters[0].GetContact(0).normal.y, -1, 1e-4f);
    EXPECT_EQ(groundRec->enters[0].rigidbody, rb);
    EXPECT_GT(onBall.relativeVelocity.y, 0);  // the ground's (zero) minus the ball's (falling)
    Steps(5);
    // Five more steps have run; asking for four leaves one step of slack before stays begin.
    EXPECT_GE(rec->stays, 4);
    EXPECT_TRUE(rb->GetComponent<Collider2D>()->IsTouching(ground->GetComponent<Collider2D>()));
    std::vector<Collider2D*> cs;
    EXPECT_EQ(rb->GetContacts(cs), 1);
    EXPECT_EQ(cs[0], ground->GetComponent<Collider2D>());
}

TEST_F(Physics2DTest, KinematicBarByTransformEntersStaysAndExitsKinematicSensor) {
    auto* sensor = KinematicBox("sensor", {0, 0}, {1, 1}, true);
    // Spans x -6 to -4, well clear of the sensor's -0.5 to 0.5. Only the jump of its transform to
    // 0 brings them together, with no velocity involved.
    auto* bar = KinematicBox("bar", {-5, 0}, {2, 0.2f}, false);
    auto* rec = sensor->gameObject()->AddComponent<Recorder>();
    auto* barRec = bar->gameObject()->AddComponent<Recorder>();
    Steps(2);
    EXPECT_TRUE(rec->log.empty());
    bar->transform()->SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(rec->log, std::vector<std::string>{"TE bar"});
    EXPECT_EQ(barRec->log, std::vector<std::string>{"TE sensor"});
    Steps(5);
    EXPECT_EQ(rec->triggerStays, 5);  // every step while overlapping
    bar->transform()->SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"TE bar", "TX bar"}));
    // Neither the step that enters nor the one that exits counts as a stay, so the count is still
    // the 5 from the steps between.
    EXPECT_EQ(rec->triggerStays, 5);
}

// Runs each pairing of kinematic and static, trigger and solid, on two unit boxes that overlap by
// half. An empty expectation means that the pair reports nothing at all.
TEST_F(Physics2DTest, NonDynamicPairsFollowTheDocumentedRule) {
    struct Case {
        const char* what;
        bool aKinematic, aTrigger, bKinematic, bTrigger, full;
        const char* expect;  // first event seen by a
    };
    const Case cases[] = {
        {"kinematic trigger vs static solid", true, true, false, false, false, "TE b"},
        {"kinematic solid vs static trigger", true, false, false, true, false, "TE b"},
        {"kinematic solid vs kinematic solid", true, false, true, false, false, ""},
        {"kinematic solid vs kinematic solid, full", true, false, true, false, true, "CE b"},
        {"kinematic solid vs static solid, full", true, false, false, false, true, "CE b"},
        {"static trigger vs static solid", false, true, false, false, false, ""},
    };
    for (const Case& c : cases) {
        auto make = [](const char* name, bool kinematic, bool trigger, bool full) {
            auto* g = GameObject::Create(name);
            auto* box = g->AddComponent<BoxCollider2D>();
            box->SetIsTrigger(trigger);
            if (kinematic) {
                auto* rb = g->AddComponent<Rigidbody2D>();
                rb->SetBodyType(RigidbodyType2D::Kinematic);
                // Set only where there is a body; in the static cases the flag has nothing to
                // apply to.
                rb->useFullKinematicContacts = full;
            }
            return g;
        };
        auto* a = make("a", c.aKinematic, c.aTrigger, c.full);
        auto* b = make("b", c.bKinematic, c.bTrigger, c.full);
        b->transform()->SetPosition({0.5f, 0, 0});
        auto* rec = a->AddComponent<Recorder>();
        Steps(1);
        // An empty log is turned into an empty string, so the silent pairs go through the same
        // comparison as the others.
        EXPECT_EQ(rec->log.empty() ? std::string() : rec->log[0], c.expect) << c.what;
        if (std::string(c.expect) == "CE b") {
            ASSERT_FALSE(rec->enters.empty());
            EXPECT_GT(rec->enters[0].contactCount(), 0) << c.what;
            EXPECT_LT(rec->enters[0].GetContact(0).normal.x, 0) << c.what;  // away from b (on the right)
        }
        // Both go before the next case, whose boxes have the same names and places.
        DestroyImmediate(a);
        DestroyImmediate(b);
    }
}

TEST_F(Physics2DTest, CallbacksComeAfterFixedUpdateAndTheStep) {
    std::vector<std::string> order;
    g_order = &order;
    auto* sensor = KinematicBox("sensor", {0, 0}, {1, 1}, true);
    sensor->gameObject()->AddComponent<OrderProbe>();
    auto* bar = KinematicBox("bar", {5, 0}, {1, 1}, false);
    // The frame is as long as a physics step, so each Step(1) here gives one FixedUpdate and one
    // Update.
    driver.frameSeconds = 0.02;
    driver.Step(1);
    // Drops the entries of the warm-up frame, leaving those of the frame in which the bar arrives.
    order.clear();
    bar->transform()->SetPosition({0, 0, 0});
    driver.Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"FixedUpdate", "TriggerEnter", "Update"}));
    g_order = nullptr;
}

TEST_F(Physics2DTest, TriggerToggledAtRunTimeChangesBehaviour) {
    auto* floor = Ground(0);
    auto* floorCol = floor->GetComponent<Collider2D>();
    floorCol->SetIsTrigger(true);
    auto* rb = Ball("ball", {0, 1});
    auto* rec = rb->gameObject()->AddComponent<Recorder>();
    // 0.6 s of free fall covers about 1.8, taking the ball from 1 to roughly -0.8.
    Steps(30);
    EXPECT_LT(rb->position().y, -0.5f);  // fell through
    EXPECT_EQ(rec->Count("TE Ground"), 1);
    rb->SetPosition({0, 1});
    // The speed gathered in the fall has to be cleared too, or the ball would start the second
    // drop at almost 6 downward.
    rb->SetVelocity({0, 0});
    floorCol->SetIsTrigger(false);
    // 1.2 s is ample: the remaining drop of 0.75 takes about 0.4 s, and the rest lets the ball
    // settle. A count of one also rules out a second enter while it does.
    Steps(60);
    EXPECT_NEAR(rb->position().y, 0.25f, 0.03f);  // rests on it
    EXPECT_EQ(rec->Count("CE Ground"), 1);
}

TEST_F(Physics2DTest, DisablingAndDestroyingCollidersEndContacts) {
    auto* sensor = KinematicBox("sensor", {0, 0}, {1, 1}, true);
    auto* rec = sensor->gameObject()->AddComponent<Recorder>();
    auto* a = KinematicBox("a", {0, 0}, {1, 1}, false);
    auto* b = KinematicBox("b", {0, 0}, {1, 1}, false);
    Steps(1);
    // Summed because the order of the two enters does not matter here. a and b overlap as well,
    // but as kinematic solids without full contacts they report nothing to each other.
    EXPECT_EQ(rec->Count("TE a") + rec->Count("TE b"), 2);
    a->GetComponent<Collider2D>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(rec->Count("TX a"), 1);
    a->GetComponent<Collider2D>()->SetEnabled(true);
    Steps(1);
    // Enabling the collider again starts a new contact, so a second enter arrives although nothing
    // has moved.
    EXPECT_EQ(rec->Count("TE a"), 2);
    DestroyImmediate(b->gameObject());
    EXPECT_EQ(rec->Count("TX b"), 1);  // told at once: the collider is gone before the next step
    Steps(1);
    EXPECT_EQ(rec->Count("TX b"), 1);
}

// Contact events name colliders without keeping them alive: one a callback frees while later
// events of the same step still name it gets none of them (and no one reads its memory).
TEST_F(Physics2DTest, ColliderFreedByAContactCallbackGetsNoLaterEvents) {
    // Find gives null once the victim is gone, so any further enter event leaves the callback with
    // nothing to do.
    struct Remover : Component {
        std::string victim;
        void OnTriggerEnter2D(Collider2D*) override {
            if (GameObject* v = GameObject::Find(victim)) DestroyImmediate(v);
        }
    };
    auto* sensor = KinematicBox("sensor", {0, 0}, {1, 1}, true);
    auto* rec = sensor->gameObject()->AddComponent<Recorder>();
    sensor->gameObject()->AddComponent<Remover>()->victim = "b";
    // Made before b, and the counts below expect the enter of a to be the one that removes b while
    // the event for b is still waiting.
    auto* a = KinematicBox("a", {0, 0}, {1, 1}, false);
    KinematicBox("b", {0.2f, 0}, {1, 1}, false);
    auto* aRec = a->gameObject()->AddComponent<Recorder>();
    Steps(1);
    EXPECT_EQ(rec->Count("TE a"), 1);
    EXPECT_EQ(aRec->Count("TE sensor"), 1);
    EXPECT_EQ(rec->Count("TE b"), 0);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    Steps(2);
    EXPECT_EQ(rec->Count("TE b"), 0);
    EXPECT_EQ(rec->triggerStays, 2);  // a's stays go on
}

// Stays go to the objects that listen when they are sent: a listener added to either side of a
// resting contact hears the following steps, and one removed hears no more.
TEST_F(Physics2DTest, StayListenersAddedAndRemovedWhileTouching) {
    auto* ground = Ground(0);
    // Starts at exactly its radius above the ground, so it is already resting when the listeners
    // are added.
    auto* ball = Ball("ball", {0, 0.25f});
    Steps(10);
    auto* onBall = ball->gameObject()->AddComponent<Recorder>();
    auto* onGround = ground->AddComponent<Recorder>();
    Steps(3);
    EXPECT_EQ(onBall->stays, 3);
    EXPECT_EQ(onGround->stays, 3);
    // Removes only the component; the ball and its contact stay. onBall must not be read after
    // this, so the last check looks at the ground's side: 3 + 2 = 5.
    DestroyImmediate(onBall);
    Steps(2);
    EXPECT_EQ(onGround->stays, 5);
}

TEST_F(Physics2DTest, CollidersAddedAtRunTimeAndBodiesRemoved) {
    auto* rb = Ball("ball", {0, 2});
    Steps(5);
    auto* g = GameObject::Create("wall");
    g->AddComponent<BoxCollider2D>()->SetSize({10, 1});  // added while running, at y = 0
    auto* rec = rb->gameObject()->AddComponent<Recorder>();
    // The wall's top is at 0.5, so the ball comes to rest at 0.5 + 0.25 = 0.75. The fall takes
    // about half a second of these 1.6.
    Steps(80);
    EXPECT_EQ(rec->Count("CE wall"), 1);
    EXPECT_NEAR(rb->position().y, 0.75f, 0.03f);
    // without its body the ball's collider is static where it stands
    DestroyImmediate(rb);
    // Found by name because rb no longer exists and cannot lead to its object.
    auto* ballCol = GameObject::Find("ball")->GetComponent<Collider2D>();
    EXPECT_EQ(ballCol->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.75f}), ballCol);
}

TEST_F(Physics2DTest, LayerMatrixAndRunTimeLayerChange) {
    Ground(0);
    auto* rb = Ball("ball", {0, 1});
    rb->gameObject()->SetLayer(8);
    Physics2D::IgnoreLayerCollision(0, 8);
    // Asked with the layers swapped: ignoring a pair holds in both orders.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 0));
    Steps(30);
    EXPECT_LT(rb->position().y, 0);  // passed through
    rb->SetPosition({0, 1});
    rb->SetVelocity({0, 0});
    // Only the pair 0 and 8 is ignored, so on layer 6 the ball lands on the ground, which was
    // never given another layer.
    rb->gameObject()->SetLayer(6);  // refilters at once
    Steps(60);
    EXPECT_NEAR(rb->position().y, 0.25f, 0.03f);
}

TEST_F(Physics2DTest, ContactListsBetweenStepsMatchTheCallbacks) {
    // Keeps the most recent stay, which after Steps is the one sent by the last step and can be
    // compared with contacts read now.
    struct Last : Component {
        Collision2D stay;
        void OnCollisionStay2D(const Collision2D& c) override { stay = c; }
    };
    // No friction on either surface, so the ball keeps its sliding speed of 2 and the relative
    // velocity at the end is 0 - 2 = -2.
    auto* ground = Ground(0, 40, {0, 0});
    auto* rb = Ball("ball", {0, 0.5f}, 0.25f, {0, 0});
    auto* last = rb->gameObject()->AddComponent<Last>();
    auto* ballCol = rb->GetComponent<Collider2D>();
    Steps(30);
    rb->SetVelocity({2, 0});  // sliding, so the relative velocity is not nil
    Steps(5);
    ASSERT_GT(last->stay.contactCount(), 0);
    struct Case { const char* what; std::vector<ContactPoint2D> got; };
    std::vector<ContactPoint2D> fromCollider, fromBody;
    ballCol->GetContacts(fromCollider);
    rb->GetContacts(fromBody);
    for (const Case& c : {Case{"collider", fromCollider}, Case{"body", fromBody}}) {
        // An ASSERT, because the loop below indexes the stay's contacts with the same counter.
        ASSERT_EQ(static_cast<int>(c.got.size()), last->stay.contactCount()) << c.what;
        for (size_t i = 0; i < c.got.size(); ++i) {
            const ContactPoint2D& want = last->stay.contacts[i];
            EXPECT_EQ(c.got[i].point, want.point) << c.what;
            EXPECT_EQ(c.got[i].normal, want.normal) << c.what;
            EXPECT_FLOAT_EQ(c.got[i].separation, want.separation) << c.what;
            EXPECT_EQ(c.got[i].relativeVelocity, want.relativeVelocity) << c.what;
            // collider is the other side and otherCollider the one asked, whether the list came
            // from the collider or from its body.
            EXPECT_EQ(c.got[i].collider, ground->GetComponent<Collider2D>()) << c.what;
            EXPECT_EQ(c.got[i].otherCollider, ballCol) << c.what;
        }
    }
    EXPECT_LT(fromCollider[0].separation, 0);  // resting contacts overlap by the solver's slop
    EXPECT_NEAR(fromCollider[0].relativeVelocity.x, -2, 1e-3f);
}

// A step where no one listens to stays updates only the pairs that changed and reads the others'
// points when asked. Whatever moves, changes or goes between two steps, the points read then and
// the events after are those of a step that walks every contact (as it does with a stay
// listener anywhere in the world).
TEST_F(Physics2DTest, ContactsReadBetweenStepsAreTheSameWithOrWithoutStayListeners) {
    struct Log : Component {  // no stay callbacks
        std::vector<std::string>* out = nullptr;
        void OnCollisionEnter2D(const Collision2D& c) override { out->push_back(name() + " CE " + c.gameObject->name()); }
        void OnCollisionExit2D(const Collision2D& c) override { out->push_back(name() + " CX " + c.gameObject->name()); }
        void OnTriggerEnter2D(Collider2D* o) override { out->push_back(name() + " TE " + o->gameObject()->name()); }
        void OnTriggerExit2D(Collider2D* o) override { out->push_back(name() + " TX " + o->gameObject()->name()); }
    };
    // An empty override is enough to count as a listener. Its object has no collider, so it
    // receives no events itself and adds nothing to the log.
    struct HearsStays : Component {
        void OnCollisionStay2D(const Collision2D&) override {}
    };
    using Between = std::function<void(Rigidbody2D* ball, Rigidbody2D* box, GameObject* ground)>;
    struct Case {
        const char* what;
        Between between;
    };
    const Case cases[] = {
        {"nothing", [](Rigidbody2D*, Rigidbody2D*, GameObject*) {}},
        {"ball moved through its body", [](Rigidbody2D* a, Rigidbody2D*, GameObject*) { a->SetPosition({3, 2}); }},
        {"box turned through its body", [](Rigidbody2D*, Rigidbody2D* b, GameObject*) { b->SetRotation(40); }},
        {"ball moved by its transform, then a query",
         [](Rigidbody2D* a, Rigidbody2D*, GameObject*) {
             a->transform()->SetPosition({3, 2, 0});
             // Nothing lies at (9, 9) and the result is dropped. The query is there because
             // queries take in pending transform changes, so the contacts are read after the move
             // has reached the physics world.
             Physics2D::OverlapPoint({9, 9});
         }},
        {"ground resized, then a query",
         [](Rigidbody2D*, Rigidbody2D*, GameObject* g) {
             g->GetComponent<BoxCollider2D>()->SetSize({30, 1});
             Physics2D::OverlapPoint({9, 9});
         }},
        {"ground turned by its transform, then a query",
         [](Rigidbody2D*, Rigidbody2D*, GameObject* g) {
             g->transform()->SetRotation(Quaternion::Euler(0, 0, 10));
             Physics2D::OverlapPoint({9, 9});
         }},
        {"ground turned trigger", [](Rigidbody2D*, Rigidbody2D*, GameObject* g) { g->GetComponent<Collider2D>()->SetIsTrigger(true); }},
        {"the box's body removed", [](Rigidbody2D*, Rigidbody2D* b, GameObject*) { DestroyImmediate(b); }},
        {"the box's body removed, the box moved, then a query",
         [](Rigidbody2D*, Rigidbody2D* b, GameObject*) {
             // Taken first, since b cannot be used once the body is destroyed.
             GameObject* box = b->gameObject();
             DestroyImmediate(b);
             box->transform()->SetPosition({0.6f, 0.5f, 0});
             Physics2D::OverlapPoint({9, 9});
         }},
        {"ball's body simulated off", [](Rigidbody2D* a, Rigidbody2D*, GameObject*) { a->SetSimulated(false); }},
        {"the box destroyed", [](Rigidbody2D*, Rigidbody2D* b, GameObject*) { DestroyImmediate(b->gameObject()); }},
    };
    // Each read appends the contact count and then seven floats per contact, so one contact adds 8
    // entries and two add 15. points[0] is therefore the count from the first read.
    struct Outcome {
        std::vector<float> points;  // a's contacts read between the steps, then after
        std::vector<std::string> log;
    };
    // Plays one case from an empty world: settle, push the ball, apply the change, read, step on,
    // read again. staysHeard is the only difference between the two runs of a case.
    auto run = [&](const Case& c, bool staysHeard) {
        Runtime::Reset(1);  // a world that has never had a stay callback
        Outcome o;
        auto* ground = Ground(0, 40, {0.4f, 0});
        if (staysHeard) GameObject::Create("listener")->AddComponent<HearsStays>();
        auto* a = Ball("a", {0, 0.3f});
        auto* box = GameObject::Create("b");  // on the ground beside the ball
        // The box is 0.4 wide, so its left side is at 0.25, just where the ball's right side is.
        // The push to speed 1 below then drives the ball against it.
        box->transform()->SetPosition({0.45f, 0.2f, 0});
        box->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
        auto* b = box->AddComponent<Rigidbody2D>();
        for (auto* rb : {a, b}) rb->gameObject()->AddComponent<Log>()->out = &o.log;
        auto read = [&] {
            std::vector<ContactPoint2D> cps;
            a->GetComponent<Collider2D>()->GetContacts(cps);
            o.points.push_back(static_cast<float>(cps.size()));
            for (const ContactPoint2D& p : cps)
                o.points.insert(o.points.end(), {p.point.x, p.point.y, p.normal.x, p.normal.y, p.separation,
                                                 p.relativeVelocity.x, p.relativeVelocity.y});
        };
        Steps(20);
        a->SetVelocity({1, 0});
        Steps(3);
        c.between(a, b, ground);
        read();
        Steps(5);
        read();
        // Copied before the reset, so whatever is logged while the world is torn down is not part
        // of the outcome.
        Outcome result = o;
        Runtime::Reset(1);  // while the log its components write to is still here
        return result;
    };
    for (const Case& c : cases) {
        Outcome walked = run(c, true), changed = run(c, false);
        ASSERT_FALSE(walked.points.empty()) << c.what;
        // Guards against an empty comparison: without a contact at the first read, two equal lists
        // would prove little.
        EXPECT_GT(walked.points[0], 0) << c.what << ": a touches something when read";
        // Exact equality of floats: points read on demand must match those of the full walk to the
        // last bit.
        EXPECT_EQ(changed.points, walked.points) << c.what;
        EXPECT_EQ(changed.log, walked.log) << c.what;
    }
}

TEST_F(Physics2DTest, ColliderReadBeforeTheStepFollowsItsMovedBody) {
    Physics2D::gravity = {0, 0};
    auto* rb = Ball("ball", {0, 0});
    auto* col = rb->GetComponent<Collider2D>();
    Steps(1);
    // The read of bounds and the step that follows both deal with this one move. If it were
    // applied twice, the collider would end at 10, which the last query rules out.
    rb->transform()->SetPosition({5, 0, 0});
    EXPECT_NEAR(col->bounds().center.x, 5, 1e-4f);  // read before the body has been moved
    Steps(1);
    EXPECT_NEAR(col->bounds().center.x, 5, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), col);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
}

TEST_F(Physics2DTest, PileOfBallsComesToRest) {
    auto wall = [](Vector2 at, Vector2 size) {
        auto* g = GameObject::Create("wall");
        g->transform()->SetPosition(at);
        g->AddComponent<BoxCollider2D>()->SetSize(size);
    };
    // The floor's top is at -10 and the side walls' inner faces are at -10 and 10, leaving a pit
    // 20 wide that is open above.
    wall({0, -10.5f}, {22, 1});
    wall({-10.5f, 0}, {1, 22});
    wall({10.5f, 0}, {1, 22});
    std::vector<Rigidbody2D*> rbs;
    for (int i = 0; i < 50; ++i) {
        // Two rows of 25, with x from -9 to 9. Gaps of 0.75 and 0.9 exceed the diameter of 0.6, so
        // no balls overlap at the start.
        auto* rb = Ball("b" + std::to_string(i), {-9.f + (i % 25) * 0.75f, -9.f + (i / 25) * 0.9f}, 0.3f);
        // Speeds cycle from -3 to 3, so neighbours run into each other and the pile has real
        // motion to lose in its 12 seconds.
        rb->SetVelocity({static_cast<float>(i % 7) - 3, 0});
        rbs.push_back(rb);
    }
    // spinning bodies keep their shapes (and so their contacts' history) from step to step
    Steps(600);
    int awake = 0;
    // IsAwake adds 0 or 1, so the sum is the number of bodies still moving or not yet asleep.
    for (auto* rb : rbs) awake += rb->IsAwake();
    EXPECT_EQ(awake, 0);
}

// ---------------------------------------------------------------- queries

TEST_F(Physics2DTest, RaysAreOrderedAndSkipTheColliderTheyStartIn) {
    auto box = [](const char* n, float x) {
        auto* g = GameObject::Create(n);
        g->transform()->SetPosition({x, 0, 0});
        g->AddComponent<BoxCollider2D>();
        return g;
    };
    auto* a = box("a", 0);
    auto* b = box("b", 3);
    auto* c = box("c", 6);
    auto hits = Physics2D::RaycastAll({-2, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject(), a);
    EXPECT_EQ(hits[1].collider->gameObject(), b);
    EXPECT_EQ(hits[2].collider->gameObject(), c);
    // The unit boxes have their left faces at -0.5, 2.5 and 5.5, so from x = -2 the hits are at
    // distances 1.5, 4.5 and 7.5.
    EXPECT_NEAR(hits[0].distance, 1.5f, 0.01f);
    EXPECT_NEAR(hits[0].point.x, -0.5f, 0.01f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
    EXPECT_EQ(hits[1].transform(), b->transform());
    // from inside a: a is skipped
    auto first = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->gameObject(), b);
    // distance limits; 2^31 is clamped to the world and still precise
    EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {1, 0}, 1.0f));
    auto far = Physics2D::RaycastAll({-2, 0}, {1, 0}, 2147483648.f);
    ASSERT_EQ(far.size(), 3u);
    EXPECT_NEAR(far[2].distance, 7.5f, 0.01f);
    EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {-1, 0}));
}

TEST_F(Physics2DTest, ZeroDirectionRayIsAPointQuery) {
    auto* g = GameObject::Create("coin");
    g->AddComponent<CircleCollider2D>();
    // Two points on the coin and two off it; (0.3, 0.3) is 0.42 from the centre. The expected
    // result comes from the point query, so hits and misses are both compared.
    const Vector2 points[] = {{0, 0}, {0.3f, 0.3f}, {0.6f, 0}, {-2, 5}};
    for (Vector2 p : points) {
        // With no direction the length must not matter, so a short and a long ray have to agree.
        for (float len : {1.f, 20.f}) {
            RaycastHit2D h = Physics2D::Raycast(p, Vector2::zero(), len);
            EXPECT_EQ(h.collider, Physics2D::OverlapPoint(p)) << p.x << "," << p.y;
            EXPECT_EQ(Physics2D::RaycastAll(p, Vector2::zero(), len).size(), Physics2D::OverlapPointAll(p).size());
        }
    }
}

TEST_F(Physics2DTest, LayerMasksAndTriggersFilterQueries) {
    LayerMask::SetLayerName(8, "Hint");
    LayerMask::SetLayerName(9, "Characters");
    EXPECT_EQ(LayerMask::NameToLayer("Hint"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Bits 8 and 9 make 256 + 512 = 768; the unknown name adds no bit instead of turning its -1
    // into a shift.
    EXPECT_EQ(LayerMask::GetMask({"Hint", "Characters", "Nope"}), (1 << 8) | (1 << 9));
    auto* hint = GameObject::Create("hint");
    hint->SetLayer(8);
    hint->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto* ch = GameObject::Create("char");
    ch->SetLayer(9);
    ch->AddComponent<BoxCollider2D>();
    auto* ignored = GameObject::Create("ignored");
    // Layer 2 is left out of kDefaultRaycastLayers but not of kAllLayers, which is why those masks
    // give 2 and 3 in the table below.
    ignored->SetLayer(2);
    ignored->AddComponent<BoxCollider2D>();
    struct Case { int mask; size_t count; };
    const Case cases[] = {{LayerMask::GetMask({"Hint"}), 1}, {LayerMask::GetMask({"Characters"}), 1},
                          {LayerMask::GetMask({"Hint", "Characters"}), 2}, {kDefaultRaycastLayers, 2}, {kAllLayers, 3}, {0, 0}};
    // All three colliders lie over the origin, so the point, circle, box and ray queries must each
    // find the same number for a given mask.
    for (const Case& c : cases) {
        EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, c.mask).size(), c.count) << c.mask;
        EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f, c.mask).size(), c.count) << c.mask;
        EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {0.2f, 0.2f}, 30, c.mask).size(), c.count) << c.mask;
        EXPECT_EQ(Physics2D::RaycastAll({-3, 0}, {1, 0}, 10, c.mask).size(), c.count) << c.mask;
    }
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Hint"}))->gameObject(), hint);
    // The hint is the only trigger, so all layers now give 3 - 1 = 2 and a ray limited to its
    // layer finds nothing.
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, kAllLayers).size(), 2u);
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, 10, LayerMask::GetMask({"Hint"})));
}

TEST_F(Physics2DTest, QueriesSeeTransformMovesAtOnce) {
    auto* g = GameObject::Create("coin");
    g->AddComponent<CircleCollider2D>();
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}));
    g->transform()->SetPosition({4, 0, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint({4, 0}));
    // No step has run since the move. The coin's left edge is at 3.5: a circle at 3.4 reaches 3.6
    // and touches it, one at 3.2 reaches only 3.4.
    EXPECT_TRUE(Physics2D::OverlapCircle({3.4f, 0}, 0.2f));
    EXPECT_FALSE(Physics2D::OverlapCircle({3.2f, 0}, 0.2f));
}

TEST_F(Physics2DTest, PickReturnsTheTopObject) {
    auto* back = GameObject::Create("back");
    back->transform()->SetPosition({0, 0, 1});
    back->AddComponent<BoxCollider2D>();
    auto* front = GameObject::Create("front");
    front->transform()->SetPosition({0, 0, -1});
    front->AddComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::PickAtWorldPoint({0, 0}), front);
    // This corner point is 0.64 from the centre, outside the circle but inside the square, so the
    // object behind is picked. Where both cover the point, the lower z wins.
    EXPECT_EQ(Physics2D::PickAtWorldPoint({0.45f, 0.45f}), back);
    EXPECT_EQ(Physics2D::PickAtWorldPoint({3, 3}), nullptr);
}

TEST_F(Physics2DTest, SimulatedOffLeavesTheWorld) {
    auto* rb = Ball("ball", {0, 0});
    rb->SetSimulated(false);
    Steps(10);
    EXPECT_NEAR(rb->position().y, 0, 1e-6f);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    rb->SetSimulated(true);
    // No step runs between switching the body on and this query, so the collider has to be back in
    // the world at once.
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}));
}

}  // namespace
