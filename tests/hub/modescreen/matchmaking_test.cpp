// The online search against the local online service, the second player scripted through the
// service's fixture. Times are the runtime's clocks, stepped at the fixed frame while the service
// answers in real time.
#include "tests/hub/modescreen/HubScreenTestSupport.h"

#include <chrono>
#include <thread>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "hub/modescreen/ReloadScenceOnline.h"
#include "tests/online-service/OnlineService.h"

using namespace MultiplayerGames;
using gh::test::OnlineService;

namespace {

// Runs the online search from the button press to the room and checks its timing. Tests that need
// the service start it, call Connect, and mostly begin with StartSearch; Pump then steps frames
// until a condition holds. The expected course is a poll about every second, a join 4 s after a
// real player is found, and a substitute at 10 s whose room follows at 12 s. Both outcomes set the
// screen's isConnected, so isFakeOnline and the "JoinRoomFake" log line tell them apart.
class MatchmakingTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        hubtest::HubTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The id carries the test's name, for example "mm-NoSearchAfterCountFifteen", so each test
        // logs in as a device of its own.
        engine::Device::SetUniqueId(std::string("mm-") + info->name());
    }
    // Logs the app in and waits for its socket.
    bool Connect() {
        // The base set-up has cleared the settings, so address and key must be back before the
        // profile and the connector start. The service must already be running here.
        engine::Settings::Set("service_url", service.BaseUrl());
        engine::Settings::Set("service_login_key", OnlineService::kTestLoginKey);
        Profile();
        SocketManagerVexa::Instances()->disConnectPopup = kRetryPopupPath;  // as the boot scene sets it
        ApiConnector::Instance();
        return Pump([] { return SocketManagerVexa::_instance && SocketManagerVexa::_instance->isConnected.load(); });
    }
    // The limit counts runtime seconds, not wall time. The short sleep gives the service real time
    // to answer between frames: at 60 frames a second, a 3 s limit would be 180 passes and at
    // least 0.72 s of wall time.
    bool Pump(const std::function<bool()>& done, double maxSeconds = 60) {
        const double until = engine::Time::realtimeSinceStartup + maxSeconds;
        while (engine::Time::realtimeSinceStartup < until) {
            if (done()) return true;
            driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        // One more look after the limit, so a condition met by the last frame still counts.
        return done();
    }
    // Runs until the runtime's real time is `t` seconds after `start`.
    void RunTo(double start, double t) { Pump([&] { return engine::Time::realtimeSinceStartup >= start + t; }, t + 1); }
    // Counts what the service has recorded, so tests call ClearRequests first to leave out the
    // login's traffic.
    int Count(const std::string& path) {
        int n = 0;
        for (const auto& r : service.Requests())
            if (r["path"] == path) ++n;
        return n;
    }
    // Opens the tic-tac-toe mode screen and presses the online button; the press's time.
    double StartSearch() {
        OpenModeScreen("TicTacToe");
        EXPECT_TRUE(driver.ClickUI("ONLINE_PLAYER"));
        // Takes off the two frames that the click itself runs, so that times are measured from the
        // press.
        return engine::Time::realtimeSinceStartup - 2 * driver.frameSeconds;
    }
    // The time at which the room was set (and the online scene asked for).
    double WaitForRoom(double start, double limit) {
        // Gives seconds since the start, also when the limit runs out, so callers notice a missing
        // room by the range of the result. A room left from before would end the wait at once.
        Pump([] { return !ApiConnector::Instance()->roomId.empty(); }, limit);
        return engine::Time::realtimeSinceStartup - start;
    }

    // As a member it outlives TearDown, so the world and the connectors go while the service
    // object still exists.
    OnlineService service;
};

