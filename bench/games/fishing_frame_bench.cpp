// One headless frame of fishing (two people, the game under way) with all 60 pooled fish out in
// the pond, both lines out and some fish hooked: the lines, the fish swimming and following their
// baits, the trigger pass over every fish and bait, and the widgets. The budget is 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/action/fishing/Fish.h"
#include "games/action/fishing/HookController.h"
#include "games/action/fishing/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

using namespace MultiplayerGames::Fishing;

int LiveFish() {
    int live = 0;
    for (FishController* f : engine::FindObjectsOfType<FishController>()) live += f->gameObject()->activeInHierarchy() ? 1 : 0;
    return live;
}

// Loads the scene, plays past the count-down and sends out every pooled fish across the pond.
bool LoadWithEveryFish() {
    if (!benchsupport::LoadAndPlay(kSceneName, MultiplayerGames::LevelMode::TWO_PLAYER, 30 * 5)) return false;
    auto* manager = engine::GameObject::Find("FishManager")->GetComponent<FishManager>();
    for (const std::string& key : manager->keys)
        for (int i = 0; i < FishManager::kCopies; ++i)
            if (engine::GameObject* go = Orvex::ObjectPooler::GetNextGameObject(key)) {
                go->SetActive(true);
                go->transform()->SetPosition({engine::Random::Range(-4.f, 4.f), engine::Random::Range(-5.f, 5.f), 0});
            }
    // both lines run out and stay out: the computer's finger stands in for the people's
    for (const char* name : {"BlueHook", "RedHook"}) {
        auto* hook = engine::GameObject::Find(name)->GetComponent<HookController>();
        hook->throwingSpeed = 1;
        hook->state = LineState::THROWING;
    }
    for (int i = 0; i < 30; ++i) engine::Runtime::Frame(1.0 / 30);
    return true;
}

void BM_FishingFrame(benchmark::State& state) {
    if (!LoadWithEveryFish()) {
        state.SkipWithError("the fishing scene did not load");
        return;
    }
    for (auto _ : state) engine::Runtime::Frame(1.0 / 30);
    state.counters["live_fish"] = LiveFish();
}
BENCHMARK(BM_FishingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
