// 500 dynamic circles in a closed box, 600 fixed steps per iteration.
#include <benchmark/benchmark.h>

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

BENCHMARK_MAIN();
