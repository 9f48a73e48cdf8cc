#pragma once
// Shared set-up of the online room tests: a headless runtime with the profile, the app logged in
// to the local online service with its socket up, and a scripted peer (a second Socket.IO client
// with its own login) whose events are recorded on its network thread.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <source_location>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/SocketIoClient.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/tween/DOTween.h"
#include "games/online/room/OnlineRoom.h"
#include "engine/ui/EventSystem.h"
#include "hub/game/GameManager.h"
#include "services/online/ApiConnector.h"
#include "services/online/OnlineServices.h"
#include "services/online/SocketManagerVexa.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileHolder.h"
#include "tests/online-service/OnlineService.h"
#include "tests/support/Driver.h"
#include "tests/support/Peer.h"

namespace roomtest {

using nlohmann::json;

inline void ResetRoomState() {
    engine::Settings::Clear();
    engine::Templates::Clear();
    engine::tween::Reset();
    MultiplayerGames::GameManager::Reset();
    MultiplayerGames::ApiConnector::modeScreenExists = nullptr;
    MultiplayerGames::GameHManager::online = {};
    MultiplayerGames::GameHManager::Instances.reset();
    MultiplayerGames::GameHManager::ClearMainThreadQueue();
    MultiplayerGames::ApiConnector::_instance.reset();
    MultiplayerGames::SocketManagerVexa::_instance.reset();
}

// A second member of a room, scripted by the test: its own login, its own socket.
class Peer {
public:
    struct Event {
        std::string name;
        json args;
    };

    Peer(gh::test::OnlineService& service, const std::string& deviceId) : login(service.ControlLogin(deviceId)) {
        engine::SocketIoOptions options;
        options.auth = json{{"token", login.token}};
        options.listenerDelivery = engine::SocketIoDelivery::NetworkThread;
        client = std::make_unique<engine::SocketIoClient>(service.SocketUrl(), options);
        for (const char* e : {"game:join", "game:play", "game:out", "game:seq"})
            client->On(e, [this, name = std::string(e)](const json& args) { Record(name, args); });
        client->Connect();
    }
    ~Peer() { client.reset(); }

    bool Connected(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!client->IsConnected() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return client->IsConnected();
    }
    // Emits and waits for the acknowledgement; its arguments, or null after 5 s.
    json EmitWait(const std::string& event, const json& arg) {
        auto box = std::make_shared<std::pair<std::mutex, std::optional<json>>>();
        auto cv = std::make_shared<std::condition_variable>();
        client->Emit(event, arg, [box, cv](const json& a) {
            std::lock_guard lock(box->first);
            box->second = a;
            cv->notify_all();
        });
        std::unique_lock lock(box->first);
        cv->wait_for(lock, std::chrono::seconds(5), [&] { return box->second.has_value(); });
        return box->second.value_or(json());
    }
    json Join(const std::string& room) { return EmitWait("game:join", json{{"room", room}}); }
    json Play(const std::string& room, const json& data) { return EmitWait("game:play", json{{"room", room}, {"data", data}}); }
    // The resend layer's announcement of the last number this member got.
    json Announce(const std::string& room, int lastSeq) {
        return EmitWait("game:seq", json{{"room", room}, {"data", {{"lastSeq", lastSeq}}}});
    }

