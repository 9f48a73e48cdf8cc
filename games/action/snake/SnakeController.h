#pragma once
// A snake's head: steered by its joystick or, for the computer, by random course changes; moves
// at a constant speed, turns smoothly, wraps through the arena centre and reports its crashes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Widgets.h"
#include "games/action/snake/Snake.h"

namespace MultiplayerGames::Snake {

class SnakeController : public engine::Component {
public:
    std::shared_ptr<Snake> snake;
    engine::Ref<engine::Joystick> joystick;
    engine::Vector3 destDirection{0, 1, 0};
    engine::Vector3 currentDirection{0, 1, 0};
    bool machineControlled = false;
    float sW = 0, sH = 0;
    engine::Prefab tailPrefab;
    float orgRot = 0;
    engine::Coroutine addTailNodeCoroutine;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Reset();
    void ChangeCourse();
    bool IsMachineControlled() const;

private:
    engine::Coroutine courseCoroutine_;
    void SetUp();
    bool setUp_ = false;
};

}  // namespace MultiplayerGames::Snake
