/*
 * Turns battle events into what the player sees and hears: heal bars, bomb icons, planes, end
 * screens, camera shakes and flight, one-shot sounds and the tutorial hand. The icon rows keep no
 * count of their own; how many bombs are left is read back from the icons' colours. Most motion is
 * handed to tweens, and a method that may run again kills or rewinds the running tween first.
 * References are tested before use, so a part that is not set is skipped.
 */
#include "games/board/dice_sea_battle/Screens.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/settings/AudioSetting.h"
#include "games/board/dice_sea_battle/SceneValues.h"

namespace battleship {

namespace SV = SceneValues;
using engine::Vector3;

// ---- UIManager ----

void UIManager::Awake() {
    // Both counters start at the 17 parts that the hit methods divide by, so a bar reaches 0 on
    // the 17th hit.
    playerHeal = SV::kFleetParts;
    enemyHeal = SV::kFleetParts;
}

void UIManager::ShowBombUI(bool on) {
    if (bombsUI) bombsUI->SetActive(on);
}

void UIManager::ShowBombingButton(bool on) {
    if (bombingButton) bombingButton->SetActive(on);
}

void UIManager::ShowDiceArrow(bool on) {
    if (diceArrow) diceArrow->SetActive(on);
    if (yourTurnText) yourTurnText->SetActive(on);
}

// Colour is the only record of a bomb: giving a lit icon another colour elsewhere would take it
// out of LitCount and PutOutLast.
bool UIManager::IsLit(const engine::Image* icon) { return icon && icon->color == SV::kBombLit; }

void UIManager::SetLit(engine::Image* icon, bool lit) {
    if (icon) icon->color = lit ? SV::kBombLit : SV::kBombOut;
}

int UIManager::LitCount(const std::vector<engine::Ref<engine::Image>>& row) {
    return static_cast<int>(std::count_if(row.begin(), row.end(), [](const auto& i) { return IsLit(i.get()); }));
}

void UIManager::FillPlayerBomb(int n) {
    const int len = static_cast<int>(playerBombCount.size());
    for (int i = 0; i < len; ++i) SetLit(playerBombCount[i].get(), i < n);
    // A full player row also clears the enemy's: with six icons, n = 6 does so and n = 5 leaves
    // the enemy row as it is.
    if (n >= len)
        for (auto& icon : enemyBombCount) SetLit(icon.get(), false);
}

void UIManager::FillEnemyBomb(int n) {
    const int len = static_cast<int>(enemyBombCount.size());
    // n = 0 and n = 1 give the same row, with one icon lit.
    const int lit = std::max(n, 1);
    for (int i = 0; i < len; ++i) SetLit(enemyBombCount[i].get(), i < lit);
    if (n > len)
        for (auto& icon : playerBombCount) SetLit(icon.get(), false);
}

void UIManager::PutOutLast(std::vector<engine::Ref<engine::Image>>& row) {
    // Searching from the end empties the row in reverse of the filling: icons 0 to 3 lit become 0
    // to 2. The cast comes before the subtraction, so an empty row starts at -1 and the loop is
    // skipped.
    for (int i = static_cast<int>(row.size()) - 1; i >= 0; --i) {
        if (IsLit(row[i].get())) {
            SetLit(row[i].get(), false);
            return;
        }
    }
}

void UIManager::PlayerDropABomb() { PutOutLast(playerBombCount); }
void UIManager::EnemyDropABomb() { PutOutLast(enemyBombCount); }

void UIManager::Fly(engine::RectTransform* plane, engine::RectTransform* start, engine::RectTransform* finish) {
    if (!plane || !start || !finish) return;
    // A pass still under way is dropped, or its tween and the new one would both write the
    // position.
    engine::DOKill(plane);
    plane->gameObject()->SetActive(true);
    plane->SetAnchoredPosition(start->anchoredPosition());
    engine::DOAnchorPos(plane, finish->anchoredPosition(), SV::kPlaneTime)->SetEase(engine::Ease::Linear);
}

void UIManager::StartPlayerPlane2D() { Fly(plane1.get(), start1.get(), finish1.get()); }
void UIManager::StartEnemyPlane2D() { Fly(plane2.get(), start2.get(), finish2.get()); }

void UIManager::EnemyShipHitBomb() {
    --enemyHeal;
    // Without the cast this would be an integer division and drop to 0 on the first hit. Three
    // hits leave 14 / 17, about 0.82. Nothing stops the counter at 0, so a part must be reported
    // once only.
    const float fill = static_cast<float>(enemyHeal) / SV::kFleetParts;
    if (enemyHealBar) enemyHealBar->SetFillAmount(fill);
    engine::Log::Info("enemy Heart: " + engine::fmt::ToString(fill));
}

void UIManager::PlayerShipHitBomb() {
    --playerHeal;
    const float fill = static_cast<float>(playerHeal) / SV::kFleetParts;
    if (playerHealBar) playerHealBar->SetFillAmount(fill);
    engine::Log::Info("player Heart: " + engine::fmt::ToString(fill));
}

void UIManager::Pop(engine::RectTransform* button) {
    if (!button) return;
    // Height peaks at 0.4 s and width, in its own sequence, at 0.55 s; both are back to 1 at 0.75
    // s. The button thus stretches tall first, then wide as the height falls.
    auto tall = engine::DOTween::Sequence();
    tall->AppendInterval(0.2f)
        ->Append(engine::DOScaleY(button, SV::kPopScale, 0.2f)->SetEase(engine::Ease::InSine))
        ->Append(engine::DOScaleY(button, 1, 0.35f)->SetEase(engine::Ease::OutSine));
    tall->SetTarget(button);
    auto wide = engine::DOTween::Sequence();
    wide->AppendInterval(0.4f)
        ->Append(engine::DOScaleX(button, SV::kPopScale, 0.15f)->SetEase(engine::Ease::InSine))
        ->Append(engine::DOScaleX(button, 1, 0.2f)->SetEase(engine::Ease::OutSine));
    wide->SetTarget(button);
}

void UIManager::ShowPlayerWin() {
    if (playerWinUI) playerWinUI->SetActive(true);
    Pop(winButton.get());
}

void UIManager::ShowEnemyWin() {
    if (enemyWinUI) enemyWinUI->SetActive(true);
    Pop(loseButton.get());
}

void UIManager::LoadScene() { engine::SceneManager::LoadScene(0); }

// ---- CameraManager ----

void CameraManager::Start() {
    // Built once and kept, so every hit restarts the same shake from its beginning.
    if (shakeTarget) {
        shakeAnim = engine::DOShakePosition(shakeTarget.get(), 0.35f, 0.25f, 18)->SetAutoKill(false);
        // A tween plays from its creation by default, so without the pause the camera would shake
        // as the scene starts.
        shakeAnim->Pause();
        hardShakeAnim = engine::DOShakePosition(shakeTarget.get(), 0.7f, 0.7f, 24)->SetAutoKill(false);
        hardShakeAnim->Pause();
    }
}

// Both shake the same camera: the other one is put back first, so each ends where it began.
void CameraManager::ShakeByExplode() {
    if (hardShakeAnim && hardShakeAnim->IsPlaying()) hardShakeAnim->Rewind();
    if (shakeAnim) shakeAnim->Restart();
}

void CameraManager::HardShakeByExplode() {
    if (shakeAnim && shakeAnim->IsPlaying()) shakeAnim->Rewind();
    if (hardShakeAnim) hardShakeAnim->Restart();
}

void CameraManager::CameraTransformToScene1() {
    engine::Transform* t = cam.get();
    if (!t) return;
    engine::DOKill(t);
    // Copied so that the lambda holds the position and the rig, and does not need this component
    // later.
    const Vector3 p3 = pos3;
    engine::DOMove(t, pos1, 2)->SetEase(engine::Ease::InOutSine)->OnComplete([t, p3] {
        // Counted from the end of the first move, the glide runs from 1.5 to 21.5 s and the half
        // turn from 18.5 to 20 s, so the rig has turned before it comes to rest.
        engine::DOMove(t, p3, 20)->SetEase(engine::Ease::InOutSine)->SetDelay(1.5f);
        engine::DOLocalRotate(t, {0, 180, 0}, 1.5f)->SetEase(engine::Ease::InOutSine)->SetDelay(18.5f);
    });
    engine::DORotate(t, {0, 0, 0}, 2.2f)->SetEase(engine::Ease::InOutSine);
}

// ---- AudioManager ----

void AudioManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<AudioManager>(this);
}

