#include "hub/widgets/Buttons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "hub/game/GameManager.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

void PlayTapSound() {
    if (GameHManager* holder = GameHManager::Instances.get()) Orvex::AudioAgent::PlaySoundIfAllowed(holder->tapButtonAudio);
}

void UIPauseButton::Start() {
    auto* button = GetComponentInChildren<engine::Button>();
    if (!button) return;
    button->onClick.AddListener([] {
        PlayTapSound();
        GameManager::PauseGame();
    });
}

void ResumeButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.AddListener([] { GameManager::ResumeGame(); });
}

void CloseButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<engine::Button> self(button);
    button->onClick.AddListener([self] {
        PlayTapSound();
        if (!self) return;
        if (engine::Transform* top = Orvex::TransformUtility::GetLowestAncestor(self->transform()))
            engine::Destroy(top->gameObject());
    });
}

void GoHomeButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        Orvex::Contemplator::W("Could not find Button component to attach to GoHomeButton. Service denied");
        return;
    }
    engine::Ref<GoHomeButton> self(this);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void GoHomeButton::OnClick() {
    PlayTapSound();
    Orvex::SceneManager::LoadHomeScene(showLoadingScreen, destroyIndicatorAfterDone, delayBefore, delayAfter,
                                       estimatedTime, minimumTime);
}

void TapButton::Start() {
    if (transform()->childCount() > 0) handle = dynamic_cast<engine::RectTransform*>(transform()->GetChild(0));
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<TapButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Click();
    });
}

void TapButton::Click() {
    if (engine::RectTransform* h = handle.get(); h && !engine::DOTween::IsTweening(h)) {
        const engine::Vector2 size = h->sizeDelta();
        auto seq = engine::DOTween::Sequence();
        seq->Append(engine::DOSizeDelta(h, engine::Vector2(kPressedSize, kPressedSize), kPressTime))
            ->Append(engine::DOSizeDelta(h, size, kReleaseTime));
        seq->SetTarget(h);
    }
    onClick.Invoke();
}

}  // namespace MultiplayerGames
