#pragma once
// The second ad network: banner views (the collapsible bottom banner) and native ads, whose
// parts the app draws itself.
//
// Threads: the real SDK raises these events on its own threads; this layer always delivers them
// on the main thread, posted through MainThread::Post (so at the next drain). Paid events carry
// their value in millionths of the currency unit.
//
// The stand-in contacts no network: banners and native ads "load" at once or fail as scripted,
// native ads come with generated placeholder pictures, and an impression (the paid event) is
// counted when a shown banner has loaded, or when a native ad's first view is registered.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"

namespace engine {
class Object;
}

namespace engine::sdk {

struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    int precision = 0;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
};

struct AdRequest {
    std::map<std::string, std::string> extras;  // e.g. "collapsible" = "bottom"
};

struct AdSize {
    int width = 320;
    int height = 50;  // the standard banner
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A picture delivered with a native ad: RGBA8, row by row.
struct AdTexture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

struct BannerViewEvents {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
};

// A loaded native ad. Views are the app's own objects; registering one tells the SDK where that
// part is drawn (it counts impressions and clicks there). A registration fails for a missing view.
class INativeAd {
public:
    virtual ~INativeAd() = default;
    virtual std::optional<AdTexture> IconTexture() const = 0;
    virtual std::optional<AdTexture> AdChoicesLogoTexture() const = 0;
    virtual std::vector<AdTexture> ImageTextures() const = 0;
    virtual std::string Headline() const = 0;
    virtual std::string Body() const = 0;
    virtual std::string CallToAction() const = 0;
    virtual std::string Advertiser() const = 0;
    virtual std::string ResponseInfo() const = 0;

    virtual bool RegisterIconImageView(const Object* view) = 0;
    virtual bool RegisterAdChoicesLogoView(const Object* view) = 0;
    virtual bool RegisterHeadlineTextView(const Object* view) = 0;
    virtual bool RegisterBodyTextView(const Object* view) = 0;
    virtual bool RegisterCallToActionView(const Object* view) = 0;
    virtual bool RegisterImageViews(const std::vector<const Object*>& views) = 0;

    virtual void OnPaid(std::function<void(const AdValue&)> handler) = 0;
    virtual void Destroy() = 0;
};

using BannerId = uint64_t;

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void Initialize(std::function<void()> onDone) = 0;

    virtual BannerId CreateBanner(const std::string& unit, AdSize size, AdPosition position) = 0;
    virtual void SetBannerEvents(BannerId id, BannerViewEvents events) = 0;
    virtual void LoadBanner(BannerId id, const AdRequest& request) = 0;
    virtual void ShowBanner(BannerId id) = 0;
    virtual void HideBanner(BannerId id) = 0;
    virtual void DestroyBanner(BannerId id) = 0;

    using NativeLoaded = std::function<void(std::shared_ptr<INativeAd>)>;
    using NativeFailed = std::function<void(const AdError&)>;
    virtual void LoadNativeAd(const std::string& unit, const AdRequest& request, NativeLoaded onLoaded,
                              NativeFailed onFailed) = 0;
};

class AdNetworkStandIn : public IAdNetwork {
public:
    AdNetworkStandIn();
    ~AdNetworkStandIn() override;

    void Initialize(std::function<void()> onDone) override;
    BannerId CreateBanner(const std::string& unit, AdSize size, AdPosition position) override;
    void SetBannerEvents(BannerId id, BannerViewEvents events) override;
    void LoadBanner(BannerId id, const AdRequest& request) override;
    void ShowBanner(BannerId id) override;
    void HideBanner(BannerId id) override;
    void DestroyBanner(BannerId id) override;
    void LoadNativeAd(const std::string& unit, const AdRequest& request, NativeLoaded onLoaded,
                      NativeFailed onFailed) override;

    // ---- script ----
    // Without fill every banner and native load fails with "No fill." (the headless test driver
    // starts this way).
    void SetFill(bool fill);
    struct NativeContent {
        std::string headline = "Stand-in ad";
        std::string body = "An ad card drawn by the app";
        std::string callToAction = "Open";
        std::string advertiser = "Stand-in";
        bool hasIcon = true;
        bool whiteIcon = false;  // an icon of only white pixels
        int imageCount = 1;
    };
    // The next native load of the unit gives this content (else the default content).
    void ScriptNativeAd(const std::string& unit, NativeContent content);
    void ScriptNativeFailure(const std::string& unit, AdError error = {3, "No fill."}, int times = 1);
    void ScriptBannerFailure(const std::string& unit, AdError error = {3, "No fill."}, int times = 1);
    void SetPaidValueMicros(int64_t micros);

    // ---- inspection ----
    struct Banner {
        std::string unit;
        AdSize size;
        AdPosition position = AdPosition::Bottom;
        std::map<std::string, std::string> extras;
        bool loaded = false;
        bool visible = false;
        bool collapsible() const { return extras.count("collapsible") > 0; }
    };
    std::optional<Banner> BannerState(BannerId id) const;
    std::vector<Banner> VisibleBanners() const;
    int NativeLoads() const;
    // Registrations made on native ads, in order ("headline", "icon", ...).
    std::vector<std::string> Registrations() const;

    static AdTexture PlaceholderTexture(int width, int height, uint32_t rgb);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine::sdk
