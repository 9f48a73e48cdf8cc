/*
 * Loads native ads from the ad network, copies their texts and pictures into the app's own views,
 * and registers those views with the ad. A request's callbacks queue their work on the main
 * thread; the home card and the panel only set flags there, and their Update moves the ad into the
 * views once. Streams skip the flags: they look in a shared cache at the end of a frame, and a
 * finished load adds an entry and makes the view look again. The views are held through Ref and
 * tested when the queued work runs, because one may be destroyed while a load is under way.
 */
#include "services/ads/NativeAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/Sdk.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "services/ads/AnalyticsLogger.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {
namespace {

engine::sdk::IAdNetwork& Network() { return engine::sdk::Sdk::Network(); }

// Code points of UTF-8 text with their length in bytes and in UTF-16 units.
template <typename F>
void ForEachCodePoint(const std::string& s, F f) {
    // The callback gets the byte offset, the byte length and the UTF-16 units of each code point;
    // returning false ends the walk.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0xE2 >> 4 is 14, so three bytes. A stray
        // continuation byte or other invalid lead counts as one byte, so the loop always advances.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the text is shortened to the bytes left, so offset plus
        // length stays inside the string. Four bytes mean a code point above U+FFFF, which takes
        // two UTF-16 units.
        len = std::min(len, s.size() - i);
        if (!f(i, len, len == 4 ? 2 : 1)) return;
        i += len;
    }
}

// Captures nothing of the card that showed the ad, so an impression is still reported after that
// card is gone. The amount arrives in millionths: 2500000 becomes 2.5.
void PaidImpression(const engine::sdk::AdValue& value) {
    // the network may pay on its own thread
    GameHManager::ExecuteOnMainThread([micros = value.valueMicros] {
        Orvex::AnalyticsLogger::Analytics_SendEvent_ViewAds(
            Orvex::AnalyticsLogger::MakeAdInfo("Google AdMob", "nativeAdUnitId", "nativeAd",
                                               static_cast<double>(static_cast<float>(micros) / 1000000.0f)),
            "GoogleAdMobSDK");
    });
}

// Lets ShowCachedAd pass an unassigned view on as null instead of dereferencing it.
const engine::Object* ViewOf(const engine::Component* c) { return c ? c->gameObject() : nullptr; }

// The caches live for the run; a runtime reset (between tests) empties them.
void EnsureResetHook() {
    // OnEnable calls this on every enabling; the static flag keeps the hook from being added more
    // than once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Runtime::AddResetHook([] {
        NativeAds::nativeAdMapping.clear();
        Assets::Core::Scripts::Commons::Services::Admob::NativeStream::Reset();
    });
}

}  // namespace

int AdTextUnits(const std::string& text) {
    int n = 0;
    ForEachCodePoint(text, [&](size_t, size_t, int units) {
        n += units;
        return true;
    });
    return n;
}

// A text of exactly `limit` units stays whole. The dots come on top of `keep`: with 30 and 25, 31
// units become 28, while with 35 and 35, 36 units become 38, so the result can be longer than
// `limit`.
std::string CutText(const std::string& text, int limit, int keep) {
    if (AdTextUnits(text) <= limit) return text;
    size_t end = 0;
    int units = 0;
    ForEachCodePoint(text, [&](size_t at, size_t len, int u) {
        // With `keep` 25 and 24 units taken, an emoji of two units would make 26, so the cut falls
        // at 24.
        if (units + u > keep) return false;  // never half a surrogate pair
        units += u;
        end = at + len;
        return true;
    });
    return text.substr(0, end) + "...";
}

// A texture without pixel data also counts as white, which sends NativeAdsUI to the ad's first
// image instead of the icon. Writing the test as i + 3 < size avoids the unsigned wraparound that
// size - 3 would give for short data.
bool IsEntirelyWhite(const engine::sdk::AdTexture& texture) {
    const auto& px = texture.rgba;
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        if (px[i] != 255 || px[i + 1] != 255 || px[i + 2] != 255 || px[i + 3] != 255) return false;
    return true;
}

