/*
 * Runs the race: taps become speeds, speeds become positions, and positions become scores, a
 * winner and the camera's place. Start caches the bodies, picks the bars' phases and begins the
 * count-down, whose end starts play and the computer's taps. Taps are handled before movement in a
 * frame, so a push moves its tortoise at once. The speed w and the phases are shared with the
 * power bars, so a change to them here must be passed on through UpdateUI, or the marker would no
 * longer show the push a tap gives.
 */
#include "games/sports/tortoise_race/TortoisesController.h"

#include <cmath>
#include <string>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "framework/utils/TransformUtility.h"
#include "games/sports/common/SportsScene.h"
#include "games/sports/tortoise_race/PowerBarUI.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::TortoiseRace {

namespace {
constexpr float kComputerY = 2.5f;  // red's tortoise against the computer, the one person's way up
constexpr float kTwoPi = 6.2831853f;
const engine::Vector3 kEffectOffset{-0.75f, -0.25f, 0};
}  // namespace

bool TortoisesController::VsComputer() const { return GameManager::levelMode == LevelMode::VS_COMPUTER; }

void TortoisesController::Start() {
    engine::Transform* t1 = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Player1Tortoise");
    engine::Transform* t2 = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Player2Tortoise");
    if (!t1 || !t2) {
        Orvex::Contemplator::E("TortoiseRace: the tortoises are missing");
        return;
    }
    if (VsComputer()) {
        // drawn for the top seat only when a person sits there
        if (engine::Transform* look = t2->Find("Look")) look->SetLocalScale({1, 1, 1});
        t2->SetPosition({t2->position().x, kComputerY, t2->position().z});
    }
    animator1 = t1->gameObject()->GetComponent<engine::Animator>();
    animator2 = t2->gameObject()->GetComponent<engine::Animator>();
    player1RB = t1->gameObject()->GetComponent<engine::Rigidbody2D>();
    player2RB = t2->gameObject()->GetComponent<engine::Rigidbody2D>();
    // The transform may just have been moved to kComputerY, so the body is brought to the same
    // place before MovePosition drives it.
    if (engine::Rigidbody2D* rb = player2RB.get()) rb->SetPosition({t2->position().x, t2->position().y});
    if (engine::Camera* cam = engine::Camera::main()) mainCameraTransform = cam->transform();
    sW = Orvex::Supporter::orthoWidth();
    maxDistance = kLeash * sW;
    player1X = player2X = cameraX = t1->position().x;
    posP1 = t1->position();
    posP2 = t2->position();
    phi1 = engine::Random::Range(0.f, kTwoPi);
    phi2 = engine::Random::Range(0.f, kTwoPi);
    if (VsComputer())
        if (PowerBarUI* b = powerBar2.get()) b->gameObject()->SetActive(false);
    if (PowerBarUI* b = powerBar1.get()) b->UpdateSpecs(w, phi1);
    if (PowerBarUI* b = powerBar2.get()) b->UpdateSpecs(w, phi2);
    engine::Ref<TortoisesController> self(this);
    // The timers can fire after this object is gone, so the callbacks hold a Ref and leave the
    // controller alone when it is empty.
    Orvex::LWatcher::Schedule([self] {
        if (TortoisesController* c = self.get()) c->LeverageW();
    }, engine::Random::Range(kLeverageMin, kLeverageMax));
    for (engine::Animator* a : {animator1.get(), animator2.get()})
        if (a) a->Play("Walk");
    UICountDown::StartCountdown([self] {
        GameManager::StartGame(true);
        if (TortoisesController* c = self.get(); c && c->VsComputer()) c->MachineMoves();
    });
}

void TortoisesController::Update() {
    if (GameManager::IsPlaying()) {
        Sports::ForEachPointer([this](engine::Vector2 p) { ProcessTouch(p.x, p.y); });
        ProcessMovement();
    }
    // The camera is placed outside play as well, so it already has its lead during the count-down.
    cameraX = CameraX(cameraX, player1X, player2X, sW);
    if (engine::Transform* cam = mainCameraTransform.get()) cam->SetPosition({cameraX, 0, -10});
}

void TortoisesController::ProcessTouch(float, float y) {
    // A touch exactly at half the height belongs to nobody: at a height of 1920, 959 is blue's,
    // 961 is red's and 960 is ignored. Against the computer the upper half does nothing.
    const float half = static_cast<float>(engine::Screen::height) / 2;
    if (y < half)
        SpeedUp(true);
    else if (y > half && !VsComputer())
        SpeedUp(false);
}

