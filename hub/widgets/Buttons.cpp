/*
 * Attaches the shared buttons' click handlers in Start and carries out what they do, from pausing
 * to going home. The home button has the longest path: it leaves online play, reports the time
 * played, and then picks one of several ways out, some through an interstitial. Closing a dialog
 * destroys the hierarchy that may hold the button itself, so work that outlasts it uses Refs or
 * copied settings.
 */
#include "hub/widgets/Buttons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "hub/game/GameManager.h"
#include "hub/tournament/TournamentManager.h"
#include "hub/widgets/GameOverDialog.h"
#include "services/ads/AdsValtor.h"
#include "services/ads/AnalyticsLogger.h"
#include "services/ads/Placements.h"
#include "services/online/ApiConnector.h"
#include "services/online/SocketManagerVexa.h"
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
        // The state must be saved before PauseGame, which may change it; the frame number lets a
        // reader tell whether the press belongs to the current frame.
        foundState = GameManager::levelState();
        foundFrame = engine::Time::frameCount;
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
        CloseLowestAncestor(self.get());
    });
}

void GoHomeButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        Orvex::Contemplator::W("Could not find Button component to attach to GoHomeButton. Service denied");
        return;
    }
    engine::Ref<GoHomeButton> self(this);
    // Listeners added before this Start are dropped, so the button has just this one action, even
    // if Start runs again.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

// Accepts null, so callers can pass a Ref's pointer without testing it.
void CloseLowestAncestor(engine::Component* self) {
    if (!self) return;
    if (engine::Transform* top = Orvex::TransformUtility::GetLowestAncestor(self->transform())) engine::Destroy(top->gameObject());
}

void GoHomeButton::CloseDialog() {
    if (destroyLowestAncestor) CloseLowestAncestor(this);
}

void GoHomeButton::LoadHome() const {
    Orvex::SceneManager::LoadHomeScene(showLoadingScreen, destroyIndicatorAfterDone, delayBefore, delayAfter,
                                       estimatedTime, minimumTime);
}

namespace {

// Matches whole names exactly; for a scene not listed here OnClick sets isSceneGame to true.
bool IsMenuSceneForRating(const std::string& scene) {
    for (const char* s : {"ChooseModeScreen", "TournamentDifficulty", "TournamentIntroduction", "TournamentProgress", "TournamentEnd"})
        if (scene == s) return true;
    return false;
}

}  // namespace

