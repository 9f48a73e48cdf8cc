/*
 * Lets a keeper dive, either from a person's swipe read in Update or, for the computer, from the
 * message a kick sends. Both ways meet in Answer, which plays the matching animation state.
 * allowingMoving is the shared gate: StartRound opens it and a side dive shuts it.
 */
#include "games/sports/penalty/GoalKeeperController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/sports/common/SportsScene.h"
#include "games/sports/penalty/PenaltyLM.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Penalty {

void GoalKeeperController::Start() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // Only a computer keeper subscribes, which is why MessageArrives does not test for one again.
    if (IsMachineControlled()) Orvex::MessageQueue::Subscribe(PenaltyLM::kChannel, this);
}

bool GoalKeeperController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void GoalKeeperController::Update() {
    if (!allowingMoving || IsMachineControlled()) return;
    const bool any = Sports::ForEachPointer([this](engine::Vector2 p) {
        if (allowingMoving) HandleTouch(p);
    });
    if (!any) swipe.touching = false;
}

void GoalKeeperController::HandleTouch(engine::Vector2 screen) {
    const float w = static_cast<float>(engine::Screen::width), hgt = static_cast<float>(engine::Screen::height);
    // blue keeps while red kicks: blue's end is turned round with the view
    const engine::Vector2 p = AsKickerSees(screen, !isPlayer2, w, hgt);
    if (const std::optional<Kick> dive = KeeperTouch(swipe, p, engine::Time::time, w, hgt)) Answer(*dive);
}

void GoalKeeperController::Answer(Kick dive) {
    switch (dive) {
        case Kick::Left: MoveLeft(); break;
        case Kick::Right: MoveRight(); break;
        case Kick::Middle: MoveMiddle(); return;
    }
    // Shut after the move, since Play ignores calls once the gate is closed. The middle case
    // returns earlier, so the keeper can still dive.
    allowingMoving = false;
}

void GoalKeeperController::MessageArrives(const std::string& channel, const std::string& message) {
    // The computer's own kicks use this channel too. Its keeper is hidden in those rounds, and the
    // active test drops them.
    if (channel != PenaltyLM::kChannel || !gameObject()->activeInHierarchy() || !allowingMoving) return;
    Kick kick = Kick::Middle;
    if (message == "KickLeft") kick = Kick::Left;
    else if (message == "KickRight") kick = Kick::Right;
    else if (message != "KickMiddle") return;
    const float first = engine::Random::value(), second = engine::Random::value();
    Answer(ComputerDive(kick, first, second));
}

void GoalKeeperController::StartRound() {
    // Must come before Play, which would otherwise skip the idle state.
    allowingMoving = true;
    Play(kIdle);
    swipe.touching = false;
}

void GoalKeeperController::MoveLeft() { Play(kLeft); }
void GoalKeeperController::MoveRight() { Play(kRight); }
void GoalKeeperController::MoveMiddle() { Play(kMiddle); }

void GoalKeeperController::Play(const char* state) {
    if (!allowingMoving) return;
    if (engine::Animator* a = animator.get()) a->Play(state);
}

}  // namespace MultiplayerGames::Penalty
