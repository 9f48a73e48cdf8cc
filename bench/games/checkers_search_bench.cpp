// Time of the tree the computer builds inside the press of one white move, on the shadow board.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "games/board/checkers/rules/Board.h"
#include "games/board/checkers/rules/MoveRules.h"
#include "games/board/checkers/rules/MoveTree.h"

namespace {

using namespace MultiplayerGames::Checkers;

MoveTreeBuilder* ShadowBoard(int size, int rows, int depth) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Runtime::Reset(1);
    engine::Prefs::OpenInMemory();
    engine::Prefs::SetInt("BoardSize", size);
    engine::Prefs::SetInt("PawnRows", rows);
    engine::Prefs::SetInt("Difficulty", depth);
    engine::GameObject* root = engine::GameObject::Create("AIBoard");
    root->AddComponent<AITilesGenerator>();
    root->AddComponent<AIPawnsGenerator>();
    root->AddComponent<TileGetter>();
    root->AddComponent<PawnMoveValidator>();
    root->AddComponent<MoveChecker>();
    root->AddComponent<PromotionChecker>();
    root->AddComponent<AIPawnMover>();
    auto* builder = root->AddComponent<MoveTreeBuilder>();
    engine::Runtime::Frame(1.0 / 30);
    return builder;
}

// White's opening step from its front row toward the middle, as a person would press it.
void BM_TreeForWhiteMove(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    MoveTreeBuilder* builder = ShadowBoard(size, rows, static_cast<int>(state.range(2)));
    const Move opening{{rows % 2 == 0 ? 1 : 2, rows - 1}, {rows % 2 == 0 ? 2 : 3, rows}};
    long long nodes = 0;
    for (auto _ : state) {
        builder->CreateMoveTree(opening);
        nodes = builder->nodesExpanded;
        benchmark::DoNotOptimize(builder->moveTree.get());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    engine::World::Get().DestroyAll();
}
// size, pawn rows, depth: the default game, then the largest board at each depth up to the
// options slider's top (one more ply took 22 ms here, too close to a 33 ms frame).
BENCHMARK(BM_TreeForWhiteMove)
    ->Args({8, 3, 3})
    ->Args({8, 3, 5})
    ->Args({10, 4, 3})
    ->Args({10, 4, 4})
    ->Args({10, 4, 5})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
