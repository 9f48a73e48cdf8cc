#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "tests/engine/sdk/SdkTestUtil.h"

using namespace engine;
using namespace engine::sdk;

TEST(Analytics, EventsAreRecordedInOrderInMemoryAndAsJsonLines) {
    gh::test::TempFolder folder;
    AnalyticsStandIn analytics(folder.Path());
    // Values are held in a variant, so the types are spelled out here: std::get further down
    // throws unless the stored alternative is exactly the one it asks for.
    analytics.LogEvent("TicTacToe", {{"playing_mode", std::string("online_player")}});
    analytics.LogEvent("ad_impression", {{"ad_platform", std::string("applovin_max_sdk")},
                                         {"ad_source", std::string("StandInNetwork")},
                                         {"ad_unit_name", std::string("unit")},
                                         {"ad_format", std::string("INTER")},
                                         {"value", 0.0015},
                                         {"currency", std::string("USD")}});
    analytics.LogEvent("Shop");
    analytics.LogEvent("level", {{"count", int64_t{7}}});

    const auto events = analytics.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "TicTacToe");
    EXPECT_EQ(std::get<std::string>(events[0].parameters[0].value), "online_player");
    EXPECT_EQ(events[1].name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : events[1].parameters) names.push_back(p.name);
    // Parameter order is part of the contract. They are stored as an array, and the checks on the
    // file find "value" by its index, 4.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_DOUBLE_EQ(std::get<double>(events[1].parameters[4].value), 0.0015);
    EXPECT_TRUE(events[2].parameters.empty());
    EXPECT_EQ(std::get<int64_t>(events[3].parameters[0].value), 7);

    const auto lines = JsonLines::ReadFile(analytics.FilePath());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(analytics.FilePath().filename(), "analytics_events.jsonl");
    EXPECT_EQ(lines[0]["name"], "TicTacToe");
    EXPECT_EQ(lines[1]["parameters"][4]["name"], "value");
    EXPECT_EQ(lines[1]["parameters"][4]["type"], "double");
    // The type is written beside each value: int64_t becomes "long", so a reader can tell a whole
    // number from a double.
    EXPECT_EQ(lines[3]["parameters"][0]["type"], "long");
    EXPECT_TRUE(lines[0].contains("time"));

    analytics.LogEvent("");
    EXPECT_EQ(analytics.Events().size(), 4u) << "an event without a name is dropped";
}

TEST(Analytics, TheReadinessCheckAnswersOnAnotherThread) {
    AnalyticsStandIn analytics;
    std::atomic<int> answers{0};
    std::thread::id where;
    // Starts at a value that neither check should give, so a callback that never ran cannot pass
    // for a good answer.
    DependencyStatus got = DependencyStatus::UnavailableOther;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) {
        where = std::this_thread::get_id();
        got = s;
        ++answers;
    });
    // where and got are plain variables written by the other thread, so the join has to come
    // before they are read and before they go out of scope.
    analytics.JoinChecks();
    EXPECT_EQ(answers.load(), 1);
    EXPECT_EQ(got, DependencyStatus::Available);
    EXPECT_NE(where, std::this_thread::get_id());

    // The status is set before the second check starts, since that check reports it.
    analytics.SetDependencyStatus(DependencyStatus::UnavailableMissing);
    analytics.CheckAndFixDependencies([&](DependencyStatus s) {
        got = s;
        ++answers;
    });
    analytics.JoinChecks();
    EXPECT_EQ(got, DependencyStatus::UnavailableMissing);
    EXPECT_STREQ(ToString(got), "UnavailableMissing");
}

TEST(Analytics, AttributionAndEngineEventsAreRecordedTheSameWay) {
    gh::test::TempFolder folder;
    AttributionStandIn attribution(folder.Path());
    // The fields are positional: source, revenue, currency, network, ad unit, placement.
    attribution.TrackAdRevenue({"applovin_max_sdk", 0.0021, "USD", "Google AdMob", "unit-7", "home"});
    attribution.TrackEvent("abc123");
    const auto revenues = attribution.AdRevenues();
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].source, "applovin_max_sdk");
    EXPECT_DOUBLE_EQ(revenues[0].revenue, 0.0021);
    EXPECT_EQ(revenues[0].network, "Google AdMob");
    EXPECT_EQ(revenues[0].adUnit, "unit-7");
    EXPECT_EQ(revenues[0].placement, "home");
    EXPECT_EQ(attribution.Events(), std::vector<std::string>{"abc123"});
    const auto lines = JsonLines::ReadFile(attribution.FilePath());
    // Revenues and events share one file in call order, and "kind" tells them apart.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "ad_revenue");
    EXPECT_EQ(lines[1]["kind"], "event");

    EngineAnalyticsStandIn engineEvents(folder.Path());
    engineEvents.CustomEvent("scene_total", {{"Time", 12.5}});
    ASSERT_EQ(engineEvents.Events().size(), 1u);
    // Engine events go to a file of their own in the same folder. If it were shared with
    // attribution, the first line would be the ad revenue and have no "Time".
    EXPECT_EQ(JsonLines::ReadFile(folder.Path() / "engine_events.jsonl")[0]["data"]["Time"], 12.5);
}

TEST(Sdk, InitPutsStandInsBehindEveryInterface) {
    gh::test::TempFolder folder;
    Sdk::Init(folder.Path());
    Sdk::Analytics().LogEvent("first");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "analytics_events.jsonl"));
    // A pointer cast gives null on a type mismatch, where a reference cast would throw.
    EXPECT_NE(dynamic_cast<AdMediationStandIn*>(&Sdk::Mediation()), nullptr);
    EXPECT_NE(dynamic_cast<NotificationsStandIn*>(&Sdk::Notifications()), nullptr);

    auto replacement = std::make_unique<AnalyticsStandIn>();
    // Taken before the move, because ownership passes to Sdk. It must not be used after Shutdown.
    auto* raw = replacement.get();
    Sdk::Set(std::unique_ptr<IAnalytics>(std::move(replacement)));
    Sdk::Analytics().LogEvent("second");
    // The count is 1 because "first" went to the service that was replaced.
    EXPECT_EQ(raw->Events().size(), 1u);
    // Sdk is global state, so it is shut down here rather than left for later tests.
    Sdk::Shutdown();
    EXPECT_FALSE(Sdk::Initialized());
}
