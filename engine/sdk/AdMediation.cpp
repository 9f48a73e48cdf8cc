/*
 * Plays the part of an ad SDK in memory: calls change a shared State at once or queue a change,
 * and subscribers hear of it through events posted to the main thread. A full-screen ad goes from
 * Load to ready, from Show to a single card, and from CloseCard to the hidden event. Views live in
 * a map by unit and are paid for when they are both loaded and visible. Scripted failures, revenue
 * and reward settings are mostly read when a call is made, not when its event arrives. Most calls
 * are also written to a log in order.
 */
#include "engine/sdk/AdMediation.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine::sdk {

// These names go into the call log and the error messages, so a test that compares Calls depends
// on their exact spelling.
const char* ToString(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::Rewarded: return "Rewarded";
        case AdKind::AppOpen: return "AppOpen";
        case AdKind::Banner: return "Banner";
        case AdKind::MRec: return "MRec";
    }
    return "Unknown";
}

namespace {

const char* FormatOf(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "INTER";
        case AdKind::Rewarded: return "REWARDED";
        case AdKind::AppOpen: return "APPOPEN";
        case AdKind::Banner: return "BANNER";
        case AdKind::MRec: return "MREC";
    }
    return "";
}

const char* ToString(AdViewPosition p) {
    switch (p) {
        case AdViewPosition::TopLeft: return "TopLeft";
        case AdViewPosition::TopCenter: return "TopCenter";
        case AdViewPosition::TopRight: return "TopRight";
        case AdViewPosition::Centered: return "Centered";
        case AdViewPosition::CenterLeft: return "CenterLeft";
        case AdViewPosition::CenterRight: return "CenterRight";
        case AdViewPosition::BottomLeft: return "BottomLeft";
        case AdViewPosition::BottomCenter: return "BottomCenter";
        case AdViewPosition::BottomRight: return "BottomRight";
    }
    return "";
}

bool IsFullScreen(AdKind k) { return k == AdKind::Interstitial || k == AdKind::Rewarded || k == AdKind::AppOpen; }

}  // namespace

struct AdMediationStandIn::State : std::enable_shared_from_this<State> {
    struct FullSub {
        AdKind kind;
        FullScreenAdEvents events;
    };
    struct ViewSub {
        AdKind kind;
        AdViewEvents events;
    };

    bool hasKey = false;
    bool initialized = false;
    bool initializing = false;
    bool holdInit = false;
    bool fill = true;
    // One counter serves all three subscription maps, so an id is found in one map at most and
    // Unsubscribe can erase it from all of them without knowing its type.
    SubscriptionId nextId = 1;
    std::map<SubscriptionId, std::function<void()>> initSubs;
    std::map<SubscriptionId, FullSub> fullSubs;
    std::map<SubscriptionId, ViewSub> viewSubs;
    // Keyed by kind and unit together, so the same unit string may be ready as one kind and not as
    // another. A missing entry counts as not ready.
    std::map<std::pair<AdKind, std::string>, bool> ready;
    // Failures still to be used up, oldest first, by unit alone: full-screen loads and view loads
    // of the same unit draw from the same queue.
    std::map<std::string, std::deque<AdError>> loadFailures;
    std::map<std::string, AdError> showFailures;
    std::map<std::string, double> revenue;
    std::string network = "StandInNetwork";
    AdReward reward{"coins", 1};
    RewardTiming rewardTiming = RewardTiming::OnComplete;
    std::optional<Card> card;
    std::map<std::string, View> views;
    std::vector<std::string> calls;

    AdInfo Info(AdKind kind, const std::string& unit, const std::string& placement = {}) const {
        AdInfo i;
        i.adUnitIdentifier = unit;
        i.adFormat = FormatOf(kind);
        i.networkName = network;
        i.networkPlacement = network + "-" + unit;
        i.placement = placement;
        auto it = revenue.find(unit);
        // A unit without a set revenue gets a default by kind: 0.0015 for a full-screen ad, 0.0002
        // for a banner or medium rectangle. A revenue set to 0 is found in the map and stays 0.
        i.revenue = it != revenue.end() ? it->second : (IsFullScreen(kind) ? 0.0015 : 0.0002);
        return i;
    }

