/*
 * Runs a sea battle for four seats, in which towers shoot at ships sailing along lanes and hits
 * change the scores. The manager's clock opens and closes play, and its isInGame flag gates
 * joystick aiming, the computer's shots and scoring. Each tower reuses a single bullet, which Fire
 * launches and either a ship's trigger or a timer switches off. Ships circulate between a lane's
 * store and the water: SpawnShip takes one out at random, and ReturnShip puts it back once it has
 * sailed off or finished sinking. A sunk ship passes the bullet to the manager, which finds the
 * scoring seat from it.
 */
#include "games/arcade/battle_sea/BattleSeaPieces.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "games/arcade/common/AudioManagerBattleSea.h"
#include "games/arcade/common/SceneSingleton.h"
#include "games/arcade/common/ScenePieces.h"
#include "games/arcade/common/Seats.h"
#include "hub/effects/TweenStore.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace BriskoGames::BattleSea {

using MultiplayerGames::GameManager;

namespace {
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
engine::Vector2 FlatRight(const engine::Transform* t) { return Flat(t->right()); }

// The scene clock has reached `at`: a chain of one-second steps waits on it, so as not to drift
// by a frame each.
bool Reached(double at) { return engine::Time::time >= at - 1e-6; }
}  // namespace

// ---- the level manager ----

void ScoreManagerBattleSea::Awake() { RegisterSceneSingleton(instance, this); }

void ScoreManagerBattleSea::Start() {
    // A manager that is not the registered instance stops here, so it starts no second clock and
    // wakes no towers.
    if (instance.get() != this) return;
    playerNumber = HumanSeats(GameManager::levelMode, playerNumber);
    // The clock does not wait for this callback: TimeCollapse, started below, opens play after its
    // own kStartDelay.
    MultiplayerGames::UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    for (int seat = 0; seat < kSeats; ++seat)
        if (scoreText[seat]) scoreText[seat]->text = std::to_string(score[seat]);
    StartCoroutine(TimeCollapse());
    ActiveTower();
}

// Wakes the tower the layout names for each seat. The towers' Start methods run as a result, so
// the computer's ship lists are gathered from this point on.
void ScoreManagerBattleSea::ActiveTower() {
    const SeatLayout layout = PeopleAndComputers(playerNumber);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (layout.person[seat] && players[seat]) players[seat]->SetActive(true);
        if (layout.computer[seat] && bots[seat]) bots[seat]->SetActive(true);
    }
}

// Each step waits for a moment counted from `start`, not from the step before, so a late frame
// does not push later ones back. With a wave of 3, the label shows 3 during the delay, then 2, 1
// and 0 at one, two and three seconds after play opens. A wave of 0 opens and closes play in the
// same frame.
engine::Routine ScoreManagerBattleSea::TimeCollapse() {
    const double start = engine::Time::time;
    remaining_ = timeInAWave;
    if (timeText) timeText->text = std::to_string(remaining_);
    while (!Reached(start + kStartDelay)) co_await engine::NextFrame{};
    isInGame_ = true;
    for (int k = 1; remaining_ > 0; ++k) {
        while (!Reached(start + kStartDelay + k)) co_await engine::NextFrame{};
        --remaining_;
        if (timeText) timeText->text = std::to_string(remaining_);
    }
    isInGame_ = false;
    // An index outside 0 to 3 names no seat, so seat 0 is declared instead.
    const int winner = highestScoreIndex >= 0 && highestScoreIndex < kSeats ? highestScoreIndex : 0;
    GameManager::DeclareGamesWinner(static_cast<MultiplayerGames::Player>(winner), score[0], score[1], score[2],
                                    score[3], -1, true);
}

// `seat` goes both ways: it enters as a default and leaves as the seat whose bullet matches. With
// no match the incoming value stands, and one outside 0 to 3 scores nothing. False tells the
// caller to show no label.
bool ScoreManagerBattleSea::AddScoreByWreckBoat(engine::GameObject* bullet, int& seat, int shipColour) {
    if (!isInGame_) return false;
    for (int i = 0; i < kSeats; ++i)
        if (bullets[i].get() == bullet) {
            seat = i;
            break;
        }
    if (seat < 0 || seat >= kSeats) return false;
    score[seat] += ScoreChange(seat, shipColour);
    if (scoreText[seat]) scoreText[seat]->text = std::to_string(score[seat]);
    // The end of the match reads this index and does not compare the scores again, so a score
    // changed elsewhere would not count towards the win.
    highestScoreIndex = Leader(score, highestScoreIndex);
    return true;
}

