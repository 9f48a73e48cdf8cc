/*
 * Tests how text is read as typed values and how RemoteConfigStandIn layers its sources. Defaults
 * apply first; Fetch reads remote_config.json from the folder but only holds the result, and
 * Activate then puts it in force over the defaults. Both answer through the main thread queue,
 * which FetchNow and ActivateNow drain for the tests. A fetch can also be scripted to give a
 * chosen result.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/MainThread.h"
#include "engine/sdk/RemoteConfig.h"
#include "tests/engine/sdk/SdkTestUtil.h"

using namespace engine;
using namespace engine::sdk;

namespace {
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::BindToCurrentThread();
        MainThread::Drain();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next fetch. Each call replaces the whole file.
    void WriteRemote(const std::string& text) {
        std::ofstream(folder.Path() / "remote_config.json") << text;
    }
    FetchResult FetchNow() {
        std::optional<FetchResult> r;
        config.Fetch([&](FetchResult f) { r = f; });
        EXPECT_FALSE(r) << "answered inside the call";
        MainThread::Drain();
        EXPECT_TRUE(r);
        // A failed EXPECT does not stop the test, so a fallback is returned instead of reading an
        // empty optional.
        return r.value_or(FetchResult::Cancelled);
    }
    bool ActivateNow() {
        std::optional<bool> changed;
        config.Activate([&](bool c) { changed = c; });
        MainThread::Drain();
        EXPECT_TRUE(changed);
        return changed.value_or(false);
    }
    gh::test::TempFolder folder;
    // Has to be declared after folder: members are built in order, and config needs the path. It
    // is also destroyed first, while the folder still exists.
    RemoteConfigStandIn config{folder.Path()};
};
}  // namespace

TEST(ConfigValue, TypedReads) {
    struct Case {
        const char* text;
        std::optional<int64_t> asLong;
        std::optional<bool> asBool;
        std::optional<double> asDouble;
    };
    // A read that does not fit gives nullopt, not zero or false. "1" and "0" are both numbers and
    // booleans, but "42" is no boolean. Empty text reads as false and as no number. Spaces around
    // " -7 " are ignored. The twenty nines exceed the int64_t maximum of about 9.2e18, so only the
    // double read succeeds, rounded to 1e20.
    const Case cases[] = {
        {"old", std::nullopt, std::nullopt, std::nullopt},
        {"42", 42, std::nullopt, 42.0},
        {" -7 ", -7, std::nullopt, -7.0},
        {"1", 1, true, 1.0},
        {"0", 0, false, 0.0},
        {"True", std::nullopt, true, std::nullopt},
        {"off", std::nullopt, false, std::nullopt},
        {"", std::nullopt, false, std::nullopt},
        {"4.5", std::nullopt, std::nullopt, 4.5},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigValue v(ValueSource::Remote, c.text);
        EXPECT_EQ(v.LongValue(), c.asLong);
        EXPECT_EQ(v.BooleanValue(), c.asBool);
        EXPECT_EQ(v.DoubleValue(), c.asDouble);
    }
}

TEST_F(RemoteConfigTest, DefaultsUntilAFetchedFileIsActivated) {
    bool defaultsSet = false;
    config.SetDefaults({{"iconHomeType", std::string("old")}, {"collapsible_ad_delay", int64_t{30}}}, [&] { defaultsSet = true; });
    MainThread::Drain();
    ASSERT_TRUE(defaultsSet);
    EXPECT_EQ(config.GetValue("iconHomeType").StringValue(), "old");
    EXPECT_EQ(config.GetValue("iconHomeType").Source(), ValueSource::Default);
    EXPECT_FALSE(config.GetValue("iconHomeType").LongValue());
    EXPECT_EQ(config.GetValue("collapsible_ad_delay").LongValue(), 30);
    // An unknown key is no error: it gives an empty value whose source is Static.
    EXPECT_EQ(config.GetValue("unknown").Source(), ValueSource::Static);
    EXPECT_TRUE(config.GetValue("unknown").StringValue().empty());

    WriteRemote(R"({"collapsible_ad_delay": 45, "collapsible_ad_gameplay_enabled": true, "iconHomeType": "new"})");
    EXPECT_EQ(FetchNow(), FetchResult::Success);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    // The fetch has read 45, but the default of 30 stays in force until ActivateNow.
    EXPECT_EQ(config.GetValue("collapsible_ad_delay").LongValue(), 30) << "fetched values wait for activation";
    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(config.GetValue("collapsible_ad_delay").LongValue(), 45);
    EXPECT_EQ(config.GetValue("collapsible_ad_gameplay_enabled").BooleanValue(), true);
    EXPECT_EQ(config.GetValue("iconHomeType").Source(), ValueSource::Remote);
    // Activation reports whether it changed anything, and no fetch has come since the last one.
    EXPECT_FALSE(ActivateNow()) << "nothing new";
    // Keys from the defaults and the remote file are merged: two are in both but are listed once,
    // in alphabetical order.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"collapsible_ad_delay", "collapsible_ad_gameplay_enabled", "iconHomeType"}));
}

TEST_F(RemoteConfigTest, FailedAndScriptedFetches) {
    // A missing file counts as a successful fetch of nothing, so there is nothing to activate
    // either.
    EXPECT_EQ(FetchNow(), FetchResult::Success) << "no file: nothing set remotely";
    EXPECT_FALSE(ActivateNow());

    WriteRemote("[not an object");
    EXPECT_EQ(FetchNow(), FetchResult::Failure);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);

    WriteRemote(R"({"a": "1"})");
    // The script replaces the outcome of the next fetch, although the file is now readable. The
    // result and the last status are set separately, so a fetch can report Success while the
    // status says Pending.
    config.ScriptNextFetch(FetchResult::Cancelled, LastFetchStatus::Failure);
    EXPECT_EQ(FetchNow(), FetchResult::Cancelled);
    config.ScriptNextFetch(FetchResult::Success, LastFetchStatus::Pending);
    EXPECT_EQ(FetchNow(), FetchResult::Success);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
}
