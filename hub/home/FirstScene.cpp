/*
 * Brings up what every scene relies on, then moves on to the home screen. The boot scene's builder
 * makes a camera, runs PlaceBootHolders and only then adds FirstScene, whose Start requests the
 * home scene. PlaceBootHolders looks things up before creating them, so it can be called from
 * another entry point as well.
 */
#include "hub/home/FirstScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/sceneflow/SceneManager.h"
#include "hub/modescreen/ModeScreenScene.h"
#include "hub/shop/ItemShopResource.h"
#include "services/ads/AdsValtor.h"
#include "services/ads/NativeAds.h"
#include "services/ads/OpenAppAdTrigger.h"
#include "services/ads/Placements.h"
#include "services/ads/ServiceManager.h"
#include "services/consent/GDPRScript.h"
#include "services/consent/RemoteConfigLoader.h"
#include "services/online/SocketManagerVexa.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileHolder.h"

namespace MultiplayerGames {

namespace {
// Long enough for the home screen's first frame to be up under the indicator.
constexpr float kOpenAppDelay = 0.5f;
}  // namespace

void FirstScene::Start() {
    Orvex::SceneManager::LoadHomeScene(true, true, 0, 1, 1.5f, 0);
    engine::Time::targetFrameRate = kFrameRate;
}

void PlaceBootHolders() {
    // A profile holder is created only when neither the static reference nor a search finds one,
    // which keeps a second profile from appearing.
    GameHManager* holder = GameHManager::Instances ? GameHManager::Instances.get() : engine::FindObjectOfType<GameHManager>(true);
    if (!holder) holder = CreateProfileHolder();
    PlaceItemShop(holder);
    SocketManagerVexa::Instances()->disConnectPopup = kRetryPopupPath;

    // The object outlives scene changes, so its name serves as the marker that the services and
    // hooks below are already in place.
    if (engine::GameObject::Find("BootServices")) return;
    auto* services = engine::GameObject::Create("BootServices");
    engine::DontDestroyOnLoad(services);
    services->AddComponent<GDPRScript>();
    services->AddComponent<Assets::Core::Scripts::Commons::Services::RemoteConfigLoader>();
    services->AddComponent<ServiceManager>();
    // each carries itself across scenes under its own key
    engine::GameObject::Create("MrecAdManager")->AddComponent<MrecAdManager>();
    auto* openApp = engine::GameObject::Create("OpenAppAdTrigger")->AddComponent<Orvex::OpenAppAdTrigger>();
    openApp->delayOnStart = kOpenAppDelay;

    // Both hooks look the profile up when called instead of capturing holder; without a profile
    // this one drops the record.
    Orvex::AdsValtor::recordShowedInter = [](bool shown) {
        if (GameHManager::Instances) GameHManager::Instances->isShowedInter = shown;
    };
    // With no profile the answer is true, the same default as TabFromProfile, which then picks the
    // All tab.
    NativeAds::isTabAllActive = [] { return !GameHManager::Instances || GameHManager::Instances->isTabAllActive; };
}

void RegisterBootScene() {
    engine::SceneRegistry::Register(FirstScene::kSceneName, [](engine::Scene&) {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color(0.16f, 0.2f, 0.32f, 1);
        PlaceBootHolders();
        engine::GameObject::Create("FirstScene")->AddComponent<FirstScene>();
    });
}

}  // namespace MultiplayerGames
