// The chess screen while the engine searches on its worker: the longest main-loop frame (it must
// stay under 33 ms) and the time from one engine move to the next (the search's 1000 ms limit
// plus the hand-over, which must stay within 100 ms of it). The engine plays both sides from the
// start position without its book, so every move is a full timed search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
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
    const int moves = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::Runtime::Reset(1);
        engine::Screen::Set(1080, 1920);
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
        manager->NewGame(Chess::Game::GameManager::PlayerType::AI, Chess::Game::GameManager::PlayerType::AI);
        double maxFrame = 0;
        int frames = 0;
        while (static_cast<int>(moveTimes.size()) < moves) {
            const Clock::time_point t0 = Clock::now();
            engine::Runtime::Frame(1.0 / 60);
            const Clock::time_point t1 = Clock::now();
            maxFrame = std::max(maxFrame, Ms(t1 - t0));
            frames++;
            std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
        }
        double maxMove = Ms(moveTimes[0] - start);
        for (size_t i = 1; i < moveTimes.size(); i++) maxMove = std::max(maxMove, Ms(moveTimes[i] - moveTimes[i - 1]));
        state.counters["maxFrameMs"] = maxFrame;
        state.counters["maxMoveMs"] = maxMove;
        state.counters["frames"] = frames;
        engine::Runtime::Reset(1);
    }
}
BENCHMARK(BM_FramesWhileEngineSearches)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
