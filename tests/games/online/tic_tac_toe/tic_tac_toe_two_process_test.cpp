// Online tic-tac-toe between two devices: this process and a peer process of the same executable,
// each with its own data folder and device id, through the local online service. Both step frames
// paced to wall time. Each side shows itself as X, so one side's board is the other's with X and
// O swapped.
#include "tests/games/online/tic_tac_toe/TTTOnlineTestSupport.h"

#include <sstream>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "framework/sceneflow/SceneManager.h"
#include "hub/modescreen/ModeScreenScene.h"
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

std::vector<int> Cells(const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(std::stoi(item));
    return out;
}

std::string Swapped(std::string board) {
    for (char& c : board) c = c == 'X' ? 'O' : c == 'O' ? 'X' : c;
    return board;
}

class TTTTwoProcessTest : public tttonline::TTTOnlineTest {
protected:
    void SetUp() override {
        TTTOnlineTest::SetUp();
        driver.SetWallClockPacing(true);
    }
    bool Within(double seconds, const std::function<bool()>& pred) { return driver.WaitUntilSeconds(pred, seconds); }

    // Logs in as the boot scene would, waits for the socket and publishes the own id.
    bool LogIn(const PeerSignals& signals, const std::string& me, const std::string& url, const std::string& deviceId) {
        const bool in = LogInAsTheBootSceneWould(url, deviceId, OnlineService::kTestLoginKey);
        if (in) signals.Put(me + "-user", *ApiConnector::Instance()->userId);
        return in;
    }
    std::optional<std::string> Await(const PeerSignals& signals, const std::string& name, const std::function<bool()>& alive,
                                     double seconds = 40) {
        Within(seconds, [&] { return signals.Has(name) || !alive(); });
        return signals.Get(name);
    }
    int Own() { return std::stoi(*ApiConnector::Instance()->userId); }

    // Into the room: by the mode screen's search (both press together) or by the room the parent
    // paired (signal "room").
    void Enter(const PeerSignals& signals, const std::string& me, const std::string& other, bool search,
               const std::function<bool()>& alive) {
        if (search) {
            OpenModeScreen("TicTacToe");
            signals.Put(me + "-ready");
            ASSERT_TRUE(Await(signals, other + "-ready", alive));
            ASSERT_TRUE(driver.ClickUI("ONLINE_PLAYER"));
            ASSERT_TRUE(Within(16, [] { return Orvex::SceneManager::GetActiveSceneName() == "TicTacToeOnline"; }));
            EXPECT_FALSE(SocketManagerVexa::Instances()->isFakeOnline) << me << " met the substitute";
            m = TTTOnlineManager::instance.get();
            ASSERT_NE(m, nullptr);
        } else {
            const auto room = Await(signals, "room", alive);
            ASSERT_TRUE(room);
            ASSERT_NO_FATAL_FAILURE(LoadOnline(*room, false));
        }
        ASSERT_TRUE(Within(8, [] { return GameManager::IsPlaying(); }));
        ASSERT_TRUE(Within(15, [&] { return m->room.isReadyPlay; })) << me << " never saw the other side ready";
        // the larger id starts, on both devices (the other side may have moved already)
        starts = Own() > m->room.opponentId;
        EXPECT_EQ(m->isPlayer1sTurn, starts != (Marks() % 2 == 1)) << Board();
        signals.Put(me + "-starts", starts ? "1" : "0");
    }

    // Plays the own cells, in order, on the own turns, until the result shows or `ownMoves` are
    // made (all when negative). A cell already taken is skipped.
    void Play(const std::vector<int>& cells, int ownMoves, const std::function<bool()>& alive, double seconds = 60) {
        size_t next = 0;
        int made = 0;
        Within(seconds, [&] {
            if (PanelShown() || !alive()) return true;
            if (ownMoves >= 0 && made >= ownMoves) return true;
            if (m->isPlayer1sTurn && !m->decided && m->room.isReadyPlay) {
                while (next < cells.size() && Board()[static_cast<size_t>(cells[next])] != '.') ++next;
                if (next < cells.size()) {
                    const int before = Marks();
                    TapCell(cells[next++]);
                    if (Marks() > before) ++made;
                }
            }
            return false;
        });
    }
    // Waits for the panel and its card; publishes the title and the board.
    void Finish(const PeerSignals& signals, const std::string& me, double seconds = 40) {
        ASSERT_TRUE(Within(seconds, [&] { return PanelShown(); })) << me << " saw no result, board " << Board();
        Within(1, [] { return false; });
        signals.Put(me + "-title", Title());
        signals.Put(me + "-board", Board());
    }
    bool LeftTheRoom(OnlineService& service, int userId) {
        return Within(5, [&] {
            const auto state = service.State();  // kept: the loop reads into it
            for (const auto& s : state["sockets"])
                if (s.value("userId", -1) == userId && !s["rooms"].empty()) return false;
            return true;
        });
    }

