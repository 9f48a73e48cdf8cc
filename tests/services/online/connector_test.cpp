// The online client against the local service: login, socket, user updates, reports, leaving a
// room, and each way a login or lookup can fail.
#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "framework/encoder/ByteEncoder.h"
#include "tests/online-service/OnlineService.h"
#include "tests/services/online/OnlineTestSupport.h"

using namespace MultiplayerGames;
using json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

class ConnectorTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        GH_START_ONLINE_SERVICE(service);
        UseService(service.BaseUrl());
    }

    // The boot: the profile holder, whose start creates the client and so the login.
    ApiConnector* Boot() {
        profile = CreateProfileHolder();
        driver.Step();
        ApiConnector* client = ApiConnector::_instance.get();
        EXPECT_NE(client, nullptr);
        return client;
    }
    bool LoginEnds(ApiConnector* client) { return Pump([client] { return client->isConnectedApi; }); }
    bool SocketUp() {
        return Pump([] {
            auto* h = SocketManagerVexa::_instance.get();
            return h && h->socket && h->socket->IsConnected();
        });
    }
    json User(int id) {
        const json state = service.State();
        for (const auto& u : state["users"])
            if (u["id"] == id) return u;
        return nullptr;
    }
    // The service's sockets of one user.
    int SocketsOf(int id) {
        int n = 0;
        const json state = service.State();
        for (const auto& s : state["sockets"])
            if (s["userId"] == id) ++n;
        return n;
    }
    std::vector<json> RequestsTo(const std::string& method, const std::string& prefix) {
        std::vector<json> out;
        const json requests = service.Requests();
        for (const auto& r : requests)
            if (r["method"] == method && r["path"].get<std::string>().rfind(prefix, 0) == 0) out.push_back(r);
        return out;
    }

    gh::test::OnlineService service;
    GameHManager* profile = nullptr;
};

}  // namespace

TEST_F(ConnectorTest, AFreshDeviceLogsInConnectsAndSendsItsRegion) {
    ApiConnector* client = Boot();
    ASSERT_TRUE(LoginEnds(client));
    Remember(client->accessTokenApi);
    ASSERT_TRUE(client->accessTokenApi.has_value());
    ASSERT_TRUE(client->userId.has_value());
    const int id = std::stoi(*client->userId);
    EXPECT_EQ(profile->nameBluePlayer, "Player" + *client->userId);
    EXPECT_EQ(client->nameTimeZone, "(UTC+07:00) Asia/Ho_Chi_Minh");
    EXPECT_TRUE(engine::Prefs::HasKey(ApiConnector::LastCallTimeKey));

    // The socket opens with the token; the region step sent the platform's region.
    ASSERT_TRUE(SocketUp());
    EXPECT_TRUE(SocketManagerVexa::_instance->isConnected.load());
    EXPECT_EQ(SocketsOf(id), 1);
    ASSERT_TRUE(Pump([&] { return User(id)["lang"] == "VN"; }, 5s));
    EXPECT_EQ(engine::Prefs::GetString(GameHManager::RegionNameKey), "VN");
    EXPECT_EQ(profile->spriteBluePlayer, profile->GetFlagSprite("VN"));

    // Nothing but the login went out before the login's reply; every later request carried its token.
    const json requests = service.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0]["method"], "POST");
    EXPECT_EQ(requests[0]["path"], "/api/v1/users/device");
    EXPECT_FALSE(requests[0]["token"].get<bool>());
    for (size_t i = 1; i < requests.size(); ++i) {
        EXPECT_TRUE(requests[i]["token"].get<bool>()) << requests[i].dump();
        EXPECT_EQ(requests[i]["userId"], id) << requests[i].dump();
    }
    EXPECT_EQ(RequestsTo("PUT", "/api/v1/users/").size(), 1u);
}

