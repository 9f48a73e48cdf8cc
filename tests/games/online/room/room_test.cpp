// The room protocol against the local online service: the app's own socket on one side, a
// scripted peer (or the service's control calls) on the other.
#include "tests/games/online/room/RoomTestSupport.h"

#include "engine/core/GameObject.h"
#include "games/online/room/OnlineRoom.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Online;
using roomtest::json;

namespace {

// The manager's side of a room, recording what the room tells it.
class RoomHost : public engine::Component {
public:
    OnlineRoom room;
    std::vector<json> moves, readiness;
    std::vector<RoomResult> results;
    std::vector<double> resultTimes;
    int joined = 0, endings = 0;

    void Setup(RoomGameTable table) {
        RoomCallbacks cb;
        cb.onMove = [this](const json& d) { moves.push_back(d); };
        cb.onReadiness = [this](const json& d) { readiness.push_back(d); };
        cb.onJoined = [this] { ++joined; };
        cb.onRoomEnding = [this] { ++endings; };
        cb.onResult = [this](const RoomResult& r) {
            results.push_back(r);
            resultTimes.push_back(engine::Time::realtimeSinceStartup);
        };
        room.Configure(this, std::move(table), std::move(cb));
    }
};

RoomGameTable TicTacToeTable() {
    RoomGameTable t;
    t.game = "TicTacToe";
    t.moveFields = {"posX", "posY"};
    t.moveFieldAbsent = -1;
    t.moveNeedsAllFields = true;
    t.readinessData = {{"posX", -1}, {"posY", -1}, {"isReady", true}};
    t.readinessOnce = false;
    t.firstMover = FirstMoverRule::LargerIdStarts;
    return t;
}

RoomGameTable SeaBattleTable() {
    RoomGameTable t;
    t.game = "BattleShip";
    t.moveFields = {"base64Data", "base64DataCell"};
    t.joinSetsCallReady = true;
    t.notReadyResult = RoomResult::OpponentQuit();
    return t;
}

RoomGameTable LudoTable() {
    RoomGameTable t;
    t.game = "Ludo";
    t.moveFields = {"base64NumberOfDice", "base64DataPiece"};
    return t;
}

class RoomTest : public roomtest::OnlineRoomTest {
protected:
    RoomHost* MakeHost(RoomGameTable table) {
        engine::GameObject* go = engine::GameObject::Create("Manager");
        auto* host = go->AddComponent<RoomHost>();
        host->Setup(std::move(table));
        return host;
    }
    // The app and a peer matched into one room; the app's room started and its count-down over.
    RoomHost* Matched(std::unique_ptr<roomtest::Peer>& peer, RoomGameTable table = TicTacToeTable()) {
        EXPECT_TRUE(Connect());
        peer = std::make_unique<roomtest::Peer>(service, "peer-device");
        EXPECT_TRUE(peer->Connected());
        room = service.Match(OwnLogin(), peer->login);
        EXPECT_FALSE(room.empty());
        ApiConnector::Instance()->roomId = room;
        RoomHost* host = MakeHost(std::move(table));
        host->room.Start();
        host->room.OnCountdownEnded();
        EXPECT_TRUE(OwnJoinAcknowledged(host->room));
        EXPECT_GT(host->joined, 0);
        return host;
    }
    // Matched, and the peer joined, so the app's room is ready.
    void Ready(std::unique_ptr<roomtest::Peer>& peer, RoomHost*& host) {
        host = Matched(peer);
        peer->Join(room);
        ASSERT_TRUE(Pump([host] { return host->room.isReadyPlay; }));
    }
    std::string room;
};

TEST(RoomNames, SplitAndFirstMover) {
    EXPECT_EQ(OnlineRoom::SplitRoom("6___7"), (std::pair{6, 7}));
    for (const char* bad : {"", "6", "6___", "___7", "6__7", "a___7", "6___7x", "6___ 7", "99999999999___7"})
        EXPECT_FALSE(OnlineRoom::SplitRoom(bad)) << bad;
    struct Case {
        FirstMoverRule rule;
        int own;
        std::pair<int, int> room;
        std::optional<Mover> first;
    };
    const Case cases[] = {
        {FirstMoverRule::LargerIdStarts, 7, {6, 7}, Mover::Local},
        {FirstMoverRule::LargerIdStarts, 7, {7, 8}, Mover::Opponent},
        {FirstMoverRule::SmallerIdStarts, 4, {4, 5}, Mover::Local},
        {FirstMoverRule::SmallerIdStarts, 4, {3, 4}, Mover::Opponent},
        {FirstMoverRule::LargerIdStarts, 4, {5, 6}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(OnlineRoom::FirstMover(c.rule, c.own, c.room), c.first) << c.own;
}

// Without a socket nothing is joined; the peer never becomes ready and each game's not-ready
// result comes 11 s after the count-down.
TEST_F(RoomTest, NotReadyResultOfEachGame) {
    struct Case {
        RoomGameTable table;
        RoomResult expected;
    };
    const Case cases[] = {{TicTacToeTable(), RoomResult::CantConnect()},
                          {SeaBattleTable(), RoomResult::OpponentQuit()},
                          {LudoTable(), RoomResult::CantConnect()}};
    Profile();
    for (const Case& c : cases) {
        ApiConnector::Instance()->userId = "4";
        ApiConnector::Instance()->roomId = "4___5";
        RoomHost* host = MakeHost(c.table);
        EXPECT_EQ(host->room.Start(), c.table.firstMover == FirstMoverRule::SmallerIdStarts ? Mover::Local : Mover::Opponent);
        const double start = engine::Time::realtimeSinceStartup;
        host->room.OnCountdownEnded();
        driver.StepSeconds(10.5);
        EXPECT_EQ(host->endings, 1) << c.table.game;
        EXPECT_TRUE(host->results.empty());
        driver.StepSeconds(1);
        ASSERT_EQ(host->results.size(), 1u) << c.table.game;
        EXPECT_EQ(host->results[0], c.expected);
        EXPECT_NEAR(host->resultTimes[0] - start, 11, 0.1);
        engine::Destroy(host->gameObject());
        driver.Step();
    }
}

// A room name that is not two ids with the own one ends in the connection failure at once,
// without joining, whoever would have started.
TEST_F(RoomTest, UnusableRoomNameIsNeverJoined) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    const std::string own = std::to_string(OwnId());
    for (const std::string& name : {std::string("abc"), own + "___", own + "___" + own, std::to_string(OwnId() + 5) + "___1",
                                    own + "___x" + own}) {
        ApiConnector::Instance()->roomId = name;
        RoomHost* host = MakeHost(TicTacToeTable());
        host->room.Start();
        EXPECT_FALSE(host->room.roomValid) << name;
        host->room.OnCountdownEnded();
        ASSERT_EQ(host->results.size(), 1u) << name;
        EXPECT_EQ(host->results[0], RoomResult::CantConnect());
        EXPECT_EQ(host->room.Send({{"posX", 0}, {"posY", 0}}), 0);
        PumpFor(0.3);
        EXPECT_TRUE(ServiceRoomsOf(OwnId()).empty()) << name;
        engine::Destroy(host->gameObject());
        driver.Step();
    }
}

// Whoever hears the other join becomes ready and says so; the other becomes ready on that word.
TEST_F(RoomTest, HandshakeBothWays) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    // the app joins first: it hears the peer's join and answers with its readiness
    RoomHost* host = Matched(peer);
    EXPECT_FALSE(host->room.isReadyPlay);
    EXPECT_EQ(ServiceRoomsOf(OwnId()), std::vector<std::string>{room});
    ASSERT_EQ(peer->Join(room)[0]["status"], "ok");
    ASSERT_TRUE(Pump([host] { return host->room.isReadyPlay; }));
    ASSERT_TRUE(Pump([&] { return peer->Plays().size() == 1; }));
    EXPECT_EQ(peer->Plays()[0], (json{{"posX", -1}, {"posY", -1}, {"isReady", true}}));
    // a readiness word with isReady false stops the room until another sets it again
    peer->Play(room, {{"posX", -1}, {"posY", -1}, {"isReady", false}});
    ASSERT_TRUE(Pump([host] { return !host->room.isReadyPlay; }));
    peer->Play(room, {{"posX", -1}, {"posY", -1}, {"isReady", true}});
    ASSERT_TRUE(Pump([host] { return host->room.isReadyPlay; }));
    EXPECT_EQ(host->readiness.size(), 2u);
    // nobody hears "not ready" now
    PumpFor(10);
    EXPECT_TRUE(host->results.empty());
}

TEST_F(RoomTest, PeerJoinedFirstMakesTheAppReadyByItsWord) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    roomtest::Peer peer(service, "peer-first");
    ASSERT_TRUE(peer.Connected());
    room = service.Match(OwnLogin(), peer.login);
    ASSERT_EQ(peer.Join(room)[0]["status"], "ok");
    ApiConnector::Instance()->roomId = room;
    RoomHost* host = MakeHost(LudoTable());
    host->room.Start();
    ASSERT_TRUE(Pump([&] { return peer.Count("game:join") == 1; }));
    EXPECT_FALSE(host->room.isReadyPlay);
    peer.Play(room, {{"isReady", true}});
    ASSERT_TRUE(Pump([host] { return host->room.isReadyPlay; }));
    EXPECT_TRUE(host->room.isCallReadyPlay);
    // only the first readiness word counts in Ludo
    peer.Play(room, {{"isReady", false}});
    PumpFor(0.5);
    EXPECT_TRUE(host->room.isReadyPlay);
}

