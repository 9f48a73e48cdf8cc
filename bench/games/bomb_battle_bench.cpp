// Bomb battle against the computer: a computer figure's plan (a free cell picked and a grid path
// to it), budget 0.2 ms; and a headless frame while seven bombs' blasts of size 8 burn, budget
// 2 ms, with the longest such frame reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "games/action/bomb_battle/BombBattleManager.h"
#include "games/action/bomb_battle/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

using MultiplayerGames::BombBattle::AIBombBattle;
using MultiplayerGames::BombBattle::BombBattleManager;
using MultiplayerGames::BombBattle::BombController;
using MultiplayerGames::BombBattle::Explosion;
using Clock = std::chrono::steady_clock;

// Returns the manager only once play has begun. It steps up to 150 frames (5 s of game time),
// leaving early when play starts or there is no manager; null covers a failed load, a missing
// manager and a count-down that never ended.
BombBattleManager* LoadPlaying() {
    if (!benchsupport::LoadFresh(MultiplayerGames::BombBattle::SceneValues::kSceneName, MultiplayerGames::LevelMode::VS_COMPUTER))
        return nullptr;
    BombBattleManager* lm = BombBattleManager::Instances.get();
    for (int i = 0; i < 30 * 5 && lm && !MultiplayerGames::GameManager::IsPlaying(); ++i) engine::Runtime::Frame(1.0 / 30);
    return MultiplayerGames::GameManager::IsPlaying() ? lm : nullptr;
}

void BM_BombBattleComputerPlan(benchmark::State& state) {
    BombBattleManager* lm = LoadPlaying();
    AIBombBattle* ai = lm && lm->bots[1] ? lm->bots[1]->GetComponent<AIBombBattle>() : nullptr;
    if (!ai) {
        state.SkipWithError("no computer figure");
        return;
    }
    // No frame runs between plans, so game time stands still and only the planning call is timed.
    // Reading the path's length keeps the result in use.
    for (auto _ : state) {
        ai->FindTarget();
        benchmark::DoNotOptimize(ai->aiPath->path().size());
    }
}
BENCHMARK(BM_BombBattleComputerPlan)->Unit(benchmark::kMicrosecond);

// The plan across the whole arena, corner to corner, alone.
void BM_BombBattleCornerToCornerPath(benchmark::State& state) {
    BombBattleManager* lm = LoadPlaying();
    if (!lm) {
        state.SkipWithError("the scene did not load");
        return;
    }
    // Both ends are worked out before the loop, so the timing holds the path search and the
    // reading of its size.
    const engine::Vector2 from = MultiplayerGames::BombBattle::CellCentre(0, 0), to = MultiplayerGames::BombBattle::CellCentre(11, 11);
    for (auto _ : state) benchmark::DoNotOptimize(lm->graph.FindPath(from, to).size());
}
BENCHMARK(BM_BombBattleCornerToCornerPath)->Unit(benchmark::kMicrosecond);

// Timed by hand: each iteration reports the mean time of its burning frames, leaving out the wait
// for the fuses. The three totals live outside the loop and gather over all iterations.
void BM_BombBattleSevenBlastsFrame(benchmark::State& state) {
    BombBattleManager* lm = LoadPlaying();
    if (!lm) {
        state.SkipWithError("the scene did not load");
        return;
    }
    // Set before any bomb is spawned, so that all seven are made under this size.
    lm->sizeBomb = 8;
    double longest = 0;
    int frames = 0;
    size_t pieces = 0;
    for (auto _ : state) {
        // seven bombs at once, their fuses run out together
        auto routine = lm->SpawnBombsWithDelay(7, 0);
        lm->StartCoroutine(std::move(routine));
        // Untimed frames until no bomb is left, with a limit of 200 so that a bomb that never goes
        // off cannot hang the run.
        for (int i = 0; i < 200 && !engine::FindObjectsOfType<BombController>().empty(); ++i) engine::Runtime::Frame(1.0 / 30);
        double total = 0;
        int burning = 0;
        pieces = std::max(pieces, engine::FindObjectsOfType<Explosion>().size());
        // Stops when the last flame is gone or after 60 frames, 2 s of game time. The search for
        // flames falls outside the clock readings below, so it does not add to the frame times.
        while (!engine::FindObjectsOfType<Explosion>().empty() && burning < 60) {
            const auto f = Clock::now();
            engine::Runtime::Frame(1.0 / 30);
            const double s = std::chrono::duration<double>(Clock::now() - f).count();
            total += s;
            // Seconds become milliseconds here: a frame of 0.0018 s is kept as 1.8.
            longest = std::max(longest, s * 1000);
            ++burning;
        }
        frames += burning;
        // The library expects seconds: 20 burning frames taking 0.03 s together report 0.0015,
        // shown as 1.5 ms. With no burning frame it reports 0 rather than dividing by zero.
        state.SetIterationTime(burning ? total / burning : 0);
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames;
    state.counters["flame_pieces"] = static_cast<double>(pieces);
}
// UseManualTime makes the library use the times set in the loop instead of its own clock. The
// fixed five iterations bound the run, as the untimed fuse frames cost real time too.
BENCHMARK(BM_BombBattleSevenBlastsFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
