/*
 * Runs a bowling match as a loop of turns kept in `turns`. Reset lifts the ball, drops it and
 * starts the swing; a swipe gathered by Update, or the computer's timer, ends in Throw, which
 * gives the ball to the physics and schedules EndTurn. EndTurn counts the pins and either calls
 * Reset for the next side or EndGame. The ball is moved by tweens while its body is kinematic and
 * by physics after a throw, so each hand-over stops the tweens first. PinsManager must have run
 * Start before its Reset or its count has any effect.
 */
#include "games/sports/bowling/BallController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SeatKeys.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Instructions.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/PlayersTurn.h"

namespace MultiplayerGames::Bowling {

namespace {
constexpr engine::Color kBlueBackground{0.346f, 0.5636f, 0.9056f, 1};
constexpr engine::Color kRedBackground{0.9058f, 0.5337f, 0.345f, 1};
constexpr float kBackgroundTime = 0.3f, kCameraTurnTime = 0.2f, kSpinStopTime = 0.2f;
// Has to equal the pitch the scene builds its camera with, since Reset turns the camera to this
// value and would otherwise tip the view.
constexpr float kCameraPitch = 23;
// Longer than the ball's 0.5 second drop, so the computer throws from the swing: with a 1 second
// wait the ball has been swinging for half a second.
constexpr float kComputerMinWait = 1, kComputerMaxWait = 1.5f;
constexpr float kResultDelay = 1;

void Stop(engine::TweenPtr& t) {
    if (t) t->Kill();
    t = nullptr;
}
}  // namespace

// ---- the pins ----

void PinsManager::Start() {
    pos.clear();
    for (engine::Transform* t : transform()->children()) pos.push_back(t->localPosition());
}

// Works only on children whose place Start saved; before Start `pos` is empty and nothing moves.
void PinsManager::Reset() {
    const auto& pins = transform()->children();
    for (size_t i = 0; i < pins.size() && i < pos.size(); ++i) {
        engine::Transform* t = pins[i];
        t->SetLocalPosition(pos[i]);
        t->SetLocalRotation(engine::Quaternion::identity());
        if (auto* rb = t->gameObject()->GetComponent<engine::Rigidbody>()) {
            // The body gets the same world pose as the transform and loses its speed, or a pin
            // knocked over last turn would carry its old motion into the new one. Sleep comes
            // last, once the pin is still.
            rb->SetPosition(t->position());
            rb->SetRotation(t->rotation());
            rb->SetVelocity({});
            rb->SetAngularVelocity({});
            rb->Sleep();
        }
    }
}

int PinsManager::CountFallen() const {
    int n = 0;
    const auto& pins = transform()->children();
    // Only the rotation counts, measured from the identity that Reset gives back; where a pin has
    // slid to is not looked at.
    for (size_t i = 0; i < pins.size() && i < pos.size(); ++i) n += Fallen(pins[i]->localRotation()) ? 1 : 0;
    return n;
}

// ---- the floor ----

void PlaneController::Start() {
    const auto [width, height] = Orvex::Supporter::GetCameraOrthographicSize();
    engine::Transform* t = transform();
    const engine::Vector3 s = t->localScale();
    // The plane mesh is 10 units wide at scale 1, so a view 20 units wide needs an x scale of 2.
    t->SetLocalScale({width / 10, s.y, s.z});
    Orvex::Contemplator::Log(width);
}

// ---- the ball ----

bool BallController::Computer() const { return GameManager::levelMode == LevelMode::VS_COMPUTER; }

void BallController::Start() {
    if (!rigidbody.get()) rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    if (!meshRenderer.get()) meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!camera.get()) camera = engine::Camera::main();
    // Must be read before StartTurn, because Reset moves the ball up at once. Drop and swing are
    // both measured from this spot.
    pos = transform()->position();
    StartTurn();
    GameManager::StartGame(true);
}

// The scheduled calls and tween callbacks hold `this`, so they are all stopped before the
// component goes.
void BallController::OnDestroy() {
    Orvex::LWatcher::StopLocalCoroutine(endTurn_);
    Orvex::LWatcher::StopLocalCoroutine(machine_);
    Stop(t);
    Stop(drop_);
    Stop(turn_);
}