    // Runs `f` on the main thread at the next drain, if the stand-in still exists then.
    void Post(std::function<void(State&)> f) {
        MainThread::Post([weak = weak_from_this(), f = std::move(f)] {
            if (auto s = weak.lock()) f(*s);
        });
    }

    // Calls one event member, such as onLoaded, on each subscriber of the kind, in order of
    // subscription since ids rise. Handlers left empty are skipped. Because a copy is walked, a
    // handler removed during the event is still called this time, and one added during it first
    // hears the next event.
    template <typename Member, typename... A>
    void FireFull(AdKind kind, Member member, const A&... args) {
        auto copy = fullSubs;  // a handler may subscribe or unsubscribe
        for (auto& [id, sub] : copy) {
            if (sub.kind != kind || !(sub.events.*member)) continue;
            (sub.events.*member)(args...);
        }
    }

    template <typename Member, typename... A>
    void FireView(AdKind kind, Member member, const A&... args) {
        auto copy = viewSubs;
        for (auto& [id, sub] : copy) {
            if (sub.kind != kind || !(sub.events.*member)) continue;
            (sub.events.*member)(args...);
        }
    }

    // Both flags change before the callbacks run, so a callback sees IsInitialized as true and may
    // load ads straight away. A callback registered after this point is not called for this start.
    void FinishInit() {
        initializing = false;
        initialized = true;
        auto copy = initSubs;
        for (auto& [id, f] : copy)
            if (f) f();
    }

    std::optional<AdError> NextLoadFailure(const std::string& unit) {
        // With fill off, the scripted queue is left untouched, so its failures are still waiting
        // when fill is turned on again.
        if (!fill) return AdError{204, "No Fill"};
        auto it = loadFailures.find(unit);
        if (it == loadFailures.end() || it->second.empty()) return std::nullopt;
        AdError e = it->second.front();
        it->second.pop_front();
        return e;
    }

    // Takes the outcome at the time of the call and delivers it later. Two loads in a row with one
    // scripted failure therefore give a failure to the first and success to the second.
    void StartViewLoad(const std::string& unit) {
        auto failure = NextLoadFailure(unit);
        Post([unit, failure](State& s) {
            // The view may have been destroyed while the event waited; then nothing is reported.
            auto it = s.views.find(unit);
            if (it == s.views.end()) return;
            const AdKind kind = it->second.kind;
            if (failure) {
                it->second.loaded = false;
                s.FireView(kind, &AdViewEvents::onLoadFailed, unit, *failure);
                return;
            }
            it->second.loaded = true;
            // Visibility is copied before the handlers run, because a handler may destroy the view
            // and leave the iterator dangling. It also keeps payment single: if a hidden view is
            // shown from its onLoaded handler, ShowView posts the payment and this copy, still
            // false, adds no second one.
            const bool visible = it->second.visible;
            s.FireView(kind, &AdViewEvents::onLoaded, unit, s.Info(kind, unit));
            if (visible) s.FireView(kind, &AdViewEvents::onRevenuePaid, unit, s.Info(kind, unit));
        });
    }
};

AdMediationStandIn::AdMediationStandIn() : state_(std::make_shared<State>()) {}
AdMediationStandIn::~AdMediationStandIn() = default;

// The log gets only the name of the call, and the state only whether the key was non-empty; the
// key itself is not kept.
void AdMediationStandIn::SetSdkKey(const std::string& key) {
    state_->calls.push_back("SetSdkKey");
    state_->hasKey = !key.empty();
}

bool AdMediationStandIn::HasSdkKey() const { return state_->hasKey; }