// The last element decides whether a "game:play" is a move; strangers and broken lists are dropped.
TEST_F(RoomTest, ClassificationByTheLastElement) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = Matched(peer);
    const int p = peer->login.userId;
    struct Case {
        const char* what;
        json args;
        int moves, readiness;
    };
    const Case cases[] = {
        {"move", json::array({roomtest::OnlineRoomTest::Element(p, {{"posX", 1}, {"posY", 2}})}), 1, 0},
        {"readiness", json::array({Element(p, {{"posX", -1}, {"posY", -1}, {"isReady", true}})}), 0, 1},
        // neither a move nor a readiness message: refused, so it cannot set the peer not ready
        {"half a position", json::array({Element(p, {{"posX", 1}, {"posY", -1}})}), 0, 0},
        {"no readiness flag", json::array({Element(p, {{"hello", 1}})}), 0, 0},
        {"readiness flag of the wrong type", json::array({Element(p, {{"isReady", "yes"}})}), 0, 0},
        {"move then readiness", json::array({Element(p, {{"posX", 0}, {"posY", 0}}), Element(p, {{"isReady", true}})}), 0, 1},
        {"readiness then move", json::array({Element(p, {{"isReady", true}}), Element(p, {{"posX", 2}, {"posY", 0}})}), 1, 0},
        {"forged sender", json::array({Element(p + 100, {{"posX", 1}, {"posY", 1}})}), 0, 0},
        {"no sender", json::array({json{{"data", {{"posX", 1}, {"posY", 1}}}}}), 0, 0},
        {"empty", json::array(), 0, 0},
    };
    for (const Case& c : cases) {
        host->moves.clear();
        host->readiness.clear();
        EmitToApp("game:play", c.args);
        PumpFor(0.3);
        EXPECT_EQ(static_cast<int>(host->moves.size()), c.moves) << c.what;
        EXPECT_EQ(static_cast<int>(host->readiness.size()), c.readiness) << c.what;
    }
    EXPECT_TRUE(log.Contains("Không tìm thấy dữ liệu."));
}