    std::vector<Event> Events() {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // The data of every "game:play" received, in order.
    std::vector<json> Plays() { return DataOf("game:play"); }
    // The numbers announced to this member ("game:seq"), in order.
    std::vector<int> Announcements() {
        std::vector<int> out;
        for (const json& d : DataOf("game:seq")) out.push_back(d.value("lastSeq", -1));
        return out;
    }
    int Count(const std::string& name) {
        int n = 0;
        for (const Event& e : Events()) n += e.name == name;
        return n;
    }

    gh::test::OnlineService::Login login;
    std::unique_ptr<engine::SocketIoClient> client;

private:
    std::vector<json> DataOf(const std::string& name) {
        std::vector<json> out;
        for (const Event& e : Events())
            if (e.name == name && e.args.is_array() && !e.args.empty() && e.args.back().is_object())
                out.push_back(e.args.back().value("data", json::object()));
        return out;
    }
    void Record(const std::string& name, const json& args) {
        std::lock_guard lock(mutex_);
        events_.push_back({name, args});
    }
    std::mutex mutex_;
    std::vector<Event> events_;
};

class OnlineRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRoomState();
        engine::EventSystem::Install();
        MultiplayerGames::RegisterOnlineServices();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        engine::Device::SetUniqueId(std::string("room-") + info->test_suite_name() + "-" + info->name());
        engine::Device::SetTimeZoneName("(UTC+07:00) Asia/Ho_Chi_Minh");
    }
    // The profile as the boot scene places it (its creation starts the login).
    void Profile() {
        MultiplayerGames::CreateProfileHolder();
        driver.Step();
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& e : log.Entries()) std::fprintf(stderr, "log: %s\n", e.text.c_str());
        engine::World::Get().DestroyAll();
        ResetRoomState();
    }

    // Logs the app in to the service and waits for its socket; false when that did not happen.
    bool Connect() {
        engine::Settings::Set("service_url", service.BaseUrl());
        engine::Settings::Set("service_login_key", gh::test::OnlineService::kTestLoginKey);
        Profile();
        MultiplayerGames::ApiConnector::Instance();
        return static_cast<bool>(Pump([] {
            auto* s = MultiplayerGames::SocketManagerVexa::_instance.get();
            return s && s->socket && s->socket->IsConnected() && MultiplayerGames::ApiConnector::Instance()->userId;
        }));
    }
    int OwnId() { return std::stoi(*MultiplayerGames::ApiConnector::Instance()->userId); }
    gh::test::OnlineService::Login OwnLogin() {
        auto* c = MultiplayerGames::ApiConnector::Instance();
        return {*c->accessTokenApi, OwnId()};
    }
    // Frames at the fixed step, paced to wall time, until `done` holds. A miss names the wait by
    // its line (and `what`, where given), with the wall time and frames it took.
    ::testing::AssertionResult Pump(const std::function<bool()>& done, double maxSeconds = 10, const std::string& what = "",
                                    std::source_location where = std::source_location::current()) {
        const auto start = std::chrono::steady_clock::now();
        const auto until = start + std::chrono::duration<double>(maxSeconds);
        int frames = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (done()) return ::testing::AssertionSuccess();
            driver.Step();
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(driver.frameSeconds * 1000)));
        }
        if (done()) return ::testing::AssertionSuccess();
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return ::testing::AssertionFailure() << "the wait at " << std::filesystem::path(where.file_name()).filename().string() << ":"
                                             << where.line() << (what.empty() ? "" : " for " + what) << " did not hold after "
                                             << waited << " s of wall time (" << frames << " frames)";
    }
    void PumpFor(double seconds) {
        const double until = engine::Time::realtimeSinceStartup + seconds;
        (void)Pump([until] { return engine::Time::realtimeSinceStartup >= until; }, seconds * 3 + 2);
    }
    // The service has acknowledged the app's own join of its room, so it has the app in the room
    // and relays to it what the peer sends from now on. A peer that joins or speaks before then
    // is never heard: its join reaches only those already in the room.
    ::testing::AssertionResult OwnJoinAcknowledged(const MultiplayerGames::Online::OnlineRoom& room, std::source_location where = std::source_location::current()) {
        return Pump([&room] { return room.ownJoinOk; }, kJoinWaitSeconds, "the service's acknowledgement of the app's join of \"" + room.roomId + "\"", where);
    }
    // A join is one round trip to the local service; the bound is for a machine loaded with builds.
    static constexpr double kJoinWaitSeconds = 30;
    // The rooms the service has the app's socket in.
    std::vector<std::string> ServiceRoomsOf(int userId) {
        std::vector<std::string> out;
        json st = service.State();
        if (!st.is_object()) return out;
        for (const auto& s : st["sockets"])
            if (s.value("userId", -1) == userId)
                for (const auto& r : s["rooms"]) out.push_back(r.get<std::string>());
        return out;
    }
    // Sends an event to the app's socket as the service would relay it.
    void EmitToApp(const std::string& event, const json& args) {
        service.Control("POST", "/__control/socket/emit", {{"event", event}, {"userId", OwnId()}, {"args", args}});
    }
    static json Element(int sender, const json& data) { return json{{"user", {{"id", sender}}}, {"data", data}}; }

    // a peer process passes its lines on to its log file, which its parent shows on a failure
    engine::LogCapture log{testsupport::PeerRole::Active()};
    testsupport::Driver driver;
    gh::test::OnlineService service;
};

}  // namespace roomtest