void BallController::StartTurn() {
    const bool red = turns.isPlayer2sTurn;
    if ((red ? turns.redTurns : turns.blueTurns) > 0) {
        Reset(red);
        return;
    }
    EndGame();
}

void BallController::Reset(bool red) {
    engine::Rigidbody* rb = rigidbody.get();
    engine::Transform* tr = transform();
    // A swing or drop left running would pull the ball away from its new start.
    Stop(t);
    Stop(drop_);
    Stop(turn_);
    if (rb) {
        // Kinematic until Throw, so gravity and contacts leave the ball to the tweens.
        rb->SetIsKinematic(true);
        rb->SetAngularVelocity({});
        rb->SetVelocity({});
    }
    tr->SetPosition(pos + engine::Vector3{0, dropHeight, 0});
    if (rb) rb->SetPosition(tr->position());
    // The hint is shown only when a person is to throw, on the page facing that person. The swing
    // starts when the drop ends, from the same spot.
    drop_ = engine::DOMove(tr, pos, dropTime)->OnComplete([this] {
        if (!turns.over && (!turns.isPlayer2sTurn || GameManager::levelMode == LevelMode::TWO_PLAYER))
            if (Instructions* pages = Instructions::instance.get()) pages->ShowInstructionAt(reverse ? 1 : 0);
        Swing();
    });
    turn_ = engine::DORotate(tr, {0, 0, 0}, kSpinStopTime);
    // EndTurn has already counted the fallen pins by now; standing them up any earlier would lose
    // the score.
    if (PinsManager* pins = PinsManager::instance.get()) pins->Reset();
    thrown = false;
    engine::Camera* cam = camera.get();
    const bool twoPeople = GameManager::levelMode == LevelMode::TWO_PLAYER;
    if (!red) {
        if (meshRenderer.get()) meshRenderer->sharedMaterial = blueMat;
        if (cam) engine::DOColor(cam, kBlueBackground, kBackgroundTime);
        if (UIPlayersTurn* banner = UIPlayersTurn::instance.get()) banner->Animate(Player::PLAYER_1, true);
        // Only two people sharing the screen need the view turned. Against the computer the camera
        // stays put and `reverse` stays false.
        if (twoPeople) {
            if (cam) engine::DORotate(cam->transform(), {kCameraPitch, 0, 0}, kCameraTurnTime);
            reverse = false;
        }
        return;
    }
    if (meshRenderer.get()) meshRenderer->sharedMaterial = redMat;
    if (cam) engine::DOColor(cam, kRedBackground, kBackgroundTime);
    if (twoPeople) {
        // The roll of 180 degrees shows the lane upright to a player at the opposite end, and
        // `reverse` makes SwipeAngle read that player's swipes the same way round.
        if (cam) engine::DORotate(cam->transform(), {kCameraPitch, 0, 180}, kCameraTurnTime);
        reverse = true;
    } else {
        Orvex::LWatcher::StopLocalCoroutine(machine_);
        machine_ = Orvex::LWatcher::Schedule([this] { Throw(engine::Random::Range(-kComputerAngle, kComputerAngle)); },
                                             engine::Random::Range(kComputerMinWait, kComputerMaxWait));
    }
    if (UIPlayersTurn* banner = UIPlayersTurn::instance.get()) banner->Animate(Player::PLAYER_2, true);
}

// From the centre the first leg goes to -swingWidth, the next to +swingWidth, and then it calls
// itself again. Each leg takes swingTime, so the full crossings run twice as fast as the opening
// one. `t` holds whichever leg is running, which lets Throw and Reset stop it.
void BallController::Swing() {
    engine::Transform* tr = transform();
    t = engine::DOMove(tr, pos + engine::Vector3{-swingWidth, 0, 0}, swingTime)->OnComplete([this] {
        t = engine::DOMove(transform(), pos + engine::Vector3{swingWidth, 0, 0}, swingTime)->OnComplete([this] { Swing(); });
    });
}

void BallController::Update() {
    std::optional<engine::Vector2> down;
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        // a finger lifted this frame is listed once more, no longer down
        const engine::Touch& first = touches.front();
        if (first.phase != engine::TouchPhase::Ended && first.phase != engine::TouchPhase::Canceled) down = first.position;
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 mp = engine::Input::mousePosition();
        down = engine::Vector2{mp.x, mp.y};
    }
    if (down) {
        // Kept up to date while the pointer is held, because the frame of the release brings no
        // position: PointerUp works from the last one seen.
        lastPos = *down;
        if (!touched) {
            initialPos = *down;
            touched = true;
        }
        return;
    }
    PointerUp();
}

