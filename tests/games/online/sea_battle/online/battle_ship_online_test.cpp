// The online sea battle: against the substitute opponent on one device, and against a scripted
// second member of the room through the local online service (fleet exchange, shots both ways,
// departures, time-outs, service faults).
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "framework/encoder/ByteEncoder.h"
#include "games/online/room/GameOverOnline.h"
#include "games/online/sea_battle/BulletBattleShip.h"
#include "games/online/sea_battle/CellShipBattle.h"
#include "games/online/sea_battle/GridBattleshipOnline.h"
#include "games/online/sea_battle/SceneValues.h"
#include "games/online/sea_battle/ShipShipBattle.h"
#include "games/online/sea_battle/scene.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/online/room/HostilePeer.h"
#include "tests/games/online/room/RoomTestSupport.h"
#include "tests/games/online/sea_battle/SeaBattleTestSupport.h"
#include "tests/games/online/sea_battle/online/SeaBattleOnlineSupport.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::SeaBattle;
using roomtest::json;

namespace {

// The scripted opponent's fleet, as its device would send it.
std::vector<SerializedShipData> PeerFleet() {
    auto ship = [](const char* name, std::vector<SerializedCell> cells) {
        return SerializedShipData{name, std::move(cells), {0, 0, 0}, {0, 0, 0}};
    };
    return {ship("Ship1x5", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), ship("Ship1x4", {{0, 2}, {1, 2}, {2, 2}, {3, 2}}),
            ship("Ship1x3", {{6, 0}, {7, 0}, {8, 0}}), ship("Ship1x3_1", {{6, 4}, {6, 5}, {6, 6}}), ship("Ship1x2", {{0, 6}, {1, 6}})};
}

std::string Payload(const std::vector<SerializedShipData>& fleet) {
    return Orvex::ByteEncoder::ToUnSafeBase64(*Orvex::ByteEncoder::ToBytes(fleet));
}

std::string CellName(Cell c) { return "cell" + std::to_string(c.x) + " " + std::to_string(c.y); }

class BattleShipOnlineTest : public seabattletest::SeaBattleOnlineTest {
protected:
    void Load() {
        ASSERT_TRUE(driver.LoadScene(SceneValues::kOnlineSceneName));
        m = GridBattleshipOnline::Instances.get();
        ASSERT_NE(m, nullptr);
    }
    // A substitute's room on this device alone: own id 4, the substitute 5.
    void LoadSubstitute() {
        Profile();
        ApiConnector::Instance()->userId = "4";
        ApiConnector::Instance()->roomId = "4___5";
        SocketManagerVexa::Instances()->isFakeOnline = true;
        ASSERT_NO_FATAL_FAILURE(Load());
    }
    // The app and a scripted peer matched into one room, the scene loaded, both in the room.
    // `peerFirst`: the peer logs in first, so it has the smaller id and moves first.
    void LoadMatched(bool peerFirst = false) {
        if (peerFirst) peer = std::make_unique<roomtest::Peer>(service, "peer-device");
        ASSERT_TRUE(Connect());
        if (!peerFirst) peer = std::make_unique<roomtest::Peer>(service, "peer-device");
        ASSERT_TRUE(peer->Connected());
        room = service.Match(OwnLogin(), peer->login);
        ASSERT_FALSE(room.empty());
        ApiConnector::Instance()->roomId = room;
        ASSERT_NO_FATAL_FAILURE(Load());
        ASSERT_TRUE(OwnJoinAcknowledged(m->room));
        EXPECT_EQ(peer->Join(room)[0]["status"], "ok");
        ASSERT_TRUE(Pump([this] { return m->room.isReadyPlay; }, kJoinWaitSeconds, "the peer's join relayed to the app"));
    }
    bool Started() { return driver.WaitUntil([] { return GameManager::IsPlaying(); }, 400); }
    // The peer has saved; its fleet follows once the app's own readiness came.
    void PeerSaves() { peer->Play(room, {{"isPrepareAttack", false}}); }
    void PeerSendsFleet(const std::vector<SerializedShipData>& fleet = PeerFleet()) { peer->Play(room, {{"base64Data", Payload(fleet)}}); }
    std::vector<json> PeerPlaysWith(const char* field) {
        std::vector<json> out;
        for (const json& d : peer->Plays())
            if (d.contains(field)) out.push_back(d);
        return out;
    }
    CellShipBattle* CellOf(bool blue, Cell c) { return seabattletest::GridCell(*m, blue, c); }
    bool LocalMayFire() {
        return m->isPlayer1sTurn && m->isAttackPhase && !m->isPrepare && !m->LocalShotBlocked() && !m->AnyShellFlying();
    }
    // The match running and a random own fleet saved.
    void StartAndSave() {
        ASSERT_TRUE(Started());
        ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
        ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
    }
    // Both fleets saved and exchanged: the attack is on.
    void ReachAttack() {
        ASSERT_NO_FATAL_FAILURE(StartAndSave());
        PeerSaves();
        PeerSendsFleet();
        ASSERT_TRUE(Pump([this] { return m->isAttackPhase && m->fleetApplied; }));
    }
    // The local player may fire; an opponent who starts has fired at water first.
    void ReachLocalShot() {
        if (!m->isPlayer1sTurn) {
            peer->Play(room, {{"base64DataCell", CellName(Water(true)[0])}});
            ASSERT_TRUE(Pump([this] { return LocalMayFire(); }, 15));
        }
        ASSERT_TRUE(Pump([this] { return LocalMayFire(); }, 15));
    }
    void Fire(Cell c) { driver.TapWorld(CellOf(false, c)->transform()->position()); }
    std::vector<Cell> FleetCells(bool blue) {
        std::vector<Cell> out;
        for (const auto& go : blue ? m->listShip : m->listShipRed)
            for (Cell c : go->GetComponent<ShipShipBattle>()->listCell) out.push_back(c);
        return out;
    }
    std::vector<Cell> Water(bool blue) { return seabattletest::WaterAround(FleetCells(blue)); }
    std::string Title() { return m->gameOverOnline && m->gameOverOnline->winnerTitle ? m->gameOverOnline->winnerTitle->text : ""; }
    // Plays the local side until the result: the local player fires at `targets` in order.
    void PlaySubstituteGame(const std::vector<Cell>& targets) {
        size_t next = 0;
        ASSERT_TRUE(driver.WaitUntil([&] {
            if (m->room.isShowedResult) return true;
            if (LocalMayFire() && next < targets.size()) Fire(targets[next++]);
            return false;
        }, 60000));
    }

