/*
 * Runs the archery match as a chain of rounds. Reset either schedules SetUpRound or declares the
 * result; SetUpRound lays out targets and arrows and readies the bows a little later. Hits and
 * fired arrows come back through Hit and ReportFired, and either can end the round by calling
 * Reset. The resetAwait flag joins these two ways, so that one round's end schedules one new
 * round.
 */
#include "games/sports/archery/ArcheryLevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/sports/archery/AimArranger.h"
#include "games/sports/archery/BowController.h"
#include "games/sports/archery/StationaryController.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::Archery {

namespace {
// A missing child is logged and gives an empty reference, which the users below test before each
// use.
template <typename T>
engine::Ref<T> ChildComponent(engine::Transform* root, const char* name) {
    engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(root, name);
    if (!t) {
        Orvex::Contemplator::E("Archery: no child named", name);
        return {};
    }
    return t->gameObject()->GetComponent<T>();
}
}  // namespace

void ArcheryLevelManager::Start() {
    stationary1 = ChildComponent<StationaryController>(transform(), "BlueStationary");
    stationary2 = ChildComponent<StationaryController>(transform(), "RedStationary");
    bow1 = ChildComponent<BowController>(transform(), "BluesBow");
    bow2 = ChildComponent<BowController>(transform(), "RedsBow");
    // The first round takes the same path as later ones: with no points scored yet, Reset
    // schedules SetUpRound.
    Reset(kFirstRoundDelay);
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
}

void ArcheryLevelManager::Reset(float delay) {
    // The last target and the last arrow can both report the same round's end. The first call
    // schedules the next round, and later ones are dropped until SetUpRound clears the flag.
    if (resetAwait) return;
    const RoundResult r = ResultAfterRound(blueScore, redScore, passScore);
    if (!r.over) {
        Orvex::Contemplator::Log("Resetting");
        Orvex::LWatcher::Schedule([] {
            if (ArcheryLevelManager* lm = instance.get()) lm->SetUpRound();
        }, delay);
        resetAwait = true;
        return;
    }
    // An empty redWins on a finished game means a draw.
    if (r.redWins)
        GameManager::DeclareGamesWinner(*r.redWins ? Player::PLAYER_2 : Player::PLAYER_1, blueScore, redScore, 0, 0, kResultDelay, false);
    else
        GameManager::DeclareGamesDraw(blueScore, redScore, 0, 0, kResultDelay, false);
    Orvex::AudioAgent::VibrateIfAllowed();
}

void ArcheryLevelManager::SetUpRound() {
    if (AimArranger* arranger = AimArranger::instance.get()) arranger->Generate();
    if (StationaryController* s = stationary1.get()) {
        s->Generate();
        // Read after Generate, so the count belongs to the new set of arrows.
        rem1 = s->arrowCountInSet;
    }
    if (StationaryController* s = stationary2.get()) {
        s->Generate();
        rem2 = s->arrowCountInSet;
    }
    Orvex::LWatcher::Schedule([] {
        // The manager is looked up again because the scene may have gone during the delay.
        ArcheryLevelManager* lm = instance.get();
        if (!lm) return;
        if (BowController* b = lm->bow1.get()) b->Ready();
        if (BowController* b = lm->bow2.get()) b->Ready();
    }, kReadyDelay);
    resetAwait = false;
}

void ArcheryLevelManager::Hit(bool isPlayer2) {
    if (!ongoing) return;
    (isPlayer2 ? redScore : blueScore) += 1;
    if (UIScoreboard* board = UIScoreboard::instance.get()) {
        board->UpdateScore(Player::PLAYER_1, blueScore);
        board->UpdateScore(Player::PLAYER_2, redScore);
    }
    // This comes after the points are added: the last target calls Reset at once, and Reset judges
    // the game by the scores.
    if (AimArranger* arranger = AimArranger::instance.get()) arranger->HitOne();
}

// The bow calls this when it has turned back after a shot, not at the release, so a round's last
// arrow has had that time to fly.
void ArcheryLevelManager::ReportFired(bool isPlayer2) {
    (isPlayer2 ? rem2 : rem1) -= 1;
    if (ArrowsSpent(rem1, rem2)) Reset(kRoundEndDelay);
}

}  // namespace MultiplayerGames::Archery
