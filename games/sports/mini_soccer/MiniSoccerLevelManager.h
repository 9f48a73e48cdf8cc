#pragma once
// The mini soccer level manager: the goals to 3, the pause after each other goal.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::MiniSoccer {

class MiniSoccerLevelManager : public Orvex::UBehavior<MiniSoccerLevelManager> {
public:
    static constexpr const char* kChannel = "GoalNotification";
    static constexpr const char* kGoalMessage = "Goal";
    static constexpr float kResultDelay = -1;  // the result dialog at once

    engine::Ref<engine::AudioSource> whistleAudio;
    int p1Score = 0, p2Score = 0;

    void Start() override;
    // A goal into `goalOf`'s goal scores for the other side; the third of either side wins,
    // any other pauses play until the ball is back.
    void ScoreInto(Player goalOf);
    void PlayWhistleSound();
};

}  // namespace MultiplayerGames::MiniSoccer
