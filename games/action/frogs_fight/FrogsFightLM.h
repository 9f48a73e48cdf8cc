#pragma once
// Frogs fight: two frogs leap between spinning pads for 90 s, eating dragonflies for points; a
// leap toward open water halves the score and the frog comes back onto its home pad 1.3 s later;
// landing on the other frog's pad knocks it on along the same line. The higher score wins.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/base/UBehavior.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace MultiplayerGames::FrogsFight {

class Fighter;
class Lentil;

class FrogsFightLM : public Orvex::UBehavior<FrogsFightLM> {
public:
    static constexpr float kGameTime = 90;
    static constexpr float kReentryTime = 1.3f;   // real seconds from the fall to the home pad
    static constexpr float kMachineRetry = 0.5f;  // when the computer draws a taken pad
    static constexpr float kMachineRest = 1.5f;   // after each of its leaps
    static constexpr float kMachineAim = 5;       // degrees off the pad it still leaps at
    static constexpr float kRayLength = 2147483648.f;
    static constexpr float kResultDelay = 1;

    engine::Ref<engine::AudioSource> mosquitoSound;
    std::vector<engine::Ref<Lentil>> lentils;
    int blueIndex = 0, redIndex = 1;
    engine::Ref<Fighter> blueFighter, redFighter;
    engine::Vector3 orgPos1, orgPos2;
    engine::Quaternion orgRot1, orgRot2;
    bool blueActivated = false, redActivated = false;
    float timeRemaining = kGameTime;
    bool timeUpCalled = false;
    int p1Score = 0, p2Score = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BlueJumps(engine::Vector3 direction) { Jumps(false, direction); }
    void RedJumps(engine::Vector3 direction) { Jumps(true, direction); }
    // The pad a leap from `pos` along `dir` lands on, never pad `exclusion`; -1 for the water.
    int FindLentil(engine::Vector3 pos, engine::Vector3 dir, int exclusion) const;
    void IncreaseScore(bool isRed);
    void DecreaseScore(bool isRed);
    void ResetFrog(bool isRed);
    void MachineMoves();
    // Waits, frame by frame, until `t`'s up axis is within 5 degrees of `dir`, then calls `act`.
    static engine::Routine WaitForAngle(engine::Ref<engine::Transform> t, engine::Vector3 dir, std::function<void()> act);

    bool IsMachineControlled() const;

private:
    void Jumps(bool isRed, engine::Vector3 direction);
    void ShowScore(bool isRed) const;
    Lentil* PadAt(int i) const;
    engine::Coroutine machine_;
};

}  // namespace MultiplayerGames::FrogsFight
