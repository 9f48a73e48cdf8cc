#pragma once
// A headless run with the ad stand-ins filling, and short ways to reach them.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/sdk/Sdk.h"
#include "framework/resets/FrameworkResets.h"
#include "services/ads/AdConfiguration.h"
#include "services/ads/AdsValtor.h"
#include "tests/support/Driver.h"

namespace adstest {

inline engine::sdk::AdMediationStandIn& Med() {
    return dynamic_cast<engine::sdk::AdMediationStandIn&>(engine::sdk::Sdk::Mediation());
}
inline engine::sdk::AdNetworkStandIn& Net() { return dynamic_cast<engine::sdk::AdNetworkStandIn&>(engine::sdk::Sdk::Network()); }
inline engine::sdk::AnalyticsStandIn& Analytics() {
    return dynamic_cast<engine::sdk::AnalyticsStandIn&>(engine::sdk::Sdk::Analytics());
}
inline engine::sdk::AttributionStandIn& Attribution() {
    return dynamic_cast<engine::sdk::AttributionStandIn&>(engine::sdk::Sdk::Attribution());
}

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orvex::RegisterFrameworkResets();
        driver = std::make_unique<testsupport::Driver>();
        driver->SetAdsFill(true);
        Orvex::Configuration::AdConfiguration::Reload();
    }
    void TearDown() override { driver.reset(); }

    // Starts the manager and lets the SDK start and the first loads arrive.
    void StartAds() {
        Orvex::AdsValtor::WakeUp();
        driver->Step(3);
    }
    // Steps until `seconds` of unscaled time have passed since `from`.
    void StepUntilUnscaled(double from, double seconds) {
        while (engine::Time::unscaledTime - from < seconds) driver->Step(1);
    }
    int CountCalls(const std::string& call) const {
        int n = 0;
        for (const auto& c : Med().Calls()) n += c == call;
        return n;
    }

    std::unique_ptr<testsupport::Driver> driver;
};

}  // namespace adstest
