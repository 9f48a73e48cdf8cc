/*
 * Runs a timed basketball match between people and computers, from the countdown to the declared
 * winner. Each ball is a pair: the real one can be held and stolen, and a throw hides it and
 * launches its fake, which alone can score. After the flight the fake passes its place and motion
 * back to the real ball and hides. Holder and ball keep links to each other that must change
 * together, which is why taking goes through Take and throwing through LetGo. The manager switches
 * the seats on, runs the clock and stops every holder at the end.
 */
#include "games/arcade/basketball/BasketBallPieces.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "games/arcade/common/AudioManager.h"
#include "games/arcade/common/SceneSingleton.h"
#include "games/arcade/common/Seats.h"
#include "hub/effects/TweenStore.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace BriskoGames::BasketBall {

using MultiplayerGames::GameManager;
using Sounds = Ridozir::AudioManager;

namespace {
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
float Now() { return engine::Time::timeF(); }
// The small tolerance accepts a frame whose time falls short of the mark by a rounding error only,
// instead of waiting one more frame.
bool Reached(double at) { return engine::Time::time >= at - 1e-6; }

// The clip is passed as a pointer to a member, so it is read only once the audio manager is known
// to exist.
void Play(engine::AudioClipPtr Sounds::*clip) {
    if (Sounds::instance) Sounds::instance->Play(Sounds::instance.get()->*clip);
}

// The other body's real ball, when it is one that is shown.
BallBasketBall* RealBall(engine::GameObject* go) {
    // The tag alone is not enough, since the basket looks for the same tag on fake balls. The
    // component lookup decides, and null means there is nothing to take.
    if (!go || !go->CompareTag(kBallTag) || !go->activeSelf()) return nullptr;
    return go->GetComponent<BallBasketBall>();
}
}  // namespace

// ---- holders ----

void HolderBasketBall::LostBall() {
    // This is the losing side of a steal: the ball already belongs to the taker, so nothing is
    // thrown and no sound plays. The time noted here starts the wait before a loose ball can be
    // picked up again.
    ballBasketBall.reset();
    isHoldBall = false;
    lastTimeHoldBall = Now();
}

// Gives up the ball and returns it, or returns an empty Ref when the hands are empty. Callers
// throw only on a non-empty result, so throwing without a ball does nothing.
engine::Ref<BallBasketBall> HolderBasketBall::LetGo() {
    if (!isHoldBall || !ballBasketBall) return {};
    Play(&Sounds::throwBall);
    isHoldBall = false;
    lastTimeHoldBall = Now();
    engine::Ref<BallBasketBall> ball = ballBasketBall;
    ballBasketBall.reset();
    return ball;
}

void HolderBasketBall::Hold(BallBasketBall* ball) {
    engine::Transform* hand = holderBallPosition ? holderBallPosition.get() : transform();
    // The parent is the holder, not the hand. The hand only supplies the starting position, and
    // from then on the ball moves and turns with the holder.
    ball->transform()->SetParent(transform());
    ball->transform()->SetPosition(hand->position());
}

// ---- the ball ----

void BallBasketBall::Awake() {
    col = GetComponent<engine::CircleCollider2D>();
    rb2 = GetComponent<engine::Rigidbody2D>();
}

void BallBasketBall::Held() {
    // As a trigger the held ball no longer pushes bodies away, and a rival's touch arrives in
    // OnTriggerEnter2D.
    if (col) col->SetIsTrigger(true);
    if (rb2) {
        // A dynamic body would be moved by the physics and leave the hand. The speeds are cleared
        // as well, because a kinematic body keeps moving at whatever velocity it has.
        rb2->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rb2->SetVelocity({0, 0});
        rb2->SetAngularVelocity(0);
    }
    // A scale tween still running would overwrite the scale set on the next line.
    TweenStore::DKill(transform());
    transform()->SetLocalScale({1, 1, 1});
}

namespace {
// A taker of one kind takes the ball from whoever holds it: a holder of its own kind only loses
// it (the link is retaken), one of the other kind also lets go of its link.
template <class Taker, class Other>
void TakeOver(engine::Ref<Taker>& mine, engine::Ref<Other>& theirs, Taker* taker) {
    if (mine) {
        mine->LostBall();
    } else if (theirs) {
        theirs->LostBall();
        theirs.reset();
    }
    // At most one of the two links is set afterwards. If a computer holds the ball and a person
    // takes it, the computer loses it, its link is cleared and the person's is set; between two
    // people the same link simply changes its target.
    mine = taker;
}
}  // namespace

