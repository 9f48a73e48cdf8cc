// Two devices through the local online service, each a process of its own with its own data
// folder and device id: both log in as the app does and meet through the mode screen's online
// search, or are paired by the service's control call and meet in the room over their sockets.
// Each must see the other's id. Then the launcher's own promises: exit codes, output, kill, pacing.
#include "tests/hub/modescreen/HubScreenTestSupport.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "tests/online-service/OnlineService.h"
#include "tests/support/Peer.h"

using namespace MultiplayerGames;
using gh::test::OnlineService;
using testsupport::PeerProcess;
using testsupport::PeerRole;
using testsupport::PeerSignals;

namespace {

std::string ThisTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// What the events of one socket brought, written on whichever thread delivers them.
struct Inbox {
    std::mutex mutex;
    std::vector<nlohmann::json> joins, plays, acks;
    void Add(std::vector<nlohmann::json>& to, const nlohmann::json& args) {
        std::lock_guard lock(mutex);
        to.push_back(args.is_array() && !args.empty() ? args[0] : args);
    }
    std::vector<nlohmann::json> Copy(const std::vector<nlohmann::json>& from) {
        std::lock_guard lock(mutex);
        return from;
    }
};

class TwoProcessTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        hubtest::HubTest::SetUp();
        driver.SetWallClockPacing(true);
    }

    bool Within(double seconds, const std::function<bool()>& pred) { return driver.WaitUntilSeconds(pred, seconds); }

    // Logs in as the boot scene would and waits for the socket; publishes the own id and name.
    bool LogIn(const PeerSignals& signals, const std::string& me, const std::string& serviceUrl, const std::string& deviceId) {
        const bool in = LogInAsTheBootSceneWould(serviceUrl, deviceId, OnlineService::kTestLoginKey);
        if (in) {
            signals.Put(me + "-user", *ApiConnector::Instance()->userId);
            signals.Put(me + "-name", GameHManager::Instances->nameBluePlayer);
        }
        return in;
    }

    // Waits (frames running) for the other side's signal; none when it never came or the other
    // side is gone.
    std::optional<std::string> Await(const PeerSignals& signals, const std::string& name, const std::function<bool()>& otherAlive,
                                     double seconds = 30) {
        Within(seconds, [&] { return signals.Has(name) || !otherAlive(); });
        return signals.Get(name);
    }

    static std::string RoomOf(const std::string& a, const std::string& b) {
        return std::stoll(a) < std::stoll(b) ? a + "___" + b : b + "___" + a;
    }

    // One side of the search, the same on both: once both are logged in and on the mode screen
    // they press the online button together, so neither meets the substitute at 10 s.
    void SearchSide(const PeerSignals& signals, const std::string& me, const std::string& other, const std::string& serviceUrl,
                    const std::string& deviceId, const std::function<bool()>& otherAlive) {
        ASSERT_TRUE(LogIn(signals, me, serviceUrl, deviceId)) << me << " could not log in";
        const auto otherId = Await(signals, other + "-user", otherAlive);
        const auto otherName = Await(signals, other + "-name", otherAlive);
        ASSERT_TRUE(otherId && otherName) << me << " never heard of " << other;
        ASSERT_NE(*otherId, *ApiConnector::Instance()->userId) << "two devices, two users";
        OpenModeScreen("TicTacToe");
        signals.Put(me + "-ready");
        ASSERT_TRUE(Await(signals, other + "-ready", otherAlive));
        ASSERT_TRUE(driver.ClickUI("ONLINE_PLAYER"));

        ASSERT_TRUE(Within(9, [] { return ChooseModeScreen::Instances && ChooseModeScreen::Instances->isConnected; }));
        EXPECT_FALSE(log.Contains("JoinRoomFake")) << me << " met the substitute";
        EXPECT_EQ(ChooseModeScreen::Instances->nameRed->text, *otherName);
        EXPECT_EQ(GameHManager::Instances->nameRedPlayer, *otherName);
        ASSERT_TRUE(Within(6, [] { return !ApiConnector::Instance()->roomId.empty(); }));
        EXPECT_EQ(ApiConnector::Instance()->roomId, RoomOf(*ApiConnector::Instance()->userId, *otherId));
        EXPECT_FALSE(SocketManagerVexa::Instances()->isFakeOnline);
        EXPECT_TRUE(Within(5, [] { return Orvex::SceneManager::GetActiveSceneName() == "TicTacToeOnline"; }));
        signals.Put(me + "-room", ApiConnector::Instance()->roomId);
    }

    // Listens to the room events of this device's socket.
    std::shared_ptr<Inbox> Listen() {
        auto inbox = std::make_shared<Inbox>();
        auto& socket = SocketManagerVexa::Instances()->socket;
        socket->On("game:join", [inbox](const nlohmann::json& a) { inbox->Add(inbox->joins, a); });
        socket->On("game:play", [inbox](const nlohmann::json& a) { inbox->Add(inbox->plays, a); });
        return inbox;
    }
    bool Emit(const std::shared_ptr<Inbox>& inbox, const std::string& event, const nlohmann::json& payload) {
        return SocketManagerVexa::Instances()->socket->Emit(event, payload, [inbox](const nlohmann::json& a) { inbox->Add(inbox->acks, a); });
    }
    bool AckedOk(const std::shared_ptr<Inbox>& inbox, size_t n) {
        return Within(5, [&] { return inbox->Copy(inbox->acks).size() >= n; }) && inbox->Copy(inbox->acks)[n - 1].value("status", "") == "ok";
    }
    // The first message of `list` stamped with `userId` as its sender, if one came in time.
    std::optional<nlohmann::json> From(const std::shared_ptr<Inbox>& inbox, std::vector<nlohmann::json> Inbox::*list, const std::string& userId) {
        std::optional<nlohmann::json> found;
        Within(10, [&] {
            for (const auto& m : inbox->Copy((*inbox).*list))
                if (m.contains("user") && m["user"].value("id", 0) == std::stoi(userId)) found = m;
            return found.has_value();
        });
        return found;
    }

    OnlineService service;
};

