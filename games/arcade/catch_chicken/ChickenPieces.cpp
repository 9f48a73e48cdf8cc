/*
 * Runs a chicken-catching round for farmers steered by people or by the computer. A farmer's touch
 * attaches a loose chicken to it, and the chicken tells the manager, which takes it off the yard
 * list and gives new targets to computers that were chasing it. Carrying it into the farmer's
 * stable destroys the chicken, puts a caged one in its place and scores a point. The manager keeps
 * two tallies: the yard list shrinks at a catch, while remainChicken falls at a drop, so the round
 * ends with the last delivery. Catching depends on the manager's inRound flag.
 */
#include "games/arcade/catch_chicken/ChickenPieces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/settings/AudioSetting.h"
#include "games/arcade/common/SceneSingleton.h"
#include "games/arcade/common/Seats.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace BriskoGames::CatchChicken {

using MultiplayerGames::GameManager;

namespace {
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
engine::Vector2 Facing(const engine::Transform* t) { return Flat(t->right()); }
void Turn(engine::Transform* t, engine::Vector2 aim, float factor) {
    t->SetRotation(TurnTowards(t->rotation(), AimRotation(aim), factor));
}
void Cluck() {
    if (ChickenAudioManager::instance) ChickenAudioManager::instance->PlayChickenTalk();
}
}  // namespace

// ---- sounds and the wander point ----

void ChickenAudioManager::Awake() { RegisterSceneSingleton(instance, this); }

void ChickenAudioManager::Play(const engine::AudioClipPtr& clip) {
    if (!Orvex::AudioSetting::IsSoundOn() || !Source || !clip) return;
    Source->PlayOneShot(clip);
}

void ChickenAudioManager::PlayChickenTalk() {
    if (chickenTalk.empty()) return;
    // Depends on the integer Range leaving out its upper bound; otherwise size() itself could come
    // up as an index.
    Play(chickenTalk[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(chickenTalk.size())))]);
}

void ChoiceRandomDirection::Awake() { RegisterSceneSingleton(instance, this); }

engine::Vector2 ChoiceRandomDirection::GetCurrenPos() const { return randomPos ? Flat(randomPos->position()) : engine::Vector2{}; }

engine::Vector2 ChoiceRandomDirection::ChoiceRandomPos() {
    // The new point comes from turning this object, which swings randomPos around when it hangs
    // below this transform; the position is read only after the turn.
    transform()->SetRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(engine::Random::Range(0, 360))));
    return GetCurrenPos();
}

void WanderPointTurner::Start() { StartCoroutine(Turn()); }

engine::Routine WanderPointTurner::Turn() {
    while (true) {
        // Looked up on each pass, so a missing instance only skips that turn and the loop goes on.
        if (ChoiceRandomDirection::instance) ChoiceRandomDirection::instance->ChoiceRandomPos();
        co_await engine::WaitForSeconds{interval};
    }
}

// ---- farmers ----

void Farmer::Start() { rb2 = GetComponent<engine::Rigidbody2D>(); }

void Farmer::Touch(const engine::Collision2D& c) {
    if (!c.gameObject || !c.gameObject->CompareTag("ball") || !MayCatch()) return;
    auto* caught = c.gameObject->GetComponent<ChickenChickenCatch>();
    if (!caught || caught->isHoldByPlayer) return;
    lastTimeCatchChicken = engine::Time::timeF();
    // Runs before the hold because HoldAChicken leads to the manager's retargeting: by then a
    // computer farmer is already heading for its stable and no longer counts as chasing this
    // chicken.
    Caught();
    HoldAChicken(caught);
}

void Farmer::HoldAChicken(ChickenChickenCatch* caught) {
    // Must be set before CatchByPlayerOrBot, since CheckLostTarget, reached from that call,
    // compares each computer's held chicken with the caught one.
    chicken = caught;
    engine::Transform* t = caught->transform();
    t->SetParent(chickenHolderPos ? chickenHolderPos.get() : transform());
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    caught->CatchByPlayerOrBot();
}

bool Farmer::DropChickenInStable(engine::Vector2 at) {
    if (!chicken) return false;
    engine::Ref<ChickenChickenCatch> dropped = chicken;
    // The hands are emptied before DropToStable, which destroys the chicken and may end the round.
    // The local reference keeps the chicken reachable for that call.
    chicken = nullptr;
    dropped->DropToStable(at);
    return true;
}

