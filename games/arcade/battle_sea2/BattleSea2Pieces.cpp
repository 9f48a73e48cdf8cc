/*
 * Runs a battle in which boats dodge bombs lobbed by cannons until one seat is left. The manager
 * seats people and computers, hands the boats in play to every cannon and declares the winner.
 * Both kinds of boat share thrust and sinking through BoatBase, and a sinking is reported to the
 * manager by seat. Each cannon repeats aiming, firing and waiting, and reuses a fixed store of
 * bombs: a bomb is in use while its object is active, from firing until a boat touches it or its
 * time afloat runs out.
 */
#include "games/arcade/battle_sea2/BattleSea2Pieces.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "games/arcade/common/AudioManagerBattleSea.h"
#include "games/arcade/common/SceneSingleton.h"
#include "games/arcade/common/ScenePieces.h"
#include "games/arcade/common/SmallComponents.h"
#include "games/arcade/common/Seats.h"
#include "hub/effects/TweenStore.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace BriskoGames::BattleSea2 {

using BattleSea::AudioManagerBattleSea;
using MultiplayerGames::GameManager;

namespace {
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

engine::Transform* FirstChild(engine::Transform* t) { return t && t->childCount() > 0 ? t->GetChild(0) : nullptr; }
}  // namespace

// ---- the level manager ----

void GameManagerBattleSea2::Awake() { RegisterSceneSingleton(instance, this); }

void GameManagerBattleSea2::Start() {
    // A manager that is not the registered instance sets up nothing, so boats are not handed to
    // the cannons twice.
    if (instance.get() != this) return;
    if (engine::Camera* cam = engine::Camera::main(); cam && engine::Screen::height > 0) {
        // Half the view's width is the orthographic size times the aspect: a size of 10 at 1080 x
        // 1920 gives 5.625, which puts the walls at -6.625 and 6.625.
        const float hw = cam->orthographicSize * static_cast<float>(engine::Screen::width) /
                         static_cast<float>(engine::Screen::height);
        if (leftWall) leftWall->SetPosition({-hw - 1, leftWall->position().y, leftWall->position().z});
        if (rightWall) rightWall->SetPosition({hw + 1, rightWall->position().y, rightWall->position().z});
    }
    playerNumber = HumanSeats(GameManager::levelMode, playerNumber);
    MultiplayerGames::UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    // Runs at once rather than from the countdown's callback, so the boats are already in place
    // while it counts.
    SetUpPlayer();
}

void GameManagerBattleSea2::SetUpPlayer() {
    const SeatLayout layout = PeopleAndComputers(playerNumber);
    // The person of seat 1 and the computer of seat 3 trade places. Seat 1's position is saved
    // first because the next line overwrites it. The computer takes its rotation from bots[1], not
    // from the person's boat, since computers sail along their +x and people along their -x.
    if (SitsAcross(playerNumber) && players[1] && players[3] && bots[3]) {
        const engine::Vector3 seat1 = players[1]->transform()->position();
        players[1]->transform()->SetPosition(players[3]->transform()->position());
        players[1]->transform()->SetRotation(players[3]->transform()->rotation());
        bots[3]->transform()->SetPosition(seat1);
        if (bots[1]) bots[3]->transform()->SetRotation(bots[1]->transform()->rotation());
        if (redJoystick) redJoystick->Reanchor({1, 1}, redJoystickCorner);
    }
    std::array<engine::Transform*, kSeats> shown{};
    for (int seat = 0; seat < kSeats; ++seat) {
        // A seat with neither a person nor a computer stays null in the list and is left out of
        // the targets.
        if (layout.person[seat] && players[seat]) {
            players[seat]->SetActive(true);
            shown[seat] = players[seat]->transform();
        } else if (layout.computer[seat] && bots[seat]) {
            bots[seat]->SetActive(true);
            shown[seat] = bots[seat]->transform();
        }
    }
    // Each cannon shuffles its own copy of the list, so they need not all favour the same boat.
    for (auto& cannon : cannonBattleSeas) {
        if (!cannon) continue;
        for (engine::Transform* boat : shown)
            if (boat) cannon->AddTarget(boat);
        cannon->SuffleBoatList();
    }
}

