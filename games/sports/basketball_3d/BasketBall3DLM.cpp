/*
 * Runs a timed basketball match between two courts, one for each seat. When the count-down ends,
 * the level manager starts the game, a one-second clock and both courts. A court turns a swipe, or
 * one made up for the computer, into the velocity of a waiting ball; the ball reports a goal
 * through a callback to its court, which passes it to the level manager's score. Delayed calls
 * find the level manager through its static instance and do nothing if it has gone.
 */
#include "games/sports/basketball_3d/BasketBall3DLM.h"

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "framework/utils/TransformUtility.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames::_3dBasketball {

namespace {
constexpr float kHintRayLength = 1000000;
constexpr float kCanvasReferenceWidth = 1080, kCanvasReferenceHeight = 1920, kCanvasMatch = 0.5f;
constexpr float kMachineMinWait = 0.5f, kMachineMaxWait = 1.5f;
constexpr float kMachineSideways = 100;
constexpr float kHumanMinSwipeBlue = 150, kHumanMinSwipeRed = 400, kSwipeTime = 0.5f;

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

// A missing court is logged and comes back as null, so the other court is still started.
CourtController* CourtBelow(engine::Transform* root, const char* name) {
    engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(root, name);
    CourtController* court = t ? t->gameObject()->GetComponent<CourtController>() : nullptr;
    if (!court) Orvex::Contemplator::E("BasketBall3DLM: no court", name, "below the level manager");
    return court;
}
}  // namespace

// ---- the level manager ----

void BasketBall3DLM::Start() {
    // The callback captures nothing and looks the manager up when it runs, because the scene may
    // have been left during the count-down.
    UICountDown::StartCountdown([] {
        GameManager::StartGame(true);
        BasketBall3DLM* lm = instance.get();
        if (!lm) return;
        lm->UpdateUI();
        lm->clock_ = Orvex::LWatcher::RunMeEveryNSeconds([] {
            if (BasketBall3DLM* m = instance.get()) m->TimeTick();
        }, 1, false);
        // Courts start only here, after StartGame, so neither a swipe nor the computer can throw
        // during the count-down.
        for (const char* name : {"TopCourt", "BottomCourt"})
            if (CourtController* court = CourtBelow(lm->transform(), name)) court->Initialize();
    });
}

void BasketBall3DLM::OnDestroy() { Orvex::LWatcher::StopLocalCoroutine(clock_); }

void BasketBall3DLM::TimeTick() {
    timeLeft -= 1;
    if (timeLeft <= 0) {
        // An empty winner means a draw; otherwise 0 is player 1 and any other value player 2.
        if (std::optional<int> winner = Winner(p1Score, p2Score))
            GameManager::DeclareGamesWinner(*winner == 0 ? Player::PLAYER_1 : Player::PLAYER_2, p1Score, p2Score, 0, 0, -1, false);
        else
            GameManager::DeclareGamesDraw(p1Score, p2Score, 0, 0, -1, false);
        // the clock stops at zero rather than counting on below it behind the result
        timeLeft = 0;
        Orvex::LWatcher::StopLocalCoroutine(clock_);
        // Cleared so that OnDestroy does not pass on the handle of a clock already stopped.
        clock_ = nullptr;
    }
    UpdateUI();
}

void BasketBall3DLM::UpdateUI() {
    const std::string time = TimeLabel(timeLeft);
    SetLabel(toptime, time);
    SetLabel(bottomtime, time);
    // The top of the screen belongs to player 2 and the bottom to player 1.
    SetLabel(topscore, std::to_string(p2Score));
    SetLabel(bottomscore, std::to_string(p1Score));
}

void BasketBall3DLM::Score(bool isPlayer2) {
    // A ball still in the air may drop in when the game is no longer playing; it then adds no
    // point and raises no cheer.
    if (!GameManager::IsPlaying()) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(cheer);
    (isPlayer2 ? p2Score : p1Score) += 1;
    UpdateUI();
}

// ---- a court ----

bool CourtController::Computer() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

