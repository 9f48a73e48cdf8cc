// The next-game panel leaves the online room when pressed in a scene marked online, and sends
// nothing from an offline one (against the local online service).
#include "engine/ui/Widgets.h"
#include "framework/sceneflow/SceneFlowTemplates.h"
#include "framework/sceneflow/SceneManager.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/GameOverDialog.h"
#include "hub/widgets/SelectRandomGame.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/online-service/OnlineService.h"
#include "tests/services/online/OnlineTestSupport.h"

using namespace MultiplayerGames;
using json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Wins a game against a local online service, presses the next-game panel and then reads the
// service's own record of the user to see whether the room was left. SetUp starts the service,
// loads a two-game catalogue and pumps until both the API client and the socket are connected,
// because WinAndJump sends a request with the client's token. A test chooses the online case by
// setting the flag before WinAndJump, since the Declarer scene reads it while it is being built.
class NextGameOnlineTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        GH_START_ONLINE_SERVICE(service);
        UseService(service.BaseUrl());
        GameManager::Reset();
        // With Declarer being played, OtherGame is the one other entry, so the random pick has a
        // known result that WinAndJump can assert.
        GameInfo::LoadFromText(R"({"gameList": [{"name": "Declarer", "modes": 34}, {"name": "OtherGame", "modes": 34}]})");
        // The lambda captures this, so the flag is read at each scene load and not at
        // registration.
        engine::SceneRegistry::Register("Declarer", [this](engine::Scene&) {
            WidgetScene::CreatePlayingCanvas();
            if (online) engine::GameObject::Create("OnlineMode")->AddComponent<IsOnlineMode>()->isOnlineMode = true;
        });
        engine::SceneRegistry::Register("OtherGame", [](engine::Scene&) {});
        Orvex::RegisterSceneFlowTemplates();
        RegisterWidgetTemplates();
        CreateProfileHolder();
        driver.Step();
        client = ApiConnector::_instance.get();
        ASSERT_NE(client, nullptr);
        ASSERT_TRUE(Pump([this] { return client->isConnectedApi; }));
        Remember(client->accessTokenApi);
        // Manager and socket are looked up afresh on each try, because either may still be null in
        // the first frames.
        ASSERT_TRUE(Pump([] {
            auto* h = SocketManagerVexa::_instance.get();
            return h && h->socket && h->socket->IsConnected();
        }));
        id = std::stoi(*client->userId);
    }
    void TearDown() override {
        GameInfo::Reset();
        OnlineTest::TearDown();
    }
    // An unknown id gives a null json. Indexing that yields null, which equals neither 0 nor 1, so
    // the callers' comparisons fail without throwing.
    json User() {
        const json state = service.State();
        for (const auto& u : state["users"])
            if (u["id"] == id) return u;
        return nullptr;
    }
    // In matchmaking and in a room, a game is won and the dialog's next-game panel pressed.
    void WinAndJump() {
        // The search request sets the user's matching to 1, which gives the later checks a value
        // that leaving can change to 0.
        service.Api("GET", "/api/v1/users/find-user-online?game_id=3", *client->accessTokenApi);
        ASSERT_EQ(User()["matching"], 1);
        client->roomId = "1___2";
        ASSERT_TRUE(driver.LoadScene("Declarer"));
        GameManager::StartGame();
        GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0);
        driver.Step(3);
        GameOverDialog* d = GameOverDialog::Instance.get();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->selectRandomGame->nameGame, "OtherGame");
        // Cleared just before the press, so the requests and log lines found afterwards are not
        // those of the setup or the win.
        service.ClearRequests();
        log.Clear();
        d->selectRandomGame->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>()->Press();
    }

    gh::test::OnlineService service;
    ApiConnector* client = nullptr;
    int id = 0;
    bool online = false;
};

TEST_F(NextGameOnlineTest, FromAnOnlineSceneTheJumpLeavesTheRoom) {
    online = true;
    // An ASSERT inside WinAndJump returns from that method alone; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(WinAndJump());
    ASSERT_TRUE(Pump([&] { return User()["matching"] == 0; }));
    ASSERT_TRUE(Pump([&] { return log.Contains("\"status\":\"ok\""); }));  // the "game:out" answer, logged
    ASSERT_TRUE(Pump([] { return Orvex::SceneManager::GetActiveSceneName() == "OtherGame"; }));
}

TEST_F(NextGameOnlineTest, FromAnOfflineSceneTheJumpSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(WinAndJump());
    ASSERT_TRUE(Pump([] { return Orvex::SceneManager::GetActiveSceneName() == "OtherGame"; }));
    // Pumping goes on after the scene change so that a late request would still be recorded before
    // its absence is checked.
    PumpFor(300ms);
    EXPECT_EQ(User()["matching"], 1);
    for (const auto& r : service.Requests()) EXPECT_NE(r["method"], "PUT") << r.dump();
}

}  // namespace