// A departure: quit result 1 s later, unless a result came first; an empty one only logs.
TEST_F(RoomTest, OpponentOutWinsOneSecondLater) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = Matched(peer);
    EmitToApp("game:out", json::array());
    PumpFor(1.5);
    EXPECT_EQ(host->endings, 0);
    peer->Join(room);
    ASSERT_TRUE(Pump([host] { return host->room.isReadyPlay; }));
    peer->EmitWait("game:out", {{"room", room}});
    ASSERT_TRUE(Pump([host] { return host->endings == 1; }));
    const double heard = engine::Time::realtimeSinceStartup;
    ASSERT_TRUE(Pump([host] { return !host->results.empty(); }));
    EXPECT_NEAR(host->resultTimes[0] - heard, 1, 0.15);
    EXPECT_EQ(host->results[0], RoomResult::OpponentQuit());
    // the result left the room; a later departure or result changes nothing
    ASSERT_TRUE(Pump([&] { return ServiceRoomsOf(OwnId()).empty(); }));
    EXPECT_FALSE(host->room.HandleResultOnline(RoomResult::CantConnect()));
    EXPECT_EQ(host->results.size(), 1u);
}

TEST_F(RoomTest, DepartureAfterTheOwnResultIsDropped) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = nullptr;
    ASSERT_NO_FATAL_FAILURE(Ready(peer, host));
    EXPECT_TRUE(host->room.HandleResultOnline({"YOU WIN", "1", "0", true, false}));
    EmitToApp("game:out", json::array({Element(peer->login.userId, {{"room", room}})}));
    PumpFor(1.5);
    ASSERT_EQ(host->results.size(), 1u);
    EXPECT_EQ(host->results[0].title, "YOU WIN");
    ASSERT_TRUE(Pump([&] { return peer->Count("game:out") == 1; }));
}