void GameManagerBattleSea2::ShipWreck(int seat) {
    // Once a winner stands, later sinkings change nothing, not even the winner's own. playerWin
    // stays negative until then.
    if (playerWin >= 0 || seat < 0 || seat >= kSeats) return;
    playersDead[seat] = true;
    playerWin = LastAfloat(playersDead);
    if (playerWin < 0) return;
    const std::array<int, kSeats> s = ResultScores(playerWin);
    GameManager::DeclareGamesWinner(static_cast<MultiplayerGames::Player>(playerWin), s[0], s[1], s[2], s[3], -1, true);
}

// ---- boats ----

void BoatBase::Awake() {
    cl2 = GetComponent<engine::Collider2D>();
    rb2 = GetComponent<engine::Rigidbody2D>();
}

void BoatBase::Thrust(engine::Vector2 direction) {
    if (!rb2) return;
    rb2->AddForce(direction * (speed * engine::Time::fixedDeltaTime));
    const engine::Vector2 v = rb2->velocity();
    // Cuts the speed but keeps the direction: with a maxSpeed of 2, a velocity of (3, 4) becomes
    // (1.2, 1.6).
    if (v.magnitude() > maxSpeed) rb2->SetVelocity(v.normalized() * maxSpeed);
}

void BoatBase::OnTriggerEnter2D(engine::Collider2D* other) {
    // The bomb must still be active, so one that has already sunk a boat cannot sink another.
    // Switching it off next also makes its landing and its timer afloat end without effect.
    if (isDead || !other || !other->gameObject()->activeSelf() || !other->GetComponent<BombBattleSea>()) return;
    other->gameObject()->SetActive(false);
    SpawnEffect(deadEffect, other->transform()->position());
    ShipWreck();
}

void BoatBase::ShipWreck() {
    AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::hitShip);
    if (GameManagerBattleSea2::instance) GameManagerBattleSea2::instance->ShipWreck(myIndex);
    ShakeMainCamera();
    SpawnEffect(deadEffect, transform()->position());
    // With the collider off, the sinking hull neither blocks other boats nor touches more bombs
    // during its fade.
    if (cl2) cl2->SetEnabled(false);
    if (roof) roof->SetActive(false);
    if (rb2) rb2->SetVelocity({0, 0});
    isDead = true;
    // The fade ends five seconds later, when the boat may be gone, so the callback holds
    // references and tests them. Until it ends the boat's object stays active.
    engine::Ref<engine::GameObject> self(gameObject());
    if (spriteRenderer) {
        engine::Ref<engine::SpriteRenderer> hull = spriteRenderer;
        TweenStore::DFadeSpriteRenderer(spriteRenderer.get(), 0, 5, 0, engine::Ease::OutSine, [self, hull] {
            if (hull) hull->color = engine::Color::white();
            if (self) self->SetActive(false);
        });
    }
    TweenStore::DScale(transform(), {0.3f, 0.3f, 0.3f}, 5, engine::Ease::InSine);
}

void BoatMoveBattleShip::Start() {
    if (joystick) joystick->Show();
}

void BoatMoveBattleShip::MoveBoat() {
    if (isDead || !joystick) return;
    const engine::Vector2 d = joystick->Direction();
    // A centred stick has no direction to turn to, so the boat keeps its heading and gets no
    // thrust.
    if (d.sqrMagnitude() < 1e-10f) return;
    // the boat's x axis points away from the push; it sails bow first, towards the push
    transform()->SetRotation(TurnTowards(transform()->rotation(), AimRotation(d * -1.f), rotationTime));
    // Read after the turn, so thrust follows the bow as far as it has come round, not the stick:
    // the boat sails a curve into its new course.
    const engine::Vector3 x = transform()->right();
    Thrust(engine::Vector2{-x.x, -x.y});
}

void BoatMoveBattleShip::ShipWreck() {
    if (joystick) joystick->Hide();
    BoatBase::ShipWreck();
}

