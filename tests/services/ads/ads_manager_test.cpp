// The ad manager's policy over the mediation stand-in and the driver's clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "framework/base/MessageQueue.h"
#include "framework/settings/AudioSetting.h"
#include "services/ads/MaxMediation.h"
#include "tests/services/ads/AdsTestUtil.h"

namespace {

using Orvex::AdsHandler;
using Orvex::AdsType;
using Orvex::AdsValtor;
using Orvex::AdInfo;
using Orvex::Configuration::AdConfiguration;

// Checks the rules by which AdsValtor grants or declines ads: cool-downs, forced skips, pending
// actions, banner counting, load retries and the configuration behind them. Full-screen tests
// start the ads, ask for an ad, close its card and move the clock, since grants are judged by
// unscaled time. Ad events arrive on stepped frames, while a declined request is settled within
// the call. AdConfiguration is shared by the whole process, so a test that needs its own units
// loads them before StartAds, and the plain configuration tests end with Reload.
class AdsManagerTest : public adstest::AdsTest {};

TEST_F(AdsManagerTest, CoolDownDeclinesAt59AndGrantsAt60) {
    StartAds();
    ASSERT_TRUE(AdsValtor::ShowInterstitial());
    // The cool-down is counted from the grant and not from the close, so this time is the base for
    // both waits below.
    const double granted = engine::Time::unscaledTime;
    EXPECT_TRUE(Orvex::AudioSetting::audioHeld());
    driver->Step(1);
    adstest::Med().CloseCard();
    driver->Step(2);
    EXPECT_FALSE(Orvex::AudioSetting::audioHeld());
    StepUntilUnscaled(granted, 59);
    // The refusal at 59 seconds does not start a new wait, or the request at 60 would be declined
    // too.
    EXPECT_FALSE(AdsValtor::ShowInterstitial());
    StepUntilUnscaled(granted, 60);
    EXPECT_TRUE(AdsValtor::ShowInterstitial());
}

TEST_F(AdsManagerTest, AppOpenAdSetsItsOwnCoolDown) {
    // The waits differ on purpose, 60 after an interstitial or a rewarded ad and 100 after an
    // app-open ad, so the moment of the next grant tells which one was used.
    AdConfiguration::LoadFromText(R"(<c>
        <AndroidMaxInterstitialAdUnitId>i1</AndroidMaxInterstitialAdUnitId>
        <AndroidMaxOpenAppAdUnitId>o1</AndroidMaxOpenAppAdUnitId>
        <MaxSdkKey>k</MaxSdkKey>
        <afterInterstitialAdCoolDown>60</afterInterstitialAdCoolDown>
        <afterRewardedAdCoolDown>60</afterRewardedAdCoolDown>
        <afterOpenAppAdCoolDown>100</afterOpenAppAdCoolDown></c>)");
    StartAds();
    ASSERT_TRUE(AdsValtor::ShowOpenAppAd());
    const double shown = engine::Time::unscaledTime;
    driver->Step(1);
    adstest::Med().CloseCard();
    StepUntilUnscaled(shown, 61);
    // At 61 seconds the 60 second wait would be over. The ad is still declined because the last
    // one shown was an app-open ad, so 100 counts.
    EXPECT_FALSE(AdsValtor::ShowInterstitial());
    StepUntilUnscaled(shown, 100);
    EXPECT_TRUE(AdsValtor::ShowInterstitial());
    // A grant records its own kind, and the next cool-down is chosen by it.
    EXPECT_EQ(AdsValtor::lastFullScreenAdType, AdsType::Interstitial);
}

TEST_F(AdsManagerTest, SkipsTakeTheLargerCountAndAnyDeclineUsesOne) {
    StartAds();
    AdsValtor::ForceSkipTheNextNInterstitials(1);
    AdsValtor::ForceSkipTheNextNInterstitials(1);
    // Two requests to skip 1 leave 1 and not 2: the counts are not added up, the larger one stays.
    EXPECT_EQ(AdsValtor::numberOfForceInterstitialsSkipping, 1);
    EXPECT_FALSE(AdsValtor::ShowInterstitial());
    // Granted at once, so the skipped request before it did not start a cool-down. This grant
    // does, which is why the next request is declined.
    EXPECT_TRUE(AdsValtor::ShowInterstitial());

    // a request declined by the cool-down uses up the skip too
    AdsValtor::ForceSkipTheNextNInterstitials(1);
    EXPECT_FALSE(AdsValtor::ShowInterstitial());
    EXPECT_EQ(AdsValtor::numberOfForceInterstitialsSkipping, 0);

    AdsValtor::ForceSkipTheNextNOpenAppAds(3);
    AdsValtor::ForceSkipTheNextNOpenAppAds(2);
    // Asking for 2 while 3 are still to be skipped does not lower the count.
    EXPECT_EQ(AdsValtor::numberOfForceOpenAppAdsSkipping, 3);
}

TEST_F(AdsManagerTest, DeclinedRequestRunsBothActionsInOrderAndClearsPendingOnes) {
    StartAds();
    std::vector<std::string> ran;
    ASSERT_TRUE(AdsValtor::ShowInterstitial([&] { ran.push_back("granted-loaded"); }, [&] { ran.push_back("granted-dismissed"); }));
    // declined (cool-down) before the first ad's events arrive
    EXPECT_FALSE(AdsValtor::ShowInterstitial([&] { ran.push_back("loaded"); }, [&] { ran.push_back("dismissed"); }));
    // The declined request runs its own two actions inside the call, so a caller that continues
    // its game in them is not left waiting.
    EXPECT_EQ(ran, (std::vector<std::string>{"loaded", "dismissed"}));
    // Declining also empties the slots the first request had filled. The events of the ad already
    // on its way then find nothing to run, and the count stays at 2 after the close.
    EXPECT_FALSE(AdsValtor::afterInterstitialDisplayedAction);
    EXPECT_FALSE(AdsValtor::afterInterstitialDismissedAction);
    driver->Step(1);
    adstest::Med().CloseCard();
    driver->Step(2);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(AdsManagerTest, GrantedInterstitialRunsItsActionsFromTheAdsEvents) {
    StartAds();
    std::vector<std::string> ran;
    ASSERT_TRUE(AdsValtor::ShowInterstitial([&] { ran.push_back("loaded"); }, [&] { ran.push_back("dismissed"); }));
    // The grant alone runs nothing: the first action waits for the ad's display and the second for
    // its dismissal.
    EXPECT_TRUE(ran.empty());
    driver->Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"loaded"}));
    adstest::Med().CloseCard();
    driver->Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"loaded", "dismissed"}));
}

