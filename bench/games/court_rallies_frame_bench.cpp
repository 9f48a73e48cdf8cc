// One headless frame of pickleball and of beach volleyball against the computer, the ball in
// flight into the computer's half and its racket or figure running: the flight, the contacts,
// the computer and the widgets. A frame fits 30 fps many times over.
#include <benchmark/benchmark.h>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "games/sports/beach_volleyball/BallVolleyballSand.h"
#include "games/sports/beach_volleyball/Figures.h"
#include "games/sports/beach_volleyball/SceneValues.h"
#include "games/sports/pickleball/BallPickleball.h"
#include "games/sports/pickleball/SceneValues.h"
#include "hub/game/GameManager.h"

namespace {

bool Load(const char* scene) {
    return benchsupport::LoadAndPlay(scene, MultiplayerGames::LevelMode::VS_COMPUTER, 120);
}

void BM_PickleballFrame(benchmark::State& state) {
    using namespace MultiplayerGames::Pickleball;
    if (!Load(SceneValues::kSceneName) || !BallPickleball::Instances) {
        state.SkipWithError("the pickleball scene did not load");
        return;
    }
    BallPickleball* ball = BallPickleball::Instances.get();
    for (auto _ : state) {
        state.PauseTiming();
        // a landed stroke bouncing on in red's half: the computer chases it
        ball->transform()->SetPosition({0, -4, 0});
        ball->posBall = {0, -8, 0};
        ball->targetPosition = {2, 9};
        ball->isMovedRedZone = true;
        ball->rally.isWaitingDoubleJump = true;
        ball->isPrepareKickOff = false;
        ball->isPlayerTouching = true;
        state.ResumeTiming();
        engine::Runtime::Frame(1.0 / 30);
    }
}
BENCHMARK(BM_PickleballFrame)->Unit(benchmark::kMillisecond);

void BM_BeachVolleyballFrame(benchmark::State& state) {
    using namespace MultiplayerGames::BeachVolleyball;
    if (!Load(SceneValues::kSceneName) || !BallVolleyballSand::Instances) {
        state.SkipWithError("the beach volleyball scene did not load");
        return;
    }
    BallVolleyballSand* ball = BallVolleyballSand::Instances.get();
    for (auto _ : state) {
        state.PauseTiming();
        ball->transform()->SetPosition({0, -6, 0});
        ball->posBall = {0, -15, 0};
        ball->targetPosition = {3, 16};
        ball->isStopMove = false;
        ball->isPlayerTouching = true;
        AreaMoveVolleyballSand::DispatchEvent(true);
        state.ResumeTiming();
        engine::Runtime::Frame(1.0 / 30);
    }
}
BENCHMARK(BM_BeachVolleyballFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunSceneBenchmarks(argc, argv); }