    // The parent's side of a match: starts the peer, logs in, pairs or searches, enters.
    std::unique_ptr<PeerProcess> StartMatch(bool search, std::map<std::string, std::string> params) {
        params["search"] = search ? "1" : "0";
        auto peer = std::make_unique<PeerProcess>(
            PeerProcess::Options{.test = "TTTTwoProcessTest.Peer_PlaysItsSide", .serviceUrl = service.BaseUrl(), .params = params});
        std::string why;
        EXPECT_TRUE(peer->Start(&why)) << why;
        const PeerSignals& signals = peer->Signals();
        auto alive = [p = peer.get()] { return !p->Exited(); };
        EXPECT_TRUE(LogIn(signals, "parent", service.BaseUrl(), "parent-" + ThisTest()));
        const auto peerId = Await(signals, "peer-user", alive);
        EXPECT_TRUE(peerId) << "the peer never logged in";
        if (!peerId || HasFailure()) return peer;
        peerUser = std::stoi(*peerId);
        if (!search) signals.Put("room", service.ControlMatch(Own(), peerUser));
        Enter(signals, "parent", "peer", search, alive);
        return peer;
    }
    // Which list of cells this side plays: the starter's or the second's.
    std::vector<int> MyCells(const std::string& starter, const std::string& second) const { return Cells(starts ? starter : second); }

    bool starts = false;
    OnlineService service;
    int peerUser = 0;
};

// The peer's side, steered by its parameters: "search", "starter" and "second" (cells), "moves"
// (own moves before it stops playing), "report" (publish the board once it holds that many marks),
// "then" ("home": leave by the pause popup's home button;
// "wait": stay silent until the parent's signal "go"; "finish": play to the result).
TEST_F(TTTTwoProcessTest, Peer_PlaysItsSide) {
    GH_PEER_ONLY();
    const PeerSignals signals = PeerRole::Signals();
    auto alive = [] { return true; };
    ASSERT_TRUE(LogIn(signals, "peer", PeerRole::ServiceUrl(), PeerRole::DeviceId()));
    ASSERT_TRUE(Await(signals, "parent-user", alive));
    ASSERT_NO_FATAL_FAILURE(Enter(signals, "peer", "parent", PeerRole::Param("search") == "1", alive));
    const std::vector<int> cells = MyCells(PeerRole::Param("starter"), PeerRole::Param("second"));
    const int moves = std::stoi(PeerRole::Param("moves", "-1"));
    Play(cells, moves, alive);
    if (const std::string report = PeerRole::Param("report"); !report.empty()) {
        ASSERT_TRUE(Within(30, [&] { return Marks() >= std::stoi(report); }));
        signals.Put("peer-report", Board());
    }
    const std::string then = PeerRole::Param("then", "finish");
    if (then == "home") {
        signals.Put("peer-leaving");
        ASSERT_TRUE(Within(15, [&] { return Board().find('.') == std::string::npos || m->isPlayer1sTurn; }));
        ASSERT_TRUE(driver.ClickUI("PauseOnline"));
        ASSERT_TRUE(driver.ClickUI("Home"));
        signals.Put("peer-left");
        Within(3, [] { return false; });
        return;
    }
    if (then == "wait") {
        signals.Put("peer-waiting", Board());
        ASSERT_TRUE(Await(signals, "go", alive, 60));
        Play(cells, -1, alive);
    }
    ASSERT_NO_FATAL_FAILURE(Finish(signals, "peer", 150));
    Await(signals, "parent-done", alive, 20);
}