    GridBattleshipOnline* m = nullptr;
    std::unique_ptr<roomtest::Peer> peer;
    std::string room;
};

// ---- the substitute opponent ----

TEST_F(BattleShipOnlineTest, AgainstTheSubstituteToAWin) {
    ASSERT_NO_FATAL_FAILURE(LoadSubstitute());
    EXPECT_TRUE(m->isPlayer1sTurn);  // 4 is below 5
    ASSERT_NO_FATAL_FAILURE(StartAndSave());
    EXPECT_TRUE(m->waitRedPlayer->activeSelf());
    driver.StepSeconds(0.9);
    EXPECT_FALSE(m->isAttackPhase);
    ASSERT_TRUE(driver.WaitUntil([this] { return m->isAttackPhase; }, 200));  // 1 to 5 s after saving
    EXPECT_FALSE(m->waitRedPlayer->activeSelf());
    std::set<std::pair<int, int>> red;
    for (Cell c : FleetCells(false)) red.insert({c.x, c.y});
    EXPECT_EQ(red.size(), 17u);
    ASSERT_NO_FATAL_FAILURE(PlaySubstituteGame(FleetCells(false)));
    EXPECT_EQ(Title(), "YOU WIN");
    EXPECT_EQ(m->gameOverOnline->blueScore->text, "1");
    for (const auto& go : m->listShipRed) EXPECT_TRUE(go->activeSelf());
    // no shot after the result
    const int fired = [&] {
        int n = 0;
        for (int x = 0; x < kGridHeight; ++x)
            for (int y = 0; y < kGridWidth; ++y) n += CellOf(true, {x, y})->isClicked;
        return n;
    }();
    driver.StepSeconds(20);
    int after = 0;
    for (int x = 0; x < kGridHeight; ++x)
        for (int y = 0; y < kGridWidth; ++y) after += CellOf(true, {x, y})->isClicked;
    EXPECT_EQ(after, fired);
}

TEST_F(BattleShipOnlineTest, AgainstTheSubstituteToALoss) {
    engine::Random::InitState(5);
    ASSERT_NO_FATAL_FAILURE(LoadSubstitute());
    ASSERT_TRUE(Started());
    // the placement runs out: a random layout, saved 0.5 s after "0"
    driver.StepSeconds(20.2);
    EXPECT_EQ(m->countdown->text, "0");
    for (const auto& go : m->listShip) EXPECT_TRUE(go->GetComponent<ShipShipBattle>()->IsValidPos);
    EXPECT_TRUE(m->isAttackPhase);  // placement input is over
    EXPECT_FALSE(m->waitRedPlayer->activeSelf());
    driver.StepSeconds(0.4);
    EXPECT_TRUE(m->waitRedPlayer->activeSelf());
    ASSERT_NO_FATAL_FAILURE(PlaySubstituteGame(Water(false)));
    EXPECT_EQ(Title(), "YOU LOSE");
    for (const auto& go : m->listShip) EXPECT_NEAR(go->GetComponent<engine::SpriteRenderer>()->color.a, 1, 1e-4f);
}

// After the opponent's miss the turn comes back at the outcome, as the shell lands; the local
// player may fire only 2.5 s later, as after a shell of its own.
TEST_F(BattleShipOnlineTest, AfterTheOpponentsMissThePlayerWaitsAsAfterItsOwnShot) {
    ASSERT_NO_FATAL_FAILURE(LoadSubstitute());
    ASSERT_NO_FATAL_FAILURE(StartAndSave());
    ASSERT_TRUE(driver.WaitUntil([this] { return m->isAttackPhase && LocalMayFire(); }, 300));
    const std::vector<Cell> water = Water(false);
    ASSERT_FALSE(water.empty());
    Fire(water[0]);
    ASSERT_TRUE(driver.WaitUntil([this] { return !m->isPlayer1sTurn; }, 150)) << "the local miss kept the turn";
    // the substitute fires (again after each hit) until it misses
    ASSERT_TRUE(driver.WaitUntil([this] { return m->isPlayer1sTurn || m->room.isShowedResult; }, 3000));
    ASSERT_FALSE(m->room.isShowedResult);
    int frames = 0;
    ASSERT_TRUE(driver.WaitUntil([&] { return LocalMayFire() || (++frames, false); }, 150));
    EXPECT_GE(frames * driver.frameSeconds, GridBattleshipOnline::kWaitingFire - 0.1);
    EXPECT_LE(frames * driver.frameSeconds, GridBattleshipOnline::kWaitingFire + 0.2);
}

// The result panel: the loser's side greyed, the winner's badge plain white and enlarged.
TEST_F(BattleShipOnlineTest, TheResultTurnsTheWinnersBadgeWhite) {
    ASSERT_NO_FATAL_FAILURE(LoadSubstitute());
    ASSERT_TRUE(Started());
    for (bool blueWins : {true, false}) {
        SCOPED_TRACE(blueWins ? "blue wins" : "red wins");
        m->room.isShowedResult = false;
        if (blueWins)
            m->HandleResultOnline("YOU WIN", "1", "0", true, false);
        else
            m->HandleResultOnline("YOU LOSE", "0", "1", false, true);
        driver.Step(2);
        GameOverOnline* panel = m->gameOverOnline.get();
        ASSERT_NE(panel, nullptr);
        engine::Image* winner = (blueWins ? panel->blueLogo : panel->redLogo).get();
        engine::Image* loser = (blueWins ? panel->redLogo : panel->blueLogo).get();
        EXPECT_EQ(winner->color, engine::Color::white());
        EXPECT_EQ(loser->color, GameOverOnline::HexToColor(GameOverOnline::kLoserGrey));
        EXPECT_FLOAT_EQ(winner->transform()->localScale().x, GameOverOnline::kLargeLogo);
    }
}

// The local player who does nothing: at "0" a random red cell is fired at for them.
TEST_F(BattleShipOnlineTest, ASilentLocalPlayerFiresAtRandomAtZero) {
    ASSERT_NO_FATAL_FAILURE(LoadSubstitute());
    ASSERT_NO_FATAL_FAILURE(StartAndSave());
    ASSERT_TRUE(driver.WaitUntil([this] { return m->isAttackPhase && m->isPlayer1sTurn; }, 200));
    // the timer started with the turn change, 0.25 s before its tint ended
    EXPECT_EQ(m->countdown->text, "Your's Turn");
    driver.StepSeconds(2.6);
    EXPECT_EQ(m->countdown->text, "15");
    driver.StepSeconds(14.5);
    int fired = 0;
    for (int x = 0; x < kGridHeight; ++x)
        for (int y = 0; y < kGridWidth; ++y) fired += CellOf(false, {x, y})->isClicked;
    EXPECT_EQ(fired, 0);
    driver.StepSeconds(0.3);
    EXPECT_EQ(m->countdown->text, "0");
    fired = 0;
    for (int x = 0; x < kGridHeight; ++x)
        for (int y = 0; y < kGridWidth; ++y) fired += CellOf(false, {x, y})->isClicked;
    EXPECT_EQ(fired, 1);
}

// ---- against a scripted member of the room ----

TEST_F(BattleShipOnlineTest, FleetsAreExchangedAndShotsPlayedOnBothSides) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched());
    const bool localFirst = OwnId() < peer->login.userId;
    EXPECT_EQ(m->isPlayer1sTurn, localFirst);
    ASSERT_NO_FATAL_FAILURE(StartAndSave());
    ASSERT_TRUE(Pump([this] { return !PeerPlaysWith("isPrepareAttack").empty(); }));
    EXPECT_FALSE(m->isAttackPhase);
    // a re-join's readiness after the peer's save does not undo it
    PeerSaves();
    peer->Play(room, {{"isReady", true}});
    ASSERT_TRUE(Pump([this] { return m->isAttackPhase; }));
    EXPECT_FALSE(m->isPrepare);
    // the app's fleet came over and rebuilds the same footprints on the other side
    ASSERT_TRUE(Pump([this] { return !PeerPlaysWith("base64Data").empty(); }));
    const auto bytes = Orvex::ByteEncoder::FromUnSafeBase64(PeerPlaysWith("base64Data")[0]["base64Data"].get<std::string>());
    ASSERT_TRUE(bytes);
    const auto records = Orvex::ByteEncoder::FromBytes<std::vector<SerializedShipData>>(*bytes);
    ASSERT_TRUE(records);
    std::vector<std::string> names;
    for (const auto& go : m->listShip) names.push_back(go->name());
    EXPECT_EQ(CheckReceivedFleet(*records, names), std::nullopt);
    for (size_t i = 0; i < records->size(); ++i) {
        const auto& cells = m->listShip[i]->GetComponent<ShipShipBattle>()->listCell;
        ASSERT_EQ((*records)[i].listCell.size(), cells.size());
        for (size_t k = 0; k < cells.size(); ++k) EXPECT_EQ((*records)[i].listCell[k], (SerializedCell{cells[k].x, cells[k].y}));
    }
    // no local shot before the opponent's fleet is in
    EXPECT_TRUE(m->LocalShotBlocked());
    PeerSendsFleet();
    ASSERT_TRUE(Pump([this] { return m->fleetApplied; }));
    EXPECT_EQ(FleetCells(false)[0], (Cell{0, 0}));

    if (!localFirst) {
        // an out-of-turn forged shot at a red cell is not ours to take; the opponent misses
        peer->Play(room, {{"base64DataCell", "cell9 9"}});
        const Cell miss = Water(true)[0];
        peer->Play(room, {{"base64DataCell", CellName(miss)}});
        ASSERT_TRUE(Pump([&] { return CellOf(true, miss)->isClicked; }));
        ASSERT_TRUE(Pump([this] { return m->isPlayer1sTurn && m->isAttackPhase; }));
    }
    // a shot while it is the app's turn, from the peer, is dropped
    const Cell blueShip = FleetCells(true)[0];
    peer->Play(room, {{"base64DataCell", CellName(blueShip)}});
    PumpFor(0.5);
    EXPECT_FALSE(CellOf(true, blueShip)->isClicked);
    // the app sinks the whole red fleet: every shot goes to the peer
    const std::vector<Cell> targets = FleetCells(false);
    size_t next = 0;
    ASSERT_TRUE(Pump([&] {
        if (m->room.isShowedResult) return true;
        if (LocalMayFire() && next < targets.size()) Fire(targets[next++]);
        return false;
    }, 120));
    EXPECT_EQ(Title(), "YOU WIN");
    const auto shots = PeerPlaysWith("base64DataCell");
    std::vector<std::string> sent;
    for (const json& d : shots) sent.push_back(d["base64DataCell"]);
    ASSERT_EQ(sent.size(), targets.size());
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(sent[i], CellName(targets[i]));
    ASSERT_TRUE(Pump([this] { return peer->Count("game:out") == 1; }));
}