TEST_F(ConnectorTest, AKnownUserTakesNameAndFlagFromTheReply) {
    service.Control("POST", "/__control/login", {{"device_id", DeviceId()}, {"name", "Nguyễn \"Bé\""}, {"lang", "JP"}});
    ApiConnector* client = Boot();
    ASSERT_TRUE(LoginEnds(client));
    Remember(client->accessTokenApi);
    EXPECT_EQ(profile->nameBluePlayer, "Nguyễn \"Bé\"");
    ASSERT_NE(profile->spriteBluePlayer, nullptr);
    EXPECT_EQ(profile->spriteBluePlayer, profile->GetFlagSprite("JP"));
    // First run with the service's flag: the platform region is stored and nothing is sent.
    PumpFor(300ms);
    EXPECT_EQ(engine::Prefs::GetString(GameHManager::RegionNameKey), "VN");
    EXPECT_TRUE(RequestsTo("PUT", "/api/v1/users/").empty());
}

TEST_F(ConnectorTest, AFailedLoginSendsNoUserUpdate) {
    service.SetFaults({{"http", json::array({{{"path", "/api/v1/users/device"}, {"action", "status"}, {"status", 401}}})}});
    ApiConnector* client = Boot();
    ASSERT_TRUE(LoginEnds(client));
    PumpFor(300ms);  // the region step runs once the attempt has ended
    EXPECT_FALSE(client->accessTokenApi.has_value());
    EXPECT_EQ(SocketManagerVexa::_instance.get(), nullptr);
    client->HandleApiCancelMatching();
    profile->UpdatePlayerNameUser("Bob");
    PumpFor(200ms);
    EXPECT_EQ(log.Count("User update skipped: no user id yet"), 3u);  // region, matching, name
    const json requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u) << requests.dump();
    EXPECT_EQ(requests[0]["path"], "/api/v1/users/device");
}

TEST_F(ConnectorTest, TwoLoginsLeaveOneClient) {
    ApiConnector* client = Boot();
    ASSERT_TRUE(LoginEnds(client));
    ASSERT_TRUE(SocketUp());
    const int id = std::stoi(*client->userId);
    Remember(client->accessTokenApi);
    std::shared_ptr<engine::SocketIoClient> first = SocketManagerVexa::_instance->socket;

    client->HandleCallApi();
    ASSERT_TRUE(Pump([&] { return SocketManagerVexa::_instance->socket != first; }));
    Remember(client->accessTokenApi);
    EXPECT_TRUE(Pump([&] { return !first->IsConnected(); }, 3s));  // closed, not left beside the new one
    ASSERT_TRUE(SocketUp());
    ASSERT_TRUE(Pump([&] { return SocketsOf(id) == 1; }, 3s));
    PumpFor(200ms);
    EXPECT_EQ(SocketsOf(id), 1);
}

TEST_F(ConnectorTest, LeavingARoomEmitsOutAndResetsMatching) {
    ApiConnector* client = Boot();
    ASSERT_TRUE(LoginEnds(client));
    Remember(client->accessTokenApi);
    const int id = std::stoi(*client->userId);

    // Without a socket client nothing at all is sent.
    ASSERT_TRUE(Pump([] { return SocketManagerVexa::_instance.get() != nullptr; }));
    std::shared_ptr<engine::SocketIoClient> held = SocketManagerVexa::_instance->socket;
    SocketManagerVexa::_instance->socket.reset();
    PumpFor(300ms);
    service.ClearRequests();
    client->HandleOutRoom();
    PumpFor(300ms);
    EXPECT_TRUE(service.Requests().empty());
    SocketManagerVexa::_instance->socket = held;
    ASSERT_TRUE(SocketUp());

    // In matchmaking, then out of the room.
    service.Api("GET", "/api/v1/users/find-user-online?game_id=3", *client->accessTokenApi);
    ASSERT_EQ(User(id)["matching"], 1);
    client->roomId = "1___2";
    log.Clear();
    client->HandleOutRoom();
    ASSERT_TRUE(Pump([&] { return User(id)["matching"] == 0; }));
    EXPECT_EQ(User(id)["timezone"], "(UTC+07:00) Asia/Ho_Chi_Minh");
    ASSERT_TRUE(Pump([&] { return log.Contains("\"status\":\"ok\""); }));  // the ack, logged
    EXPECT_EQ(RequestsTo("PUT", "/api/v1/users/" + std::to_string(id)).size(), 1u);
}

