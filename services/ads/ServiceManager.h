#pragma once
// The app-level ad path beside the framework manager: a wrapper of the mediation SDK for one
// rewarded unit (ApplovinAds) and the facade kept across scenes that gives the game-over dialog
// its rewarded video, paces its own interstitials and queues its analytics events until the
// analytics SDK is ready. This is the app's only rewarded path.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"

class IAd {
public:
    virtual ~IAd() = default;
    virtual void Init(std::function<void()> onAppOpenAd, std::function<void()> onInter, std::function<void()> onRewardSuccess,
                      std::function<void()> onRewardFail, std::function<void(const engine::sdk::AdInfo&)> onRevenuePaid,
                      std::function<void()> onCompleteInitAd) = 0;
    virtual bool IsRewardReady() = 0;
    virtual bool IsInterReady() = 0;
    virtual void ShowInter() = 0;
    virtual void ShowBanner() = 0;
    virtual void ShowReward() = 0;
    virtual void ShowAppOpenAds() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsAppOpenAdsReady() = 0;
    virtual bool IsShowingAds() = 0;
};

class ApplovinAds : public IAd {
public:
    static constexpr const char* kRewardedUnitSetting = "ads_rewarded_unit_id";
    using RevenueCallback = std::function<void(const engine::sdk::AdInfo&)>;

    ApplovinAds();
    ~ApplovinAds() override;

    std::string InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId, AppOpenAdUnitId;
    bool isShowingAds = false;
    int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0, appopenRetryAttempt = 0;
    // Runs an action after a delay; supplied by the owner.
    static inline std::function<void(std::function<void()>, float)> DelayExecuteMethod;
    bool isRewardReceived = false;
    static inline bool isBannerShowed = false;

    void Init(std::function<void()> onAppOpenAd, std::function<void()> onInter, std::function<void()> onRewardSuccess,
              std::function<void()> onRewardFail, RevenueCallback onRevenuePaid, std::function<void()> onCompleteInitAd) override;
    void InitializeRewardedAds(std::function<void()> OnSuccess, std::function<void()> OnFail, RevenueCallback OnRevenuePaid);
    void LoadRewardedAd();
    bool IsRewardReady() override;
    void ShowReward() override;
    bool IsShowingAds() override { return isShowingAds; }

    // Set-up and display of the other kinds; nothing runs them.
    void InitializeInterstitialAds(std::function<void()> onHiddentCallBack, RevenueCallback OnRevenuePaid);
    void LoadInterstitial();
    bool IsInterReady() override;
    void ShowInter() override;
    void InitializeAppOpen(std::function<void()> OnHidden, RevenueCallback OnRevenuePaid);
    bool IsAppOpenAdsReady() override;
    void ShowAppOpenAds() override;
    void InitializeBannerAds(RevenueCallback OnRevenuePaid);
    void ShowBanner() override;
    void HideBanner() override;
    void SetBannerPosition(engine::sdk::AdViewPosition position);

    // The wait after `failures` failed loads: 2^min(6, failures) seconds.
    static float RetryDelay(int failures);

private:
    void Later(std::function<void()> action, int failures);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

namespace MultiplayerGames {

class ServiceManager : public engine::Component {
public:
    static inline engine::Ref<ServiceManager> Instance;
    float interDelayTime = 46;
    float minDelayApterReward = 30;
    // Test switch: no ads; rewards are granted after 1 s. Off in the app.
    bool isStaging = false;
    static inline std::shared_ptr<ApplovinAds> applovinAds;
    // Set once the analytics SDK has reported ready.
    static inline bool firebaseApp = false;
    static inline bool failedInitFirebase = false;
    static inline std::function<void(bool)> OnRewardAction;
    static inline std::function<void()> OnInterAction;
    static inline std::function<void()> OnAppOpenAction;
    static inline float interReadyTime = 0;
    static inline std::deque<std::function<void()>> waitingEvents;

    // Set by the game-over dialog: re-enables its buttons and shows that ads are unavailable
    // (GameOverDialog.HandleWhenUnavailableAds). Empty: no dialog.
    static inline std::function<void()> onUnavailableAds;

    // Shows a rewarded video; onReward later tells whether the reward was earned. False when
    // none can be shown.
    bool ShowReward(std::function<void(bool)> onReward);
    void ShowInter(std::function<void()> onInterHide);
    void ShowAppOpen(std::function<void()> onAppOpen);
    void ShowBanner();
    void HideBanner();
    void Init();
    bool IsInterReady();
    bool IsRewardReady();
    static bool IsFirebaseReady() { return firebaseApp; }
    static bool IsTimerInterReady();

    static void TryLog(const std::string& name);
    static void TryLog(const std::string& name, const std::vector<engine::sdk::EventParameter>& parameters);
    static void TryLog(const std::string& name, const std::string& key, int64_t value);
    static void TryLog(const std::string& name, const std::string& key, const std::string& value);
    // The analytics SDK's readiness check; its answer is applied on the main thread.
    static void FirebaseInit();
    void DelayMethod(std::function<void()> action, float delay);

    void Start() override;

    // Forgets the facade's static state (runtime reset between tests).
    static void Reset();

private:
    void OnRevenuePaid(const engine::sdk::AdInfo& info);
    bool duplicate_ = false;
};

}  // namespace MultiplayerGames
