/*
 * Runs a timed game in which people and computer carriers bring coins to holes. The field control
 * spawns batches of items into one store and enables a mover for each carrier. A carrier grabs an
 * item through a circle test, hides it and carries a display item instead; when that enters a
 * hole's trigger, the hole makes the carrier let go and then scores. Scoring adds points and
 * lowers the item count, which may bring the next batch. The components reach each other through
 * static instances registered in Awake and tested before use.
 */
#include "games/arcade/ridozir/RidozirPieces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/settings/AudioAgent.h"
#include "games/arcade/common/AudioManager.h"
#include "games/arcade/common/SceneSingleton.h"
#include "games/arcade/common/Seats.h"
#include "hub/effects/TweenStore.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace BriskoGames::Ridozir {

using MultiplayerGames::GameManager;

namespace {
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Takes a pointer to the member and not the clip itself, so the clip is read only after the
// instance is known to exist.
void Sound(engine::AudioClipPtr AudioManager::*clip) {
    if (AudioManager::instance) AudioManager::instance->Play(AudioManager::instance.get()->*clip);
}
}  // namespace

// ---- the field ----

void GameControlRidozir::Awake() { RegisterSceneSingleton(instance, this); }

void GameControlRidozir::Start() {
    playerNumber = HumanSeats(GameManager::levelMode, 1);
    remainSpawn = spawnCountDown;
    SpawnItem();
    MultiplayerGames::UICountDown::StartCountdown([] {});
    StartCoroutine(Refill());
    const std::vector<int> people = PersonCarriers(playerNumber);
    for (int c = 0; c < kCarriers; ++c) {
        // A carrier can have both a person's and a computer's mover. This loop only switches
        // movers on, so both have to start disabled for just one of them to drive the carrier.
        const bool person = std::find(people.begin(), people.end(), c) != people.end();
        if (person) {
            if (joystickActive[c]) joystickActive[c]->gameObject()->SetActive(true);
            if (ridozirPlayerMoves[c]) ridozirPlayerMoves[c]->SetEnabled(true);
        } else if (aIRidozirs[c]) {
            aIRidozirs[c]->SetEnabled(true);
        }
    }
}

engine::Routine GameControlRidozir::Refill() {
    while (true) {
        co_await engine::WaitForSeconds{1};
        // The clock is a temporary filled from the fields, so a tick has no lasting effect until
        // remainSpawn is copied back.
        RefillClock clock{spawnCountDown, remainSpawn, itemNumber};
        const bool batch = clock.Tick();
        remainSpawn = clock.remainSpawn;
        if (batch) SpawnItem();
    }
}

void GameControlRidozir::GetACoin() {
    RefillClock clock{spawnCountDown, remainSpawn, itemNumber};
    const bool batch = clock.Delivered();
    // The count has to be written back before SpawnItem, which raises itemNumber for each new
    // item; a later write would wipe those out.
    itemNumber = clock.itemNumber;
    remainSpawn = clock.remainSpawn;
    if (batch) SpawnItem();
}

void GameControlRidozir::SpawnItem() {
    Spawn(siverCoin, randomSiverCoinNumber);
    Spawn(goldCoin, randomGoldCoinNumber);
    Spawn(bombCoin, randomBombCoinNumber);
}

void GameControlRidozir::Spawn(const engine::Prefab& kind, engine::Vector2 range) {
    const int count = BatchCount(range);
    for (int i = 0; i < count; ++i) {
        // The spawn area is centred on the origin: a randomSpawnPos of (3, 4) gives x from -3 to 3
        // and y from -4 to 4.
        const engine::Vector3 at{engine::Random::Range(-randomSpawnPos.x, randomSpawnPos.x),
                                 engine::Random::Range(-randomSpawnPos.y, randomSpawnPos.y), 0};
        engine::GameObject* item = engine::Instantiate(kind, at, engine::Quaternion::identity(), coinStore.get());
        // An item that could not be made is not counted, since a count without an item could not
        // be brought down by a delivery.
        if (!item) continue;
        // The effect is a child of the item, so it is hidden and destroyed along with it.
        if (spawnItemEffect) engine::Instantiate(spawnItemEffect, at, engine::Quaternion::identity(), item->transform());
        ++itemNumber;
    }
}