TEST_F(TwoProcessTest, BothLogInAndTheModeScreenSearchPutsThemInOneRoom) {
    GH_START_ONLINE_SERVICE(service);
    PeerProcess peer({.test = "TwoProcessTest.Peer_SearchesThroughTheModeScreen", .serviceUrl = service.BaseUrl()});
    std::string why;
    ASSERT_TRUE(peer.Start(&why)) << why;
    SearchSide(peer.Signals(), "parent", "peer", service.BaseUrl(), "parent-" + ThisTest(), [&] { return !peer.Exited(); });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(peer.Succeeds(20));
    // the service holds the room the two were told of, with both in it
    const std::string room = ApiConnector::Instance()->roomId;
    EXPECT_EQ(peer.Signals().Get("peer-room"), room);
    const nlohmann::json members = service.State()["rooms"][room];
    ASSERT_TRUE(members.is_array()) << service.State().dump();
    EXPECT_EQ(members.size(), 2u);
    EXPECT_NE(peer.DeviceId(), engine::Device::UniqueId());
}

TEST_F(TwoProcessTest, Peer_SearchesThroughTheModeScreen) {
    GH_PEER_ONLY();
    SearchSide(PeerRole::Signals(), "peer", "parent", PeerRole::ServiceUrl(), PeerRole::DeviceId(), [] { return true; });
}

// The parent pairs the two by the service's control call, joins first, and hears the peer's join;
// then a message each way, each stamped by the service with its sender's id.
TEST_F(TwoProcessTest, PairedByTheServiceBothMeetInTheRoom) {
    GH_START_ONLINE_SERVICE(service);
    PeerProcess peer({.test = "TwoProcessTest.Peer_MeetsInTheRoom", .serviceUrl = service.BaseUrl(), .params = {{"greeting", "hello from the peer"}}});
    std::string why;
    ASSERT_TRUE(peer.Start(&why)) << why;
    const PeerSignals& signals = peer.Signals();
    auto alive = [&] { return !peer.Exited(); };
    ASSERT_TRUE(LogIn(signals, "parent", service.BaseUrl(), "parent-" + ThisTest()));
    const std::string own = *ApiConnector::Instance()->userId;
    const auto peerId = Await(signals, "peer-user", alive);
    ASSERT_TRUE(peerId) << "the peer never logged in";

    const std::string room = service.ControlMatch(std::stoi(own), std::stoi(*peerId));
    ASSERT_EQ(room, RoomOf(own, *peerId));
    ApiConnector::Instance()->roomId = room;
    auto inbox = Listen();
    ASSERT_TRUE(Emit(inbox, "game:join", {{"room", room}}));
    ASSERT_TRUE(AckedOk(inbox, 1));
    signals.Put("parent-joined", room);

    const auto join = From(inbox, &Inbox::joins, *peerId);
    ASSERT_TRUE(join) << "no join of the peer";
    EXPECT_EQ((*join)["data"]["room"], room);
    ASSERT_TRUE(Emit(inbox, "game:play", {{"room", room}, {"data", {{"text", "hello from the parent"}}}}));
    const auto answer = From(inbox, &Inbox::plays, *peerId);
    ASSERT_TRUE(answer) << "no answer of the peer";
    EXPECT_EQ((*answer)["data"]["text"], "hello from the peer");
    EXPECT_TRUE(peer.Succeeds(20));
}

