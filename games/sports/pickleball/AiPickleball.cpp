/*
 * Drives the computer's racket in three parts: Update chases the ball,
 * HandleCollideWithNonVolleyArea checks for a kitchen fault, and HandleAnimPickleballRacket swings
 * and glides home. The ball calls the last two when it meets the racket. They share
 * isMovingDefautPos, which the ball raises before the swing and which holds the chase back until
 * the glide ends.
 */
#include "games/sports/pickleball/AiPickleball.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "games/sports/pickleball/BallPickleball.h"
#include "games/sports/pickleball/PickleballManager.h"
#include "games/sports/pickleball/PlayerPickleBall.h"
#include "games/sports/pickleball/rules/PickleballRules.h"

namespace MultiplayerGames::Pickleball {

namespace {
constexpr float kGlideMin = 0.2f, kGlideMax = 0.5f;
}

void aiPickleball::Update() {
    const PickleballManager* lm = PickleballManager::Instance.get();
    const BallPickleball* ball = ballPickleball.get();
    if (!lm || !ball || lm->isShowResult) return;
    // The chase needs a ball that has bounced in a rally still open, with the serve pause over and
    // the racket not gliding home.
    if (ball->isGrounded() || !ball->rally.isWaitingDoubleJump || ball->isPrepareKickOff || isMovingDefautPos) return;
    if (ball->isMovedRedZone) HandleMoveToBall(ball->transform()->position());
}

void aiPickleball::HandleMoveToBall(engine::Vector3 ball) {
    const float s = engine::Random::Range(kMinSpeed, kMaxSpeed);
    // At 60 frames a second a draw between 10 and 30 moves the racket about 0.17 to 0.5 units a
    // frame. MoveTowards stops at the ball, so a fast draw cannot overshoot.
    transform()->SetPosition(engine::Vector3::MoveTowards(transform()->position(), ball, s * engine::Time::deltaTime));
}

void aiPickleball::HandleCollideWithNonVolleyArea() {
    PickleballManager* lm = PickleballManager::Instance.get();
    if (!lm) return;
    const engine::Vector3 p = transform()->position();
    std::vector<std::string> names;
    // Only the racket's centre point is tested, at the moment of the stroke; a racket merely
    // overlapping the area with its edge does not count.
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({p.x, p.y})) names.push_back(c->gameObject()->name());
    if (!ComputerKitchenFault(names)) return;
    for (const std::string& n : names)
        if (n == kKitchenRed) lm->UpdateScore(true, 1);
}

void aiPickleball::HandleAnimPickleballRacket() {
    engine::Ref<aiPickleball> self(this);
    RacketSwing(transform(), [self] {
        aiPickleball* ai = self.get();
        if (!ai) return;
        // The ball's reset can cut this glide short, in which case the completion callback does
        // not run and the reset lowers the flag itself.
        engine::DOLocalMove(ai->transform(), kHome, engine::Random::Range(kGlideMin, kGlideMax))->OnComplete([self] {
            if (aiPickleball* a = self.get()) a->isMovingDefautPos = false;
        });
    });
}

}  // namespace MultiplayerGames::Pickleball