engine::Transform* GameControlRidozir::GetNearestCoin(engine::Vector2 p) const {
    if (!coinStore) return nullptr;
    std::vector<engine::Vector2> items;
    // Positions are collected in child order, so the index NearestItem returns is also the child's
    // index in the store. A negative index means there is nothing to head for.
    for (int i = 0; i < coinStore->childCount(); ++i) items.push_back(Flat(coinStore->GetChild(i)->position()));
    const int best = NearestItem(items, p);
    return best < 0 ? nullptr : coinStore->GetChild(best);
}

// ---- scores and clock ----

void RidozirScoreManager::Awake() { RegisterSceneSingleton(instance, this); }

void RidozirScoreManager::Start() {
    isOver = false;
    GameManager::StartGame(true);
    for (int i = 0; i < 4; ++i)
        if (scoreText[i]) scoreText[i]->text = std::to_string(score[i]);
}

void RidozirScoreManager::Update() {
    if (timeUpCalled) return;
    // The frame that crosses zero still updates the display, and the result follows one frame
    // later. With 0.01 s left and a frame of 0.016 s, the display gets -0.006 and the next Update
    // declares the winner; timeUpCalled keeps that from happening twice.
    if (timeRemaining > 0) {
        timeRemaining -= engine::Time::deltaTime;
        if (MultiplayerGames::UITime::instance) MultiplayerGames::UITime::instance->UpdateTime(timeRemaining);
        return;
    }
    timeUpCalled = true;
    // Score slots and seats are numbered differently, so the winner and the scores are both
    // converted to seats before they are declared.
    const int slot = WinningSlot(score);
    const std::array<int, 4> seats = SeatScores(score);
    // four seats always: a two-seat board would drop the third and fourth carriers' scores
    GameManager::DeclareGamesWinner(SeatOfSlot(slot), seats[0], seats[1], seats[2], seats[3], 1, true);
    Orvex::AudioAgent::VibrateIfAllowed();
}

void RidozirScoreManager::AddScore(int points, int owner) {
    if (owner < 1 || owner > 4) return;
    const size_t i = static_cast<size_t>(owner - 1);
    score[i] += points;
    if (scoreText[i]) scoreText[i]->text = std::to_string(score[i]);
    if (engine::Text* popUp = scoreEffectText[i]) {
        popUp->text = PopUpText(points);
        // Ends the fade left from an earlier score, which would otherwise change the same text's
        // alpha at the same time as the new one.
        engine::DOKill(popUp);
        // The callback runs after the fade-in, when the text may already be gone, so it holds a
        // Ref and tests it.
        engine::Ref<engine::Text> text(popUp);
        TweenStore::DFadeText(popUp, 1, 0.5f, 0, engine::Ease::Linear, [text] {
            if (text) TweenStore::DFadeText(text.get(), 0, 1, 1.5f, engine::Ease::InSine);
        });
    }
}

// ---- carriers ----

engine::Transform* CarrierBase::FakeOf(CoinType kind) const {
    switch (kind) {
        case CoinType::siver: return fakeSiverCoin.get();
        case CoinType::gold: return fakeGoldCoin.get();
        case CoinType::bomb: return fakeBombCoin.get();
    }
    return nullptr;
}