void BallBasketBall::GetByPlayer(PlayerBasketBall* taker) {
    TakeOver(playerHoldScript, aiHoldScript, taker);
    Held();
}

void BallBasketBall::GetByBot(AIBasketBall* taker) {
    TakeOver(aiHoldScript, playerHoldScript, taker);
    Held();
}

void BallBasketBall::ThrowByPlayer(engine::Vector2 direction, int seat) {
    // The throw comes first, while the ball is still in the hand, because it starts the fake from
    // the ball's present position.
    Throw(direction, seat);
    // A link left behind would make the next taker call LostBall on this thrower, who may be
    // holding another ball by then.
    playerHoldScript.reset();
    transform()->SetParent(nullptr);
    Release();
}

void BallBasketBall::ThrowByBot(engine::Vector2 direction, int seat) {
    Throw(direction, seat);
    aiHoldScript.reset();
    transform()->SetParent(nullptr);
    Release();
}

void BallBasketBall::Throw(engine::Vector2 direction, int seat) {
    // Normalising makes the strength independent of the length of the direction; throwForce here
    // and throughtForce in the fake set it. A direction close to zero stays zero rather than being
    // divided by its tiny length.
    const engine::Vector2 d = direction.magnitude() <= 1e-5f ? engine::Vector2{} : direction.normalized();
    if (fakeBall) fakeBall->ThroughtByPeople(Flat(transform()->position()), d * throwForce, seat);
}

// Undoes what Held did before hiding the ball. ChangerToRealBall only shows it again and sets its
// motion, so without this it would come back as a kinematic trigger.
void BallBasketBall::Release() {
    if (rb2) rb2->SetBodyType(engine::RigidbodyType2D::Dynamic);
    bounceWithHitWall = true;
    if (col) col->SetIsTrigger(false);
    TweenStore::DKill(transform());
    gameObject()->SetActive(false);
}

void BallBasketBall::OnCollisionEnter2D(const engine::Collision2D&) {
    // the wall pulse is only a look, and a quick one is left out: the flag alone clears
    bounceWithHitWall = false;
}

void FakeBallBasketBall::ThroughtByPeople(engine::Vector2 start, engine::Vector2 force, int seat) {
    // The fake hides itself at the end of each flight, so it has to be shown before it is moved
    // and its coroutine is started.
    gameObject()->SetActive(true);
    transform()->SetLocalScale({1, 1, 1});
    bounceWithHitWall = true;
    transform()->SetPosition({start.x, start.y, 0});
    lastTouchByPeople = seat;
    canHitBasket = true;
    if (rb2) rb2->SetVelocity(force * throughtForce);
    // A timer left from an earlier flight would cut this one short.
    if (changerToRealBallCorou) StopCoroutine(changerToRealBallCorou);
    changerToRealBallCorou = StartCoroutine(ChangerToRealBall(kFlightSeconds));
    // The value depends on where the shot is taken: the score areas touching a circle round the
    // starting point are counted now, and the result is kept until the ball reaches a basket.
    const auto areas = engine::Physics2D::OverlapCircleAll(start, radiusCheckScorePosition, scoreAreaLayer);
    score = ShotValue(static_cast<int>(areas.size()));
}

engine::Routine FakeBallBasketBall::ChangerToRealBall(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (realBall) {
        // The real ball is shown first and then takes over place, turn, size and both speeds, so
        // the flight seems to go on unbroken.
        realBall->gameObject()->SetActive(true);
        realBall->transform()->SetPosition(transform()->position());
        realBall->transform()->SetRotation(transform()->rotation());
        realBall->transform()->SetLocalScale({1, 1, 1});
        if (realBall->rb2 && rb2) {
            realBall->rb2->SetVelocity(rb2->velocity());
            realBall->rb2->SetAngularVelocity(rb2->angularVelocity());
        }
    }
    // This has to follow the copying above, or the real ball would take over a speed of zero.
    ResetFakeBall();
    changerToRealBallCorou.reset();
    gameObject()->SetActive(false);
}