TEST_F(TwoProcessTest, Peer_MeetsInTheRoom) {
    GH_PEER_ONLY();
    const PeerSignals signals = PeerRole::Signals();
    auto alive = [] { return true; };
    ASSERT_TRUE(LogIn(signals, "peer", PeerRole::ServiceUrl(), PeerRole::DeviceId()));
    const auto parentId = Await(signals, "parent-user", alive);
    const auto room = Await(signals, "parent-joined", alive);
    ASSERT_TRUE(parentId && room);
    // the pairing named this device's own user
    EXPECT_EQ(*room, RoomOf(*ApiConnector::Instance()->userId, *parentId));
    ApiConnector::Instance()->roomId = *room;
    auto inbox = Listen();
    ASSERT_TRUE(Emit(inbox, "game:join", {{"room", *room}}));
    ASSERT_TRUE(AckedOk(inbox, 1));
    const auto hello = From(inbox, &Inbox::plays, *parentId);
    ASSERT_TRUE(hello) << "no message of the parent";
    EXPECT_EQ((*hello)["data"]["text"], "hello from the parent");
    ASSERT_TRUE(Emit(inbox, "game:play", {{"room", *room}, {"data", {{"text", PeerRole::Param("greeting")}}}}));
    EXPECT_TRUE(AckedOk(inbox, 2));
}

// ---- the launcher itself ------------------------------------------------------------------------

TEST(PeerProcessTest, APeerGetsItsOwnDeviceDataFolderAndParameters) {
    testsupport::Driver driver;
    // a sharded parent: were the shard handed on, the peer's one test could fall in another shard
    setenv("GTEST_TOTAL_SHARDS", "7", 1);
    setenv("GTEST_SHARD_INDEX", "6", 1);
    PeerProcess peer({.test = "PeerProcessTest.Peer_ReportsItsSetUp",
                      .role = "reporter",
                      .serviceUrl = "http://127.0.0.1:9",
                      .params = {{"plain", "x"}, {"spaced", "two words & a sign"}, {"empty", ""}}});
    const bool started = peer.Start();
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    ASSERT_TRUE(started);
    ASSERT_TRUE(peer.Succeeds(30));
    const PeerSignals& s = peer.Signals();
    EXPECT_EQ(s.Get("role"), "reporter");
    EXPECT_EQ(s.Get("device"), peer.DeviceId());
    EXPECT_FALSE(peer.DeviceId().empty());
    EXPECT_EQ(s.Get("service"), "http://127.0.0.1:9");
    EXPECT_EQ(s.Get("params"), "x|two words & a sign||fallback");
    // its data folder is its own, inside its folder, never the parent's
    const auto data = s.Get("data");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->rfind(peer.Dir(), 0), 0u) << *data;
    EXPECT_NE(*data, driver.DataDir());
}

TEST(PeerProcessTest, Peer_ReportsItsSetUp) {
    GH_PEER_ONLY();
    testsupport::Driver driver;
    const PeerSignals s = PeerRole::Signals();
    s.Put("role", PeerRole::Name());
    s.Put("device", PeerRole::DeviceId());
    s.Put("service", PeerRole::ServiceUrl());
    s.Put("params", PeerRole::Param("plain") + "|" + PeerRole::Param("spaced") + "|" + PeerRole::Param("empty", "unset") + "|" +
                        PeerRole::Param("absent", "fallback"));
    s.Put("data", driver.DataDir());
}

