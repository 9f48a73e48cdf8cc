/*
 * Runs the pickleball's flight and tells the manager who won each rally. A racket's trigger leads
 * to Stroke, which picks a target and starts a short timer; Update then moves the ball until
 * MoveToTarget sees it arrive. A landing either bounces to a second target or decides the rally
 * through Award. ResetBoard puts ball and rackets back for the next serve. Two pairs of fields
 * hold this together: targetPosition with previousTargetPosition makes a landing count once, and
 * isMovedRedZone remembers the court last entered.
 */
#include "games/sports/pickleball/BallPickleball.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/sports/common/CourtBall.h"
#include "games/sports/pickleball/AiPickleball.h"
#include "games/sports/pickleball/PickleballManager.h"
#include "games/sports/pickleball/PlayerPickleBall.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Pickleball {

namespace {
constexpr float kFlightStartDelay = 0.2f;
constexpr float kMarkLifetime = 0.2f;
constexpr float kMarkJitter = 0.2f;
constexpr float kResetDelay = 1;
// Counted from the end of kResetDelay, so isPrepareKickOff drops 3 seconds after ResetBoard is
// called.
constexpr float kKickOffPause = 2;
constexpr float kRestScale = 1.5f;
// The ball is seen from above, so scale stands in for height: it grows from 1.5 to 2.5 on the way
// up and shrinks back before it lands.
constexpr float kStrokeScale = 2.5f;
constexpr float kRiseTime = 0.25f;
constexpr float kSpinTime = 0.45f;
constexpr float kRacketTurn = 90;
constexpr engine::Vector3 kRedHome{0, 14, 0};
constexpr engine::Vector3 kBlueHome{0, -14, 0};
constexpr float kServeY = 13;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
float SqrDistance(engine::Vector2 a, engine::Vector2 b) { return (a - b).sqrMagnitude(); }

// An unset collider gives a default Box instead of a null access, so a target can still be
// computed.
Box BoxOf(const engine::Ref<engine::Collider2D>& c) {
    if (!c) return {};
    const engine::Bounds b = c->bounds();
    return {Flat(b.center), Flat(b.extents)};
}
}  // namespace

bool BallPickleball::isBlueKickOff() const {
    const PickleballManager* lm = PickleballManager::Instance.get();
    return lm ? lm->score.isBlueKickOff : true;
}

void BallPickleball::Awake() {
    Instances = this;
    isPrepareKickOff = false;
    rally.turnCount = 0;
    trail = GetComponent<engine::TrailRenderer>();
    if (const PickleballManager* lm = PickleballManager::Instance.get()) transform()->SetPosition(lm->posEvenBlue);
    // Equal targets mean there is no landing to handle, so a ball at rest decides nothing. Without
    // a manager the ball stays where the scene put it.
    targetPosition = previousTargetPosition = Flat(transform()->position());
}

void BallPickleball::Update() {
    if (isPlayerTouching) MoveToTarget();
}

void BallPickleball::MoveToTarget() {
    // Step moves the ball and returns true when the descent is due; the shrinking and the
    // narrowing trail then share the remaining time.
    if (FlightClock().Step(transform(), targetPosition, posBall, kBallSpeed)) {
        scaledown = engine::DOScale(transform(), kRestScale, timeToHalfDistances);
        StartTrail(timeToHalfDistances, 2, 1);
    }
    const engine::Vector2 at = Flat(transform()->position());
    // Goes on only when the ball has reached its target and that target has not been handled yet.
    // Both tests use squared distances: a threshold of 0.01 would mean 0.1 units. Without the
    // second test a ball lying on its target would land again every frame.
    if (SqrDistance(at, targetPosition) >= kSameSpot || SqrDistance(targetPosition, previousTargetPosition) < kSameSpot) return;

    previousTargetPosition = targetPosition;
    // a decided rally waits for its reset: a later landing decides nothing more
    if (isGrounded()) return;
    // The out check looks at targetPosition, so Land has to run before HanldeDoubleJump replaces
    // it with the bounce's target.
    const Landing landing = Land(rally, [this] { return HanleWhenBallOutSide(); }, isMovedRedZone);
    if (landing.bounce) HanldeDoubleJump();
    const engine::Vector3 p = transform()->position();
    // An out ball names its winner in the landing itself; otherwise the court the ball is in
    // decides. A ball that dies in red's court has isMovedRedZone true, so blue gets the rally.
    if (landing.blueWins) {
        if (landing.out) Award(*landing.blueWins);
        else HandleScoreAndResetBoard();
    }
    HandleCollider(p.x, p.y, p.z);
}