TEST_F(RoomTest, AThirdUserIsRefused) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = Matched(peer);
    roomtest::Peer stranger(service, "stranger");
    ASSERT_TRUE(stranger.Connected());
    EXPECT_EQ(stranger.Join(room)[0]["status"], "forbidden");
    EXPECT_EQ(stranger.Play(room, {{"posX", 1}, {"posY", 1}})[0]["status"], "error");
    PumpFor(0.5);
    EXPECT_TRUE(host->moves.empty());
    EXPECT_FALSE(host->room.isReadyPlay);
}

// Numbered messages: repeats dropped, a gap held until filled, a resend on the last number heard.
TEST_F(RoomTest, NumberingDropsRepeatsAndFillsGaps) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = nullptr;
    ASSERT_NO_FATAL_FAILURE(Ready(peer, host));
    const int p = peer->login.userId;
    auto move = [p](int seq, int x) { return json::array({Element(p, {{"posX", x}, {"posY", 0}, {"seq", seq}})}); };
    EmitToApp("game:play", move(1, 0));
    EmitToApp("game:play", move(1, 0));
    EmitToApp("game:play", move(3, 2));
    EmitToApp("game:play", move(4, 3));
    ASSERT_TRUE(Pump([host] { return host->moves.size() == 1; }));
    PumpFor(0.3);
    ASSERT_EQ(host->moves.size(), 1u);
    // the gap asked for a resend from 1, once, apart from the game messages
    ASSERT_TRUE(Pump([&] { return !peer->Announcements().empty(); }));
    PumpFor(0.3);
    EXPECT_EQ(peer->Announcements(), std::vector<int>{1});
    for (const json& d : peer->Plays()) EXPECT_FALSE(d.contains("lastSeq")) << d;
    EmitToApp("game:play", move(2, 1));
    ASSERT_TRUE(Pump([host] { return host->moves.size() == 4; }));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(host->moves[static_cast<size_t>(i)], (json{{"posX", i}, {"posY", 0}})) << i;
    EXPECT_EQ(host->room.LastReceivedSeq(), 4);

    // the app's own messages are numbered, and resent after the number the peer announces
    EXPECT_EQ(host->room.Send({{"posX", 1}, {"posY", 1}}), 1);
    EXPECT_EQ(host->room.Send({{"posX", 2}, {"posY", 2}}), 2);
    ASSERT_TRUE(Pump([&] { return peer->Plays().size() >= 3; }));
    const size_t before = peer->Plays().size();
    peer->Announce(room, 1);
    ASSERT_TRUE(Pump([&] { return peer->Plays().size() == before + 1; }));
    EXPECT_EQ(peer->Plays().back(), (json{{"posX", 2}, {"posY", 2}, {"seq", 2}}));
}

