// The mediation adapters, the app-open trigger and the analytics logger.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/sdk/JsonLines.h"
#include "services/ads/AnalyticsLogger.h"
#include "services/ads/MaxMediation.h"
#include "services/ads/OpenAppAdTrigger.h"
#include "tests/services/ads/AdsTestUtil.h"

namespace {

using Orvex::AdsType;
using Orvex::AdsValtor;
using Orvex::AnalyticsLogger;

class AdaptersTest : public adstest::AdsTest {};

// A call that is not in the log gets the index calls.size(), which is past every real one, so an
// expected earlier call that never happened fails the less-than checks. Of repeated calls the
// first one counts.
size_t IndexOf(const std::vector<std::string>& calls, const std::string& c) {
    return static_cast<size_t>(std::find(calls.begin(), calls.end(), c) - calls.begin());
}

TEST_F(AdaptersTest, SubscribeComesBeforeLoadAndBannersAreMadeAtTheBottomInBlack) {
    StartAds();
    const auto calls = adstest::Med().Calls();
    EXPECT_LT(IndexOf(calls, "Initialize"), IndexOf(calls, "Subscribe Interstitial"));
    // Listeners have to be in place before a load is requested, or the event that ends that load
    // would find nobody listening.
    EXPECT_LT(IndexOf(calls, "Subscribe Interstitial"), IndexOf(calls, "Load Interstitial inter_main"));
    EXPECT_LT(IndexOf(calls, "SubscribeView Banner"), IndexOf(calls, "CreateView Banner banner_play_bottom BottomCenter"));
    EXPECT_LT(IndexOf(calls, "Subscribe AppOpen"), IndexOf(calls, "Load AppOpen openapp_main"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Initialize"), 1);  // started once
    auto view = adstest::Med().ViewState("banner_play_bottom");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->background, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(view->position, engine::sdk::AdViewPosition::BottomCenter);
}

TEST_F(AdaptersTest, AppOpenIsNotReadyBeforeTheSdkStarts) {
    // The hold must be set before StartAds, because StartAds is what begins the initialization;
    // the start then stays pending until CompleteInitialization.
    adstest::Med().HoldInitialization(true);
    StartAds();
    EXPECT_FALSE(AdsValtor::ShowOpenAppAd());
    // a banner never waits for a load, but its view exists only once the SDK has started: asked
    // for before, it shows then (shown earlier it would be lost with an error)
    AdsValtor::ShowBanner();
    // Reads the log anew on each call and counts the entries that begin with "ShowView", whatever
    // unit they name; rfind with position 0 is a prefix test.
    auto shows = [] {
        const auto calls = adstest::Med().Calls();
        return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("ShowView", 0) == 0; });
    };
    EXPECT_EQ(shows(), 0);
    adstest::Med().CompleteInitialization();
    // These frames let the completed start go through, so the views get made and the app-open ad
    // gets loaded.
    driver->Step(3);
    // No second ShowBanner was made: the one view shown comes from the request that was kept while
    // the SDK was not started.
    EXPECT_EQ(shows(), 1);
    EXPECT_TRUE(AdsValtor::ShowOpenAppAd());
}

TEST_F(AdaptersTest, PaidImpressionWritesOneAnalyticsAndOneAttributionLine) {
    StartAds();
    // The amount has to be set before the ad is shown, since the show is what brings the paid
    // event that carries it.
    adstest::Med().SetRevenue("inter_main", 0.0125);
    ASSERT_TRUE(AdsValtor::ShowInterstitial());
    driver->Step(2);
    const auto events = adstest::Analytics().Events();
    // This has to be an ASSERT, because the lines below index the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : events[0].parameters) names.push_back(p.name);
    // The order is part of the check: the values below are picked by position, 0 for the platform,
    // 2 for the unit, 4 for the value and 5 for the currency.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_EQ(std::get<std::string>(events[0].parameters[0].value), "applovin_max_sdk");
    EXPECT_EQ(std::get<std::string>(events[0].parameters[2].value), "inter_main");
    // std::get throws when the parameter holds another type, so this also fails if the amount was
    // written as text.
    EXPECT_DOUBLE_EQ(std::get<double>(events[0].parameters[4].value), 0.0125);
    EXPECT_EQ(std::get<std::string>(events[0].parameters[5].value), "USD");

    const auto revenues = adstest::Attribution().AdRevenues();
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].source, "applovin_max_sdk");
    EXPECT_EQ(revenues[0].adUnit, "inter_main");
    EXPECT_EQ(revenues[0].currency, "USD");
    // the lines in the data folder
    EXPECT_EQ(engine::sdk::JsonLines::ReadFile(adstest::Analytics().FilePath()).size(), 1u);
    EXPECT_EQ(engine::sdk::JsonLines::ReadFile(adstest::Attribution().FilePath()).size(), 1u);
}