// Returns null for a zero or negative size, so callers can assign the result directly and end up
// with no picture.
engine::TexturePtr ToTexture(const engine::sdk::AdTexture& t) {
    if (t.width <= 0 || t.height <= 0) return nullptr;
    auto tex = std::make_shared<engine::Texture2D>(t.width, t.height);
    std::vector<engine::Color32> px(static_cast<size_t>(t.width) * static_cast<size_t>(t.height));
    // Stops at the shorter of the two buffers. A 2x2 texture with only 12 bytes gets three pixels
    // from the data and the fourth keeps its default; surplus bytes are ignored.
    for (size_t i = 0; i < px.size() && i * 4 + 3 < t.rgba.size(); ++i)
        px[i] = engine::Color32(t.rgba[i * 4], t.rgba[i * 4 + 1], t.rgba[i * 4 + 2], t.rgba[i * 4 + 3]);
    tex->SetPixels32(px);
    tex->Apply();
    return tex;
}

void EnsureResetHookForStreams() { EnsureResetHook(); }

// NativeAds and NativeAdsUI read this when they are constructed, so a later change of the setting
// does not reach existing ones. Streams read it on enabling, and only while their shared id is
// empty.
std::string NativeAdUnitId() { return engine::Settings::Get("ads_native_unit_id", "native_main"); }

// ---- the home screen's card ----

void NativeAds::OnEnable() {
    EnsureResetHook();
    // Ends what an earlier enabling left running on this card, so quick toggling does not pile up
    // requests.
    StopAllCoroutines();
    Orvex::Commons::WaitEndFrame(this, [this] {
        ShowCachedAd();
        // Cleared after the cached ad is up, so that Update places the current ad again if
        // isNativeAdLoaded is still set from before.
        isNativeAdShowed = false;
    });
    Orvex::Commons::SetTimeout(this, [this] { RequestNativeAd(); }, 0.2f);
}

void NativeAds::OnDisable() {
    // Goes on only when the component was switched off while its own object stays on. A card
    // hidden with its object keeps its contents and flags.
    if (!gameObject()->activeSelf() || !GameHManager::Instances) return;
    // routines of a disabled component still run while its object is active
    Orvex::Commons::WaitEndFrame(GameHManager::Instances.get(), [self = engine::Ref<NativeAds>(this)] {
        // Tested again at the end of the frame: the card may have been destroyed by then, or
        // hidden through a parent, and in that case its views are left as they are.
        if (!self || !self->gameObject()->activeInHierarchy()) return;
        if (self->nativeAdIcon) self->nativeAdIcon->texture = nullptr;
        if (self->nativeAdChoicesIcon) self->nativeAdChoicesIcon->texture = nullptr;
        for (auto* t : {self->adHeadline.get(), self->adDescription.get(), self->adCallToAction.get()})
            if (t) t->SetText("");
        self->isNativeAdShowed = false;
        self->isNativeAdLoaded = false;
    });
}

// Only logs the outcome. The registration itself happens in the caller's argument, before this
// runs.
void NativeAds::Register(bool ok, const char* what) {
    Orvex::Contemplator::Log(std::string(ok ? "Register " : "Fail to register ") + what + " for native ad");
}

