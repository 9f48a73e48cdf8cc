#pragma once
// A fruit: turns in place, fast then slow, each fast phase in a random direction.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics2d/Physics2D.h"

namespace MultiplayerGames::KnifeThrower {

class FruitController : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigidbody;
    engine::Coroutine c;

    void OnCloned(const engine::CloneMap& map) override;

    // Takes the body, starts turning, drops what the template brought under it.
    void Activate();
    // Stops turning; the knives stuck in it go back to their pools, anything else under it goes.
    void Deactivate();
    void RotatingPhase();
    void SlowingDownPhase();
};

}  // namespace MultiplayerGames::KnifeThrower