// The opponent's first shot can come before this side's attack phase has begun (after a
// reconnection during the fleet exchange, say): it waits for the phase and is played then, rather
// than being dropped while the service has already acknowledged it.
TEST_F(BattleShipOnlineTest, AShotBeforeTheAttackPhaseWaitsForIt) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched(true));
    ASSERT_FALSE(m->isPlayer1sTurn);
    ASSERT_NO_FATAL_FAILURE(StartAndSave());
    const Cell miss = Water(true)[0];
    peer->Play(room, {{"base64DataCell", CellName(miss)}});
    PumpFor(0.5);
    EXPECT_FALSE(CellOf(true, miss)->isClicked);
    PeerSaves();
    PeerSendsFleet();
    ASSERT_TRUE(Pump([&] { return CellOf(true, miss)->isClicked; }, 20));
    ASSERT_TRUE(Pump([this] { return m->isPlayer1sTurn && m->isAttackPhase; }, 20));
    EXPECT_FALSE(log.Contains("a shot outside the opponent's turn"));
}

TEST_F(BattleShipOnlineTest, ABadFleetEndsTheMatchAsAConnectionFailure) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched());
    ASSERT_NO_FATAL_FAILURE(StartAndSave());
    PeerSaves();
    ASSERT_TRUE(Pump([this] { return m->isAttackPhase; }));
    auto fleet = PeerFleet();
    fleet[4].listCell = {{0, 6}, {0, 5}, {0, 4}};  // a two-cell ship of three cells
    PeerSendsFleet(fleet);
    ASSERT_TRUE(Pump([this] { return m->room.isShowedResult; }));
    EXPECT_EQ(Title(), Online::kCantConnectTitle);
    EXPECT_FALSE(m->fleetApplied);
}