// Numbers a match cannot reach, far ahead of a gap or out of range, are dropped with a log line
// and keep nothing: a flood costs no memory, and a huge announcement resends nothing.
TEST_F(RoomTest, NumbersOutOfRangeOrFarAheadAreDropped) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = nullptr;
    ASSERT_NO_FATAL_FAILURE(Ready(peer, host));
    const int p = peer->login.userId;
    auto move = [p](const json& seq, int x) { return json::array({Element(p, {{"posX", x}, {"posY", 0}, {"seq", seq}})}); };
    EmitToApp("game:play", move(int64_t{1} << 40, 0));  // would read as 0 if narrowed
    EmitToApp("game:play", move(-3, 0));
    EmitToApp("game:play", move(1.5, 0));
    EmitToApp("game:play", move(2 + kEarlyWindow, 0));
    for (int k = 0; k < 3; ++k) EmitToApp("game:play", move(3 + k, 0));  // a gap at 1 and 2: kept
    PumpFor(0.5);
    EXPECT_TRUE(host->moves.empty());
    EXPECT_EQ(log.Count("out of range: dropped"), 3u);
    EXPECT_EQ(log.Count("too far ahead"), 1u);
    EmitToApp("game:play", move(1, 1));
    EmitToApp("game:play", move(2, 2));
    ASSERT_TRUE(Pump([host] { return host->moves.size() == 5; }));

    host->room.Send({{"posX", 0}, {"posY", 0}});
    ASSERT_TRUE(Pump([&] { return peer->Plays().size() >= 2; }));
    const size_t before = peer->Plays().size();
    for (const json& n : {json(int64_t{1} << 40), json(-1), json("0"), json(7)})
        peer->client->Emit("game:seq", json{{"room", room}, {"data", {{"lastSeq", n}}}});
    PumpFor(0.5);
    EXPECT_EQ(peer->Plays().size(), before);
    EXPECT_EQ(log.Count("is no number we sent"), 4u);
}

// After the transport drops, the app joins its room again and a message refused meanwhile goes
// out with the resend.
TEST_F(RoomTest, ReconnectionJoinsAgainAndResends) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = nullptr;
    ASSERT_NO_FATAL_FAILURE(Ready(peer, host));
    host->room.Send({{"posX", 0}, {"posY", 0}});
    ASSERT_TRUE(Pump([&] { return peer->Plays().size() == 2; }));
    const int joinsBefore = host->joined;
    service.Control("POST", "/__control/socket/close-transport", {{"userId", OwnId()}});
    ASSERT_TRUE(Pump([] { return !OnlineRoom::SocketConnected(); }, 3));
    std::vector<bool> acks;
    EXPECT_EQ(host->room.Send({{"posX", 1}, {"posY", 1}}, [&acks](bool ok) { acks.push_back(ok); }), 2);
    EXPECT_TRUE(log.Contains("kept for resend"));
    ASSERT_TRUE(Pump([&] { return host->joined > joinsBefore; }, 15));
    EXPECT_EQ(ServiceRoomsOf(OwnId()), std::vector<std::string>{room});
    // the app announced what it has; the peer saw the app join again and announces in turn
    ASSERT_TRUE(Pump([&] { return peer->Count("game:join") >= 1; }));
    peer->Announce(room, 0);
    ASSERT_TRUE(Pump([&] { return !peer->Plays().empty() && peer->Plays().back().value("seq", 0) == 2; }));
    // one resend of each; repeats of number 1 arrived too, and a numbered receiver drops them
    int seqTwo = 0;
    for (const json& d : peer->Plays()) seqTwo += d.value("seq", 0) == 2;
    EXPECT_EQ(seqTwo, 1);
    // the refused message is heard of once its resend is acknowledged, and only once
    ASSERT_TRUE(Pump([&] { return !acks.empty(); }));
    peer->Announce(room, 0);
    PumpFor(0.5);
    EXPECT_EQ(acks, std::vector<bool>{true});
}