// Measures the canvas, links the basket, camera and balls, then starts either the computer's
// throws or the swipe handler. Without balls it returns early and initialized_ stays false, which
// also keeps LateUpdate from laying out keys.
void CourtController::Initialize() {
    const auto [w, h] = Orvex::Supporter::GetCanvasReferencedSize(kCanvasReferenceWidth, kCanvasReferenceHeight, kCanvasMatch);
    vw = w;
    vh = h;
    if (balls.empty()) return;
    if (engine::Transform* b = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Basket"))
        if (auto* basket = b->gameObject()->GetComponent<BasketController>()) basket->balls = balls;
    if (engine::Transform* c = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Camera"))
        camera = c->gameObject()->GetComponent<engine::Camera>();
    // The callback holds a plain pointer to this court, so the court has to be alive whenever one
    // of its balls scores.
    for (const auto& ball : balls)
        if (engine::GameObject* go = ball.get())
            if (auto* bc = go->GetComponent<BallController>()) bc->goal = [this] { ReportGoal(); };
    initialized_ = true;
    if (Computer()) {
        MachineMoves();
        return;
    }
    // the zone is in shares of the screen, and so is the distance: of its diagonal
    const float minSwipe = (isPlayer2 ? kHumanMinSwipeRed : kHumanMinSwipeBlue) / Orvex::Supporter::pxDiagonal();
    // Blue listens to the lower half of the screen and red to the upper. On a diagonal of 2000
    // pixels the shortest swipe is 150 / 2000 = 0.075 for blue and 400 / 2000 = 0.2 for red.
    key = Orvex::TouchSupporter::RecognizeSwipe([this](const Orvex::TouchSupporter::TouchResultInfo& info) { Swipe(info); }, 1,
                                                 std::numeric_limits<int>::max(), true, minSwipe, kSwipeTime, 0, 1,
                                                 isPlayer2 ? 0.5f : 0.f, isPlayer2 ? 1.f : 0.5f);
}

void CourtController::OnDestroy() {
    // Only a human's court has a key, and only the computer's has a scheduled throw. Both
    // callbacks capture this court, so they have to end with it.
    if (key) Orvex::TouchSupporter::StopHandler(*key);
    Orvex::LWatcher::StopLocalCoroutine(machine_);
}

void CourtController::Swipe(const Orvex::TouchSupporter::TouchResultInfo& info) {
    if (!SwipeThrows(info.direction(), isPlayer2)) return;
    Shoot(info, false);
}

// Uses the camera unchecked, so callers test it first, as Shoot does.
engine::Ray CourtController::ImageRay(engine::Vector2 image) const {
    const engine::Vector2 s = CourtImageToScreen(image, static_cast<float>(engine::Screen::width),
                                                 static_cast<float>(engine::Screen::height), isPlayer2);
    return camera->ScreenPointToRay({s.x, s.y, 0});
}

bool CourtController::IsWaiting(const engine::GameObject* ball) const {
    // Measured in the court's own space, so the rack's limit holds however the court is placed or
    // turned.
    return ball && transform()->InverseTransformPoint(ball->transform()->position()).z < kRackZ;
}

// Picks a ball by the ray under the swipe's start, then works out its velocity: the computer's
// from the swipe's direction and speed, a human's from the point the swipe's end hits. The ball's
// motion is changed only after the last early return, so a failed throw leaves it as it was.
void CourtController::Shoot(const Orvex::TouchSupporter::TouchResultInfo& info, bool isMachine) {
    if (!camera.get()) return;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    const engine::Ray start = ImageRay(ScreenToCourtImage(info.startPoint, w, h, vw, vh, isPlayer2));
    std::vector<BallPick> picks;
    picks.reserve(balls.size());
    // Every ball gets an entry, even a missing one, because the chosen index is used on balls
    // afterwards; skipping one would throw the wrong ball.
    for (const auto& ball : balls) {
        engine::GameObject* go = ball.get();
        const engine::Vector3 at = go ? go->transform()->position() : engine::Vector3{};
        picks.push_back({at, go ? transform()->InverseTransformPoint(at).z : 0.f});
        if (!go) picks.back().localZ = 0;  // a missing ball never waits
    }
    const std::optional<int> chosen = ChooseBall(picks, start.origin, start.direction, isMachine);
    if (!chosen) return;
    engine::GameObject* ball = balls[static_cast<size_t>(*chosen)].get();
    auto* rb = ball ? ball->GetComponent<engine::Rigidbody>() : nullptr;
    if (!rb) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(popSound);
    engine::Vector3 v;
    if (isMachine) {
        v = ComputerThrowVelocity(info.direction(), info.velocity().magnitude());
    } else {
        const engine::Ray end = ImageRay(ScreenToCourtImage(info.endPoint, w, h, vw, vh, isPlayer2));
        engine::RaycastHit hit;
        // A human's swipe has to end over something on the Hint layer, since the hit point is the
        // throw's aim.
        if (!engine::Physics::Raycast(end.origin, end.direction, hit, kHintRayLength, engine::LayerMask::GetMask({"Hint"}))) return;
        v = HumanThrowVelocity(hit.point, rb->position());
    }
    rb->WakeUp();
    rb->SetVelocity(v);
    rb->SetUseGravity(true);
}

// Throws at once, then schedules itself again after 0.5 to 1.5 seconds whether or not a ball was
// thrown. OnDestroy ends the chain through machine_.
void CourtController::MachineMoves() {
    const float h = static_cast<float>(engine::Screen::height);
    const MachineSwipe s = MakeMachineSwipe(engine::Random::Range(-kMachineSideways, kMachineSideways), h);
    const float now = engine::Time::timeF();
    // The end time is set ahead by the swipe's duration, which gives the made-up swipe a speed
    // without waiting for it to happen.
    Shoot(Orvex::TouchSupporter::TouchResultInfo({s.start.x, s.start.y, 0}, {s.end.x, s.end.y, 0}, now, now + s.duration), true);
    machine_ = Orvex::LWatcher::Schedule([this] { MachineMoves(); }, engine::Random::Range(kMachineMinWait, kMachineMaxWait));
}

void CourtController::ReportGoal() {
    if (BasketBall3DLM* lm = BasketBall3DLM::instance.get()) lm->Score(isPlayer2);
}

engine::GameObject* CourtController::NearestWaitingBall() const {
    engine::GameObject* best = nullptr;
    float bestDistance = 0;
    // Nearness is measured from the camera, or from the court itself when there is no camera.
    const engine::Vector3 eye = camera.get() ? camera->transform()->position() : transform()->position();
    for (const auto& ball : balls) {
        engine::GameObject* go = ball.get();
        if (!IsWaiting(go)) continue;
        // Squared distances order the balls just as true ones would, without a root. On a tie the
        // earlier ball stays.
        const float d = (go->transform()->position() - eye).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = go;
            bestDistance = d;
        }
    }
    return best;
}

// The seat's keys press where its nearest waiting ball shows, so a key swipe picks that ball;
// the point moves only between swipes, since a new layout lifts a held finger.
void CourtController::LateUpdate() {
    if (!initialized_ || Computer() || !camera.get()) return;
    const int seat = isPlayer2 ? 1 : 0;
    if (engine::Input::GetKey(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action))) return;
    engine::GameObject* ball = NearestWaitingBall();
    // With no ball waiting, the last layout stays in place.
    if (!ball) return;
    const engine::Vector3 s = camera->WorldToScreenPoint(ball->transform()->position());
    const engine::Vector2 point{s.x, s.y};
    // Compared with the point last laid out, not last seen, so slow drift still adds up: at 0.4
    // pixels a frame the third frame, at 1.2, lays the keys out anew.
    if (keyPoint_ && engine::Vector2::Distance(*keyPoint_, point) < 1) return;
    keyPoint_ = point;
    engine::SeatLayout layout;
    layout.taps.push_back({point, engine::SeatKey::Action, "throw"});
    layout.dragSpeed = keyDragSpeed;
    engine::SeatKeys::SetLayout(seat, layout);
}

// ---- the basket ----

void BasketController::Start() {
    engine::Transform* t = transform();
    // One period covers one way, so there and back takes two. The linear ease keeps the basket's
    // pace even up to each turn.
    tween = engine::DOLocalMoveX(t, t->localPosition().x + travel, period)->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Yoyo);
}

// ---- a ball ----

void BallController::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Goal")) return;
    const float now = engine::Time::timeF();
    // The time is stored only for a basket that counts, so a refused touch does not shift the
    // moment the next one is measured from.
    if (!BasketCounts(last, now)) return;
    last = now;
    if (goal) goal();
}

void BallController::OnCollisionEnter(const engine::Collision& collision) {
    // Bumping a solid part tagged Goal only makes a sound; scoring comes from the trigger.
    if (collision.collider && collision.collider->gameObject()->CompareTag("Goal")) Orvex::AudioAgent::PlaySoundIfAllowed(kickSound);
}

}  // namespace MultiplayerGames::_3dBasketball
