#pragma once
// Native ads: cards the app draws itself from the parts the ad network delivers (icon, ad-choices
// logo, headline, body, call to action, images).
//   NativeAds     the home screen's card: the last ad of each slot is cached, so a card enabled
//                 again shows it at once and then asks for a fresh one.
//   NativeAdsUI   a stand-alone panel with its own ad, retries and renewal.
//   NativeStream  views that share one cache of loaded ads.
// The network's callbacks reach state only through the main-thread queue.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/containers/ValueKeyPair.h"

namespace MultiplayerGames {

// The text cut of the cards: longer than `limit` UTF-16 units becomes its first `keep` units and "...".
std::string CutText(const std::string& text, int limit, int keep);
// Length in UTF-16 units.
int AdTextUnits(const std::string& text);
// True when every complete group of four bytes (red, green, blue, alpha) is 255, 255, 255, 255.
bool IsEntirelyWhite(const engine::sdk::AdTexture& texture);
engine::TexturePtr ToTexture(const engine::sdk::AdTexture& texture);
// The app's native ad unit id (a setting).
std::string NativeAdUnitId();
void EnsureResetHookForStreams();

class NativeAds : public engine::Component {
public:
    static constexpr int maxRequests = 10;

    std::string nativeAdUnitId = NativeAdUnitId();
    engine::Ref<engine::RawImage> nativeAdIcon, nativeAdChoicesIcon;
    engine::Ref<engine::Text> adHeadline, adDescription, adCallToAction;
    std::shared_ptr<engine::sdk::INativeAd> nativeAd;
    bool isNativeAdShowed = false;
    bool isNativeAdLoaded = false;
    bool isNativeSmall = false;
    bool isCannotLoadNativeAds = false;
    engine::TexturePtr whiteSprite;
    bool isEventRegister = false;
    int idNativeAds = 0;
    bool isLoadedPreviousNativeIcon = false;
    int requestCount = 0;
    int textLength = 0;

    // The last ad loaded per slot id, kept for the whole run (the profile's nativeAdMapping).
    static inline std::map<int, std::shared_ptr<engine::sdk::INativeAd>> nativeAdMapping;
    // Set by the home screen: whether its tab of all games is active (GameHManager.isTabAllActive).
    static inline std::function<bool()> isTabAllActive;
    // Set by the home screen: a large card's ad is up; fade logo `index` away, then scale card
    // `index` to 1 (its lists of logos and cards).
    static inline std::function<void(int index)> onLargeCardShown;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RequestNativeAd();
    void ShowCachedAd();

private:
    void OnLoaded(std::shared_ptr<engine::sdk::INativeAd> ad);
    void OnFailed(const std::string& message);
    void PutFreshAdIntoViews();
    void SetTypeAds();
    void Register(bool ok, const char* what);
};

class NativeAdsUI : public engine::Component {
public:
    std::string nativeAdUnitId = NativeAdUnitId();
    engine::Ref<engine::RawImage> nativeAdIcon, nativeAdChoicesIcon;
    engine::Ref<engine::Text> adHeadline, adDescription, adCallToAction;
    engine::Ref<engine::GameObject> nativeAdsContainer, loadingPlaceholder;
    float expiredTime = 1800;
    bool enableDebug = false;
    float maxTimeReload = 10;

    std::shared_ptr<engine::sdk::INativeAd> _nativeAd;
    bool _isNativeAdShowed = false;
    bool _isNativeAdLoaded = false;
    int _retryAttempt = 0;
    float _showTimer = 0;

    // The wait after `failures` failed loads: min(maxTimeReload, 2^min(failures, 4)) seconds.
    float RetryDelay(int failures) const;

    void Start() override;
    void Update() override;
    void Reload();

private:
    void Request();
};

}  // namespace MultiplayerGames

namespace Assets::Core::Scripts::Commons::Services::Admob {

class NativeStream : public engine::Component {
public:
    using Entry = ValueKeyPair<std::shared_ptr<engine::sdk::INativeAd>, std::vector<engine::Ref<NativeStream>>, float>;
    static inline std::string nativeAdUnitId;
    static inline std::vector<Entry> cacheAds;

    engine::Ref<engine::Text> title, content, ctaText;
    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::RectTransform> imageHitbox;
    engine::Ref<engine::Transform> imageHitboxAlternative;
    engine::Ref<engine::GameObject> container;

    void OnEnable() override;
    void OnDestroy() override;
    // While something covers the view its container is hidden.
    void OnAnyOverlay(bool shown);
    // The first expired entry without views: its ad goes 50 s later, the entry at once.
    static void CheckExpiry();
    static void Reset();

    bool HasPicture() const;

private:
    void Load();
    std::shared_ptr<engine::sdk::INativeAd> AskForAd();
    void Fill(const std::shared_ptr<engine::sdk::INativeAd>& ad);
    engine::Coroutine renewal_;
};

}  // namespace Assets::Core::Scripts::Commons::Services::Admob
