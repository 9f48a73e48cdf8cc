// Time of one decision of the Ludo computer: which token to bring out or move for a roll, over
// a colour's four tokens (two on the board, two in base), for a six and for a 3.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "games/online/ludo/rules/LudoRules.h"

namespace {

using namespace MultiplayerGames::Ludo;

std::vector<TokenState> MidGame() {
    LudoTable table;
    table.Place(DiceColor::Green, 0, 12);
    table.Place(DiceColor::Green, 1, 40);
    const auto tokens = table.TokensOf(DiceColor::Green);
    return {tokens.begin(), tokens.end()};
}

void BM_ComputerDecision(benchmark::State& state) {
    const std::vector<TokenState> tokens = MidGame();
    const int v = static_cast<int>(state.range(0));
    engine::Random::InitState(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseComputerMove(tokens, v, true, [](int n) { return engine::Random::Range(0, n); }));
}
BENCHMARK(BM_ComputerDecision)->Arg(6)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
