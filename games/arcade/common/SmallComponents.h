#pragma once
// Small scene components of the arcade set: the shadow follower, the scale reset and the string
// table of the walking prototype.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace BriskoGames {

// Keeps `shadow` at its own position + `shadowAddPos` after every frame's movement. Disabled,
// it stops the tweens flying its object without completing them.
class BombBattleSea : public engine::Component {
public:
    engine::Vector3 shadowAddPos;
    engine::Ref<engine::Transform> shadow;

    void LateUpdate() override;
    void OnDisable() override;
};

// Cancels its parents' scale when the scene starts (local scale = 1 / its world scale).
class ResetLocalScale : public engine::Component {
public:
    void Start() override;
    // Waits `delay` scaled seconds, then calls.
    static engine::Routine ieDelayAction(float delay, std::function<void()> action);
};

struct StringHolder {
    static constexpr const char* PlayerTag = "Player";
    static constexpr const char* ItemTag = "item";
    static constexpr const char* Horizontal = "Horizontal";
    static constexpr const char* Vertical = "Vertical";
    static constexpr const char* Jump = "Jump";
};

}  // namespace BriskoGames
