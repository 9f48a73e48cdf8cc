/*
 * Feeds balls into the pond on a repeating timer. Start fills both pools before it sets up the
 * repeat; on a tick Generate starts a coroutine that runs Emit, and Emit hands pooled balls one by
 * one to ShowFood, which places and launches them. The callbacks hold a Ref and test it, since
 * they can run after the component is gone.
 */
#include "games/reflex/happy_hippos/FoodGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/Supporter.h"

namespace MultiplayerGames::HappyHippos {

void FoodGenerator::Start() {
    Orvex::ObjectPooler::PoolUnderCustomTransform(blueFood, kBlueFood, transform(), kBallsPerColour);
    Orvex::ObjectPooler::PoolUnderCustomTransform(redFood, kRedFood, transform(), kBallsPerColour);
    engine::Ref<FoodGenerator> self(this);
    // the launchers fire whatever the game state: balls of the count-down stay in play
    Orvex::LWatcher::RunMeEveryNSeconds([self] { if (self) self->Generate(); }, roundTime, true);
}

void FoodGenerator::Generate() {
    engine::Ref<FoodGenerator> self(this);
    Orvex::LWatcher::StartLocalCoroutine([self]() -> engine::Routine {
        if (self) co_await self->Emit();
    });
}

engine::Routine FoodGenerator::Emit() {
    engine::Ref<FoodGenerator> self(this);
    // Integer division drops the odd ball: a rate of 15 gives 7 pairs, so 14 balls. The test of
    // self runs again after each wait.
    for (int i = 0; self && i < self->ratePerRound / 2; ++i) {
        self->ShowFood(Orvex::ObjectPooler::GetNextGameObject(kRedFood));
        self->ShowFood(Orvex::ObjectPooler::GetNextGameObject(kBlueFood));
        co_await engine::WaitForSeconds{0.1f};
    }
}

void FoodGenerator::ShowFood(engine::GameObject* ball) {
    if (!ball) return;
    ball->SetActive(true);
    float x;
    // The sign of x follows the launcher: the left one shoots towards positive x, the right one
    // towards negative x, so balls head inwards.
    if (Orvex::Supporter::RandomBool()) {
        if (leftGun) ball->transform()->SetPosition(leftGun->position());
        x = engine::Random::Range(0.f, 1.f);
    } else {
        if (rightGun) ball->transform()->SetPosition(rightGun->position());
        x = engine::Random::Range(-1.f, 0.f);
    }
    engine::Vector2 dir{x, engine::Random::Range(-1.f, 1.f)};
    // A near-zero draw becomes a zero vector instead of being divided by its tiny length.
    dir = dir.magnitude() > 0.00001f ? dir.normalized() : engine::Vector2{};
    if (auto* rb = ball->GetComponent<engine::Rigidbody2D>()) rb->SetVelocity(dir * engine::Random::Range(3.f, 5.f));
}

}  // namespace MultiplayerGames::HappyHippos