// A side that took the quit win while this one was away (paused past the quit window) says so as it
// leaves: the late side shows that it quit rather than a second win, and sends nothing more, both
// when it hears the departure at once and when it only joins again afterwards.
TEST_F(RoomTest, AfterTheOpponentsQuitWinTheLateSideHasQuit) {
    GH_START_ONLINE_SERVICE(service);
    for (const bool away : {false, true}) {
        SCOPED_TRACE(away ? "away when the opponent left" : "in the room");
        std::unique_ptr<roomtest::Peer> peer;
        RoomHost* host = nullptr;
        ASSERT_NO_FATAL_FAILURE(Ready(peer, host));
        const int joins = host->joined;
        if (away) {
            service.Control("POST", "/__control/socket/close-transport", {{"userId", OwnId()}});
            ASSERT_TRUE(Pump([] { return !OnlineRoom::SocketConnected(); }, 3));
        }
        peer->EmitWait("game:out", json{{"room", room}, {"quitWin", true}});
        if (away) {
            ASSERT_TRUE(Pump([&] { return host->joined > joins; }, 15));
        }
        ASSERT_TRUE(Pump([host] { return !host->results.empty(); }, 5));
        EXPECT_EQ(host->results[0], RoomResult::YouQuit());
        PumpFor(1.5);
        EXPECT_EQ(host->results.size(), 1u);
        EXPECT_EQ(host->room.Send({{"posX", 1}, {"posY", 1}}), 0);
        engine::Destroy(host->gameObject());
        driver.Step();
    }
}

// The side given the quit win says so in its "game:out"; any other result leaves plainly.
TEST_F(RoomTest, TheQuitWinsDepartureSaysSo) {
    GH_START_ONLINE_SERVICE(service);
    for (const bool quitWin : {true, false}) {
        std::unique_ptr<roomtest::Peer> peer;
        RoomHost* host = nullptr;
        ASSERT_NO_FATAL_FAILURE(Ready(peer, host));
        host->room.HandleResultOnline(quitWin ? RoomResult::OpponentQuit() : RoomResult{"YOU WIN", "1", "0", true, false});
        ASSERT_TRUE(Pump([&] { return peer->Count("game:out") == 1; }));
        json data;
        for (const auto& e : peer->Events())
            if (e.name == "game:out") data = e.args.back().value("data", json::object());
        EXPECT_EQ(data.value("quitWin", false), quitWin) << data;
        engine::Destroy(host->gameObject());
        driver.Step();
    }
}

// What a hostile member sends cannot take the service or the app down: a 1,000-deep message is
// refused by the service (which stays up), a 100,000-deep frame straight to the app is dropped
// with a log line, the connection stays, and the next honest move still lands.
TEST_F(RoomTest, DeepNestingIsRefusedAtBothEnds) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = nullptr;
    ASSERT_NO_FATAL_FAILURE(Ready(peer, host));
    auto deep = [](int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); };
    // deep enough to be refused, shallow enough for this test's own client to write out
    const json data = json::parse("{\"posX\":" + deep(1000) + "}");
    const json ack = peer->EmitWait("game:play", json{{"room", room}, {"data", data}});
    ASSERT_TRUE(ack.is_array() && !ack.empty()) << ack;
    EXPECT_EQ(ack[0].value("status", ""), "error");
    EXPECT_TRUE(service.State().is_object()) << "the service went down";

    const std::string frame = "42[\"game:play\",{\"user\":{\"id\":" + std::to_string(peer->login.userId) + "},\"data\":" + deep(100000) + "}]";
    EXPECT_EQ(service.Control("POST", "/__control/socket/raw", {{"userId", OwnId()}, {"frame", frame}})["sent"], 1);
    ASSERT_TRUE(Pump([this] { return log.Contains("nests deeper than"); }));
    EXPECT_TRUE(OnlineRoom::SocketConnected());
    EXPECT_TRUE(host->moves.empty());
    peer->Play(room, {{"posX", 1}, {"posY", 2}});
    ASSERT_TRUE(Pump([host] { return host->moves.size() == 1; }));
}

