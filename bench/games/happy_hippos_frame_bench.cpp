// One headless frame of happy hippos (two people, play under way) with every one of the 400 pooled
// balls in the pond: the launchers' volleys, the physics step with all the balls' contacts, the
// hippos and the widgets. The budget is 4 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/reflex/happy_hippos/FoodGenerator.h"
#include "games/reflex/happy_hippos/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

using MultiplayerGames::HappyHippos::FoodGenerator;

// Loads the scene, plays past the count-down and fires every pooled ball.
FoodGenerator* LoadWithAllBalls() {
    engine::Runtime::Reset(1);
    engine::Screen::Set(540, 960);
    MultiplayerGames::GameManager::ChangeLevelMode(MultiplayerGames::LevelMode::TWO_PLAYER);
    MultiplayerGames::GameManager::ChangeLevelName(MultiplayerGames::HappyHippos::SceneValues::kSceneName);
    if (!engine::SceneManager::LoadNow(MultiplayerGames::HappyHippos::SceneValues::kSceneName)) return nullptr;
    for (int i = 0; i < 150; ++i) engine::Runtime::Frame(1.0 / 30);
    engine::GameObject* go = engine::GameObject::Find("FoodGenerator");
    FoodGenerator* gen = go ? go->GetComponent<FoodGenerator>() : nullptr;
    if (!gen) return nullptr;
    for (int i = 0; i < FoodGenerator::kBallsPerColour; ++i) {
        gen->ShowFood(Orvex::ObjectPooler::GetNextGameObject(FoodGenerator::kBlueFood));
        gen->ShowFood(Orvex::ObjectPooler::GetNextGameObject(FoodGenerator::kRedFood));
    }
    engine::Runtime::Frame(1.0 / 30);
    return gen;
}

int LiveBalls(const FoodGenerator* gen) {
    int live = 0;
    for (engine::Transform* t : gen->transform()->children()) {
        engine::GameObject* g = t->gameObject();
        live += g->activeSelf() && (g->CompareTag("Blue") || g->CompareTag("Red")) ? 1 : 0;
    }
    return live;
}

void BM_HappyHipposFrame(benchmark::State& state) {
    FoodGenerator* gen = LoadWithAllBalls();
    if (!gen) {
        state.SkipWithError("the happy hippos scene did not load");
        return;
    }
    for (auto _ : state) engine::Runtime::Frame(1.0 / 30);
    state.counters["live_balls"] = LiveBalls(gen);
}
BENCHMARK(BM_HappyHipposFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