// Called on each frame once the pull time is reached, until something is in range. The tag is
// checked before any field changes, so a failed try leaves the carrier as it was. The circle is
// centred on collectPos or, without one, on the carrier itself.
bool CarrierBase::TryGrab() {
    engine::Transform* centre = collectPos ? collectPos.get() : transform();
    engine::Collider2D* hit = engine::Physics2D::OverlapCircle(Flat(centre->position()), collectRadius, coinLayer);
    CoinType kind = CoinType::siver;
    if (!hit || !KindOfTag(hit->gameObject()->tag(), kind)) return false;
    Sound(&AudioManager::pick);
    engine::Transform* item = hit->transform();
    coinType = kind;
    fakeCoinHolder = FakeOf(kind);
    if (fakeCoinHolder) {
        // After an earlier carry the display item may still hang under the hand. It goes back
        // under the carrier and onto the field item's place, so the swap is not visible and the
        // trip to the hand starts there.
        fakeCoinHolder->SetParent(transform());
        fakeCoinHolder->SetPosition(item->position());
        fakeCoinHolder->gameObject()->SetActive(true);
    }
    timeSuck = 0;
    isHolding = true;
    coinHolder = item;
    item->gameObject()->SetActive(false);
    // Two running carry routines would both move the display item, so the old one is stopped
    // first.
    if (moveCoinCorouHolder) StopCoroutine(moveCoinCorouHolder);
    moveCoinCorouHolder = StartCoroutine(CarryToHand(fakeCoinHolder));
    return true;
}

// Reads the hand's position anew each frame because the carrier keeps moving. The item is kept at
// z 0 while the distance includes z, so the hand must lie close to z 0 for the loop to end. Once
// within 0.016 the item is parented to the hand and centred on it. Both references are tested
// again after each wait.
engine::Routine CarrierBase::CarryToHand(engine::Ref<engine::Transform> item) {
    while (item && coinPosHolder) {
        const engine::Vector3 to = coinPosHolder->position();
        const engine::Vector3 at = item->position();
        if (engine::Vector3::Distance(at, to) <= 0.016f) break;
        const engine::Vector3 next = engine::Vector3::MoveTowards(at, to, coinToHandSpeed * engine::Time::deltaTime);
        item->SetPosition({next.x, next.y, 0});
        co_await engine::NextFrame{};
    }
    if (item && coinPosHolder) {
        item->SetParent(coinPosHolder.get());
        item->SetLocalPosition({0, 0, 0});
    }
}

void CarrierBase::DropCoinToHole() {
    // The routine is stopped first, or it would go on moving the display item and parent it to the
    // hand after the delivery. The pull time restarts even when nothing is held, while the
    // isHolding test keeps a repeated call from destroying anything.
    if (moveCoinCorouHolder) StopCoroutine(moveCoinCorouHolder);
    moveCoinCorouHolder.reset();
    timeSuck = 0;
    if (!isHolding) return;
    isHolding = false;
    if (fakeCoinHolder) fakeCoinHolder->gameObject()->SetActive(false);
    if (coinHolder) engine::Destroy(coinHolder->gameObject());
}

void RidozirPlayerMove::Start() {
    rb2 = GetComponent<engine::Rigidbody2D>();
    // The wait may outlast the carrier, so the routine keeps a Ref and tests it before setting
    // gameStart.
    engine::Ref<RidozirPlayerMove> self(this);
    StartCoroutine([self]() -> engine::Routine {
        co_await engine::WaitForSeconds{3};
        if (self) self->gameStart = true;
    });
}

void RidozirPlayerMove::FixedUpdate() {
    if (!gameStart || !joystick) return;
    const float h = joystick->Horizontal(), v = joystick->Vertical();
    // A released stick gives atan2(0, 0) = 0, which lies inside the 0.1 degree band below, so the
    // carrier keeps its last heading instead of turning to the right.
    const float a = std::atan2(v, h) * engine::Mathf::Rad2Deg;
    if (a > 0.1f || a < -0.1f)
        transform()->SetRotation(TurnTowards(transform()->rotation(), engine::Quaternion::Euler(0, 0, a), rotationTime));
    // The stick's deflection scales the step: at speed 5 and a fixed step of 0.02 s, a full push
    // moves 0.1 units.
    const engine::Vector2 step = engine::Vector2{h, v} * (engine::Time::fixedDeltaTime * speed);
    if (rb2) rb2->MovePosition(rb2->position() + step);
}

