#pragma once
// An angler's hook: it swings while the line is in; a finger held on the angler's half casts it,
// lifting the finger (or 5 units out) reels it in, and the fish that bit are landed at the end
// of the reel-in, a point each. Against the computer red changes bait and casts on its own.
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/action/fishing/rules/FishingRules.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Fishing {

class BaitManager;
class FishController;

class HookController : public engine::Component {
public:
    using State = LineState;
    static constexpr float kBaitSwing = 10;     // degrees either way the bait rocks
    static constexpr float kBaitSwingTime = 2;
    static constexpr float kBaitChange = 0.25f;

    engine::Ref<engine::AudioSource> popSound, tickSound, coinSound, waterSound;
    engine::Ref<engine::Transform> holder, baitHook;
    engine::Ref<BaitManager> baitManager;
    bool isPlayer2 = false;
    int baitIndex = -1;
    engine::Ref<engine::GameObject> currentBait;
    bool machineTouching = false;
    State state = State::ROTATING;
    float holderY = 0;
    float throwingSpeed = kThrowingSpeed, pullingSpeed = kPullingSpeed;
    float z = 0, t = 0;
    float zA = 20;
    float rotatingW = 1.5707964f, rotatingPhi = 1.5707964f;
    std::deque<engine::Ref<FishController>> q;

    bool isMachineControlled() const;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Hook(int i);
    void EnqueueMe(FishController* fish);
    bool IsFingerTouching() const;
    void MachineTouches();

private:
    void SetHolderY();
    engine::Coroutine machine_;
};

}  // namespace MultiplayerGames::Fishing