// Through both mode screens' searches to a win of the side that starts: each side sees its own
// result, the boards agree, and both have left the room afterwards.
TEST_F(TTTTwoProcessTest, SearchedMatchToAWinAndALoss) {
    GH_START_ONLINE_SERVICE(service);
    // the starter takes the top row; the second plays the middle row's first two cells
    auto peer = StartMatch(true, {{"starter", "0,1,2"}, {"second", "3,4,5"}});
    ASSERT_FALSE(HasFailure());
    auto alive = [&] { return !peer->Exited(); };
    const auto peerStarts = Await(peer->Signals(), "peer-starts", alive);
    ASSERT_TRUE(peerStarts);
    EXPECT_NE(*peerStarts == "1", starts) << "exactly one side starts";
    const bool iStart = starts;
    Play(MyCells("0,1,2", "3,4,5"), -1, alive);
    ASSERT_NO_FATAL_FAILURE(Finish(peer->Signals(), "parent"));
    EXPECT_EQ(Title(), iStart ? "YOU WIN" : "YOU LOSE");
    const auto peerTitle = Await(peer->Signals(), "peer-title", alive);
    const auto peerBoard = Await(peer->Signals(), "peer-board", alive);
    EXPECT_EQ(peerTitle, iStart ? "YOU LOSE" : "YOU WIN");
    EXPECT_EQ(peerBoard, Swapped(Board()));
    EXPECT_TRUE(LeftTheRoom(service, Own()));
    EXPECT_TRUE(LeftTheRoom(service, peerUser));
    peer->Signals().Put("parent-done");
    EXPECT_TRUE(peer->Succeeds(20));
}

TEST_F(TTTTwoProcessTest, PairedMatchToADraw) {
    GH_START_ONLINE_SERVICE(service);
    // X: 0 2 3 7 8 / O: 1 4 5 6 in the starter's eyes: a full board without a line
    auto peer = StartMatch(false, {{"starter", "0,2,3,7,8"}, {"second", "1,4,5,6"}});
    ASSERT_FALSE(HasFailure());
    auto alive = [&] { return !peer->Exited(); };
    Play(MyCells("0,2,3,7,8", "1,4,5,6"), -1, alive);
    ASSERT_NO_FATAL_FAILURE(Finish(peer->Signals(), "parent"));
    EXPECT_EQ(Title(), "DRAW");
    EXPECT_EQ(Await(peer->Signals(), "peer-title", alive), "DRAW");
    EXPECT_EQ(Await(peer->Signals(), "peer-board", alive), Swapped(Board()));
    EXPECT_EQ(Board().find('.'), std::string::npos);
    peer->Signals().Put("parent-done");
    EXPECT_TRUE(peer->Succeeds(20));
}

// Nobody taps: the starter's timer plays for it at "0", and that mark shows on both boards.
TEST_F(TTTTwoProcessTest, ASilentPlayersAutomaticMoveShowsOnBoth) {
    GH_START_ONLINE_SERVICE(service);
    auto peer = StartMatch(false, {{"starter", ""}, {"second", ""}, {"moves", "0"}, {"report", "1"}, {"then", "wait"}});
    ASSERT_FALSE(HasFailure());
    auto alive = [&] { return !peer->Exited(); };
    const double start = engine::Time::realtimeSinceStartup;
    ASSERT_TRUE(Within(18, [&] { return Marks() == 1; }));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - start, 15, 1.5);
    const auto peerBoard = Await(peer->Signals(), "peer-report", alive, 10);
    ASSERT_TRUE(peerBoard);
    EXPECT_EQ(*peerBoard, Swapped(Board()));
    const std::string board = Board();
    EXPECT_EQ(std::count(board.begin(), board.end(), '.'), 8);
    peer->Kill();
}

// The opponent leaves by the home button: "OPPONENT QUIT\nYOU WIN" about a second later.
TEST_F(TTTTwoProcessTest, TheOpponentLeavesByTheHomeButton) {
    GH_START_ONLINE_SERVICE(service);
    auto peer = StartMatch(false, {{"starter", "0"}, {"second", "4"}, {"moves", "1"}, {"then", "home"}});
    ASSERT_FALSE(HasFailure());
    auto alive = [&] { return !peer->Exited(); };
    Play(MyCells("0", "4"), 1, alive, 20);
    ASSERT_TRUE(Await(peer->Signals(), "peer-left", alive, 30));
    const double left = engine::Time::realtimeSinceStartup;
    ASSERT_TRUE(Within(5, [&] { return PanelShown(); }));
    EXPECT_LT(engine::Time::realtimeSinceStartup - left, 2.5);
    Within(1, [] { return false; });
    EXPECT_EQ(Title(), "OPPONENT QUIT\nYOU WIN");
    EXPECT_EQ(Scores(), "1-0");
    EXPECT_TRUE(peer->Succeeds(20));
    EXPECT_TRUE(LeftTheRoom(service, Own()));
}