void RidozirPlayerMove::Update() {
    if (!gameStart || !joystick) return;
    const float deflection = joystick->Direction().magnitude();
    // The stick must stay deflected for more than a second in total before the first try to grab;
    // letting go sets the time back to 0.
    if (!isHolding && deflection > 0) {
        timeSuck += engine::Time::deltaTime;
        if (timeSuck > 1) TryGrab();
    }
    if (deflection == 0) {
        timeSuck = 0;
        // Releasing the stick is how a person drops an item. The carry routine is stopped before
        // the display item is hidden, and the field item is moved to the display item's place
        // before it is shown, so it reappears where it was last seen. It stays in the item count,
        // since nothing was delivered.
        if (isHolding) {
            isHolding = false;
            if (moveCoinCorouHolder) StopCoroutine(moveCoinCorouHolder);
            moveCoinCorouHolder.reset();
            if (fakeCoinHolder) fakeCoinHolder->gameObject()->SetActive(false);
            if (coinHolder) {
                if (fakeCoinHolder) coinHolder->SetPosition(fakeCoinHolder->position());
                coinHolder->gameObject()->SetActive(true);
            }
        }
    }
}

void AIRidozir::Start() {
    rb2 = GetComponent<engine::Rigidbody2D>();
    engine::Ref<AIRidozir> self(this);
    StartCoroutine([self]() -> engine::Routine {
        co_await engine::WaitForSeconds{3};
        if (!self) co_return;
        self->gameStart = true;
        self->StartCoroutine(self->Destination());
    });
}

void AIRidozir::FixedUpdate() {
    if (!gameStart || !rb2) return;
    // The computer moves along its own right axis at full speed and steers by rotation alone, so
    // it reaches a target behind it in an arc.
    const engine::Vector3 r = transform()->right();
    rb2->MovePosition(rb2->position() + engine::Vector2{r.x, r.y} * (engine::Time::fixedDeltaTime * moveSpeed));
}

void AIRidozir::Update() {
    if (!gameStart) return;
    const engine::Vector2 offset = destinationPos - Flat(transform()->position());
    const engine::Quaternion aim = engine::Quaternion::Euler(0, 0, std::atan2(offset.y, offset.x) * engine::Mathf::Rad2Deg);
    const engine::Quaternion now = transform()->rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. When nearly
    // aligned it snaps to the aim; otherwise it turns at rotateSpeed, where 270 degrees a second
    // makes a half turn take about 0.67 s.
    if (std::fabs(engine::Quaternion::Dot(now, aim)) > 0.999999f) transform()->SetRotation(aim);
    else transform()->SetRotation(engine::Quaternion::RotateTowards(now, aim, rotateSpeed * engine::Time::deltaTime));
    // Both conditions must clear before the pull time runs again, so after a delivery the
    // reference to the destroyed item has to be empty too.
    if (!isHolding && !coinHolder) {
        timeSuck += engine::Time::deltaTime;
        if (timeSuck > 0.45f) TryGrab();
    }
}

engine::Vector2 AIRidozir::EnemyHolePosition() const {
    const engine::Vector2 p = Flat(transform()->position());
    // A missing hole is entered as 1e9 away, far beyond any distance on the field. If the chosen
    // entry is still empty, the current destination is kept.
    float d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = otherHolder[i] ? engine::Vector2::Distance(p, Flat(otherHolder[i]->transform()->position())) : 1e9f;
    const RidozirHole* hole = otherHolder[EnemyHole(d[0], d[1], d[2])].get();
    return hole ? Flat(hole->transform()->position()) : destinationPos;
}