void AdMediationStandIn::Initialize() {
    state_->calls.push_back("Initialize");
    // A repeated call is logged but otherwise ignored, both while a start is pending and after it
    // has finished.
    if (state_->initialized || state_->initializing) return;
    if (!state_->hasKey) Log::Warning("Ad mediation started without an SDK key");
    state_->initializing = true;
    if (state_->holdInit) return;
    state_->Post([](State& s) {
        // Checked again at delivery: a hold set after Initialize still stops this start, and a
        // start already finished by another posted event does not run the callbacks twice.
        if (s.initializing && !s.holdInit) s.FinishInit();
    });
}

bool AdMediationStandIn::IsInitialized() const { return state_->initialized; }

SubscriptionId AdMediationStandIn::OnInitialized(std::function<void()> callback) {
    const SubscriptionId id = state_->nextId++;
    state_->initSubs[id] = std::move(callback);
    return id;
}

SubscriptionId AdMediationStandIn::Subscribe(AdKind kind, FullScreenAdEvents events) {
    state_->calls.push_back(std::string("Subscribe ") + ToString(kind));
    const SubscriptionId id = state_->nextId++;
    state_->fullSubs[id] = {kind, std::move(events)};
    return id;
}

SubscriptionId AdMediationStandIn::SubscribeView(AdKind kind, AdViewEvents events) {
    state_->calls.push_back(std::string("SubscribeView ") + ToString(kind));
    const SubscriptionId id = state_->nextId++;
    state_->viewSubs[id] = {kind, std::move(events)};
    return id;
}

void AdMediationStandIn::Unsubscribe(SubscriptionId id) {
    state_->initSubs.erase(id);
    state_->fullSubs.erase(id);
    state_->viewSubs.erase(id);
}

void AdMediationStandIn::Load(AdKind kind, const std::string& unit) {
    state_->calls.push_back(std::string("Load ") + ToString(kind) + " " + unit);
    if (!IsFullScreen(kind)) {
        Log::Error(std::string("Ad mediation: Load is for full-screen ads, not ") + ToString(kind));
        return;
    }
    // The scripted failure is taken first, so it is used up and reported even before
    // initialization; the not-initialized error applies only when nothing was scripted.
    std::optional<AdError> failure = state_->NextLoadFailure(unit);
    if (!state_->initialized && !failure) failure = AdError{-1, "The SDK is not initialized"};
    state_->Post([kind, unit, failure](State& s) {
        if (failure) {
            // A failed load also clears the readiness left by an earlier successful load of the
            // same unit.
            s.ready[{kind, unit}] = false;
            s.FireFull(kind, &FullScreenAdEvents::onLoadFailed, unit, *failure);
            return;
        }
        s.ready[{kind, unit}] = true;
        s.FireFull(kind, &FullScreenAdEvents::onLoaded, unit, s.Info(kind, unit));
    });
}

bool AdMediationStandIn::IsReady(AdKind kind, const std::string& unit) const {
    if (!state_->initialized) return false;
    auto it = state_->ready.find({kind, unit});
    return it != state_->ready.end() && it->second;
}

// Decides the outcome at once and posts only the events. On success the ad is spent and the card
// is up when this returns, before onDisplayed is heard, so a second Show right behind it fails
// with -23.
void AdMediationStandIn::Show(AdKind kind, const std::string& unit, const std::string& placement) {
    state_->calls.push_back(std::string("Show ") + ToString(kind) + " " + unit + (placement.empty() ? "" : " " + placement));
    if (!IsFullScreen(kind)) {
        Log::Error(std::string("Ad mediation: Show is for full-screen ads, not ") + ToString(kind));
        return;
    }
    std::optional<AdError> failure;
    // The order of the checks matters: a scripted show failure is used up only when no card is up
    // and the ad is ready. The first two failures leave readiness as it was, so an ad refused
    // because of another card can be shown later without a new load, while a scripted failure
    // spends it.
    if (state_->card) failure = AdError{-23, "Another ad is already showing"};
    else if (!IsReady(kind, unit)) failure = AdError{-24, "The ad is not ready"};
    else if (auto it = state_->showFailures.find(unit); it != state_->showFailures.end()) {
        failure = it->second;
        state_->showFailures.erase(it);
        state_->ready[{kind, unit}] = false;
    }
    const AdInfo info = state_->Info(kind, unit, placement);
    if (failure) {
        state_->Post([kind, unit, failure, info](State& s) {
            s.FireFull(kind, &FullScreenAdEvents::onDisplayFailed, unit, *failure, info);
        });
        return;
    }
    state_->ready[{kind, unit}] = false;
    state_->card = Card{kind, unit, placement, state_->network, false};
    state_->Post([kind, unit, info](State& s) {
        s.FireFull(kind, &FullScreenAdEvents::onDisplayed, unit, info);
        s.FireFull(kind, &FullScreenAdEvents::onRevenuePaid, unit, info);
    });
}