TEST_F(BattleShipOnlineTest, LeavingDuringPlacementWinsForTheOther) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched());
    ASSERT_TRUE(Started());
    peer->EmitWait("game:out", {{"room", room}});
    ASSERT_TRUE(Pump([this] { return m->room.isShowedResult; }));
    EXPECT_EQ(Title(), Online::kOpponentQuitTitle);
}

// "game:out" in the attack: the quit-win 1 s later; heard while a shot is still being played, it
// waits for that shot's outcome.
TEST_F(BattleShipOnlineTest, LeavingDuringTheAttackWinsOnceTheShotInPlayIsDone) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched());
    ASSERT_NO_FATAL_FAILURE(ReachAttack());
    ASSERT_NO_FATAL_FAILURE(ReachLocalShot());
    Fire(Water(false)[0]);
    const double shot = engine::Time::realtimeSinceStartup;
    peer->EmitWait("game:out", {{"room", room}});
    ASSERT_TRUE(Pump([this] { return m->room.isShowedResult; }, 10));
    // not before the shot's outcome (2 s after it)
    EXPECT_GE(engine::Time::realtimeSinceStartup - shot, 1.99);
    EXPECT_TRUE(CellOf(false, Water(false)[0])->missShot->activeSelf());
    EXPECT_EQ(Title(), Online::kOpponentQuitTitle);
}