engine::Routine AIRidozir::Destination() {
    // The random part keeps the computers from all deciding at the same moment: the first choice
    // comes 0.7 to 1.3 s after they start moving, and later ones every half second.
    co_await engine::WaitForSeconds{engine::Random::Range(0.2f, 0.8f)};
    co_await engine::WaitForSeconds{0.5f};
    while (true) {
        if (isHolding) {
            // Clearing the target while holding makes the next free pass look for a new item. A
            // bomb is taken to another carrier's hole, because points go to the hole's owner;
            // other items go to its own.
            coinLookAt.reset();
            if (coinType == CoinType::bomb) destinationPos = EnemyHolePosition();
            else if (myHole) destinationPos = Flat(myHole->transform()->position());
        } else if (!coinLookAt && GameControlRidozir::instance) {
            coinLookAt = GameControlRidozir::instance->GetNearestCoin(Flat(transform()->position()));
            if (coinLookAt) destinationPos = Flat(coinLookAt->position());
        }
        co_await engine::WaitForSeconds{0.5f};
    }
}

// ---- holes ----

void RidozirHole::Start() { engine::Time::targetFrameRate = 60; }

void RidozirHole::OnTriggerEnter2D(engine::Collider2D* other) {
    CoinType kind = CoinType::siver;
    if (!other || !KindOfTag(other->gameObject()->tag(), kind)) return;
    Sound(kind == CoinType::bomb ? &AudioManager::bomb : &AudioManager::coin);
    const engine::Vector3 entered = other->transform()->position();
    const auto& fakes = kind == CoinType::siver ? siverBalls : kind == CoinType::gold ? goldBalls : bombBalls;
    for (int i = 0; i < kCarriers; ++i) {
        // The display item's identity tells which carrier delivered. An enabled computer mover is
        // told first, and otherwise the person's mover of the same index.
        if (fakes[i].get() != other->transform()) continue;
        if (aIRidozir[i] && aIRidozir[i]->enabled()) aIRidozir[i]->DropCoinToHole();
        else if (ridozirPlayerMove[i]) ridozirPlayerMove[i]->DropCoinToHole();
        break;
    }
    engine::Transform* effect = coinMoveToHole[static_cast<size_t>(kind)].get();
    // There is one moving effect per kind. If it is still busy with an earlier delivery, reusing
    // it would disturb that tween and the score waiting on its completion, so this delivery scores
    // at once without an effect.
    if (!effect || engine::DOTween::IsTweening(effect)) {
        Score(kind);
        return;
    }
    effect->gameObject()->SetActive(true);
    // The previous run shrank the effect to 0, so its scale has to be restored before it is used
    // again.
    effect->SetLocalScale({1, 1, 1});
    effect->SetPosition(entered);
    engine::DOScale(effect, 0, ShrinkTimeOf(kind));
    engine::Ref<RidozirHole> self(this);
    const engine::Vector3 to = GetCoinPos ? GetCoinPos->position() : transform()->position();
    // The score is held back until the effect has reached the hole, and is skipped if the hole is
    // gone by then.
    engine::DOMove(effect, to, 0.5f)->OnComplete([self, kind] {
        if (self) self->Score(kind);
    });
}

// Handles a tagged object that collides with the hole itself. No carrier is involved, so it scores
// at once and the object is destroyed here.
void RidozirHole::OnCollisionEnter2D(const engine::Collision2D& collision) {
    CoinType kind = CoinType::siver;
    if (!collision.gameObject || !KindOfTag(collision.gameObject->tag(), kind)) return;
    Score(kind);
    engine::Destroy(collision.gameObject);
}

// Points go to holeOf, whoever brought the item. Bombs lower the item count just as coins do,
// because they were counted when they spawned.
void RidozirHole::Score(CoinType kind) {
    if (RidozirScoreManager::instance) RidozirScoreManager::instance->AddScore(PointsOf(kind), holeOf);
    if (GameControlRidozir::instance) GameControlRidozir::instance->GetACoin();
    if (kind == CoinType::bomb)
        if (engine::Camera* cam = engine::Camera::main())
            TweenStore::DShakePosition(cam->transform(), 0.2f, 1, 30, 40, false, true);
}

}  // namespace BriskoGames::Ridozir