std::optional<AdMediationStandIn::Card> AdMediationStandIn::ShowingCard() const { return state_->card; }

void AdMediationStandIn::CompleteCard() {
    auto& card = state_->card;
    // The flag makes this work once per card, so calling it twice cannot give two rewards.
    if (!card || card->watchedThrough) return;
    card->watchedThrough = true;
    if (card->kind == AdKind::Rewarded && state_->rewardTiming == RewardTiming::OnComplete) {
        const AdInfo info = state_->Info(card->kind, card->unit, card->placement);
        // The reward and the info are copied now, since the card may be closed before the event is
        // delivered.
        state_->Post([unit = card->unit, reward = state_->reward, info](State& s) {
            s.FireFull(AdKind::Rewarded, &FullScreenAdEvents::onRewardReceived, unit, reward, info);
        });
    }
}

// The card stays up, and each click posts its own event.
void AdMediationStandIn::ClickCard() {
    if (!state_->card) return;
    const Card c = *state_->card;
    const AdInfo info = state_->Info(c.kind, c.unit, c.placement);
    state_->Post([c, info](State& s) { s.FireFull(c.kind, &FullScreenAdEvents::onClicked, c.unit, info); });
}

void AdMediationStandIn::CloseCard() {
    if (!state_->card) return;
    const Card c = *state_->card;
    // The card is removed before the hidden event is posted, so another ready ad can be shown at
    // once, even from the onHidden handler.
    state_->card.reset();
    state_->calls.push_back(std::string("Close ") + ToString(c.kind) + " " + c.unit);
    const AdInfo info = state_->Info(c.kind, c.unit, c.placement);
    // A late reward needs a rewarded card that was watched through before closing. With
    // AfterClose, CompleteCard followed by CloseCard gives onHidden and then onRewardReceived;
    // closing without CompleteCard gives onHidden alone.
    const bool lateReward = c.kind == AdKind::Rewarded && c.watchedThrough && state_->rewardTiming == RewardTiming::AfterClose;
    state_->Post([c, info, lateReward, reward = state_->reward](State& s) {
        s.FireFull(c.kind, &FullScreenAdEvents::onHidden, c.unit, info);
        if (lateReward) s.FireFull(AdKind::Rewarded, &FullScreenAdEvents::onRewardReceived, c.unit, reward, info);
    });
}

void AdMediationStandIn::CreateView(AdKind kind, const std::string& unit, AdViewPosition position) {
    state_->calls.push_back(std::string("CreateView ") + ToString(kind) + " " + unit + " " + ToString(position));
    if (kind != AdKind::Banner && kind != AdKind::MRec) {
        Log::Error(std::string("Ad mediation: CreateView is for banners and medium rectangles, not ") + ToString(kind));
        return;
    }
    View v;
    v.kind = kind;
    v.unit = unit;
    v.position = position;
    // Views are keyed by unit alone, so creating one again replaces the old view, whatever its
    // kind, and starts over hidden, unloaded and with the default background.
    state_->views[unit] = v;
    state_->StartViewLoad(unit);
}