TEST_F(ConnectorTest, AReportWithQuotesArrivesIntact) {
    ApiConnector* client = Boot();
    ASSERT_TRUE(LoginEnds(client));
    Remember(client->accessTokenApi);
    const std::string text = "He said \"hi\" \\ then left.\nXin chào {\"x\": 1}";
    client->HandleGetServerApi(text);
    ASSERT_TRUE(Pump([&] { return !service.State()["reports"].empty(); }));
    const json report = service.State()["reports"][0];
    EXPECT_EQ(report["title"], "ReportForm");
    EXPECT_EQ(report["content"], text);
}

TEST_F(ConnectorTest, FailedLoginsEndTheAttempt) {
    struct Case {
        const char* name;
        json fault;  // for POST /api/v1/users/device
        bool success;
        bool token;
    };
    const std::vector<Case> cases = {
        {"401", {{"action", "status"}, {"status", 401}}, false, false},
        {"500", {{"action", "status"}, {"status", 500}}, false, false},
        {"not JSON", {{"action", "nonJson"}}, false, false},
        {"no data", {{"action", "noData"}}, false, false},
        {"data not an object", {{"action", "reply"}, {"body", {{"data", "x"}}}}, false, false},
        {"no token", {{"action", "reply"}, {"body", {{"data", {{"user", {{"id", 7}}}}}}}}, false, false},
        {"no user", {{"action", "reply"}, {"body", {{"data", {{"access_token", "tok-no-user-0001"}}}}}}, true, true},
        {"past the time-out", {{"action", "delay"}, {"delayMs", 3000}}, false, false},
    };
    engine::Settings::Set("http_timeout_seconds", "1");
    bool modeScreen = true;
    ApiConnector::modeScreenExists = [&modeScreen] { return modeScreen; };
    ApiConnector* client = engine::GameObject::Create("Client")->AddComponent<ApiConnector>();
    ASSERT_TRUE(LoginEnds(client));  // the creation's own login
    Remember(client->accessTokenApi);
    tokens.push_back("tok-no-user-0001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client->accessTokenApi.reset();
        client->userId = "42";
        json rule = c.fault;
        rule["path"] = "/api/v1/users/device";
        rule["times"] = 1;
        service.SetFaults({{"http", json::array({rule})}});
        int calls = 0;
        bool result = !c.success;
        client->HandleCallApi([&](bool ok) {
            ++calls;
            result = ok;
        });
        ASSERT_TRUE(Pump([&] { return calls > 0; }, 5s));
        EXPECT_EQ(result, c.success);
        EXPECT_TRUE(client->isConnectedApi);
        EXPECT_EQ(client->accessTokenApi.has_value(), c.token);
        EXPECT_EQ(client->userId, "42");  // no user in the reply: the old one stays
    }

    // A failure while no mode screen is live ends the attempt without the callback.
    modeScreen = false;
    service.SetFaults({{"http", json::array({{{"path", "/api/v1/users/device"}, {"action", "status"}, {"status", 500}}})}});
    int calls = 0;
    client->HandleCallApi([&](bool) { ++calls; });
    PumpFor(600ms);
    EXPECT_EQ(calls, 0);
}

TEST_F(ConnectorTest, ASocketServerOnAnotherHostIsRefused) {
    struct Case {
        const char* name;
        json lookup;
    };
    const std::vector<Case> cases = {
        {"foreign host", {{"data", json::array({{{"url", "ws://example.com:" + std::to_string(service.Port())}}})}}},
        {"not a socket address", {{"data", json::array({{{"url", "ftp://127.0.0.1/"}}})}}},
        {"no url", {{"data", json::array({json::object()})}}},
        {"no data", json::object()},
    };
    ApiConnector* client = engine::GameObject::Create("Client")->AddComponent<ApiConnector>();
    ASSERT_TRUE(LoginEnds(client));
    Remember(client->accessTokenApi);
    ASSERT_TRUE(SocketUp());
    SocketManagerVexa* holder = SocketManagerVexa::_instance.get();
    holder->socket.reset();  // so a new client would show
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.SetFaults({{"http", json::array({{{"path", "/api/v1/servers/socket"}, {"action", "reply"}, {"body", c.lookup}, {"times", 1}}})}});
        service.ClearRequests();
        client->HandleCallApi();
        ASSERT_TRUE(Pump([&] { return RequestsTo("GET", "/api/v1/servers/socket").size() == 1; }));
        PumpFor(300ms);
        Remember(client->accessTokenApi);
        EXPECT_EQ(holder->socket, nullptr);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "example.com"));
}