void FakeBallBasketBall::ResetFakeBall() {
    if (!rb2) return;
    rb2->SetVelocity({0, 0});
    rb2->SetAngularVelocity(0);
}

void FakeBallBasketBall::HitBasket(engine::Vector2) {
    Play(&Sounds::hitBasket);
    // One launch scores once at most, even if the ball touches the basket again. ThroughtByPeople
    // sets the flag anew.
    canHitBasket = false;
    if (BasketBallManager::instance) BasketBallManager::instance->AddScore(lastTouchByPeople, score);
}

void FakeBallBasketBall::OnCollisionEnter2D(const engine::Collision2D&) {
    if (!bounceWithHitWall) return;
    // Only the first collision after a launch makes the sound.
    bounceWithHitWall = false;
    Play(&Sounds::hitWall);
    TweenStore::DKill(transform());
}

void BasketBasketBall::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(kBallTag)) return;
    const engine::Vector2 hole = Flat(basketHolePos ? basketHolePos->position() : transform()->position());
    // The touching object is matched against the known fakes, so a real ball that rolls through
    // the basket scores nothing.
    for (auto& fake : fakeBallsScript)
        if (fake && fake->gameObject() == other->gameObject() && fake->canHitBasket) fake->HitBasket(hole);
}

// ---- the match ----

void BasketBallManager::Awake() { RegisterSceneSingleton(instance, this); }

void BasketBallManager::Start() {
    // A manager that is not the registered instance stops here, so it starts no second clock and
    // no second set of players.
    if (instance.get() != this) return;
    playerNumber = HumanSeats(GameManager::levelMode, playerNumber);
    MultiplayerGames::UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    for (int seat = 0; seat < kSeats; ++seat)
        if (scoreText[seat]) scoreText[seat]->text = std::to_string(score[seat]);
    StartCoroutine(InstantiatePlayers());
    StartCoroutine(TimeCount());
}

engine::Routine BasketBallManager::InstantiatePlayers() {
    const SeatLayout layout = PeopleAndComputers(playerNumber);
    for (int seat = 0; seat < kSeats; ++seat)
        if (layout.person[seat] && players[seat]) {
            players[seat]->SetActive(true);
            engine::Ref<PlayerBasketBall> p(players[seat]->GetComponent<PlayerBasketBall>());
            // The callbacks hold Refs and test them, since a player may be gone by the time the
            // round ends.
            endGameEvent.push_back([p] {
                if (p) p->StopEndGame();
            });
        }
    for (int seat = 0; seat < kSeats; ++seat)
        if (layout.computer[seat] && bots[seat]) {
            bots[seat]->SetActive(true);
            engine::Ref<AIBasketBall> a(bots[seat]->GetComponent<AIBasketBall>());
            endGameEvent.push_back([a] {
                if (a) a->StopInEnd();
            });
        }
    // The seats are switched on at once, but people get their joysticks only after startIn
    // seconds. Computers need none.
    co_await engine::WaitForSeconds{startIn};
    for (int seat = 0; seat < kSeats; ++seat)
        if (layout.person[seat] && joysticks[seat]) joysticks[seat]->Show();
}

// Every mark is measured from the same start, so late frames do not add up. With timeInARound at
// 2, play opens at 3 s, the label shows 1 at 4 s and 0 at 5 s, and the round ends at 6 s.
engine::Routine BasketBallManager::TimeCount() {
    const double start = engine::Time::time;
    if (remainTimeLabel) remainTimeLabel->text = std::to_string(timeInARound);
    while (!Reached(start + 3)) co_await engine::NextFrame{};
    inRound_ = true;
    for (int k = 1;; ++k) {
        while (!Reached(start + 3 + k)) co_await engine::NextFrame{};
        if (timeInARound <= 0) break;
        --timeInARound;
        if (remainTimeLabel) remainTimeLabel->text = std::to_string(timeInARound);
    }
    // Computers check this flag before moving or picking up a loose ball, so it is cleared before
    // the holders are stopped.
    inRound_ = false;
    for (auto& j : joysticks)
        if (j) j->Hide();
    EndGame();
}

