/*
 * Builds small scenes, advances them in fixed steps of 0.02 s and checks what the physics reports
 * back: positions, speeds, contact callbacks, queries, materials and sleep. A Recorder on an
 * object collects its callbacks during the steps, and the test reads them afterwards. The settings
 * on Physics are shared by the whole process, so the fixture resets them around each test. Tests
 * that loop over cases also clear their objects at the end of a pass, so that the next case does
 * not collide with leftovers. Expected numbers mostly follow from the scene's geometry and from
 * free fall at 9.81.
 */
#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics3d/Physics3D.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {

// Events go into one log, so a test can check their order as well as their number: CE and CX are
// collision enter and exit, TE and TX the same for triggers, each followed by the other object's
// name. Stays come step after step while a contact lasts, so they are counted apart and do not
// fill the log. Enters are also kept whole, for their contact points and relative velocity.
struct Recorder : Component {
    std::vector<std::string> log;
    std::vector<Collision> enters;
    int stays = 0;
    void OnCollisionEnter(const Collision& c) override { log.push_back("CE " + c.gameObject->name()); enters.push_back(c); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& c) override { log.push_back("CX " + c.gameObject->name()); }
    void OnTriggerEnter(Collider* o) override { log.push_back("TE " + o->gameObject()->name()); }
    void OnTriggerExit(Collider* o) override { log.push_back("TX " + o->gameObject()->name()); }
};

// Bullet's memory through this test's hands: while `wipe` is on, a block freed is zeroed and
// never handed out again, so that a shape still in use after it was freed fails at once rather
// than by the chance of what the allocator puts there next; the blocks kept go back when the
// wiping stops. Once installed it stays (blocks handed out by it must come back to it).
struct WipedFrees {
    // The size of each block handed out by Alloc. Free is given only a pointer, and wiping needs
    // to know how many bytes to zero.
    static inline std::unordered_map<void*, size_t> live;
    // Blocks already wiped but not yet returned to the C allocator. Holding them keeps their
    // addresses from being reused, so a stale pointer goes on reading zeros rather than some newer
    // object.
    static inline std::vector<void*> kept;
    static inline bool wipe = false;
    static void* Alloc(size_t n) {
        void* p = std::malloc(n);
        live[p] = n;
        return p;
    }
    static void Free(void* p) {
        const auto it = live.find(p);
        if (it == live.end()) return std::free(p);  // from before it was installed
        if (wipe) {
            std::memset(p, 0, it->second);
            kept.push_back(p);
        } else {
            std::free(p);
        }
        // Erased last, since the wipe above reads the size through this iterator. With the entry
        // gone, a kept block is no longer known here, and StopWiping returns it straight to the C
        // allocator.
        live.erase(it);
    }
    // Sets both functions as a pair, because Free depends on the sizes Alloc records. A second
    // call sets the same pair again and leaves the recorded sizes alone, so more than one test can
    // call it.
    static void Install() { btAlignedAllocSetCustom(&Alloc, &Free); }
    static void StopWiping() {
        wipe = false;
        for (void* p : kept) std::free(p);
        kept.clear();
    }
};

// Resetting before a test guards against settings left by whatever ran earlier, and resetting
// after it keeps changes such as a new gravity or an ignored layer pair from reaching the next
// test.
class Physics3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Install();
        Physics::ResetSettings();
    }
    void TearDown() override { Physics::ResetSettings(); }
    // Calls the simulation directly, so the count is exact: 50 steps make one second. The time
    // spans in the tests below rest on this.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics::Simulate(0.02f);
    }
    // A box body at `at` with a recorder of its contacts, put to sleep after three steps.
    static std::pair<Rigidbody*, Recorder*> SleepingBox(const char* name, Vector3 at) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->AddComponent<BoxCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        auto* rec = g->AddComponent<Recorder>();
        // The first three steps run the body awake, so contacts with what it stands on exist
        // before it sleeps, and a body in mid-air has picked up about 0.6 units/s of fall. The
        // three after Sleep run it asleep, so the caller gets a body that has already slept
        // through some steps.
        Steps(3);
        rb->Sleep();
        Steps(3);
        return {rb, rec};
    }
    // One unit thick and centred at -0.5, so its top face is at y = 0 and a body's resting height
    // is simply its half height: 0.5 for a unit box or a ball of the default radius. It reaches 10
    // units from the origin along x and z.
    static GameObject* Floor() {
        auto* g = GameObject::Create("Floor");
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        return g;
    }
    testsupport::Driver driver;
};

TEST_F(Physics3DTest, FreeFallAndLanding) {
    Floor();
    auto* g = GameObject::Create("ball");
    g->transform()->SetPosition({0, 5, 0});
    g->AddComponent<SphereCollider>();
    auto* rb = g->AddComponent<Rigidbody>();
    auto* rec = g->AddComponent<Recorder>();
    // 25 steps are 0.5 s, a fall of about 1.23 from 5. Adding up the fall step by step gives about
    // 0.05 more than the exact formula, which the tolerance of 0.1 covers.
    Steps(25);
    EXPECT_NEAR(rb->position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    Steps(150);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.05f);
    // Guards the indexing that follows: a collision enter is pushed both to the log and to enters,
    // so if one has an entry the other does too.
    ASSERT_FALSE(rec->enters.empty());
    EXPECT_EQ(rec->log[0], "CE Floor");
    ASSERT_GT(rec->enters[0].contactCount(), 0);
    EXPECT_NEAR(rec->enters[0].GetContact(0).normal.y, 1, 0.05f);  // away from the floor
    EXPECT_GT(rec->enters[0].relativeVelocity.y, 0);  // the floor's (zero) minus the ball's (falling)
    EXPECT_GT(rec->stays, 0);
}

TEST_F(Physics3DTest, GravityAndUseGravityAtRunTime) {
    auto* g = GameObject::Create("b");
    g->AddComponent<SphereCollider>();
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Steps(10);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-5f);
    rb->SetUseGravity(true);
    // Gravity is changed while the body is in play and must count from the next step. It now
    // points along z, and 50 steps at -5 bring the speed along z to -5.
    Physics::gravity = {0, 0, -5};
    Steps(50);
    EXPECT_NEAR(rb->velocity().z, -5, 0.05f);
}

// Drops a die with a turn, speed and spin drawn from the seed, and returns the index in normals of
// the face that ends up on top, or -1 if no face points up. It clears its own die and floor, so
// that a second call starts from the same scene as the first.
int DieFace(unsigned seed) {
    Random::InitState(seed);
    auto* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    auto* die = GameObject::Create("die");
    die->transform()->SetPosition({0, 2, 0});
    die->transform()->SetRotation(Quaternion::Euler(Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f)));
    die->AddComponent<BoxCollider>();
    auto* rb = die->AddComponent<Rigidbody>();
    rb->SetVelocity({Random::Range(-2.f, 2.f), 0, Random::Range(-2.f, 2.f)});
    rb->SetAngularVelocity({Random::Range(-10.f, 10.f), Random::Range(-10.f, 10.f), Random::Range(-10.f, 10.f)});
    int steps = 0;
    // Rest means both squared speeds are below 1e-10, that is, speeds below 1e-5. At least ten
    // steps run first, so that small starting speeds cannot pass for rest while the die is still
    // in the air. The cap of 2000 steps, 40 s of play, ends the loop if the die never settles.
    while (steps < 2000 && (steps < 10 || rb->velocity().sqrMagnitude() >= 1e-10f || rb->angularVelocity().sqrMagnitude() >= 1e-10f)) {
        Physics::Simulate(0.02f);
        ++steps;
    }
    EXPECT_LT(steps, 2000) << "the die never came to rest";
    EXPECT_LT(rb->velocity().sqrMagnitude(), 1e-10f);
    // the face whose normal points up
    const Vector3 normals[] = {Vector3::up(), Vector3::down(), Vector3::right(), Vector3::left(), Vector3::forward(), Vector3::back()};
    int face = -1;
    // Each face normal is turned into world space and compared with up. A dot product above 0.99
    // allows a tilt of about 8 degrees, so two faces cannot both pass. A die leaning on an edge
    // leaves face at -1.
    for (int i = 0; i < 6; ++i)
        if (Vector3::Dot(die->transform()->TransformDirection(normals[i]), Vector3::up()) > 0.99f) face = i;
    DestroyImmediate(die);
    DestroyImmediate(floor);
    return face;
}

