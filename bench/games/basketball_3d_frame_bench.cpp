// One frame of 3D basketball (two people, the clock running) with all ten balls in flight at
// once, drawn by the software renderer at 540 x 960: both courts' physics steps with the balls'
// swept contacts, the two cameras' meshes through the depth buffer and the labels. The budget is
// 5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/games/DrawnScene.h"
#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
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
    benchsupport::DrawnScene drawn(kW, kH);
    if (const std::string failed = drawn.Load(SV::kSceneName, MultiplayerGames::LevelMode::TWO_PLAYER); !failed.empty()) {
        state.SkipWithError(failed.c_str());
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
}
BENCHMARK(BM_Basketball3DFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
