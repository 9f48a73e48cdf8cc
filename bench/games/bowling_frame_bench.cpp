// One frame of bowling at the moment the ball meets the pins (two people, blue's straight throw),
// drawn by the software renderer at 540 x 960: the ball's and the ten pins' physics step with
// their contacts, the lane's meshes through the depth buffer and the widgets. The budget is 5 ms.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::Runtime::Reset(1);
    engine::Screen::Set(kW, kH);
    engine::RenderPipeline::Install();
    engine::Graphics::SetTarget(renderer, kW, kH);
    MultiplayerGames::GameManager::ChangeLevelMode(MultiplayerGames::LevelMode::TWO_PLAYER);
    MultiplayerGames::GameManager::ChangeLevelName(SV::kSceneName);
    if (!engine::SceneManager::LoadNow(SV::kSceneName)) {
        state.SkipWithError("the bowling scene did not load");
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
    engine::Graphics::SetTarget(nullptr, 0, 0);
    engine::Runtime::Reset(1);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BowlingImpactFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
