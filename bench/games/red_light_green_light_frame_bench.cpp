// Red light green light against the computer: one headless frame while the computer runner walks
// the nav mesh (its path requests, the soldiers' watch, the physics step, the widgets), budget
// 2 ms; and a map's nav mesh rebuilt on its worker while the frames go on, budget 100 ms, with
// the longest frame meanwhile reported (no frame waits for the build).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameHold.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Screen.h"
#include "engine/navmesh/NavMesh.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Sdk.h"
#include "games/action/red_light_green_light/RedGreenLightController.h"
#include "games/action/red_light_green_light/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace {

using MultiplayerGames::RedGreenLightController;
using Clock = std::chrono::steady_clock;

// Loads the scene against the computer and plays on until the computer runner walks.
RedGreenLightController* LoadWalking() {
    if (!benchsupport::LoadFresh(MultiplayerGames::RedGreenScene::SceneValues::kSceneName, MultiplayerGames::LevelMode::VS_COMPUTER))
        return nullptr;
    RedGreenLightController* c = RedGreenLightController::Instance.get();
    for (int i = 0; i < 30 * 20 && c; ++i) {
        engine::Runtime::Frame(1.0 / 30);
        MultiplayerGames::HumanRedGreen* red = c->Red();
        if (red && red->AgentOn() && red->agent->speed > 0 && red->agent->hasPath()) return c;
    }
    return nullptr;
}

void BM_RedLightGreenLightFrame(benchmark::State& state) {
    RedGreenLightController* c = LoadWalking();
    if (!c) {
        state.SkipWithError("the computer runner did not start walking");
        return;
    }
    for (auto _ : state) engine::Runtime::Frame(1.0 / 30);
}
BENCHMARK(BM_RedLightGreenLightFrame)->Unit(benchmark::kMillisecond);

void BM_RedLightGreenLightNavMeshRebuild(benchmark::State& state) {
    RedGreenLightController* c = LoadWalking();
    if (!c || !c->navMeshSurface) {
        state.SkipWithError("the scene did not load");
        return;
    }
    double longestFrame = 0;
    int frames = 0, slow = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        c->navMeshSurface->BuildNavMeshAsync();
        while (engine::NavMesh::buildPending()) {
            const auto f = Clock::now();
            engine::Runtime::Frame(1.0 / 30);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - f).count();
            longestFrame = std::max(longestFrame, ms);
            ++frames;
            slow += ms > 2 ? 1 : 0;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["frames_over_2ms"] = slow;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_RedLightGreenLightNavMeshRebuild)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
