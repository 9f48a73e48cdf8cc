#pragma once
// The archery level manager: the rounds, the scores and the result once a round ends with a side
// at the pass score.
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"
#include "games/sports/archery/rules/ArcheryRules.h"

namespace MultiplayerGames::Archery {

class BowController;
class StationaryController;

class ArcheryLevelManager : public Orvex::UBehavior<ArcheryLevelManager> {
public:
    int redScore = 0, blueScore = 0;
    bool ongoing = true;
    engine::Ref<BowController> bow1, bow2;
    engine::Ref<StationaryController> stationary1, stationary2;
    bool resetAwait = false;
    int passScore = kPassScore;
    int rem1 = 0, rem2 = 0;

    void Start() override;
    // Ends the round: a new one after `delay` seconds, or the game once a side has the pass score.
    void Reset(float delay);
    void Hit(bool isPlayer2);
    void ReportFired(bool isPlayer2);

private:
    void SetUpRound();
};

}  // namespace MultiplayerGames::Archery
