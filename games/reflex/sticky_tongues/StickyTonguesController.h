#pragma once
// Sticky tongues: one side is a frog that licks where it taps, the other flies a dragonfly with
// an on-screen joystick; a lick that lands on the dragonfly catches it for a point. Wave 1: blue
// is the frog and red flies; wave 2 swaps the roles. After wave 2 the higher score wins. Against
// the computer, the computer is red in both waves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class Joystick;
}  // namespace engine

namespace MultiplayerGames::StickyTongues {

class FrogStickyTongues;

class StickyTonguesController : public engine::Component {
public:
    static inline engine::Ref<StickyTonguesController> Instances;
    static constexpr int kTargetFrameRate = 60;

    std::vector<engine::Ref<engine::Joystick>> listFixedJoystick;  // 0 blue's, 1 red's
    bool isStartMove = false;
    engine::Ref<engine::GameObject> turn1, turn2;
    engine::Ref<FrogStickyTongues> frogRed;
    int scoreP1 = 0, scoreP2 = 0;
    engine::Ref<engine::AudioSource> passSound, failSound;

    void Awake() override;
    void HandleIcreaseScrore();
    void SetNewWave();
    void HandleWinPlayer();
    bool IsMachineControlled() const;

private:
    void StartMoveSoon(bool startBotFrog);
    bool declared_ = false;
};

}  // namespace MultiplayerGames::StickyTongues
