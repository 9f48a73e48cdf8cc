#pragma once
// Ads placed around the screens and games: the framework banner's per-scene trigger, the medium
// rectangle, the collapsible bottom banner of the second ad network and the in-game interstitial
// count-down.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/Graphic.h"

namespace Orvex {

// Decides once, at the end of its first frame, whether the framework banner is shown or hidden.
class BannerAdTrigger : public engine::Component {
public:
    enum class BannerAdTriggerAction { SHOW = 0, HIDE = 1 };
    BannerAdTriggerAction action = BannerAdTriggerAction::SHOW;
    std::vector<std::string> unitID;

    // Set by the mode screen: true while it exists and has shown the medium rectangle
    // (ChooseModeScreen.isShowedMrec). Empty: no mode screen.
    static inline std::function<bool()> modeScreenShowedMrec;

    void ShowBanner();
    void HideBanner();
    void Start() override;
};

}  // namespace Orvex

namespace MultiplayerGames {

// The medium rectangle of the mediation SDK; one holder kept across scenes.
class MrecAdManager : public engine::Component {
public:
    static constexpr const char* kCarryKey = "MrecAdManager";
    static constexpr const char* kUnitSetting = "ads_mrec_unit_id";
    static inline engine::Ref<MrecAdManager> Instances;
    std::string mrecAdUnitId;

    MrecAdManager();
    void OnClickShowTest();
    void ShowMrecAd();
    void HideMrecAd();
    void InitializeMrecAd();
    void Start() override;
};

// The second network's collapsible bottom banner inside a game scene. While it lives the framework
// banner is kept hidden; at 115 s and 235 s of real time it starts the in-game interstitial
// count-down.
class CollapBanner : public engine::Component {
public:
    static constexpr const char* kUnitSetting = "ads_collapsible_unit_id";
    static constexpr float kFirstInterAt = 115;
    static constexpr float kSecondInterAt = 235;
    static inline engine::Ref<CollapBanner> Instances;
    // The one banner view of the second network (0: none).
    static inline engine::sdk::BannerId bannerView = 0;
    std::string _adUnitId;
    bool isLoadBanner = false;
    bool isLoadInter = false;

    CollapBanner();
    void HideBanner();
    void ShowBanner();
    void LoadAds();
    void Analytics_SendEvent_ViewAds(int64_t valueMicros);
    void Start() override;
};

// The in-game interstitial count-down: 5 s, then an interstitial; inactive otherwise.
class AdsInGame : public engine::Component {
public:
    static constexpr float kSeconds = 5;
    static inline engine::Ref<AdsInGame> Instances;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> loading;
    bool isStartCountdown = false;
    float currentTime = 0;

    void HandleCountDown();
    void UpdateTimeDisplay(float remaining);
    void Awake() override;
    void Update() override;

    // The panel (inactive) under a screen canvas.
    static AdsInGame* Create(engine::Transform* canvas);
};

}  // namespace MultiplayerGames