// A service that comes back without its state refuses the token: the match cannot go on, and the
// result says so when the refusal comes, not at the quit window.
TEST_F(RoomTest, ARefusedReconnectionEndsTheMatchAtOnce) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = nullptr;
    ASSERT_NO_FATAL_FAILURE(Ready(peer, host));
    host->room.SetOpponentsTurn(true);
    std::string why;
    ASSERT_TRUE(service.Restart(&why, false)) << why;
    ASSERT_TRUE(Pump([host] { return !host->results.empty(); }, 12));
    EXPECT_EQ(host->results[0], RoomResult::CantConnect());
    EXPECT_TRUE(log.Contains("the connection cannot come back"));
}

// A silent opponent's turn asks for a resend now and then; a quit while the own connection is
// down is not a win.
TEST_F(RoomTest, SilentTurnAnnouncesAndQuitNeedsTheOwnConnection) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = nullptr;
    ASSERT_NO_FATAL_FAILURE(Ready(peer, host));
    host->room.SetOpponentsTurn(true);
    PumpFor(kSilentAnnounceSeconds + 1.5);
    EXPECT_GE(peer->Announcements().size(), 1u);
    service.Stop();
    ASSERT_TRUE(Pump([] { return !OnlineRoom::SocketConnected(); }, 5));
    EXPECT_TRUE(host->room.DeclareOpponentQuit());
    ASSERT_EQ(host->results.size(), 1u);
    EXPECT_EQ(host->results[0], RoomResult::CantConnect());
}

// A substitute's room: nothing joined or sent, ready at the count-down's end, the matching reset
// still sent.
TEST_F(RoomTest, SubstituteRoomStaysSilent) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    const int own = OwnId();
    ApiConnector::Instance()->roomId = std::to_string(own) + "___" + std::to_string(own + 1);
    SocketManagerVexa::Instances()->isFakeOnline = true;
    SocketManagerVexa::Instances()->isClickRematch = true;
    service.ClearRequests();
    RoomHost* host = MakeHost(TicTacToeTable());
    EXPECT_EQ(host->room.Start(), Mover::Opponent);
    EXPECT_FALSE(SocketManagerVexa::Instances()->isClickRematch);
    EXPECT_FALSE(host->room.isReadyPlay);
    host->room.OnCountdownEnded();
    EXPECT_TRUE(host->room.isReadyPlay);
    EXPECT_EQ(host->room.Send({{"posX", 1}, {"posY", 1}}), 0);
    EXPECT_TRUE(host->room.HandleResultOnline({"YOU WIN", "1", "0", true, false}));
    PumpFor(1);
    EXPECT_TRUE(ServiceRoomsOf(own).empty());
    int puts = 0;
    for (const auto& r : service.Requests()) puts += r["method"] == "PUT" && r["path"] == "/api/v1/users/" + std::to_string(own);
    EXPECT_EQ(puts, 2);  // at start and on leaving
    PumpFor(11);
    EXPECT_EQ(host->results.size(), 1u);
}

// Events that arrive after the scene's manager is gone touch nothing.
TEST_F(RoomTest, EventsAfterTheSceneEndedAreDropped) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = Matched(peer);
    engine::Destroy(host->gameObject());
    driver.Step();
    const int p = peer->login.userId;
    EmitToApp("game:play", json::array({Element(p, {{"posX", 1}, {"posY", 1}})}));
    EmitToApp("game:join", json::array({Element(p, {{"room", room}})}));
    EmitToApp("game:out", json::array({Element(p, {{"room", room}})}));
    PumpFor(1.5);
    EXPECT_EQ(peer->Count("game:play"), 0);
}

}  // namespace