void TortoisesController::SpeedUp(bool player1) {
    Orvex::Contemplator::Log(std::string("Speeding up ") + (player1 ? "True" : "False"));
    // The same time the marker is drawn by, so the push matches what the bar shows. The push
    // replaces the old speed instead of adding to it, so a tap near the bar's end can turn a
    // walking tortoise back.
    const float t = engine::Time::timeF();
    // A refused touch still resets the clock, so tapping faster than the cool-down gives no
    // further push until there is a longer pause.
    if (!(player1 ? player1Touch : player2Touch).Touch(t, coolDown)) return;
    (player1 ? cPlayer1Velocity : cPlayer2Velocity) = Push(w, t, player1 ? phi1 : phi2, amplitude);
    const engine::Vector3 at = player1 ? posP1 : posP2;
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(at + kEffectOffset, -1);
    if (PowerBarUI* b = (player1 ? powerBar1 : powerBar2).get()) b->ShowEffect();
}

void TortoisesController::ProcessMovement() {
    const float dt = engine::Time::deltaTime;
    cPlayer1Velocity = Decay(cPlayer1Velocity, dt);
    cPlayer2Velocity = Decay(cPlayer2Velocity, dt);
    const struct {
        float& v;
        float& x;
        engine::Animator* animator;
    } sides[] = {{cPlayer1Velocity, player1X, animator1.get()}, {cPlayer2Velocity, player2X, animator2.get()}};
    for (const auto& s : sides) {
        // Walking is judged by the speed's size, so a backward push walks too; once slower, the
        // tortoise holds its x while the speed goes on fading.
        const bool walking = std::abs(s.v) > kWalking;
        if (s.animator) s.animator->Play(walking ? "Walk" : "Idle");
        if (walking) s.x += s.v * dt;
    }
    posP2.x = player2X;
    posP1.x = player1X;
    std::tie(player1X, player2X) = Leash(player1X, player2X, maxDistance);
    // Scores are read after the leash, so a side that is pulled along gains points from it.
    const int blue = Score(player1X), red = Score(player2X);
    if (UIScoreboard* board = UIScoreboard::instance.get()) {
        board->UpdateScore(Player::PLAYER_1, blue);
        board->UpdateScore(Player::PLAYER_2, red);
    }
    // Blue is tested first, so it wins when both reach kWinScore in one frame.
    if (blue >= kWinScore) {
        GameManager::DeclareGamesWinner(Player::PLAYER_1, blue, red, 0, 0, -1, false);
        Orvex::AudioAgent::VibrateIfAllowed();
    } else if (red >= kWinScore) {
        GameManager::DeclareGamesWinner(Player::PLAYER_2, blue, red, 0, 0, -1, false);
        Orvex::AudioAgent::VibrateIfAllowed();
    }
    if (engine::Rigidbody2D* rb = player1RB.get()) rb->MovePosition({posP1.x, posP1.y});
    if (engine::Rigidbody2D* rb = player2RB.get()) rb->MovePosition({posP2.x, posP2.y});
}

void TortoisesController::LeverageW() {
    const float t = engine::Time::timeF();
    // The draw rests on blue's x alone: at 0 both ends are 2 and the starting speed stays, at 10
    // it lies between 2.5 and 3.
    const BarSpeed next = Leverage(w, t, phi1, phi2, engine::Random::Range(LeverageLow(player1X), LeverageHigh(player1X)));
    w = next.w;
    phi1 = next.phi1;
    phi2 = next.phi2;
    UpdateUI();
    engine::Ref<TortoisesController> self(this);
    Orvex::LWatcher::Schedule([self] {
        if (TortoisesController* c = self.get()) c->LeverageW();
    }, engine::Random::Range(kLeverageMin, kLeverageMax));
}

void TortoisesController::UpdateUI() {
    if (PowerBarUI* b = powerBar1.get()) b->UpdateSpecs(w, phi1);
    // The second bar is hidden against the computer, but phi2 is still kept up because the
    // computer's pushes use it.
    if (GameManager::levelMode == LevelMode::TWO_PLAYER)
        if (PowerBarUI* b = powerBar2.get()) b->UpdateSpecs(w, phi2);
}

// The computer does not aim: it taps at whatever angle its bar has. Its shortest wait, 0.3, is
// longer than the 0.25 cool-down; a wait below that would get taps refused.
void TortoisesController::MachineMoves() {
    SpeedUp(false);
    engine::Ref<TortoisesController> self(this);
    Orvex::LWatcher::Schedule([self] {
        if (TortoisesController* c = self.get()) c->MachineMoves();
    }, engine::Random::Range(kMachineMin, kMachineMax));
}

}  // namespace MultiplayerGames::TortoiseRace
