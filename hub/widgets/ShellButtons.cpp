/*
 * Ties the hub's shell buttons, setting pictures, coin label and pause dialog to the framework.
 * Each button's Start finds the engine::Button on its own object and adds a listener that does the
 * work at the tap. Replay has the longest path: it may have to win the game-over dialog's way out,
 * show the reward and wait before the ad and the reload. The labels take a message only as a
 * signal and read the current value themselves. PauseDialog holds the game from Awake to
 * OnDestroy, and Resume gives back the state it found.
 */
#include "hub/widgets/ShellButtons.h"

#include <exception>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameHold.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/products/WalletManager.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/settings/AudioAgent.h"
#include "framework/settings/AudioSetting.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/GameOverDialog.h"
#include "services/ads/AdsValtor.h"
#include "services/ads/AnalyticsLogger.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {
namespace {

// The button beside `self`, its bound actions dropped; null (with the warning) when missing.
engine::Button* Bind(engine::Component* self, const char* name, bool keepBound = false) {
    auto* button = self->GetComponent<engine::Button>();
    if (!button) {
        Orvex::Contemplator::W(std::string("Could not find Button component to attach to ") + name + ". Service denied");
        return nullptr;
    }
    // Clearing first leaves the button with the caller's action alone. With `keepBound`, listeners
    // that another component put on the same button stay and run as well.
    if (!keepBound) button->onClick.RemoveAllListeners();
    return button;
}

}  // namespace

// --- SceneReloadButton ---

void SceneReloadButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("SceneReloadButton: Đối tượng " + gameObject()->name() + " không có thành phần Button.");
        return;
    }
    button->onClick.RemoveAllListeners();
    // The listener can outlive this component; the Ref then reads null and the tap does nothing.
    engine::Ref<SceneReloadButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

// The way without an ad, taken when ads are off for this button or the reward was already shown.
void SceneReloadButton::Reload() {
    if (destroyLowestAncestor) CloseLowestAncestor(this);
    Orvex::SceneManager::ReloadScene(showLoadingScreen, destroyIndicatorAfterDone, delayBefore, delayAfter, estimatedTime,
                                     minimumTime);
}

void SceneReloadButton::InterstitialPath() {
    if (destroyLowestAncestor) CloseLowestAncestor(this);
    // The settings are copied into the callback because closing the ancestor may take this button
    // with it before the ad ends.
    Orvex::AdsValtor::ShowInterstitial(nullptr, [show = showLoadingScreen, destroy = destroyIndicatorAfterDone, before = delayBefore,
                                                 after = delayAfter, estimated = estimatedTime, minimum = minimumTime] {
        Orvex::SceneManager::ReloadScene(show, destroy, before, after, estimated, minimum);
    });
}

// Runs in a fixed order: sound, counters, the dialog's way out, the log event, then one of the
// reload paths. With ads on, a reward already shown means a plain reload, an open game-over dialog
// means reward, wait and ad, and no dialog means the ad at once. The catch covers this call only,
// not callbacks that run later.
void SceneReloadButton::OnClick() {
    try {
        PlayTapSound();
        // Cleared ahead of the way-out check, so a refused tap resets them too.
        Orvex::OrvexWatcher::backgroundStartTime = 0;
        Orvex::OrvexWatcher::backgroundTotalTime = 0;
        // on the game-over dialog one way out wins: a second one (or one during a video) is refused
        if (GameOverDialog* d = GameOverDialog::Instance.get(); d && !d->TakeWayOut()) return;
        // Logged after the way out is won, so refused taps are not counted; the event is named
        // after the active scene.
        Orvex::AnalyticsLogger::FireBaseLogEvent(Orvex::SceneManager::GetActiveSceneName());
        if (!showInterstitalAd) {
            Reload();
            return;
        }
        GameHManager* holder = GameHManager::Instances.get();
        if (!holder) {
            engine::Log::Error("SceneReloadButton: GameHManager.Instances là null.");
            return;
        }
        if (holder->isShowedReward) {
            Reload();
            return;
        }
        if (GameOverDialog* dialog = GameOverDialog::Instance.get()) {
            // All three buttons go off for the length of the wait, so nothing else can be pressed
            // while the reward is shown.
            dialog->SetButtonsInteractable(false, false, false);
            dialog->HandleShowReward();
            engine::Ref<SceneReloadButton> self(this);
            // the wait runs on the profile; the settings travel with it in case the button goes
            Orvex::Commons::SetTimeout(
                holder,
                [self, show = showLoadingScreen, destroy = destroyIndicatorAfterDone, before = delayBefore, after = delayAfter,
                 estimated = estimatedTime, minimum = minimumTime, close = destroyLowestAncestor] {
                    // Closed only after the wait, since the dialog is what shows the reward. If
                    // the button is gone by now, the ad and the reload still follow from the
                    // copied settings.
                    if (self && close) CloseLowestAncestor(self.get());
                    Orvex::AdsValtor::ShowInterstitial(nullptr, [=] {
                        Orvex::SceneManager::ReloadScene(show, destroy, before, after, estimated, minimum);
                    });
                },
                GoHomeButton::kClaimWait);
            return;
        }
        // Reached only when no game-over dialog exists, so there is no reward to wait for.
        InterstitialPath();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SceneReloadButton: Lỗi xảy ra - ") + e.what() + "\n");
    }
}

// --- SceneLoadButton, OpenShopButton, dialogs ---

