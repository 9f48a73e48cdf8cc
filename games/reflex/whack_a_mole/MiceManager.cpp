/*
 * Runs a field of holes in which each hole cycles its own mole on timers, while touches, the mouse
 * and the computer all end in the same HoleController::GetHit. The manager fills the pools, drops
 * holes that lie off the playable area and starts every remaining hole once; from then on a hole
 * reschedules itself. A whack goes from the hole to its mole for the stunned look and, if the
 * point is still open, back to the manager's Reward. Timers and tweens hold checked references,
 * since their owner may be gone when they fire.
 */
#include "games/reflex/whack_a_mole/MiceManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "games/reflex/whack_a_mole/rules/WhackRules.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::WhackAMole {

namespace Rules = WhackRules;

void MiceManager::Start() {
    engine::Transform* parent = transform()->parent();
    // The count of 20 exceeds the eleven holes of the scene, and a hole shows one mole at a time,
    // so even a field all of one colour stays within it.
    Orvex::ObjectPooler::PoolUnderCustomTransform(blueMole, kBlueKey, parent, kPoolCount);
    Orvex::ObjectPooler::PoolUnderCustomTransform(redMole, kRedKey, parent, kPoolCount);
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    characterMask = engine::LayerMask::GetMask({kLayerName});

    engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
    const auto [w, h] = Orvex::Supporter::GetCameraOrthographicSize(cam);
    // Works on a copy of the child list, because destroying children may change the list while it
    // is being walked.
    std::vector<engine::Transform*> children(transform()->children().begin(), transform()->children().end());
    for (engine::Transform* child : children) {
        if (!child->gameObject()->GetComponent<HoleController>()) continue;
        const engine::Vector3 p = child->position();
        if (Rules::HoleKept({p.x, p.y}, w, h, static_cast<float>(engine::Screen::height))) continue;
        // out of sight or under the foot of the screen: gone before play
        child->gameObject()->SetActive(false);
        engine::Destroy(child->gameObject());
    }
    holeControllers.clear();
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->activeSelf())
            if (auto* hole = child->gameObject()->GetComponent<HoleController>()) holeControllers.emplace_back(hole);
    for (auto& hole : holeControllers)
        if (hole) hole->GenerateAMole();
    // Fewer holes make each attempt likelier to succeed: with 8 holes left, 0.05 becomes 0.05 * 11
    // / 8, about 0.069.
    probability = Rules::ScaledProbability(probability, static_cast<int>(holeControllers.size()));
    if (GameManager::levelMode == LevelMode::VS_COMPUTER) MachineMoves();
}

