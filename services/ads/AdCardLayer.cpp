#include "services/ads/AdCardLayer.h"

#include <map>
#include <string>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdk/Sdk.h"

namespace Orvex {
namespace {

using engine::Color;
using engine::Rect;
using engine::sdk::AdKind;

// Laid out on the 1080 x 1920 portrait reference screen, scaled to fit the window.
constexpr float kRefW = 1080, kRefH = 1920;
// A phone's banner is 320 x 50 points and its medium rectangle 300 x 250, on a screen about 411 points wide.
constexpr float kPointsAcross = 411;
constexpr Color kDim{0, 0, 0, 0.78f};
constexpr Color kPanel{0.97f, 0.97f, 0.98f, 1};
constexpr Color kInk{0.1f, 0.11f, 0.15f, 1};
constexpr Color kMuted{0.4f, 0.42f, 0.48f, 1};
constexpr Color kCloseFill{0.2f, 0.22f, 0.3f, 1};
constexpr Color kWatchFill{0.25f, 0.6f, 0.3f, 1};
constexpr Color kDeclineFill{0.55f, 0.57f, 0.62f, 1};
constexpr Color kBannerFill{0.05f, 0.05f, 0.06f, 1};
constexpr Color kBannerEdge{0.95f, 0.75f, 0.2f, 1};
constexpr Color kBannerText{1, 1, 1, 1};

struct LayerState {
    bool installed = false;
    bool holdingTime = false;
    float savedTimeScale = 1;
    // Set on pointer down and compared on pointer up, so a click counts only when both land on the
    // same button.
    std::optional<AdCardLayer::Button> pressed;
    bool layoutOnly = false;  // place the buttons without drawing (the hit test before the frame is drawn)
    // Rebuilt by every DrawCards call, so it describes only the card laid out last.
    std::map<AdCardLayer::Button, Rect> buttons;
    // Keyed by text, pixel size and packed colour, because the colour is part of the rendered
    // texture.
    std::map<std::tuple<std::string, int, uint32_t>, engine::TexturePtr> texts;
} L;

// The smaller ratio wins so that the whole reference screen fits: a 540 x 1920 window gives
// min(0.5, 1) = 0.5.
float Scale() { return std::min(engine::Screen::width / kRefW, engine::Screen::height / kRefH); }
// Takes the shorter side, so turning the window to landscape does not enlarge the boxes. A shorter
// side of 822 pixels gives 2, and a 320-point banner is then 640 pixels wide.
float PointScale() { return std::min(engine::Screen::width, engine::Screen::height) / kPointsAcross; }

// The cast gives null when the SDK holds some other implementation; every user of these three
// helpers tests for that and then draws or does nothing.
engine::sdk::AdMediationStandIn* Mediation() { return dynamic_cast<engine::sdk::AdMediationStandIn*>(&engine::sdk::Sdk::Mediation()); }
engine::sdk::AdNetworkStandIn* Network() { return dynamic_cast<engine::sdk::AdNetworkStandIn*>(&engine::sdk::Sdk::Network()); }
engine::sdk::ConsentStandIn* Consent() { return dynamic_cast<engine::sdk::ConsentStandIn*>(&engine::sdk::Sdk::Consent()); }

std::optional<engine::sdk::AdMediationStandIn::Card> ShowingAd() {
    auto* m = Mediation();
    return m ? m->ShowingCard() : std::nullopt;
}

bool ConsentShowing() {
    auto* c = Consent();
    return c && c->FormShowing();
}

Rect Centered(float cx, float cy, float w, float h) { return Rect(cx - w / 2, cy - h / 2, w, h); }

// ---- drawing ----

void Fill(const Rect& r, Color c) {
    // The layout pass runs during input and must only record button places, so nothing is sent to
    // the graphics here.
    if (L.layoutOnly) return;
    const engine::Vector2 q[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    engine::Graphics::DrawQuad(nullptr, q, Rect(0, 0, 1, 1), c);
}

void Frame(const Rect& r, Color fill, Color edge, float thickness) {
    // The edge colour is painted over the whole box first and the smaller fill on top, which
    // leaves a border of `thickness` on each side. Swapping the two would hide the fill.
    Fill(r, edge);
    Fill(Rect(r.x + thickness, r.y + thickness, r.width - 2 * thickness, r.height - 2 * thickness), fill);
}

// Packs eight bits per channel with red highest. The cast truncates, so an alpha of 0.78 becomes
// 198, and colours closer than one step can share a key.
uint32_t Key(Color c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

// One line centred on (cx, cy), shrunk to fit `maxWidth`.
void Label(const std::string& text, float cx, float cy, float pixelSize, Color color, float maxWidth) {
    if (L.layoutOnly) return;
    // The size is cut to whole pixels and kept at 6 or more, so a tiny window never asks for a
    // zero-sized font: 4.6 becomes 4, then 6.
    const int size = std::max(6, static_cast<int>(pixelSize));
    auto key = std::make_tuple(text, size, Key(color));
    auto it = L.texts.find(key);
    if (it == L.texts.end()) {
        // Cleared before the new entry goes in, since clearing afterwards would invalidate `it`.
        // The cache therefore peaks at 65 textures.
        if (L.texts.size() > 64) L.texts.clear();
        it = L.texts.emplace(key, engine::Fonts::RenderLine(text, size, color)).first;
    }
    engine::Texture2D* tex = it->second.get();
    if (!tex) return;
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    // Both sides shrink by the same factor: a 600 x 60 line with a limit of 300 becomes 300 x 30.
    // The height has to be scaled first, while `w` still holds the old width.
    if (w > maxWidth && w > 0) {
        h *= maxWidth / w;
        w = maxWidth;
    }
    const Rect r = Centered(cx, cy, w, h);
    const engine::Vector2 q[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    engine::Graphics::DrawQuad(tex, q, Rect(0, 0, 1, 1), Color::white());
}

void ButtonBox(AdCardLayer::Button b, const Rect& r, Color fill, const std::string& text, float s) {
    // Recorded ahead of the drawing calls, which return early in the layout pass; this entry is
    // what Hit and ButtonRect read.
    L.buttons[b] = r;
    Fill(r, fill);
    Label(text, r.x + r.width / 2, r.y + r.height / 2, 46 * s, Color::white(), r.width - 30 * s);
}

const char* KindTitle(AdKind k) {
    switch (k) {
        case AdKind::Interstitial: return "Interstitial ad";
        case AdKind::Rewarded: return "Rewarded ad";
        case AdKind::AppOpen: return "App-open ad";
        case AdKind::Banner: return "Banner ad";
        case AdKind::MRec: return "Medium rectangle ad";
    }
    return "Ad";
}

// These boxes are not entered in the button map, so they take no clicks. They are drawn before the
// cards, so a card's dimming covers them.
void DrawViews() {
    const float s = PointScale();
    if (auto* m = Mediation()) {
        for (const auto& v : m->VisibleViews()) {
            if (!v.loaded) continue;
            const Rect r = v.kind == AdKind::MRec ? AdCardLayer::MRecRect() : AdCardLayer::BannerRect();
            Frame(r, kBannerFill, kBannerEdge, 2 * s);
            Label(std::string(KindTitle(v.kind)) + " · " + v.unit, r.x + r.width / 2, r.y + r.height / 2, 14 * s, kBannerText,
                  r.width - 8 * s);
        }
    }
    if (auto* n = Network()) {
        for (const auto& b : n->VisibleBanners()) {
            if (!b.loaded) continue;
            // Only the width is limited to the screen. On an 822-pixel-wide portrait screen the
            // scale is 2, so a 728 x 90 banner becomes 822 x 180.
            const float w = std::min(static_cast<float>(engine::Screen::width), b.size.width * s), h = b.size.height * s;
            const Rect r(engine::Screen::width / 2.0f - w / 2, 0, w, h);
            Frame(r, kBannerFill, kBannerEdge, 2 * s);
            Label(std::string(b.collapsible() ? "Collapsible banner ad" : "Banner ad") + " · " + b.unit, r.x + r.width / 2,
                  r.y + r.height / 2, 14 * s, kBannerText, r.width - 8 * s);
        }
    }
}

// With y pointing up, the text is placed downwards from the panel's top edge and the close button
// upwards from its bottom edge.
void DrawAdCard(const engine::sdk::AdMediationStandIn::Card& card) {
    const float W = static_cast<float>(engine::Screen::width), H = static_cast<float>(engine::Screen::height), s = Scale();
    Fill(Rect(0, 0, W, H), kDim);
    const Rect panel = Centered(W / 2, H / 2, 900 * s, 900 * s);
    Fill(panel, kPanel);
    const float cx = W / 2, top = panel.y + panel.height, inner = panel.width - 80 * s;
    Label("Advertisement", cx, top - 80 * s, 40 * s, kMuted, inner);
    Label(KindTitle(card.kind), cx, top - 200 * s, 84 * s, kInk, inner);
    Label("by " + card.networkName, cx, top - 320 * s, 48 * s, kInk, inner);
    Label(card.unit, cx, top - 400 * s, 34 * s, kMuted, inner);
    const float bw = 560 * s, bh = 120 * s;
    if (card.kind == AdKind::Rewarded) {
        // Once the ad is watched through, a label takes the button's place; the button leaves the
        // map and cannot be pressed a second time.
        if (card.watchedThrough) Label("Reward earned", cx, top - 530 * s, 50 * s, kWatchFill, inner);
        else ButtonBox(AdCardLayer::Button::WatchToTheEnd, Centered(cx, top - 530 * s, bw, bh), kWatchFill, "Watch to the end", s);
    }
    ButtonBox(AdCardLayer::Button::Close, Centered(cx, panel.y + 110 * s, bw, bh), kCloseFill, "Close", s);
}

// There is no close button here, so a click can only give one of the two answers. At scale 1 the
// button centres are 160 apart and each is 120 high, leaving a gap of 40.
void DrawConsentCard() {
    const float W = static_cast<float>(engine::Screen::width), H = static_cast<float>(engine::Screen::height), s = Scale();
    Fill(Rect(0, 0, W, H), kDim);
    const Rect panel = Centered(W / 2, H / 2, 900 * s, 820 * s);
    Fill(panel, kPanel);
    const float cx = W / 2, top = panel.y + panel.height, inner = panel.width - 80 * s;
    Label("Your privacy", cx, top - 100 * s, 72 * s, kInk, inner);
    Label("We and our partners use data", cx, top - 220 * s, 44 * s, kInk, inner);
    Label("to personalise the ads you see.", cx, top - 280 * s, 44 * s, kInk, inner);
    Label("You can change your choice later.", cx, top - 360 * s, 36 * s, kMuted, inner);
    const float bw = 640 * s, bh = 120 * s;
    ButtonBox(AdCardLayer::Button::Consent, Centered(cx, panel.y + 270 * s, bw, bh), kWatchFill, "Consent", s);
    ButtonBox(AdCardLayer::Button::DoNotConsent, Centered(cx, panel.y + 110 * s, bw, bh), kDeclineFill, "Do not consent", s);
}

void DrawCards() {
    // Cleared even when no card is up, so ButtonRect stops reporting buttons of a closed card.
    L.buttons.clear();
    if (auto card = ShowingAd()) DrawAdCard(*card);
    else if (ConsentShowing()) DrawConsentCard();
}

void Draw(engine::Camera* cam) {
    if (cam) return;  // once, above every camera and canvas
    DrawViews();
    DrawCards();
}

// ---- pointers and the clock ----

void Press(AdCardLayer::Button b) {
    switch (b) {
        case AdCardLayer::Button::Close:
            if (auto* m = Mediation()) m->CloseCard();
            break;
        case AdCardLayer::Button::WatchToTheEnd:
            if (auto* m = Mediation()) m->CompleteCard();
            break;
        case AdCardLayer::Button::Consent:
            if (auto* c = Consent()) c->AnswerForm(true);
            break;
        case AdCardLayer::Button::DoNotConsent:
            if (auto* c = Consent()) c->AnswerForm(false);
            break;
    }
}

std::optional<AdCardLayer::Button> Hit(engine::Vector2 p) {
    // The buttons of one card do not overlap, so the map's order does not affect the result.
    for (const auto& [b, r] : L.buttons)
        if (r.Contains(p)) return b;
    return std::nullopt;
}

// Runs once per input phase: first it holds or releases the time scale, then it lays out the
// current card, resolves the click and claims the pointers.
void AfterInput() {
    const bool adUp = ShowingAd().has_value();
    // The scale is saved only on the first frame of an ad. Saving on later frames would store the
    // 0 written below, and the game would stay frozen after closing.
    if (adUp && !L.holdingTime) {
        L.holdingTime = true;
        L.savedTimeScale = engine::Time::timeScale;
    }
    if (L.holdingTime) {
        if (adUp) {
            // Written again on every frame with an ad up, so a value set elsewhere in the meantime
            // does not last.
            engine::Time::timeScale = 0;
        } else {
            L.holdingTime = false;
            engine::Time::timeScale = L.savedTimeScale;
        }
    }
    // With no card up the function leaves before ClaimPointers, so the game gets its input. The
    // pending press is dropped so that it cannot complete on a later card.
    if (!adUp && !ConsentShowing()) {
        L.pressed.reset();
        return;
    }
    L.layoutOnly = true;
    // Laid out afresh because the card may have appeared or changed, or the window been resized,
    // since the last draw.
    DrawCards();
    L.layoutOnly = false;
    const engine::Vector2 p(engine::Input::mousePosition());
    if (engine::Input::GetMouseButtonDown(0)) L.pressed = Hit(p);
    if (engine::Input::GetMouseButtonUp(0)) {
        auto b = Hit(p);
        // Releasing outside the pressed button cancels the click.
        if (b && L.pressed == b) Press(*b);
        L.pressed.reset();
    }
    // Comes after Press, so the click that closes a card is still claimed and does not reach the
    // game in the same frame.
    engine::Input::ClaimPointers();
}

}  // namespace

void AdCardLayer::Install() {
    if (L.installed) return;
    L.installed = true;
    engine::Input::Install();
    // after the input is read, before the event system hands it out
    engine::Runtime::AddHook(engine::Phase::Input, [] { AfterInput(); }, 50);
    engine::RenderPipeline::AddPass([](engine::Camera* cam) { Draw(cam); });
    // `installed` stays true through a reset, so a later Install call does not add the hooks
    // twice.
    engine::Runtime::AddResetHook([] {
        L.holdingTime = false;
        L.pressed.reset();
        L.buttons.clear();
    });
}

bool AdCardLayer::installed() { return L.installed; }

std::optional<Rect> AdCardLayer::ButtonRect(Button button) {
    auto it = L.buttons.find(button);
    if (it == L.buttons.end()) return std::nullopt;
    return it->second;
}

bool AdCardLayer::CardUp() { return ShowingAd().has_value() || ConsentShowing(); }

// Centred on the bottom edge: a screen 411 pixels wide and taller than that gives a 320 x 50 box
// at x = 45.5, y = 0.
Rect AdCardLayer::BannerRect() {
    const float s = PointScale();
    const float w = std::min(static_cast<float>(engine::Screen::width), 320 * s), h = 50 * s;
    return Rect(engine::Screen::width / 2.0f - w / 2, 0, w, h);
}

Rect AdCardLayer::MRecRect() {
    const float s = PointScale();
    const float w = std::min(static_cast<float>(engine::Screen::width), 300 * s), h = 250 * s;
    return Rect(engine::Screen::width / 2.0f - w / 2, 0, w, h);
}

}  // namespace Orvex
