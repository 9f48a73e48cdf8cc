/*
 * Directs the shoot-out from kick to kick. Start finds the parts by name and runs the count-down,
 * and NextRound then sets the stage and schedules the whistle, which opens the keeper and the
 * ball. The ball answers through BallReport, which records the result in shootOut and schedules
 * NextRound again while the game is playing. The delayed steps look the manager up through
 * instance, as it may be gone by then.
 */
#include "games/sports/penalty/PenaltyLM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Graphic.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/sports/penalty/BallController.h"
#include "games/sports/penalty/GoalKeeperController.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/ViewFader.h"

namespace MultiplayerGames::Penalty {

namespace {

// A missing child is logged and comes back as null. Start carries on regardless, because the
// helpers below accept null.
engine::Transform* Find(engine::Transform* root, const char* name, bool inactiveToo) {
    engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(root, name, inactiveToo);
    if (!t) Orvex::Contemplator::E("PenaltyLM: no", name, "below the level manager");
    return t;
}

void SetTurned(engine::Transform* t, bool turned) {
    if (t) t->SetLocalEulerAngles({0, 0, turned ? 180.f : 0.f});
}

void SetShown(engine::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

// Puts a keeper or ball on its hook, active and still.
void PlaceOn(engine::Transform* t, engine::Transform* hook) {
    if (!t) return;
    // Done before the hook test, so without a hook the object still appears, at its old place.
    t->gameObject()->SetActive(true);
    if (!hook) return;
    t->SetPosition(hook->position());
    if (auto* rb = t->gameObject()->GetComponent<engine::Rigidbody2D>()) {
        // The body is moved along with the transform so that physics starts from the hook too, and
        // clearing the velocity drops what is left of the last kick.
        rb->SetPosition({hook->position().x, hook->position().y});
        rb->SetVelocity({0, 0});
    }
}

}  // namespace

void PenaltyLM::Start() {
    engine::Transform* root = transform();
    blueKeeper = Find(root, "BlueKeeper", true);
    redKeeper = Find(root, "RedKeeper", true);
    blueBall = Find(root, "BlueBall", true);
    redBall = Find(root, "RedBall", true);
    goalHook = Find(root, "GoalHook", false);
    middlePointerHook = Find(root, "MiddlePointHook", false);
    leftCornerHook = Find(root, "LeftCornerHook", false);
    rightCornerHook = Find(root, "RightCornerHook", false);
    if (engine::Transform* t = blueKeeper.get()) blueGoalKeeperController = t->gameObject()->GetComponent<GoalKeeperController>();
    if (engine::Transform* t = redKeeper.get()) redGoalKeeperController = t->gameObject()->GetComponent<GoalKeeperController>();
    if (engine::Transform* t = blueBall.get()) blueBallController = t->gameObject()->GetComponent<BallController>();
    if (engine::Transform* t = redBall.get()) redBallController = t->gameObject()->GetComponent<BallController>();
    // Hiding these two leaves red's keeper and blue's ball on view during the count-down, the pair
    // used when blue kicks.
    SetShown(blueKeeper.get(), false);
    SetShown(redBall.get(), false);
    shootOut.isPlayer2sTurn = true;
    UICountDown::StartCountdown([] {
        GameManager::StartGame(true);
        if (PenaltyLM* lm = instance.get()) lm->NextRound();
    });
}

void PenaltyLM::DisableAssets() {
    // Hides both sides' parts, after which NextRound shows just the pair it needs.
    for (engine::Transform* t : {blueKeeper.get(), redKeeper.get(), blueBall.get(), redBall.get()}) SetShown(t, false);
}

void PenaltyLM::NextRound() {
    DisableAssets();
    // Read before NextKick has a chance to change the count. It picks the fade's darkening time
    // further down.
    const bool first = shootOut.roundCount == 0;
    // The hints are touched only when NextKick returns true, and on other kicks they stay as they
    // were.
    if (shootOut.NextKick()) {
        const bool computer = GameManager::levelMode == LevelMode::VS_COMPUTER;
        // each hint faces the person it speaks to: red sits at the top
        const bool redKicks = RedKicks();
        SetTurned(instructorKeeper.get(), !redKicks);
        SetTurned(instructorKicker.get(), redKicks);
        // A hint meant for the computer is hidden: the kicker's when red kicks, the keeper's when
        // blue does.
        SetShown(instructorKicker.get(), !(redKicks && computer));
        SetShown(instructorKeeper.get(), !(!redKicks && computer));
    }
    // Asked after NextKick, so everything below follows the turn as that call left it.
    const bool redKicks = RedKicks();
    UIShootout* shootout = UIShootout::instance.get();
    if (shootout) {
        // The text's parent is switched, so whatever is grouped with the text comes and goes with
        // it.
        if (engine::Text* t = shootout->shootoutTxtBlue.get()) SetShown(t->transform()->parent(), !redKicks);
        if (engine::Text* t = shootout->shootoutTxtRed.get()) SetShown(t->transform()->parent(), redKicks);
        if (redKicks) shootout->UpdateShootoutRed();
        else shootout->UpdateShootoutBlue();
    }
    // The keeper belongs to the side that is not kicking, so blue's goes on the hook when red
    // kicks.
    PlaceOn((redKicks ? blueKeeper : redKeeper).get(), goalHook.get());
    engine::Transform* ball = (redKicks ? redBall : blueBall).get();
    PlaceOn(ball, middlePointerHook.get());
    if (ball) {
        if (auto* trail = ball->gameObject()->GetComponent<engine::TrailRenderer>()) {
            // The ball has just jumped to the spot, and a live trail would draw that jump as a
            // streak. It emits again at the whistle.
            trail->emitting = false;
            trail->Clear();
        }
        engine::DOKill(ball);
        ball->SetLocalScale({1, 1, 1});
    }
    // the kicker sees the goal ahead: red's view is turned half round
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->SetEulerAngles({0, 0, redKicks ? 180.f : 0.f});
    UIViewFader::FadeView(engine::Color(0, 0, 0, 1), first ? kFirstDarken : kDarken, kClear);
    Orvex::LWatcher::Schedule([] {
        PenaltyLM* lm = instance.get();
        if (!lm) return;
        Orvex::AudioAgent::PlaySoundIfAllowed(lm->whistleSound);
        const bool red = lm->RedKicks();
        BallController* b = (red ? lm->redBallController : lm->blueBallController).get();
        if (b) {
            if (engine::TrailRenderer* trail = b->trail.get()) trail->emitting = true;
        }
        // The keeper is opened before the ball, so it already accepts a move when the kick message
        // arrives.
        if (GoalKeeperController* k = (red ? lm->blueGoalKeeperController : lm->redGoalKeeperController).get()) k->StartRound();
        if (b) b->StartRound();
    }, kReadyDelay);
}

void PenaltyLM::BallReport(bool goal) {
    Orvex::Contemplator::Log("Ball report:", goal);
    // Taken before Report, so the goal is credited to the side that kicked even if the turn
    // changes there.
    const bool red = RedKicks();
    const std::optional<Side> winner = shootOut.Report(goal);
    if (goal) {
        Orvex::AudioAgent::PlaySoundIfAllowed(goalSound);
        if (UIScoreboard* board = UIScoreboard::instance.get())
            board->UpdateScore(red ? Player::PLAYER_2 : Player::PLAYER_1, red ? shootOut.p2Score : shootOut.p1Score);
    }
    if (winner)
        GameManager::DeclareGamesWinner(*winner == Side::Blue ? Player::PLAYER_1 : Player::PLAYER_2, shootOut.p1Score,
                                        shootOut.p2Score, 0, 0, kResultDelay, false);
    // The state is asked for after any winner has been declared, so another kick is scheduled only
    // if the game still counts as playing.
    if (GameManager::IsPlaying()) Orvex::LWatcher::Schedule([] {
            if (PenaltyLM* lm = instance.get()) lm->NextRound();
        }, kNextKickDelay);
}

}  // namespace MultiplayerGames::Penalty