// A saved device does not wait for ever for an opponent that never saves.
TEST_F(BattleShipOnlineTest, TheWaitForTheOpponentsSaveIsBounded) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched());
    ASSERT_NO_FATAL_FAILURE(StartAndSave());
    driver.StepSeconds(GridBattleshipOnline::kPrepareWaitSeconds - 1);
    EXPECT_FALSE(m->room.isShowedResult);
    EXPECT_TRUE(m->waitRedPlayer->activeSelf());
    driver.StepSeconds(1.5);
    ASSERT_TRUE(m->room.isShowedResult);
    EXPECT_EQ(Title(), Online::kOpponentQuitTitle);
    EXPECT_TRUE(PeerPlaysWith("base64Data").empty());  // the own fleet never left
}

// A shot whose acknowledgement fails is sent again under its number; the peer sees it twice,
// and the local player may fire again once it is through.
TEST_F(BattleShipOnlineTest, AFailedShotAcknowledgementIsResent) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched());
    ASSERT_NO_FATAL_FAILURE(ReachAttack());
    ASSERT_NO_FATAL_FAILURE(ReachLocalShot());
    service.SetFaults({{"socket", {{"ack", "fail"}, {"events", {"game:play"}}}}});
    const Cell hit = FleetCells(false)[0];
    Fire(hit);
    ASSERT_TRUE(Pump([this] { return PeerPlaysWith("base64DataCell").size() >= 2; }, 10));
    EXPECT_TRUE(m->isWaittingResponseSocket);
    service.ClearFaults();
    ASSERT_TRUE(Pump([this] { return !m->isWaittingResponseSocket; }, 10));
    const auto shots = PeerPlaysWith("base64DataCell");
    EXPECT_EQ(shots.front(), shots.back());  // the same number each time
    // the hit keeps the turn and the next shot goes out
    ASSERT_TRUE(Pump([this] { return LocalMayFire(); }, 10));
    EXPECT_FALSE(m->room.isShowedResult);
}

