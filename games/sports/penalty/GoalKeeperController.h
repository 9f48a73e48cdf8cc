#pragma once
// A side's keeper: a person swipes across their end of the screen to dive, the computer guesses
// a side when it hears the kick. The dives are animation states that move the keeper's collider.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/base/MessageQueue.h"
#include "games/sports/penalty/rules/PenaltyRules.h"

namespace MultiplayerGames::Penalty {

class GoalKeeperController : public engine::Component, public Orvex::IMessageReceiver {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kLeft = "Left";
    static constexpr const char* kRight = "Right";
    static constexpr const char* kMiddle = "Middle";

    bool isPlayer2 = false;
    engine::Ref<engine::Animator> animator;
    bool allowingMoving = false;
    Swipe swipe;  // touching, touchTime, touchPos

    void Start() override;
    void Update() override;
    void MessageArrives(const std::string& channel, const std::string& message) override;

    void StartRound();
    void MoveLeft();
    void MoveRight();
    void MoveMiddle();
    // A finger's screen point during the keeper's swipe.
    void HandleTouch(engine::Vector2 screen);
    bool IsMachineControlled() const;

private:
    void Play(const char* state);
    // A dive to a side ends the keeper's moves for this kick; the middle does not.
    void Answer(Kick dive);
};

}  // namespace MultiplayerGames::Penalty