void MiceManager::Update() {
    if (!GameManager::IsPlaying()) return;
    const int n = engine::Input::touchCount();
    for (int i = 0; i < n; ++i) {
        const engine::Vector2 p = engine::Input::GetTouch(i).position;
        PointerDown(p.x, p.y);
    }
    // The mouse counts only when there is no touch, so a touch that is also reported as a mouse
    // button is not handled twice.
    if (n == 0 && engine::Input::GetMouseButton(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        PointerDown(m.x, m.y);
    }
}

// Called every frame while a finger or button is down, so a held press keeps hitting the same
// hole; gainScore and beingHit make the repeats harmless. The layer mask limits the query to the
// holes' layer.
void MiceManager::PointerDown(float x, float y) {
    engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 w = cam->ScreenToWorldPoint({x, y, 0});
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({w.x, w.y}, characterMask);
    if (!hit) return;
    if (auto* hole = hit->gameObject()->GetComponent<HoleController>()) hole->GetHit();
}

void MiceManager::Reward(bool isPlayer2) {
    int& score = isPlayer2 ? p2Score : p1Score;
    ++score;
    if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(isPlayer2 ? Player::PLAYER_2 : Player::PLAYER_1, score);
    if (p1Score >= Rules::kWinScore || p2Score >= Rules::kWinScore) {
        GameManager::DeclareGamesWinner(p1Score >= Rules::kWinScore ? Player::PLAYER_1 : Player::PLAYER_2, p1Score, p2Score, 0, 0, -1, false);
        Orvex::AudioAgent::VibrateIfAllowed();
    }
}

// Start calls this once and each call books the next, whether or not the game is playing, so the
// chain survives a pause. A second outside call would start a second chain and double the
// computer's pace.
void MiceManager::MachineMoves() {
    if (GameManager::IsPlaying()) {
        const bool red = engine::Random::value() < kComputerRed;
        std::vector<Rules::HoleState> states;
        // A missing hole still adds an empty state, so that the picked index fits holeControllers.
        // Its `up` is false, so it can't be picked and the pointer used below is set.
        for (auto& h : holeControllers) states.push_back(h ? Rules::HoleState{static_cast<bool>(h->mole), h->isPlayer2, h->gainScore} : Rules::HoleState{});
        const int pick = Rules::ComputerPick(states, red);
        if (pick >= 0) holeControllers[static_cast<size_t>(pick)]->GetHit();
    }
    engine::Ref<MiceManager> self(this);
    Orvex::LWatcher::Schedule([self] { if (self) self->MachineMoves(); }, engine::Random::Range(kComputerMin, kComputerMax));
}

// One function for both halves of the cycle: with a mole up it sends it down and calls itself
// again when the shrink ends; with none it rolls for a new one. Every path books one next call, so
// a hole has a single chain of timers.
void HoleController::GenerateAMole() {
    engine::Ref<HoleController> self(this);
    if (engine::GameObject* up = mole.get()) {
        // down it goes: from now on the hole cannot be whacked
        mole = nullptr;
        engine::Ref<engine::GameObject> going(up);
        engine::DOKill(up->transform());
        engine::DOScale(up->transform(), 0, kShrinkTime)->OnComplete([self, going] {
            // The mole is put away before the hole is checked, so it doesn't stay visible when the
            // hole has gone first.
            if (going) going->SetActive(false);
            if (!self) return;
            self->gainScore = false;
            self->GenerateAMole();
        });
        return;
    }
    MiceManager* m = MiceManager::instance.get();
    if (m && engine::Random::value() < m->probability) {
        isPlayer2 = engine::Random::value() < 0.5f;
        engine::GameObject* next = Orvex::ObjectPooler::GetNextGameObject(isPlayer2 ? MiceManager::kRedKey : MiceManager::kBlueKey);
        if (next) {
            Orvex::AudioAgent::PlaySoundIfAllowed(popSound.get());
            if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(transform()->position(), 0, 0);
            mole = next;
            next->SetActive(true);
            // Pooled moles come back as they were left, perhaps stunned, so the normal face is
            // restored on every use.
            if (auto* mc = next->GetComponent<MoleController>()) mc->ReturnToNormal();
            engine::Transform* t = next->transform();
            t->SetPosition(transform()->position());
            // Any tween left on the reused mole is stopped before the scale is set to zero, or it
            // would fight the new growth.
            engine::DOKill(t);
            t->SetLocalScale({0, 0, 0});
            engine::DOScale(t, 1, kGrowTime);
            Orvex::LWatcher::Schedule([self] { if (self) self->GenerateAMole(); }, engine::Random::Range(kUpMin, kUpMax));
            gainScore = true;
            return;
        }
    }
    // Reached when the roll fails or the pool gives nothing. At a probability of 0.05 and 0.1 s
    // between tries on average, a hole stays empty for roughly two seconds.
    Orvex::LWatcher::Schedule([self] { if (self) self->GenerateAMole(); }, engine::Random::Range(0.f, kRetryMax));
}

void HoleController::GetHit() {
    engine::GameObject* up = mole.get();
    if (!up) return;
    if (auto* mc = up->GetComponent<MoleController>()) mc->GetHit();
    if (gainScore) {
        Orvex::AudioAgent::PlaySoundIfAllowed(slapSound.get());
        if (MiceManager* m = MiceManager::instance.get()) m->Reward(isPlayer2);
    }
    // Closes the point but leaves the mole up and stunned until its timer takes it down.
    gainScore = false;
}

void MoleController::GetHit() {
    if (beingHit) return;
    beingHit = true;
    if (display) display->sprite = stunnedSprite;
    if (particles) particles->Play();
}

void MoleController::ReturnToNormal() {
    beingHit = false;
    if (display) display->sprite = normalSprite;
    if (particles) {
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        particles->Clear();
    }
}

void SmokeEffectee::OnEnable() {
    // BuildMole adds this component before it assigns the particles, so the reference can still be
    // empty here.
    if (particleSystem) particleSystem->Play();
}

}  // namespace MultiplayerGames::WhackAMole
