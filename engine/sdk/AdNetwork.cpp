#include "engine/sdk/AdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine::sdk {

// Must be owned by a shared_ptr, because Post relies on weak_from_this.
struct AdNetworkStandIn::State : std::enable_shared_from_this<State> {
    struct BannerSlot {
        Banner banner;
        BannerViewEvents events;
        // Set once the current showing has been paid for. A successful load clears it, and so does
        // showing a hidden banner.
        bool paidThisShow = false;
    };

    bool initialized = false;
    bool fill = true;
    BannerId nextBanner = 1;
    std::map<BannerId, BannerSlot> banners;
    std::map<std::string, std::deque<NativeContent>> nativeScript;
    std::map<std::string, std::deque<AdError>> nativeFailures;
    std::map<std::string, std::deque<AdError>> bannerFailures;
    int64_t paidMicros = 1500;
    int nativeLoads = 0;
    std::vector<std::string> registrations;

    void Post(std::function<void(State&)> f) {
        MainThread::Post([weak = weak_from_this(), f = std::move(f)] {
            if (auto s = weak.lock()) f(*s);
        });
    }

    std::optional<AdError> Pop(std::map<std::string, std::deque<AdError>>& m, const std::string& unit) {
        // With fill off the queue is not touched, so scripted failures wait until fill is back.
        if (!fill) return AdError{3, "No fill."};
        auto it = m.find(unit);
        if (it == m.end() || it->second.empty()) return std::nullopt;
        AdError e = it->second.front();
        it->second.pop_front();
        return e;
    }

    // A shown, loaded banner counts one impression per showing. `now`: already inside a posted
    // event, so the paid event follows at once.
    void MaybePay(BannerId id, bool now = false) {
        auto it = banners.find(id);
        if (it == banners.end()) return;
        auto& slot = it->second;
        if (!slot.banner.loaded || !slot.banner.visible || slot.paidThisShow) return;
        // Marked before the event is delivered, so a second ShowBanner before the next drain does
        // not pay again.
        slot.paidThisShow = true;
        // The amount is in millionths: the default 1500 stands for 0.0015 US dollars.
        const AdValue value{paidMicros, "USD", 1};
        if (now) {
            // The handler runs from a copy, because destroying the banner would otherwise destroy
            // the function while it is running.
            auto paid = slot.events.onPaid;  // a handler may destroy its banner
            if (paid) paid(value);
            return;
        }
        Post([id, value](State& s) {
            // Looked up again by id, as the banner may be gone by now. Hiding it in the meantime
            // does not cancel the payment.
            auto b = s.banners.find(id);
            if (b == s.banners.end()) return;
            auto paid = b->second.events.onPaid;
            if (paid) paid(value);
        });
    }
};

namespace {

// A native ad that serves its content until Destroy; after that the texts are empty, the textures
// are absent and registration is refused. It must be created through make_shared, since the paid
// event holds it by weak_from_this.
class StandInNativeAd : public INativeAd, public std::enable_shared_from_this<StandInNativeAd> {
public:
    StandInNativeAd(AdNetworkStandIn::NativeContent content, std::weak_ptr<void> owner, int64_t micros,
                    std::function<void(const std::string&)> record)
        : content_(std::move(content)), owner_(std::move(owner)), micros_(micros), record_(std::move(record)) {}

    std::optional<AdTexture> IconTexture() const override {
        if (destroyed_ || !content_.hasIcon) return std::nullopt;
        return AdNetworkStandIn::PlaceholderTexture(64, 64, content_.whiteIcon ? 0xFFFFFF : 0x3A7BD5);
    }
    std::optional<AdTexture> AdChoicesLogoTexture() const override {
        if (destroyed_) return std::nullopt;
        return AdNetworkStandIn::PlaceholderTexture(16, 16, 0x00AEEF);
    }
    std::vector<AdTexture> ImageTextures() const override {
        std::vector<AdTexture> out;
        if (destroyed_) return out;
        for (int i = 0; i < content_.imageCount; ++i) out.push_back(AdNetworkStandIn::PlaceholderTexture(320, 180, 0x88C057));
        return out;
    }
    std::string Headline() const override { return destroyed_ ? std::string() : content_.headline; }
    std::string Body() const override { return destroyed_ ? std::string() : content_.body; }
    std::string CallToAction() const override { return destroyed_ ? std::string() : content_.callToAction; }
    std::string Advertiser() const override { return destroyed_ ? std::string() : content_.advertiser; }
    std::string ResponseInfo() const override { return "stand-in native ad (no network)"; }