void ScoreManagerBattleSea::EffectAt(int seat, int shipColour) {
    if (seat < 0 || seat >= kSeats || !effectScoreText[seat]) return;
    engine::Text* label = effectScoreText[seat].get();
    label->text = ScoreChange(seat, shipColour) < 0 ? "-1" : "+1";
    // The previous fade left the alpha at 0; without this reset the label would appear only once.
    label->color.a = 1;
    TweenStore::DFadeText(label, 0, 0.5f, 0.3f, engine::Ease::InSine);
}

// ---- towers ----

void TowerBase::ShowDrawn(bool drawn) {
    if (!stringPicture) return;
    engine::Vector3 p = stringPicture->localPosition();
    p.x = drawn ? stringDrawn : stringRest;
    stringPicture->SetLocalPosition(p);
}

void TowerBase::Fire() {
    AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::shootBullet);
    if (bullet && bulletSpawn && towerAxis) {
        bullet->transform()->SetPosition(bulletSpawn->position());
        bullet->gameObject()->SetActive(true);
        // The bullet leaves along the axis's -x, as from a slingshot. A person pulling the
        // joystick straight down turns +x down and shoots up; the computer points +x away from its
        // aim point for the same reason.
        bullet->SetVelocity(FlatRight(towerAxis.get()) * -bulletSpeed);
    }
    // Stays false until ReloadBullet has waited fireCountdown. TowerControl checks it before
    // firing, while the computer's pace comes from its timeAim waits and its aiming time.
    fireReady = false;
    // each shot lives its own full flight: an earlier shot's timer must not end this one
    if (bulletLife_) StopCoroutine(bulletLife_);
    bulletLife_ = StartCoroutine(DisableBullet());
    StartCoroutine(ReloadBullet());
    dragTowerInLastFrame = false;
    ShowDrawn(false);
}

engine::Routine TowerBase::DisableBullet() {
    co_await engine::WaitForSeconds{kBulletLife};
    if (DrawsAfterFlight()) ShowDrawn(true);
    // A bullet that sank a ship is already inactive, so it makes no splash when its time runs out.
    if (bullet && bullet->gameObject()->activeSelf()) {
        AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::hitWater);
        SpawnEffect(bulletDestroyEffect, bullet->transform()->position());
        bullet->gameObject()->SetActive(false);
    }
}

engine::Routine TowerBase::ReloadBullet() {
    co_await engine::WaitForSeconds{fireCountdown};
    fireReady = true;
}

void TowerControl::Start() {
    if (!joystick) return;
    joystick->Show();
    // Brings the canvas layout up to date before its scale factor is read below.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector2 screen = engine::Camera::MainWorldToScreen(transform()->position());
    const engine::Canvas* canvas = joystick->GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->scaleFactor : 1;
    const engine::Vector2 centre{engine::Screen::width / 2.f, engine::Screen::height / 2.f};
    // Puts the joystick over its tower. Screen pixels from the centre are divided by the canvas
    // scale to get canvas units: 270 pixels at a scale of 0.5 become 540. A scale of 0 or less
    // counts as 1, which avoids dividing by zero.
    joystick->Reanchor({0.5f, 0.5f}, (screen - centre) / (scale > 0 ? scale : 1));
}

void TowerControl::Update() {
    // the joysticks are covered while play is not running
    if (!joystick || !ScoreManagerBattleSea::instance || !ScoreManagerBattleSea::instance->isInGame()) return;
    const engine::Vector2 d = joystick->Direction();
    // Beyond 0.1 the tower turns and the string is drawn; falling back within 0.1 counts as
    // letting go and fires, with the last rotation kept. A stick held during the reload still
    // turns the tower, and draws as soon as fireReady returns.
    if (d.magnitude() > 0.1f) {
        if (towerAxis) towerAxis->SetRotation(TurnTowards(towerAxis->rotation(), AimRotation(d), rotationTime));
        if (!dragTowerInLastFrame && fireReady) {
            AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::pullString);
            dragTowerInLastFrame = true;
            ShowDrawn(true);
        }
    } else if (dragTowerInLastFrame && fireReady) {
        Fire();
    }
}