void BasketBallManager::EndGame() {
    // Stopping makes the holders throw what they hold. The result is read straight after, so a
    // basket from those last throws does not change the declared score.
    for (auto& stop : endGameEvent) stop();
    const int winner = Winner(score);
    GameManager::DeclareGamesWinner(static_cast<MultiplayerGames::Player>(winner), score[0], score[1], score[2],
                                    score[3], -1, true);
}

void BasketBallManager::AddScore(int seat, int points) {
    engine::Log::Info("add " + std::to_string(points) + " score: " + std::to_string(seat));
    if (seat < 0 || seat >= kSeats) return;
    score[seat] += points;
    if (scoreText[seat]) scoreText[seat]->text = std::to_string(score[seat]);
}

// Fences in the camera's view with four boxes, each 1 unit thick and centred half a unit outside,
// so that its inner face lies on the edge. With an orthographic size of 5 on a 1000 by 2000
// screen, h is 10 and w is 5, and the side walls sit at -3 and 3. The size is read once, so a
// later change of screen does not move them.
void BoundsController::Start() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam || engine::Screen::height <= 0) return;
    const float h = 2 * cam->orthographicSize;
    const float w = h * static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    const struct { engine::Vector2 size, offset; } walls[] = {
        {{1, h}, {-(w / 2 + 0.5f), 0}}, {{1, h}, {w / 2 + 0.5f, 0}},
        {{w, 1}, {0, -(h / 2 + 0.5f)}}, {{w, 1}, {0, h / 2 + 0.5f}}};
    for (const auto& wall : walls) {
        auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
        box->SetSize(wall.size);
        box->SetOffset(wall.offset);
    }
}

// ---- a person's player ----

void PlayerBasketBall::Awake() { rb2 = GetComponent<engine::Rigidbody2D>(); }

// The step uses fixedDeltaTime, so the speed is right only when this is called once per physics
// step.
void PlayerBasketBall::MoveByJoystick() {
    if (isStop || !rb2) return;
    // A hidden joystick reads as 0, the same as one that has been let go.
    const float h = joystick && joystick->gameObject()->activeInHierarchy() ? joystick->Horizontal() : 0;
    const float v = joystick && joystick->gameObject()->activeInHierarchy() ? joystick->Vertical() : 0;
    // Without a push that turns, the last rotation stays, and that is the direction ThrowBall uses
    // after the release.
    if (PushTurns(h, v))
        transform()->SetRotation(TurnTowards(transform()->rotation(), AimRotation({h, v}), rotationTime));
    rb2->MovePosition(rb2->position() + engine::Vector2{h, v} * (engine::Time::fixedDeltaTime * speed));
    if (Pushed(h, v)) {
        isMove = true;
        return;
    }
    // the joystick has just been let go
    if (isMove) ThrowBall();
    isMove = false;
}

void PlayerBasketBall::ThrowBall() {
    if (engine::Ref<BallBasketBall> ball = LetGo()) ball->ThrowByPlayer(Flat(transform()->right()), playerIndex);
}

void PlayerBasketBall::StopEndGame() {
    if (rb2) rb2->SetVelocity({0, 0});
    isStop = true;
    ThrowBall();
}

// Takes a loose ball or one from another holder. GetByPlayer ends the old holder's claim and stops
// the ball's motion before Hold fastens it to this player.
void PlayerBasketBall::Take(BallBasketBall* ball) {
    Play(&Sounds::getBall);
    isHoldBall = true;
    ballBasketBall = ball;
    ball->GetByPlayer(this);
    Hold(ball);
}

void PlayerBasketBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // After a throw or a loss a loose ball is ignored for a while: with getBallCountDown at 1 and
    // a throw at 10 s, touches up to and including 11 s do nothing. Stealing, in the trigger
    // handler, has no such wait.
    if (isStop || !isMove || isHoldBall || Now() <= lastTimeHoldBall + getBallCountDown) return;
    if (BallBasketBall* ball = RealBall(collision.gameObject)) Take(ball);
}

void PlayerBasketBall::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !isMove || isHoldBall) return;
    // a held ball is a trigger: running into it steals it
    if (BallBasketBall* ball = RealBall(other->gameObject())) Take(ball);
}

// ---- a computer's player ----

void AIBasketBall::Awake() { rb2 = GetComponent<engine::Rigidbody2D>(); }

