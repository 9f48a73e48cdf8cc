/*
 * Runs a dodging game in which waves of cars cross the roads and the last figure standing wins.
 * After the count-down a coroutine takes the wave's size and spawns the cars, which drive to
 * parking places and then cross in groups, each after a blinking lane warning. A car that finishes
 * crossing asks the manager whether the wave is over, and that check starts the next coroutine, so
 * the waves feed themselves until a result is shown. Hits remove figures and schedule a separate
 * check for the winner. The steps are timed callbacks whose delays depend on each other.
 */
#include "games/action/traffic/TrafficManager.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames {

namespace {
using TrafficRules::Edge;

// a computer figure re-plans this often
constexpr float kPlanMin = 0.8f, kPlanMax = 1.2f;
// a wave's cars drive in, warn and cross on these clocks
constexpr float kDriveIn = 1;
constexpr float kLaneShowsAfter = 0.9f;
constexpr float kFade = 0.25f;
constexpr float kLaneAlpha = 0.3f;
constexpr float kBlink = 0.2f;
// One yoyo loop is a single rise or fall, so six give three rises and three falls and end back at
// zero; an odd count would end lit.
constexpr int kBlinks = 6;
constexpr float kFirstGroupAfter = 1.5f;
// Longer than kLeavesWaveAfter, so the group sent before has left listCarInMap when the next is
// chosen; with a gap below 1.5 the same cars could be picked again.
constexpr float kNextGroupAfter = 1.9f;
constexpr int kGroupSteps = 4;
constexpr float kEngineSoundAfter = 0.1f;
constexpr float kCrossAfter = 1;
constexpr float kCrossTime = 2;
constexpr float kLeavesWaveAfter = 1.5f;
constexpr float kNextWaveAfter = 0.25f;
// The check stays closed for kNextWaveAfter plus this, 1.25 seconds in all. That is shorter than
// the 1.9 between groups, so the next group's arrival finds it open again.
constexpr float kCheckReopensAfter = 1;
constexpr float kWinnerCheckAfter = 0.5f;
constexpr float kResultDelay = 0.5f;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

template <typename T>
void Erase(std::vector<engine::Ref<T>>& list, const T* item) {
    // Dead references go too. The item is only compared, never dereferenced, so a null from an
    // already destroyed object does no harm.
    list.erase(std::remove_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return !r || r.get() == item; }),
               list.end());
}

// fades, then blinks `blinks` times toward `alpha`, then fades out
void Blink(engine::SpriteRenderer* sprite, float alpha) {
    if (!sprite) return;
    auto s = engine::DOTween::Sequence();
    s->Append(engine::DOFade(sprite, 0, kFade));
    s->Append(engine::DOFade(sprite, alpha, kBlink)->SetLoops(kBlinks, engine::LoopType::Yoyo)->SetEase(engine::Ease::Linear));
    s->Append(engine::DOFade(sprite, 0, kBlink));
    s->SetTarget(sprite);
}
}  // namespace

// ---- the figures ----

void HumanTrafficGame::Start() {
    Character::Start();
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) animator = a;
    if (machineControlled && joystick) joystick->gameObject()->SetActive(false);
}
void HumanTrafficGame::StopAnim() {
    if (animator) animator->Play("PlayerStand");
}
void HumanTrafficGame::RunAnim() {
    if (animator) animator->Play("PlayerRun");
}
void HumanTrafficGame::Update() {
    // Starts the planning once; from then on Moves reschedules itself, and a second start would
    // leave two chains steering the same figure.
    if (machineControlled && !planned_) {
        planned_ = true;
        Moves();
    }
    Character::Update();
}
// Draws a new direction and books its own next call 0.8 to 1.2 seconds later. The captured
// reference goes null with the figure, which ends the chain.
void HumanTrafficGame::Moves() {
    engine::Ref<HumanTrafficGame> self(this);
    machineControllingCoroutine = Orvex::LWatcher::Schedule(
        [self] {
            if (self) self->Moves();
        },
        engine::Random::Range(kPlanMin, kPlanMax));
    ChangeVelocity({engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)});
}

// ---- the cars ----

void CarTrafficManager::HandleMoveCar() {
    const TrafficRules::Parking p = TrafficRules::ParkingFor(Flat(transform()->localPosition()));
    parkingNumber = p.number;
    engine::DOLocalMove(transform(), {p.place.x, p.place.y, transform()->localPosition().z}, kDriveIn)
        ->SetEase(engine::Ease::InOutQuad);
}