// The list is gathered once and holds ships both in store and afloat later on; FindShipAuto tells
// them apart by whether they are active.
void BotBattleShip::Start() {
    shipsCanReach.clear();
    for (const auto& lane : spawnLaneCanReach)
        if (lane)
            for (auto& ship : lane->GetShipsStore(myIndex)) shipsCanReach.push_back(ship);
    ShowDrawn(true);
    StartCoroutine(FindShipAuto());
}

engine::Routine BotBattleShip::FindShipAuto() {
    // The loop below ends for good at the first check that finds play closed, so these waits must
    // carry the computer past the clock's own start delay.
    co_await engine::WaitForSeconds{kStartDelay};
    co_await engine::WaitForSeconds{engine::Random::Range(timeAim.x, timeAim.y)};
    while (ScoreManagerBattleSea::instance && ScoreManagerBattleSea::instance->isInGame()) {
        engine::Ref<engine::Transform> target;
        // Takes the first active ship in list order, not the nearest.
        for (const auto& ship : shipsCanReach)
            if (ship && ship->gameObject()->activeSelf()) {
                target = ship;
                break;
            }
        if (target) {
            // The flag is shared by both coroutines, so it stays valid whichever ends first. It
            // makes this loop wait, so a tower never aims at two ships at once.
            auto done = std::make_shared<bool>(false);
            StartCoroutine(ShootProcess(target, done));
            while (!*done) co_await engine::NextFrame{};
        }
        co_await engine::WaitForSeconds{engine::Random::Range(timeAim.x, timeAim.y)};
    }
}

engine::Routine BotBattleShip::ShootProcess(engine::Ref<engine::Transform> target, std::shared_ptr<bool> done) {
    float timer = kAimSeconds;
    while (true) {
        co_await engine::NextFrame{};
        // paused: no time passes and the aim holds
        if (engine::Time::deltaTime <= 0) continue;
        timer -= engine::Time::deltaTime;
        // The target may be sunk by another tower or sail off while being aimed at; the attempt
        // then ends without a shot, and `done` is still set so that the search goes on.
        if (!target || !target->gameObject()->activeSelf()) break;
        const engine::Vector2 aim = AimPoint(Flat(target->position()), FlatRight(target.get()));
        if (towerAxis)
            towerAxis->SetRotation(TurnTowards(towerAxis->rotation(), AimRotation(Flat(transform()->position()) - aim),
                                               rotationSpeed));
        if (timer < 0) {
            Shoot();
            break;
        }
    }
    if (done) *done = true;
}

void BotBattleShip::Shoot() {
    // Asked again because play can end while the tower is still aiming.
    if (!ScoreManagerBattleSea::instance || !ScoreManagerBattleSea::instance->isInGame()) return;
    Fire();
}

// ---- ships ----

void ShipBattleSea::OnEnable() {
    // Undoes what a sinking left behind: movement, collider, size and roofs. The colour is
    // restored earlier, when the fade ends.
    isMove = true;
    if (mainCollider) mainCollider->SetEnabled(true);
    transform()->SetLocalScale({1, 1, 1});
    for (auto& roof : diagonalRoofs)
        if (roof) roof->SetActive(true);
}

void ShipBattleSea::FixedUpdate() {
    if (!isMove) return;
    const engine::Vector3 step = transform()->right() * (speed * engine::Time::fixedDeltaTime);
    transform()->SetPosition(transform()->position() + step);
    // Compares the ship's x with that of its lane, the point it set out from.
    if (rightSpawnPos && SailedOff(transform()->position().x, rightSpawnPos->transform()->position().x)) ReturnShip();
}

void ShipBattleSea::OnTriggerEnter2D(engine::Collider2D* other) {
    // a bullet already spent on a ship beside this one sinks nothing more
    if (!isMove || !other || !other->gameObject()->activeSelf() || !other->GetComponent<BulletBattleShip>()) return;
    // Switching the bullet off first marks it as spent, both for a second ship touched in the same
    // step and for the tower's flight timer.
    other->gameObject()->SetActive(false);
    SpawnEffect(destroyEffect, transform()->position());
    ShipWreck(other->gameObject());
}

// Must run once per trip: a ship stored twice could be launched again while still afloat. Clearing
// isMove keeps FixedUpdate from returning it a second time.
void ShipBattleSea::ReturnShip() {
    isMove = false;
    if (rightSpawnPos) rightSpawnPos->ReturnShipToList(this);
    gameObject()->SetActive(false);
}