void BotBattleSea2::FixedUpdate() {
    if (isDead) return;
    // The computer's bow is its +x axis, and it pushes ahead all the time; only collisions change
    // its course.
    Thrust(Flat(transform()->right()));
}

void BotBattleSea2::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (isDead || collision.contactCount() == 0) return;
    const float now = engine::Time::timeF();
    // Contact is reported again and again while the bodies touch. MayTurn limits how often a new
    // turn starts, and the time is stored only when one does.
    if (!MayTurn(now, lastTimeRotation)) return;
    lastTimeRotation = now;
    // the contact's normal points from the other body to this boat: away from the obstacle
    turnRoutine = StartCoroutine(TurnAway(collision.GetContact(0).normal));
}

// The aim is fixed at the start and the time is random, so the turn may stop short of the normal
// and boats leave an obstacle at varying angles.
engine::Routine BotBattleSea2::TurnAway(engine::Vector2 normal) {
    float duration = engine::Random::Range(0.3f, 1.f);
    const engine::Quaternion aim = AimRotation(normal);
    while (duration > 0) {
        co_await engine::FixedStep{};
        duration -= engine::Time::fixedDeltaTime;
        transform()->SetRotation(TurnTowards(transform()->rotation(), aim, rotationSpeed));
    }
}

void BotBattleSea2::ShipWreck() {
    // TurnAway does not look at isDead, so without this a sinking boat would go on turning.
    if (turnRoutine) StopCoroutine(turnRoutine);
    BoatBase::ShipWreck();
}

// ---- cannons ----

void CannonBattleSea::Start() {
    // One timer for each bomb, at the same index as in bombStore.
    afloat_.assign(bombStore.size(), engine::Coroutine{});
    StartCoroutine(AutoAim());
}

void CannonBattleSea::AddTarget(engine::Transform* boat) { boats.push_back(boat); }

void CannonBattleSea::SuffleBoatList() {
    // The qualified name reaches the free function; unqualified, the call would find this member
    // instead.
    BattleSea2::SuffleBoatList(boats, [](int count) { return engine::Random::Range(0, count); });
}

engine::Routine CannonBattleSea::AutoAim() {
    co_await engine::WaitForSeconds{kStartDelay};
    // The random waits keep the cannons from firing in step with each other.
    co_await engine::WaitForSeconds{engine::Random::Range(0.f, 0.5f)};
    co_await engine::WaitForSeconds{engine::Random::Range(timeAim.x, timeAim.y)};
    while (true) {
        // The search starts from the front each round, so a cannon keeps to the first active boat
        // in its shuffled list until that boat is switched off. With none active it just waits and
        // looks again.
        for (size_t i = 0; i < boats.size(); ++i) {
            if (!boats[i] || !boats[i]->gameObject()->activeSelf()) continue;
            engine::Log::Info("boat " + std::to_string(i));
            // Shared by both coroutines, so the flag lives as long as either needs it. Waiting on
            // it keeps a cannon to one aim at a time.
            auto done = std::make_shared<bool>(false);
            StartCoroutine(FireProcess(boats[i], done));
            while (!*done) co_await engine::NextFrame{};
            break;
        }
        engine::Log::Info("aim a boat: " + std::to_string(engine::Time::deltaTime));
        co_await engine::WaitForSeconds{engine::Random::Range(timeAim.x, timeAim.y)};
    }
}

engine::Routine CannonBattleSea::FireProcess(engine::Ref<engine::Transform> target, std::shared_ptr<bool> done) {
    float timer = kAimSeconds;
    while (timer > 0) {
        co_await engine::FixedStep{};
        timer -= engine::Time::fixedDeltaTime;
        // The target's position is read at every step, so the barrel follows a moving boat. If the
        // target is gone, the time still runs out but no shot follows.
        if (target && cannonAxis)
            cannonAxis->SetRotation(TurnTowards(cannonAxis->rotation(),
                                                AimRotation(Flat(target->position()) - Flat(cannonAxis->position())),
                                                rotationSpeed));
    }
    if (target) Fire(target.get());
    // Set whether or not a shot was fired, or AutoAim would wait for ever.
    if (done) *done = true;
}

