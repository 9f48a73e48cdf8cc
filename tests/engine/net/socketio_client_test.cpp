/*
 * Runs SocketIoClient against a live OnlineService and checks the order of its reports, the fate
 * of acknowledgements and the rules of reconnection. Connected builds a client, attaches a
 * Recorder's handlers, connects and waits; the test then emits, or tells the service through its
 * control routes to close connections, send raw frames or withhold acks. The Recorder turns each
 * report into a short string, so a whole session can be compared as a list. Received collects acks
 * and listener calls with their thread, since acks come on the network thread and listeners,
 * unless set otherwise, on the main one. To show that something does not happen, a test drains for
 * a while and looks again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/SocketIoClient.h"
#include "tests/engine/net/NetTestUtil.h"
#include "tests/online-service/OnlineService.h"

using namespace engine;
using namespace std::chrono_literals;
using json = nlohmann::json;
using gh::test::DrainFor;
using gh::test::OnlineService;
using gh::test::WaitFor;

namespace {

// What a client reported, from whichever thread it reported it.
class Recorder {
public:
    // Handlers may call this from the network thread while the test reads on the main one, so the
    // readers take the same lock and Events() returns a copy.
    void Add(std::string e) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(e));
    }
    std::vector<std::string> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    int Count(const std::string& e) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(events_.begin(), events_.end(), e));
    }
    bool HasPrefix(const std::string& p) const {
        std::lock_guard lock(mutex_);
        for (const auto& e : events_)
            if (e.rfind(p, 0) == 0) return true;
        return false;
    }
    // The numbers of "attempt:n" in order.
    std::vector<int> Attempts() const {
        std::lock_guard lock(mutex_);
        std::vector<int> out;
        // "attempt:" has eight characters, so substr(8) is the number: "attempt:12" gives 12.
        for (const auto& e : events_)
            if (e.rfind("attempt:", 0) == 0) out.push_back(std::stoi(e.substr(8)));
        return out;
    }

    // The handlers keep a pointer to this Recorder, so it has to outlive the client; the tests
    // declare it first, and locals are destroyed in reverse order. The text of a reconnect error
    // and the time of a pong are left out, because they can vary and would spoil comparisons of
    // the full list.
    SocketIoHandlers Handlers() {
        SocketIoHandlers h;
        h.onConnected = [this] { Add("connected"); };
        h.onDisconnected = [this](const std::string& r) { Add("disconnect:" + r); };
        h.onError = [this](const std::string& m) { Add("error:" + m); };
        h.onReconnectAttempt = [this](int n) { Add("attempt:" + std::to_string(n)); };
        h.onReconnected = [this](int n) { Add("reconnected:" + std::to_string(n)); };
        h.onReconnectError = [this](const std::string&) { Add("reconnect_error"); };
        h.onReconnectFailed = [this] { Add("reconnect_failed"); };
        h.onRefused = [this](const std::string& m, const json& data) { Add("refused:" + m + " " + data.dump()); };
        h.onPing = [this] { Add("ping"); };
        h.onPong = [this](std::chrono::milliseconds) { Add("pong"); };
        return h;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

// An acknowledgement or a listener call, with the thread it ran on.
struct Received {
    std::mutex mutex;
    std::vector<json> items;
    std::vector<std::thread::id> threads;
    // Both lists grow under one lock, so items[i] and threads[i] belong to the same call.
    void Add(const json& j) {
        std::lock_guard lock(mutex);
        items.push_back(j);
        threads.push_back(std::this_thread::get_id());
    }
    size_t Size() {
        std::lock_guard lock(mutex);
        return items.size();
    }
    // Returns a copy made under the lock. An index past the end throws std::out_of_range, so tests
    // wait for Size() first.
    json At(size_t i) {
        std::lock_guard lock(mutex);
        return items.at(i);
    }
    std::thread::id ThreadAt(size_t i) {
        std::lock_guard lock(mutex);
        return threads.at(i);
    }
};

class SocketIoTest : public ::testing::Test {
protected:
    explicit SocketIoTest(OnlineService::Options o = {}) : service(o) {}

    void SetUp() override {
        MainThread::BindToCurrentThread();
        MainThread::Drain();
        GH_START_ONLINE_SERVICE(service);
    }

    // Short delays keep the reconnection tests quick. The waits of 400 and 500 ms that show that
    // no further attempt is made rely on the 300 ms maximum set here, so raising it means raising
    // them too.
    static SocketIoOptions Fast(const std::string& token) {
        SocketIoOptions o;
        o.auth = {{"token", token}};
        o.reconnectionDelay = 100ms;
        o.reconnectionDelayMax = 300ms;
        o.connectTimeout = 2s;
        return o;
    }

    std::unique_ptr<SocketIoClient> Connected(const std::string& token, Recorder& rec, SocketIoOptions o) {
        o.auth = {{"token", token}};
        auto c = std::make_unique<SocketIoClient>(service.SocketUrl(), o);
        // Handlers are set before Connect(), so that the first reports are not missed. The wait
        // below uses EXPECT because gtest's fatal assertions need a void function; a client that
        // failed to connect is still returned.
        c->SetHandlers(rec.Handlers());
        c->Connect();
        EXPECT_TRUE(WaitFor([&] { return c->IsConnected(); }, 3s)) << "not connected";
        return c;
    }
    std::unique_ptr<SocketIoClient> Connected(const std::string& token, Recorder& rec) {
        return Connected(token, rec, Fast(token));
    }

    json Sockets() { return service.State()["sockets"]; }

    OnlineService service;
};

class SocketIoPingTest : public SocketIoTest {
protected:
    // Static, because it runs as an argument of the base constructor, before this object is built.
    // With these values a silent server can be noticed after 150 + 150 = 300 ms.
    static OnlineService::Options Quick() {
        OnlineService::Options o;
        o.pingIntervalMs = 150;
        o.pingTimeoutMs = 150;
        return o;
    }
    SocketIoPingTest() : SocketIoTest(Quick()) {}
};

}  // namespace

TEST_F(SocketIoTest, ConnectsWithTheAuthToken) {
    auto login = service.ControlLogin("socket-a");
    Recorder rec;
    auto client = Connected(login.token, rec);
    EXPECT_FALSE(client->Id().empty());
    EXPECT_EQ(rec.Count("connected"), 1);
    json sockets = Sockets();
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets[0]["userId"], login.userId) << "the server took the token from the CONNECT packet";
    EXPECT_EQ(sockets[0]["id"], client->Id());
}

TEST_F(SocketIoTest, ARefusedTokenIsAnErrorAndIsNotRetried) {
    Recorder rec;
    LogCapture logs;
    SocketIoClient client(service.SocketUrl(), Fast("not-a-token"));
    client.SetHandlers(rec.Handlers());
    client.Connect();
    // The error is reported after the refusal, so once it is there both entries are in the list.
    // The exact comparison also rules out a "connected" before them.
    ASSERT_TRUE(WaitFor([&] { return rec.HasPrefix("error:"); }, 3s));
    // the data beside the message reaches the owner too
    EXPECT_EQ(rec.Events(), (std::vector<std::string>{"refused:unauthorized {\"code\":401}", "error:unauthorized"}));
    DrainFor(500ms);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_TRUE(rec.Attempts().empty());
    EXPECT_FALSE(logs.Contains("not-a-token")) << "the token reached the log";
}

TEST_F(SocketIoTest, ATokenRefusedOnAReconnectionEndsWithAFinalGiveUp) {
    auto login = service.ControlLogin("revoked");
    Recorder rec;
    auto client = Connected(login.token, rec);
    service.ControlLogin("revoked");  // a new login: the old token is no longer accepted
    // The open session outlasts the new login. The old token is judged again when the closed
    // transport makes the client reconnect with it.
    service.Control("POST", "/__control/socket/close-transport", json::object());
    ASSERT_TRUE(WaitFor([&] { return rec.Count("reconnect_failed") == 1; }, 3s)) << testing::PrintToString(rec.Events());
    // A refusal during a reconnection ends the retries: reconnect_failed comes after attempt 1,
    // although Fast sets no limit on attempts. On a first connection the same refusal ends with
    // "error" instead.
    const std::vector<std::string> want = {"connected", "disconnect:transport close", "attempt:1",
                                           "refused:unauthorized {\"code\":401}", "reconnect_error", "reconnect_failed"};
    EXPECT_EQ(rec.Events(), want);
    DrainFor(500ms);
    EXPECT_EQ(rec.Events().size(), want.size()) << "it went on after giving up";
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(SocketIoTest, APathWithoutItsTrailingSlashConnects) {
    auto login = service.ControlLogin("path");
    Recorder rec;
    SocketIoOptions o = Fast(login.token);
    o.path = "/socket.io";
    auto client = Connected(login.token, rec, o);
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(SocketIoTest, AnEventWithHalfASurrogatePairArrivesWithAReplacement) {
    auto login = service.ControlLogin("surrogate");
    Recorder rec;
    auto client = Connected(login.token, rec);
    Received got;
    client->On("chat", [&](const json& args) { got.Add(args); });
    // what a server sends for a text cut in the middle of an emoji
    service.Control("POST", "/__control/socket/raw", {{"frame", R"(42["chat","cut \ud83d",{"name":"\ud83d\ude00"},2])"}});
    ASSERT_TRUE(WaitFor([&] { return got.Size() == 1; }, 3s));
    EXPECT_EQ(got.At(0), json::array({"cut \xEF\xBF\xBD", {{"name", "\xF0\x9F\x98\x80"}}, 2}));
}

TEST_F(SocketIoTest, AnEmitLargerThanTheServerAcceptsIsRefusedAtTheCall) {
    auto login = service.ControlLogin("large");
    Recorder rec;
    auto client = Connected(login.token, rec);
    LogCapture logs;
    int acked = 0;
    // The data alone is 1,000,000 characters, and the frame adds the event name, the room and the
    // JSON around them. Emit has to refuse this itself and return false; the callback of a refused
    // emit is not called, not even with a failure.
    EXPECT_FALSE(client->Emit("game:play", {{"room", "r"}, {"data", std::string(1000000, 'x')}}, [&](const json&) { ++acked; }));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "larger than the server accepts"));
    DrainFor(300ms);
    EXPECT_EQ(acked, 0);
    EXPECT_TRUE(client->IsConnected()) << "the server ended the connection over it";
    Received acks;
    ASSERT_TRUE(client->Emit("game:out", {{"room", "none"}}, [&](const json& args) { acks.Add(args); }));
    ASSERT_TRUE(WaitFor([&] { return acks.Size() == 1; }));
    EXPECT_EQ(acks.At(0)[0]["status"], "ok");
}

TEST_F(SocketIoTest, AcksStillWaitingWhenTheConnectionEndsAreCalledWithAFailure) {
    const std::vector<std::pair<const char*, std::function<void(std::unique_ptr<SocketIoClient>&)>>> cases = {
        {"the server closes the transport",
         [&](auto&) { service.Control("POST", "/__control/socket/close-transport", json::object()); }},
        {"the client disconnects", [](auto& c) { c->Disconnect(); }},
    };
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        auto login = service.ControlLogin(std::string("pending-") + name);
        Recorder rec;
        auto client = Connected(login.token, rec);
        // The service now withholds its acks, so both emits below are still waiting when the
        // connection ends.
        service.SetFaults({{"socket", {{"ack", "drop"}}}});
        Received acks;
        ASSERT_TRUE(client->Emit("game:out", {{"room", "a"}}, [&](const json& args) { acks.Add(args); }));
        ASSERT_TRUE(client->Emit("game:out", {{"room", "b"}}, [&](const json& args) { acks.Add(args); }));
        DrainFor(200ms);
        ASSERT_EQ(acks.Size(), 0u);
        end(client);
        ASSERT_TRUE(WaitFor([&] { return acks.Size() == 2; }, 3s));
        // The failure is a bare object, whereas a reply from the server arrives as an array of
        // arguments. A callback can tell the two apart by that, and it runs once in either case.
        EXPECT_EQ(acks.At(0), json({{"error", "disconnected"}}));
        EXPECT_EQ(acks.At(1), json({{"error", "disconnected"}}));
        DrainFor(200ms);
        EXPECT_EQ(acks.Size(), 2u) << "an ack ran twice";
        service.ClearFaults();
    }

    // a destroyed client calls nothing any more, its acks included
    auto login = service.ControlLogin("pending-destroyed");
    Recorder rec;
    auto client = Connected(login.token, rec);
    service.SetFaults({{"socket", {{"ack", "drop"}}}});
    Received acks;
    ASSERT_TRUE(client->Emit("game:out", {{"room", "a"}}, [&](const json& args) { acks.Add(args); }));
    DrainFor(200ms);
    // Unlike Disconnect(), destruction does not call the waiting acks with a failure, so a
    // callback can't run after its client is gone.
    client.reset();
    DrainFor(200ms);
    EXPECT_EQ(acks.Size(), 0u);
}

TEST_F(SocketIoTest, EmitsWithAcksAndRelaysRoomEventsToTheOtherMemberOnly) {
    auto a = service.ControlLogin("room-a");
    auto b = service.ControlLogin("room-b");
    const std::string room = service.Match(a, b, 1);
    ASSERT_FALSE(room.empty());
    Recorder ra, rb;
    auto ca = Connected(a.token, ra);
    auto cb = Connected(b.token, rb);

    Received joinsAtA, playsAtA, playsAtB, outsAtA, acks;
    ca->On("game:join", [&](const json& args) { joinsAtA.Add(args); });
    ca->On("game:play", [&](const json& args) { playsAtA.Add(args); });
    ca->On("game:out", [&](const json& args) { outsAtA.Add(args); });
    cb->On("game:play", [&](const json& args) { playsAtB.Add(args); });

    // The acks of both clients go into one list. Each step waits for its ack before the next emit,
    // so the places are fixed: 0 and 1 are the joins, 2 the move, 3 the leave and 4 the refused
    // join.
    ASSERT_TRUE(ca->Emit("game:join", {{"room", room}}, [&](const json& args) { acks.Add(args); }));
    ASSERT_TRUE(WaitFor([&] { return acks.Size() == 1; }));
    EXPECT_EQ(acks.At(0), json::parse(R"([{"status":"ok","room":")" + room + "\"}]"));
    EXPECT_NE(acks.ThreadAt(0), std::this_thread::get_id()) << "acks arrive on the network thread";

    // The member already in the room hears of the second one; listeners run on the main thread.
    ASSERT_TRUE(cb->Emit("game:join", {{"room", room}}, [&](const json& args) { acks.Add(args); }));
    // The ack comes on the network thread and the join event through the main-thread queue, so
    // either may be first. The wait drains and needs both.
    ASSERT_TRUE(WaitFor([&] { return joinsAtA.Size() == 1 && acks.Size() == 2; }));
    EXPECT_EQ(joinsAtA.ThreadAt(0), std::this_thread::get_id());
    EXPECT_EQ(joinsAtA.At(0)[0]["user"]["id"], b.userId);

    ASSERT_TRUE(ca->Emit("game:play", {{"room", room}, {"data", {{"posX", 1}, {"posY", 2}}}},
                         [&](const json& args) { acks.Add(args); }));
    ASSERT_TRUE(WaitFor([&] { return playsAtB.Size() == 1 && acks.Size() == 3; }));
    EXPECT_EQ(acks.At(2), json::parse(R"([{"status":"ok"}])"));
    // The relay puts the sender's id under `user` and passes `data` on unchanged.
    EXPECT_EQ(playsAtB.At(0), json::parse(R"([{"user":{"id":)" + std::to_string(a.userId) + R"(},"data":{"posX":1,"posY":2}}])"));
    DrainFor(200ms);
    EXPECT_EQ(playsAtA.Size(), 0u) << "a move came back to its sender";

    ASSERT_TRUE(cb->Emit("game:out", {{"room", room}}, [&](const json& args) { acks.Add(args); }));
    ASSERT_TRUE(WaitFor([&] { return outsAtA.Size() == 1 && acks.Size() == 4; }));
    ASSERT_TRUE(outsAtA.At(0).is_array());
    EXPECT_FALSE(outsAtA.At(0).empty());
    EXPECT_EQ(outsAtA.At(0)[0]["user"]["id"], b.userId);

    // A room this user was not matched into is refused.
    ASSERT_TRUE(ca->Emit("game:join", {{"room", "1___2"}}, [&](const json& args) { acks.Add(args); }));
    ASSERT_TRUE(WaitFor([&] { return acks.Size() == 5; }));
    EXPECT_EQ(acks.At(4)[0]["status"], "forbidden");
}

TEST_F(SocketIoTest, ScriptedAckFaults) {
    auto a = service.ControlLogin("faults-a");
    auto b = service.ControlLogin("faults-b");
    const std::string room = service.Match(a, b, 2);
    Recorder rec;
    auto client = Connected(a.token, rec);
    Received acks;
    client->Emit("game:join", {{"room", room}}, [&](const json& args) { acks.Add(args); });
    ASSERT_TRUE(WaitFor([&] { return acks.Size() == 1; }));

    // The event list limits this fault to game:play. The ack still arrives, with the status
    // "error", so for the client it is an ordinary reply and not a failure of the connection.
    service.SetFaults({{"socket", {{"ack", "fail"}, {"events", {"game:play"}}}}});
    client->Emit("game:play", {{"room", room}, {"data", {{"isReady", true}}}}, [&](const json& args) { acks.Add(args); });
    ASSERT_TRUE(WaitFor([&] { return acks.Size() == 2; }));
    EXPECT_EQ(acks.At(1), json::parse(R"([{"status":"error"}])"));

    service.SetFaults({{"socket", {{"ack", "drop"}}}});
    client->Emit("game:play", {{"room", room}, {"data", {{"isReady", true}}}}, [&](const json& args) { acks.Add(args); });
    DrainFor(400ms);
    EXPECT_EQ(acks.Size(), 2u);

    // SetFaults replaces the earlier faults: the ack arrives again here, so the drop no longer
    // applies. The reply has to take the 300 ms delay, checked below with 50 ms of slack.
    service.SetFaults({{"socket", {{"ackDelayMs", 300}}}});
    const auto start = std::chrono::steady_clock::now();
    client->Emit("game:play", {{"room", room}, {"data", json::object()}}, [&](const json& args) { acks.Add(args); });
    ASSERT_TRUE(WaitFor([&] { return acks.Size() == 3; }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(SocketIoTest, OneListenerPerEventAndNetworkThreadDelivery) {
    auto login = service.ControlLogin("listeners");
    Recorder rec;
    SocketIoOptions o = Fast(login.token);
    o.listenerDelivery = SocketIoDelivery::NetworkThread;
    auto client = Connected(login.token, rec, o);
    Received first, second;
    client->On("hello", [&](const json& args) { first.Add(args); });
    client->On("hello", [&](const json& args) { second.Add(args); });
    service.Control("POST", "/__control/socket/emit", {{"event", "hello"}, {"args", {1, "two", {{"three", 3}}}}});
    // No drain: delivered as read.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (second.Size() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    // The loop above only sleeps and does not drain, so the event can't have come through the
    // main-thread queue.
    ASSERT_EQ(second.Size(), 1u);
    EXPECT_EQ(first.Size(), 0u) << "the replaced listener still ran";
    EXPECT_EQ(second.At(0), json::parse(R"([1,"two",{"three":3}])"));
    EXPECT_NE(second.ThreadAt(0), std::this_thread::get_id());

    client->Off("hello");
    service.Control("POST", "/__control/socket/emit", {{"event", "hello"}});
    DrainFor(200ms);
    EXPECT_EQ(second.Size(), 1u);
}

TEST_F(SocketIoTest, DropsMalformedPacketsAndStaysConnected) {
    auto login = service.ControlLogin("malformed");
    Recorder rec;
    auto client = Connected(login.token, rec);
    Received after;
    client->On("after", [&](const json& args) { after.Add(args); });
    // Shares its list with "after". If a frame for "broken" were delivered, the list would grow
    // past one item or its first item would not match.
    client->On("broken", [&](const json& args) { after.Add(args); });

    LogCapture logs;
    // The frames fail at different levels, from cut JSON to packets of no known type and
    // well-formed packets that don't belong here. The second handshake, if it were taken, would
    // set ping times of 1 ms and could soon end the session.
    const char* frames[] = {
        "42[\"broken\"",                 // cut JSON
        "42{\"not\":\"an array\"}",      // event payload of the wrong shape
        "4garbage",                      // not a Socket.IO packet
        "9",                             // not an Engine.IO packet
        "",                              // empty frame
        "43999[\"nobody asked\"]",       // acknowledgement nobody waits for
        "42/elsewhere,[\"broken\"]",     // another namespace
        "0{\"sid\":\"again\",\"pingInterval\":1,\"pingTimeout\":1}",  // a second handshake
        "451-[\"broken\",{\"_placeholder\":true,\"num\":0}]",  // binary event
    };
    for (const char* f : frames)
        ASSERT_EQ(service.Control("POST", "/__control/socket/raw", {{"frame", f}})["sent"], 1) << f;
    // Sent last as a marker: frames on one connection arrive in order, so once this event is in,
    // the client has read all the bad ones.
    service.Control("POST", "/__control/socket/emit", {{"event", "after"}, {"args", {"still here"}}});
    ASSERT_TRUE(WaitFor([&] { return after.Size() == 1; }, 3s));
    EXPECT_EQ(after.At(0), json::parse(R"(["still here"])"));
    // One message for each frame, nine in all; even the empty frame and the unasked
    // acknowledgement are logged and not skipped in silence.
    EXPECT_EQ(logs.Count("SocketIoClient dropped a malformed packet"), std::size(frames));
    EXPECT_TRUE(client->IsConnected());
    EXPECT_FALSE(rec.HasPrefix("disconnect:"));
}

TEST_F(SocketIoTest, SurvivesAServerRestartWithNumberedAttempts) {
    auto login = service.ControlLogin("restart");
    Recorder rec;
    auto client = Connected(login.token, rec);

    service.Stop();
    // Two failures show that the retries go on while the service is down. The restarted service
    // must be reachable at the old address, since the client is not given a new one.
    ASSERT_TRUE(WaitFor([&] { return rec.Count("reconnect_error") >= 2; }, 5s));
    EXPECT_FALSE(client->IsConnected());
    std::string why;
    ASSERT_TRUE(service.Restart(&why)) << why;
    ASSERT_TRUE(WaitFor([&] { return rec.Count("connected") == 2; }, 5s));

    const auto events = rec.Events();
    EXPECT_EQ(events[0], "connected");
    EXPECT_EQ(events[1], "disconnect:transport close");
    const auto attempts = rec.Attempts();
    // Two failed attempts and the one that succeeded make at least three. With attempts 1, 2 and 3
    // the list holds two reconnect_error entries and one reconnected:3, so the number reported is
    // that of the successful attempt.
    ASSERT_GE(attempts.size(), 3u);
    for (size_t i = 0; i < attempts.size(); ++i) EXPECT_EQ(attempts[i], static_cast<int>(i) + 1);
    EXPECT_EQ(rec.Count("reconnected:" + std::to_string(attempts.back())), 1);
    EXPECT_EQ(rec.Count("reconnect_error"), static_cast<int>(attempts.size()) - 1);

    // The new session works: the token is still valid for the restarted service.
    Received acks;
    ASSERT_TRUE(client->Emit("game:out", {{"room", "none"}}, [&](const json& args) { acks.Add(args); }));
    ASSERT_TRUE(WaitFor([&] { return acks.Size() == 1; }));
    EXPECT_EQ(acks.At(0)[0]["status"], "ok");
}

TEST_F(SocketIoTest, AClosedTransportReconnectsAtOnce) {
    auto login = service.ControlLogin("transport");
    Recorder rec;
    auto client = Connected(login.token, rec);
    service.Control("POST", "/__control/socket/close-transport", json::object());
    ASSERT_TRUE(WaitFor([&] { return rec.Count("connected") == 2; }, 3s));
    EXPECT_EQ(rec.Count("reconnected:1"), 1);
    // The service is still up, so the first attempt succeeds and no second number is used.
    EXPECT_EQ(rec.Attempts(), std::vector<int>{1});
}

TEST_F(SocketIoTest, AServerDisconnectIsNotRetried) {
    auto login = service.ControlLogin("kicked");
    Recorder rec;
    auto client = Connected(login.token, rec);
    // Here the server ends the Socket.IO session itself. Unlike a closed transport, this is taken
    // as final: the client reports it and makes no attempt to return.
    service.Control("POST", "/__control/socket/disconnect", json::object());
    ASSERT_TRUE(WaitFor([&] { return rec.HasPrefix("disconnect:"); }, 3s));
    EXPECT_EQ(rec.Count("disconnect:io server disconnect"), 1);
    DrainFor(400ms);
    EXPECT_TRUE(rec.Attempts().empty());
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(SocketIoTest, ClientDisconnectEmitRulesAndTeardown) {
    auto login = service.ControlLogin("teardown");
    Recorder rec;
    auto client = Connected(login.token, rec);

    LogCapture logs;
    // The client is connected, so these two are refused for the name alone: "connect" is reserved
    // by Socket.IO, and an empty name can't address a listener.
    EXPECT_FALSE(client->Emit("connect", json::object()));
    EXPECT_FALSE(client->Emit("", json::object()));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "not an event name"));

    client->Disconnect();
    ASSERT_TRUE(WaitFor([&] { return rec.HasPrefix("disconnect:"); }, 3s));
    EXPECT_EQ(rec.Count("disconnect:io client disconnect"), 1);
    EXPECT_FALSE(client->IsConnected());
    // The name is valid this time, but there is no session. The result is false again, now with a
    // warning instead of an error.
    EXPECT_FALSE(client->Emit("game:play", {{"room", "r"}}));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "not connected"));
    ASSERT_TRUE(WaitFor([&] { return Sockets().empty(); }, 2s)) << "the server still holds the socket";
    DrainFor(300ms);
    EXPECT_TRUE(rec.Attempts().empty());

    // It can connect again, and destroying a connected client is quick and silent afterwards.
    client->Connect();
    ASSERT_TRUE(WaitFor([&] { return client->IsConnected(); }, 3s));
    // Taken just before the destruction, so an equal count afterwards shows that the destructor
    // reports no disconnect, unlike the Disconnect() above.
    const size_t before = rec.Events().size();
    const auto start = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    DrainFor(200ms);
    EXPECT_EQ(rec.Events().size(), before);
    ASSERT_TRUE(WaitFor([&] { return Sockets().empty(); }, 2s));
}

TEST_F(SocketIoTest, GivesUpAfterTheAllowedAttemptsAndReportsBadAddresses) {
    const std::string url = service.SocketUrl();
    service.Stop();
    Recorder rec;
    SocketIoOptions o = Fast("t");
    o.reconnectionAttempts = 2;
    SocketIoClient client(url, o);
    client.SetHandlers(rec.Handlers());
    client.Connect();
    ASSERT_TRUE(WaitFor([&] { return rec.Count("reconnect_failed") == 1; }, 5s));
    const std::vector<std::string> want = {"attempt:1", "reconnect_error", "attempt:2", "reconnect_error", "reconnect_failed"};
    auto events = rec.Events();
    // The first connection fails as "error" and is not counted as an attempt, so two allowed
    // attempts give 1 + 5 = 6 reports. The text of the first one is left open, so it is checked by
    // its prefix and the other five are compared exactly.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].rfind("error:", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(events.begin() + 1, events.end()), want);

    Recorder bad;
    LogCapture logs;
    SocketIoClient nowhere("ftp://127.0.0.1:1", Fast("t"));
    nowhere.SetHandlers(bad.Handlers());
    nowhere.Connect();
    ASSERT_TRUE(WaitFor([&] { return bad.HasPrefix("error:bad address"); }, 2s));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "unsupported scheme"));
}

TEST_F(SocketIoPingTest, AnswersPingsAndEndsTheSessionOnPingTimeout) {
    auto login = service.ControlLogin("pings");
    Recorder rec;
    auto client = Connected(login.token, rec);
    ASSERT_TRUE(WaitFor([&] { return rec.Count("pong") >= 2; }, 3s));
    EXPECT_GE(rec.Count("ping"), 2);

    // The paused service sends no more pings, and the client has to notice that by its own clock.
    // It should take about 300 ms from the last ping, so the 1500 ms bound below leaves wide room.
    service.Pause();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitFor([&] { return rec.HasPrefix("disconnect:"); }, 3s));
    EXPECT_EQ(rec.Count("disconnect:ping timeout"), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    service.Resume();
    // Attempts made during the pause may have failed, so the test waits for the second "connected"
    // and not for a certain attempt number.
    ASSERT_TRUE(WaitFor([&] { return rec.Count("connected") == 2; }, 5s));
}

TEST(SocketIoTls, ConnectsOverWssOnlyToATrustedServer) {
    MainThread::BindToCurrentThread();
    OnlineService::Options so;
    so.tls = true;
    OnlineService service(so);
    GH_START_ONLINE_SERVICE(service);
    auto login = service.ControlLogin("tls");
    ASSERT_FALSE(login.token.empty());
    ASSERT_EQ(service.SocketUrl().rfind("wss://", 0), 0u);

    SocketIoOptions o;
    o.auth = {{"token", login.token}};
    // With reconnection off, a failed connection is reported without retries following it.
    o.reconnection = false;
    o.connectTimeout = 3s;
    o.caFile = service.CaFile();
    Recorder rec;
    SocketIoClient trusted(service.SocketUrl(), o);
    trusted.SetHandlers(rec.Handlers());
    trusted.Connect();
    ASSERT_TRUE(WaitFor([&] { return trusted.IsConnected(); }, 3s)) << testing::PrintToString(rec.Events());
    Received acks;
    trusted.Emit("game:out", {{"room", "x"}}, [&](const json& a) { acks.Add(a); });
    ASSERT_TRUE(WaitFor([&] { return acks.Size() == 1; }));

    // The other options stay those of the trusted client, token included, so the missing CA file
    // is what makes the difference.
    o.caFile.clear();
    Recorder refused;
    SocketIoClient untrusted(service.SocketUrl(), o);
    untrusted.SetHandlers(refused.Handlers());
    untrusted.Connect();
    ASSERT_TRUE(WaitFor([&] { return refused.HasPrefix("error:"); }, 3s));
    EXPECT_FALSE(untrusted.IsConnected());
    EXPECT_NE(refused.Events()[0].find("certificate"), std::string::npos) << refused.Events()[0];
}
