// 500 dynamic circles in a closed box, 600 fixed steps per iteration: through the runtime, and
// the same scene on Box2D directly, in the same process (the target: the runtime at 0.9 x or
// more of the raw steps a second).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Physics2D.h"

using namespace engine;

static void BM_Physics2D_500Bodies600Steps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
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
        state.ResumeTiming();
        for (int s = 0; s < 600; ++s) Physics2D::Simulate(0.02f);
    }
    state.counters["steps_per_s"] = benchmark::Counter(600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Physics2D_500Bodies600Steps)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same walls, circles (mass 1, friction 0.4, no bounce, angular damping 0.05), gravity and
// iterations, with no wrapper.
static void BM_RawBox2D_500Bodies600Steps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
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
        state.ResumeTiming();
        for (int s = 0; s < 600; ++s) world->Step(0.02f, Physics2D::velocityIterations, Physics2D::positionIterations);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["steps_per_s"] = benchmark::Counter(600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawBox2D_500Bodies600Steps)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