void AudioManager::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too and must leave the first instance in
    // place.
    if (instance.get() == this) instance = {};
}

void AudioManager::Play(const engine::AudioClipPtr& clip) {
    if (Source && clip && Orvex::AudioSetting::IsSoundOn()) Source->PlayOneShot(clip);
}

void AudioManager::Play2(const engine::AudioClipPtr& clip) {
    if (Source2 && clip && Orvex::AudioSetting::IsSoundOn()) Source2->PlayOneShot(clip);
}

// ---- HandTutorial ----

void HandTutorial::OnEnable() { FirstCircle(); }

// The circles start each other from OnComplete, so without the kill they would go on after the
// component is switched off.
void HandTutorial::OnDisable() {
    if (axis1) engine::DOKill(axis1.get());
    if (axis2) engine::DOKill(axis2.get());
}

// One loop of the eight. axis1 stands 120 left of the centre and the bait 120 to its right, so the
// loop starts and ends at the centre, where SecondCircle takes over without a jump.
void HandTutorial::FirstCircle() {
    if (!axis1 || !bait) return;
    axis1->SetLocalRotation(engine::Quaternion::identity());
    bait->SetParent(axis1.get(), false);
    bait->SetLocalPosition({SV::kHandRadius, 0, 0});
    // FastBeyond360 makes the full turn count; the short way from 0 to 360 would be no movement at
    // all.
    engine::DOLocalRotate(axis1.get(), {0, 0, 360}, SV::kHandCircleTime, engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([this] { SecondCircle(); });
}

void HandTutorial::SecondCircle() {
    if (!axis2 || !bait) return;
    axis2->SetLocalRotation(engine::Quaternion::identity());
    bait->SetParent(axis2.get(), false);
    bait->SetLocalPosition({-SV::kHandRadius, 0, 0});
    // The opposite sense of turning, from the opposite side of the axis, sends the bait through
    // the centre in the direction it arrived.
    engine::DOLocalRotate(axis2.get(), {0, 0, -360}, SV::kHandCircleTime, engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([this] { FirstCircle(); });
}

void HandTutorial::Update() {
    if (!handTransform || !bait) return;
    handTransform->SetRotation(engine::Quaternion::identity());
    const Vector3 cur = handTransform->position(), target = bait->position();
    const float dt = engine::Time::deltaTime;
    const float inf = engine::Mathf::Infinity;
    Vector3 next;
    // SmoothDamp reads and updates the velocity, so each axis needs its own component, kept in a
    // field from frame to frame.
    next.x = engine::Mathf::SmoothDamp(cur.x, target.x, velocity.x, SV::kHandSmoothTime, inf, dt);
    next.y = engine::Mathf::SmoothDamp(cur.y, target.y, velocity.y, SV::kHandSmoothTime, inf, dt);
    next.z = engine::Mathf::SmoothDamp(cur.z, target.z, velocity.z, SV::kHandSmoothTime, inf, dt);
    handTransform->SetPosition(next);
    // A touch held once the first seconds are over: the player has found the fleet.
    if (engine::Time::timeSinceLevelLoad() > SV::kHandGrace && engine::Input::GetMouseButton(0)) {
        handTransform->gameObject()->SetActive(false);
        // The hand is not a child of this object, so hiding it leaves the component running;
        // switching it off ends the circles through OnDisable.
        SetEnabled(false);
    }
}

}  // namespace battleship
