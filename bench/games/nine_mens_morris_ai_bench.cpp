// The morris computer's answer with the game's five-second budget on the worker pool: the time to
// the answer and the deepest look-ahead completed, from the opening, after eight placements and
// in the moving phase; and the longest main-thread frame of the scene while a search runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Tasks.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physicsui/PointerRaycasters.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/EventSystem.h"
#include "games/board/nine_mens_morris/AIBehaviour.h"
#include "games/board/nine_mens_morris/GameManagerNineMen.h"
#include "games/board/nine_mens_morris/SceneValues.h"
#include "games/board/nine_mens_morris/rules/AI.h"
#include "games/board/nine_mens_morris/rules/Game.h"
#include "games/board/nine_mens_morris/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"

namespace {

using namespace MultiplayerGames;
using namespace MultiplayerGames::NineMensMorris;

Game Played(std::initializer_list<MoveNineMen> moves) {
    Game g;
    for (const MoveNineMen& m : moves) g.Move(m);
    return g;
}

// 0: the opening; 1: after eight placements without a mill; 2: the moving phase, nine stones a
// side, player 1 to move.
Game PositionOf(int which) {
    if (which == 0) return Game();
    if (which == 1) return Played({{0, -1, -1}, {1, -1, -1}, {9, -1, -1}, {3, -1, -1}, {12, -1, -1}, {17, -1, -1}, {20, -1, -1}, {5, -1, -1}});
    return Played({{0, -1, -1}, {1, -1, -1}, {9, -1, -1}, {3, -1, -1}, {12, -1, -1}, {17, -1, -1}, {20, -1, -1},
                   {5, -1, -1}, {6, -1, -1}, {7, -1, -1}, {15, -1, -1}, {23, -1, -1}, {22, -1, -1}, {21, -1, -1},
                   {10, -1, -1}, {11, -1, -1}, {18, -1, -1}, {14, -1, -1}});
}

void BM_ComputerAnswer(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Tasks::SetInline(false);
    const Game game = PositionOf(static_cast<int>(state.range(0)));
    int deepest = 99;
    double slowest = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        AI ai(seed++);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ai.CalculateMove(game));
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        deepest = std::min(deepest, ai.completedLookAhead);
    }
    state.counters["moves"] = static_cast<double>(game.AvailableMoves.size());
    state.counters["workers"] = engine::Tasks::WorkerCount();
    state.counters["completed_depth_min"] = deepest;
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_ComputerAnswer)->ArgName("position")->Arg(0)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

// The scene headless against the computer from the opening, player 1 having placed on 0: the
// main thread polls each frame while the search runs on the pool.
void BM_FramesDuringASearch(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const std::string data = (std::filesystem::temp_directory_path() / "nine-mens-morris-bench").string();
    std::filesystem::create_directories(data);
    engine::Paths::SetDataDir(data);
    engine::Prefs::Open((std::filesystem::path(data) / "prefs.db").string());
    engine::Runtime::Reset(1);
    engine::Input::Install();
    engine::Screen::Set(1080, 1920, 420);
    engine::tween::Install();
    engine::Physics::Install();
    engine::EventSystem::Install();
    engine::physics::RegisterPointerRaycasters();
    RegisterWidgetTemplates();
    RegisterNineMensMorris();
    engine::Tasks::SetInline(false);
    double longestFrame = 0, answer = 0;
    for (auto _ : state) {
        GameManager::Reset();
        GameManager::ChangeLevelMode(LevelMode::VS_COMPUTER);
        engine::SceneManager::LoadNow(NineMensMorris::SceneValues::kSceneName);
        for (int i = 0; i < 200 && !GameManager::IsPlaying(); ++i) engine::Runtime::Frame(1.0 / 30);
        GameManagerNineMen* manager = GameManagerNineMen::Instances.get();
        AIBehaviour* ai = engine::FindObjectOfType<AIBehaviour>();
        manager->Game.Move({0, -1, -1});
        const auto start = std::chrono::steady_clock::now();
        while (manager->Game.CurrentPlayer == 2) {
            const auto f0 = std::chrono::steady_clock::now();
            engine::Runtime::Frame(1.0 / 30);
            const auto f1 = std::chrono::steady_clock::now();
            if (ai->state != AIBehaviour::State::ApplyMove)
                longestFrame = std::max(longestFrame, std::chrono::duration<double, std::milli>(f1 - f0).count());
            else if (answer == 0)
                answer = std::chrono::duration<double, std::milli>(f1 - start).count();
            // frames paced at 30 a second, as the window does
            std::this_thread::sleep_until(f0 + std::chrono::milliseconds(33));
        }
    }
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["answer_ms"] = answer;
    engine::World::Get().DestroyAll();
    engine::Prefs::Close();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_FramesDuringASearch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
