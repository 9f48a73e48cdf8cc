// Native ad cards, the stand-alone panel and the shared stream cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/NativeAds.h"
#include "services/profile/GameHManager.h"
#include "tests/services/ads/AdsTestUtil.h"

namespace {

using Assets::Core::Scripts::Commons::Services::Admob::NativeStream;
using MultiplayerGames::CutText;
using MultiplayerGames::NativeAds;
using MultiplayerGames::NativeAdsUI;

template <typename T>
T* Part(const std::string& name, engine::GameObject* parent) {
    auto* g = engine::GameObject::CreateWith<engine::RectTransform>(name, parent->transform());
    return g->AddComponent<T>();
}

class NativeTest : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::GameObject::Create("Profile")->AddComponent<MultiplayerGames::GameHManager>();
        driver->Step(1);  // the holder starts with an empty queue: before anything is handed to it
    }
    NativeAds* Card(int slot, bool small, bool active = true) {
        auto* g = engine::GameObject::CreateWith<engine::RectTransform>("NativeCard");
        // The card stays off until its fields are set; enabled earlier, it would ask for and show
        // an ad with no texts or pictures to fill.
        g->SetActive(false);
        auto* c = g->AddComponent<NativeAds>();
        c->idNativeAds = slot;
        c->isNativeSmall = small;
        c->nativeAdIcon = Part<engine::RawImage>("icon", g);
        c->nativeAdChoicesIcon = Part<engine::RawImage>("choices", g);
        c->adHeadline = Part<engine::Text>("headline", g);
        c->adDescription = Part<engine::Text>("body", g);
        c->adCallToAction = Part<engine::Text>("cta", g);
        c->whiteSprite = std::make_shared<engine::Texture2D>(2, 2);
        if (active) g->SetActive(true);
        return c;
    }
    void Script(const std::string& headline, const std::string& body = "Body") {
        engine::sdk::AdNetworkStandIn::NativeContent content;
        content.headline = headline;
        content.body = body;
        // Has to run before the card is enabled, since the content is handed out for a request on
        // this unit.
        adstest::Net().ScriptNativeAd(MultiplayerGames::NativeAdUnitId(), content);
    }
};

TEST(NativeText, CutsCountUtf16Units) {
    struct Case {
        std::string text;
        // limit decides whether the text is cut at all, keep how many units stay in front of the
        // dots. A headline of 31 units is over 30 and is cut to 25 or 30, while one of exactly 30
        // stays whole even with a keep of 25.
        int limit, keep;
        std::string want;
    } cases[] = {
        {std::string(31, 'h'), 30, 25, std::string(25, 'h') + "..."},  // a reused headline
        {std::string(31, 'h'), 30, 30, std::string(30, 'h') + "..."},  // a fresh headline
        {std::string(30, 'h'), 30, 25, std::string(30, 'h')},
        {std::string(36, 'b'), 35, 35, std::string(35, 'b') + "..."},
        {std::string(35, 'b'), 35, 35, std::string(35, 'b')},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, 2, "\xC3\xA9\xC3\xA9..."},     // one unit each
        {"a\xF0\x9F\x98\x80" "b", 3, 2, "a..."},                          // a pair is two units, never split
        {"a\xF0\x9F\x98\x80", 3, 2, "a\xF0\x9F\x98\x80"},
    };
    // For a, an emoji and b the length is 1 + 2 + 1 = 4 units, over the limit of 3. Keeping 2
    // would split the pair, so only the a stays before the dots.
    for (const auto& c : cases) EXPECT_EQ(CutText(c.text, c.limit, c.keep), c.want) << c.text;
}

TEST(NativeText, AllWhiteTest) {
    engine::sdk::AdTexture white{1, 2, {255, 255, 255, 255, 255, 255, 255, 255, 0}};  // the trailing byte is no group
    // One channel at 254 in the second pixel is enough to fail, so the whole picture is looked at
    // and no near match is allowed.
    engine::sdk::AdTexture grey{1, 2, {255, 255, 255, 255, 255, 254, 255, 255}};
    // Alpha counts as well: white that is fully transparent is not white here.
    engine::sdk::AdTexture clear{1, 1, {255, 255, 255, 0}};
    EXPECT_TRUE(MultiplayerGames::IsEntirelyWhite(white));
    EXPECT_FALSE(MultiplayerGames::IsEntirelyWhite(grey));
    EXPECT_FALSE(MultiplayerGames::IsEntirelyWhite(clear));
}