void BallController::PointerUp() {
    if (!touched) return;
    // Cleared before the checks below, so a rejected swipe is used up too and the next press
    // starts afresh.
    touched = false;
    // against the computer its ball is its own: a person's swipe on its turn throws nothing
    if (turns.isPlayer2sTurn && Computer()) return;
    const std::optional<float> angle = SwipeAngle(initialPos, lastPos, reverse);
    // A swipe the wrong way costs nothing: the ball swings on and the player can try again.
    if (!angle) return;
    Orvex::Contemplator::Log(*angle);
    Throw(*angle);
}

void BallController::Throw(float angle) {
    // One throw a turn: a second swipe during the roll would relaunch the ball and push back the
    // count.
    if (thrown || turns.over) return;
    Orvex::AudioAgent::VibrateIfAllowed();
    thrown = true;
    // Any of the three may still be running, the drop included, and would go on writing the
    // transform against the physics.
    Stop(t);
    Stop(drop_);
    Stop(turn_);
    if (Instructions* pages = Instructions::instance.get()) pages->HideAll();
    if (engine::Rigidbody* rb = rigidbody.get()) {
        // The body must be dynamic before it is given a velocity, and it starts from wherever the
        // swing had brought the ball.
        rb->SetIsKinematic(false);
        rb->SetPosition(transform()->position());
        rb->SetVelocity(ThrowVelocity(angle, m));
    }
    Orvex::LWatcher::StopLocalCoroutine(endTurn_);
    // At 10 units a second a straight ball reaches the head pin, 27 units away, in 2.7 seconds,
    // which leaves over three of the six for pins to topple.
    endTurn_ = Orvex::LWatcher::Schedule([this] { EndTurn(); }, rollTime);
}

void BallController::EndTurn() {
    const PinsManager* pins = PinsManager::instance.get();
    // Counts before Reset stands the pins up; without a PinsManager the throw scores 0.
    const bool goesOn = turns.EndTurn(pins ? pins->CountFallen() : 0);
    if (goesOn) Reset(turns.isPlayer2sTurn);
    Orvex::Contemplator::Log(std::to_string(turns.redScore) + " " + std::to_string(turns.blueScore));
    if (UIScoreboard* board = UIScoreboard::instance.get()) {
        board->UpdateScore(Player::PLAYER_2, turns.redScore);
        board->UpdateScore(Player::PLAYER_1, turns.blueScore);
    }
    // Left until the board shows the last throw's score.
    if (!goesOn) EndGame();
}

void BallController::EndGame() {
    turns.over = true;
    // Winner gives 0 for blue, who is PLAYER_1, and nothing for a draw.
    if (std::optional<int> w = turns.Winner())
        GameManager::DeclareGamesWinner(*w == 0 ? Player::PLAYER_1 : Player::PLAYER_2, turns.blueScore, turns.redScore, 0, 0,
                                        kResultDelay, false);
    else
        GameManager::DeclareGamesDraw(turns.blueScore, turns.redScore, 0, 0, kResultDelay, false);
}

// The seat whose ball it is presses where the ball is when its key goes down (a new layout lifts
// a held finger, so the point moves only between presses); against the computer only blue's.
void BallController::LateUpdate() {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    const int seats = Computer() ? 1 : 2;
    const engine::Vector3 s = cam->WorldToScreenPoint(transform()->position());
    const engine::Vector2 point{s.x, s.y};
    for (int seat = 0; seat < seats; ++seat)
        if (engine::Input::GetKey(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action))) return;
    // Skips shifts under one pixel, so a ball at rest does not set the layout anew each frame. The
    // first pass has no stored point and always sets it.
    if (keyPoint_ && engine::Vector2::Distance(*keyPoint_, point) < 1) return;
    keyPoint_ = point;
    engine::SeatLayout layout;
    layout.taps.push_back({point, engine::SeatKey::Action, "throw"});
    layout.dragSpeed = keyDragSpeed;
    for (int seat = 0; seat < seats; ++seat) engine::SeatKeys::SetLayout(seat, layout);
}

}  // namespace MultiplayerGames::Bowling