// After the clean-up the branches are tried in order: ask in a tournament, go straight home, go
// home without an ad once the reward was taken, show the ad at once, or pay the coins, wait and
// then show it. In a tournament that asks first, TakeWayOut is not called, since this press only
// opens the confirmation and must not use up the dialog's one way out.
void GoHomeButton::OnClick() {
    GameHManager* holder = GameHManager::Instances.get();
    PlayTapSound();
    // on the game-over dialog one way out wins: a second one (or one during a video) is refused
    if (GameOverDialog* d = GameOverDialog::Instance.get(); d && !(TournamentManager::inTournamentMode && checkTournamentMode) &&
                                                            !d->TakeWayOut())
        return;
    // an online room is left and matching cancelled (one operation of the online client)
    if (IsOnlineMode* online = IsOnlineMode::Instances(); online && online->isOnlineMode) {
        SocketManagerVexa* socket = SocketManagerVexa::Instances();
        if (socket && socket->socket) {
            if (ApiConnector* api = ApiConnector::Instance()) api->HandleOutRoom();
        }
    }
    // Both hooks may be unset, and calling an empty std::function throws, hence the tests.
    if (modeScreenOpen && modeScreenOpen()) {
        if (SocketManagerVexa* socket = SocketManagerVexa::Instances()) {
            socket->isClickRematch = false;
            socket->isFakeOnline = false;
        }
        if (modeScreenBackToHome) modeScreenBackToHome();
        if (ApiConnector* api = ApiConnector::Instance()) api->HandleApiCancelMatching();
    }
    const std::string scene = Orvex::SceneManager::GetActiveSceneName();
    if (holder) holder->isSceneGame = !IsMenuSceneForRating(scene);
    if (ApiConnector* api = ApiConnector::Instance()) api->HandleCallApi();

    // Time in the background is not counted: with a clock of 180, GameTimer at 100 and 20 in the
    // background, 60 is logged. Zero or less is not reported.
    const float played = engine::Time::unscaledTimeF() - Orvex::OrvexWatcher::GameTimer - Orvex::OrvexWatcher::backgroundTotalTime;
    if (played > 0) Orvex::AnalyticsLogger::LogEventWithFloat(scene + "_Total", "Time", played);
    if (scene == "TournamentProgress") Orvex::AnalyticsLogger::FireBaseLogEvent(scene);
    if (CollapBanner* banner = CollapBanner::Instances.get()) banner->HideBanner();

    // Returns before inTournamentMode is cleared, so the tournament is still on while the player
    // decides.
    if (TournamentManager::inTournamentMode && checkTournamentMode) {
        CloseDialog();
        Orvex::UIManager::ShowDialog(kTournamentExitConfirm);
        return;
    }
    // From here on the player is going home, so the mode ends before any of the branches below.
    TournamentManager::inTournamentMode = false;

    if (!showInterstitial) {
        CloseDialog();
        LoadHome();
        if (holder) holder->isShowedInter = false;
        return;
    }
    if (holder && holder->isShowedReward) {
        // the tripled reward was taken: nothing left to claim
        CloseDialog();
        LoadHome();
        return;
    }
    GameOverDialog* dialog = GameOverDialog::Instance.get();
    // the settings travel by value: this button may be gone when the wait ends
    auto afterAd = [show = showLoadingScreen, destroy = destroyIndicatorAfterDone, before = delayBefore, after = delayAfter,
                    estimated = estimatedTime, minimum = minimumTime] {
        Orvex::SceneManager::LoadHomeScene(show, destroy, before, after, estimated, minimum);
    };
    // Without a dialog there are no coins to pay, and without a holder nothing to run the wait on,
    // so the ad comes at once.
    if (!dialog || !holder) {
        CloseDialog();
        Orvex::AdsValtor::ShowInterstitial(nullptr, afterAd);
        return;
    }
    // Disabled before the claim so that no other button of the dialog can be pressed during the
    // wait.
    dialog->SetButtonsInteractable(false, false, false);
    dialog->HandleShowReward();
    engine::Ref<GoHomeButton> self(this);
    const bool close = destroyLowestAncestor;
    // The wait is started on the holder, not on this button. If the button is gone by then, only
    // closing its dialog is skipped; the ad and the trip home still follow.
    Orvex::Commons::SetTimeout(
        holder,
        [self, close, afterAd] {
            if (self && close) CloseLowestAncestor(self.get());
            Orvex::AdsValtor::ShowInterstitial(nullptr, afterAd);
        },
        kClaimWait);
}

void TapButton::Start() {
    // The first child replaces any handle set earlier. If it is no RectTransform the handle
    // becomes null, and clicks work without the spring.
    if (transform()->childCount() > 0) handle = dynamic_cast<engine::RectTransform*>(transform()->GetChild(0));
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<TapButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Click();
    });
}

void TapButton::Click() {
    // A click in mid-spring must not start another: it would take the half-changed size as the one
    // to return to, and the handle would stay that way.
    if (engine::RectTransform* h = handle.get(); h && !engine::DOTween::IsTweening(h)) {
        const engine::Vector2 size = h->sizeDelta();
        auto seq = engine::DOTween::Sequence();
        seq->Append(engine::DOSizeDelta(h, engine::Vector2(kPressedSize, kPressedSize), kPressTime))
            ->Append(engine::DOSizeDelta(h, size, kReleaseTime));
        // Ties the sequence to the handle, which is how IsTweening finds it on the next click.
        seq->SetTarget(h);
    }
    // Outside the test above, so rapid clicks still count while the handle is springing.
    onClick.Invoke();
}

}  // namespace MultiplayerGames
