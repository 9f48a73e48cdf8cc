// One frame of each four-seat arcade game with the computer on every seat but 0, play well under
// way: input, physics steps, the games' updates, routines and tweens (drawing is measured by the
// scene-draw benchmark). The magnet game runs on a full field.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Modules.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "games/arcade/ridozir/RidozirPieces.h"
#include "hub/game/GameManager.h"

namespace {

constexpr double kStep = 1.0 / 30;

void Load(const std::string& name) {
    engine::Runtime::Reset(1);
    MultiplayerGames::GameManager::ChangeLevelMode(MultiplayerGames::LevelMode::VS_COMPUTER);
    MultiplayerGames::GameManager::ChangeLevelName(name);
    engine::SceneManager::LoadNow(name);
    for (int i = 0; i < 30 * 8; ++i) engine::Runtime::Frame(kStep);
    if (auto* field = BriskoGames::Ridozir::GameControlRidozir::instance.get())
        while (field->itemNumber < 30) field->SpawnItem();
}

void BM_ArcadeFrame(benchmark::State& state, const std::string& name) {
    Load(name);
    int frames = 0;
    for (auto _ : state) {
        engine::Runtime::Frame(kStep);
        // a finished game starts again, so every frame measured is one of play
        if (++frames % (30 * 30) == 0 || MultiplayerGames::GameManager::lastResult()) {
            state.PauseTiming();
            Load(name);
            state.ResumeTiming();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const auto data = std::filesystem::temp_directory_path() / ("gamehub-bench-" + std::to_string(::getpid()));
    engine::Paths::SetDataDir(data.string());
    engine::Paths::EnsureDir(data.string());
    engine::Prefs::Open((data / "prefs.db").string());
    gamehub::RegisterAllModules();
    for (const char* name : {"VarurErar", "Ridozir", "RodarAroz"})
        benchmark::RegisterBenchmark((std::string("ArcadeFrame/") + name).c_str(), BM_ArcadeFrame, std::string(name))
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}
