#pragma once
// Shared set-up of the online client tests: a headless runtime, the profile holder, the online
// client's registration and settings, and waits that keep frames running in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "services/online/APICenter.h"
#include "services/online/ApiConnector.h"
#include "services/online/OnlineServices.h"
#include "services/online/SocketManagerVexa.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileHolder.h"
#include "tests/support/Driver.h"

namespace onlinetest {

inline void ResetOnlineState() {
    engine::Settings::Clear();
    engine::Templates::Clear();
    MultiplayerGames::ApiConnector::modeScreenExists = nullptr;
    MultiplayerGames::GameHManager::online = {};
    MultiplayerGames::GameHManager::Instances.reset();
    MultiplayerGames::GameHManager::ClearMainThreadQueue();
    MultiplayerGames::ApiConnector::_instance.reset();
    MultiplayerGames::SocketManagerVexa::_instance.reset();
}

class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetOnlineState();
        MultiplayerGames::RegisterOnlineServices();
        engine::Device::SetUniqueId(DeviceId());
        engine::Device::SetTimeZoneName("(UTC+07:00) Asia/Ho_Chi_Minh");
        engine::Device::SetRegion("VN");
    }
    void TearDown() override {
        // Nothing secret reached the log in any test.
        for (const auto& e : log.Entries()) {
            EXPECT_EQ(e.text.find(gh::test::OnlineService::kTestLoginKey), std::string::npos) << e.text;
            EXPECT_EQ(e.text.find("\"secret\""), std::string::npos) << e.text;
            for (const auto& t : tokens) EXPECT_EQ(e.text.find(t), std::string::npos) << e.text;
        }
        engine::World::Get().DestroyAll();
        ResetOnlineState();
    }

    // A device id of this test alone, so that every test is a fresh device.
    static std::string DeviceId() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string("device-") + info->test_suite_name() + "-" + info->name();
    }

    void UseService(const std::string& base) {
        engine::Settings::Set("service_url", base);
        engine::Settings::Set("service_login_key", gh::test::OnlineService::kTestLoginKey);
    }

    // Frames at the fixed step, in real time, until `done` holds.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(8)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            driver.Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return done();
    }
    void PumpFor(std::chrono::milliseconds span) { Pump([] { return false; }, span); }

    // Remembers a token so that TearDown can check the log never shows it.
    void Remember(const std::optional<std::string>& token) {
        if (token && !token->empty()) tokens.push_back(*token);
    }

    engine::LogCapture log;
    testsupport::Driver driver;
    std::vector<std::string> tokens;
};

}  // namespace onlinetest
