// One headless frame of ship battle against the computer at HARD: 100 bullets bouncing between
// the walls, the shields and the ships, and the computer's shield picking the nearest of them
// every frame. The budget is 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/action/ship_battle/Guns.h"
#include "games/action/ship_battle/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

using namespace MultiplayerGames::ShipBattle;

constexpr int kBullets = 100;

int LiveBullets() {
    int n = 0;
    for (const auto& b : BulletController::activeBullets) n += b && b->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
}

// Sends bullets out across the sea in all directions until 100 fly.
bool TopUp() {
    for (int i = 0; LiveBullets() < kBullets && i < 4 * kBullets; ++i) {
        engine::GameObject* b = Orvex::ObjectPooler::GetNextGameObject(kBulletPaths[i % 4]);
        if (!b) return false;
        if (b->activeSelf()) continue;
        const engine::Vector2 at{engine::Random::Range(-2.f, 2.f), engine::Random::Range(-1.8f, 1.8f)};
        b->transform()->SetPosition({at.x, at.y, 0});
        b->SetActive(true);
        const float a = engine::Random::Range(0.f, 6.2831f);
        if (auto* rb = b->GetComponent<engine::Rigidbody2D>()) {
            rb->SetPosition(at);
            rb->SetVelocity(engine::Vector2{std::cos(a), std::sin(a)} * BulletController::velocity);
        }
    }
    return LiveBullets() >= kBullets;
}

// Loads the scene and lets the view settle and the walls go up.
bool Load() {
    engine::Runtime::Reset(1);
    engine::Screen::Set(540, 960);
    MultiplayerGames::GameManager::ChangeLevelMode(MultiplayerGames::LevelMode::VS_COMPUTER);
    MultiplayerGames::GameManager::ChangeAIDifficulty(MultiplayerGames::AIDifficulty::HARD);
    MultiplayerGames::GameManager::ChangeLevelName(kSceneName);
    if (!engine::SceneManager::LoadNow(kSceneName)) return false;
    for (int i = 0; i < 40; ++i) engine::Runtime::Frame(1.0 / 30);
    return TopUp();
}

void BM_ShipBattleFrame(benchmark::State& state) {
    if (!Load()) {
        state.SkipWithError("the ship battle scene did not load with its bullets");
        return;
    }
    int least = kBullets;
    for (auto _ : state) {
        // bullets that struck a ship or slowed down are sent out again, off the clock
        state.PauseTiming();
        TopUp();
        least = std::min(least, LiveBullets());
        state.ResumeTiming();
        engine::Runtime::Frame(1.0 / 30);
    }
    state.counters["live_bullets"] = least;
}
BENCHMARK(BM_ShipBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