// Times one car's crossing from this call: the engine sound at 0.1 seconds, the start at 1,
// leaving the wave's count at 1.5 and the arrival at 3. The warning blinks for 0.25 + 6 * 0.2 +
// 0.2 = 1.65 seconds, so it still shows when the car sets off.
void CarTrafficManager::HandleCarPassing(engine::GameObject* car) {
    TrafficManager* m = TrafficManager::Instances.get();
    if (!m || !car) return;
    const auto found = std::find_if(m->listCarInMapFake.begin(), m->listCarInMapFake.end(),
                                    [car](const engine::Ref<engine::GameObject>& c) { return c.get() == car; });
    if (found == m->listCarInMapFake.end()) {
        engine::Log::Error("Car not found in listCarInMapFake.");
        return;
    }
    // The car's place in listCarInMapFake is also its lane's place in listRedLaneInMap. That holds
    // only while both lists grow in step and neither loses an entry in mid-wave, so a crossing car
    // is dropped from listCarInMap alone.
    const size_t i = static_cast<size_t>(found - m->listCarInMapFake.begin());
    if (i >= m->listRedLaneInMap.size()) {
        engine::Log::Error("Invalid index: " + std::to_string(i) + ". listRedLaneInMap has " +
                           std::to_string(m->listRedLaneInMap.size()) + " elements.");
        return;
    }
    if (engine::GameObject* lane = m->listRedLaneInMap[i].get()) {
        if (lane->transform()->childCount() > 0) {
            engine::Transform* arrow = lane->transform()->GetChild(0);
            const engine::Vector2 nudge = TrafficRules::ArrowNudge(parkingNumber);
            arrow->SetLocalPosition({nudge.x, nudge.y, 0});
            arrow->gameObject()->SetActive(true);
            Blink(arrow->gameObject()->GetComponent<engine::SpriteRenderer>(), 1);
        }
        Blink(lane->GetComponent<engine::SpriteRenderer>(), kLaneAlpha);
    }
    engine::Ref<CarTrafficManager> self(this);
    Orvex::Commons::SetTimeout(this, [self] { Orvex::AudioAgent::PlaySoundIfAllowed(self->audioCar); }, kEngineSoundAfter);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            const engine::Vector3 at = self->transform()->localPosition();
            const engine::Vector2 end = TrafficRules::CrossingEnd(self->parkingNumber, Flat(at));
            engine::DOLocalMove(self->transform(), {end.x, end.y, at.z}, kCrossTime)->OnComplete([self] {
                if (!self) return;
                // The car left listCarInMap 1.5 seconds earlier, so the check does not count it
                // although it still exists here.
                if (TrafficManager* tm = TrafficManager::Instances.get()) tm->CheckAmountCarInMap(self->gameObject());
                engine::Destroy(self->gameObject());
            });
        },
        kCrossAfter);
    // still crossing, but out of the wave's count: the next group may start
    engine::Ref<engine::GameObject> carRef(car);
    Orvex::Commons::SetTimeout(
        this,
        [carRef] {
            if (TrafficManager* tm = TrafficManager::Instances.get()) Erase(tm->listCarInMap, carRef.get());
        },
        kLeavesWaveAfter);
}

void CarTrafficManager::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    auto* figure = other->gameObject()->GetComponent<HumanTrafficGame>();
    TrafficManager* m = TrafficManager::Instances.get();
    if (!figure || !m) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(audioHit);
    m->FigureHit(figure);
}

// ---- the level manager ----

void TrafficManager::Awake() {
    Instances = this;
    if (skipToEnd) skipToEnd->SetActive(false);
    // Without a value the figures keep the flags they have. The swap trades positions only, so the
    // order of the list stays as it was.
    if (const auto machine = TrafficRules::MachineFigures(GameManager::levelMode)) {
        for (size_t f = 0; f < players.size() && f < machine->size(); ++f)
            if (players[f]) players[f]->machineControlled = (*machine)[f];
        if (TrafficRules::SwapsSecondAndFourth(GameManager::levelMode) && players.size() > 3 && players[1] && players[3]) {
            const engine::Vector3 at = players[1]->transform()->position();
            players[1]->transform()->SetPosition(players[3]->transform()->position());
            players[3]->transform()->SetPosition(at);
        }
    }
    engine::Ref<TrafficManager> self(this);
    UICountDown::StartCountdown([self] {
        GameManager::StartGame(true);
        if (!self) return;
        self->amountCar = 0;
        self->StartCoroutine([self]() { return self->SpawnCarsCoroutine(); });
    });
}

