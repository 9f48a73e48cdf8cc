/*
 * Drives AdNetworkStandIn through its banner and native ad paths and checks what the callbacks
 * report. Callbacks are queued for the main thread, so a test makes a call, drains the queue, and
 * only then reads what its lambdas captured. Scripted content and failures are keyed by ad unit
 * name and have to be set before the load that should meet them. A paid event follows an
 * impression, so the tests count payments to tell how many impressions were made.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/sdk/AdNetwork.h"

using namespace engine;
using namespace engine::sdk;

namespace {
class AdNetworkTest : public ::testing::Test {
protected:
    // Draining here runs whatever an earlier test left queued, so it cannot land in this test's
    // first Drain.
    void SetUp() override {
        MainThread::BindToCurrentThread();
        MainThread::Drain();
    }
    AdNetworkStandIn net;
};

// Reads whole RGBA pixels and ignores up to three trailing bytes. An empty texture also gives
// true, so a true result does not prove that there are pixels, while a false one does.
bool AllWhite(const AdTexture& t) {
    for (size_t i = 0; i + 3 < t.rgba.size(); i += 4)
        if (t.rgba[i] != 255 || t.rgba[i + 1] != 255 || t.rgba[i + 2] != 255 || t.rgba[i + 3] != 255) return false;
    return true;
}
}  // namespace

TEST_F(AdNetworkTest, CollapsibleBannerLoadsAtTheBottomAndPaysInMicros) {
    bool initialised = false;
    net.Initialize([&] { initialised = true; });
    MainThread::Drain();
    EXPECT_TRUE(initialised);

    std::vector<std::string> lines;
    std::vector<AdValue> paid;
    const BannerId id = net.CreateBanner("collapsible-unit", AdSize{}, AdPosition::Bottom);
    BannerViewEvents e;
    e.onLoaded = [&] { lines.push_back("loaded"); };
    e.onLoadFailed = [&](const AdError& err) { lines.push_back("failed " + err.message); };
    e.onPaid = [&](const AdValue& v) {
        lines.push_back("paid");
        paid.push_back(v);
    };
    net.SetBannerEvents(id, e);
    // Has to be set before the load, because the paid event follows straight from it. 2500 micros
    // are 0.0025 USD.
    net.SetPaidValueMicros(2500);
    AdRequest request;
    request.extras["collapsible"] = "bottom";
    net.LoadBanner(id, request);
    EXPECT_TRUE(lines.empty()) << "events come at the next drain";
    MainThread::Drain();
    // No ShowBanner call comes before this: a loaded banner is visible at once, so loading alone
    // brings the first payment, after the loaded event.
    EXPECT_EQ(lines, (std::vector<std::string>{"loaded", "paid"}));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].valueMicros, 2500);
    EXPECT_EQ(paid[0].currencyCode, "USD");

    auto state = net.BannerState(id);
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->collapsible());
    EXPECT_EQ(state->extras.at("collapsible"), "bottom");
    EXPECT_EQ(state->position, AdPosition::Bottom);
    // AdSize{} stands for 320 by 50, the default size.
    EXPECT_EQ(state->size.width, 320);
    EXPECT_EQ(state->size.height, 50);
    EXPECT_EQ(net.VisibleBanners().size(), 1u);

    net.HideBanner(id);
    EXPECT_TRUE(net.VisibleBanners().empty());
    net.ShowBanner(id);  // shown again: a new impression
    MainThread::Drain();
    EXPECT_EQ(paid.size(), 2u);
    net.DestroyBanner(id);
    EXPECT_FALSE(net.BannerState(id));
    net.HideBanner(id);  // harmless

    net.ScriptBannerFailure("other", {3, "No fill."});
    const BannerId failing = net.CreateBanner("other", AdSize{}, AdPosition::Bottom);
    // Both banners share these handlers, so lines already holds "loaded", "paid" and "paid" when
    // the failure is added. That is why only the last entry is compared.
    net.SetBannerEvents(failing, e);
    net.LoadBanner(failing, {});
    MainThread::Drain();
    EXPECT_EQ(lines.back(), "failed No fill.");
    EXPECT_TRUE(net.VisibleBanners().empty());
}

TEST_F(AdNetworkTest, NativeAdPartsRegistrationAndOnePaidImpression) {
    AdNetworkStandIn::NativeContent content;
    content.headline = std::string(31, 'H');
    content.body = std::string(36, 'B');
    content.callToAction = "Play";
    content.whiteIcon = true;
    net.ScriptNativeAd("native-unit", content);

    std::shared_ptr<INativeAd> ad;
    net.LoadNativeAd("native-unit", {}, [&](std::shared_ptr<INativeAd> a) { ad = std::move(a); }, nullptr);
    EXPECT_FALSE(ad);
    MainThread::Drain();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->Headline(), content.headline);
    EXPECT_EQ(ad->Body(), content.body);
    EXPECT_EQ(ad->CallToAction(), "Play");
    ASSERT_TRUE(ad->IconTexture());
    EXPECT_TRUE(AllWhite(*ad->IconTexture()));
    ASSERT_TRUE(ad->AdChoicesLogoTexture());
    // whiteIcon applies to the icon alone; the logo keeps other colours.
    EXPECT_FALSE(AllWhite(*ad->AdChoicesLogoTexture()));
    ASSERT_EQ(ad->ImageTextures().size(), 1u);
    EXPECT_EQ(ad->ImageTextures()[0].rgba.size(), 320u * 180u * 4u);

    int paid = 0;
    int64_t micros = 0;
    // The handler is attached before the drain that delivers the payment.
    ad->OnPaid([&](const AdValue& v) {
        ++paid;
        micros = v.valueMicros;
    });
    auto* headline = GameObject::Create("Headline");
    auto* icon = GameObject::Create("Icon");
    // A refused registration, whether for a null view or an empty image list, leaves no entry in
    // Registrations().
    EXPECT_FALSE(ad->RegisterBodyTextView(nullptr)) << "a missing view cannot be registered";
    EXPECT_TRUE(ad->RegisterIconImageView(icon));
    EXPECT_TRUE(ad->RegisterHeadlineTextView(headline));
    // One object may stand for two parts of the ad, here the headline and the call to action.
    EXPECT_TRUE(ad->RegisterCallToActionView(headline));
    EXPECT_FALSE(ad->RegisterImageViews({}));
    MainThread::Drain();
    // Three accepted registrations still make one impression. No value was set in this test, so
    // the default of 1500 micros is paid.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(micros, 1500);
    EXPECT_EQ(net.Registrations(), (std::vector<std::string>{"icon", "headline", "cta"}));

    // The shared pointer stays usable after Destroy, but the ad then refuses views and returns
    // empty text.
    ad->Destroy();
    EXPECT_FALSE(ad->RegisterIconImageView(icon));
    EXPECT_TRUE(ad->Headline().empty());
    DestroyImmediate(headline);
    DestroyImmediate(icon);
}

TEST_F(AdNetworkTest, ScriptedNativeFailuresThenTheDefaultAd) {
    // The last argument is how many loads fail: loads one and two give the error, and the third
    // finds no scripted content and gets the default ad. Failed loads count in NativeLoads() too.
    net.ScriptNativeFailure("u", {3, "No fill."}, 2);
    std::vector<std::string> outcomes;
    for (int i = 0; i < 3; ++i) {
        net.LoadNativeAd(
            "u", {}, [&](std::shared_ptr<INativeAd> a) { outcomes.push_back("loaded " + a->Headline()); },
            [&](const AdError& e) { outcomes.push_back("failed " + e.message); });
        MainThread::Drain();
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed No fill.", "failed No fill.", "loaded Stand-in ad"}));
    EXPECT_EQ(net.NativeLoads(), 3);
}
