#pragma once
// A shield that its player slides sideways in front of the ship by a drag begun on it, in the
// player's own half; against the computer the red one follows the nearest incoming bullet.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider2D;
}

namespace MultiplayerGames::ShipBattle {

class ShieldController : public engine::Component {
public:
    bool isPlayer2 = false;
    bool pickedUp = false;
    engine::Vector3 delta;
    float leftX = 0, rightX = 0;
    float orgY = 0;
    float org = 0;  // the resting z angle in degrees
    float orgScale = 1;
    engine::Vector3 destPosition;
    engine::Quaternion destRotation;
    engine::TweenPtr defendingTween;
    float follow = 7;  // the position factor k

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool IsMachineControlled() const;
    void PointerDown(engine::Vector2 screen);
    void PointerUp();
    void UpdatePosition(engine::Vector3 point);
    void MachineChangingCourse();
    void Defend();

private:
    engine::Coroutine machine_;
};

// The point a seat's keys press: kept on its shield while the seat's action key is up, and left
// where it is while the key is held, since a moved point would lift the key's finger.
class ShieldGrip : public engine::Component {
public:
    engine::Ref<engine::Transform> shield;
    int seat = 0;
    void LateUpdate() override;
};

}  // namespace MultiplayerGames::ShipBattle