TEST_F(ConnectorTest, AnEmptyTokenKeepsTheOldClient) {
    ApiConnector* client = Boot();
    ASSERT_TRUE(LoginEnds(client));
    Remember(client->accessTokenApi);
    ASSERT_TRUE(SocketUp());
    SocketManagerVexa* holder = SocketManagerVexa::_instance.get();
    auto old = holder->socket;
    const auto token = client->accessTokenApi;
    client->accessTokenApi = "";
    holder->ConnectSocket(service.SocketUrl());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ApiConnector.Instance hoặc accessTokenApi chưa được khởi tạo."));
    EXPECT_EQ(holder->socket, old);
    PumpFor(200ms);
    EXPECT_TRUE(old->IsConnected());
    client->accessTokenApi = token;
}

TEST_F(ConnectorTest, AStoppedServiceShowsOnePopupAtTheFourthAttempt) {
    int popups = 0;
    engine::Templates::Register(SocketManagerVexa::kDefaultPopup, [&popups] {
        ++popups;
        return engine::GameObject::Create("Popup");
    });
    ApiConnector* client = Boot();
    ASSERT_TRUE(LoginEnds(client));
    Remember(client->accessTokenApi);
    ASSERT_TRUE(SocketUp());
    service.Stop();
    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(Pump([&] { return log.Contains("Reconnecting: attempt = " + std::to_string(attempt)); }, 20s));
        PumpFor(100ms);
        EXPECT_EQ(popups, attempt >= 4 ? 1 : 0);
    }
    EXPECT_TRUE(SocketManagerVexa::_instance->isConnected.load());  // never cleared
}

TEST(ConnectorOfflineTest, WithoutAUsableServiceTheLoginEndsAtOnce) {
    struct Case {
        const char* name;
        std::string url, key;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"no base address", "", gh::test::OnlineService::kTestLoginKey, "no service address is set (service_url)"},
        {"no key", "https://play.example.org", "", "(service_login_key) is not set"},
        {"short key", "https://play.example.org", "0123456789abcdef0123456789abcde", "is not 32 bytes"},
        {"plain http elsewhere", "http://play.example.org", gh::test::OnlineService::kTestLoginKey, "must use https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onlinetest::ResetOnlineState();
        RegisterOnlineServices();
        testsupport::Driver driver;
        engine::LogCapture log;
        if (!c.url.empty()) engine::Settings::Set("service_url", c.url);
        if (!c.key.empty()) engine::Settings::Set("service_login_key", c.key);
        int calls = 0;
        bool result = true;
        ApiConnector::modeScreenExists = [] { return true; };
        ApiConnector* client = ApiConnector::Instance();
        client->HandleCallApi([&](bool ok) {
            ++calls;
            result = ok;
        });
        EXPECT_TRUE(client->isConnectedApi);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(result);
        EXPECT_EQ(log.Count("running offline"), 2u);  // one line per attempt (creation and call)
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.line));
        // Without a usable address later requests go nowhere and say nothing more.
        if (ApiConnector::BaseAddress().empty()) {
            log.Clear();
            client->HandleApiCancelMatching();
            client->HandleGetServerApi("a report");
            driver.Step(3);
            EXPECT_TRUE(log.Entries().empty());
        }
        onlinetest::ResetOnlineState();
    }
}

TEST(ConnectorOfflineTest, NoUserUpdateBeforeALogin) {
    onlinetest::ResetOnlineState();
    testsupport::Driver driver;
    engine::LogCapture log;
    engine::Settings::Set("service_url", "https://play.example.org");
    ApiConnector* client = engine::GameObject::Create("Client")->AddComponent<ApiConnector>();
    log.Clear();
    client->HandleApiCancelMatching();
    client->UpdateUser(nullptr, {{"name", "Bob"}});
    EXPECT_EQ(log.Count("User update skipped: no user id yet"), 2u);
    EXPECT_FALSE(log.Contains("requesting"));
    onlinetest::ResetOnlineState();
}