void AdMediationStandIn::SetViewBackgroundColor(const std::string& unit, Color color) {
    auto it = state_->views.find(unit);
    if (it != state_->views.end()) it->second.background = color;
}

void AdMediationStandIn::LoadView(const std::string& unit) {
    state_->calls.push_back("LoadView " + unit);
    if (state_->views.count(unit)) state_->StartViewLoad(unit);
    else Log::Error("Ad mediation: no view was created for " + unit);
}

void AdMediationStandIn::ShowView(const std::string& unit) {
    state_->calls.push_back("ShowView " + unit);
    auto it = state_->views.find(unit);
    if (it == state_->views.end()) {
        Log::Error("Ad mediation: no view was created for " + unit);
        return;
    }
    const bool wasVisible = it->second.visible;
    it->second.visible = true;
    // Pays only on the change from hidden to visible, and only if loaded; otherwise the load's own
    // event pays once it succeeds. For a loaded view, show, show, hide, show gives two payments.
    if (!wasVisible && it->second.loaded) {
        const AdKind kind = it->second.kind;
        const AdInfo info = state_->Info(kind, unit);
        state_->Post([kind, unit, info](State& s) { s.FireView(kind, &AdViewEvents::onRevenuePaid, unit, info); });
    }
}

void AdMediationStandIn::HideView(const std::string& unit) {
    state_->calls.push_back("HideView " + unit);
    auto it = state_->views.find(unit);
    // The loaded flag is kept, so the view can be shown again without another load.
    if (it != state_->views.end()) it->second.visible = false;
}

void AdMediationStandIn::DestroyView(const std::string& unit) {
    state_->calls.push_back("DestroyView " + unit);
    state_->views.erase(unit);
}

std::optional<AdMediationStandIn::View> AdMediationStandIn::ViewState(const std::string& unit) const {
    auto it = state_->views.find(unit);
    if (it == state_->views.end()) return std::nullopt;
    return it->second;
}

// Includes views that are visible but not loaded yet; callers that need a filled view check its
// loaded flag. The order is by unit, not by creation.
std::vector<AdMediationStandIn::View> AdMediationStandIn::VisibleViews() const {
    std::vector<View> out;
    for (const auto& [unit, v] : state_->views)
        if (v.visible) out.push_back(v);
    return out;
}

void AdMediationStandIn::SetFill(bool fill) { state_->fill = fill; }

// Lifting the hold does not finish a start that was held when Initialize was called, because no
// event was posted for it; CompleteInitialization does that.
void AdMediationStandIn::HoldInitialization(bool hold) { state_->holdInit = hold; }

// Called before Initialize, this only lifts the hold, and the later Initialize then finishes by
// itself.
void AdMediationStandIn::CompleteInitialization() {
    state_->holdInit = false;
    if (state_->initializing) state_->Post([](State& s) {
        if (s.initializing) s.FinishInit();
    });
}

void AdMediationStandIn::ScriptLoadFailure(const std::string& unit, AdError error, int times) {
    // Adds to failures already queued for the unit; a count of zero or less adds nothing.
    for (int i = 0; i < times; ++i) state_->loadFailures[unit].push_back(error);
}

// Holds one failure per unit: a second call replaces the first.
void AdMediationStandIn::ScriptShowFailure(const std::string& unit, AdError error) { state_->showFailures[unit] = std::move(error); }
void AdMediationStandIn::SetRevenue(const std::string& unit, double usd) { state_->revenue[unit] = usd; }
void AdMediationStandIn::SetNetworkName(std::string name) { state_->network = std::move(name); }
void AdMediationStandIn::SetReward(AdReward reward) { state_->reward = std::move(reward); }
void AdMediationStandIn::SetRewardTiming(RewardTiming timing) { state_->rewardTiming = timing; }
std::vector<std::string> AdMediationStandIn::Calls() const { return state_->calls; }

}  // namespace engine::sdk