TEST_F(Physics3DTest, SeededDieComesToRestOnTheSameFaceEachRun) {
    for (unsigned seed : {1u, 7u, 42u}) {
        int first = DieFace(seed);
        // Needed beside the comparison below: two runs that both ended without a face on top would
        // return -1 twice and count as equal.
        EXPECT_GE(first, 0) << "seed " << seed;
        EXPECT_EQ(DieFace(seed), first) << "seed " << seed;
    }
}

// The zone reaches 1 unit from the origin, so the ball called static at x = 0.5 overlaps it from
// the start, yet neither has a body and nothing is reported. The kinematic ball is outside at x =
// 5 and produces one enter and one exit as its transform is moved in and out.
TEST_F(Physics3DTest, TriggersNeedABodyAndReportEnterExit) {
    auto* zone = GameObject::Create("zone");
    auto* zc = zone->AddComponent<BoxCollider>();
    zc->SetIsTrigger(true);
    zc->SetSize({2, 2, 2});
    auto* rec = zone->AddComponent<Recorder>();
    auto* k = GameObject::Create("kin");
    k->transform()->SetPosition({5, 0, 0});
    k->AddComponent<SphereCollider>();
    k->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* s = GameObject::Create("static");
    s->transform()->SetPosition({0.5f, 0, 0});
    s->AddComponent<SphereCollider>();
    Steps(2);
    EXPECT_TRUE(rec->log.empty());  // static against static: nothing
    k->transform()->SetPosition({0, 0, 0});
    // Two steps rather than one: the exact comparison of the log then also shows that the enter is
    // not repeated while the ball stays inside.
    Steps(2);
    EXPECT_EQ(rec->log, std::vector<std::string>{"TE kin"});
    k->transform()->SetPosition({5, 0, 0});
    Steps(2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"TE kin", "TX kin"}));
}

// Components that each override one contact callback: the runtime passes over the events no one
// listens to, so each must still get its own, also on a body's object above its collider, and
// also when it came in a callback of the same step.
TEST_F(Physics3DTest, AComponentGetsTheOneContactCallbackItOverrides) {
    // Static because the component types below are local classes, whose methods cannot use the
    // test's ordinary local variables. A static outlives the test body, so it is cleared before
    // use.
    static std::vector<std::string> heard;
    heard.clear();
    struct EnterOnly : Component {
        void OnCollisionEnter(const Collision& c) override { heard.push_back(gameObject()->name() + " CE " + c.gameObject->name()); }
    };
    struct ExitOnly : Component {
        void OnCollisionExit(const Collision& c) override { heard.push_back(gameObject()->name() + " CX " + c.gameObject->name()); }
    };
    struct TriggerExitOnly : Component {
        void OnTriggerExit(Collider* o) override { heard.push_back(gameObject()->name() + " TX " + o->gameObject()->name()); }
    };
    // on its first enter, makes the other side listen to the exit
    struct AddsAnExitListener : Component {
        // Runs inside a contact callback, so the component is added while the step's events are
        // being delivered. The collision names the object holding the collider, so the listener
        // lands on part and not on body, as the last expectation shows. The check keeps a later
        // enter from adding a second one.
        void OnCollisionEnter(const Collision& c) override {
            if (!c.gameObject->GetComponent<ExitOnly>()) c.gameObject->AddComponent<ExitOnly>();
        }
    };
    Floor()->AddComponent<AddsAnExitListener>();
    auto* zone = GameObject::Create("zone");
    zone->transform()->SetPosition({0, 2, 0});
    auto* zc = zone->AddComponent<BoxCollider>();
    zc->SetIsTrigger(true);
    zc->SetSize({4, 1, 4});
    zone->AddComponent<TriggerExitOnly>();
    // the body's object listens for its child's collider
    auto* body = GameObject::Create("body");
    body->transform()->SetPosition({0, 4, 0});
    body->AddComponent<Rigidbody>();
    body->AddComponent<EnterOnly>();
    auto* part = GameObject::Create("part");
    part->transform()->SetParent(body->transform(), false);
    part->AddComponent<SphereCollider>();
    // The zone spans y from 1.5 to 2.5 and the ball has radius 0.5, so it leaves the zone with its
    // centre at 1 and lands at 0.5, after about 0.85 s of the 1.2 s. The trigger exit therefore
    // comes before the landing. The zone's enter is not in the list, since nothing on it listens
    // for one.
    Steps(60);  // falls through the zone and lands
    EXPECT_EQ(heard, (std::vector<std::string>{"zone TX part", "body CE Floor"}));
    body->transform()->SetPosition({0, 6, 0});  // lifted off: the listener added at the landing hears it
    Steps(1);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2], "part CX Floor");
}

// A contact that breaks for one step and comes back is a new enter each time, with its colliders,
// also in a world that started over after a reset of the runtime (whose ids start again).
TEST_F(Physics3DTest, AContactBrokenForAStepEntersAgain) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Without gravity the ball stays where it is put. At y = 0.5 its underside just meets the
        // floor's top, so touching or not depends only on the positions set in the loop.
        Physics::gravity = {0, 0, 0};
        Floor();
        auto* g = GameObject::Create("ball");
        g->transform()->SetPosition({0, 0.5f, 0});
        auto* ball = g->AddComponent<SphereCollider>();
        g->AddComponent<Rigidbody>();
        auto* rec = g->AddComponent<Recorder>();
        for (int i = 0; i < 3; ++i) {
            Steps(1);
            // Each earlier pass left an enter and an exit, and this pass has so far added its
            // enter: 1, 3, then 5 entries. A lost exit or a missed new enter shows up in the pass
            // where it happens.
            EXPECT_EQ(rec->log.size(), static_cast<size_t>(2 * i + 1));
            EXPECT_TRUE(ball->IsTouching(GameObject::Find("Floor")->GetComponent<Collider>()));
            g->transform()->SetPosition({0, 3, 0});
            Steps(1);
            g->transform()->SetPosition({0, 0.5f, 0});
        }
        EXPECT_EQ(rec->log, (std::vector<std::string>{"CE Floor", "CX Floor", "CE Floor", "CX Floor", "CE Floor", "CX Floor"}));
        Runtime::Reset(1);
    }
}

TEST_F(Physics3DTest, RaysSkipColliderTheyStartInAndFilterLayers) {
    auto box = [](const char* n, float z, int layer) {
        auto* g = GameObject::Create(n);
        g->transform()->SetPosition({0, 0, z});
        g->SetLayer(layer);
        g->AddComponent<BoxCollider>();
        return g;
    };
    auto* a = box("a", 0, 0);
    auto* b = box("b", 3, 8);
    auto* s = GameObject::Create("s");
    s->transform()->SetPosition({0, 0, 6});
    s->AddComponent<SphereCollider>();
    // The boxes have sides of 1 and the ball a radius of 0.5, so from z = -5 the near faces are at
    // -0.5, 2.5 and 5.5, which gives distances of 4.5, 7.5 and 10.5. The hits are expected nearest
    // first.
    auto hits = Physics::RaycastAll({0, 0, -5}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject(), a);
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, -1, 1e-4f);
    EXPECT_EQ(hits[1].collider->gameObject(), b);
    EXPECT_NEAR(hits[2].distance, 10.5f, 1e-4f);
    RaycastHit h;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));  // inside a
    EXPECT_EQ(h.collider->gameObject(), b);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, h, 1e6f, 1 << 8));
    EXPECT_EQ(h.collider->gameObject(), b);
    // Two units of reach end at z = -3, well short of the first face at -0.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 2.f));
    EXPECT_EQ(Physics::PickRay({0, 0, -5}, {0, 0, 1}), a);
    // A sphere of 0.5 around 3.6 covers z from 3.1 to 4.1 and meets only b, which ends at 3.5. As
    // b is on layer 8, the mask for layer 0 leaves nothing. With a radius of 2 the span is 1.6 to
    // 5.6, which also takes in the ball starting at 5.5 but not a, ending at 0.5.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.6f}, 0.5f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.6f}, 0.5f, 1 << 0).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.6f}, 2.f).size(), 2u);
}