bool ChickenCatchPlayerMove::MayCatch() const {
    // catches before play is running do not count, as for the computer
    const CatchChickenManager* m = CatchChickenManager::instance.get();
    // The pause runs from the moment of the last catch, not from the drop, so time spent carrying
    // counts towards it.
    return m && m->inRound && !isEndGame && CanCatch(static_cast<bool>(chicken), engine::Time::timeF(), lastTimeCatchChicken, kPersonCatchPause);
}

void ChickenCatchPlayerMove::FixedUpdate() {
    if (isEndGame || !joystick || !rb2) return;
    const float h = joystick->Horizontal(), v = joystick->Vertical();
    const engine::Vector2 raw{h, v};
    // Any real push gives full speed, as only the direction is kept; a stick at rest gives zero
    // instead of a division by zero length.
    const engine::Vector2 d = raw.magnitude() <= 1e-5f ? engine::Vector2{} : raw.normalized();
    const float a = std::atan2(v, h) * engine::Mathf::Rad2Deg;
    // A centred stick gives atan2(0, 0) = 0, which falls inside the band, so the farmer keeps its
    // last heading instead of turning towards a zero vector.
    if (a > 0.1f || a < -0.1f) Turn(transform(), raw, rotationTime);
    rb2->MovePosition(rb2->position() + d * (speed * engine::Time::fixedDeltaTime * speedByEnviroment));
}

void ChickenCatchPlayerMove::StopEndGame() {
    isEndGame = true;
    if (joystick) joystick->Hide();
    if (rb2) {
        rb2->SetVelocity({});
        // A static body can't be pushed, so chickens still running about do not move the farmer
        // after the end.
        rb2->SetBodyType(engine::RigidbodyType2D::Static);
    }
}

void AiChickenCatch::Start() {
    Farmer::Start();
    // At time 0 this already counts as two seconds since the last catch.
    lastTimeCatchChicken = -2;
    NextTarget();
}

// Picks at random, not by distance, and several computers may pick the same chicken;
// CheckLostTarget sorts that out once one of them has it. With an empty yard the target becomes
// null and the farmer stands still.
void AiChickenCatch::NextTarget() {
    const CatchChickenManager* m = CatchChickenManager::instance.get();
    ChickenChickenCatch* next = m ? m->GetARandomChicken() : nullptr;
    targetTransform = next ? next->transform() : nullptr;
    if (!next && rb2) rb2->SetVelocity({});
}

bool AiChickenCatch::MayCatch() const {
    const CatchChickenManager* m = CatchChickenManager::instance.get();
    return m && m->inRound && CanCatch(static_cast<bool>(chicken), engine::Time::timeF(), lastTimeCatchChicken, kComputerCatchPause);
}

void AiChickenCatch::Caught() { targetTransform = dropChikenTo; }

void AiChickenCatch::FixedUpdate() {
    const CatchChickenManager* m = CatchChickenManager::instance.get();
    if (!rb2) return;
    if (!m || !m->inRound || !targetTransform || !targetTransform->gameObject()->activeInHierarchy()) {
        rb2->SetVelocity({});
        return;
    }
    // Steps along its own facing after a partial turn, so it curves towards the target, whereas a
    // person's farmer moves straight along the stick.
    Turn(transform(), Flat(targetTransform->position()) - rb2->position(), rotationSpeed);
    rb2->MovePosition(rb2->position() + Facing(transform()) * (speed * engine::Time::fixedDeltaTime * speedByEnviroment));
}

void AiChickenCatch::CheckLostTarget(ChickenChickenCatch* caught) {
    // Only a farmer still aiming at the caught chicken without holding it picks again; the one
    // that caught it keeps its way to the stable.
    if (caught && targetTransform.get() == caught->transform() && chicken.get() != caught) NextTarget();
}

// ---- a chicken ----

void ChickenChickenCatch::Start() {
    rb2 = GetComponent<engine::Rigidbody2D>();
    collider = GetComponent<engine::Collider2D>();
    transform()->SetRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(engine::Random::Range(0, 360))));
    speed = nomalSpeed;
    // The chicken may be destroyed during the wait, so the routine holds a reference and tests it
    // before writing.
    engine::Ref<ChickenChickenCatch> self(this);
    StartCoroutine([self]() -> engine::Routine {
        co_await engine::WaitForSeconds{3};
        if (self) self->isStart = true;
    });
}