// Fills the views from the slot's cached ad without setting isNativeAdLoaded, so it does not by
// itself trigger Update. With nothing cached for the slot, the views stay as they are.
void NativeAds::ShowCachedAd() {
    engine::Log::Warning("Prepare Load Native");
    engine::Log::Warning("Load Old Native");
    if (!GameHManager::Instances || nativeAdMapping.empty()) return;
    auto it = nativeAdMapping.find(idNativeAds);
    if (it == nativeAdMapping.end()) {
        engine::Log::Warning(engine::fmt::Format("Không tìm thấy key {0} trong nativeAdMapping.", idNativeAds));
        return;
    }
    engine::Log::Warning("existingNativeAd");
    // OnLoaded stores only non-null ads, which is why the pointer is used below without a test.
    nativeAd = it->second;
    if (nativeAdIcon) {
        auto icon = nativeAd->IconTexture();
        nativeAdIcon->texture = icon ? ToTexture(*icon) : nullptr;
    }
    if (nativeAdChoicesIcon) {
        auto logo = nativeAd->AdChoicesLogoTexture();
        nativeAdChoicesIcon->texture = logo ? ToTexture(*logo) : nullptr;
    }
    engine::Log::Warning("existingNativeAd1");
    const std::string headline = CutText(nativeAd->Headline(), 30, 25);
    // Measured after the cut, so it is at most 30 here; PutFreshAdIntoViews measures the full
    // headline.
    textLength = AdTextUnits(headline);
    if (adHeadline) adHeadline->SetText(headline);
    if (adDescription) adDescription->SetText(CutText(nativeAd->Body(), 35, 35));
    if (adCallToAction) adCallToAction->SetText(nativeAd->CallToAction());
    engine::Log::Warning("existingNativeAd2");

    // Read now rather than in the routine, so a tab switch during the one-frame wait does not
    // change which card is shown. Without the home screen's function it counts as true.
    const bool tabAll = isTabAllActive ? isTabAllActive() : true;
    StartCoroutine([this, tabAll]() -> engine::Routine {
        co_await engine::NextFrame{};
        SetTypeAds();
        if (isNativeSmall) {
            // Remembers that a cached ad has filled this small card; OnFailed then no longer
            // reports that ads cannot be loaded.
            isLoadedPreviousNativeIcon = true;
        } else if (onLargeCardShown) {
            onLargeCardShown(tabAll ? 0 : 1);
        }
    });

    // PutFreshAdIntoViews sets the same flag and neither path clears it, so this block is skipped
    // once either one has registered the views.
    if (!isEventRegister) {
        Register(nativeAd->RegisterIconImageView(ViewOf(nativeAdIcon.get())), "icon image");
        Register(nativeAd->RegisterAdChoicesLogoView(ViewOf(nativeAdChoicesIcon.get())), "ad choices logo");
        Register(nativeAd->RegisterHeadlineTextView(ViewOf(adHeadline.get())), "headline text");
        Register(nativeAd->RegisterBodyTextView(ViewOf(adDescription.get())), "body text");
        Register(nativeAd->RegisterCallToActionView(ViewOf(adCallToAction.get())), "call to action");
        isEventRegister = true;
        engine::Log::Warning("existingNativeAd9");
    }
}

void NativeAds::RequestNativeAd() {
    engine::Ref<NativeAds> self(this);
    Network().LoadNativeAd(
        nativeAdUnitId, engine::sdk::AdRequest{},
        [self](std::shared_ptr<engine::sdk::INativeAd> ad) {
            GameHManager::ExecuteOnMainThread([self, ad] {
                if (self) self->OnLoaded(ad);
            });
        },
        [self](const engine::sdk::AdError& error) {
            // The message is copied because `error` is only a reference into the callback, while
            // the queued work runs later.
            GameHManager::ExecuteOnMainThread([self, message = error.message] {
                if (self) self->OnFailed(message);
            });
        });
}

// Leaves the views alone: it sets the flags and the next Update does the placing. The ad is cached
// even if the card has been disabled meanwhile, so the next enabling can show it.
void NativeAds::OnLoaded(std::shared_ptr<engine::sdk::INativeAd> ad) {
    if (!ad) return;
    Orvex::Contemplator::Log(ad->ResponseInfo());
    nativeAd = ad;
    isNativeAdShowed = false;
    isNativeAdLoaded = true;
    ad->OnPaid(&PaidImpression);
    nativeAdMapping[idNativeAds] = ad;
}

