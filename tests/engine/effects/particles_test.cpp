/*
 * Drives particle systems through a test driver and checks what can be read back: particle counts,
 * play state, positions, velocities, colours, bounds and drawn pixels. A small helper builds every
 * parent or lone system inactive, so that its settings are in place before it is enabled. Tests
 * then either call Play and step the driver, or call Emit and Simulate to place particles by hand
 * without the emission clock. A driver is made before the objects of each run, because the runs
 * depend on starting from a fresh engine state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "tests/engine/render/Offscreen.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
// The object is switched off before the component is added, so enabling happens at the last
// SetActive, after playOnAwake is set. Adding the component to an active object would let it start
// before the caller's choice was known. The lifetime of 5 outlasts the 3 seconds at most that a
// test steps with it, so counts are not lowered by deaths.
ParticleSystem* NewSystem(bool playOnAwake = true) {
    GameObject* g = GameObject::Create("Particles");
    g->SetActive(false);
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = playOnAwake;
    ps->main.startLifetime = 5;
    g->SetActive(true);
    return ps;
}
}  // namespace

TEST(ParticleSystem, CountsFollowTheRateAndTheBursts) {
    using B = ParticleSystem::Burst;
    struct Case { const char* name; float rate; std::vector<B> bursts; bool loop; float duration; bool enabled; double seconds; int expect; };
    // A burst reads as time, count, cycles and interval. {0, 4, 3, 0.2} gives 4 particles at 0,
    // 0.2 and 0.4 seconds, 12 in all. With a looping run of 0.5 seconds, a burst of 2 at time 0
    // fires at 0 and again at 0.5, so 4 exist at 0.9. A run of 0.5 seconds that doesn't loop stops
    // at 10 * 0.5 = 5 particles even after a whole second.
    const Case cases[] = {
        {"rate alone", 10, {}, true, 5, true, 1.0, 10},
        {"rate for two seconds", 10, {}, true, 5, true, 2.0, 20},
        {"burst at the start", 0, {{0, 30, 1, 0.01f}}, true, 5, true, 1.0 / 30, 30},
        {"rate and a burst half-way", 10, {{0.5f, 5, 1, 0.01f}}, true, 5, true, 1.0, 15},
        {"burst repeated three times", 0, {{0, 4, 3, 0.2f}}, true, 5, true, 1.0, 12},
        {"burst again on each loop", 0, {{0, 2, 1, 0.01f}}, true, 0.5f, true, 0.9, 4},
        {"emission switched off", 10, {{0, 30, 1, 0.01f}}, true, 5, false, 1.0, 0},
        {"a run that ends", 10, {}, false, 0.5f, true, 1.0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Driver d;
        ParticleSystem* ps = NewSystem(false);
        ps->emission.rateOverTime = c.rate;
        ps->emission.SetBursts(c.bursts);
        ps->emission.enabled = c.enabled;
        ps->main.loop = c.loop;
        ps->main.duration = c.duration;
        ps->Play();
        d.StepSeconds(c.seconds);
        EXPECT_EQ(ps->particleCount(), c.expect);
    }
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLifetime) {
    testsupport::Driver d;
    ParticleSystem* ps = NewSystem(false);
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 0;
    ps->emission.SetBursts({{0, 5, 1, 0.01f}});
    ps->Play();
    // At 0.4 seconds the run of 0.1 is over but the particles, born at 0 with 0.5 to live, are not
    // dead. The system still counts as playing until the last of them goes.
    d.StepSeconds(0.4);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());  // the run is over; the particles live on
    // This brings the total to 0.6 seconds, past the lifetime, so the system stops by itself
    // without a call to Stop.
    d.StepSeconds(0.2);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
    ps->Play();  // a one-shot effect plays again
    // One step is enough, since the burst is due at time 0 of the new run.
    d.Step();
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST(ParticleSystem, ColourAndSizeOverLifeAtMidLife) {
    testsupport::Driver d;
    ParticleSystem* ps = NewSystem(false);
    ps->main.startLifetime = 2;
    ps->main.startSize = 3;
    ps->main.startColor = Color(1, 0.5f, 1, 1);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::Between(Color::white(), Color(0, 0, 0, 0));
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
    ps->Emit(1);
    // One second of a lifetime of 2 is the half-way point. The gradient there gives 0.5 in each
    // channel, and multiplied by the start colour it makes green 0.5 * 0.5 = 0.25. The size curve
    // gives 0.5 of 3, which is 1.5.
    ps->Simulate(1);
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(p.age(), 1, 1e-5f);
    Color c = p.GetCurrentColor(*ps);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.GetCurrentSize(*ps), 1.5f, 1e-4f);
    // Colour is worked out when asked for, so switching the module off shows the start colour at
    // once, with no further simulation.
    ps->colorOverLifetime.enabled = false;
    EXPECT_EQ(p.GetCurrentColor(*ps), Color(1, 0.5f, 1, 1));
}

TEST(ParticleSystem, PlayStopPauseClearAndEmit) {
    testsupport::Driver d;
    ParticleSystem* ps = NewSystem(true);
    EXPECT_TRUE(ps->isPlaying());  // played on enable
    // The rate is set after playing began but before any time has passed, so the whole second
    // counts at 30.
    ps->emission.rateOverTime = 30;
    d.StepSeconds(1);
    int n = ps->particleCount();
    EXPECT_EQ(n, 30);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    d.StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), n);
    ps->Play();
    EXPECT_FALSE(ps->isPaused());
    // Unlike a run that ends by itself, an explicit Stop ends isPlaying at once, although 30
    // particles are still alive.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    d.StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), n);  // stopped emitting; the particles stay
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(7);  // emits while stopped
    EXPECT_EQ(ps->particleCount(), 7);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    // The cap applies to Emit as well as to the rate: from an empty system, 10 asked for become 3.
    ps->main.maxParticles = 3;
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->gameObject()->SetActive(false);  // leaving the scene clears it
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystem, ChildrenFollowThePlayOfTheirParent) {
    testsupport::Driver d;
    ParticleSystem* parent = NewSystem(false);
    GameObject* cg = GameObject::Create("Child", parent->transform());
    auto* child = cg->AddComponent<ParticleSystem>();
    child->main.playOnAwake = false;
    // The child is added to an active object, so playOnAwake is set too late to hold it back. Stop
    // gives it a known state before the parent plays.
    child->Stop();
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // Passing false leaves the children alone; the default, used next, takes them along.
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST(ParticleSystem, ShapesSpeedsAndGravity) {
    struct Case { const char* name; ParticleSystemShapeType shape; float angle; };
    const Case cases[] = {{"cone", ParticleSystemShapeType::Cone, 30}, {"circle", ParticleSystemShapeType::Circle, 0},
                          {"sphere", ParticleSystemShapeType::Sphere, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Driver d;
        ParticleSystem* ps = NewSystem(false);
        ps->shape.shapeType = c.shape;
        ps->shape.angle = c.angle;
        ps->shape.radius = 2;
        ps->main.startSpeed = 4;
        ps->Emit(50);
        // No time has passed since Emit, so these are the spawn positions and first velocities.
        // The cone opens along +z: a direction at most 30 degrees off the axis keeps z at 4 *
        // cos(30), about 3.46, or more.
        for (const auto& p : ps->particles()) {
            EXPECT_NEAR(p.velocity.magnitude(), 4, 1e-3f);
            EXPECT_LE(p.position.magnitude(), 2.0001f);
            if (c.shape == ParticleSystemShapeType::Cone) {
                EXPECT_GE(p.velocity.z, 4 * std::cos(30 * Mathf::Deg2Rad) - 1e-3f);
                EXPECT_NEAR(p.position.z, 0, 1e-5f);
            }
            if (c.shape == ParticleSystemShapeType::Circle) {
                EXPECT_NEAR(p.velocity.z, 0, 1e-5f);
                EXPECT_NEAR(p.position.z, 0, 1e-5f);
            }
        }
    }
    testsupport::Driver d;
    ParticleSystem* ps = NewSystem(false);
    ps->main.startSpeed = 0;
    ps->main.gravityModifier = 1;
    ps->Emit(1);
    ps->Simulate(1);
    EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f, 1e-3f);
}

TEST(ParticleSystem, SimulationSpaceDecidesWhetherParticlesMoveWithTheObject) {
    for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        testsupport::Driver d;
        ParticleSystem* ps = NewSystem(false);
        ps->main.simulationSpace = space;
        ps->main.startSpeed = 0;
        ps->shape.enabled = false;
        ps->transform()->SetPosition({1, 0, 0});
        ps->Emit(1);
        ps->transform()->SetPosition({5, 0, 0});
        float expectX = space == ParticleSystemSimulationSpace::Local ? 5.f : 1.f;
        // In world space the particle stays at x = 1 while the object moves to 5, yet the largest
        // x is still 5, because the bounds take in the object's own position. In local space both
        // are at 5.
        EXPECT_NEAR(ps->bounds().max().x, std::max(expectX, 5.f), 1e-4f);
        EXPECT_NEAR(ps->bounds().min().x, expectX, 1e-4f);
    }
}

TEST(ParticleSystem, EffectsLeaveTheGameRandomSequenceAlone) {
    testsupport::Driver d(7);
    float first = Random::value();
    // Rewinds the shared sequence to where the driver's seed of 7 put it. Had Emit drawn its
    // random speeds from that sequence, the next value would no longer be the first one.
    Random::InitState(7);
    ParticleSystem* ps = NewSystem(false);
    ps->main.startSpeed = MinMaxCurve(1, 5);
    ps->Emit(20);
    EXPECT_EQ(Random::value(), first);
}

// Each system's seed comes from its instance id: a reset hands the ids out again from the first,
// so a system made after it emits as one made at the program's start, whatever the process made
// before (tests one after another in one process, a scene loaded again).
TEST(ParticleSystem, AfterAResetTheParticlesAreTheSameWhateverWasMadeBefore) {
    const auto emitted = [](int madeBefore) {
        // These are made before the driver, whose construction is the reset under test; made after
        // it, they would shift the ids.
        for (int i = 0; i < madeBefore; ++i) GameObject::Create("Earlier");
        testsupport::Driver d;
        ParticleSystem* ps = NewSystem(false);
        ps->main.startSpeed = MinMaxCurve(1, 5);
        ps->shape.radius = 2;
        ps->Emit(20);
        std::vector<Vector3> out;
        for (const auto& p : ps->particles()) {
            out.push_back(p.position);
            out.push_back(p.velocity);
        }
        return out;
    };
    const std::vector<Vector3> first = emitted(0);
    // 20 particles give a position and a velocity each. Without this check, empty lists would
    // compare equal and prove nothing.
    ASSERT_EQ(first.size(), 40u);
    for (int before : {1, 37, 500}) EXPECT_EQ(emitted(before), first) << before << " objects made before";
}

TEST(ParticleSystem, DrawsItsParticlesAsRoundDots) {
    testsupport::Driver d;
    rendertest::Offscreen off(100, 100);
    rendertest::MainCamera()->orthographicSize = 5;
    ParticleSystem* ps = NewSystem(false);
    ps->shape.enabled = false;
    ps->main.startSpeed = 0;
    ps->main.startSize = 2;
    ps->main.startColor = Color::green();
    ps->Emit(1);
    d.Step();
    EXPECT_GT(off.At(50, 50).g, 200);
    EXPECT_EQ(off.At(50, 80).g, 0);
    // At 10 pixels a unit the dot is 20 pixels across, covering 40 to 60 each way. This pixel is
    // inside that square but about 12 from the centre, beyond the radius of 10.
    EXPECT_EQ(off.At(41, 41).g, 0);  // a corner of the dot's square stays clear
}
