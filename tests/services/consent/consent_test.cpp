// The consent flow and the remote configuration over their stand-ins.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/Sdk.h"
#include "framework/resets/FrameworkResets.h"
#include "services/consent/GDPRScript.h"
#include "services/consent/RemoteConfigLoader.h"
#include "tests/support/Driver.h"

namespace {

using Assets::Core::Scripts::Commons::Services::RemoteConfigLoader;

engine::sdk::ConsentStandIn& Consent() { return dynamic_cast<engine::sdk::ConsentStandIn&>(engine::sdk::Sdk::Consent()); }
engine::sdk::RemoteConfigStandIn& Remote() {
    return dynamic_cast<engine::sdk::RemoteConfigStandIn&>(engine::sdk::Sdk::RemoteConfig());
}

class ConsentTest : public ::testing::Test {
protected:
    void SetUp() override { Orvex::RegisterFrameworkResets(); }
    testsupport::Driver driver;
};

TEST_F(ConsentTest, RequestIsForTheEeaWithTheTestDeviceSetting) {
    engine::Settings::Set(GDPRScript::kTestDeviceSetting, "0123456789abcdef0123456789abcdef");
    const auto r = GDPRScript::BuildRequest();
    EXPECT_FALSE(r.tagForUnderAgeOfConsent);
    EXPECT_EQ(r.debugGeography, engine::sdk::DebugGeography::EEA);
    EXPECT_EQ(r.testDeviceHashedIds, (std::vector<std::string>{"0123456789abcdef0123456789abcdef"}));
    engine::Settings::Clear();
}

TEST_F(ConsentTest, FormComesBackAfterADismissalWhileRequired) {
    engine::GameObject::Create("Consent")->AddComponent<GDPRScript>();
    ASSERT_TRUE(driver.WaitUntil([] { return Consent().FormShowing(); }, 10));
    Consent().DismissForm();
    driver.Step(1);
    ASSERT_TRUE(driver.WaitUntil([] { return Consent().FormShowing(); }, 10));
    EXPECT_EQ(Consent().FormsShown(), 2);
    Consent().AnswerForm(true);
    driver.Step(5);
    EXPECT_FALSE(Consent().FormShowing());
    EXPECT_EQ(Consent().FormsShown(), 2);
    EXPECT_EQ(Consent().ConsentGiven(), std::optional<bool>(true));
}

TEST_F(ConsentTest, AFailedUpdateEndsTheFlowWithAnError) {
    Consent().FailNextInfoUpdate({1, "offline"});
    engine::LogCapture log;
    engine::GameObject::Create("Consent")->AddComponent<GDPRScript>();
    driver.Step(5);
    EXPECT_FALSE(Consent().FormShowing());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "offline"));
}

TEST_F(ConsentTest, ReadsGiveDefaultsBeforeActivation) {
    engine::LogCapture log;
    EXPECT_EQ(RemoteConfigLoader::GetString("iconHomeType"), std::optional<std::string>("old"));
    EXPECT_EQ(RemoteConfigLoader::GetString("unknown"), std::nullopt);
    EXPECT_EQ(RemoteConfigLoader::GetLong("iconHomeType"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "iconHomeType"));
    EXPECT_FALSE(RemoteConfigLoader::GetBool("Is3rdWC"));
    EXPECT_FALSE(RemoteConfigLoader::Is3rdWorldCountry());
}

TEST_F(ConsentTest, FetchedValuesAreReadAfterActivation) {
    {
        std::ofstream f(Remote().FilePath());
        f << R"({"collapsible_ad_delay": 12, "collapsible_ad_gameplay_enabled": true, "iconHomeType": "new", "Is3rdWC": true})";
    }
    engine::LogCapture log;
    engine::GameObject::Create("Remote")->AddComponent<RemoteConfigLoader>();
    ASSERT_TRUE(driver.WaitUntil([] { return RemoteConfigLoader::IsInitialized; }, 20));
    EXPECT_EQ(RemoteConfigLoader::GetString("iconHomeType"), std::optional<std::string>("new"));
    EXPECT_TRUE(RemoteConfigLoader::Is3rdWorldCountry());
    EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time "));
    EXPECT_TRUE(log.Contains("collapsibleAdDelay: 12"));
    EXPECT_TRUE(log.Contains("collapsibleAdGameplayEnabled: True"));
}

TEST_F(ConsentTest, FetchStatusOtherThanSuccessActivatesNothing) {
    struct Case {
        engine::sdk::FetchResult result;
        engine::sdk::LastFetchStatus status;
        const char* line;
    } cases[] = {
        {engine::sdk::FetchResult::Success, engine::sdk::LastFetchStatus::Failure, "Fetch completed successfully!"},
        {engine::sdk::FetchResult::Failure, engine::sdk::LastFetchStatus::Failure, "Fetch encountered an error"},
        {engine::sdk::FetchResult::Cancelled, engine::sdk::LastFetchStatus::Pending, "Fetch canceled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        RemoteConfigLoader::Reset();
        Remote().ScriptNextFetch(c.result, c.status);
        engine::LogCapture log;
        auto* g = engine::GameObject::Create("Remote");
        g->AddComponent<RemoteConfigLoader>();
        driver.Step(10);
        EXPECT_FALSE(RemoteConfigLoader::IsInitialized);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(log.Contains("Remote data loaded and ready"));
        engine::Destroy(g);
        driver.Step(1);
    }
}

}  // namespace
