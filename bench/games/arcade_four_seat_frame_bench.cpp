// One headless frame of each of the tower sea battle, the cannon sea battle and the basketball
// game with one person and three computer seats, play under way: every lane with its ships
// sailing, every cannon with its bombs out, all four players running. The budget is 1 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "games/arcade/battle_sea/BattleSeaPieces.h"
#include "games/arcade/battle_sea2/BattleSea2Pieces.h"
#include "hub/game/GameManager.h"

namespace {

bool Load(const char* scene) {
    return benchsupport::LoadAndPlay(scene, MultiplayerGames::LevelMode::VS_COMPUTER, 150);
}

void BM_TowerSeaBattleFrame(benchmark::State& state) {
    if (!Load("BattleSea")) {
        state.SkipWithError("the tower sea battle did not load");
        return;
    }
    std::vector<BriskoGames::BattleSea::SpawnLaneBattleSea*> lanes;
    for (int l = 0; l < 4; ++l)
        if (engine::GameObject* go = engine::GameObject::Find("Lane" + std::to_string(l)))
            lanes.push_back(go->GetComponent<BriskoGames::BattleSea::SpawnLaneBattleSea>());
    // every ship of every lane out on the sea, spread along its lane; one that sailed off or sank
    // comes back in
    auto fill = [&lanes] {
        int sailing = 0;
        for (auto* lane : lanes) {
            lane->shipsStore.clear();
            float x = -4.5f;
            for (auto& ship : lane->Ships()) {
                if (!ship->gameObject()->activeSelf()) {
                    const engine::Vector3 at = lane->transform()->position();
                    ship->transform()->SetPosition({x, at.y, 0});
                    ship->transform()->SetRotation(engine::Quaternion::Euler(0, 0, at.x > 0 ? 180.f : 0.f));
                    ship->gameObject()->SetActive(true);
                }
                x += 3;
                ++sailing;
            }
        }
        return sailing;
    };
    int sailing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sailing = fill();
        state.ResumeTiming();
        engine::Runtime::Frame(1.0 / 30);
    }
    state.counters["ships"] = sailing;
}
BENCHMARK(BM_TowerSeaBattleFrame)->Unit(benchmark::kMillisecond);

void BM_CannonSeaBattleFrame(benchmark::State& state) {
    if (!Load("BattleSea2")) {
        state.SkipWithError("the cannon sea battle did not load");
        return;
    }
    auto* manager = BriskoGames::BattleSea2::GameManagerBattleSea2::instance.get();
    if (!manager) {
        state.SkipWithError("no level manager");
        return;
    }
    // every bomb of every cannon in the air or afloat, away from the boats; a bomb that ended is
    // fired again
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    auto fire = [manager, mark] {
        int out = 0;
        for (auto& cannon : manager->cannonBattleSeas)
            for (size_t b = 0; b < cannon->bombStore.size(); ++b) {
                if (!cannon->bombStore[b]->gameObject()->activeSelf()) {
                    mark->transform()->SetPosition({-3.f + 3.f * static_cast<float>(b), 0.5f * static_cast<float>(b), 0});
                    cannon->Fire(mark->transform());
                }
                out += cannon->bombStore[b]->gameObject()->activeSelf() ? 1 : 0;
            }
        return out;
    };
    int bombs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bombs = fire();
        state.ResumeTiming();
        engine::Runtime::Frame(1.0 / 30);
    }
    state.counters["bombs"] = bombs;
}
BENCHMARK(BM_CannonSeaBattleFrame)->Unit(benchmark::kMillisecond);

void BM_BasketBallFrame(benchmark::State& state) {
    if (!Load("BasketBall")) {
        state.SkipWithError("the basketball game did not load");
        return;
    }
    for (auto _ : state) engine::Runtime::Frame(1.0 / 30);
}
BENCHMARK(BM_BasketBallFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