std::optional<bool> BallPickleball::HanleWhenBallOutSide() const {
    std::vector<std::string> tags;
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(targetPosition)) tags.push_back(c->gameObject()->tag());
    return OutCheck(isMovedRedZone, tags);
}

void BallPickleball::HanldeDoubleJump() {
    rally.isWaitingDoubleJump = true;
    // The previous target is left at the first landing spot, so arriving at this new one counts as
    // a second landing.
    const engine::Vector2 next = BounceTarget(Flat(posBall), Flat(transform()->position()), engine::Random::Range(kBounceMin, kBounceMax));
    targetPosition = next;
    scaleup = engine::DOScale(transform(), kStrokeScale, kRiseTime);
    StartTrail(kRiseTime, 1, 2);
}

void BallPickleball::HandleScoreAndResetBoard() {
    rally.turnCount = 0;
    Award(isMovedRedZone);
}

void BallPickleball::Award(bool blueWins) {
    if (PickleballManager* lm = PickleballManager::Instance.get()) lm->AwardRally(blueWins);
}

void BallPickleball::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag(kRedCourtTag)) {
        isMovedRedZone = true;
        return;
    }
    if (go->CompareTag(kBlueCourtTag)) {
        isMovedRedZone = false;
        return;
    }
    if (!go->CompareTag("Player")) return;
    const PickleballManager* lm = PickleballManager::Instance.get();
    // A racket cannot strike twice in a row: the ball may enter its trigger again while leaving,
    // and that would count as another stroke. ResetBoard clears the memory so that the last
    // striker may serve.
    if ((lm && lm->isShowResult) || isGrounded() || lastCollidedObject.get() == go) return;
    Stroke(go);
}

void BallPickleball::Stroke(engine::GameObject* racket) {
    // Order matters in this method. The stroke is counted before ToServiceBox is asked, and the
    // old tweens are cleared before the new rise starts, or they would go on changing the same
    // scale and trail.
    lastCollidedObject = racket;
    PlayerPickleBall* person = racket->GetComponent<PlayerPickleBall>();
    aiPickleball* computer = racket->GetComponent<aiPickleball>();
    if (person) {
        person->HandleCollideWithNonVolleyArea();
        if (person->isBluePlayer) RotateClockwise();
        else RotateCounterClockwise();
    } else if (computer) {
        RotateCounterClockwise();
        computer->HandleCollideWithNonVolleyArea();
    }
    rally.Stroke(engine::Random::Shared());
    if (computer && !computer->isMovingDefautPos) {
        computer->isMovingDefautPos = true;
        computer->HandleAnimPickleballRacket();
    }
    if (person) person->HandleAnimPickleballRacket();
    const engine::Vector3 at = transform()->position();
    HandleCollider(at.x, at.y, at.z);
    ClearTween();
    // The flight is measured from the point of contact, so this is stored before a target is
    // chosen and the flight counters are zeroed.
    posBall = at;
    const bool byRed = computer || (person && !person->isBluePlayer);
    const PickleballManager* lm = PickleballManager::Instance.get();
    if (byRed) {
        // The target lies in the other side's half: in the service box while the rally asks for
        // it, otherwise anywhere in the area. Which half of the box depends on the striker's
        // score, taken as 0 without a manager.
        if (!rally.ToServiceBox()) SetRandomTargetPositionBlueWhenTurnOverTwo();
        else SetRandomTargetPositionBlue(IsLeftHalf(lm ? lm->LabelScore(false) : 0));
    } else {
        if (!rally.ToServiceBox()) SetRandomTargetPositionRedWhenTurnOverTwo();
        else SetRandomTargetPositionRed(IsLeftHalf(lm ? lm->LabelScore(true) : 0));
    }
    if (lm) Orvex::AudioAgent::PlaySoundIfAllowed(lm->hitBall);
    distanceTraveled = timeToHalfDistance = timeToHalfDistances = 0;
    hasCalledOnce = false;
    // A timer left from an earlier stroke is stopped first, so two timers never run for one
    // flight.
    if (flightStart_) StopCoroutine(flightStart_);
    engine::Ref<BallPickleball> self(this);
    flightStart_ = Orvex::Commons::SetTimeout(this, [self] {
        if (BallPickleball* b = self.get()) b->isPlayerTouching = true;
    }, kFlightStartDelay);
    scaleup = engine::DOScale(transform(), kStrokeScale, kRiseTime);
    StartTrail(kRiseTime, 1, 2);
}