// The opponent's process is killed in its turn: the quit result 28 s into that turn.
TEST_F(TTTTwoProcessTest, TheOpponentsProcessIsKilled) {
    GH_START_ONLINE_SERVICE(service);
    auto peer = StartMatch(false, {{"starter", "0,1"}, {"second", "4"}, {"moves", "1"}, {"then", "wait"}});
    ASSERT_FALSE(HasFailure());
    // each side moves until the peer, having made its move, is to move again
    const std::vector<int> cells = MyCells("0,1", "4");
    size_t next = 0;
    double turn = 0;
    ASSERT_TRUE(Within(40, [&] {
        if (peer->Signals().Has("peer-waiting") && !m->isPlayer1sTurn && Marks() >= 2) return true;
        if (m->isPlayer1sTurn && next < cells.size()) {
            TapCell(cells[next++]);
            turn = engine::Time::realtimeSinceStartup;
        }
        return false;
    }));
    peer->Kill();
    ASSERT_TRUE(Within(40, [&] { return PanelShown(); }));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - turn, 28, 0.5);
    Within(1, [] { return false; });
    EXPECT_EQ(Title(), "OPPONENT QUIT\nYOU WIN");
    EXPECT_EQ(Scores(), "1-0");
}

// The peer's transport drops while this side moves: the move is resent after the peer joins the
// room again, and the two finish in agreement.
TEST_F(TTTTwoProcessTest, TheTransportDropsWhileTheOtherSideMoves) {
    GH_START_ONLINE_SERVICE(service);
    auto peer = StartMatch(false, {{"starter", "0,1,2"}, {"second", "3,4,5"}, {"moves", "0"}, {"then", "wait"}});
    ASSERT_FALSE(HasFailure());
    auto alive = [&] { return !peer->Exited(); };
    ASSERT_TRUE(Await(peer->Signals(), "peer-waiting", alive));
    if (!m->isPlayer1sTurn) {
        // the peer starts but waits; let its own timer play for it
        ASSERT_TRUE(Within(18, [&] { return m->isPlayer1sTurn; }));
    }
    service.Control("POST", "/__control/socket/close-transport", {{"userId", peerUser}});
    Play(MyCells("0,1,2", "3,4,5"), 1, alive, 5);
    peer->Signals().Put("go");
    Play(MyCells("0,1,2", "3,4,5"), -1, alive);
    ASSERT_NO_FATAL_FAILURE(Finish(peer->Signals(), "parent", 150));
    // the move made while the peer was out of its room went again once it was back
    EXPECT_TRUE(log.Contains("resending 1"));
    const auto peerBoard = Await(peer->Signals(), "peer-board", alive, 60);
    EXPECT_EQ(peerBoard, Swapped(Board()));
    const auto peerTitle = Await(peer->Signals(), "peer-title", alive);
    ASSERT_TRUE(peerTitle);
    const std::map<std::string, std::string> mirror = {{"YOU WIN", "YOU LOSE"}, {"YOU LOSE", "YOU WIN"}, {"DRAW", "DRAW"}};
    ASSERT_TRUE(mirror.count(Title())) << Title();
    EXPECT_EQ(*peerTitle, mirror.at(Title()));
    peer->Signals().Put("parent-done");
    EXPECT_TRUE(peer->Succeeds(20));
}

// The service goes away for good: past the fourth reconnection attempt the popup shows, and its
// retry leads to the mode screen.
TEST_F(TTTTwoProcessTest, TheServiceStopsAndRetryLeadsToTheModeScreen) {
    GH_START_ONLINE_SERVICE(service);
    auto peer = StartMatch(false, {{"starter", ""}, {"second", ""}, {"moves", "0"}, {"then", "wait"}});
    ASSERT_FALSE(HasFailure());
    service.Stop();
    ASSERT_TRUE(Within(30, [] { return testsupport::Driver::UIScreenCenter("RetryButton").has_value(); }));
    EXPECT_TRUE(log.Contains("Reconnecting: attempt = 4"));
    ASSERT_TRUE(driver.ClickUI("RetryButton"));
    ASSERT_TRUE(Within(5, [] { return Orvex::SceneManager::GetActiveSceneName() == "ChooseModeScreen"; }));
    EXPECT_TRUE(SocketManagerVexa::Instances()->isClickRematch);
    peer->Kill();
}

}  // namespace
