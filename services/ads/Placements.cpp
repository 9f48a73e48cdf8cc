/*
 * Runs three kinds of ad placement and keeps them from overlapping. The per-scene trigger picks
 * the framework banner or hides it, and retires the collapsible banner when the framework one is
 * shown. The collapsible banner does the reverse, hiding the framework banner on a repeating
 * timer, and its two long timers wake the count-down panel through AdsInGame::Instances. The panel
 * then counts down in Update and asks the framework for an interstitial at zero. The static
 * Instances references and the static bannerView id are the shared state, so they outlast a single
 * component.
 */
#include "services/ads/Placements.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/RectTransform.h"
#include "framework/base/Contemplator.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"
#include "services/ads/AdsValtor.h"
#include "services/ads/AnalyticsLogger.h"
#include "services/ads/MaxMediation.h"
#include "services/profile/GameHManager.h"

namespace Orvex {

void BannerAdTrigger::ShowBanner() {
    AdsValtor::ShowBanner(AdsHandler::SelectiveUnitIDChooseAdMethod(unitID).AsChooser());
    // The rectangle is hidden at the end of the frame, after the banner request, and only if a
    // holder has registered itself.
    Commons::WaitEndFrame(this, [] {
        if (MultiplayerGames::MrecAdManager::Instances) MultiplayerGames::MrecAdManager::Instances->HideMrecAd();
    });
}

void BannerAdTrigger::HideBanner() { AdsValtor::HideBanner(); }

void BannerAdTrigger::Start() {
    // Waiting for the end of the frame lets whatever else starts in this frame set its state
    // first, such as the mode screen's predicate.
    Commons::WaitEndFrame(this, [this] {
        auto* collap = gameObject()->GetComponent<MultiplayerGames::CollapBanner>();
        // A shown rectangle outranks the configured action. With action SHOW and a predicate that
        // returns true, the banner is hidden and action is rewritten to HIDE.
        if (modeScreenShowedMrec && modeScreenShowedMrec()) {
            action = BannerAdTriggerAction::HIDE;
            AdsValtor::HideBanner();
        } else if (action == BannerAdTriggerAction::HIDE) {
            AdsValtor::HideBanner();
        } else {
            AdsValtor::ShowBanner(AdsHandler::SelectiveUnitIDChooseAdMethod(unitID).AsChooser());
            if (collap) collap->HideBanner();
        }
        // An empty unit list retires the collapsible banner whichever branch ran. A second call
        // after the SHOW branch does nothing, because the first one left bannerView at 0.
        if (unitID.empty() && collap) collap->HideBanner();
    });
}

}  // namespace Orvex

