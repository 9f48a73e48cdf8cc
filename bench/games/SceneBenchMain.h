#pragma once
// The start and end of a benchmark program that plays game scenes: the program's modules
// registered over a data folder of its own, removed afterwards. `registerMore` adds the
// benchmarks that need the modules (the scene list) before the run; `display`, when given, shows
// the results in place of the console's own lines.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/Modules.h"
#include "engine/core/GameHold.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Sdk.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace benchsupport {

// The software renderer drawing into a picture of the default window's size (or the one given),
// as the runtime's target while it lives.
struct SoftwareTarget {
    static constexpr int kW = 540, kH = 960;
    SDL_Surface* surf = nullptr;
    SDL_Renderer* ren = nullptr;
    explicit SoftwareTarget(int w = kW, int h = kH) {
        surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ren = SDL_CreateSoftwareRenderer(surf);
        engine::Screen::Set(w, h);
        engine::Graphics::SetTarget(ren, w, h, surf);
        engine::RenderPipeline::Install();
    }
    ~SoftwareTarget() {
        engine::Graphics::SetTarget(nullptr, 0, 0);
        SDL_DestroyRenderer(ren);
        SDL_FreeSurface(surf);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
};

// Loads `scene` in `mode` on a phone-shaped screen as the hub starts a fresh game: the last run's
// count-down, result and stilled clock gone, and no ad over the play (an ad card stills the clock).
inline bool LoadFresh(const std::string& scene, MultiplayerGames::LevelMode mode) {
    engine::Runtime::Reset(1);
    engine::Screen::Set(540, 960);
    MultiplayerGames::UICountDown::ResetCache();
    engine::GameHold::Reset();
    engine::Time::timeScale = 1;
    if (auto* m = dynamic_cast<engine::sdk::AdMediationStandIn*>(&engine::sdk::Sdk::Mediation())) m->SetFill(false);
    MultiplayerGames::GameManager::InitializeNewGame();
    MultiplayerGames::GameManager::ChangeLevelMode(mode);
    MultiplayerGames::GameManager::ChangeLevelName(scene);
    return engine::SceneManager::LoadNow(scene);
}

// Loads `scene` in `mode` on a phone-shaped screen (540 x 960 unless given) and plays `frames`
// frames of `step` seconds; `game` is the catalogue entry played, when the scene has another name.
inline bool LoadAndPlay(const std::string& scene, MultiplayerGames::LevelMode mode, int frames, double step = 1.0 / 30,
                        int width = 540, int height = 960, const std::string& game = "") {
    engine::Runtime::Reset(1);
    engine::Screen::Set(width, height);
    MultiplayerGames::GameManager::ChangeLevelMode(mode);
    MultiplayerGames::GameManager::ChangeLevelName(game.empty() ? scene : game);
    if (!engine::SceneManager::LoadNow(scene)) return false;
    for (int i = 0; i < frames; ++i) engine::Runtime::Frame(step);
    return true;
}

inline int RunSceneBenchmarks(int argc, char** argv, const std::function<void()>& registerMore = {},
                              benchmark::BenchmarkReporter* display = nullptr) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const auto data = std::filesystem::temp_directory_path() / ("gamehub-bench-" + std::to_string(::getpid()));
    engine::Paths::SetDataDir(data.string());
    engine::Paths::EnsureDir(data.string());
    engine::Prefs::Open((data / "prefs.db").string());
    gamehub::RegisterAllModules();
    if (registerMore) registerMore();
    benchmark::Initialize(&argc, argv);
    if (display) benchmark::RunSpecifiedBenchmarks(display);
    else benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}

}  // namespace benchsupport