// The unit and the placement each have two candidates with different texts, so a mix-up shows: the
// unit passed beside the info wins over the info's own, and placement wins over networkPlacement.
TEST_F(AdaptersTest, RevenueRecordTakesTheEventsUnitAndTheInfosPlacement) {
    engine::sdk::AdInfo info;
    info.adUnitIdentifier = "from-info";
    info.placement = "placement";
    info.networkPlacement = "network-placement";
    info.networkName = "Net";
    info.revenue = 0.5;
    const Orvex::AdInfo r = Orvex::MaxMediation::RevenueRecord("from-event", info);
    EXPECT_EQ(r.adUnitIdentifier, "from-event");
    EXPECT_EQ(r.placement, "placement");
    EXPECT_EQ(r.networkName, "Net");
    EXPECT_DOUBLE_EQ(r.revenueInUSD, 0.5);
}

engine::GameObject* Trigger(float delay) {
    auto* g = engine::GameObject::Create("Trigger");
    auto* t = g->AddComponent<Orvex::OpenAppAdTrigger>();
    // The delay is set in the same call that adds the component, before a further frame can run
    // with the default.
    t->delayOnStart = delay;
    return g;
}

TEST_F(AdaptersTest, OpenAppTriggerShowsOnceAtStartAndNotWithinTheCoolDown) {
    engine::SceneRegistry::Register("TriggerA", [](engine::Scene&) { Trigger(0.5f); });
    engine::SceneRegistry::Register("TriggerB", [](engine::Scene&) { Trigger(0.5f); });
    StartAds();
    ASSERT_TRUE(driver->LoadScene("TriggerA"));
    // One second passes the 0.5 second delay, so the ad has been asked for by the next line.
    driver->StepSeconds(1);
    ASSERT_TRUE(adstest::Med().ShowingCard());
    EXPECT_EQ(adstest::Med().ShowingCard()->kind, engine::sdk::AdKind::AppOpen);
    adstest::Med().CloseCard();
    driver->Step(2);
    // a second scene's trigger is destroyed at its start: no second request
    ASSERT_TRUE(driver->LoadScene("TriggerB"));
    driver->Step(2);
    // A Trigger object must still exist after the scene change, because the return from the
    // background further down is answered by one.
    EXPECT_EQ(engine::GameObject::Find("Trigger") != nullptr, true);
    // This again goes past a 0.5 second delay, so a second trigger left alive would have had the
    // time to ask; the count of show calls stays at 1.
    driver->StepSeconds(1);
    EXPECT_FALSE(adstest::Med().ShowingCard());
    EXPECT_EQ(CountCalls("Show AppOpen openapp_main"), 1);
    // back from the background within the cool-down: nothing
    driver->PauseApp(10);
    driver->Step(2);
    EXPECT_FALSE(adstest::Med().ShowingCard());
    // and after it: an app-open ad
    driver->StepSeconds(60);
    // The pause can be short because the cool-down was waited out in the foreground; it is the
    // return that asks for the ad.
    driver->PauseApp(1);
    driver->Step(2);
    EXPECT_TRUE(adstest::Med().ShowingCard());
}

// ---- analytics logger ----

