// One headless frame (no drawing) of the top-down chases with four figures: traffic with its
// largest wave on the road, ghost attack with every figure running.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Modules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "games/action/traffic/TrafficManager.h"
#include "hub/game/GameManager.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// Starts the scene from a reset runtime, with mode and name set before the load, and returns false
// before any frame runs if the load fails. The 120 frames of 1/30 s put the game 4 s in.
bool Play(const std::string& name, MultiplayerGames::LevelMode mode) {
    engine::Runtime::Reset(1);
    engine::Screen::Set(540, 960);
    MultiplayerGames::GameManager::ChangeLevelMode(mode);
    MultiplayerGames::GameManager::ChangeLevelName(name);
    if (!engine::SceneManager::LoadNow(name)) return false;
    for (int i = 0; i < 120; ++i) engine::Runtime::Frame(kFrame);  // past the count-down
    return true;
}

// Counts only direct children of the manager that carry the car component. There is no check for
// active objects, so an inactive car still parented here counts as on the road.
int CarsOnRoad(const MultiplayerGames::TrafficManager& m) {
    int n = 0;
    for (int i = 0; i < m.transform()->childCount(); ++i)
        if (m.transform()->GetChild(i)->gameObject()->GetComponent<MultiplayerGames::CarTrafficManager>()) ++n;
    return n;
}

// A new wave is placed only once the road is empty, so the mean covers each wave from full road to
// last car, not the full road alone.
void BM_TrafficLargestWave(benchmark::State& state) {
    if (!Play("Traffic", MultiplayerGames::LevelMode::VS_COMPUTER)) {
        state.SkipWithError("scene not registered");
        return;
    }
    auto* m = MultiplayerGames::TrafficManager::Instances.get();
    int cars = 0;
    for (auto _ : state) {
        // This count runs inside the timed part on every iteration; only the spawning below is
        // kept out.
        if (CarsOnRoad(*m) == 0) {
            state.PauseTiming();
            m->isShowResult = false;  // a finished game still places the measured wave
            m->HandleRandomSpawnCar(4 * MultiplayerGames::TrafficRules::kPointsPerEdge);
            // Counted straight after the spawn and kept as a maximum, so the counter shows the
            // largest wave placed.
            cars = std::max(cars, CarsOnRoad(*m));
            state.ResumeTiming();
        }
        engine::Runtime::Frame(kFrame);
    }
    state.counters["cars"] = cars;
}

void BM_GhostAttackFrame(benchmark::State& state) {
    if (!Play("GhostAttack", MultiplayerGames::LevelMode::VS_COMPUTER)) {
        state.SkipWithError("scene not registered");
        return;
    }
    for (auto _ : state) engine::Runtime::Frame(kFrame);
}

}  // namespace

BENCHMARK(BM_TrafficLargestWave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GhostAttackFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const auto data = std::filesystem::temp_directory_path() / ("gamehub-bench-" + std::to_string(::getpid()));
    engine::Paths::SetDataDir(data.string());
    engine::Paths::EnsureDir(data.string());
    engine::Prefs::Open((data / "prefs.db").string());
    // Has to come before the benchmarks run, since they load their scenes by name.
    gamehub::RegisterAllModules();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The preferences file lies in the folder deleted below, so it is closed first. The error_code
    // overload keeps a failed removal from throwing.
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}
