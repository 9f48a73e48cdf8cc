#pragma once
// The start and end of a benchmark program that plays game scenes: the program's modules
// registered over a data folder of its own, removed afterwards. `registerMore` adds the
// benchmarks that need the modules (the scene list) before the run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/Modules.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"

namespace benchsupport {

// The software renderer drawing into a picture of the default window's size, as the runtime's
// target while it lives.
struct SoftwareTarget {
    static constexpr int kW = 540, kH = 960;
    SDL_Surface* surf = nullptr;
    SDL_Renderer* ren = nullptr;
    SoftwareTarget() {
        surf = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        ren = SDL_CreateSoftwareRenderer(surf);
        engine::Screen::Set(kW, kH);
        engine::Graphics::SetTarget(ren, kW, kH, surf);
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

inline int RunSceneBenchmarks(int argc, char** argv, const std::function<void()>& registerMore = {}) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const auto data = std::filesystem::temp_directory_path() / ("gamehub-bench-" + std::to_string(::getpid()));
    engine::Paths::SetDataDir(data.string());
    engine::Paths::EnsureDir(data.string());
    engine::Prefs::Open((data / "prefs.db").string());
    gamehub::RegisterAllModules();
    if (registerMore) registerMore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}

}  // namespace benchsupport