void BallPickleball::SetRandomTargetPositionRed(bool isLeft) {
    const PickleballManager* lm = PickleballManager::Instance.get();
    if (lm) targetPosition = ServiceBoxTarget(BoxOf(lm->areaScoreRed), isLeft, engine::Random::Shared());
}

void BallPickleball::SetRandomTargetPositionBlue(bool isLeft) {
    const PickleballManager* lm = PickleballManager::Instance.get();
    if (!lm) return;
    if (!isLeft) transform()->SetPosition(lm->posOddRed);
    targetPosition = ServiceBoxTarget(BoxOf(lm->areaScoreBlue), isLeft, engine::Random::Shared());
}

void BallPickleball::SetRandomTargetPositionRedWhenTurnOverTwo() {
    if (const PickleballManager* lm = PickleballManager::Instance.get())
        targetPosition = AreaTarget(BoxOf(lm->areaRed), engine::Random::Shared());
}

void BallPickleball::SetRandomTargetPositionBlueWhenTurnOverTwo() {
    if (const PickleballManager* lm = PickleballManager::Instance.get())
        targetPosition = AreaTarget(BoxOf(lm->areaBlue), engine::Random::Shared());
}

void BallPickleball::HandleCollider(float x, float y, float z) {
    rally.Mark();
    Sports::ShowMark(this, collide, {x, y, z}, kMarkJitter, kMarkLifetime);
}

engine::Routine BallPickleball::ChangeTrailSize(float duration, float startWidthMultiplier, float endWidthMultiplier) {
    return Sports::TrailWidth(trail, duration, startWidthMultiplier, endWidthMultiplier);
}

// The multipliers follow the ball's scale: 1 to 2 while it rises, 2 to 1 while it falls.
void BallPickleball::StartTrail(float duration, float from, float to) {
    Tweens().RestartTrail(this, ChangeTrailSize(duration, from, to));
}

void BallPickleball::RotateClockwise() {
    // A plain rotation takes the shortest way, and a full turn would come out as none;
    // FastBeyond360 keeps all 360 degrees. Linear easing makes the endless turns join without a
    // pause.
    engine::DORotate(transform(), {0, 0, -360}, kSpinTime, engine::RotateMode::FastBeyond360)
        ->SetRelative()
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Restart);
}

void BallPickleball::RotateCounterClockwise() {
    engine::DORotate(transform(), {0, 0, 360}, kSpinTime, engine::RotateMode::FastBeyond360)
        ->SetRelative()
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Restart);
}

// Kill goes by the transform, so it ends the scale tweens on it as well as the spin.
void BallPickleball::StopRotation() { engine::DOTween::Kill(transform()); }

void BallPickleball::ClearTween() { Tweens().Clear(this); }

void BallPickleball::StopFlight() {
    isPlayerTouching = false;
    // Clearing the flag alone is not enough: a pending timer would raise it again and send the
    // ball off.
    if (flightStart_) StopCoroutine(flightStart_);
    flightStart_ = nullptr;
}