// Layers that ignore each other never touch, whether the rule or the layer comes before the
// objects or while they lie on each other, and touch again once the rule goes.
TEST_F(Physics3DTest, IgnoredLayersPassThroughWheneverTheRuleOrTheLayerIsSet) {
    enum class Change { RuleFirst, RuleInPlay, RuleLifted, LayerChangedInPlay, SettingsReset };
    const struct { Change change; bool throughFloor; } cases[] = {
        {Change::RuleFirst, true}, {Change::RuleInPlay, true}, {Change::RuleLifted, false},
        {Change::LayerChangedInPlay, false}, {Change::SettingsReset, false},
    };
    for (const auto& c : cases) {
        Physics::ResetSettings();
        // In four of the five cases the rule stands before the objects exist. RuleInPlay starts
        // without it, so there the ball first lands on a floor that does hold it.
        if (c.change != Change::RuleInPlay) Physics::IgnoreLayerCollision(8, 9);
        auto* f = Floor();
        f->SetLayer(9);
        auto* g = GameObject::Create("ball");
        g->transform()->SetPosition({0, 1, 0});
        g->SetLayer(8);
        g->AddComponent<SphereCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        // RuleFirst takes no steps here, as its ball is judged in the run below. In the other
        // cases one second passes first, so the pair has already been treated one way, resting or
        // falling through, before the change in the switch reverses it.
        Steps(c.change == Change::RuleFirst ? 0 : 50);
        switch (c.change) {
            case Change::RuleFirst: break;
            case Change::RuleInPlay: Physics::IgnoreLayerCollision(8, 9); break;
            case Change::RuleLifted: Physics::IgnoreLayerCollision(8, 9, false); break;
            case Change::LayerChangedInPlay: g->SetLayer(10); break;
            case Change::SettingsReset: Physics::ResetSettings(); break;
        }
        // By now the ball lies on the floor or has dropped far below it. It is put back at y = 1
        // without speed, so what follows shows only the rule in force after the change.
        if (c.change != Change::RuleFirst) {
            rb->SetPosition({0, 1, 0});
            rb->SetVelocity({});
        }
        Steps(60);
        // After 1.2 s a ball that passes through has fallen about 7 units and is far below zero,
        // while one that is held rests at 0.5. The sign of y is enough to tell them apart.
        EXPECT_EQ(rb->position().y < 0, c.throughFloor) << static_cast<int>(c.change) << ": at " << rb->position().y;
        DestroyImmediate(g);
        DestroyImmediate(f);
    }
    // a sweep filters by the mask it is given, whatever the layers' own rules
    Physics::ResetSettings();
    Physics::IgnoreLayerCollision(9, 0);
    auto* f = Floor();
    f->SetLayer(9);
    // The capsule is 1 high in all, so from a centre at 2 its lower end is at 1.5. It travels 4
    // down and meets the floor at 0 after 1.5 of them, a fraction of 0.375. The second sweep masks
    // out layer 9, the floor's, and finds nothing.
    const Physics::CapsuleSweep hit = Physics::SweepCapsule({0, 2, 0}, 1, 0.25f, {0, -4, 0});
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.fraction, 1.5f / 4, 0.02f);
    EXPECT_FALSE(Physics::SweepCapsule({0, 2, 0}, 1, 0.25f, {0, -4, 0}, nullptr, ~(1 << 9)).hit);
    DestroyImmediate(f);
}

TEST_F(Physics3DTest, KinematicMovePositionAndScaledShapes) {
    auto* g = GameObject::Create("k");
    g->AddComponent<BoxCollider>();
    g->transform()->SetLocalScale({4, 1, 1});
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    rb->MovePosition({0, 3, 0});
    Steps(1);
    EXPECT_NEAR(g->transform()->position().y, 3, 1e-4f);
    // The unit box scaled by 4 along x reaches 2 units either way, so a ray down at 1.9 hits and
    // one at 2.1 misses. At the unscaled half width of 0.5 both would miss.
    EXPECT_TRUE(Physics::Raycast({1.9f, 10, 0}, {0, -1, 0}));
    EXPECT_FALSE(Physics::Raycast({2.1f, 10, 0}, {0, -1, 0}));
}