    bool RegisterIconImageView(const Object* v) override { return Register("icon", v); }
    bool RegisterAdChoicesLogoView(const Object* v) override { return Register("adchoices", v); }
    bool RegisterHeadlineTextView(const Object* v) override { return Register("headline", v); }
    bool RegisterBodyTextView(const Object* v) override { return Register("body", v); }
    bool RegisterCallToActionView(const Object* v) override { return Register("cta", v); }
    // The list is accepted or refused as a whole: an empty list or a single null view registers
    // nothing. Three valid views still give one "images" record, not three.
    bool RegisterImageViews(const std::vector<const Object*>& views) override {
        if (views.empty()) return false;
        for (auto* v : views)
            if (!v) return false;
        return Register("images", views.front());
    }

    void OnPaid(std::function<void(const AdValue&)> handler) override { paid_ = std::move(handler); }
    void Destroy() override { destroyed_ = true; }

private:
    // Records each accepted part, but only the first one counts as the impression. Registering
    // icon, headline and call to action gives three records and one paid event.
    bool Register(const char* part, const Object* view) {
        if (!view || destroyed_) return false;
        if (record_) record_(part);
        if (!impression_) {
            impression_ = true;
            // The impression's paid event comes like the SDK's: later, on the main thread.
            MainThread::Post([owner = owner_, weak = weak_from_this()] {
                auto self = weak.lock();
                if (owner.expired() || !self || self->destroyed_ || !self->paid_) return;
                self->paid_(AdValue{self->micros_, "USD", 1});
            });
        }
        return true;
    }

    AdNetworkStandIn::NativeContent content_;
    std::weak_ptr<void> owner_;
    int64_t micros_;
    std::function<void(const std::string&)> record_;
    std::function<void(const AdValue&)> paid_;
    bool impression_ = false;
    bool destroyed_ = false;
};

}  // namespace

AdNetworkStandIn::AdNetworkStandIn() : state_(std::make_shared<State>()) {}
AdNetworkStandIn::~AdNetworkStandIn() = default;

// Fills the picture with one opaque colour, four bytes per pixel, so 64 by 64 takes 16384 bytes.
AdTexture AdNetworkStandIn::PlaceholderTexture(int width, int height, uint32_t rgb) {
    AdTexture t;
    t.width = width;
    t.height = height;
    t.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < t.rgba.size(); i += 4) {
        // Each cast keeps the lowest byte: for 0x3A7BD5 the shifts by 16, 8 and 0 give 0x3A, 0x7B
        // and 0xD5.
        t.rgba[i] = static_cast<uint8_t>(rgb >> 16);
        t.rgba[i + 1] = static_cast<uint8_t>(rgb >> 8);
        t.rgba[i + 2] = static_cast<uint8_t>(rgb);
        t.rgba[i + 3] = 255;
    }
    return t;
}

// Each call posts its own completion, so onDone runs once per call and not inside it.
void AdNetworkStandIn::Initialize(std::function<void()> onDone) {
    state_->Post([onDone = std::move(onDone)](State& s) {
        s.initialized = true;
        if (onDone) onDone();
    });
}

// Makes the slot only. Loading waits for LoadBanner, and events set before the posted result
// arrives are still heard.
BannerId AdNetworkStandIn::CreateBanner(const std::string& unit, AdSize size, AdPosition position) {
    const BannerId id = state_->nextBanner++;
    State::BannerSlot slot;
    slot.banner.unit = unit;
    slot.banner.size = size;
    slot.banner.position = position;
    // A new banner view shows as soon as it has loaded, as the real SDK's does.
    slot.banner.visible = true;
    state_->banners[id] = std::move(slot);
    return id;
}

void AdNetworkStandIn::SetBannerEvents(BannerId id, BannerViewEvents events) {
    auto it = state_->banners.find(id);
    if (it != state_->banners.end()) it->second.events = std::move(events);
}