TEST_F(AdsManagerTest, BannerShowsOnceAndAHeldBackBannerCountsAsUp) {
    StartAds();
    const std::string show = "ShowView banner_play_bottom";
    AdsValtor::HideBanner();  // none up: nothing
    // The chooser pins the unit, so the calls can be counted by one exact text.
    AdsValtor::ShowBanner(AdsHandler::SelectiveUnitIDChooseAdMethod({"banner_play_bottom"}).AsChooser());
    AdsValtor::ShowBanner(AdsHandler::SelectiveUnitIDChooseAdMethod({"banner_play_bottom"}).AsChooser());
    // The second request came while a banner was up and so never reached the mediation.
    EXPECT_EQ(CountCalls(show), 1);
    AdsValtor::HideBanner();
    EXPECT_EQ(AdsValtor::showedBanner, 0);

    AdsValtor::ForceNotShowingNextNBanners(1);
    AdsValtor::ShowBanner(AdsHandler::SelectiveUnitIDChooseAdMethod({"banner_play_bottom"}).AsChooser());
    // The held-back banner is counted although no view was shown. The next request is therefore
    // ignored as well, and the number of show calls stays at 1.
    EXPECT_EQ(AdsValtor::showedBanner, 1);
    AdsValtor::ShowBanner(AdsHandler::SelectiveUnitIDChooseAdMethod({"banner_play_bottom"}).AsChooser());
    EXPECT_EQ(CountCalls(show), 1);
    // Hiding takes the counted banner down again, and only then does a request reach the
    // mediation, as the second show call.
    AdsValtor::HideBanner();
    AdsValtor::ShowBanner(AdsHandler::SelectiveUnitIDChooseAdMethod({"banner_play_bottom"}).AsChooser());
    EXPECT_EQ(CountCalls(show), 2);
}

