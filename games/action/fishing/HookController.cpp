/*
 * Runs one angler's line through swing, cast and reel-in. Update turns the hook, asks
 * IsFingerTouching for input and lets StepLine advance the line's state and length; when the line
 * lands, the fish queued by EnqueueMe are scored. Hook changes the bait, called through
 * BaitManager's callback or by MachineTouches, a chain of timers that plays for the computer by
 * setting machineTouching.
 */
#include "games/action/fishing/HookController.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweening.h"
#include "framework/base/Contemplator.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/fishing/BaitManager.h"
#include "games/action/fishing/Fish.h"
#include "games/action/fishing/FishingLM.h"
#include "games/action/fishing/SceneValues.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Fishing {

namespace {

std::string BaitPool(int i) {
    std::string name = kBaitPoolFormat;
    // The 3 is the length of "{0}": kind 2 gives "Bait2".
    return name.replace(name.find("{0}"), 3, std::to_string(i));
}

}  // namespace

bool HookController::isMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void HookController::Start() {
    holder = Orvex::TransformUtility::FindFirstChildWithName(transform(), kHolderName);
    baitHook = Orvex::TransformUtility::FindFirstChildWithName(transform(), kBaitHookName);
    engine::Ref<HookController> self(this);
    if (baitManager) baitManager->callback = [self](int i) {
        if (self) self->Hook(i);
    };
    if (isMachineControlled()) {
        // This wait adds to the 0.5 to 1.5 s at the head of MachineTouches, so the first machine
        // touch comes 1.5 to 3 s after Start, and counts only if the game is being played by then.
        machine_ = Orvex::LWatcher::Schedule([self] {
            if (self) self->MachineTouches();
        }, engine::Random::Range(1.f, 1.5f));
    }
}

void HookController::OnDestroy() {
    if (machine_) Orvex::LWatcher::StopLocalCoroutine(machine_);
}

void HookController::SetHolderY() {
    if (!holder) return;
    engine::Vector3 p = holder->localPosition();
    p.y = holderY;
    holder->SetLocalPosition(p);
}

void HookController::Update() {
    const float dt = engine::Time::deltaTime;
    if (state == State::ROTATING) {
        // the swing pauses while the line is out
        t += dt;
        z = SwingAngle(t, zA, rotatingW, rotatingPhi);
        transform()->SetLocalEulerAngles({0, 0, z + (isPlayer2 ? 180.f : 0.f)});
    }
    // Touches are ignored while the line comes in, so a finger put down again cannot interrupt a
    // reel-in.
    const LineStep s = StepLine(state, holderY, dt, state == State::PULLING || state == State::RESTORING ? false : IsFingerTouching(),
                                throwingSpeed, pullingSpeed);
    state = s.state;
    holderY = s.holderY;
    if (s.cast) Orvex::AudioAgent::PlaySoundIfAllowed(popSound);
    if (s.reeling) Orvex::AudioAgent::PlaySoundIfAllowed(waterSound);
    SetHolderY();
    if (!s.landed) return;
    // A point is paid per queue entry, even if the fish object is gone by now; three bites on one
    // cast give three points.
    while (!q.empty()) {
        engine::Ref<FishController> fish = q.front();
        q.pop_front();
        if (fish) fish->ScaleDown();
        if (FishingLM* lm = FishingLM::instance.get()) lm->IncreaseScore(isPlayer2);
    }
}

void HookController::Hook(int i) {
    if (currentBait) {
        engine::Ref<engine::GameObject> old = currentBait;
        // The rocking loops forever, so it has to be killed here, or it would go on turning a copy
        // that is no longer on the hook.
        engine::DOTween::Kill(old->transform());
        engine::DOScale(old->transform(), 0.f, kBaitChange)->OnComplete([old] {
            if (!old) return;
            old->SetActive(false);
            old->transform()->SetParent(nullptr, true);
        });
    }
    Orvex::AudioAgent::PlaySoundIfAllowed(tickSound);
    // a copy still out on a hook or shrinking off one is passed over, so one hook never takes
    // the other's bait
    const std::string pool = BaitPool(i);
    engine::GameObject* bait = nullptr;
    // At most one request per copy, so the search ends even when all are active. Of six copies,
    // two hooked and two shrinking leave two to find.
    for (size_t n = Orvex::ObjectPooler::PoolSize(pool); n > 0 && !bait; --n) {
        engine::GameObject* next = Orvex::ObjectPooler::GetNextGameObject(pool);
        if (next && !next->activeSelf()) bait = next;
    }
    if (!bait) {
        if (Orvex::ObjectPooler::PoolSize(pool) > 0) Orvex::Contemplator::W("Fishing: every bait of", pool, "is on a hook");
        return;
    }
    if (!baitHook) return;
    bait->SetActive(true);
    bait->transform()->SetPosition(baitHook->position());
    bait->transform()->SetParent(baitHook.get(), true);
    // Starting at -10 degrees and swinging to +10 and back keeps the rocking even about the hook.
    bait->transform()->SetLocalEulerAngles({0, 0, -kBaitSwing});
    bait->transform()->SetLocalScale({0, 0, 0});
    engine::DOLocalRotate(bait->transform(), {0, 0, kBaitSwing}, kBaitSwingTime)->SetLoops(-1, engine::LoopType::Yoyo);
    engine::DOScale(bait->transform(), 1.f, kBaitChange);
    currentBait = bait;
    // A fish passes this index to Bites when it touches the bait, so it changes only once the new
    // bait hangs.
    baitIndex = i;
}

void HookController::EnqueueMe(FishController* fish) {
    Orvex::AudioAgent::PlaySoundIfAllowed(coinSound);
    q.emplace_back(fish);
}

bool HookController::IsFingerTouching() const {
    // Outside play this reads as a lifted finger, so a line still going out is reeled in.
    if (!GameManager::IsPlaying()) return false;
    if (isMachineControlled()) return machineTouching;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    const auto& touches = engine::Input::touches();
    if (touches.empty()) {
        if (!engine::Input::GetMouseButton(0)) return false;
        const engine::Vector3 m = engine::Input::mousePosition();
        return CastsAt(m.x, m.y, w, h, isPlayer2);
    }
    for (const engine::Touch& touch : touches)
        if (CastsAt(touch.position.x, touch.position.y, w, h, isPlayer2)) return true;
    return false;
}

// Each round waits 0.5 to 1.5 s, changes bait and holds for 0.3 to 2 s, then lets go for 2 to 3 s
// before starting over, 2.8 to 6.5 s in all. machine_ is overwritten with each new timer so that
// OnDestroy stops the one still pending.
void HookController::MachineTouches() {
    engine::Ref<HookController> self(this);
    machine_ = Orvex::LWatcher::Schedule([self] {
        if (!self) return;
        if (self->baitManager && self->baitManager->GetBaitCount() > 0) self->Hook(engine::Random::Range(0, self->baitManager->GetBaitCount()));
        self->machineTouching = true;
        self->machine_ = Orvex::LWatcher::Schedule([self] {
            if (!self) return;
            self->machineTouching = false;
            self->machine_ = Orvex::LWatcher::Schedule([self] {
                if (self) self->MachineTouches();
            }, engine::Random::Range(2.f, 3.f));
        }, engine::Random::Range(0.3f, 2.f));
    }, engine::Random::Range(0.5f, 1.5f));
}

}  // namespace MultiplayerGames::Fishing