TEST_F(MatchmakingTest, APlayerFoundAtThreeSecondsJoinsAtSeven) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    auto other = service.ControlLogin("second-player");
    const double start = StartSearch();
    RunTo(start, 3);
    // The second player's own search is what makes them available to be found, so this call sets
    // the moment of the match.
    service.Api("GET", "/api/v1/users/find-user-online?game_id=1", other.token);
    ASSERT_TRUE(Pump([] { return ChooseModeScreen::Instances->isConnected; }, 3));
    const double matched = engine::Time::realtimeSinceStartup - start;
    EXPECT_EQ(GameHManager::Instances->nameRedPlayer, ChooseModeScreen::Instances->nameRed->text);
    const double joined = WaitForRoom(start, 10);
    // the next poll (at most a second later) names the player; the join follows 4 s after
    EXPECT_GE(joined, 7);
    // Searching from 3 s, the other is named by about 4 s and joined by about 8 s; the rest is
    // slack.
    EXPECT_LT(joined, 8.5);
    EXPECT_NEAR(joined - matched, 4, 0.1);
    const std::string own = *ApiConnector::Instance()->userId;
    // The room's name must hold both ids; their order is left open.
    EXPECT_NE(ApiConnector::Instance()->roomId.find(std::to_string(other.userId)), std::string::npos);
    EXPECT_NE(ApiConnector::Instance()->roomId.find(own), std::string::npos);
    EXPECT_FALSE(SocketManagerVexa::Instances()->isFakeOnline);
    ASSERT_TRUE(Pump([] { return Orvex::SceneManager::GetActiveSceneName() == "TicTacToeOnline"; }, 5));
    EXPECT_FALSE(log.Contains("JoinRoomFake"));
    // the online button's start was logged at the click
    bool logged = false;
    for (const auto& e : Events())
        if (e.name == "TicTacToe" && std::get<std::string>(e.parameters.at(0).value) == "online_player") logged = true;
    EXPECT_TRUE(logged);
}

TEST_F(MatchmakingTest, APlayerFoundJustBeforeTenSecondsJoinsFourSecondsLater) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    auto other = service.ControlLogin("late-player");
    const double start = StartSearch();
    // the next poll, within a second, names the player at about 9 s
    RunTo(start, 8.2);
    service.Api("GET", "/api/v1/users/find-user-online?game_id=1", other.token);
    ASSERT_TRUE(Pump([] { return ChooseModeScreen::Instances->isConnected; }, 3));
    const double matched = engine::Time::realtimeSinceStartup - start;
    EXPECT_LT(matched, 10);
    // A match at about 9 s joins at about 13 s, so the ten-second mark passes in between and must
    // not bring the substitute.
    EXPECT_NEAR(WaitForRoom(start, 10) - matched, 4, 0.1);
    EXPECT_FALSE(SocketManagerVexa::Instances()->isFakeOnline);
    EXPECT_FALSE(log.Contains("JoinRoomFake"));
}

TEST_F(MatchmakingTest, NobodyFoundBringsTheSubstituteAtTen) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    const double start = StartSearch();
    ASSERT_TRUE(Pump([] { return ChooseModeScreen::Instances->isConnected; }, 12));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - start, 10, 0.2);
    EXPECT_TRUE(log.Contains("JoinRoomFake"));
    EXPECT_EQ(GameHManager::Instances->nameRedPlayer, ChooseModeScreen::Instances->nameRed->text);
    // The substitute's room comes 2 s after it appears, against 4 s for a real player.
    EXPECT_NEAR(WaitForRoom(start, 5), 12, 0.2);
    EXPECT_TRUE(SocketManagerVexa::Instances()->isFakeOnline);
    const long long own = std::stoll(*ApiConnector::Instance()->userId);
    const std::string room = ApiConnector::Instance()->roomId;
    // The invented opponent has an id next to the player's own, one below or one above, so either
    // room is right.
    EXPECT_TRUE(room == ChooseModeScreen::FakeRoom(std::to_string(own), own - 1) ||
                room == ChooseModeScreen::FakeRoom(std::to_string(own), own + 1))
        << room;
}