namespace MultiplayerGames {
namespace {
engine::sdk::IAdMediation& Mediation() { return engine::sdk::Sdk::Mediation(); }
engine::sdk::IAdNetwork& Network() { return engine::sdk::Sdk::Network(); }
}  // namespace

// ---- medium rectangle ----

MrecAdManager::MrecAdManager() : mrecAdUnitId(engine::Settings::Get(kUnitSetting, "mrec_main")) {}

void MrecAdManager::Start() {
    // Returning before the assignment below keeps Instances on the holder that was carried over.
    if (!Orvex::OrvexWatcher::CarryOrDestroyMe(kCarryKey, transform())) return;
    Instances = this;
    Orvex::OrvexWatcher::Schedule(
        [self = engine::Ref<MrecAdManager>(this)] {
            Orvex::SceneManager::DismissLoadingIndicators();
            Orvex::MaxMediation::SDKInitializer::RunOrWaitForInit([self] {
                // Initialisation may finish much later than this call, so the reference is tested
                // again before use.
                if (self) self->InitializeMrecAd();
            });
            if (self) self->HideMrecAd();
        },
        0);
}

void MrecAdManager::InitializeMrecAd() {
    using engine::sdk::AdKind;
    Mediation().CreateView(AdKind::MRec, mrecAdUnitId, engine::sdk::AdViewPosition::BottomCenter);
    engine::sdk::AdViewEvents e;
    e.onLoaded = [](const std::string&, const engine::sdk::AdInfo&) { Orvex::Contemplator::Log("MREC ad loaded."); };
    e.onLoadFailed = [](const std::string&, const engine::sdk::AdError& err) {
        Orvex::Contemplator::E("Failed to load MREC ad with error code: " + err.message);
    };
    e.onClicked = [](const std::string&, const engine::sdk::AdInfo&) { Orvex::Contemplator::Log("MREC ad clicked."); };
    e.onRevenuePaid = [](const std::string&, const engine::sdk::AdInfo& info) {
        Orvex::AnalyticsLogger::Analytics_SendEvent_ViewAds(
            Orvex::AnalyticsLogger::MakeAdInfo(info.networkName, info.adUnitIdentifier, info.adFormat, info.revenue), "applovin_max_sdk");
    };
    e.onExpanded = [](const std::string&, const engine::sdk::AdInfo&) {};
    e.onCollapsed = [](const std::string&, const engine::sdk::AdInfo&) {};
    // Handlers are subscribed before the load starts, so the result of the first load is already
    // reported.
    Mediation().SubscribeView(AdKind::MRec, std::move(e));
    Mediation().LoadView(mrecAdUnitId);
}

void MrecAdManager::OnClickShowTest() { ShowMrecAd(); }
void MrecAdManager::ShowMrecAd() { Mediation().ShowView(mrecAdUnitId); }
void MrecAdManager::HideMrecAd() {
    Orvex::Contemplator::Log("HideMrec");
    Mediation().HideView(mrecAdUnitId);
}

// ---- collapsible banner ----

CollapBanner::CollapBanner() : _adUnitId(engine::Settings::Get(kUnitSetting, "collapsible_banner_main")) {}

void CollapBanner::Start() {
    // There is no carry check here: the component started last becomes the one others reach.
    Instances = this;
    Orvex::Commons::SetTimeout(
        this,
        [this] {
            if (!isLoadBanner) {
                // bannerView is static, so a view made by an earlier component may still exist. A
                // scene that wants no banner removes it here.
                HideBanner();
                return;
            }
            LoadAds();
            // the framework banner stays hidden while this banner's scene lasts
            Orvex::Commons::SetInterval(this, [] { Orvex::AdsValtor::HideBanner(); }, 0.1f);
        },
        0.1f);
    // Both timers count from Start, 120 s apart. The flag and the panel are checked when a timer
    // fires, so a change to isLoadInter before then still counts.
    for (float at : {kFirstInterAt, kSecondInterAt}) {
        Orvex::Commons::SetTimeout(
            this,
            [this] {
                if (!isLoadInter || !AdsInGame::Instances) return;
                // The panel sits inactive between uses and must be active for its Update to run
                // the count.
                AdsInGame::Instances->gameObject()->SetActive(true);
                AdsInGame::Instances->HandleCountDown();
            },
            at);
    }
}

void CollapBanner::LoadAds() {
    // The old view is destroyed before its id is overwritten; otherwise nothing could hide or
    // destroy it any more.
    if (bannerView) {
        Network().DestroyBanner(bannerView);
        bannerView = 0;
    }
    bannerView = Network().CreateBanner(_adUnitId, engine::sdk::AdSize{}, engine::sdk::AdPosition::Bottom);
    engine::sdk::BannerViewEvents events;
    // the network may pay on its own thread: the report waits for the main thread
    events.onPaid = [self = engine::Ref<CollapBanner>(this), unit = _adUnitId](const engine::sdk::AdValue& value) {
        // The unit id is captured when the view is made, so the report names that unit even if
        // _adUnitId changes. The amount comes in millionths: 2500 micros is reported as 0.0025.
        GameHManager::ExecuteOnMainThread([self, unit, micros = value.valueMicros] {
            Orvex::AnalyticsLogger::Analytics_SendEvent_ViewAds(
                Orvex::AnalyticsLogger::MakeAdInfo("Google AdMob", unit, "collapsible banner",
                                                   static_cast<double>(static_cast<float>(micros) / 1000000.0f)),
                "GoogleAdMobSDK");
        });
    };
    Network().SetBannerEvents(bannerView, std::move(events));
    engine::sdk::AdRequest request;
    // Asks AdMob for the collapsible form, with the expanded part aligned to the bottom like the
    // view itself.
    request.extras["collapsible"] = "bottom";
    Orvex::Contemplator::Log("Loading banner ad.");
    Network().LoadBanner(bannerView, request);
}

// Sends the same report as the paid handler above, but directly on the calling thread; 2500000
// micros becomes 2.5.
void CollapBanner::Analytics_SendEvent_ViewAds(int64_t valueMicros) {
    Orvex::AnalyticsLogger::Analytics_SendEvent_ViewAds(
        Orvex::AnalyticsLogger::MakeAdInfo("Google AdMob", _adUnitId, "collapsible banner",
                                           static_cast<double>(static_cast<float>(valueMicros) / 1000000.0f)),
        "GoogleAdMobSDK");
}

// This is a teardown, not a pause. The id returns to 0, so ShowBanner does nothing until LoadAds
// makes a new view.
void CollapBanner::HideBanner() {
    if (!bannerView) return;
    Network().HideBanner(bannerView);
    Network().DestroyBanner(bannerView);
    bannerView = 0;
}

void CollapBanner::ShowBanner() {
    if (bannerView) Network().ShowBanner(bannerView);
}

// ---- in-game interstitial count-down ----

void AdsInGame::Awake() {
    // Registering before deactivating keeps the panel reachable while it is inactive.
    Instances = this;
    gameObject()->SetActive(false);
}

// Calling this during a running count restarts it from the full time with a full bar.
void AdsInGame::HandleCountDown() {
    currentTime = kSeconds;
    if (loading) loading->SetFillAmount(1);
    isStartCountdown = true;
}

void AdsInGame::UpdateTimeDisplay(float remaining) {
    if (!countdown) return;
    // whole minutes and whole seconds, fractions dropped
    const int whole = static_cast<int>(remaining);
    // For example, 4.7 gives whole 4 and "00:04", while 75.2 gives 75 and "01:15".
    countdown->SetText(engine::fmt::Format("{0:00}:{1:00}", whole / 60, whole % 60));
}

void AdsInGame::Update() {
    if (!isStartCountdown) return;
    currentTime -= engine::Time::deltaTime;
    if (currentTime <= 0) {
        // Clearing the flag first makes this branch run once per count, although the panel may
        // stay active for more frames while the interstitial is up.
        isStartCountdown = false;
        currentTime = 0;
        if (loading) loading->SetFillAmount(0);
        if (countdown) countdown->SetText("00:00");
        if (title) title->SetText("ADS will show after 0s");
        // The panel is deactivated only when this callback runs. The reference is tested because
        // the scene may have ended meanwhile.
        Orvex::AdsValtor::ShowInterstitial(nullptr, [self = engine::Ref<AdsInGame>(this)] {
            if (self) self->gameObject()->SetActive(false);
        });
        Orvex::Contemplator::Log("Loading completed.");
        return;
    }
    // The bar shows the share of time left: 2.5 s of 5 fills half of it.
    if (loading) loading->SetFillAmount(std::clamp(currentTime / kSeconds, 0.0f, 1.0f));
    UpdateTimeDisplay(currentTime);
    // the title rounds up, so it reads 5 while the clock shows 4 and some
    if (title) title->SetText("ADS will show after " + std::to_string(static_cast<int>(std::ceil(currentTime))) + "s");
}

AdsInGame* AdsInGame::Create(engine::Transform* canvas) {
    using engine::Color;
    using engine::Vector2;
    auto child = [](const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos) {
        engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(g->transform());
        // Both anchors are the same point, so the size delta is the actual size and the position
        // is an offset from that point of the parent.
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    };
    // a dark plate across the middle, readable over any board
    engine::RectTransform* panel = child("AdsInGame", canvas, {0.5f, 0.5f}, {820, 330}, {0, 0});
    auto* plate = panel->gameObject()->AddComponent<engine::Image>();
    plate->color = Color(0.08f, 0.09f, 0.13f, 0.92f);
    // The panel's graphics ignore raycasts, so touches still reach what lies beneath.
    plate->raycastTarget = false;
    auto text = [&](const std::string& name, Vector2 pos, int size) {
        engine::RectTransform* rt = child(name, panel, {0.5f, 0.5f}, {780, 100}, pos);
        auto* t = rt->gameObject()->AddComponent<engine::Text>();
        t->fontSize = size;
        t->color = Color::white();
        t->alignment = engine::TextAnchor::MiddleCenter;
        t->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        t->verticalOverflow = engine::VerticalWrapMode::Overflow;
        t->supportRichText = false;
        t->raycastTarget = false;
        return t;
    };
    engine::Text* title = text("title", {0, 90}, 56);
    engine::Text* countdown = text("countdown", {0, -20}, 72);
    engine::RectTransform* barRt = child("loading", panel, {0.5f, 0.5f}, {700, 26}, {0, -120});
    auto* bar = barRt->gameObject()->AddComponent<engine::Image>();
    bar->color = Color(1, 0.76f, 0.22f, 1);
    // The fill amount set during the count affects the drawing only for a filled image; here it
    // shortens the bar horizontally.
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->raycastTarget = false;
    // Awake registers and deactivates the panel without using the three references, so they can be
    // assigned afterwards.
    auto* ads = panel->gameObject()->AddComponent<AdsInGame>();
    ads->title = title;
    ads->countdown = countdown;
    ads->loading = bar;
    return ads;
}

}  // namespace MultiplayerGames