// The opponent who stops firing: 13 s after its timer shows "0" the local player wins.
TEST_F(BattleShipOnlineTest, ASilentOpponentQuitsThirteenSecondsAfterZero) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched());
    ASSERT_NO_FATAL_FAILURE(ReachAttack());
    if (m->isPlayer1sTurn) {
        ASSERT_TRUE(Pump([this] { return LocalMayFire(); }, 10));
        Fire(Water(false)[0]);
        ASSERT_TRUE(Pump([this] { return !m->isPlayer1sTurn && m->isAttackPhase; }, 10));
    }
    ASSERT_TRUE(Pump([this] { return m->countdown->text == "0"; }, 25));
    const double zero = engine::Time::realtimeSinceStartup;
    ASSERT_TRUE(Pump([this] { return m->room.isShowedResult; }, 20));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - zero, 13, 0.3);
    EXPECT_EQ(Title(), Online::kOpponentQuitTitle);
}

// The status request after a placement time-out asks for no device id.
TEST_F(BattleShipOnlineTest, TheStatusRequestAsksForNoDeviceId) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    const int own = OwnId();
    ApiConnector::Instance()->roomId = std::to_string(own) + "___" + std::to_string(own + 1);
    SocketManagerVexa::Instances()->isFakeOnline = true;
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_TRUE(Started());
    service.ClearRequests();
    driver.StepSeconds(25.5);
    ASSERT_TRUE(Pump([&] {
        for (const auto& r : service.Requests())
            if (r["method"] == "GET" && r["path"].get<std::string>().find("/api/v1/users/" + std::to_string(own + 1)) == 0) return true;
        return false;
    }));
    for (const auto& r : service.Requests()) {
        const std::string all = r.dump();
        EXPECT_EQ(all.find("device_id"), std::string::npos) << all;
    }
}

}  // namespace

// ---- timers against what the person does ----

