// The chess screen while the engine searches on its worker: the longest main-loop frame (it must
// stay under 33 ms) and the time from one engine move to the next (the search's 1000 ms limit
// plus the hand-over, which must stay within 100 ms of it). The engine plays both sides from the
// start position without its book, so every move is a full timed search. Each frame is drawn
// by the software renderer, as a window without a graphics card would draw it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/tween/DOTween.h"
#include "games/chess/screen/GameManager.h"
#include "games/chess/screen/scene.h"
#include "hub/widgets/WidgetTemplates.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_FramesWhileEngineSearches(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Input::Install();
    engine::tween::Install();
    MultiplayerGames::RegisterWidgetTemplates();
    Chess::Game::RegisterChessAI();
    engine::RenderPipeline::Install();
    const int moves = static_cast<int>(state.range(0));
    constexpr int width = 540, height = 960;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        engine::Runtime::Reset(1);
        engine::Screen::Set(width, height);
        engine::Graphics::SetTarget(renderer, width, height, surface);
        engine::SceneManager::LoadNow("ChessAI");
        engine::Runtime::Frame(1.0 / 60);
        auto* manager = engine::FindObjectOfType<Chess::Game::GameManager>();
        if (!manager) {
            state.SkipWithError("no chess screen");
            return;
        }
        manager->aiSettings.useBook = false;
        std::vector<Clock::time_point> moveTimes;
        manager->onMoveMade = [&moveTimes](Chess::Move) { moveTimes.push_back(Clock::now()); };
        const Clock::time_point start = Clock::now();
        // no moves asked: two people who do not move, the same frames without a search
        const auto type = moves > 0 ? Chess::Game::GameManager::PlayerType::AI : Chess::Game::GameManager::PlayerType::Human;
        manager->NewGame(type, type);
        std::vector<double> frameMs;
        while (moves > 0 ? static_cast<int>(moveTimes.size()) < moves : frameMs.size() < 240) {
            const Clock::time_point t0 = Clock::now();
            engine::Runtime::Frame(1.0 / 60);
            const Clock::time_point t1 = Clock::now();
            frameMs.push_back(Ms(t1 - t0));
            std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
        }
        double maxMove = moveTimes.empty() ? 0 : Ms(moveTimes[0] - start);
        for (size_t i = 1; i < moveTimes.size(); i++) maxMove = std::max(maxMove, Ms(moveTimes[i] - moveTimes[i - 1]));
        const double maxFrame = *std::max_element(frameMs.begin(), frameMs.end());
        double sum = 0;
        for (double f : frameMs) sum += f;
        std::sort(frameMs.begin(), frameMs.end());
        state.counters["maxFrameMs"] = maxFrame;
        state.counters["p99FrameMs"] = frameMs[frameMs.size() * 99 / 100];
        state.counters["meanFrameMs"] = sum / static_cast<double>(frameMs.size());
        state.counters["over33ms"] = static_cast<double>(std::count_if(frameMs.begin(), frameMs.end(), [](double f) { return f > 33; }));
        state.counters["maxMoveMs"] = maxMove;
        state.counters["frames"] = static_cast<double>(frameMs.size());
        engine::Graphics::SetTarget(nullptr, 0, 0);
        engine::Runtime::Reset(1);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_FramesWhileEngineSearches)->Arg(0)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