namespace {

// The sea battle's not-ready rule: a win only for a device that got into the room.
TEST_F(RoomTest, NotReadyWinNeedsTheOwnJoin) {
    RoomGameTable table = SeaBattleTable();
    table.notReadyWinNeedsOwnJoin = true;
    // without a socket the own join never comes back
    Profile();
    ApiConnector::Instance()->userId = "4";
    ApiConnector::Instance()->roomId = "4___5";
    RoomHost* host = MakeHost(table);
    host->room.Start();
    host->room.OnCountdownEnded();
    driver.StepSeconds(11.2);
    ASSERT_EQ(host->results.size(), 1u);
    EXPECT_EQ(host->results[0], RoomResult::CantConnect());
}

TEST_F(RoomTest, NotReadyWinAfterTheOwnJoinWasAcknowledged) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomGameTable table = SeaBattleTable();
    table.notReadyWinNeedsOwnJoin = true;
    RoomHost* host = Matched(peer, table);
    EXPECT_TRUE(host->room.ownJoinOk);
    ASSERT_TRUE(Pump([host] { return !host->results.empty(); }, 14));
    EXPECT_EQ(host->results[0], RoomResult::OpponentQuit());
}

// A departure heard while the game holds it (a move being played) waits for the game's own result.
TEST_F(RoomTest, AHeldDepartureWaitsForTheGamesResult) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomGameTable table = SeaBattleTable();
    bool holding = true;
    RoomHost* host = Matched(peer, table);
    // a fresh host with the hold, in the same room; its callbacks speak of it, not of the old one
    engine::Destroy(host->gameObject());
    driver.Step();
    engine::GameObject* go = engine::GameObject::Create("Manager");
    auto* held = go->AddComponent<RoomHost>();
    Online::RoomCallbacks cb;
    cb.onResult = [held](const RoomResult& r) { held->results.push_back(r); };
    cb.onJoined = [held] { ++held->joined; };
    cb.holdDeparture = [&holding] { return holding; };
    held->room.Configure(held, table, cb);
    held->room.Start();
    held->room.OnCountdownEnded();
    peer->Join(room);
    ASSERT_TRUE(Pump([held] { return held->room.isReadyPlay; }));
    peer->EmitWait("game:out", {{"room", room}});
    PumpFor(2);
    EXPECT_TRUE(held->results.empty());
    held->room.HandleResultOnline({"YOU LOSE", "0", "1", false, true});
    holding = false;
    PumpFor(0.3);
    ASSERT_EQ(held->results.size(), 1u);
    EXPECT_EQ(held->results[0].title, "YOU LOSE");
}

// A message whose acknowledgement failed goes out again under its own number.
TEST_F(RoomTest, ResendKeepsTheNumber) {
    GH_START_ONLINE_SERVICE(service);
    std::unique_ptr<roomtest::Peer> peer;
    RoomHost* host = Matched(peer, SeaBattleTable());
    peer->Join(room);
    ASSERT_TRUE(Pump([host] { return host->room.isReadyPlay; }));
    service.SetFaults({{"socket", {{"ack", "fail"}, {"events", {"game:play"}}}}});
    std::vector<bool> heard;
    const int seq = host->room.Send({{"base64DataCell", "cell1 2"}}, [&heard](bool ok) { heard.push_back(ok); });
    ASSERT_TRUE(Pump([&] { return heard.size() == 1; }));
    EXPECT_FALSE(heard[0]);
    service.ClearFaults();
    EXPECT_TRUE(host->room.Resend(seq));
    ASSERT_TRUE(Pump([&] { return heard.size() == 2; }));
    EXPECT_TRUE(heard[1]);
    std::vector<json> cells;
    for (const json& d : peer->Plays())
        if (d.contains("base64DataCell")) cells.push_back(d);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], cells[1]);
    EXPECT_FALSE(host->room.Resend(seq + 5));
}

}  // namespace