engine::Routine TrafficManager::SpawnCarsCoroutine() {
    co_await engine::NextFrame{};
    // Read before Next, which may change currentTurn, so the second message names the turn just
    // finished. The size is taken from the wave after the call in both cases, so a waiting turn
    // goes on to spawn as well.
    const int turn = wave.currentTurn;
    if (!wave.Next())
        engine::Log::Info("Turn " + std::to_string(wave.currentTurn) + " đang chờ... " + std::to_string(wave.waitTurns) + "/" +
                          std::to_string(wave.requiredWait) + " lượt.");
    else
        engine::Log::Info("Turn " + std::to_string(turn) + " hoàn tất. amountCar = " + std::to_string(wave.amountCar));
    amountCar = wave.amountCar;
    HandleRandomSpawnCar(amountCar);
}

const std::vector<engine::Ref<engine::Transform>>& TrafficManager::PointsOf(Edge edge) const {
    switch (edge) {
        case Edge::Top: return listSpawnPointTop;
        case Edge::Bottom: return listSpawnPointDown;
        case Edge::Left: return listSpawnPointLeft;
        case Edge::Right: return listSpawnPointRight;
    }
    return listSpawnPointTop;
}

void TrafficManager::HandleRandomSpawnCar(int count) {
    // Once a result shows, no car is made and no crossing is timed, which is where the chain of
    // waves stops.
    if (isShowResult || listCar.empty()) return;
    // drawn from the points still free, so a wave never stalls on its draws; a wave larger than
    // the crossing's points is cut to them
    std::vector<TrafficRules::Point> free;
    // Missing points are skipped but the others keep their index, because LaneOf needs the point's
    // place in its edge's list.
    for (Edge edge : TrafficRules::kEdges)
        for (int i = 0; i < static_cast<int>(PointsOf(edge).size()); ++i)
            if (PointsOf(edge)[static_cast<size_t>(i)]) free.push_back({edge, i});
    const std::vector<TrafficRules::Point> points = TrafficRules::DrawPoints(free, count, engine::Random::Shared());
    if (static_cast<int>(points.size()) < count) engine::Log::Warning("Không thể tìm thấy vị trí spawn hợp lệ.");
    for (const TrafficRules::Point& p : points) {
        const engine::Prefab& prefab = listCar[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listCar.size())))];
        engine::Transform* point = PointsOf(p.edge)[static_cast<size_t>(p.index)].get();
        const int lane = TrafficRules::LaneOf(p.edge, p.index);
        // every car its own entry, also on a lane still fading out from the wave before: a car
        // without one would never cross
        if (lane >= 0 && lane < static_cast<int>(listRedLane.size()) && listRedLane[static_cast<size_t>(lane)])
            HandleShowRedLane(listRedLane[static_cast<size_t>(lane)].get());
        engine::GameObject* car = engine::Instantiate(prefab, point->position(), point->rotation(), transform());
        if (!car) continue;
        car->transform()->SetLocalScale({1, 1, 1});
        listCarInMap.emplace_back(car);
        listCarInMapFake.emplace_back(car);
        car->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, TrafficRules::TurnOn(p.edge)));
        if (auto* c = car->GetComponent<CarTrafficManager>()) c->HandleMoveCar();
    }
    HandleTurnCarMove();
}

// Records the lane at once but shows it 0.9 seconds later, since HandleCarPassing finds lanes by
// the order of these entries. The alpha is zeroed before the fade, so a lane lights up from
// nothing to 0.3.
void TrafficManager::HandleShowRedLane(engine::GameObject* obj) {
    listRedLaneInMap.emplace_back(obj);
    engine::Ref<engine::GameObject> lane(obj);
    Orvex::Commons::SetTimeout(
        this,
        [lane] {
            if (!lane) return;
            lane->SetActive(true);
            if (auto* sprite = lane->GetComponent<engine::SpriteRenderer>()) {
                sprite->color.a = 0;
                engine::DOFade(sprite, kLaneAlpha, kFade);
            }
        },
        kLaneShowsAfter);
}

void TrafficManager::HandleTurnCarMove() {
    engine::Ref<TrafficManager> self(this);
    Orvex::Commons::SetTimeout(this, [self] { self->CrossingStep(0); }, kFirstGroupAfter);
}