TEST_F(MatchmakingTest, AFailedResetStallsUntilTheSubstitute) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    // No "times" is given, so every reset fails for the rest of the test.
    service.SetFaults({{"http", {{{"path", "/api/v1/user-online/reset"}, {"action", "status"}, {"status", 500}}}}});
    service.ClearRequests();
    const double start = StartSearch();
    ASSERT_TRUE(Pump([] { return ChooseModeScreen::Instances->isConnected; }, 12));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - start, 10, 0.2);
    // Searching waits for a successful reset, while the ten-second clock runs on without it.
    EXPECT_EQ(Count("/api/v1/users/find-user-online"), 0);
}

TEST_F(MatchmakingTest, AFailedSearchShowsThePopupAndRetrySearchesAgain) {
    GH_START_ONLINE_SERVICE(service);
    // the waits are for replies over the wire: generous, so a loaded machine does not fail them
    ASSERT_TRUE(Connect());
    // Only the first search fails, which is enough to raise the popup.
    service.SetFaults({{"http", {{{"path", "/api/v1/users/find-user-online"}, {"action", "status"}, {"status", 500}, {"times", 1}}}}});
    service.ClearRequests();
    StartSearch();
    ASSERT_TRUE(Pump([] { return Shown("RetryButton"); }, 10));
    // while the login keeps failing the button comes back each time
    service.SetFaults({{"http", {{{"path", "/api/v1/users/device"}, {"action", "status"}, {"status", 500}}}}});
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(driver.ClickUI("RetryButton"));
        // The failed reply may already be back by the time of this check, so both states are
        // accepted.
        EXPECT_TRUE(Shown("Wait") || Shown("RetryButton"));
        ASSERT_TRUE(Pump([] { return Shown("RetryButton"); }, 10)) << attempt;
    }
    service.ClearFaults();
    // The failed search is already in the count, so the retry is proved by a rise and not by a
    // count above zero.
    const int searches = Count("/api/v1/users/find-user-online");
    ASSERT_TRUE(driver.ClickUI("RetryButton"));
    ASSERT_TRUE(Pump([] { return !Shown("DisConnectPopup"); }, 10));
    ASSERT_TRUE(Pump([&] { return Count("/api/v1/users/find-user-online") > searches; }, 10));
}

TEST_F(MatchmakingTest, NoSearchAfterCountFifteen) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    // an id the substitute cannot use keeps the search going
    ApiConnector::Instance()->userId = "not-a-number";
    service.ClearRequests();
    const double start = StartSearch();
    RunTo(start, 24);
    // Counts 0 to 15 make sixteen searches. At about one a second they are over well before 24 s.
    EXPECT_EQ(Count("/api/v1/users/find-user-online"), 16);
    EXPECT_TRUE(log.Contains("User ID is not in a correct format: not-a-number"));
    RunTo(start, 32);
    // Eight more seconds add no search, which shows that it has stopped and is not just slow.
    EXPECT_EQ(Count("/api/v1/users/find-user-online"), 16);
    EXPECT_GE(Count("/api/v1/user-online/reset"), 2);
}

TEST_F(MatchmakingTest, ARematchLeavesTheRoomAndSearchesWithoutAPress) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    GameManager::ChangeLevelName("TicTacToe");
    ASSERT_TRUE(driver.LoadScene("TicTacToeOnline"));
    // The room and the flag are put in by hand, as if a game against a substitute had just been
    // played.
    ApiConnector::Instance()->roomId = "1___2";
    SocketManagerVexa::Instances()->isFakeOnline = true;
    auto* button = engine::GameObject::Create("Rematch")->AddComponent<ReloadScenceOnline>();
    service.ClearRequests();
    // A press on the online button logs an event, so an unchanged number shows that the search
    // began without one.
    const size_t eventsBefore = Events().size();
    button->OnClickReloadScence();
    // Checked before a frame has run: the click handler itself must clear the flag.
    EXPECT_FALSE(SocketManagerVexa::Instances()->isFakeOnline);
    ASSERT_TRUE(Pump([] { return ChooseModeScreen::Instances && Shown("ContainerOnline"); }, 3));
    EXPECT_FALSE(Shown("Container"));
    ASSERT_TRUE(Pump([&] { return Count("/api/v1/users/find-user-online") > 0; }, 3));
    EXPECT_EQ(Events().size(), eventsBefore);
}