void ShipBattleSea::ShipWreck(engine::GameObject* bullet) {
    // Stops the ship and makes it ignore further bullets during the two seconds it takes to sink.
    isMove = false;
    if (mainCollider) mainCollider->SetEnabled(false);
    for (auto& roof : diagonalRoofs)
        if (roof) roof->SetActive(false);
    // The callback runs two seconds later, so it holds checked references and not a bare `this`,
    // in case the ship is gone by then.
    engine::Ref<ShipBattleSea> self(this);
    if (spriteRenderer) {
        engine::Ref<engine::SpriteRenderer> hull = spriteRenderer;
        TweenStore::DFadeSpriteRenderer(spriteRenderer.get(), 0, 2, 0, engine::Ease::OutSine, [self, hull] {
            if (hull) hull->color = engine::Color::white();
            if (self) self->ReturnShip();
        });
    }
    TweenStore::DScale(transform(), {0.5f, 0.5f, 0.5f}, 2, engine::Ease::InSine);
    AudioManagerBattleSea::PlayShared(&AudioManagerBattleSea::hitShip);
    int seat = 0;
    // a ship sunk after play changes no score and shows no label
    if (ScoreManagerBattleSea::instance && ScoreManagerBattleSea::instance->AddScoreByWreckBoat(bullet, seat, myIndex))
        ScoreManagerBattleSea::instance->EffectAt(seat, myIndex);
    ShakeMainCamera();
}

// ---- lanes ----

void SpawnLaneBattleSea::Awake() {
    // Ships are made once and reused. Their order in totalShip matters, since GetShipsStore takes
    // a ship's place in the store for its colour. A prefab without a ShipBattleSea stays inactive
    // and is not stored.
    for (const engine::Prefab& ship : totalShip) {
        engine::GameObject* go = engine::Instantiate(ship, transform()->position(), engine::Quaternion::identity());
        if (!go) continue;
        go->SetActive(false);
        auto* s = go->GetComponent<ShipBattleSea>();
        if (!s) continue;
        s->rightSpawnPos = this;
        shipsStore.push_back(s);
        made_.push_back(s);
    }
}

void SpawnLaneBattleSea::Start() { StartCoroutine(SpawnShip()); }

// Leaves out the ship at index `seat`, the caller's own colour. This holds only while the store is
// in its first order, so call it before the lane launches anything; returned ships are added at
// the end.
std::vector<engine::Ref<engine::Transform>> SpawnLaneBattleSea::GetShipsStore(int seat) const {
    std::vector<engine::Ref<engine::Transform>> out;
    for (size_t i = 0; i < shipsStore.size(); ++i)
        if (static_cast<int>(i) != seat && shipsStore[i]) out.push_back(shipsStore[i]->transform());
    return out;
}

void SpawnLaneBattleSea::ReturnShipToList(ShipBattleSea* ship) {
    if (ship) shipsStore.push_back(ship);
}

engine::Routine SpawnLaneBattleSea::SpawnShip() {
    co_await engine::WaitForSeconds{engine::Random::Range(spawnAfter.x, spawnAfter.y)};
    // Launches go on whether or not play is open. When all the ships are out, the round is skipped
    // and the next wait begins.
    while (true) {
        if (!shipsStore.empty()) {
            const int i = engine::Random::Range(0, static_cast<int>(shipsStore.size()));
            engine::Ref<ShipBattleSea> ship = shipsStore[static_cast<size_t>(i)];
            // Leaves the store before it sails, so the same ship cannot be drawn again until it
            // returns.
            shipsStore.erase(shipsStore.begin() + i);
            if (ship) {
                const engine::Vector3 lane = transform()->position();
                // The integer range excludes 2, so the offset is -0.8, 0 or 0.8: a lane at y = 2
                // launches at 1.2, 2 or 2.8.
                const engine::Vector2 at{lane.x, lane.y + 0.8f * static_cast<float>(engine::Random::Range(-1, 2))};
                ship->transform()->SetPosition({at.x, at.y, 0});
                ship->transform()->SetRotation(engine::Quaternion::Euler(0, 0, LaunchHeading(Flat(lane), at)));
                ship->gameObject()->SetActive(true);
                // Has to follow SetActive, because OnEnable sets the scale to 1 and would
                // overwrite it.
                ship->transform()->SetLocalScale({0.8f, 0.8f, 1});
            }
        }
        co_await engine::WaitForSeconds{engine::Random::Range(spawnDelay.x, spawnDelay.y)};
    }
}

}  // namespace BriskoGames::BattleSea