void TrafficManager::CrossingStep(int step) {
    std::erase_if(listCarInMap, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    if (listCarInMap.empty()) return;
    std::vector<int> numbers;
    for (const auto& c : listCarInMap)
        if (auto* car = c->GetComponent<CarTrafficManager>()) numbers.push_back(car->parkingNumber);
    const int p = TrafficRules::NextGroup(numbers);
    engine::Log::Info("minParkingNumber: " + std::to_string(p));
    std::vector<engine::GameObject*> group;
    for (const auto& c : listCarInMap)
        if (auto* car = c->GetComponent<CarTrafficManager>(); car && car->parkingNumber == p) group.push_back(c.get());
    engine::Log::Info("carsWithMinParking: " + std::to_string(group.size()));
    if (group.empty()) return;
    for (engine::GameObject* car : group) HandleCarMove(car);
    if (step + 1 < kGroupSteps) {
        engine::Ref<TrafficManager> self(this);
        Orvex::Commons::SetTimeout(this, [self, step] { self->CrossingStep(step + 1); }, kNextGroupAfter);
    }
}

void TrafficManager::HandleCarMove(engine::GameObject* car) {
    if (auto* c = car ? car->GetComponent<CarTrafficManager>() : nullptr) c->HandleCarPassing(car);
}

// Called by each car that arrives, but the flag lets just the first of a group through, so cars
// arriving together start one wave and not several. While another group is still to cross, the
// list is not empty, and the call only closes the flag and reopens it later.
void TrafficManager::CheckAmountCarInMap(engine::GameObject*) {
    if (!canCallCheckAmountCarInMap) return;
    canCallCheckAmountCarInMap = false;
    std::erase_if(listCarInMap, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    if (listCarInMap.empty()) {
        // Both paired lists are emptied in this same pass, which keeps their indices matched for
        // the next wave.
        listRedLaneInMap.clear();
        for (const auto& lane : listRedLane) {
            if (!lane) continue;
            engine::Ref<engine::GameObject> l = lane;
            if (auto* sprite = lane->GetComponent<engine::SpriteRenderer>())
                engine::DOFade(sprite, 0, kFade)->OnComplete([l] {
                    if (l) l->SetActive(false);
                });
            else lane->SetActive(false);
        }
        listCarInMapFake.clear();
    }
    engine::Ref<TrafficManager> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            // The new wave waits 0.25 seconds, as long as the lanes' fade-out, and its own lanes
            // appear 0.9 seconds after that, when the old ones have been switched off.
            if (self->listCarInMap.empty()) self->StartCoroutine([self]() { return self->SpawnCarsCoroutine(); });
            Orvex::Commons::SetTimeout(self.get(), [self] { self->canCallCheckAmountCarInMap = true; }, kCheckReopensAfter);
        },
        kNextWaveAfter);
}

void TrafficManager::FigureHit(HumanTrafficGame* figure) {
    // The name is kept before the figure is destroyed, because CheckAmountPlayer needs it when
    // nobody remains. Taking the figure off the list now keeps it out of the test for remaining
    // people below.
    lastHit = figure->gameObject()->name();
    Erase(players, figure);
    engine::Destroy(figure->gameObject());
    // the check belongs to the manager, so it runs even when the car is gone first
    engine::Ref<TrafficManager> self(this);
    // Say the last two figures are hit 0.2 seconds apart: the check 0.5 seconds after the first
    // hit finds nobody left, and lastHit names the second.
    Orvex::Commons::SetTimeout(this, [self] { self->CheckAmountPlayer(); }, kWinnerCheckAfter);
    const bool peopleOut = std::none_of(players.begin(), players.end(), [](const auto& p) { return p && !p->machineControlled; });
    if (peopleOut && skipToEnd && !isShowResult) skipToEnd->SetActive(true);
}

void TrafficManager::CheckAmountPlayer() {
    if (isShowResult) return;
    std::erase_if(players, [](const engine::Ref<HumanTrafficGame>& p) { return !p; });
    // the last figures all went within one check: the one hit last outlasted the rest
    const std::string left = players.size() == 1 ? players[0]->gameObject()->name() : players.empty() ? lastHit : "";
    const auto w = TrafficRules::WinOf(left);
    if (!w) return;
    // Set before declaring, so checks queued by other hits and the skip button cannot declare a
    // second winner.
    isShowResult = true;
    GameManager::DeclareGamesWinner(w->winner, w->scores[0], w->scores[1], w->scores[2], w->scores[3], kResultDelay, true);
}

void TrafficManager::OnClickToEnd() {
    if (isShowResult) return;
    std::erase_if(players, [](const engine::Ref<HumanTrafficGame>& p) { return !p; });
    if (players.empty()) {
        engine::Log::Error("Danh sách players rỗng hoặc chưa được khởi tạo.");
        return;
    }
    isShowResult = true;
    // Each surviving figure has an equal chance, so skipping settles the round by lot instead of
    // playing the remaining waves.
    const auto& pick = players[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(players.size())))];
    if (const auto w = TrafficRules::WinOf(pick->gameObject()->name()))
        GameManager::DeclareGamesWinner(w->winner, w->scores[0], w->scores[1], w->scores[2], w->scores[3], -1, false);
}

}  // namespace MultiplayerGames
