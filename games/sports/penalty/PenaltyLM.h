#pragma once
// The penalty level manager: blue's and red's blocks of five kicks, each framed by a fade, the
// goals and the decision after every ten kicks.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"
#include "games/sports/penalty/rules/PenaltyRules.h"

namespace MultiplayerGames::Penalty {

class BallController;
class GoalKeeperController;

class PenaltyLM : public Orvex::UBehavior<PenaltyLM> {
public:
    static constexpr const char* kChannel = "Penalty";
    static constexpr float kResultDelay = 0.7f;
    static constexpr float kReadyDelay = 0.7f;     // the fade's clearing, then the whistle
    static constexpr float kNextKickDelay = 0.5f;  // after a kick's result
    static constexpr float kFirstDarken = 0;       // the first kick's fade starts dark
    static constexpr float kDarken = 0.2f;
    static constexpr float kClear = 0.7f;

    engine::Ref<engine::Transform> instructorKeeper, instructorKicker;
    engine::Ref<engine::Transform> blueKeeper, redKeeper, blueBall, redBall;
    engine::Ref<engine::Transform> goalHook, middlePointerHook, leftCornerHook, rightCornerHook;
    engine::Ref<GoalKeeperController> blueGoalKeeperController, redGoalKeeperController;
    engine::Ref<BallController> blueBallController, redBallController;
    engine::Ref<engine::AudioSource> goalSound, whistleSound;
    // roundCount, isPlayer2sTurn, p1Score and p2Score
    ShootOut shootOut;

    void Start() override;
    // Sets up the next kick: the side's block, its keeper and ball, the camera, the fade.
    void NextRound();
    // A kick's result: the goal, the decision after every ten kicks, else the next kick.
    void BallReport(bool goal);
    void DisableAssets();
    bool RedKicks() const { return shootOut.isPlayer2sTurn; }
};

}  // namespace MultiplayerGames::Penalty