void NativeAds::OnFailed(const std::string& message) {
    // An inactive card ends its chain of retries here; the next OnEnable starts a new request.
    if (!gameObject()->activeInHierarchy()) return;
    Orvex::Contemplator::Log("Native ad failed to load: " + (message.empty() ? std::string("Unknown error") : message));
    // True only while no cached ad has been shown in this small card.
    if (isNativeSmall && isActiveAndEnabled()) isCannotLoadNativeAds = !isLoadedPreviousNativeIcon;
    // Neither a success nor a new enabling resets the count, so a card gets ten retries in its
    // lifetime. Each follows the failure at once, with no delay.
    if (requestCount < maxRequests) {
        ++requestCount;
        engine::Log::Warning("requestCount: " + std::to_string(requestCount));
        RequestNativeAd();
    }
}

void NativeAds::Update() {
    if (isNativeAdLoaded && !isNativeAdShowed && nativeAd) PutFreshAdIntoViews();
}

void NativeAds::PutFreshAdIntoViews() {
    // Set first so that Update calls this once per loaded ad; OnLoaded clears it for the next one.
    isNativeAdShowed = true;
    if (nativeAdIcon) {
        auto icon = nativeAd->IconTexture();
        nativeAdIcon->texture = icon ? ToTexture(*icon) : nullptr;
        // Registration is made on the ad object, so it is repeated for every fresh ad whatever
        // isEventRegister says.
        Register(nativeAd->RegisterIconImageView(nativeAdIcon->gameObject()), "icon image");
    }
    if (nativeAdChoicesIcon) {
        auto logo = nativeAd->AdChoicesLogoTexture();
        nativeAdChoicesIcon->texture = logo ? ToTexture(*logo) : nullptr;
        Register(nativeAd->RegisterAdChoicesLogoView(nativeAdChoicesIcon->gameObject()), "ad choices logo");
    }
    const std::string headline = nativeAd->Headline();
    // Takes the full length although the view gets the cut text: a headline of 40 units is
    // displayed as 33, yet counts as 40 in SetTypeAds.
    textLength = AdTextUnits(headline);
    if (adHeadline) {
        adHeadline->SetText(CutText(headline, 30, 30));
        Register(nativeAd->RegisterHeadlineTextView(adHeadline->gameObject()), "headline text");
    }
    if (adDescription) {
        adDescription->SetText(CutText(nativeAd->Body(), 35, 35));
        Register(nativeAd->RegisterBodyTextView(adDescription->gameObject()), "body text");
    }
    if (adCallToAction) {
        adCallToAction->SetText(nativeAd->CallToAction());
        Register(nativeAd->RegisterCallToActionView(adCallToAction->gameObject()), "call to action");
    }
    isEventRegister = true;
    SetTypeAds();
}

// Needs textLength and the icon set beforehand. The branch for short headlines does not restore
// the icon, since both callers have assigned it already. Large cards are left untouched.
void NativeAds::SetTypeAds() {
    Orvex::Contemplator::E("SetTypeAds");
    Orvex::Contemplator::E("SetTypeAds2");
    if (!isNativeSmall) return;
    if (!adDescription) {
        Orvex::Contemplator::E("adDescription bị null.");
        return;
    }
    Orvex::Contemplator::E("Icon: " + std::to_string(textLength));
    // a long headline wraps over the icon's place: a blank icon and the body below
    if (textLength > 35) {
        if (nativeAdIcon) nativeAdIcon->texture = whiteSprite;
        adDescription->gameObject()->SetActive(true);
    } else {
        adDescription->gameObject()->SetActive(false);
    }
}

// ---- stand-alone panel ----