void AIBasketBall::Start() {
    engine::Ref<AIBasketBall> self(this);
    StartCoroutine([self]() -> engine::Routine {
        // Matches the 3 seconds that TimeCount waits before the round opens; the two numbers
        // should change together.
        co_await engine::WaitForSeconds{3};
        if (self) self->running = true;
    });
}

void AIBasketBall::FixedUpdate() {
    if (!rb2 || !BasketBallManager::instance || !BasketBallManager::instance->inRound()) return;
    // A computer's front is the opposite of its right axis, so it walks, aims and throws along
    // minus right. It keeps walking even without a target.
    rb2->MovePosition(rb2->position() - Flat(transform()->right()) * (engine::Time::fixedDeltaTime * speed));
    if (isHoldBall && AimToBasket()) ThrowBall();
}

void AIBasketBall::Update() {
    if (!running || isHoldBall || engine::Time::deltaTime <= 0) return;
    // The target is kept until it is hidden, as a thrown ball is. The first shown ball in the list
    // replaces it, not the nearest. A held ball is still shown, so a computer also chases the one
    // who carries it.
    if (!currenTarget || !currenTarget->gameObject()->activeSelf()) {
        currenTarget.reset();
        for (auto& ball : totalRealBall)
            if (ball && ball->gameObject()->activeSelf()) {
                currenTarget = ball->transform();
                break;
            }
        return;
    }
    // The vector points from the ball to the computer because the front is minus right. At (2, 0)
    // with the ball at (5, 0), right is aimed toward -x and the walk goes toward +x.
    const engine::Vector2 away = Flat(transform()->position()) - Flat(currenTarget->position());
    const engine::Vector2 aim = away.magnitude() < 1e-5f ? engine::Vector2{} : away.normalized();
    transform()->SetRotation(TurnTowards(transform()->rotation(), AimRotation(aim), rotationSpeed));
}

bool AIBasketBall::AimToBasket() const {
    if (!basketTransform) return false;
    const engine::Vector3 r = transform()->right();
    return BasketBall::AimToBasket({-r.x, -r.y}, Flat(basketTransform->position()) - Flat(transform()->position()));
}

void AIBasketBall::ThrowBall() {
    const engine::Vector3 r = transform()->right();
    if (engine::Ref<BallBasketBall> ball = LetGo()) ball->ThrowByBot({-r.x, -r.y}, myIndex);
}

void AIBasketBall::StopInEnd() {
    if (rb2) rb2->SetVelocity({0, 0});
    // This can cut RotationToBasket off before it clears rotationToCenter, so the flag is cleared
    // by hand below.
    StopAllCoroutines();
    running = false;
    rotationToCenter = false;
    ThrowBall();
}

void AIBasketBall::Take(BallBasketBall* ball) {
    isHoldBall = true;
    ballBasketBall = ball;
    ball->GetByBot(this);
    Hold(ball);
    // While the ball is held Update no longer steers, so this coroutine does the turning.
    StartCoroutine(RotationToBasket());
}

engine::Routine AIBasketBall::RotationToBasket() {
    rotationToCenter = true;
    // The turning lasts half a second. After that the computer walks straight on, and FixedUpdate
    // throws as soon as AimToBasket agrees.
    const double until = engine::Time::time + 0.5;
    while (engine::Time::time < until) {
        if (basketTransform) {
            const engine::Vector2 away = Flat(transform()->position()) - Flat(basketTransform->position());
            transform()->SetRotation(TurnTowards(transform()->rotation(), AimRotation(away), 0.7f));
        }
        co_await engine::NextFrame{};
    }
    rotationToCenter = false;
}

void AIBasketBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!BasketBallManager::instance || !BasketBallManager::instance->inRound()) return;
    if (isHoldBall || Now() <= lastTimeHoldBall + getBallCountDown) return;
    if (BallBasketBall* ball = RealBall(collision.gameObject)) Take(ball);
}

void AIBasketBall::OnTriggerEnter2D(engine::Collider2D* other) {
    // Neither the round nor the waiting time is checked here, unlike for a loose ball.
    if (!other || isHoldBall) return;
    if (BallBasketBall* ball = RealBall(other->gameObject())) Take(ball);
}

}  // namespace BriskoGames::BasketBall