TEST(PeerProcessTest, AnUnsuccessfulPeerIsReportedWithItsOutput) {
    struct Case {
        std::string test;
        int code;
        std::vector<std::string> told;
    };
    const std::vector<Case> cases = {
        {"PeerProcessTest.Peer_Fails", 1, {"ended with 1", "failing on purpose", "a line of its log"}},
        {"PeerProcessTest.Peer_NoSuchTest", 3, {"ran no test", "Peer_NoSuchTest"}},
        // a peer run by hand outside its role skips; as a peer that skip is no success either
        {"PeerProcessTest.Peer_Skips", 3, {"ran no test"}},
    };
    for (const Case& c : cases) {
        PeerProcess peer({.test = c.test});
        ASSERT_TRUE(peer.Start()) << c.test;
        const ::testing::AssertionResult r = peer.Succeeds(30);
        EXPECT_FALSE(r) << c.test;
        EXPECT_EQ(peer.ExitCode(), c.code) << c.test;
        for (const std::string& t : c.told) EXPECT_NE(std::string(r.message()).find(t), std::string::npos) << c.test << ": " << r.message();
    }
}

TEST(PeerProcessTest, Peer_Fails) {
    GH_PEER_ONLY();
    engine::Log::Info("a line of its log");
    ADD_FAILURE() << "failing on purpose";
}

TEST(PeerProcessTest, Peer_Skips) { GTEST_SKIP() << "skipped"; }

TEST(PeerProcessTest, AWaitTimesOutAndAKillEndsThePeer) {
    PeerProcess peer({.test = "PeerProcessTest.Peer_WaitsToBeKilled"});
    ASSERT_TRUE(peer.Start());
    const auto started = std::chrono::steady_clock::now();
    while (!peer.Signals().Has("waiting") && std::chrono::steady_clock::now() - started < std::chrono::seconds(20) && !peer.Exited())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(peer.Signals().Has("waiting")) << peer.Log();
    EXPECT_EQ(peer.Wait(0.3), std::nullopt);
    EXPECT_TRUE(peer.Running());
    peer.Kill();
    EXPECT_FALSE(peer.Running());
    EXPECT_EQ(peer.ExitCode(), 128 + SIGKILL);
    EXPECT_TRUE(peer.Exited());
}

TEST(PeerProcessTest, Peer_WaitsToBeKilled) {
    GH_PEER_ONLY();
    PeerRole::Signals().Put("waiting");
    // never told to go on: only the kill ends it (or this limit, which fails the parent)
    std::this_thread::sleep_for(std::chrono::seconds(60));
}

TEST(PeerProcessTest, BadNamesAndParametersAreRefused) {
    std::string why;
    EXPECT_FALSE(PeerProcess({.test = "PeerProcessTest.*"}).Start(&why));
    EXPECT_NE(why.find("exactly"), std::string::npos) << why;
    EXPECT_FALSE(PeerProcess({.test = "A.Peer_B", .params = {{"k", "line\nbreak"}}}).Start(&why));
    EXPECT_FALSE(PeerProcess({.test = "A.Peer_B", .params = {{"a=b", "c"}}}).Start(&why));
    engine::LogCapture log;
    const PeerSignals s(PeerProcess({.test = "A.Peer_B"}).Dir());
    EXPECT_FALSE(s.Put("../outside", "x"));
    EXPECT_FALSE(s.Put("", "x"));
    EXPECT_TRUE(log.Contains("PeerSignals: refused"));
}

TEST(DriverPacingTest, PacedFramesKeepToTheWallClockAtTheFixedStep) {
    testsupport::Driver driver;
    using clock = std::chrono::steady_clock;
    auto t0 = clock::now();
    driver.StepSeconds(1.0);
    const double unpaced = std::chrono::duration<double>(clock::now() - t0).count();
    EXPECT_LT(unpaced, 0.5);

    driver.SetWallClockPacing(true);
    const double from = engine::Time::realtimeSinceStartup;
    t0 = clock::now();
    driver.StepSeconds(1.0);
    const double paced = std::chrono::duration<double>(clock::now() - t0).count();
    EXPECT_NEAR(paced, 1.0, 0.1);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - from, 1.0, 1e-6);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime, static_cast<float>(driver.frameSeconds));
    // a long stall is not made up for by a burst of frames
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    t0 = clock::now();
    driver.StepSeconds(0.5);
    EXPECT_GT(std::chrono::duration<double>(clock::now() - t0).count(), 0.3);
}

}  // namespace
