/*
 * Carries the volleyball from stroke to stroke and reports who won the rally when it lands. A
 * trigger contact with a figure tagged Player notes the striker's side, draws a landing point and
 * sets isPlayerTouching; while that is set, Update moves the ball until it reaches targetPosition
 * and Land clears the flag. Land hands the result to VolleyballSandManager, and ResetBoard puts
 * figures and ball back for a serve after a delay.
 */
#include "games/sports/beach_volleyball/BallVolleyballSand.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/sports/common/CourtBall.h"
#include "games/sports/beach_volleyball/Figures.h"
#include "games/sports/beach_volleyball/VolleyballSandManager.h"
#include "games/sports/beach_volleyball/rules/VolleyballRules.h"

namespace MultiplayerGames::BeachVolleyball {

namespace {
// Compared with a squared distance, so the ball has landed once it is within 0.00001 units of its
// target.
constexpr float kSameSpot = 1e-10f;
constexpr float kMarkLifetime = 0.2f;
constexpr float kMarkJitter = 0.2f;
constexpr float kResetDelay = 1;
constexpr float kStrokeScale = 1;
constexpr float kTopScale = 0.6f;
constexpr float kRiseTime = 0.25f;
constexpr float kFigureTurn = 90;
constexpr engine::Vector3 kBlueHome{0, -20, 0};
constexpr engine::Vector3 kRedHome{0, 20, 0};
constexpr engine::Vector3 kBlueServe{0, -15, 0};
constexpr engine::Vector3 kRedServe{0, 15, 0};

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void BallVolleyballSand::Awake() {
    Instances = this;
    isStopMove = false;
    trail = GetComponent<engine::TrailRenderer>();
    targetPosition = Flat(transform()->position());
}

void BallVolleyballSand::Update() {
    if (isPlayerTouching) MoveToTarget();
}

void BallVolleyballSand::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    if (!go->CompareTag("Player")) return;
    if (auto* computer = go->GetComponent<AiVolleyballSand>()) computer->isMove = false;
    const engine::Vector3 at = transform()->position();
    HandleCollider(at.x, at.y, at.z);
    // The last stroke's tweens go first, or its shrinking would work against the growth started
    // below.
    ClearTween();
    // A ball struck in mid-flight starts its new path from here, with the clock values below back
    // at zero.
    posBall = at;
    const auto* person = go->GetComponent<PlayerVolleyballSand>();
    // A figure counts as blue only with a PlayerVolleyballSand marked blue; one without that
    // component is taken as red.
    if (person && person->isBluePlayer) {
        isPlayerBlueTouch = true;
        SetRandomTargetPositionBlue();
    } else {
        isPlayerBlueTouch = false;
        SetRandomTargetPositionRed();
    }
    if (const VolleyballSandManager* lm = VolleyballSandManager::Instances.get()) Orvex::AudioAgent::PlaySoundIfAllowed(lm->hitBall);
    distanceTraveled = timeToHalfDistance = timeToHalfDistances = 0;
    hasCalledOnce = false;
    isPlayerTouching = true;
    scaleup = engine::DOScale(transform(), kStrokeScale, kRiseTime);
    StartTrail(kRiseTime, 2, 4);
}

void BallVolleyballSand::MoveToTarget() {
    // When Step returns true the ball begins to shrink to 0.6 and its trail to narrow from 4 to 2,
    // the reverse of what the stroke started.
    if (FlightClock().Step(transform(), targetPosition, posBall, kBallSpeed)) {
        scaledown = engine::DOScale(transform(), kTopScale, timeToHalfDistances);
        StartTrail(timeToHalfDistances, 4, 2);
    }
    const engine::Vector2 at = Flat(transform()->position());
    if ((at - targetPosition).sqrMagnitude() < kSameSpot) Land();
}

void BallVolleyballSand::Land() {
    // Clearing the flag keeps Update from landing the same ball again on the next frame.
    isPlayerTouching = false;
    isStopMove = true;
    distanceTraveled = timeToHalfDistance = timeToHalfDistances = 0;
    hasCalledOnce = false;
    std::vector<LandingHit> hits;
    // The ball's own collider can lie over the point too, so each hit records whether it is the
    // ball itself.
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(targetPosition))
        hits.push_back({c->gameObject() == gameObject(), c->gameObject()->CompareTag(kBoardTag)});
    const bool strikerWins = LandingIn(hits);
    VolleyballSandManager* lm = VolleyballSandManager::Instances.get();
    if (lm) {
        // The comparison is true when blue wins the rally: blue struck and won, or red struck and
        // lost (false == false).
        lm->GiveRally(strikerWins == isPlayerBlueTouch);
        lm->CheckEndGame();
    }
    HandleCollider(targetPosition.x, targetPosition.y, 0);
}

