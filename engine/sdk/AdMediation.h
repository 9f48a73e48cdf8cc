#pragma once
// The ad mediation SDK: interstitial, rewarded and app-open ads, banners and medium rectangles.
//
// Every event of this interface is delivered on the main thread, posted through MainThread::Post
// (so it arrives at the next drain, never inside the call that caused it), as the real SDK
// delivers its events on the main thread.
//
// The stand-in contacts no network. It loads "ads" at once (or fails as scripted), and shows a
// full-screen ad as an in-app card that stays until a person closes it: the UI layer draws
// ShowingCard() and calls CloseCard() (and CompleteCard() when a rewarded card has been watched
// through). Banners and medium rectangles are views whose place and visibility can be read.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::sdk {

enum class AdKind { Interstitial, Rewarded, AppOpen, Banner, MRec };
const char* ToString(AdKind kind);

enum class AdViewPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

// What the SDK tells about one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;  // US dollars, for one impression
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// Per-kind events of full-screen ads; each starts with the unit id.
struct FullScreenAdEvents {
    std::function<void(const std::string&, const AdInfo&)> onLoaded;
    std::function<void(const std::string&, const AdError&)> onLoadFailed;
    std::function<void(const std::string&, const AdInfo&)> onDisplayed;
    std::function<void(const std::string&, const AdError&, const AdInfo&)> onDisplayFailed;
    std::function<void(const std::string&, const AdInfo&)> onClicked;
    std::function<void(const std::string&, const AdInfo&)> onHidden;
    std::function<void(const std::string&, const AdInfo&)> onRevenuePaid;
    std::function<void(const std::string&, const AdReward&, const AdInfo&)> onRewardReceived;  // rewarded only
};

// Events of banner and medium-rectangle views.
struct AdViewEvents {
    std::function<void(const std::string&, const AdInfo&)> onLoaded;
    std::function<void(const std::string&, const AdError&)> onLoadFailed;
    std::function<void(const std::string&, const AdInfo&)> onClicked;
    std::function<void(const std::string&, const AdInfo&)> onRevenuePaid;
    std::function<void(const std::string&, const AdInfo&)> onExpanded;
    std::function<void(const std::string&, const AdInfo&)> onCollapsed;
};

using SubscriptionId = uint64_t;

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // The key is a setting; it is never logged or stored by the SDK layer.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Every subscriber hears the report (once per Initialize that completes).
    virtual SubscriptionId OnInitialized(std::function<void()> callback) = 0;

    // Every subscriber of a kind hears that kind's events for every unit.
    virtual SubscriptionId Subscribe(AdKind kind, FullScreenAdEvents events) = 0;
    virtual SubscriptionId SubscribeView(AdKind kind, AdViewEvents events) = 0;
    virtual void Unsubscribe(SubscriptionId id) = 0;

    // Full-screen kinds (Interstitial, Rewarded, AppOpen).
    virtual void Load(AdKind kind, const std::string& unit) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unit) const = 0;
    virtual void Show(AdKind kind, const std::string& unit, const std::string& placement = {}) = 0;

    // Views (Banner, MRec). Creating a view starts its load.
    virtual void CreateView(AdKind kind, const std::string& unit, AdViewPosition position) = 0;
    virtual void SetViewBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void LoadView(const std::string& unit) = 0;
    virtual void ShowView(const std::string& unit) = 0;
    virtual void HideView(const std::string& unit) = 0;
    virtual void DestroyView(const std::string& unit) = 0;
};

class AdMediationStandIn : public IAdMediation {
public:
    AdMediationStandIn();
    ~AdMediationStandIn() override;

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    bool IsInitialized() const override;
    SubscriptionId OnInitialized(std::function<void()> callback) override;
    SubscriptionId Subscribe(AdKind kind, FullScreenAdEvents events) override;
    SubscriptionId SubscribeView(AdKind kind, AdViewEvents events) override;
    void Unsubscribe(SubscriptionId id) override;
    void Load(AdKind kind, const std::string& unit) override;
    bool IsReady(AdKind kind, const std::string& unit) const override;
    void Show(AdKind kind, const std::string& unit, const std::string& placement = {}) override;
    void CreateView(AdKind kind, const std::string& unit, AdViewPosition position) override;
    void SetViewBackgroundColor(const std::string& unit, Color color) override;
    void LoadView(const std::string& unit) override;
    void ShowView(const std::string& unit) override;
    void HideView(const std::string& unit) override;
    void DestroyView(const std::string& unit) override;

    // ---- script (tests) ----
    // Without fill every load fails with "No Fill" (the headless test driver starts this way).
    void SetFill(bool fill);
    // Initialisation waits for CompleteInitialization instead of finishing at the next drain.
    void HoldInitialization(bool hold);
    void CompleteInitialization();
    // The next `times` loads of the unit fail with this error.
    void ScriptLoadFailure(const std::string& unit, AdError error = {204, "No Fill"}, int times = 1);
    // The next show of the unit fails to display.
    void ScriptShowFailure(const std::string& unit, AdError error = {-23, "Failed to display ad"});
    void SetRevenue(const std::string& unit, double usd);
    void SetNetworkName(std::string name);
    void SetReward(AdReward reward);
    // When the reward event comes: once the card has been watched through (CompleteCard), or only
    // after the card is closed (some networks report it late).
    enum class RewardTiming { OnComplete, AfterClose };
    void SetRewardTiming(RewardTiming timing);

    // ---- the card a person sees and closes ----
    struct Card {
        AdKind kind;
        std::string unit;
        std::string placement;
        std::string networkName;
        bool watchedThrough = false;  // rewarded: the reward has been earned
    };
    std::optional<Card> ShowingCard() const;
    // The person watched the whole ad (rewarded cards earn their reward here).
    void CompleteCard();
    void ClickCard();
    void CloseCard();

    // ---- views ----
    struct View {
        AdKind kind = AdKind::Banner;
        std::string unit;
        AdViewPosition position = AdViewPosition::BottomCenter;
        Color background{0, 0, 0, 0};
        bool loaded = false;
        bool visible = false;
    };
    std::optional<View> ViewState(const std::string& unit) const;
    std::vector<View> VisibleViews() const;

    // Every call made, in order ("Subscribe Interstitial", "Load Interstitial unit-1"), for tests of call order.
    std::vector<std::string> Calls() const;
    bool HasSdkKey() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine::sdk