// The saved fleet is the one on the board, also when RANDOM and SAVE come in the placement's last
// second, and the emptied tray is gone once it is saved.
TEST_F(BattleShipOnlineTest, ASaveInTheLastSecondKeepsThePlacedFleet) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched());
    ASSERT_TRUE(Started());
    ASSERT_TRUE(Pump([this] { return m->countdown->text == "1"; }, 25));
    PumpFor(0.7);
    ASSERT_EQ(m->countdown->text, "1");
    ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
    ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
    const std::vector<Cell> placed = FleetCells(true);
    EXPECT_FALSE(m->bgListShipBlue->gameObject()->activeInHierarchy());
    // past the time-out's own layout and save
    PumpFor(1.5);
    EXPECT_EQ(FleetCells(true), placed);
    PeerSaves();
    PeerSendsFleet();
    ASSERT_TRUE(Pump([this] { return !PeerPlaysWith("base64Data").empty(); }));
    const auto bytes = Orvex::ByteEncoder::FromUnSafeBase64(PeerPlaysWith("base64Data")[0]["base64Data"].get<std::string>());
    ASSERT_TRUE(bytes);
    const auto records = Orvex::ByteEncoder::FromBytes<std::vector<SerializedShipData>>(*bytes);
    ASSERT_TRUE(records);
    std::vector<Cell> sent;
    for (const auto& r : *records)
        for (const auto& c : r.listCell) sent.push_back({c.x, c.y});
    EXPECT_EQ(sent, placed);
    EXPECT_EQ(FleetCells(true), placed);
    EXPECT_FALSE(m->bgListShipBlue->gameObject()->activeInHierarchy());
}

// The random shot for a silent player comes at its own timer's "0", never while it still counts:
// for the first mover and for the one whose turn comes after the other's miss.
TEST_F(BattleShipOnlineTest, NoShotIsFiredForThePlayerBeforeItsTimersZero) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched());
    ASSERT_TRUE(Started());
    ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
    ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
    PeerSaves();
    PeerSendsFleet();
    ASSERT_TRUE(Pump([this] { return m->isAttackPhase && m->fleetApplied; }));
    auto firedAtRed = [this] {
        int n = 0;
        for (int x = 0; x < kGridHeight; ++x)
            for (int y = 0; y < kGridWidth; ++y) n += CellOf(false, {x, y})->isClicked;
        return n;
    };
    auto awaitZero = [&](int firedBefore) {
        bool early = false;
        ASSERT_TRUE(Pump([&] {
            if (m->countdown->text == "0") return true;
            early = early || firedAtRed() != firedBefore;
            return false;
        }, 25));
        EXPECT_FALSE(early) << "a shot went out while the timer still ran";
        PumpFor(0.1);
        EXPECT_EQ(firedAtRed(), firedBefore + 1);
    };
    if (m->isPlayer1sTurn) {
        ASSERT_NO_FATAL_FAILURE(awaitZero(0));
    } else {
        // the peer takes a few seconds, then misses: the app's timer starts from its turn
        PumpFor(6);
        const Cell miss = Water(true)[0];
        peer->Play(room, {{"base64DataCell", CellName(miss)}});
        ASSERT_TRUE(Pump([this] { return m->isPlayer1sTurn && m->isAttackPhase; }));
        ASSERT_NO_FATAL_FAILURE(awaitZero(0));
    }
}

