// 500 dynamic circles in a closed box, 600 fixed steps per iteration: through the runtime, and
// the same scene on Box2D directly, in the same process (the target: the runtime at 0.9 x or
// more of the raw steps a second). BM_Physics2D_VsRawBox2D runs the two in turns and reports
// their ratio, so a load that comes and goes on the machine weighs on both alike.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <time.h>

#include <chrono>
#include <memory>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Physics2D.h"

using namespace engine;

namespace {
constexpr int kSteps = 600;

void BuildRuntimeScene() {
    Runtime::Reset(1);
    auto wall = [](Vector2 at, Vector2 size) {
        auto* g = GameObject::Create("wall");
        g->transform()->SetPosition(at);
        g->AddComponent<BoxCollider2D>()->SetSize(size);
    };
    wall({0, -10.5f}, {22, 1});
    wall({0, 10.5f}, {22, 1});
    wall({-10.5f, 0}, {1, 22});
    wall({10.5f, 0}, {1, 22});
    for (int i = 0; i < 500; ++i) {
        auto* g = GameObject::Create("b" + std::to_string(i));
        g->transform()->SetPosition({-9.f + (i % 25) * 0.75f, -9.f + (i / 25) * 0.9f});
        g->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        g->AddComponent<Rigidbody2D>()->SetVelocity({static_cast<float>(i % 7) - 3, 0});
    }
}

// The same walls, circles (mass 1, friction 0.4, no bounce, angular damping 0.05), gravity and
// iterations, with no wrapper.
std::unique_ptr<b2World> BuildRawScene() {
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    auto wall = [&](b2Vec2 at, b2Vec2 size) {
        b2BodyDef def;
        def.position = at;
        b2Body* b = world->CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(size.x / 2, size.y / 2);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
    };
    wall({0, -10.5f}, {22, 1});
    wall({0, 10.5f}, {22, 1});
    wall({-10.5f, 0}, {1, 22});
    wall({10.5f, 0}, {1, 22});
    for (int i = 0; i < 500; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {-9.f + static_cast<float>(i % 25) * 0.75f, -9.f + static_cast<float>(i / 25) * 0.9f};
        def.linearVelocity = {static_cast<float>(i % 7) - 3, 0};
        def.angularDamping = 0.05f;
        b2Body* b = world->CreateBody(&def);
        b2CircleShape c;
        c.m_radius = 0.3f;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.friction = 0.4f;
        fd.density = 1 / (b2_pi * 0.09f);
        b->CreateFixture(&fd);
    }
    return world;
}

// Wall and this thread's processor time: on a shared machine the second leaves out the time
// other work held the core, which weighs on both runs unevenly.
struct Clock {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = ThreadSeconds();
    static double ThreadSeconds() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
    double Wall() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(); }
    double Cpu() const { return ThreadSeconds() - cpu; }
};
}  // namespace

static void BM_Physics2D_500Bodies600Steps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BuildRuntimeScene();
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) Physics2D::Simulate(0.02f);
    }
    state.counters["steps_per_s"] = benchmark::Counter(kSteps * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Physics2D_500Bodies600Steps)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_RawBox2D_500Bodies600Steps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = BuildRawScene();
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) world->Step(0.02f, Physics2D::velocityIterations, Physics2D::positionIterations);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["steps_per_s"] = benchmark::Counter(kSteps * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawBox2D_500Bodies600Steps)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each iteration: both scenes built, then their 600 steps run in turns of 50, the runtime's
// first, so a machine whose speed drifts over seconds weighs on both alike. The time shown is
// the runtime's; `ratio` is runtime steps over raw ones per second of processor time (1 = no
// cost of its own), `wall_ratio` the same by the clock.
static void BM_Physics2D_VsRawBox2D(benchmark::State& state) {
    constexpr int kTurn = 50;
    double runtimeWall = 0, rawWall = 0, runtimeCpu = 0, rawCpu = 0;
    for (auto _ : state) {
        BuildRuntimeScene();
        auto world = BuildRawScene();
        double iterationWall = 0;
        for (int done = 0; done < kSteps; done += kTurn) {
            Clock runtime;
            for (int s = 0; s < kTurn; ++s) Physics2D::Simulate(0.02f);
            double t = runtime.Wall();
            runtimeCpu += runtime.Cpu();
            runtimeWall += t;
            iterationWall += t;
            Clock raw;
            for (int s = 0; s < kTurn; ++s) world->Step(0.02f, Physics2D::velocityIterations, Physics2D::positionIterations);
            rawWall += raw.Wall();
            rawCpu += raw.Cpu();
        }
        state.SetIterationTime(iterationWall);
    }
    double n = kSteps * static_cast<double>(state.iterations());
    state.counters["runtime_steps_per_s"] = n / runtimeWall;
    state.counters["raw_steps_per_s"] = n / rawWall;
    state.counters["ratio"] = rawCpu / runtimeCpu;
    state.counters["wall_ratio"] = rawWall / runtimeWall;
    state.SetLabel("target: ratio >= 0.9");
}
BENCHMARK(BM_Physics2D_VsRawBox2D)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(5)->DisplayAggregatesOnly(true);

BENCHMARK_MAIN();