TEST_F(MatchmakingTest, AReplyWithoutUserNameOrRoomFindsNobody) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    // The three replies lack the user, the user's name and the room in turn; each must count as
    // nobody found.
    for (const nlohmann::json& data : {nlohmann::json{{"room_id", "1___2"}}, nlohmann::json{{"user", {{"lang", "VN"}}}, {"room_id", "1___2"}},
                                       nlohmann::json{{"user", {{"name", "Ann"}}}}}) {
        service.SetFaults({{"http", {{{"path", "/api/v1/users/find-user-online"}, {"action", "reply"}, {"body", {{"data", data}}}}}}});
        const double start = StartSearch();
        // Three seconds cover several polls, so the bad reply is turned down more than once.
        RunTo(start, 3);
        EXPECT_FALSE(ChooseModeScreen::Instances->isConnected) << data.dump();
        EXPECT_TRUE(log.Contains("Search reply names nobody usable")) << data.dump();
        // the substitute still comes at 10 s
        ASSERT_TRUE(Pump([] { return ChooseModeScreen::Instances->isConnected; }, 10)) << data.dump();
        EXPECT_NEAR(engine::Time::realtimeSinceStartup - start, 10, 0.2);
        // The next round must begin without a room.
        ApiConnector::Instance()->roomId.clear();
    }
}

TEST_F(MatchmakingTest, ThePlaceholderIdNamesTheRoomButNoRequest) {
    engine::Settings::Set("service_url", "http://127.0.0.1:9");  // a base, but no login key: no login
    Profile();
    ChooseModeScreen* screen = OpenModeScreen("TicTacToe");
    // Called directly to skip the ten-second wait; the 2.2 s below cover the 2 s until the room is
    // set.
    screen->HandleFakeOnline();
    driver.StepSeconds(2.2);
    const std::string room = ApiConnector::Instance()->roomId;
    // The own id is 5783 in both names. Its neighbour is 5782 or 5784, and the lower id comes
    // first.
    EXPECT_TRUE(room == "5782___5783" || room == "5783___5784") << room;
    EXPECT_TRUE(SocketManagerVexa::Instances()->isFakeOnline);
    // the id is no user's: updates skip it
    ApiConnector::Instance()->HandleApiCancelMatching();
    EXPECT_TRUE(log.Contains("User update skipped"));
    // The hook may be unset, and calling an empty std::function throws, so unset is taken as no
    // id.
    EXPECT_EQ(GameHManager::online.userId ? GameHManager::online.userId() : std::string(), "");
}

TEST_F(MatchmakingTest, HomeDuringTheSocketWaitStopsIt) {
    Profile();
    ChooseModeScreen* screen = OpenModeScreen("TicTacToe");
    ASSERT_TRUE(driver.ClickUI("ONLINE_PLAYER"));
    ASSERT_TRUE(screen->waitingForConnect);
    // No service is running, so the wait is still pending when the player leaves.
    EXPECT_FALSE(screen->waitingForConnect->IsDone());
    screen->BackToHome();
    // Raising the flag by hand would release a wait that survived BackToHome. It would then send
    // its request and log a reply or an error within the next frames.
    SocketManagerVexa::Instances()->isConnected = true;
    driver.Step(3);
    EXPECT_FALSE(log.Contains("Response: "));
    EXPECT_FALSE(log.Contains("Error: "));
}

TEST_F(MatchmakingTest, ACaptionWithoutVisibleCharactersWaitsAFrame) {
    ChooseModeScreen* screen = OpenModeScreen("TicTacToe");
    screen->searching->text = "   ";
    // Goes straight to the online mode, whose caption animation has no visible character to step
    // through here and must still give up the frame.
    screen->HandleOnlineMode();
    driver.Step(5);  // would hang inside the frame
    // With visible text back, the same running animation has to carry on with it.
    screen->searching->text = "Go";
    driver.StepSeconds(0.2);
    // Getting this far is the check, since a failure would never return from the step above.
    SUCCEED();
}

}  // namespace