TEST_F(AdaptersTest, ParameterNamesAreCheckedAndOneBadNameDropsTheEvent) {
    // The long names mark the length limit: 100 letters pass and 101 drop the event. The others
    // show that a space, a digit, a leading underscore and a letter outside ASCII are each enough
    // to refuse a name.
    struct Case {
        std::string name;
        bool sent;
    } cases[] = {
        {"level", true},
        {std::string(100, 'a'), true},
        {std::string(101, 'a'), false},
        {"has space", false},
        {"digit1", false},
        {"_lead", false},
        {"\xC3\xA9t\xC3\xA9", false},  // an accented first letter
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a warning from an earlier case from satisfying a later
        // one.
        engine::LogCapture log;
        // Events pile up over the cases, so the count before the call is subtracted: 1 means sent,
        // 0 means dropped.
        const size_t before = adstest::Analytics().Events().size();
        // The good pair stands first, so a drop shows that one bad name costs the whole event and
        // not just its own parameter.
        AnalyticsLogger::FireBaseLogEvent("ev", {{"ok", "1"}, {c.name, "v"}});
        EXPECT_EQ(adstest::Analytics().Events().size() - before, c.sent ? 1u : 0u) << c.name;
        if (!c.sent) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Parameter '" + c.name + "' is invalid. Event not sent.")) << c.name;
        }
    }
}

TEST_F(AdaptersTest, EmptyListSendsAndAnEmptyNameFails) {
    engine::LogCapture log;
    AnalyticsLogger::FireBaseLogEvent("plain", {});
    EXPECT_TRUE(log.Contains("Sent Successfully"));
    AnalyticsLogger::FireBaseLogEvent("bad", {{"", "v"}});
    EXPECT_TRUE(log.Contains("Failed To Sent"));
    // An empty name takes another path than a malformed one: it is reported as a failed send and
    // not as an invalid parameter.
    EXPECT_FALSE(log.Contains("is invalid"));
    ASSERT_EQ(adstest::Analytics().Events().size(), 1u);
    EXPECT_EQ(adstest::Analytics().Events()[0].name, "plain");
}

TEST_F(AdaptersTest, SecondNetworkImpressionKeepsTheMediationSourceForAttribution) {
    // The second argument becomes the event's platform value, while the attribution record keeps
    // its fixed source, so the two records of one impression name different sources.
    AnalyticsLogger::Analytics_SendEvent_ViewAds(AnalyticsLogger::MakeAdInfo("Google AdMob", "u", "collapsible banner", 0.002),
                                                 "GoogleAdMobSDK");
    ASSERT_EQ(adstest::Analytics().Events().size(), 1u);
    EXPECT_EQ(std::get<std::string>(adstest::Analytics().Events()[0].parameters[0].value), "GoogleAdMobSDK");
    ASSERT_EQ(adstest::Attribution().AdRevenues().size(), 1u);
    EXPECT_EQ(adstest::Attribution().AdRevenues()[0].source, "applovin_max_sdk");
}

TEST_F(AdaptersTest, TrackRevenueIsRateLimitedAndCapped) {
    Orvex::AdInfo info;
    info.networkName = "Net";
    info.adUnitIdentifier = "u";
    info.revenueInUSD = 0.06;
    // Eleven seconds put the clock past the rate window, which the steps below place between 9 and
    // 10.1 seconds. The empty result that follows therefore comes from the amount and not from the
    // limit.
    driver->StepSeconds(11);
    AnalyticsLogger::AdjustTrackRevenue(info, "Inter");
    EXPECT_TRUE(adstest::Attribution().AdRevenues().empty());
    info.revenueInUSD = 0.01;
    // With no time passed, 0.01 is taken right after 0.06 was refused: the cap lies between the
    // two, and a refused amount does not start the wait.
    AnalyticsLogger::AdjustTrackRevenue(info, "Inter");
    ASSERT_EQ(adstest::Attribution().AdRevenues().size(), 1u);
    // The network is the info's network name with the second argument joined on: "Net" and "Inter"
    // give "NetInter".
    EXPECT_EQ(adstest::Attribution().AdRevenues()[0].network, "NetInter");
    driver->StepSeconds(9);
    AnalyticsLogger::AdjustTrackRevenue(info, "Inter");
    EXPECT_EQ(adstest::Attribution().AdRevenues().size(), 1u);
    // 9 and 1.1 make 10.1 seconds since the last accepted record; the refusal at 9 seconds did not
    // restart the wait.
    driver->StepSeconds(1.1);
    AnalyticsLogger::AdjustTrackRevenue(info, "Inter");
    EXPECT_EQ(adstest::Attribution().AdRevenues().size(), 2u);
}

}  // namespace