void AdNetworkStandIn::LoadBanner(BannerId id, const AdRequest& request) {
    auto it = state_->banners.find(id);
    if (it == state_->banners.end()) {
        Log::Error("Ad network: no banner " + std::to_string(id) + " to load");
        return;
    }
    // The extras are stored even if the load then fails, so BannerState shows those of the latest
    // request.
    it->second.banner.extras = request.extras;
    // Taken at the call, so results follow the order of the requests and not that of their
    // delivery.
    auto failure = state_->Pop(state_->bannerFailures, it->second.banner.unit);
    state_->Post([id, failure](State& s) {
        auto b = s.banners.find(id);
        if (b == s.banners.end()) return;
        auto events = b->second.events;  // a handler may destroy its banner
        if (failure) {
            b->second.banner.loaded = false;
            if (events.onLoadFailed) events.onLoadFailed(*failure);
            return;
        }
        b->second.banner.loaded = true;
        // A fresh ad counts as a new impression, so reloading a visible banner pays again.
        b->second.paidThisShow = false;
        if (events.onLoaded) events.onLoaded();
        // Comes after onLoaded and finds the banner by id again, so a handler that hides or
        // destroys it prevents the payment. If the handler shows a hidden banner, ShowBanner has
        // already marked it paid and this call adds nothing.
        s.MaybePay(id, true);
    });
}

void AdNetworkStandIn::ShowBanner(BannerId id) {
    auto it = state_->banners.find(id);
    if (it == state_->banners.end()) return;
    // Only a change from hidden to visible starts a new showing; calling this on a banner already
    // visible and paid changes nothing. An unloaded banner is paid when its load succeeds.
    if (!it->second.banner.visible) it->second.paidThisShow = false;
    it->second.banner.visible = true;
    state_->MaybePay(id);
}

void AdNetworkStandIn::HideBanner(BannerId id) {
    auto it = state_->banners.find(id);
    // The banner stays loaded, so showing it again pays without a new load.
    if (it != state_->banners.end()) it->second.banner.visible = false;
}

void AdNetworkStandIn::DestroyBanner(BannerId id) { state_->banners.erase(id); }

void AdNetworkStandIn::LoadNativeAd(const std::string& unit, const AdRequest&, NativeLoaded onLoaded, NativeFailed onFailed) {
    ++state_->nativeLoads;
    auto failure = state_->Pop(state_->nativeFailures, unit);
    // Stays at its defaults when nothing is scripted for the unit. Content is taken from its queue
    // independently of the failure above, so a failing load uses up the front entry too.
    NativeContent content;
    if (auto it = state_->nativeScript.find(unit); it != state_->nativeScript.end() && !it->second.empty()) {
        content = it->second.front();
        it->second.pop_front();
    }
    state_->Post([failure, content, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)](State& s) {
        if (failure) {
            if (onFailed) onFailed(*failure);
            return;
        }
        std::weak_ptr<State> weak = s.weak_from_this();
        auto ad = std::make_shared<StandInNativeAd>(content, weak, s.paidMicros, [weak](const std::string& part) {
            if (auto st = weak.lock()) st->registrations.push_back(part);
        });
        if (onLoaded) onLoaded(std::move(ad));
    });
}

void AdNetworkStandIn::SetFill(bool fill) { state_->fill = fill; }

void AdNetworkStandIn::ScriptNativeAd(const std::string& unit, NativeContent content) {
    // Queued per unit: each load takes one entry, oldest first.
    state_->nativeScript[unit].push_back(std::move(content));
}

void AdNetworkStandIn::ScriptNativeFailure(const std::string& unit, AdError error, int times) {
    for (int i = 0; i < times; ++i) state_->nativeFailures[unit].push_back(error);
}

void AdNetworkStandIn::ScriptBannerFailure(const std::string& unit, AdError error, int times) {
    for (int i = 0; i < times; ++i) state_->bannerFailures[unit].push_back(error);
}

void AdNetworkStandIn::SetPaidValueMicros(int64_t micros) { state_->paidMicros = micros; }

std::optional<AdNetworkStandIn::Banner> AdNetworkStandIn::BannerState(BannerId id) const {
    auto it = state_->banners.find(id);
    if (it == state_->banners.end()) return std::nullopt;
    return it->second.banner;
}

// A banner counts only when it is both visible and loaded, so a new one, visible from the start,
// appears here after its first successful load. The order is that of creation, as ids rise.
std::vector<AdNetworkStandIn::Banner> AdNetworkStandIn::VisibleBanners() const {
    std::vector<Banner> out;
    for (const auto& [id, slot] : state_->banners)
        if (slot.banner.visible && slot.banner.loaded) out.push_back(slot.banner);
    return out;
}

int AdNetworkStandIn::NativeLoads() const { return state_->nativeLoads; }
std::vector<std::string> AdNetworkStandIn::Registrations() const { return state_->registrations; }

}  // namespace engine::sdk
