// The snake's body walk, the work of each frame's body update: 40 nodes placed along a
// 10,000-sample trail (a long round, never trimmed). It runs twice a frame, once per snake, on
// the main thread; the aim is at most 0.1 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "games/action/snake/rules/SnakeRules.h"

namespace {

using MultiplayerGames::Snake::Trail;
using MultiplayerGames::Snake::WalkBody;

void BM_WalkBody40Nodes10000Samples(benchmark::State& state) {
    Trail trail;
    // a head going round at 3 units a second, sampled at 30 frames a second
    for (int k = 0; k < 10000; ++k) {
        const float a = static_cast<float>(k) * 0.02f;
        trail.Enqueue({4 * std::cos(a), 4 * std::sin(a), 0});
    }
    const engine::Vector3 head = trail.PeekLatestBackwardsAt(0);
    std::array<engine::Vector3, 40> nodes{};
    for (auto _ : state) {
        WalkBody(trail, head, 1.25f, nodes);
        benchmark::DoNotOptimize(nodes);
    }
}
BENCHMARK(BM_WalkBody40Nodes10000Samples)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