void BallVolleyballSand::TargetFromScreen(engine::Vector2 screen) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // The depth is the camera's distance to the plane z = 0: a camera at z = -10 passes 10.
    // Without a main camera the old target stays.
    targetPosition = Flat(cam->ScreenToWorldPoint({screen.x, screen.y, -cam->transform()->position().z}));
}

void BallVolleyballSand::SetRandomTargetPositionBlue() {
    TargetFromScreen(DrawIn(BlueStrokeRange(engine::Screen::width, engine::Screen::height), engine::Random::Shared()));
}

void BallVolleyballSand::SetRandomTargetPositionRed() {
    TargetFromScreen(DrawIn(RedStrokeRange(engine::Screen::width, engine::Screen::height), engine::Random::Shared()));
}

void BallVolleyballSand::HandleCollider(float x, float y, float z) {
    Sports::ShowMark(this, collide, {x, y, z}, kMarkJitter, kMarkLifetime);
}

void BallVolleyballSand::ClearTween() { Tweens().Clear(this); }

engine::Routine BallVolleyballSand::ChangeTrailSize(float duration, float startWidthMultiplier, float endWidthMultiplier) {
    return Sports::TrailWidth(trail, duration, startWidthMultiplier, endWidthMultiplier);
}

void BallVolleyballSand::StartTrail(float duration, float from, float to) {
    Tweens().RestartTrail(this, ChangeTrailSize(duration, from, to));
}

void BallVolleyballSand::ResetBoard(bool isIncreaseBlue) {
    engine::Transform* look = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (look) look->gameObject()->SetActive(false);
    // The ball may be destroyed during the delay, so the callback holds a Ref and checks it, and
    // it looks the child up again instead of keeping the raw pointer.
    engine::Ref<BallVolleyballSand> self(this);
    Orvex::Commons::SetTimeout(this, [self, isIncreaseBlue] {
        BallVolleyballSand* b = self.get();
        if (!b) return;
        if (const VolleyballSandManager* lm = VolleyballSandManager::Instances.get()) {
            auto place = [](const engine::Ref<engine::GameObject>& g, engine::Vector3 at) {
                if (!g) return;
                g->transform()->SetPosition(at);
                g->transform()->SetEulerAngles({0, 0, kFigureTurn});
            };
            place(lm->players[0], kBlueHome);
            place(lm->players[1], kRedHome);
            place(lm->bots[1], kRedHome);
        }
        // With isIncreaseBlue true the ball goes to y = -15, 5 units in front of blue's figure at
        // -20. The two area calls below take the opposite flag, true when the ball is on red's
        // side.
        b->transform()->SetPosition(isIncreaseBlue ? kBlueServe : kRedServe);
        b->targetPosition = Flat(b->transform()->position());
        if (AreaMoveVolleyballSand* area = b->areaMoveVolleyballSand.get()) area->ChangeCountTrigger(CountAtServe(!isIncreaseBlue));
        AreaMoveVolleyballSand::DispatchEvent(!isIncreaseBlue);
        if (engine::Transform* l = b->transform()->childCount() > 0 ? b->transform()->GetChild(0) : nullptr) l->gameObject()->SetActive(true);
        // Cleared after figures, ball and target are back in place.
        b->isStopMove = false;
        if (const VolleyballSandManager* lm = VolleyballSandManager::Instances.get()) Orvex::AudioAgent::PlaySoundIfAllowed(lm->whistle);
    }, kResetDelay);
}

}  // namespace MultiplayerGames::BeachVolleyball