// Works in three steps: the ball's look is hidden at once, everything is put in place a second
// later, and the serve pause ends two seconds after that. isIncreaseBlue chooses the serving side.
// The manager's score is read inside the delayed part, so it is the score as it stands then.
void BallPickleball::ResetBoard(bool isIncreaseBlue) {
    engine::Transform* look = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (look) look->gameObject()->SetActive(false);
    engine::Ref<BallPickleball> self(this);
    Orvex::Commons::SetTimeout(this, [self, isIncreaseBlue] {
        BallPickleball* b = self.get();
        PickleballManager* lm = PickleballManager::Instance.get();
        // Ball or manager may be gone by the time the delay ends, so both are looked up again
        // here.
        if (!b || !lm) return;
        b->StopRotation();
        // a flight still going (a kitchen fault flies on) ends here, so no landing at the serve
        // point decides the next rally
        b->StopFlight();
        // Slot 0 is blue's racket, slots 1 and 2 are red's. Missing entries stay null and are
        // skipped, and any beyond the third are left alone.
        engine::GameObject* rackets[3] = {};
        for (size_t i = 0; i < lm->listPlayerPickleball.size() && i < 3; ++i) rackets[i] = lm->listPlayerPickleball[i].get();
        for (engine::GameObject* r : rackets) {
            if (!r) continue;
            if (auto* person = r->GetComponent<PlayerPickleBall>()) person->CancelAllInteractions();
            // a swing or a glide home ends where the racket is put
            engine::DOTween::Kill(r->transform());
            // Killing the glide drops its completion callback. Without this line the flag could
            // stay raised and the computer would never run at the ball again.
            if (auto* computer = r->GetComponent<aiPickleball>()) computer->isMovingDefautPos = false;
            r->transform()->SetLocalEulerAngles({0, 0, kRacketTurn});
        }
        b->lastCollidedObject = nullptr;
        b->SetGrounded(false);
        b->transform()->SetLocalScale({kRestScale, kRestScale, kRestScale});
        const SideOutScore& s = lm->score;
        auto place = [](engine::GameObject* r, engine::Vector3 at) {
            if (r) r->transform()->SetPosition(at);
        };
        if (isIncreaseBlue) {
            b->isMovedRedZone = false;
            // The server's x and the ball's spot both follow the serving side's own score: 4 uses
            // the even position, 5 the odd one. The receiver goes to its home at x 0.
            place(rackets[0], {ServeX(s.blueScore), -kServeY, 0});
            place(rackets[1], kRedHome);
            place(rackets[2], kRedHome);
            b->transform()->SetPosition(s.blueScore % 2 == 0 ? lm->posEvenBlue : lm->posOddBLue);
        } else {
            b->isMovedRedZone = true;
            place(rackets[1], {ServeX(s.redScore), kServeY, 0});
            place(rackets[2], {ServeX(s.redScore), kServeY, 0});
            place(rackets[0], kBlueHome);
            b->transform()->SetPosition(s.redScore % 2 == 0 ? lm->posEvenRed : lm->posOddRed);
            // the computer runs at a waiting ball only while this is set; a rally decided
            // before any bounce would leave its serve unstruck
            if (lm->playWithBot) b->rally.isWaitingDoubleJump = true;
        }
        // With both targets on the serve point the ball has nowhere to land until the next stroke
        // sets a new one.
        b->targetPosition = b->previousTargetPosition = Flat(b->transform()->position());
        if (engine::Transform* l = b->transform()->childCount() > 0 ? b->transform()->GetChild(0) : nullptr) l->gameObject()->SetActive(true);
        Orvex::Commons::SetTimeout(b, [self] {
            if (BallPickleball* ball = self.get()) ball->isPrepareKickOff = false;
        }, kKickOffPause);
        Orvex::AudioAgent::PlaySoundIfAllowed(lm->whistle);
    }, kResetDelay);
}

}  // namespace MultiplayerGames::Pickleball