float NativeAdsUI::RetryDelay(int failures) const {
    // With the default cap of 10 the waits are 2, 4, 8, 10, 10 seconds for failures 1 to 5.
    // Limiting the exponent to 4 keeps the power at 16 or less, however long the failures go on.
    return std::min(maxTimeReload, std::pow(2.0f, static_cast<float>(std::min(failures, 4))));
}

void NativeAdsUI::Start() { Reload(); }

// Serves both the first load and the renewal. With both flags cleared, Update leaves the
// placeholder up until a new ad arrives.
void NativeAdsUI::Reload() {
    if (nativeAdsContainer) nativeAdsContainer->SetActive(false);
    if (loadingPlaceholder) loadingPlaceholder->SetActive(true);
    _isNativeAdShowed = false;
    _isNativeAdLoaded = false;
    Request();
}

void NativeAdsUI::Request() {
    engine::Ref<NativeAdsUI> self(this);
    Network().LoadNativeAd(
        nativeAdUnitId, engine::sdk::AdRequest{},
        [self](std::shared_ptr<engine::sdk::INativeAd> ad) {
            GameHManager::ExecuteOnMainThread([self, ad] {
                if (!self || !ad) return;
                if (self->enableDebug) Orvex::Contemplator::Log(ad->ResponseInfo());
                self->_nativeAd = ad;
                self->_isNativeAdLoaded = true;
                ad->OnPaid([](const engine::sdk::AdValue&) {});  // no revenue report for this panel
                // The next failure, perhaps at a later renewal, starts again with the shortest
                // wait.
                self->_retryAttempt = 0;
            });
        },
        [self](const engine::sdk::AdError& error) {
            GameHManager::ExecuteOnMainThread([self, message = error.message] {
                if (!self) return;
                if (self->enableDebug) Orvex::Contemplator::Log("Native ad failed to load: " + message);
                // Incremented before use, so the first failure waits 2 seconds and not 1.
                const int n = ++self->_retryAttempt;
                const float wait = self->RetryDelay(n);
                self->StartCoroutine([self, wait]() -> engine::Routine {
                    co_await engine::WaitForSeconds{wait};
                    // Tested again because the panel may be destroyed during the wait.
                    if (self) self->Request();
                });
            });
        });
}

void NativeAdsUI::Update() {
    // Counts from the start or the last renewal, not from the ad's arrival, so loading time and
    // retries are part of the 1800 seconds.
    _showTimer += engine::Time::deltaTime;
    if (_showTimer >= expiredTime) {
        Reload();
        _showTimer = 0;
    }
    if (!_isNativeAdLoaded || _isNativeAdShowed || !_nativeAd) return;
    _isNativeAdShowed = true;
    if (enableDebug) Orvex::Contemplator::Log("Native ad showed");
    if (loadingPlaceholder) loadingPlaceholder->SetActive(false);
    if (nativeAdsContainer) nativeAdsContainer->SetActive(true);
    auto log = [this](bool ok, const char* what) {
        if (enableDebug) Orvex::Contemplator::Log(std::string(ok ? "Register " : "Fail to register ") + what + " for native ad");
    };
    if (nativeAdIcon) {
        auto icon = _nativeAd->IconTexture();
        auto images = _nativeAd->ImageTextures();
        // A missing, blank white or empty icon gives way to the ad's first image. With neither,
        // the view keeps the texture it had.
        if (icon && !IsEntirelyWhite(*icon)) nativeAdIcon->texture = ToTexture(*icon);
        else if (!images.empty()) nativeAdIcon->texture = ToTexture(images.front());
        log(_nativeAd->RegisterIconImageView(nativeAdIcon->gameObject()), "icon image");
    }
    if (nativeAdChoicesIcon) {
        auto logo = _nativeAd->AdChoicesLogoTexture();
        nativeAdChoicesIcon->texture = logo ? ToTexture(*logo) : nullptr;
        log(_nativeAd->RegisterAdChoicesLogoView(nativeAdChoicesIcon->gameObject()), "ad choices logo");
    }
    if (adHeadline) {
        // Unlike the home card, the panel shows the texts uncut.
        adHeadline->SetText(_nativeAd->Headline());
        log(_nativeAd->RegisterHeadlineTextView(adHeadline->gameObject()), "headline text");
    }
    if (adDescription) {
        adDescription->SetText(_nativeAd->Body());
        log(_nativeAd->RegisterBodyTextView(adDescription->gameObject()), "body text");
    }
    if (adCallToAction) {
        adCallToAction->SetText(_nativeAd->CallToAction());
        log(_nativeAd->RegisterCallToActionView(adCallToAction->gameObject()), "call to action");
    }
}

}  // namespace MultiplayerGames

