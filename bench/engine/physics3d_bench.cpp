// 100, 500 and 1,000 boxes dropped on a floor, 300 fixed steps: through the runtime, and the same
// scene on Bullet directly, in the same process, in turns (the target: the runtime at 0.9 x or
// more of the raw steps a second). The runtime's boxes carry a contact callback, so the contacts
// the games need are reported all the while.
//
// Both sides run the same simulation: one step of 0.02 s each (no sub-steps), Bullet's default
// broadphase, dispatcher and solver settings, default margins, each box its own body of one box
// shape (no compound; the raw boxes share one shape), no continuous collision (the runtime's bodies are discrete unless a game
// asks), the floor static and asleep, the same friction, damping and sleep thresholds, no motion
// states. The runtime mixes each pair of colliders' materials in Bullet's contact-added callback,
// which the raw side needs none of: its per-body friction multiplies to the same value. The raw
// boxes start at the runtime's poses (its transforms keep rotations normalised) and go into the
// world in the same order, after the floor, so both solve the same contacts in the same order.
// `height_gap` is the mean difference of the boxes' heights between the two sides at the end:
// 0 when they run the very same simulation.
//
// A run plays each size several times (8 at 100 boxes, 3 at 500 and 1,000), each time with new
// scenes and its steps in turns, and sums each side's processor time over all of them: the
// ratio is of those totals, so one run weighs some seconds of each side rather than one pass,
// and a moment of load on the machine moves it less. The side that starts a turn alternates.
// The first of the 300 steps is left out of the times on both sides: the runtime's bodies join
// its Bullet world in it, which the raw side does untimed as it makes its bodies.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Physics3D.h"

using namespace engine;

namespace {
constexpr int kSteps = 300;
constexpr float kDt = 0.02f;

// Where box i starts: layers of 10 x 10, a little turned.
Vector3 Start(int i) { return {-6.75f + static_cast<float>(i % 10) * 1.5f, 1.5f + static_cast<float>(i / 100) * 1.5f, -6.75f + static_cast<float>(i / 10 % 10) * 1.5f}; }
Vector3 Turn(int i) { return {static_cast<float>(i % 5) * 7, static_cast<float>(i % 7) * 13, 0}; }

struct Counter : Component {
    static inline long long enters = 0;
    void OnCollisionEnter(const Collision&) override { ++enters; }
};

std::vector<Rigidbody*> BuildRuntimeScene(int n) {
    Runtime::Reset(1);
    std::vector<Rigidbody*> boxes;
    Physics::Install();
    Physics::ResetSettings();
    auto* floor = GameObject::Create("floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    for (int i = 0; i < n; ++i) {
        auto* g = GameObject::Create("b" + std::to_string(i));
        g->transform()->SetPosition(Start(i));
        g->transform()->SetEulerAngles(Turn(i));
        g->AddComponent<BoxCollider>();
        boxes.push_back(g->AddComponent<Rigidbody>());
        g->AddComponent<Counter>();
    }
    return boxes;
}

// The same floor and boxes (mass 1, friction 0.6 once combined, no bounce, angular damping as
// the runtime's 0.05 gives, its sleep thresholds), gravity and solver, with no wrapper.
struct Raw {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape floorShape{btVector3(20, 0.5f, 20)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    explicit Raw(int n) {
        world.setGravity({0, -9.81f, 0});
        const float friction = std::sqrt(0.6f);  // Bullet multiplies the two
        const float angularDamping = 1.f - std::pow(1.f + kDt * 0.05f, -1.f / kDt);
        {
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &floorShape);
            info.m_startWorldTransform.setOrigin({0, -0.5f, 0});
            info.m_friction = friction;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
        for (int i = 0; i < n; ++i) {
            btVector3 inertia;
            boxShape.calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape, inertia);
            const Vector3 p = Start(i);
            const Quaternion q = Quaternion::Normalize(Quaternion::Euler(Turn(i)));
            info.m_startWorldTransform = btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
            info.m_friction = friction;
            info.m_angularDamping = angularDamping;
            info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = std::sqrt(2 * 0.005f);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
    }
    ~Raw() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    void Step() { world.stepSimulation(kDt, 0); }
};

// This thread's processor time: on a shared machine it leaves out the time other work held the
// core, which weighs on both sides unevenly.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
}  // namespace

// Each iteration: both scenes built and stepped once, then their other steps run in turns of 25,
// either side first in turn. The time shown is the runtime's; `ratio` is runtime steps over raw ones per second of
// processor time over all iterations (1 = no cost of its own).
static void BM_Physics3D_VsRawBullet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    constexpr int kTurn = 25;
    double runtimeCpu = 0, rawCpu = 0;
    long long enters = 0;
    double gap = 0;
    // The runtime builds its Bullet world on first use, and a world's pools are filled as it is
    // built: that happens here, before the timed steps, as the raw side builds its own outside them.
    // Both sides then play one turn of the scene untimed, so that neither times its first growth
    // of what it keeps between steps, nor the code's first run.
    BuildRuntimeScene(n);
    {
        Raw warm(n);
        for (int s = 0; s < kTurn; ++s) {
            Physics::Simulate(kDt);
            warm.Step();
        }
    }
    Runtime::Reset(1);
    for (auto _ : state) {
        const std::vector<Rigidbody*> boxes = BuildRuntimeScene(n);
        Counter::enters = 0;
        Raw raw(n);
        double iteration = 0;
        // Each side's first step is not timed: in it the runtime's bodies join its Bullet world, as
        // the raw ones joined theirs as they were made.
        Physics::Simulate(kDt);
        raw.Step();
        int m = kTurn;  // steps in this turn
        auto runtimeTurn = [&] {
            const double t0 = ThreadSeconds();
            for (int s = 0; s < m; ++s) Physics::Simulate(kDt);
            const double t = ThreadSeconds() - t0;
            runtimeCpu += t;
            iteration += t;
        };
        auto rawTurn = [&] {
            const double t0 = ThreadSeconds();
            for (int s = 0; s < m; ++s) raw.Step();
            rawCpu += ThreadSeconds() - t0;
        };
        for (int done = 1, turn = 0; done < kSteps; done += m, ++turn) {
            m = std::min(kTurn, kSteps - done);
            if (turn % 2 == 0) {
                runtimeTurn();
                rawTurn();
            } else {
                rawTurn();
                runtimeTurn();
            }
        }
        enters += Counter::enters;
        for (int i = 0; i < n; ++i)
            gap += std::fabs(boxes[static_cast<size_t>(i)]->position().y - raw.bodies[static_cast<size_t>(i) + 1]->getWorldTransform().getOrigin().y());
        state.SetIterationTime(iteration);
        Runtime::Reset(1);
    }
    const double steps = (kSteps - 1) * static_cast<double>(state.iterations());
    state.counters["runtime_steps_per_s"] = steps / runtimeCpu;
    state.counters["raw_steps_per_s"] = steps / rawCpu;
    state.counters["ratio"] = rawCpu / runtimeCpu;
    state.counters["collision_enters"] = static_cast<double>(enters) / static_cast<double>(state.iterations());
    state.counters["height_gap"] = gap / (static_cast<double>(n) * static_cast<double>(state.iterations()));
    state.SetLabel("target: ratio >= 0.9");
}
BENCHMARK(BM_Physics3D_VsRawBullet)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);
BENCHMARK(BM_Physics3D_VsRawBullet)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

BENCHMARK_MAIN();