TEST_F(NativeTest, FreshThenReusedHeadlinesAreCutDifferently) {
    Script(std::string(31, 'h'));
    NativeAds* card = Card(1, false);
    driver->StepSeconds(0.5);
    EXPECT_TRUE(card->isNativeAdLoaded);
    EXPECT_EQ(card->adHeadline->text, std::string(30, 'h') + "...");
    // For a fresh ad textLength is the length before the cut, 31, although 33 characters are
    // shown.
    EXPECT_EQ(card->textLength, 31);
    int shown = -1;
    // The start value of -1 is no card index, so the 0 expected below can only come from the hook.
    NativeAds::onLargeCardShown = [&](int i) { shown = i; };
    // the next card of the slot (the home screen built again) shows the cached ad at once
    engine::Destroy(card->gameObject());
    NativeAds* again = Card(1, false);
    // Three frames are enough because nothing has to be loaded.
    driver->Step(3);
    EXPECT_EQ(again->adHeadline->text, std::string(25, 'h') + "...");
    // For a reused ad the length is taken after the cut: 25 letters and 3 dots make 28.
    EXPECT_EQ(again->textLength, 28);
    EXPECT_EQ(shown, 0);
    // The hook is static and holds a reference to a local, so it must not outlast this test.
    NativeAds::onLargeCardShown = nullptr;
}

TEST_F(NativeTest, SmallCardShowsTheBodyOnlyForALongFreshHeadline) {
    // The two lengths lie on either side of the limit: at 36 the body is shown and the icon gives
    // way to the white sprite, at 35 neither happens.
    for (int len : {36, 35}) {
        SCOPED_TRACE(len);
        Script(std::string(static_cast<size_t>(len), 'h'));
        NativeAds* card = Card(2, true);
        driver->StepSeconds(0.5);
        ASSERT_TRUE(card->isNativeAdShowed);
        EXPECT_EQ(card->adDescription->gameObject()->activeSelf(), len > 35);
        EXPECT_EQ(card->nativeAdIcon->texture == card->whiteSprite, len > 35);
        // The card goes before the next round makes another one for the same slot.
        engine::Destroy(card->gameObject());
        driver->Step(1);
    }
}

TEST_F(NativeTest, MissingSlotWarnsOnlyWhenOtherSlotsAreCached) {
    {
        // The capture lives in its own block so that it ends before the second one begins.
        engine::LogCapture log;
        Card(3, false);
        driver->Step(2);
        // With nothing cached at all, a missing slot is the normal first use and gets no warning.
        EXPECT_FALSE(log.Contains("nativeAdMapping"));
    }
    driver->StepSeconds(0.5);  // slot 3's fresh ad is cached now
    engine::LogCapture log;
    NativeAds* other = Card(7, false);
    driver->Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Không tìm thấy key 7 trong nativeAdMapping."));
    // Another slot's ad is not borrowed: the card stays empty until its own arrives.
    EXPECT_FALSE(other->isNativeAdShowed);
    driver->StepSeconds(0.5);
    EXPECT_TRUE(other->isNativeAdShowed);
}

TEST_F(NativeTest, EleventhFailureRequestsNothingMore) {
    // 30 failures are more than the card can use up, so it is the card's own limit that stops the
    // requests.
    adstest::Net().ScriptNativeFailure(MultiplayerGames::NativeAdUnitId(), {3, "No fill."}, 30);
    NativeAds* card = Card(4, true);
    driver->StepSeconds(2);
    // The first request and 10 retries make 11 loads, and requestCount holds just the retries.
    EXPECT_EQ(adstest::Net().NativeLoads(), 11);
    EXPECT_EQ(card->requestCount, 10);
    EXPECT_TRUE(card->isCannotLoadNativeAds);
    // enabling the card again still asks once
    card->gameObject()->SetActive(false);
    card->gameObject()->SetActive(true);
    driver->StepSeconds(1);
    // Enabling gives one more request but no new round of retries: 11 and 1 make 12.
    EXPECT_EQ(adstest::Net().NativeLoads(), 12);
}

TEST_F(NativeTest, PaidImpressionReportsTheLiteralUnitName) {
    // Paid values come in millionths of the currency unit, so 4000 is reported as 0.004.
    adstest::Net().SetPaidValueMicros(4000);
    Card(5, false);
    driver->StepSeconds(0.5);
    const auto events = adstest::Analytics().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<std::string>(events[0].parameters[0].value), "GoogleAdMobSDK");
    // The report carries this fixed text and not the id the ad was loaded with.
    EXPECT_EQ(std::get<std::string>(events[0].parameters[2].value), "nativeAdUnitId");
    EXPECT_EQ(std::get<std::string>(events[0].parameters[3].value), "nativeAd");
    EXPECT_NEAR(std::get<double>(events[0].parameters[4].value), 0.004, 1e-9);
}