void ChickenChickenCatch::Head(engine::Vector2 v, float withSpeed) {
    Turn(transform(), v, rotationTime);
    // The step length is multiplied into a velocity, so with an environment factor of 1 a speed of
    // 100 at a 0.02 s step means 2 units per second. Farmers multiply the same way but get a
    // distance per step, so the two kinds of speed value are not on one scale.
    if (rb2) rb2->SetVelocity(Facing(transform()) * (withSpeed * engine::Time::fixedDeltaTime * speedByEnviroment));
}

void ChickenChickenCatch::FixedUpdate() {
    if (isHoldByPlayer) return;
    const engine::Vector2 at = Flat(transform()->position());
    if (!isStart) {
        // Until isStart is set the chicken runs for the world's origin: from (3, 2) it aims along
        // (-3, -2).
        Head(at * -1.f, speed);
        return;
    }
    const CatchChickenManager* m = CatchChickenManager::instance.get();
    std::vector<engine::Vector2> farmers;
    // The manager's list of active farmers is used only when no farmOwners were assigned; assigned
    // ones replace it entirely.
    if (farmOwners.empty() && m) farmers = m->FarmerPositions();
    for (const auto& f : farmOwners)
        if (f && f->gameObject()->activeInHierarchy()) farmers.push_back(Flat(f->position()));
    const engine::Vector2 wander = ChoiceRandomDirection::instance ? ChoiceRandomDirection::instance->GetCurrenPos() : engine::Vector2{};
    speed = isSlow ? slowSpeed : nomalSpeed;
    Head(ChickenSteer(at, farmers, wander, addVector), speed);
}

void ChickenChickenCatch::CatchByPlayerOrBot() {
    Cluck();
    // This flag stops the chicken's own steering and makes Touch refuse it, so a second farmer
    // can't take it while it is carried.
    isHoldByPlayer = true;
    if (rb2) {
        rb2->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rb2->SetVelocity({});
        // carried along by the farmer, not by the physics
        rb2->SetSimulated(false);
    }
    if (collider) collider->SetEnabled(false);
    if (CatchChickenManager* m = CatchChickenManager::instance.get()) {
        // Removal must come first: CatchAChicken makes computers draw a new target from the yard
        // list, and the caught chicken could be drawn again if it were still there.
        m->RemoveAChicken(this);
        m->CatchAChicken(this);
    }
}

void ChickenChickenCatch::DropToStable(engine::Vector2 at) {
    Cluck();
    isHoldByPlayer = false;
    transform()->SetParent(nullptr);
    if (CatchChickenManager* m = CatchChickenManager::instance.get()) m->PutAChickenToCage(at);
    engine::Destroy(gameObject());
}

// ---- stables ----

void ChickenStable::OnTriggerStay2D(engine::Collider2D* other) {
    // Runs repeatedly while a farmer stays inside, yet each chicken scores once, because the drop
    // empties the farmer's hands and the next call skips it. Only farmers in this stable's own
    // lists can deliver here.
    if (!other) return;
    engine::GameObject* body = other->gameObject();
    const engine::Vector2 at = entrancePosition ? Flat(entrancePosition->position()) : Flat(transform()->position());
    for (const auto& p : playersMove) {
        if (!p || p->gameObject() != body || !p->chicken) continue;
        p->DropChickenInStable(at);
        if (CatchChickenManager::instance) CatchChickenManager::instance->AddScore(myIndex);
        return;
    }
    for (const auto& a : aisChickenCatch) {
        if (!a || a->gameObject() != body || !a->chicken) continue;
        a->DropChickenInStable(at);
        if (CatchChickenManager::instance) CatchChickenManager::instance->AddScore(myIndex);
        // Until now the target was still the stable; without a new one the farmer would keep
        // steering at it with empty hands.
        a->NextTarget();
        return;
    }
}

// ---- the level manager ----

void CatchChickenManager::Awake() {
    if (!RegisterSceneSingleton(instance, this)) return;
    playerNumber = HumanSeats(GameManager::levelMode, playerNumber);
    ActivePlayers(playerNumber);
    // Counted once from the full yard; later catches shrink the list but leave this number for the
    // drops.
    remainChicken = static_cast<int>(remainChickenInYard.size());
}

