/*
 * Leads the player back to the mode screen after an online game, or retries the login when that
 * screen is already up. On the way back, the game's name is derived from the active scene, so it
 * has to be stored before the mode screen is loaded.
 */
#include "hub/modescreen/ReloadScenceOnline.h"

#include "engine/core/GameObject.h"
#include "framework/scheduling/Commons.h"
#include "framework/sceneflow/SceneManager.h"
#include "hub/game/GameManager.h"
#include "hub/modescreen/ChooseModeScreen.h"
#include "services/ads/AdsValtor.h"
#include "services/online/ApiConnector.h"
#include "services/online/SocketManagerVexa.h"

namespace MultiplayerGames {

// Works on its own copy and resumes searching at each cut: "LudoOnline" becomes "Ludo", and a name
// without the word comes back unchanged.
std::string ReloadScenceOnline::OfflineName(std::string name) {
    for (size_t at = name.find("Online"); at != std::string::npos; at = name.find("Online", at)) name.erase(at, 6);
    return name;
}

void ReloadScenceOnline::HandleOutRoom() { ApiConnector::Instance()->HandleOutRoom(); }

void ReloadScenceOnline::OnClickReloadScence() {
    GameManager::ChangeLevelName(OfflineName(Orvex::SceneManager::GetActiveSceneName()));
    HandleOutRoom();
    SocketManagerVexa* socket = SocketManagerVexa::Instances();
    socket->isClickRematch = true;
    socket->isFakeOnline = false;
    // Loading waits for the ad's callback, which captures nothing and so does not depend on this
    // component still existing.
    Orvex::AdsValtor::ShowInterstitial(nullptr, [] { Orvex::SceneManager::LoadScene(ChooseModeScreen::kSceneName, false); });
}

void ReloadScenceOnline::OnClickReloadScenceDisConnect() {
    if (ChooseModeScreen::Instances) {
        if (container) container->SetActive(false);
        if (wait) wait->SetActive(true);
        // The reply may come after the popup is gone, so it is reached through a Ref; the mode
        // screen is tested again for the same reason.
        engine::Ref<ReloadScenceOnline> self = this;
        ApiConnector::Instance()->HandleCallApi([self](bool ok) {
            if (!self) return;
            if (ok) {
                if (ChooseModeScreen::Instances) ChooseModeScreen::Instances->HandleOnlineMode();
                // The waiting sign's parent is the popup's root; without one, this component's own
                // object is destroyed.
                engine::GameObject* popup = self->wait && self->wait->transform()->parent()
                                                ? self->wait->transform()->parent()->gameObject()
                                                : self->gameObject();
                engine::Destroy(popup, 0.1f);
            } else {
                // A failed login brings the button back for another try.
                if (self->container) self->container->SetActive(true);
                if (self->wait) self->wait->SetActive(false);
            }
        });
        return;
    }
    GameManager::ChangeLevelName(OfflineName(Orvex::SceneManager::GetActiveSceneName()));
    SocketManagerVexa* socket = SocketManagerVexa::Instances();
    socket->isClickRematch = true;
    socket->isFakeOnline = false;
    Orvex::SceneManager::LoadScene(ChooseModeScreen::kSceneName, false);
}

}  // namespace MultiplayerGames