bool CannonBattleSea::Fire(engine::Transform* target) {
    std::vector<bool> inUse;
    // An empty slot counts as in use, so the bomb chosen below is never null.
    for (auto& bomb : bombStore) inUse.push_back(!bomb || bomb->gameObject()->activeSelf());
    const int free = FirstFreeBomb(inUse);
    if (free < 0 || !target) return false;
    const size_t i = static_cast<size_t>(free);
    engine::Ref<engine::Rigidbody2D> bomb = bombStore[i];
    engine::Log::Info("name: " + bomb->gameObject()->name());
    // a bomb fired again is no longer the one afloat before: its old timer must not sink it
    if (afloat_.size() <= i) afloat_.resize(bombStore.size());
    if (afloat_[i]) StopCoroutine(afloat_[i]);
    afloat_[i].reset();
    const engine::Vector3 from = bombSpawnPos ? bombSpawnPos->position() : transform()->position();
    // Moved before it is activated, so the bomb does not appear where its last flight ended.
    bomb->transform()->SetPosition({from.x, from.y, 0});
    bomb->SetVelocity({0, 0});
    bomb->gameObject()->SetActive(true);
    engine::Transform* ball = FirstChild(bomb->transform());
    // Taken once at firing: the bomb comes down where the boat was, and a boat that keeps moving
    // can escape it.
    const engine::Vector3 to{target->position().x, target->position().y, 0};
    // bombSpeed is seconds per unit, so a larger value means a slower bomb: 8 units at 0.1 take
    // 0.8 s.
    const float flight = engine::Vector3::Distance(to, bomb->transform()->position()) * bombSpeed;
    if (ball) {
        ball->gameObject()->SetActive(true);
        // A scaling left from the last flight would fight the new one, so it is ended before the
        // size is reset.
        TweenStore::DKill(ball);
        ball->SetLocalScale({1, 1, 1});
        // lobbed: the ball rises towards the middle of its flight and falls to the water
        engine::Ref<engine::Transform> lob(ball);
        TweenStore::DScale(ball, {1.6f, 1.6f, 1}, flight / 2, engine::Ease::OutSine, [lob, flight] {
            if (lob) TweenStore::DScale(lob.get(), {1, 1, 1}, flight / 2, engine::Ease::InSine);
        });
    }
    AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::shootBullet);
    engine::Ref<CannonBattleSea> self(this);
    TweenStore::DMove(bomb->transform(), to, flight, engine::Ease::Linear, [self, bomb, i] {
        if (self && bomb) self->Landed(bomb, i);
    });
    return true;
}

void CannonBattleSea::Landed(engine::Ref<engine::Rigidbody2D> bomb, size_t i) {
    // A bomb switched off during its flight makes no splash and starts no timer.
    if (!bomb->gameObject()->activeSelf()) return;
    AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::hitWater);
    SpawnEffect(explodeEffect, bomb->transform()->position());
    // Only the ball is hidden; the bomb itself stays active and can still sink a boat that sails
    // into it.
    if (engine::Transform* ball = FirstChild(bomb->transform())) ball->gameObject()->SetActive(false);
    if (afloat_.size() <= i) afloat_.resize(bombStore.size());
    // Kept so that Fire can stop the timer if the bomb is used again.
    afloat_[i] = StartCoroutine(DisableDelay(bomb, kBombAfloat));
}

engine::Routine CannonBattleSea::DisableDelay(engine::Ref<engine::Rigidbody2D> bomb, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // A boat may have set the bomb off during the wait, and then there is nothing left to explode.
    if (!bomb || !bomb->gameObject()->activeSelf()) co_return;
    AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::hitWater);
    bomb->gameObject()->SetActive(false);
    SpawnEffect(explodeEffect, bomb->transform()->position());
    ShakeMainCamera();
}

}  // namespace BriskoGames::BattleSea2
