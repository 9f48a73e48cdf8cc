#pragma once
// A mallet: a person's follows the finger held on it within its half; the computer's guards its
// goal or goes for the puck.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tween.h"

namespace MultiplayerGames::AirHockey {

class MalletController : public engine::Component {
public:
    bool isPlayer2 = false;
    engine::Ref<engine::Transform> puck;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Vector3 destPos;
    engine::Vector3 player2DefendPosition;
    float velocity = 32;  // the computer's speed, units a second
    engine::TweenPtr machineTween;
    // The rink's half this mallet keeps to (its centre's box), so it stays inside the walls.
    engine::Vector2 minPos{-1e6f, -1e6f}, maxPos{1e6f, 1e6f};

    void Start() override;
    void Update() override;

    void PointerDown(engine::Vector2 screen);
    bool IsMachineControlled() const;
    // Puts the mallet back on `at` and forgets any move.
    void PlaceAt(engine::Vector3 at);

private:
    void DetermineMissWeight();
    void MachineUpdate();
    void MoveTo(engine::Vector3 to);
    engine::Vector3 Clamped(engine::Vector3 p) const;
};

// The point a seat's keys press: kept on its mallet while the seat's action key is up, and left
// where it is while the key is held, since a moved point would lift the key's finger.
class KeyGrip : public engine::Component {
public:
    engine::Ref<engine::Transform> mallet;
    int seat = 0;
    void LateUpdate() override;
};

}  // namespace MultiplayerGames::AirHockey
