// One frame of 3D basketball (two people, the clock running) with all ten balls in flight at
// once, drawn by the software renderer at 540 x 960: both courts' physics steps with the balls'
// swept contacts, the two cameras' meshes through the depth buffer and the labels. The budget is
// 5 ms.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "games/sports/basketball_3d/BasketBall3DLM.h"
#include "games/sports/basketball_3d/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

using namespace MultiplayerGames::_3dBasketball;
namespace SV = SceneValues;

constexpr int kW = 540, kH = 960;
constexpr int kFramesInFlight = 30;  // the balls are still up a second after the throw

// Every ball of both courts thrown at its basket from where it is.
void ThrowAll() {
    for (const char* name : {"BottomCourt", "TopCourt"}) {
        engine::GameObject* go = engine::GameObject::Find(name);
        auto* court = go ? go->GetComponent<CourtController>() : nullptr;
        if (!court) continue;
        engine::Transform* basket = nullptr;
        for (engine::Transform* t : court->transform()->children())
            if (t->gameObject()->name() == "Basket") basket = t;
        for (const auto& b : court->balls) {
            auto* rb = b.get() ? b->GetComponent<engine::Rigidbody>() : nullptr;
            if (!rb || !basket) continue;
            rb->SetPosition(b->transform()->parent()->TransformPoint({b->transform()->localPosition().x, SV::kRackY, SV::kRackZ}));
            rb->SetVelocity(HumanThrowVelocity(basket->position(), rb->position()));
            rb->SetUseGravity(true);
        }
    }
}

void BM_Basketball3DFrame(benchmark::State& state) {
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
        state.SkipWithError("the basketball scene did not load");
        return;
    }
    for (int i = 0; i < 30 * 5; ++i) engine::Runtime::Frame(1.0 / 30);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesInFlight == 0) {
            state.PauseTiming();
            ThrowAll();
            state.ResumeTiming();
        }
        engine::Runtime::Frame(1.0 / 30);
    }
    engine::Graphics::SetTarget(nullptr, 0, 0);
    engine::Runtime::Reset(1);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_Basketball3DFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