namespace Assets::Core::Scripts::Commons::Services::Admob {

using MultiplayerGames::GameHManager;

// Also false when no image view is assigned or when ToTexture returned null for the last picture.
bool NativeStream::HasPicture() const { return image && image->texture != nullptr; }

void NativeStream::OnEnable() {
    MultiplayerGames::EnsureResetHookForStreams();
    // The id is shared by all streams: the first one enabled fills it in, unless it was set
    // beforehand.
    if (nativeAdUnitId.empty()) nativeAdUnitId = MultiplayerGames::NativeAdUnitId();
    // Without this, each new enabling would add another renewal loop beside the old one.
    if (renewal_) StopCoroutine(renewal_);
    Load();
    // while the view still has no picture, ask again every 2 s of game time
    renewal_ = StartCoroutine([self = engine::Ref<NativeStream>(this)]() -> engine::Routine {
        // The loop does not end when a picture appears; it lasts as long as the view and merely
        // skips the load, so a picture lost later is asked for again.
        while (self) {
            co_await engine::WaitForSeconds{2};
            if (self && !self->HasPicture()) self->Load();
        }
    });
}

void NativeStream::Load() {
    // Run on the manager when there is one, so that the wait does not hang on this view; the view
    // itself is the fallback.
    engine::Component* runner = GameHManager::Instances ? static_cast<engine::Component*>(GameHManager::Instances.get()) : this;
    Orvex::Commons::WaitEndFrame(runner, [self = engine::Ref<NativeStream>(this)] {
        if (!self) return;
        // Null means a request has been started instead. Its callback calls Load again, and that
        // pass finds the new entry.
        if (auto ad = self->AskForAd()) self->Fill(ad);
    });
}

// Tries three sources in order: the entry this view already belongs to, a random cached ad once
// there are more than five, and otherwise a network request that returns null for now. Looking for
// its own entry first keeps a view on one ad and out of a second entry's list.
std::shared_ptr<engine::sdk::INativeAd> NativeStream::AskForAd() {
    for (auto& e : cacheAds) {
        if (!e.Key) continue;
        for (const auto& v : e.V1)
            if (v.get() == this) return e.Key;
    }
    // With five entries a new view still sends a request; from six on it shares.
    if (cacheAds.size() > 5) {
        Entry& e = cacheAds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cacheAds.size())))];
        e.V1.emplace_back(this);
        // A negative V2 means no expiry is set. Joining such an entry at time 100 makes it expire
        // at 130; an expiry already set is not extended.
        if (e.V2 < 0) e.V2 = engine::Time::timeF() + 30;
        return e.Key;
    }
    engine::Ref<NativeStream> self(this);
    engine::sdk::Sdk::Network().LoadNativeAd(
        nativeAdUnitId, engine::sdk::AdRequest{},
        [self](std::shared_ptr<engine::sdk::INativeAd> ad) {
            GameHManager::ExecuteOnMainThread([self, ad] {
                Orvex::Contemplator::Log("Native ad loaded.");
                if (!ad) return;
                std::vector<engine::Ref<NativeStream>> views;
                // If the view is gone the ad is cached all the same, with no views, where others
                // can share it until it expires.
                if (self) views.push_back(self);
                cacheAds.emplace_back(ad, views, engine::Time::timeF() + 50);
                if (self) self->Load();
            });
        },
        [](const engine::sdk::AdError& error) {
            GameHManager::ExecuteOnMainThread([message = error.message] { Orvex::Contemplator::Log("Failed to load native ad: " + message); });
        });
    return nullptr;
}

