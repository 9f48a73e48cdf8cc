/*
 * Takes one side's penalty ball through a round. StartRound opens it, then a person's swipe or a
 * scheduled computer choice leads to Shoot, which launches the ball and closes it to more kicks.
 * The goal trigger or the miss test in Update then hands the result to PenaltyLM::BallReport.
 * allowingMoving guards the kick and reported guards the result, so a round gives at most one of
 * each.
 */
#include "games/sports/penalty/BallController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/base/MessageQueue.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "games/sports/common/SportsScene.h"
#include "games/sports/penalty/PenaltyLM.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Penalty {

namespace {
constexpr float kSwell = 1.1f, kSwellTime = 0.2f;
constexpr float kShrink = 0.8f, kShrinkTime = 0.6f;
constexpr float kCornerShare = 0.8f;
}  // namespace

void BallController::Start() {
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    trail = GetComponent<engine::TrailRenderer>();
    const auto [width, height] = Orvex::Supporter::GetCameraOrthographicSize();
    c = width;
    h = height;
}

// Only the second player's ball can belong to the computer.
bool BallController::isMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void BallController::StartRound() {
    swipe.touching = false;
    reported = false;
    // This value keeps the miss test in Update switched off until Shoot writes a real time.
    kickTime = kNeverKicked;
    allowingMoving = true;
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    // A tween left from the last kick would go on writing the scale after the reset, so it is
    // stopped first.
    engine::DOKill(transform());
    transform()->SetLocalScale({1, 1, 1});
    if (!isMachineControlled()) return;
    // The ball may be gone or closed by the time the delay ends, so the callback checks both
    // again.
    engine::Ref<BallController> self(this);
    Orvex::LWatcher::Schedule([self] {
        BallController* ball = self.get();
        if (!ball || !ball->allowingMoving) return;
        const float corner = engine::Random::value(), side = engine::Random::value();
        ball->Shoot(ComputerKick(corner, side));
    }, engine::Random::Range(2.f, 3.f));
}

void BallController::Update() {
    if (allowingMoving && !isMachineControlled()) {
        // A kick clears allowingMoving, so the second test inside the lambda stops another finger
        // in the same frame from being handled.
        const bool any = Sports::ForEachPointer([this](engine::Vector2 p) {
            if (allowingMoving) HandleTouch(p);
        });
        if (!any) swipe.touching = false;
    }
    if (reported || kickTime >= kNeverKicked) return;
    engine::Rigidbody2D* rb = rigidbody2D.get();
    const engine::Vector3 at = transform()->position();
    if (!KickMissed(rb ? rb->velocity().magnitude() : 0, {at.x, at.y}, c, h, engine::Time::time - kickTime)) return;
    reported = true;
    if (PenaltyLM* lm = PenaltyLM::instance.get()) lm->BallReport(false);
}

void BallController::HandleTouch(engine::Vector2 screen) {
    const float w = static_cast<float>(engine::Screen::width), hgt = static_cast<float>(engine::Screen::height);
    // Converting to the kicker's view first lets KickerTouch treat both ends of the screen alike.
    const engine::Vector2 p = AsKickerSees(screen, isPlayer2, w, hgt);
    if (const std::optional<Kick> kick = KickerTouch(swipe, p, engine::Time::time, w, hgt)) Shoot(*kick);
}

void BallController::Shoot(Kick kick) {
    switch (kick) {
        case Kick::Left: KickLeft(); break;
        case Kick::Middle: KickMiddle(); break;
        case Kick::Right: KickRight(); break;
    }
    // Written after the kick, because KickTowards returns at once when allowingMoving is false.
    kickTime = engine::Time::time;
    allowingMoving = false;
}

void BallController::KickLeft() {
    if (PenaltyLM* lm = PenaltyLM::instance.get()) KickTowards(lm->leftCornerHook.get(), "KickLeft");
}
void BallController::KickMiddle() {
    if (PenaltyLM* lm = PenaltyLM::instance.get()) KickTowards(lm->goalHook.get(), "KickMiddle");
}
void BallController::KickRight() {
    if (PenaltyLM* lm = PenaltyLM::instance.get()) KickTowards(lm->rightCornerHook.get(), "KickRight");
}

void BallController::KickTowards(engine::Transform* hook, const char* message) {
    if (!allowingMoving) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(kickSound);
    // the computer keeper guesses as the foot meets the ball, before it moves
    Orvex::MessageQueue::PushMessage(PenaltyLM::kChannel, message);
    if (hook) {
        // Normalizing gives the same speed whatever the hook's distance. From (0, -1.5) to (-1,
        // 3.35) the offset is (-1, 4.85), about 4.95 long, so the direction is about (-0.20,
        // 0.98).
        const engine::Vector3 d = (hook->position() - transform()->position()).normalized() * velocity;
        if (engine::Rigidbody2D* rb = rigidbody2D.get()) rb->SetVelocity({d.x, d.y});
    }
    Animate();
}

void BallController::Animate() {
    engine::DOKill(transform());
    transform()->SetLocalScale({1, 1, 1});
    engine::Ref<engine::Transform> t(transform());
    // The shrink starts from the swell's completion, and only if the transform still exists.
    engine::DOScale(transform(), kSwell, kSwellTime)->OnComplete([t] {
        if (engine::Transform* tr = t.get()) engine::DOScale(tr, kShrink, kShrinkTime);
    });
}

void BallController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Goal") || reported) return;
    Orvex::AudioAgent::VibrateIfAllowed();
    reported = true;
    if (PenaltyLM* lm = PenaltyLM::instance.get()) lm->BallReport(true);
}

void BallController::OnCollisionEnter2D(const engine::Collision2D&) { Orvex::AudioAgent::VibrateIfAllowed(); }

}  // namespace MultiplayerGames::Penalty