TEST_F(AdsManagerTest, KindWithoutUnitsWarnsAndShowsNothing) {
    AdConfiguration::LoadFromText(R"(<c><MaxSdkKey></MaxSdkKey>
        <afterInterstitialAdCoolDown>60</afterInterstitialAdCoolDown><afterRewardedAdCoolDown>60</afterRewardedAdCoolDown>
        <afterOpenAppAdCoolDown>60</afterOpenAppAdCoolDown></c>)");
    StartAds();
    engine::LogCapture log;
    AdsHandler* h = AdsValtor::GetHandler(AdsType::Interstitial);
    // A kind without units still has a handler, so asking it for an ad ends in a warning and not
    // in a null pointer.
    ASSERT_NE(h, nullptr);
    h->ShowAd(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AdsHandler Max:Interstitial -> Ad requested but no ad is ready."));
    EXPECT_FALSE(AdsValtor::ShowInterstitial());
    EXPECT_FALSE(adstest::Med().ShowingCard());
}

TEST_F(AdsManagerTest, FailedLoadsRetryAfterGrowingWaitsOnScaledTime) {
    // Scripted before StartAds because the first load is made there; seven failures are used up
    // before a load succeeds.
    adstest::Med().ScriptLoadFailure("inter_main", {204, "No Fill"}, 7);
    engine::LogCapture log;
    StartAds();
    std::vector<std::string> waits;
    // The limit of 8 * 64 * 30 = 15360 frames ends the test with a failed comparison, and not a
    // hang, if the retries stop coming.
    for (int i = 0; i < 8 * 64 * 30 && waits.size() < 7; ++i) {
        driver->Step(1);
        // The whole log is read again after each frame, so the list starts empty or earlier
        // failures would be counted twice.
        waits.clear();
        for (const auto& e : log.Entries()) {
            auto p = e.text.find("Ad load failed with info: Max:Interstitial:inter_main");
            if (p == std::string::npos) continue;
            auto r = e.text.find("Retrying in ");
            // "Retrying in " is 12 characters long, so what is left is the wait itself, such as
            // "2s...".
            waits.push_back(e.text.substr(r + 12));
        }
    }
    // The wait doubles with each failure, from 2 up to 64 seconds, and then stays: the seventh
    // would be 128 but is held at 64.
    EXPECT_EQ(waits, (std::vector<std::string>{"2s...", "4s...", "8s...", "16s...", "32s...", "64s...", "64s..."}));
    // the retry waits on scaled time: nothing is loaded while the game stands still
    const int loads = CountCalls("Load Interstitial inter_main");
    engine::Time::timeScale = 0;
    // 100 seconds of real time is more than the 64 second wait, yet at scale 0 none of it counts
    // towards the retry.
    driver->StepSeconds(100);
    EXPECT_EQ(CountCalls("Load Interstitial inter_main"), loads);
    engine::Time::timeScale = 1;
    // 65 seconds at scale 1 cover the whole wait, and exactly one more load follows.
    driver->StepSeconds(65);
    EXPECT_EQ(CountCalls("Load Interstitial inter_main"), loads + 1);
    EXPECT_EQ(AdsValtor::GetHandler(AdsType::Interstitial)->loadRetryAttempt, 0);  // the eighth load is good
}

TEST(AdsChooser, SelectiveChooserPrefersItsUnitsElseARandomReadyOne) {
    AdsHandler::SelectiveUnitIDChooseAdMethod chooser({"b", "c"});
    // allowed is a list because the fallback picks at random, so more than one result can be
    // right.
    struct Case {
        std::vector<std::string> ready;
        std::vector<std::string> allowed;
    } cases[] = {
        {{"a", "c", "b"}, {"c"}},      // first of the list that is in the set
        {{"x", "y"}, {"x", "y"}},      // none in the set: any ready one
        {{}, {""}},                    // nothing ready: nothing
    };
    for (const auto& c : cases) {
        std::vector<AdInfo> ready;
        for (const auto& r : c.ready) ready.push_back(AdInfo::Ready(r));
        // The ready list is walked in its own order: with a, c, b ready and b, c wanted the answer
        // is c, although b stands first among the wanted ones.
        const std::string got = chooser.ChooseAdMethod(ready);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), got), c.allowed.end()) << got;
    }
}

