#pragma once
// A runner: it runs to the right at a fixed speed from the scene's start, and its seat's tap
// button flips its gravity between the floor and the ceiling; the computer flips on its own.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/action/ninja_run/rules/NinjaRules.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames {
class TapButton;
}

namespace MultiplayerGames::NinjaRun {

class PlayerController : public engine::Component {
public:
    int index = -1;
    engine::Ref<TapButton> tapButton;
    float velocity = 7;
    float gravityScale = 1;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    bool machineControlled = false;
    bool down = true;
    float lastFree = -1000000;
    float curPos = 0;
    engine::Ref<engine::Transform> look;  // the picture, turned upside down on the ceiling
    bool destroyed = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FlipGravity();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Touched(engine::GameObject* other);
    StuckWatch watch_;
    engine::Coroutine nextFlip_;
};

}  // namespace MultiplayerGames::NinjaRun