void SceneLoadButton::Start() {
    engine::Button* button = Bind(this, "SceneLoadButton");
    if (!button) return;
    engine::Ref<SceneLoadButton> self(this);
    // The scene name and delays are read at the tap, so values set after Start still count.
    button->onClick.AddListener([self] {
        if (!self) return;
        PlayTapSound();
        Orvex::SceneManager::LoadScene(self->sceneName, self->showLoadingScreen, self->destroyIndicatorAfterDone, self->delayBefore,
                                       self->delayAfter, self->estimatedTime, self->minimumTime);
    });
}

void OpenShopButton::Start() {
    engine::Button* button = Bind(this, "OpenShopButton");
    if (!button) return;
    engine::Ref<OpenShopButton> self(this);
    button->onClick.AddListener([self] {
        if (!self) return;
        Orvex::SceneManager::LoadShopScene(self->showLoadingScreen, self->destroyIndicatorAfterDone, self->delayBefore,
                                           self->delayAfter, self->estimatedTime, self->minimumTime);
    });
}

void OpenPauseDialogButton::Start() {
    // Keeps the listeners already bound: the pause button on the same object may pause the game in
    // the same tap.
    engine::Button* button = Bind(this, "OpenPauseDialogButton", true);
    if (!button) return;
    button->onClick.AddListener([] {
        // A second dialog would take a second hold on the game and replace Instance, so an open
        // one blocks it.
        if (!PauseDialog::IsOpen()) Orvex::UIManager::ShowPauseDialog();
    });
}

void OpenSettingDialogButton::Start() {
    engine::Button* button = Bind(this, "OpenSettingDialogButton");
    if (!button) return;
    // Uses nothing of this component, so it needs no Ref.
    button->onClick.AddListener([] {
        PlayTapSound();
        Orvex::UIManager::ShowSettingDialog();
    });
}

void AudioToggleButton::Start() {
    engine::Button* button = Bind(this, "AudioToggleButton");
    if (!button) return;
    engine::Ref<AudioToggleButton> self(this);
    button->onClick.AddListener([self] {
        if (!self) return;
        // Played before the switch, so it goes by the setting as it stood before this tap.
        if (auto* source = self->GetComponent<engine::AudioSource>()) Orvex::AudioAgent::PlaySoundIfAllowed(source);
        switch (self->audioType) {
            case AudioType::MUSIC: Orvex::AudioSetting::ToggleMusic(); break;
            case AudioType::SOUND: Orvex::AudioSetting::ToggleSound(); break;
            case AudioType::VIBRATION: Orvex::AudioSetting::ToggleVibration(); break;
        }
    });
}

// --- labels ---

void AudioSettingUpdater::Start() {
    image = GetComponent<engine::Image>();
    if (!image) {
        Orvex::Contemplator::W("Could not find Image component to attach to AudioSettingUpdater. Service denied");
        return;
    }
    // Reached only with an image found; without one the component never subscribes.
    Orvex::AudioSetting::CallMeWhenAudioSettingChanges(this, true);
}

// Both arguments are ignored: the state is read from AudioSetting, so a late or repeated message
// still shows the right picture.
void AudioSettingUpdater::MessageArrives(const std::string&, const std::string&) {
    engine::Image* img = image.get();
    if (!img) return;
    bool on = false;
    switch (audioType) {
        case AudioType::MUSIC: on = Orvex::AudioSetting::IsMusicOn(); break;
        case AudioType::SOUND: on = Orvex::AudioSetting::IsSoundOn(); break;
        case AudioType::VIBRATION: on = Orvex::AudioSetting::IsVibrationOn(); break;
        default: return;
    }
    // A sprite that is not set leaves the image as it is, so one picture alone can be given.
    if (on && onSprite) img->sprite = onSprite;
    if (!on && offSprite) img->sprite = offSprite;
}

void CoinLabel::Start() {
    Orvex::MessageQueue::Subscribe(Orvex::WalletManager::kChannel, this);
    if (!coinLabel) coinLabel = GetComponent<engine::Text>();
    // Called by hand once, so the label shows the balance before the first change arrives.
    MessageArrives(Orvex::WalletManager::kChannel, "");
}

void CoinLabel::MessageArrives(const std::string&, const std::string&) {
    // Reads the wallet afresh for this label's own coin, whichever coin the message was about.
    if (engine::Text* label = coinLabel.get()) label->text = std::to_string(Orvex::WalletManager::GetInWallet(coinName));
}

// --- PauseDialog ---

void PauseDialog::Awake() {
    Instance = this;
    // the pause button beside the dialog's opener may have paused first: take what it found
    foundState = UIPauseButton::foundFrame == engine::Time::frameCount ? UIPauseButton::foundState : GameManager::levelState();
    // Comes after the state is read; `holding_` notes that this dialog owes one release.
    engine::GameHold::Hold();
    holding_ = true;
}

void PauseDialog::OnDestroy() {
    // Releases only a hold that Awake took, and only once, so holds taken elsewhere stay in
    // balance.
    if (holding_) engine::GameHold::Release();
    holding_ = false;
    // A newer dialog may have put itself in Instance by now, and its entry must stay.
    if (Instance.get() == this) Instance = nullptr;
}

void PauseDialog::Resume() {
    // Gives the state back before closing. The hold itself ends in OnDestroy, so closing the
    // dialog by another route releases it as well.
    GameManager::ReturnFromPause(foundState);
    CloseLowestAncestor(this);
}

}  // namespace MultiplayerGames
