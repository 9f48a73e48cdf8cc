// One frame of bowling at the moment the ball meets the pins (two people, blue's straight throw),
// drawn by the software renderer at 540 x 960: the ball's and the ten pins' physics step with
// their contacts, the lane's meshes through the depth buffer and the widgets. The budget is 5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/games/DrawnScene.h"
#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "games/sports/bowling/BallController.h"
#include "games/sports/bowling/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

using namespace MultiplayerGames::Bowling;
namespace SV = SceneValues;

constexpr int kW = 540, kH = 960;
constexpr int kFramesBeforeImpact = 95;  // the straight ball reaches the head pin after about 3.2 s
constexpr int kImpactFrames = 20;        // the pins fly for about two thirds of a second

BallController* Ball() {
    engine::GameObject* go = engine::GameObject::Find("Ball");
    return go ? go->GetComponent<BallController>() : nullptr;
}

// A new straight throw from the middle of the spot, played up to the impact.
void ThrowToImpact(BallController* ball) {
    if (PinsManager* pins = PinsManager::instance.get()) pins->Reset();
    if (ball->t) ball->t->Kill();
    ball->t = nullptr;
    ball->thrown = false;
    ball->transform()->SetPosition(ball->pos);
    ball->Throw(0);
    for (int i = 0; i < kFramesBeforeImpact; ++i) engine::Runtime::Frame(1.0 / 30);
}

void BM_BowlingImpactFrame(benchmark::State& state) {
    benchsupport::DrawnScene drawn(kW, kH);
    if (const std::string failed = drawn.Load(SV::kSceneName, MultiplayerGames::LevelMode::TWO_PLAYER); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    for (int i = 0; i < 30; ++i) engine::Runtime::Frame(1.0 / 30);
    BallController* ball = Ball();
    if (!ball) {
        state.SkipWithError("no ball");
        return;
    }
    // the roll's end would hand the turn on: it never comes while the benchmark runs
    ball->rollTime = 1e6f;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kImpactFrames == 0) {
            state.PauseTiming();
            ThrowToImpact(ball);
            state.ResumeTiming();
        }
        engine::Runtime::Frame(1.0 / 30);
    }
}
BENCHMARK(BM_BowlingImpactFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