// A body's box rescaled in play collides at its new size, wherever the scale comes from: its
// own object, the object above it, or (for a part below the body) the body's object.
TEST_F(Physics3DTest, ABodyRescaledInPlayCollidesAtItsNewSize) {
    enum class Part { OnBody, OnChild };
    enum class Scaled { Body, Parent };
    const struct { bool kinematic; Part part; Scaled scaled; float height; } cases[] = {
        {true, Part::OnBody, Scaled::Body, 3},   {true, Part::OnBody, Scaled::Body, 0.5f},
        {false, Part::OnBody, Scaled::Body, 3},  {false, Part::OnBody, Scaled::Body, 0.5f},
        {true, Part::OnBody, Scaled::Parent, 3}, {false, Part::OnBody, Scaled::Parent, 3},
        {true, Part::OnChild, Scaled::Body, 3},  {false, Part::OnChild, Scaled::Parent, 3},
    };
    for (const auto& c : cases) {
        auto* stand = GameObject::Create("stand");
        auto* box = GameObject::Create("box");
        box->transform()->SetParent(stand->transform());
        auto* rb = box->AddComponent<Rigidbody>();
        // Neither kind of body can fall, one being kinematic and the other having its axes frozen.
        // The box stays centred at y = 0, and the height of its top depends on the scale alone.
        if (c.kinematic) rb->SetIsKinematic(true);
        else rb->SetConstraints(RigidbodyConstraints::FreezeAll);
        GameObject* holder = box;
        if (c.part == Part::OnChild) {
            holder = GameObject::Create("part");
            holder->transform()->SetParent(box->transform(), false);
        }
        holder->AddComponent<BoxCollider>();
        // The body runs at its first size before the scale changes. Without these steps the scale
        // would already be there when the simulation first sees the shape, and no change in play
        // would be tested.
        Steps(5);
        (c.scaled == Scaled::Body ? box : stand)->transform()->SetLocalScale({1, c.height, 1});
        Steps(1);
        auto* ball = GameObject::Create("ball");
        ball->transform()->SetPosition({0, 4, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
        auto* fall = ball->AddComponent<Rigidbody>();
        Steps(100);
        // The top of the box is at half its height and the ball's radius is 0.25, so the ball
        // rests at 1.75 for a height of 3 and at 0.5 for a height of 0.5. If the old size were
        // still in use it would rest at 0.75 in both.
        EXPECT_NEAR(fall->position().y, c.height * 0.5f + 0.25f, 0.03f)
            << "kinematic " << c.kinematic << " part " << static_cast<int>(c.part) << " scaled " << static_cast<int>(c.scaled)
            << " to " << c.height;
        DestroyImmediate(ball);
        DestroyImmediate(stand);
    }
}

// ---------------------------------------------------------------- contacts outside callbacks

TEST_F(Physics3DTest, ContactsAndTouchingAreReadableBetweenSteps) {
    auto* floor = Floor();
    auto* floorCol = floor->GetComponent<Collider>();
    auto* g = GameObject::Create("ball");
    g->transform()->SetPosition({0, 0.6f, 0});
    auto* ballCol = g->AddComponent<SphereCollider>();
    auto* rb = g->AddComponent<Rigidbody>();
    auto* zone = GameObject::Create("zone");
    auto* zc = zone->AddComponent<BoxCollider>();
    zc->SetIsTrigger(true);
    zc->SetSize({3, 3, 3});
    Steps(30);
    EXPECT_TRUE(ballCol->IsTouching(floorCol));
    EXPECT_TRUE(floorCol->IsTouching(ballCol));
    EXPECT_TRUE(rb->IsTouching(floorCol));
    EXPECT_TRUE(ballCol->IsTouching(zc));  // triggers count as touching
    std::vector<Collider*> cs;
    // The floor and the trigger zone are both listed as colliders. The points asked for next come
    // from the floor alone, so the two forms of GetContacts can differ in what they cover.
    EXPECT_EQ(ballCol->GetContacts(cs), 2);
    std::vector<ContactPoint> pts;
    ASSERT_GT(ballCol->GetContacts(pts), 0);  // the trigger gives no points
    for (const ContactPoint& p : pts) {
        EXPECT_EQ(p.thisCollider, ballCol);
        EXPECT_EQ(p.otherCollider, floorCol);
        EXPECT_NEAR(p.normal.y, 1, 0.05f);  // away from the floor
        EXPECT_NEAR(p.point.y, 0, 0.05f);
        EXPECT_LE(p.separation, 0.01f);
        EXPECT_GT(p.separation, -0.05f);
    }
    // The same contact seen from the floor: the two colliders swap places and the normal turns
    // round, so that it points away from the other collider in either view.
    ASSERT_GT(floorCol->GetContacts(pts), 0);
    EXPECT_NEAR(pts[0].normal.y, -1, 0.05f);
    EXPECT_EQ(pts[0].otherCollider, ballCol);
    EXPECT_EQ(rb->GetContacts(pts), ballCol->GetContacts(cs) > 0 ? static_cast<int>(pts.size()) : 0);
    // lifted clear: nothing touches after the next step
    rb->SetUseGravity(false);
    g->transform()->SetPosition({0, 8, 0});
    Steps(1);
    EXPECT_FALSE(ballCol->IsTouching(floorCol));
    EXPECT_FALSE(rb->IsTouching(floorCol));
    EXPECT_EQ(ballCol->GetContacts(cs), 0);
    EXPECT_EQ(rb->GetContacts(pts), 0);
    // Asking about no collider at all is allowed and answers false.
    EXPECT_FALSE(ballCol->IsTouching(nullptr));
}

TEST_F(Physics3DTest, BodyContactsCoverEveryPartAndNotItsOwnTrigger) {
    auto* floor = Floor();
    auto* body = GameObject::Create("plank");
    body->transform()->SetPosition({0, 0.6f, 0});
    auto* rb = body->AddComponent<Rigidbody>();
    std::vector<Collider*> parts;
    for (float x : {-1.5f, 1.5f}) {
        auto* part = GameObject::Create("part");
        part->transform()->SetParent(body->transform());
        part->transform()->SetLocalPosition({x, 0, 0});
        parts.push_back(part->AddComponent<SphereCollider>());
    }
    auto* own = body->AddComponent<BoxCollider>();  // the body's own trigger, around both parts
    own->SetIsTrigger(true);
    own->SetSize({5, 2, 2});
    Steps(40);
    std::vector<ContactPoint> pts;
    // More than one point is needed, since each of the two balls has to bring at least one of its
    // own. The loop then ties each point to the part that made it, not just to the body.
    ASSERT_GT(rb->GetContacts(pts), 1);
    bool seen[2] = {false, false};
    for (const ContactPoint& p : pts) {
        EXPECT_EQ(p.otherCollider, floor->GetComponent<Collider>());
        for (int i = 0; i < 2; ++i) seen[i] = seen[i] || p.thisCollider == parts[i];
    }
    EXPECT_TRUE(seen[0] && seen[1]);
    // The trigger surrounds both balls, yet parts of one body do not count as touching each other.
    // It does touch the floor: at rest it spans y from -0.5 to 1.5 and so dips below the floor's
    // top.
    EXPECT_FALSE(own->IsTouching(parts[0]));
    EXPECT_FALSE(own->IsTouching(parts[1]));
    EXPECT_TRUE(own->IsTouching(floor->GetComponent<Collider>()));
}

// ---------------------------------------------------------------- materials

namespace {
// The first upward speed after landing over the speed at impact.
float Rebound(PhysicMaterial ball, PhysicMaterial floor) {
    auto* f = GameObject::Create("Floor");
    f->transform()->SetPosition({0, -0.5f, 0});
    auto* fc = f->AddComponent<BoxCollider>();
    fc->SetSize({20, 1, 20});
    fc->SetSharedMaterial(floor);
    auto* g = GameObject::Create("ball");
    g->transform()->SetPosition({0, 3, 0});
    g->AddComponent<SphereCollider>()->SetSharedMaterial(ball);
    auto* rb = g->AddComponent<Rigidbody>();
    // Both stay at zero until the ball first moves upward, and a ball that does not bounce within
    // the 150 steps makes the function return 0 without dividing by zero.
    float impact = 0, up = 0;
    for (int i = 0; i < 150 && up <= 0; ++i) {
        // The speed is read before each step because the bounce happens within one: afterwards the
        // velocity already points up and the impact speed is gone. A drop from 3 to 0.5 arrives at
        // about 7 units/s, so a rebound at 4.2 gives 0.6.
        float before = rb->velocity().y;
        Physics::Simulate(0.02f);
        if (rb->velocity().y > 0) {
            impact = -before;
            up = rb->velocity().y;
        }
    }
    DestroyImmediate(g);
    DestroyImmediate(f);
    return impact > 0 ? up / impact : 0;
}
}  // namespace

TEST_F(Physics3DTest, BouncinessCombinesByTheStrongerRule) {
    using C = PhysicMaterialCombine;
    struct Case { C ballRule, floorRule; float expect; };
    // With 0.8 on the ball and 0.4 on the floor, Average gives 0.6, Minimum 0.4, Multiply 0.32 and
    // Maximum 0.8. Where the two sides ask for different rules one of them wins: Maximum over
    // Multiply, Multiply over Minimum, Minimum over Average. It does not matter which side holds
    // the stronger rule.
    const Case cases[] = {
        {C::Average, C::Average, 0.6f},   {C::Minimum, C::Average, 0.4f},  {C::Average, C::Multiply, 0.32f},
        {C::Maximum, C::Average, 0.8f},   {C::Minimum, C::Maximum, 0.8f},  {C::Multiply, C::Minimum, 0.32f},
    };
    for (const Case& c : cases) {
        PhysicMaterial ball, floor;
        ball.bounciness = 0.8f;
        ball.bounceCombine = c.ballRule;
        floor.bounciness = 0.4f;
        floor.bounceCombine = c.floorRule;
        EXPECT_NEAR(Rebound(ball, floor), c.expect, 0.06f) << static_cast<int>(c.ballRule) << " " << static_cast<int>(c.floorRule);
    }
}

TEST_F(Physics3DTest, FrictionCombinesAndSetsTheSlidingDistance) {
    using C = PhysicMaterialCombine;
    struct Case { C boxRule; float mu; };
    // The frictions are 0.6 for the floor and 0.2 for the box: Average is 0.4, Minimum 0.2,
    // Multiply 0.12 and Maximum 0.6. The floor keeps its default rule, so the box's rule decides
    // each case.
    const Case cases[] = {{C::Average, 0.4f}, {C::Minimum, 0.2f}, {C::Multiply, 0.12f}, {C::Maximum, 0.6f}};
    for (const Case& c : cases) {
        PhysicMaterial floorMat, boxMat;
        floorMat.dynamicFriction = 0.6f;
        boxMat.dynamicFriction = 0.2f;
        boxMat.frictionCombine = c.boxRule;
        auto* f = Floor();
        f->GetComponent<Collider>()->SetSharedMaterial(floorMat);
        auto* g = GameObject::Create("box");
        g->transform()->SetPosition({-8, 0.5f, 0});
        g->AddComponent<BoxCollider>()->SetSharedMaterial(boxMat);
        auto* rb = g->AddComponent<Rigidbody>();
        Steps(10);
        float v0 = 3;
        float x0 = rb->position().x;
        rb->SetVelocity({v0, 0, 0});
        // Three seconds are enough for the slipperiest case: at 0.12 the box needs 3 / (0.12 *
        // 9.81), about 2.5 s, to stop. It slides about 3.8 units from x = -8, so it stays on the
        // floor.
        Steps(150);
        // Friction slows the box at mu * g, so it stops after v² / (2 * mu * g). For 0.4 that is 9
        // / 7.85, about 1.15 units.
        float expected = v0 * v0 / (2 * c.mu * 9.81f);
        EXPECT_NEAR(rb->position().x - x0, expected, expected * 0.12f) << "mu " << c.mu;
        DestroyImmediate(g);
        DestroyImmediate(f);
    }
}

TEST_F(Physics3DTest, EachPartOfACompoundKeepsItsOwnMaterial) {
    // a bouncy foot under a body whose other part is dead: the foot decides, whatever the order
    for (bool footFirst : {true, false}) {
        PhysicMaterial bouncy, dead;
        bouncy.bounciness = 1;
        bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
        auto* f = Floor();
        auto* body = GameObject::Create("body");
        body->transform()->SetPosition({0, 3, 0});
        auto* rb = body->AddComponent<Rigidbody>();
        // Keeps the body upright, so that it is the foot that meets the floor each time and the
        // head, 2 units higher, stays clear of it.
        rb->SetFreezeRotation(true);
        auto part = [&](const char* name, float y, const PhysicMaterial& m) {
            auto* p = GameObject::Create(name);
            p->transform()->SetParent(body->transform());
            p->transform()->SetLocalPosition({0, y, 0});
            p->AddComponent<SphereCollider>()->SetSharedMaterial(m);
        };
        if (footFirst) part("foot", 0, bouncy);
        part("head", 2, dead);
        if (!footFirst) part("foot", 0, bouncy);
        float top = 0;
        bool bounced = false;
        for (int i = 0; i < 200; ++i) {
            Steps(1);
            if (rb->velocity().y > 0.5f) bounced = true;
            // The height counts only once the body has turned upward. Otherwise the starting
            // height of 3 would already satisfy the check for a top above 2, with no bounce at
            // all.
            if (bounced) top = std::max(top, rb->position().y);
        }
        EXPECT_TRUE(bounced) << footFirst;
        EXPECT_GT(top, 2.f) << footFirst;
        DestroyImmediate(body);
        DestroyImmediate(f);
    }
}

// A body whose part goes (its object destroyed, or the collider alone) plays on with the parts
// it has left, and one that lost its only collider takes a new one.
TEST_F(Physics3DTest, ABodyPlaysOnWhenAPartGoes) {
    for (bool wholeObject : {true, false}) {
        auto* f = Floor();
        auto* body = GameObject::Create("body");
        body->transform()->SetPosition({0, 2, 0});
        auto* rb = body->AddComponent<Rigidbody>();
        rb->SetFreezeRotation(true);
        auto* own = body->AddComponent<SphereCollider>();
        auto* head = GameObject::Create("head");
        head->transform()->SetParent(body->transform());
        head->transform()->SetLocalPosition({0, 1, 0});
        auto* headCollider = head->AddComponent<SphereCollider>();
        Steps(60);
        ASSERT_NEAR(rb->position().y, 0.5f, 0.05f) << wholeObject;
        // Destroying the object removes its collider along with it, while destroying the collider
        // leaves an empty child under the body. Both must leave the body with just its own ball.
        if (wholeObject) DestroyImmediate(head);
        else DestroyImmediate(headCollider);
        Steps(20);
        EXPECT_NEAR(rb->position().y, 0.5f, 0.05f) << wholeObject << ": it rests on what it has left";
        // Takes the last collider from a body that is still in play. Nothing holds it up any more,
        // and 0.6 s of fall carry it from 0.5 to well below the floor's top.
        DestroyImmediate(own);
        Steps(30);
        EXPECT_LT(rb->position().y, 0.f) << wholeObject << ": with no collider it falls through";
        rb->SetPosition({0, 2, 0});
        rb->SetVelocity({});
        body->AddComponent<BoxCollider>();
        Steps(60);
        EXPECT_NEAR(rb->position().y, 0.5f, 0.05f) << wholeObject << ": its new collider stands on the floor";
        DestroyImmediate(body);
        DestroyImmediate(f);
    }
}

// A part moved under another body becomes that body's part, whichever of the two bodies came
// first: the taker stands on it (touching the floor through it alone), the giver falls without it.
TEST_F(Physics3DTest, APartMovedToAnotherBodyServesIt) {
    for (bool takerFirst : {true, false}) {
        auto* f = Floor();
        GameObject* taker = nullptr;
        GameObject* giver = nullptr;
        for (int i = 0; i < 2; ++i) {
            // True in the first pass when the taker comes first and in the second pass when it
            // does not, so one loop creates the two bodies in either order.
            const bool makeTaker = (i == 0) == takerFirst;
            auto* g = GameObject::Create(makeTaker ? "taker" : "giver");
            g->transform()->SetPosition({makeTaker ? -3.f : 3.f, makeTaker ? 0.5f : 3.5f, 0});
            g->AddComponent<Rigidbody>()->SetFreezeRotation(true);
            g->AddComponent<BoxCollider>();
            (makeTaker ? taker : giver) = g;
        }
        auto* leg = GameObject::Create("leg");
        leg->transform()->SetParent(giver->transform(), false);
        // The leg is 3 high and centred 2 below the giver, so it spans y from 0 to 3. It stands on
        // the floor and meets the underside of the giver's own box, which hangs at 3.5.
        leg->transform()->SetLocalPosition({0, -2, 0});
        auto* legCollider = leg->AddComponent<BoxCollider>();
        legCollider->SetSize({1, 3, 1});
        Steps(30);
        ASSERT_NEAR(giver->transform()->position().y, 3.5f, 0.05f) << takerFirst << ": the giver stands on its leg";
        // Switched on before the leg changes hands, so a shape freed by the move and still used by
        // either body is read as zeros and spoils the results below.
        WipedFrees::Install();
        WipedFrees::wipe = true;
        // The taker is raised before it gets the leg. At its old height of 0.5 the leg would hang
        // down to -3, deep in the floor. At 3.5 it spans 0 to 3 again, as it did under the giver.
        taker->transform()->SetPosition({-3, 3.5f, 0});
        leg->transform()->SetParent(taker->transform(), false);
        leg->transform()->SetLocalPosition({0, -2, 0});
        // a body coming makes the world look again at which body each collider is of
        auto* other = GameObject::Create("other");
        other->transform()->SetPosition({0, 0.5f, 6});
        other->AddComponent<SphereCollider>();
        other->AddComponent<Rigidbody>();
        Steps(60);
        EXPECT_NEAR(taker->transform()->position().y, 3.5f, 0.05f) << takerFirst << ": the taker stands on the leg";
        EXPECT_NEAR(giver->transform()->position().y, 0.5f, 0.05f) << takerFirst << ": the giver falls without it";
        std::vector<ContactPoint> contacts;
        ASSERT_GT(taker->GetComponent<Rigidbody>()->GetContacts(contacts), 0) << takerFirst;
        for (const ContactPoint& p : contacts) EXPECT_EQ(p.thisCollider, legCollider) << takerFirst;
        // The leg goes before the taker, whose child it now is. Wiping is still on here, so the
        // frees made by this clearing are covered too.
        for (GameObject* g : {other, leg, taker, giver, f}) DestroyImmediate(g);
        WipedFrees::StopWiping();
    }
}

// Bodies of one box or ball of the same size (each as big as the others): one resized or
// gone leaves the others as they were, and each is named as its own in contacts and sweeps.
TEST_F(Physics3DTest, LikeBodiesStayTheirOwnSizeAndNameTheirOwnColliders) {
    // Wiping is on before the first body exists, so a shape freed when one body is resized or
    // destroyed cannot be quietly used on by the others of the same size.
    WipedFrees::Install();
    WipedFrees::wipe = true;
    for (bool balls : {false, true}) {
        auto* f = Floor();
        std::vector<GameObject*> like;
        std::vector<Collider*> colliders;
        for (int i = 0; i < 3; ++i) {
            auto* g = GameObject::Create("like" + std::to_string(i));
            g->transform()->SetPosition({static_cast<float>(i) * 3 - 3, 0.5f, 0});
            // The cast gives both branches of the conditional a common type, which two pointers to
            // different collider classes do not have by themselves.
            colliders.push_back(balls ? static_cast<Collider*>(g->AddComponent<SphereCollider>()) : g->AddComponent<BoxCollider>());
            g->AddComponent<Rigidbody>()->SetFreezeRotation(true);
            like.push_back(g);
        }
        Steps(10);
        if (balls) static_cast<SphereCollider*>(colliders[0])->SetRadius(1);
        else static_cast<BoxCollider*>(colliders[0])->SetSize({2, 2, 2});
        // One body goes in the same gap between steps in which another is resized, so the next
        // step meets both changes at once. The body in the middle is left alone and must show no
        // trace of either.
        DestroyImmediate(like[2]);
        Steps(60);
        // The grown one begins half sunk in the floor, with its centre at 0.5 and a half height of
        // 1 now. The 60 steps give the contact time to push it up to 1.
        EXPECT_NEAR(like[0]->transform()->position().y, 1.f, 0.05f) << balls << ": the grown one stands on its new size";
        EXPECT_NEAR(like[1]->transform()->position().y, 0.5f, 0.05f) << balls << ": the other keeps its own";
        for (int i = 0; i < 2; ++i) {
            std::vector<ContactPoint> contacts;
            ASSERT_GT(like[i]->GetComponent<Rigidbody>()->GetContacts(contacts), 0) << balls << i;
            for (const ContactPoint& p : contacts) EXPECT_EQ(p.thisCollider, colliders[i]) << balls << i;
            // Starting 3 above each body's own centre keeps the capsule clear of it, whichever
            // size it has. Its path of 3 is more than the gap, so each sweep reaches the body
            // under it.
            const Vector3 above = like[i]->transform()->position() + Vector3{0, 3, 0};
            const Physics::CapsuleSweep hit = Physics::SweepCapsule(above, 1, 0.2f, {0, -3, 0});
            EXPECT_EQ(hit.collider, colliders[i]) << balls << i << ": a sweep down onto it names it";
        }
        for (GameObject* g : {like[0], like[1], f}) DestroyImmediate(g);
    }
    WipedFrees::StopWiping();
}

// A material given to a collider already in play counts from the next contact on, whether it
// is the ball's or the floor's.
TEST_F(Physics3DTest, AMaterialChangedInPlayTakesEffect) {
    for (bool onBall : {true, false}) {
        auto* f = GameObject::Create("Floor");
        f->transform()->SetPosition({0, -0.5f, 0});
        auto* floor = f->AddComponent<BoxCollider>();
        floor->SetSize({20, 1, 20});
        auto* g = GameObject::Create("ball");
        g->transform()->SetPosition({0, 1, 0});
        auto* ball = g->AddComponent<SphereCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        Steps(60);
        ASSERT_NEAR(rb->position().y, 0.5f, 0.05f) << onBall << ": it lands dead";
        PhysicMaterial bouncy;
        bouncy.bounciness = 0.9f;
        bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
        (onBall ? static_cast<Collider*>(ball) : floor)->SetSharedMaterial(bouncy);
        // Only the position is set, as the ball lies still and has no speed to clear. The other
        // collider keeps its default material, so any bounce comes from the one just given.
        rb->SetPosition({0, 3, 0});
        float up = 0;
        for (int i = 0; i < 60; ++i) {
            Steps(1);
            // Keeps the highest upward speed of the run. With a bounciness of 0.9 a landing at
            // about 7 units/s returns about 6.3, and the limit of 4 leaves room for losses in the
            // contact.
            up = std::max(up, rb->velocity().y);
        }
        EXPECT_GT(up, 4.f) << onBall << ": a drop of 2.5 lands at 7 units/s";
        DestroyImmediate(g);
        DestroyImmediate(f);
    }
}

// ---------------------------------------------------------------- moves, sleep, forces

TEST_F(Physics3DTest, DynamicMovesArriveInOneStepAndKeepTheOldVelocity) {
    struct Case { Vector3 to; Quaternion turn; bool rotate; int constraints; Vector3 expect; };
    const Case cases[] = {
        {{1, 2, 3}, {}, false, RigidbodyConstraints::None, {1, 2, 3}},
        {{0, 5, 0}, Quaternion::Euler(0, 30, 0), true, RigidbodyConstraints::None, {0, 5, 0}},
        {{0, 5, 0}, Quaternion::Euler(0, 120, 0), true, RigidbodyConstraints::None, {0, 5, 0}},  // beyond a step's turn
        {{-2, 5, 0}, Quaternion::Euler(0, 0, -40), true, RigidbodyConstraints::None, {-2, 5, 0}},
        {{1, 7, 0}, {}, false, RigidbodyConstraints::FreezePositionY, {1, 5, 0}},  // frozen axes stay
    };
    for (const Case& c : cases) {
        auto* g = GameObject::Create("mover");
        g->transform()->SetPosition({0, 5, 0});
        g->AddComponent<BoxCollider>()->SetSize({1, 2, 0.5f});
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetConstraints(c.constraints);
        rb->SetVelocity({0.5f, 0, 0});
        // One step gets the body under way, so it has a sideways speed and a little fall to keep.
        // The step also moves it off its start, and the targets below are shifted by that same
        // offset.
        Steps(1);
        Vector3 at = rb->position();
        Vector3 v = rb->velocity();
        rb->MovePosition(c.to + (at - Vector3(0, 5, 0)));
        if (c.rotate) rb->MoveRotation(c.turn);
        Steps(1);
        Vector3 want = c.expect + (at - Vector3(0, 5, 0));
        EXPECT_NEAR((rb->position() - want).magnitude(), 0, 1e-3f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR((g->transform()->position() - want).magnitude(), 0, 1e-3f);
        if (c.rotate) {
            EXPECT_LT(Quaternion::Angle(rb->rotation(), c.turn), 0.05f) << c.to.x;
        }
        // The first case covers about 4.4 units in one step, which as a speed would be some 218
        // units/s, and none of it may remain. One step of gravity would change y by 0.2, so the
        // tolerance also shows that the step of the move adds no fall.
        EXPECT_NEAR((rb->velocity() - v).magnitude(), 0, 1e-4f);  // the move lasts one step
        EXPECT_NEAR(rb->angularVelocity().magnitude(), 0, 1e-4f);
        DestroyImmediate(g);
    }
}

// A scene plays out the same whatever ran before it in the process: a pile of boxes ends where it
// ended the first time, after a different pile was dropped and cleared in between.
TEST_F(Physics3DTest, APileFallsTheSameAfterAnotherScene) {
    // Drops n boxes into a grid of 3 by 3 columns 1.1 apart, each box 0.9 higher and turned
    // further than the last. Box 4, for instance, starts at (0, 4.6, 0). It returns the final
    // positions as one flat list of x, y, z and clears the world before the next pile.
    auto pile = [](int n, float turn) {
        Floor();
        std::vector<Rigidbody*> boxes;
        for (int i = 0; i < n; ++i) {
            auto* g = GameObject::Create("box" + std::to_string(i));
            g->transform()->SetPosition({static_cast<float>(i % 3) * 1.1f - 1.1f, 1 + static_cast<float>(i) * 0.9f, static_cast<float>(i / 3 % 3) * 1.1f - 1.1f});
            g->transform()->SetEulerAngles({turn * static_cast<float>(i), 2 * turn * static_cast<float>(i), 0});
            g->AddComponent<BoxCollider>();
            boxes.push_back(g->AddComponent<Rigidbody>());
        }
        Steps(200);
        std::vector<float> ends;
        for (Rigidbody* rb : boxes) {
            const Vector3 p = rb->position();
            ends.insert(ends.end(), {p.x, p.y, p.z});
        }
        World::Get().DestroyAll();
        return ends;
    };
    const std::vector<float> first = pile(12, 17);
    pile(20, 29);
    // Compared without a tolerance: tumbling boxes magnify tiny differences, so anything carried
    // over from the pile of 20 in between, such as another order of contacts, could show in these
    // numbers.
    EXPECT_EQ(pile(12, 17), first);
}

TEST_F(Physics3DTest, SleepingBodyStaysUntilWoken) {
    auto* g = GameObject::Create("b");
    g->transform()->SetPosition({0, 5, 0});
    g->AddComponent<SphereCollider>();
    auto* rb = g->AddComponent<Rigidbody>();
    Steps(5);
    EXPECT_FALSE(rb->IsSleeping());
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    float y = rb->position().y;
    Steps(20);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_FLOAT_EQ(rb->position().y, y);
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    // Ten steps are 0.2 s, a fall of about 0.2, which is twice what the check asks for.
    Steps(10);
    EXPECT_LT(rb->position().y, y - 0.1f);
    // calls that move a body wake it
    using Wake = void (*)(Rigidbody*);
    const Wake wakers[] = {[](Rigidbody* r) { r->SetVelocity({1, 0, 0}); }, [](Rigidbody* r) { r->AddForce({0, 1, 0}); },
                           [](Rigidbody* r) { r->MovePosition({0, 9, 0}); },
                           [](Rigidbody* r) { r->transform()->SetPosition({3, 9, 0}); }};
    for (Wake w : wakers) {
        // Put back to sleep before each call, so it is that call which wakes the body and not the
        // one before. The sleeping state is read after a step, so a wake that did not last through
        // it would fail.
        rb->Sleep();
        w(rb);
        Steps(1);
        EXPECT_FALSE(rb->IsSleeping());
    }
}

// A sleeping body is at rest in the contacts it makes asleep, though it was falling as it was
// put to sleep; once struck awake it falls with the world's gravity as it is now, though that
// changed while it slept.
TEST_F(Physics3DTest, ASleepingBodyIsAtRestAndWakesToTheGravityOfNow) {
    auto [sleeper, rec] = SleepingBox("sleeper", {0, 3, 0});
    ASSERT_TRUE(sleeper->IsSleeping());
    const float y = sleeper->position().y;
    auto* pad = GameObject::Create("Pad");
    // Two unit boxes meet when their centres are 1 apart, so at 0.99 the pad overlaps the sleeper
    // by 0.01: enough for a contact, too little to push it noticeably. It sits on the +z side, out
    // of the way of the later fall towards -z.
    pad->transform()->SetPosition({0, y, 0.99f});
    pad->AddComponent<BoxCollider>();
    Steps(2);
    ASSERT_EQ(rec->enters.size(), 1u);
    EXPECT_EQ(rec->enters[0].relativeVelocity, Vector3::zero());
    EXPECT_TRUE(sleeper->IsSleeping());
    Physics::gravity = {0, 0, -5};
    Steps(5);
    ASSERT_TRUE(sleeper->IsSleeping());
    auto* b = GameObject::Create("striker");
    b->transform()->SetPosition({-3, y, 0});
    b->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto* striker = b->AddComponent<Rigidbody>();
    striker->SetUseGravity(false);
    striker->SetVelocity({10, 0, 0});
    // The striker has 2.25 units to cover at 10 units/s, so it hits after about 12 steps. The
    // remaining 0.36 s under a gravity of -5 along z give the sleeper a speed near -1.8, beyond
    // the limit of -1.
    Steps(30);
    EXPECT_FALSE(sleeper->IsSleeping());
    EXPECT_GT(sleeper->velocity().x, 1.f);
    EXPECT_LT(sleeper->velocity().z, -1.f);
    // No fall along y shows that neither the gravity from before the sleep nor the speed it had
    // when put to sleep comes back on waking.
    EXPECT_NEAR(sleeper->velocity().y, 0, 1e-3f);
    EXPECT_NEAR(sleeper->position().y, y, 0.01f);
}

// A body whose parts lie on objects below its own comes to rest and sleeps as any other: its
// own moves carry those parts, they do not move in it.
TEST_F(Physics3DTest, ABodyWithPartsBelowItsObjectSleeps) {
    const int depths[] = {1, 2};
    for (int depth : depths) {
        auto* floor = Floor();
        auto* g = GameObject::Create("body");
        g->transform()->SetPosition({0, 0.6f, 0});
        g->AddComponent<BoxCollider>();
        // Walks down a chain in which each object sits 1 above its parent. Only the last one gets
        // a collider, so at depth 2 the object between it and the body is an empty one.
        Transform* holder = g->transform();
        for (int i = 0; i < depth; ++i) {
            auto* part = GameObject::Create("part");
            part->transform()->SetParent(holder, false);
            part->transform()->SetLocalPosition({0, 1, 0});
            holder = part->transform();
        }
        holder->gameObject()->AddComponent<BoxCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        auto* rec = g->AddComponent<Recorder>();
        Steps(300);
        EXPECT_TRUE(rb->IsSleeping()) << depth;
        EXPECT_NEAR(rb->position().y, 0.5f, 0.01f) << depth;
        // A single enter over the 300 steps: a body rebuilt or jolted because its parts seemed to
        // move could break its contact and enter again.
        EXPECT_EQ(rec->log, std::vector<std::string>{"CE Floor"}) << depth;
        rb->Sleep();
        Steps(2);
        EXPECT_TRUE(rb->IsSleeping()) << depth;
        DestroyImmediate(g);
        DestroyImmediate(floor);
    }
}

// A body rebuilt in play leaves Bullet's world and comes back at its new shape: what slept on it
// wakes, and comes to rest where the body is now rather than on where it was.
TEST_F(Physics3DTest, WhatSleepsOnABodyRebuiltInPlayWakes) {
    enum class Change { Shrunk, PartRemoved, RescaledAndMoved };
    // Shrunk to a height of 0.5, the stand settles on the floor with its top at 0.5, and the unit
    // box on it rests at 1. Without the cap the stand's own top at 1 is what remains, so the box
    // rests at 1.5. With the stand moved off to x = 3 the box drops to the floor, at 0.5.
    const struct { Change change; float restsAt; } cases[] = {
        {Change::Shrunk, 1.0f}, {Change::PartRemoved, 1.5f}, {Change::RescaledAndMoved, 0.5f}};
    for (const auto& c : cases) {
        auto* floor = Floor();
        auto* stand = GameObject::Create("stand");
        stand->transform()->SetPosition({0, 0.5f, 0});
        stand->AddComponent<BoxCollider>();
        GameObject* cap = nullptr;
        if (c.change == Change::PartRemoved) {
            cap = GameObject::Create("cap");
            cap->transform()->SetParent(stand->transform(), false);
            cap->transform()->SetLocalPosition({0, 1, 0});
            cap->AddComponent<BoxCollider>();
        }
        auto* standBody = stand->AddComponent<Rigidbody>();
        auto* top = GameObject::Create("top");
        top->transform()->SetPosition({0, cap ? 2.5f : 1.5f, 0});
        top->AddComponent<BoxCollider>();
        auto* topBody = top->AddComponent<Rigidbody>();
        Steps(3);
        // Both are put to sleep by hand, after three steps in which their contacts could form. The
        // box on top has to wake through the change to the stand alone, since nothing below
        // touches it directly.
        standBody->Sleep();
        topBody->Sleep();
        Steps(3);
        ASSERT_TRUE(topBody->IsSleeping()) << static_cast<int>(c.change);
        ASSERT_TRUE(standBody->IsSleeping()) << static_cast<int>(c.change);
        switch (c.change) {
            case Change::Shrunk: stand->transform()->SetLocalScale({1, 0.5f, 1}); break;
            case Change::PartRemoved: DestroyImmediate(cap); break;
            case Change::RescaledAndMoved:
                stand->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
                stand->transform()->SetPosition({3, 0.5f, 0});
                break;
        }
        Steps(100);
        EXPECT_NEAR(topBody->position().y, c.restsAt, 0.03f) << static_cast<int>(c.change);
        DestroyImmediate(top);
        DestroyImmediate(stand);
        DestroyImmediate(floor);
    }
}

// Colliders without a body sleep; one moved or added still makes and breaks contact with a
// sleeping body, which sleeps on.
TEST_F(Physics3DTest, StaticCollidersMovedOrAddedAtASleepingBodyMakeAndBreakContact) {
    Floor();
    auto [rb, rec] = SleepingBox("box", {0, 0.5f, 0});
    ASSERT_TRUE(rb->IsSleeping());
    // a move wakes it, and the step after it sees it off the floor
    auto* floor = GameObject::Find("Floor")->GetComponent<BoxCollider>();
    rec->log.clear();
    rb->MovePosition(rb->position() + Vector3(0, 0.05f, 0));
    // Raised by 0.05, the box needs about five steps to fall back, so after two it is still off
    // the floor. The 20 steps further down let it land again before it is put back to sleep.
    Steps(2);
    EXPECT_FALSE(rb->IsTouching(floor));
    EXPECT_EQ(rec->log, std::vector<std::string>{"CX Floor"});
    Steps(20);
    rb->Sleep();
    Steps(3);
    ASSERT_TRUE(rb->IsSleeping());
    ASSERT_TRUE(rb->IsTouching(floor));
    auto* pad = GameObject::Create("Pad");
    pad->transform()->SetPosition({1.3f, 0.5f, 0});
    auto* padCollider = pad->AddComponent<BoxCollider>();
    Steps(2);
    EXPECT_FALSE(rb->IsTouching(padCollider));
    struct Case {
        Vector3 at;
        bool touching;
        const char* event;
    };
    // At 1.3 there is a gap of 0.3 between the unit boxes, at 0.99 an overlap of 0.01. Coming back
    // to the first place in the third case checks that a contact can be made anew after it was
    // broken, with the body asleep throughout.
    const Case cases[] = {{{0.99f, 0.5f, 0}, true, "CE Pad"}, {{1.3f, 0.5f, 0}, false, "CX Pad"}, {{0.99f, 0.5f, 0}, true, "CE Pad"}};
    for (const Case& c : cases) {
        rec->log.clear();
        pad->transform()->SetPosition(c.at);
        Steps(3);
        EXPECT_EQ(rb->IsTouching(padCollider), c.touching) << c.event;
        EXPECT_EQ(rec->log, std::vector<std::string>{c.event});
        EXPECT_TRUE(rb->IsSleeping()) << c.event;
    }
    rec->log.clear();
    auto* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({-0.99f, 0.5f, 0});
    auto* wallCollider = wall->AddComponent<BoxCollider>();
    Steps(3);
    EXPECT_TRUE(rb->IsTouching(wallCollider));
    EXPECT_EQ(rec->log, std::vector<std::string>{"CE Wall"});
    // what it sleeps on stays touching, at the same points, staying each step, with no new events
    rec->log.clear();
    std::vector<ContactPoint> before, after;
    rb->GetContacts(before);
    const int stays = rec->stays;
    Steps(20);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_TRUE(rb->IsTouching(floor));
    EXPECT_TRUE(rec->log.empty());
    // Stays keep coming for a sleeping body, one for each collider it touches in each step: 20
    // steps with three of them make 60.
    EXPECT_EQ(rec->stays - stays, 20 * 3);  // the floor, the pad and the wall
    rb->GetContacts(after);
    // The loop indexes both lists together, so their sizes must agree first. The points must also
    // come in the same order, not just be the same set.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].point, before[i].point);
        EXPECT_EQ(after[i].otherCollider, before[i].otherCollider);
    }
}

TEST_F(Physics3DTest, ForceModesAndFrozenAxes) {
    Physics::gravity = Vector3::zero();
    struct Case { ForceMode mode; int constraints; float expectVx; };
    const float dt = 0.02f;
    // A push of 4 on a mass of 2 for one step of 0.02 s: Force gives 4 / 2 * 0.02 = 0.04,
    // Acceleration leaves out the mass and gives 0.08, Impulse leaves out the time and gives 2,
    // VelocityChange leaves out both and gives 4. A frozen x axis takes none of them.
    const Case cases[] = {
        {ForceMode::Force, 0, 4 / 2.f * dt},        {ForceMode::Acceleration, 0, 4 * dt},
        {ForceMode::Impulse, 0, 4 / 2.f},           {ForceMode::VelocityChange, 0, 4},
        {ForceMode::Impulse, RigidbodyConstraints::FreezePositionX, 0},
        {ForceMode::VelocityChange, RigidbodyConstraints::FreezePositionX, 0},
        {ForceMode::Force, RigidbodyConstraints::FreezePositionX, 0},
    };
    for (const Case& c : cases) {
        auto* g = GameObject::Create("b");
        g->AddComponent<SphereCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetMass(2);
        rb->SetConstraints(c.constraints);
        rb->AddForce({4, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expectVx, 1e-4f) << static_cast<int>(c.mode) << " " << c.constraints;
        // The step moves the body by its new speed, not by the old one or the mean of the two: an
        // impulse giving 2 units/s carries it 0.04 in this very step.
        EXPECT_NEAR(rb->position().x, c.expectVx * dt, 1e-4f);
        DestroyImmediate(g);
    }
    // torque: Acceleration and VelocityChange ignore inertia, Force is Impulse spread over the step
    auto spin = [](ForceMode mode, int constraints = 0) {
        auto* g = GameObject::Create("s");
        g->AddComponent<SphereCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetMass(2);
        // Angular drag would take a little off the spin within the step, and the results below
        // could not be compared so closely.
        rb->SetAngularDrag(0);
        rb->SetConstraints(constraints);
        rb->AddTorque({0, 3, 0}, mode);
        Steps(1);
        float w = rb->angularVelocity().y;
        DestroyImmediate(g);
        return w;
    };
    EXPECT_NEAR(spin(ForceMode::Acceleration), 3 * dt, 1e-4f);
    EXPECT_NEAR(spin(ForceMode::VelocityChange), 3, 1e-4f);
    // The spin from an impulse depends on the ball's inertia, so no number is written down for it.
    // It serves as the measure for Force, which must give the same spin times the length of the
    // step.
    float impulse = spin(ForceMode::Impulse);
    EXPECT_GT(impulse, 0);
    EXPECT_NEAR(spin(ForceMode::Force), impulse * dt, 1e-4f);
    EXPECT_NEAR(spin(ForceMode::VelocityChange, RigidbodyConstraints::FreezeRotationY), 0, 1e-6f);
}

}  // namespace