TEST(AdsConfiguration, CutShortConfigKeepsWhatItRead) {
    engine::LogCapture log;
    // The text has no MaxSdkKey and only one of the three cool-downs, so reading it ends in a
    // caught error. Units read by then are kept, but the 30 given here is not taken up and the
    // cool-down reads 60.
    AdConfiguration::LoadFromText(R"(<c>
        <AndroidMaxInterstitialAdUnitId>i1</AndroidMaxInterstitialAdUnitId>
        <AndroidMaxInterstitialAdUnitId>   </AndroidMaxInterstitialAdUnitId>
        <AndroidMaxInterstitialAdUnitId> i2</AndroidMaxInterstitialAdUnitId>
        <AndroidMaxBannerAdUnitId>b1</AndroidMaxBannerAdUnitId>
        <afterInterstitialAdCoolDown>30</afterInterstitialAdCoolDown></c>)");
    // A unit of nothing but spaces is dropped, while the others are kept as written, so the space
    // before i2 stays.
    EXPECT_EQ(AdConfiguration::GetAdIDs(Orvex::MediationNetwork::Max, AdsType::Interstitial), (std::vector<std::string>{"i1", " i2"}));
    EXPECT_EQ(AdConfiguration::GetAdIDs(Orvex::MediationNetwork::Max, AdsType::Banner), (std::vector<std::string>{"b1"}));
    EXPECT_TRUE(AdConfiguration::GetAdIDs(Orvex::MediationNetwork::Admob, AdsType::Banner).empty());
    EXPECT_EQ(AdConfiguration::afterInterstitialAdCoolDown(), 60);
    EXPECT_EQ(AdConfiguration::afterOpenAppAdCoolDown(), 60);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Orvex caught an error:"));
    // A banner is not a full-screen ad and has no cool-down of its own: the answer is 0, with a
    // warning.
    EXPECT_EQ(AdConfiguration::GetFullScreenAdCoolDownAfter(AdsType::Banner), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown AdsType passed to GetCoolDownAfter"));
    // The configuration outlives this test, so the loaded text is replaced before another test
    // reads it.
    AdConfiguration::Reload();
}

// A file nested 100,000 deep is read without running out of stack, and a unit id inside the
// nesting is still found in document order, its text gathered from below it.
TEST(AdsConfiguration, DeepNestingIsReadWithoutRecursion) {
    constexpr int kDepth = 100000;
    // The unit's text is split over a child element, and both pieces are joined to give b1.
    std::string xml = "<c><AndroidMaxBannerAdUnitId>b<i>1</i></AndroidMaxBannerAdUnitId>";
    for (int i = 0; i < kDepth; ++i) xml += "<d>";
    xml += "<AndroidMaxBannerAdUnitId>deep</AndroidMaxBannerAdUnitId>";
    for (int i = 0; i < kDepth; ++i) xml += "</d>";
    // These entries stand after the nesting, so reading 9 for the last one shows that the reader
    // came back out of all the levels and went on.
    xml += "<MaxSdkKey>k</MaxSdkKey><afterInterstitialAdCoolDown>7</afterInterstitialAdCoolDown>"
           "<afterRewardedAdCoolDown>8</afterRewardedAdCoolDown><afterOpenAppAdCoolDown>9</afterOpenAppAdCoolDown></c>";
    AdConfiguration::LoadFromText(xml);
    EXPECT_EQ(AdConfiguration::GetAdIDs(Orvex::MediationNetwork::Max, AdsType::Banner), (std::vector<std::string>{"b1", "deep"}));
    EXPECT_EQ(AdConfiguration::afterOpenAppAdCoolDown(), 9);
    AdConfiguration::Reload();
}

TEST(AdsConfiguration, ShippedConfigHasUnitsAndTheKeyComesFromTheSetting) {
    // A made-up key; the setting must be written before Reload, which is when it is read.
    engine::Settings::Set(AdConfiguration::kSdkKeySetting, std::string(86, 'k'));
    engine::LogCapture log;
    AdConfiguration::Reload();
    EXPECT_EQ(AdConfiguration::MaxSdkKey(), std::string(86, 'k'));
    // The key must not appear in the log, not even when loading goes well.
    EXPECT_FALSE(log.Contains(std::string(86, 'k')));
    EXPECT_FALSE(log.Contains("Orvex caught an error:"));
    EXPECT_FALSE(AdConfiguration::GetAdIDs(Orvex::MediationNetwork::Max, AdsType::Interstitial).empty());
    EXPECT_EQ(AdConfiguration::afterInterstitialAdCoolDown(), 60);
    // Cleared first and reloaded second, or the made-up key would be read in again and stay for
    // later tests.
    engine::Settings::Clear();
    AdConfiguration::Reload();
}

TEST_F(AdsManagerTest, ProcessRVWithNoneDoesNothingAndWithOneAnswersFalse) {
    StartAds();
    std::vector<bool> answers;
    // With a count of 0 the callback is dropped without an answer, so a caller must not wait for
    // one.
    AdsValtor::ProcessRV([&](bool ok) { answers.push_back(ok); }, 0);
    EXPECT_TRUE(answers.empty());
    AdsValtor::ProcessRV([&](bool ok) { answers.push_back(ok); }, 1);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

TEST_F(AdsManagerTest, DeclinedAppOpenPushesTheSamePairOfMessages) {
    // Keeps just the message texts, in the order they arrive; the channel is the same for all of
    // them.
    struct Rec : Orvex::IMessageReceiver {
        std::vector<std::string> got;
        void MessageArrives(const std::string&, const std::string& m) override { got.push_back(m); }
    };
    auto rec = std::make_shared<Rec>();
    StartAds();
    Orvex::MessageQueue::Subscribe(AdsValtor::kOpenAppChannel, rec);
    AdsValtor::ForceSkipTheNextNOpenAppAds(1);
    EXPECT_FALSE(AdsValtor::ShowOpenAppAd());
    // Both messages are pushed within the declined call, with no frame stepped. A listener that
    // waits for Dismissed is thus released whether or not an ad was shown.
    EXPECT_EQ(rec->got, (std::vector<std::string>{"Displayed", "Dismissed"}));
    rec->got.clear();
    EXPECT_TRUE(AdsValtor::ShowOpenAppAd());
    // For a granted ad the same pair follows the ad's own events, Displayed after the step and
    // Dismissed after the close.
    driver->Step(1);
    adstest::Med().CloseCard();
    driver->Step(1);
    EXPECT_EQ(rec->got, (std::vector<std::string>{"Displayed", "Dismissed"}));
}

}  // namespace