void CatchChickenManager::Start() {
    if (instance.get() != this) return;
    MultiplayerGames::UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    StartCoroutine(StartIn3Seconds());
}

void CatchChickenManager::ActivePlayers(int people) {
    for (int seat : PersonSeats(people))
        if (players[static_cast<size_t>(seat)]) players[static_cast<size_t>(seat)]->gameObject()->SetActive(true);
    // The array has no entry for seat 0, so seat 1 is at index 0 and seat 3 at index 2; a computer
    // in seat 0 would index out of range.
    for (int seat : ComputerSeats(people))
        if (aiChickenCatch[static_cast<size_t>(seat - 1)]) aiChickenCatch[static_cast<size_t>(seat - 1)]->gameObject()->SetActive(true);
}

// Opens catching and shows the joysticks after 1.5 seconds on its own timer, independent of the
// countdown callback that starts the hub's game.
engine::Routine CatchChickenManager::StartIn3Seconds() {
    co_await engine::WaitForSeconds{1.5f};
    inRound = true;
    for (int seat : PersonSeats(playerNumber))
        if (playersJoystick[static_cast<size_t>(seat)]) playersJoystick[static_cast<size_t>(seat)]->SetActive(true);
}

std::vector<engine::Vector2> CatchChickenManager::FarmerPositions() const {
    std::vector<engine::Vector2> out;
    for (const auto& p : players)
        if (p && p->gameObject()->activeInHierarchy()) out.push_back(Flat(p->transform()->position()));
    for (const auto& a : aiChickenCatch)
        if (a && a->gameObject()->activeInHierarchy()) out.push_back(Flat(a->transform()->position()));
    return out;
}

ChickenChickenCatch* CatchChickenManager::GetARandomChicken() const {
    if (remainChickenInYard.empty()) return nullptr;
    return remainChickenInYard[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(remainChickenInYard.size())))].get();
}

void CatchChickenManager::RemoveAChicken(ChickenChickenCatch* caught) {
    // Empty references are dropped along with the caught chicken, so they can't be drawn as
    // targets later.
    std::erase_if(remainChickenInYard, [caught](const engine::Ref<ChickenChickenCatch>& c) { return !c || c.get() == caught; });
}

void CatchChickenManager::CatchAChicken(ChickenChickenCatch* caught) {
    for (const auto& a : aiChickenCatch)
        if (a && a->gameObject()->activeInHierarchy()) a->CheckLostTarget(caught);
}

void CatchChickenManager::PutAChickenToCage(engine::Vector2 at) {
    if (chickenInCage) engine::Instantiate(chickenInCage, {at.x, at.y, 0}, engine::Quaternion::identity());
    --remainChicken;
    CheckWin();
}

void CatchChickenManager::AddScore(int seat) {
    scores.AddScore(seat);
    if (seat >= 0 && seat < kSeats && scoreText[static_cast<size_t>(seat)])
        scoreText[static_cast<size_t>(seat)]->text = std::to_string(scores.score[static_cast<size_t>(seat)]);
}

void CatchChickenManager::CheckWin() {
    if (remainChicken > 0 || ended_) return;
    // Set at once so that another call can't start a second UpdateScore while the first is still
    // waiting.
    ended_ = true;
    inRound = false;
    for (int seat : PersonSeats(playerNumber))
        if (players[static_cast<size_t>(seat)]) players[static_cast<size_t>(seat)]->StopEndGame();
    StartCoroutine(UpdateScore());
}

engine::Routine CatchChickenManager::UpdateScore() {
    // the last drop's point is given just after the drop
    co_await engine::NextFrame{};
    // a result the hub would ignore before play (or while paused) waits for it
    while (!GameManager::IsPlaying()) co_await engine::NextFrame{};
    const int w = scores.currentWinner;
    // A winner outside the seats 0 to 3 ends the routine without declaring a result.
    if (w < 0 || w >= kSeats) co_return;
    const auto& s = scores.score;
    GameManager::DeclareGamesWinner(static_cast<MultiplayerGames::Player>(w), s[0], s[1], s[2], s[3], -1, true);
}

}  // namespace BriskoGames::CatchChicken
