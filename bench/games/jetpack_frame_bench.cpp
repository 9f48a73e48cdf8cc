// One headless frame of jetpack (two people, the race under way) with every pooled coin, obstacle
// and rocket out on the lanes and the starfield full: the scrolling, the physics step with the
// characters' contacts, the spawn lines and the widgets. The budget is 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "games/action/jetpack/SceneValues.h"
#include "games/action/jetpack/Sliders.h"
#include "hub/game/GameManager.h"

namespace {

using namespace MultiplayerGames::Jetpack;

// Loads the scene, plays past the count-down until the starfield's pool has come round, and
// puts every pooled piece out.
bool LoadWithFullPools() {
    if (!benchsupport::LoadAndPlay(kSceneName, MultiplayerGames::LevelMode::TWO_PLAYER, 30 * 15)) return false;
    for (const char* side : {"Blue", "Red"}) {
        engine::GameObject* coins = engine::GameObject::Find(std::string(side) + "CoinLine");
        if (!coins) return false;
        for (int i = 0; i < CoinSlider::kCopies / 4; ++i) coins->GetComponent<CoinSlider>()->PlaceCoin();
        for (const char* line : {"ObstacleLine", "RocketLine"}) {
            auto* o = engine::GameObject::Find(std::string(side) + line)->GetComponent<ObstacleSlider>();
            for (size_t i = 0; i < ObstacleSlider::kCopies * o->obstacles.size(); ++i) o->PlaceAnObstacle();
        }
    }
    engine::Runtime::Frame(1.0 / 30);
    return true;
}

int LivePieces() {
    int live = 0;
    for (const char* lane : {"BlueLane", "RedLane", "BlueRockets", "RedRockets", "Stars"})
        if (engine::GameObject* g = engine::GameObject::Find(lane))
            for (engine::Transform* t : g->transform()->children()) live += t->gameObject()->activeSelf() ? 1 : 0;
    return live;
}

void BM_JetpackFrame(benchmark::State& state) {
    if (!LoadWithFullPools()) {
        state.SkipWithError("the jetpack scene did not load");
        return;
    }
    for (auto _ : state) engine::Runtime::Frame(1.0 / 30);
    state.counters["live_pieces"] = LivePieces();
}
BENCHMARK(BM_JetpackFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
