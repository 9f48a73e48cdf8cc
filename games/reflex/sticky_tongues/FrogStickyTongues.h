#pragma once
// A frog of sticky tongues: a tap (not one of a joystick's fingers) flicks its tongue to the tap;
// a tap over the dragonfly catches it, which is pulled into the mouth and comes back 0.5 s later,
// uncatchable for one more second. One lick a second at most.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider2D;
class GameObject;
class Joystick;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MultiplayerGames::StickyTongues {

class FrogStickyTongues : public engine::Component {
public:
    static constexpr float kCatchRadius = 0.3f;
    // The tongue's drawn height is this many times the distance; the scene scales the tongue by
    // its inverse, so it ends at the tap.
    static constexpr float kTongueStretch = 5;

    bool isPlayer2 = false;
    engine::Ref<engine::SpriteRenderer> tongue;
    bool canTap = true;
    engine::Prefab dragonfly;
    engine::Vector3 posSpawn;
    engine::Ref<engine::Transform> parentDragonfly;
    engine::Ref<engine::GameObject> curruntPosDragonfly;
    float clampedYMin = -4, clampedYMax = 4;
    float maxX = 4.5f;
    engine::Prefab collide;
    std::vector<engine::Ref<engine::Joystick>> joysticks;
    engine::TweenPtr lick;

    void Start() override;
    void Update() override;

    void HandleLick(engine::Vector3 touchPos);
    void HandleLickComplete(engine::Collider2D* collider);
    engine::Routine HandleBotFrog();
    engine::Routine EnableTapAfterDelay(float delay);
    bool IsMachineControlled() const;
    // Whether a lick may count now: the hub's game plays (not paused) and the wave's count-down
    // is over.
    static bool LicksCount();

private:
    bool HeldByJoystick(int fingerId) const;
};

}  // namespace MultiplayerGames::StickyTongues