TEST_F(NativeTest, PanelBacksOffAndPrefersAPictureToAWhiteIcon) {
    auto* g = engine::GameObject::CreateWith<engine::RectTransform>("Panel");
    g->SetActive(false);
    auto* panel = g->AddComponent<NativeAdsUI>();
    std::vector<float> waits;
    for (int n = 1; n <= 5; ++n) waits.push_back(panel->RetryDelay(n));
    // The delay doubles from 2 seconds and is held at 10, so the fourth is 10 and not 16.
    EXPECT_EQ(waits, (std::vector<float>{2, 4, 8, 10, 10}));

    // Two failures are queued ahead of the content, so the third load is the one that succeeds.
    adstest::Net().ScriptNativeFailure(MultiplayerGames::NativeAdUnitId(), {3, "No fill."}, 2);
    engine::sdk::AdNetworkStandIn::NativeContent content;
    content.whiteIcon = true;
    adstest::Net().ScriptNativeAd(MultiplayerGames::NativeAdUnitId(), content);
    panel->nativeAdIcon = Part<engine::RawImage>("icon", g);
    panel->adHeadline = Part<engine::Text>("headline", g);
    g->SetActive(true);
    driver->Step(2);
    EXPECT_EQ(panel->_retryAttempt, 1);
    driver->StepSeconds(2.1);
    EXPECT_EQ(panel->_retryAttempt, 2);
    // The second wait is 4 seconds: after 3.9 there are still 2 loads, and the 0.3 below brings it
    // to 4.2 and the third load.
    driver->StepSeconds(3.9);
    EXPECT_EQ(adstest::Net().NativeLoads(), 2);
    driver->StepSeconds(0.3);
    EXPECT_EQ(adstest::Net().NativeLoads(), 3);
    // A success sets the count back, so a later failure would start again at the 2 second wait.
    EXPECT_EQ(panel->_retryAttempt, 0);
    ASSERT_TRUE(panel->_isNativeAdShowed);
    ASSERT_TRUE(panel->nativeAdIcon->texture);
    // The scripted icon is white, so a first pixel that is not white shows that another picture
    // was used. The pixel is wrapped as a 1 by 1 texture to go through the same test.
    EXPECT_FALSE(MultiplayerGames::IsEntirelyWhite(
        engine::sdk::AdTexture{1, 1, {panel->nativeAdIcon->texture->GetPixel32(0, 0).r, panel->nativeAdIcon->texture->GetPixel32(0, 0).g,
                                      panel->nativeAdIcon->texture->GetPixel32(0, 0).b, panel->nativeAdIcon->texture->GetPixel32(0, 0).a}}));
}

TEST_F(NativeTest, StreamViewsShareTheCacheAndReuseItPastFiveEntries) {
    auto view = [&](const std::string& name) {
        auto* g = engine::GameObject::CreateWith<engine::RectTransform>(name);
        // Inactive until the three parts are assigned, for the same reason as the slot cards.
        g->SetActive(false);
        auto* v = g->AddComponent<NativeStream>();
        v->title = Part<engine::Text>("title", g);
        v->content = Part<engine::Text>("content", g);
        v->image = Part<engine::RawImage>("image", g);
        g->SetActive(true);
        return v;
    };
    std::vector<NativeStream*> views;
    for (int i = 0; i < 6; ++i) {
        views.push_back(view("view" + std::to_string(i)));
        // Each view gets its frames before the next is made, so its entry is in the cache by then:
        // six views, six entries, six loads.
        driver->Step(3);
    }
    EXPECT_EQ(NativeStream::cacheAds.size(), 6u);
    EXPECT_EQ(adstest::Net().NativeLoads(), 6);
    for (auto* v : views) EXPECT_TRUE(v->HasPicture());
    // a seventh view reuses an entry
    NativeStream* seventh = view("view6");
    driver->Step(3);
    // With more than five entries cached, a new view takes over a loaded ad and no request is
    // made.
    EXPECT_EQ(adstest::Net().NativeLoads(), 6);
    EXPECT_TRUE(seventh->HasPicture());
    // Counts in how many places the cache refers to the seventh view; exactly one means it joined
    // a single entry and was not listed twice.
    int holding = 0;
    for (const auto& e : NativeStream::cacheAds)
        for (const auto& v : e.V1) holding += v.get() == seventh;
    EXPECT_EQ(holding, 1);
    // a view enabled again finds its own entry
    views[0]->gameObject()->SetActive(false);
    views[0]->gameObject()->SetActive(true);
    driver->Step(3);
    // The load count has not moved, so enabling the view again did not fetch a new ad.
    EXPECT_EQ(adstest::Net().NativeLoads(), 6);
    engine::Destroy(seventh->gameObject());
    // The destroyed view has to be gone from the entries after a frame, or a later update of the
    // shared ad would reach a dead object.
    driver->Step(1);
    for (const auto& e : NativeStream::cacheAds)
        for (const auto& v : e.V1) EXPECT_TRUE(v);
}

}  // namespace
