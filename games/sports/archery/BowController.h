#pragma once
// A bow: drawn by a finger in its seat's fifth of the screen and aimed by the finger's x, loosed
// when the finger lifts; the computer's draws, turns to a random angle and looses on its own.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace MultiplayerGames::Archery {

class StationaryController;

class BowController : public engine::Component {
public:
    engine::Ref<engine::GameObject> arrow;  // lost when its set destroys it
    engine::Vector3 delta;
    engine::Ref<engine::Transform> string1, string2, initialEndPosition;
    engine::Quaternion orgRotString1 = engine::Quaternion::identity();
    float initialStringScale = 1;
    float stringLength = 1;
    bool isPlayer2 = false;
    engine::Ref<StationaryController> source;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Coroutine chainCoroutine;
    float v = 0;
    bool touched = false;
    bool allowRotating = true;
    bool touchingInFrame = false;

    void Start() override;
    void Update() override;

    void Ready();
    void Set();
    void Unset();
    void Fire();
    void ConductAMachinesMove();
    void PointerDown(engine::Vector2 screen);
    void CheckPointerUp();
    void UpdateStrings();
    void ResetStrings();
    bool IsMachineControlled() const;

private:
    // Where the arrow rests on the string, in the bow's own space.
    engine::Vector3 RestPosition() const;
    void StringsTo(engine::Vector3 nock);
    void Chain(float delay, void (BowController::*step)());
};

}  // namespace MultiplayerGames::Archery
