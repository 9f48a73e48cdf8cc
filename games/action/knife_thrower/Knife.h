#pragma once
// One knife copy: thrown straight at the fruit, it sticks in the fruit or bounces off a knife
// already stuck there, and reports the throw's outcome once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics2d/Physics2D.h"
#include "games/action/knife_thrower/rules/KnifeDuel.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::KnifeThrower {

class Knife : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigidbody;
    bool isPlayer1s = false;
    std::function<void()> hit;
    std::function<void()> missed;
    bool resultNotified = false;
    // the body as the template made it, given back at every Reset
    engine::RigidbodyType2D templateBodyType = engine::RigidbodyType2D::Dynamic;
    float templateGravityScale = 0;
    // the copies hang here while not in use
    engine::Ref<engine::Transform> poolHolder;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

    // Ready at the seat's throwing point, at rest, under no fruit, with no outcome reported.
    void Reset(Player player);
    void Throw(std::function<void()> hit, std::function<void()> missed);
    void NotifyResult(bool hasHit);
    // Back to the pool, off the fruit it stuck in.
    void ReturnToPool();

    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    ThrowReport report_;
    engine::Coroutine missTimer_;
    engine::Coroutine hideTimer_;
    engine::Rigidbody2D* Body();
    void Shake();
};

}  // namespace MultiplayerGames::KnifeThrower