void NativeStream::Fill(const std::shared_ptr<engine::sdk::INativeAd>& ad) {
    if (title) title->SetText(ad->Headline());
    // An ad without a body shows its headline in both places.
    if (content) content->SetText(ad->Body().empty() ? ad->Headline() : ad->Body());
    if (ctaText) ctaText->SetText(ad->CallToAction());
    std::vector<engine::sdk::AdTexture> pictures = ad->ImageTextures();
    // A first image without pixel data discards the whole list in favour of the icon. If there is
    // no icon either, the texture stays unchanged, and a view still without a picture is retried
    // by the renewal loop.
    if (pictures.empty() || pictures.front().rgba.empty()) {
        pictures.clear();
        if (auto icon = ad->IconTexture()) pictures.push_back(*icon);
    }
    if (image && !pictures.empty()) image->texture = MultiplayerGames::ToTexture(pictures.front());
    // The empty handler means paid impressions of streams are not sent to analytics.
    ad->OnPaid([](const engine::sdk::AdValue&) {});
    if (content && ad->RegisterBodyTextView(content->gameObject())) Orvex::Contemplator::Log("Registered body text game object");
    // imageHitbox wins over the alternative; with neither assigned, no image view is registered.
    const engine::Object* hit = imageHitbox ? static_cast<const engine::Object*>(imageHitbox->gameObject())
                                : imageHitboxAlternative ? static_cast<const engine::Object*>(imageHitboxAlternative->gameObject())
                                                         : nullptr;
    if (hit && ad->RegisterImageViews({hit})) Orvex::Contemplator::Log("Registered image game objects");
    if (title && ad->RegisterHeadlineTextView(title->gameObject())) Orvex::Contemplator::Log("Registered headline text game object");
    // The label's parent is registered as the call to action, not the label itself; a label
    // without a parent is skipped.
    if (ctaText && ctaText->transform()->parent() &&
        ad->RegisterCallToActionView(ctaText->transform()->parent()->gameObject()))
        Orvex::Contemplator::Log("Registered call to action game object");
}

void NativeStream::OnDestroy() {
    for (auto& e : cacheAds) {
        // Drops this view and any others already destroyed. The entry stays, and once its list is
        // empty CheckExpiry may remove it; merely disabling a view does not take it off the list.
        e.V1.erase(std::remove_if(e.V1.begin(), e.V1.end(), [this](const engine::Ref<NativeStream>& v) { return !v || v.get() == this; }),
                   e.V1.end());
    }
}

void NativeStream::OnAnyOverlay(bool shown) {
    if (container) container->SetActive(shown);
}

void NativeStream::CheckExpiry() {
    const float now = engine::Time::timeF();
    for (auto it = cacheAds.begin(); it != cacheAds.end(); ++it) {
        if (it->V2 < 0 || it->V2 > now) continue;
        if (!it->V1.empty()) return;
        // Copied out first because erase destroys the entry and invalidates `it`; the return below
        // is needed for the same reason, so one call removes at most one entry. The delayed
        // routine holds its own pointer, which keeps the ad alive until Destroy.
        auto ad = it->Key;
        cacheAds.erase(it);
        if (ad && GameHManager::Instances)
            Orvex::Commons::SetTimeout(GameHManager::Instances.get(), [ad] { ad->Destroy(); }, 50);
        return;
    }
}

void NativeStream::Reset() {
    cacheAds.clear();
    // Emptied so that the next OnEnable reads the setting again.
    nativeAdUnitId.clear();
}

}  // namespace Assets::Core::Scripts::Commons::Services::Admob
