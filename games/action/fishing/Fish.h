#pragma once
// The fish: a manager that sends pooled fish in from the left and right edges every 2 s while
// the game is played, and each fish, which wanders until it bites a bait of its kind and then
// follows it until its line is reeled in.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Fishing {

class FishController : public engine::Component {
public:
    static constexpr float kMinWander = 2, kMaxWander = 7;  // seconds between changes of pace
    static constexpr float kFollow = 3;                     // share of the way a hooked fish closes per second
    static constexpr float kScaleDownTime = 0.5f;

    int myBaitIndex = 0;
    engine::Ref<engine::Transform> target;
    float rSpeed = 3, pSpeed = 0.2f, w = 1;
    bool enqueued = false;
    engine::Vector3 delta{};

    void Start() override;
    void OnEnable() override { enqueued = false; }
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Wander();
    void ScaleDown();

private:
    engine::Coroutine wander_;
};

class FishManager : public engine::Component {
public:
    static constexpr int kCopies = 20;
    static constexpr float kEvery = 2;
    static constexpr float kSpread = 0.35f;  // of the view's height, either way from the middle

    std::vector<engine::Prefab> fish;
    std::vector<std::string> keys;
    float cw = 0, ch = 0;

    void Start() override;
    void OnDestroy() override;
    void GenerateFish();

private:
    engine::Coroutine spawns_;
};

}  // namespace MultiplayerGames::Fishing