// A fleet laid out whole by "0" is the one the time-out saves, whether the person's SAVE comes
// just after "0" or not at all; an unfinished one is laid out at random and saved 0.5 s later.
struct TimeOutCase {
    const char* name;
    bool random;     // RANDOM pressed in the last second
    bool saveAfter;  // SAVE pressed 0.2 s after "0"
};
class PlacementTimeOutTest : public BattleShipOnlineTest, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(PlacementTimeOutTest, KeepsAWholeFleet) {
    const TimeOutCase c = GetParam();
    {
        GH_START_ONLINE_SERVICE(service);
        ASSERT_NO_FATAL_FAILURE(LoadMatched());
        ASSERT_TRUE(Started());
        ASSERT_TRUE(Pump([this] { return m->countdown->text == "1"; }, 25));
        if (c.random) {
            ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
        }
        const std::vector<Cell> placed = FleetCells(true);
        ASSERT_TRUE(Pump([this] { return m->countdown->text == "0"; }, 3));
        PumpFor(0.2);
        if (c.saveAfter) {
            ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
        }
        ASSERT_TRUE(Pump([this] { return !PeerPlaysWith("isPrepareAttack").empty(); }, 2));
        EXPECT_FALSE(m->bgListShipBlue->gameObject()->activeInHierarchy());
        if (c.random)
            EXPECT_EQ(FleetCells(true), placed);
        else
            EXPECT_NE(FleetCells(true), placed);
        PeerSaves();
        PeerSendsFleet();
        ASSERT_TRUE(Pump([this] { return !PeerPlaysWith("base64Data").empty(); }));
        const auto bytes = Orvex::ByteEncoder::FromUnSafeBase64(PeerPlaysWith("base64Data")[0]["base64Data"].get<std::string>());
        ASSERT_TRUE(bytes);
        const auto records = Orvex::ByteEncoder::FromBytes<std::vector<SerializedShipData>>(*bytes);
        ASSERT_TRUE(records);
        std::vector<Cell> sent;
        for (const auto& r : *records)
            for (const auto& cell : r.listCell) sent.push_back({cell.x, cell.y});
        EXPECT_EQ(sent, FleetCells(true));
        std::vector<std::string> names;
        for (const auto& go : m->listShip) names.push_back(go->name());
        EXPECT_EQ(CheckReceivedFleet(*records, names), std::nullopt);
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, PlacementTimeOutTest,
                         ::testing::Values(TimeOutCase{"SaveJustAfterZero", true, true}, TimeOutCase{"NoSave", true, false},
                                           TimeOutCase{"NothingPlaced", false, false}),
                         [](const ::testing::TestParamInfo<TimeOutCase>& i) { return std::string(i.param.name); });

// A hostile peer through the service in its own turn of the attack: everything the room layer
// must refuse, carrying a shot at a blue ship, then malformed shots and fleets of this game;
// nothing lands, both ends stay up, and the match then plays out to the result both agree on.
TEST_F(BattleShipOnlineTest, AHostilePeerChangesNothingAndTheMatchStillEndsInAgreement) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(LoadMatched(true));  // the peer has the smaller id: it fires first
    ASSERT_NO_FATAL_FAILURE(ReachAttack());
    ASSERT_FALSE(m->isPlayer1sTurn);
    const Cell blueShip = FleetCells(true)[0];
    roomtest::Hostile hostile{service, *peer, room, OwnId()};
    hostile.SendAll({{"base64DataCell", CellName(blueShip)}});
    for (const json& bad : {json{{"base64DataCell", ""}}, json{{"base64DataCell", 7}}, json{{"base64DataCell", "cell10 0"}},
                            json{{"base64DataCell", "cell-1 3"}}, json{{"base64DataCell", "cell3"}}, json{{"base64DataCell", "cellx y"}},
                            json{{"base64DataCell", CellName(blueShip)}, {"base64Data", Payload(PeerFleet())}},
                            json{{"base64Data", "not a fleet"}}, json{{"base64Data", Payload(PeerFleet())}}, json::array({1, 2}), json("cell0 0")})
        peer->Play(room, bad);
    PumpFor(1.5);
    int shotAt = 0;
    for (Cell c : FleetCells(true)) shotAt += CellOf(true, c)->isClicked ? 1 : 0;
    EXPECT_EQ(shotAt, 0);
    EXPECT_FALSE(m->isPlayer1sTurn);
    EXPECT_FALSE(m->room.isShowedResult);
    EXPECT_EQ(FleetCells(false)[0], (Cell{0, 0}));  // the honest fleet stands
    hostile.ExpectUp();
    roomtest::Hostile::ExpectRefusalsLogged(log);
    EXPECT_TRUE(log.Contains("no such cell: dropped"));
    EXPECT_TRUE(log.Contains("a second fleet from the opponent: dropped"));

    // the honest match: the peer misses, the app sinks the red fleet
    const Cell miss = Water(true)[0];
    peer->Play(room, {{"base64DataCell", CellName(miss)}});
    ASSERT_TRUE(Pump([&] { return CellOf(true, miss)->isClicked; }));
    const std::vector<Cell> targets = FleetCells(false);
    size_t next = 0;
    ASSERT_TRUE(Pump([&] {
        if (m->room.isShowedResult) return true;
        if (LocalMayFire() && next < targets.size()) Fire(targets[next++]);
        return false;
    }, 120));
    PumpFor(1);
    EXPECT_EQ(Title(), "YOU WIN");
    std::vector<std::string> sent;
    for (const json& d : PeerPlaysWith("base64DataCell")) sent.push_back(d["base64DataCell"]);
    ASSERT_EQ(sent.size(), targets.size());
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(sent[i], CellName(targets[i]));
    hostile.ExpectUp();
}
