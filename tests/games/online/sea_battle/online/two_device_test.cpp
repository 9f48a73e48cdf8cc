// Two devices, each a process with its own data folder and device id, play the online sea battle
// through the local online service: one sinks the other's fleet, and both must agree on every
// shot and on who won.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "games/online/room/GameOverOnline.h"
#include "games/online/sea_battle/CellShipBattle.h"
#include "games/online/sea_battle/GridBattleshipOnline.h"
#include "games/online/sea_battle/SceneValues.h"
#include "games/online/sea_battle/ShipShipBattle.h"
#include "games/online/sea_battle/scene.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/online/room/RoomTestSupport.h"
#include "tests/games/online/sea_battle/online/SeaBattleOnlineSupport.h"
#include "tests/support/Peer.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::SeaBattle;
using testsupport::PeerProcess;
using testsupport::PeerRole;
using testsupport::PeerSignals;

namespace {

class TwoDeviceSeaBattleTest : public seabattletest::SeaBattleOnlineTest {
protected:
    void SetUp() override {
        SeaBattleOnlineTest::SetUp();
        driver.SetWallClockPacing(true);
    }
    bool Within(double seconds, const std::function<bool()>& pred) { return driver.WaitUntilSeconds(pred, seconds); }
    std::optional<std::string> Await(const PeerSignals& s, const std::string& name, const std::function<bool()>& otherAlive,
                                     double seconds = 40) {
        Within(seconds, [&] { return s.Has(name) || !otherAlive(); });
        return s.Get(name);
    }
    bool LogIn(const std::string& url, const std::string& deviceId) {
        engine::Device::SetUniqueId(deviceId);
        engine::Settings::Set("service_url", url);
        engine::Settings::Set("service_login_key", gh::test::OnlineService::kTestLoginKey);
        Profile();
        ApiConnector::Instance();
        return Within(15, [] {
            auto* s = SocketManagerVexa::_instance.get();
            return s && s->socket && s->socket->IsConnected() && ApiConnector::Instance()->userId.has_value();
        });
    }
    // The peer process started and logged in, this device logged in, and the two matched into a
    // room the peer reads from "room"; the peer's user id in `peerId`.
    void MatchWithPeer(PeerProcess& peer, int& peerId) {
        std::string why;
        ASSERT_TRUE(peer.Start(&why)) << why;
        const PeerSignals& s = peer.Signals();
        auto alive = [&] { return !peer.Exited(); };
        ASSERT_TRUE(LogIn(service.BaseUrl(), "parent-device"));
        const auto id = Await(s, "peer-user", alive);
        ASSERT_TRUE(id) << peer.Log();
        peerId = std::stoi(*id);
        s.Put("room", service.ControlMatch(std::stoi(*ApiConnector::Instance()->userId), peerId));
    }
    // A win here and a loss on the peer, every shot played alike on both (one's red grid is the
    // other's blue grid), and the peer's own test passed.
    static void ExpectAgreedWin(const PeerSignals& s, PeerProcess& peer) {
        EXPECT_EQ(s.Get("parent-title"), "YOU WIN");
        EXPECT_EQ(s.Get("peer-title"), "YOU LOSE");
        EXPECT_EQ(s.Get("parent-red"), s.Get("peer-blue"));
        EXPECT_EQ(s.Get("parent-blue"), s.Get("peer-red"));
        EXPECT_TRUE(peer.Succeeds(20));
    }
    static std::string Cells(engine::Transform* holder) {
        std::ostringstream out;
        for (engine::Transform* child : holder->children())
            if (auto* c = child->gameObject()->GetComponent<CellShipBattle>(); c && c->isClicked)
                out << c->pos.x << c->pos.y << (c->isHited ? "h" : "m") << ";";
        return out.str();
    }
    // One device's match: the winner fires at the red fleet it received, the loser at water.
    struct Hooks {
        std::function<void()> saved;                 // after this device saved
        std::function<void(double sinceAttack)> tick;  // every frame of the attack
        bool silent = false;                         // never fires: the timer fires for it at "0"
        bool missFirst = false;                      // fires once at water before its targets
    };
    void PlaySide(const PeerSignals& s, const std::string& me, bool winner, const std::function<bool()>& otherAlive,
                  const Hooks& hooks) {
        ASSERT_TRUE(Await(s, "room", otherAlive));
        ApiConnector::Instance()->roomId = *s.Get("room");
        ASSERT_TRUE(driver.LoadScene(SceneValues::kOnlineSceneName));
        GridBattleshipOnline* m = GridBattleshipOnline::Instances.get();
        ASSERT_NE(m, nullptr);
        s.Put(me + "-first", m->isPlayer1sTurn ? "1" : "0");
        ASSERT_TRUE(Within(15, [] { return GameManager::IsPlaying(); }));
        ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
        ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
        if (hooks.saved) hooks.saved();
        ASSERT_TRUE(Within(40, [m] { return m->isAttackPhase && m->fleetApplied; })) << me << " never got the other fleet";
        const double attack = engine::Time::realtimeSinceStartup;
        std::vector<Cell> targets;
        std::vector<Cell> red;
        for (const auto& go : m->listShipRed)
            for (Cell c : go->GetComponent<ShipShipBattle>()->listCell) red.push_back(c);
        for (int x = 0; x < kGridHeight; ++x)
            for (int y = 0; y < kGridWidth; ++y)
                if (ShipCovers(red, {x, y}) == winner) targets.push_back({x, y});
        if (hooks.missFirst)
            for (int x = 0; x < kGridHeight && targets.size() == red.size(); ++x)
                for (int y = 0; y < kGridWidth; ++y)
                    if (!ShipCovers(red, {x, y})) {
                        targets.insert(targets.begin(), Cell{x, y});
                        break;
                    }
        size_t next = 0;
        ASSERT_TRUE(Within(180, [&] {
            if (m->room.isShowedResult) return true;
            if (hooks.tick) hooks.tick(engine::Time::realtimeSinceStartup - attack);
            if (!hooks.silent && m->isPlayer1sTurn && m->isAttackPhase && !m->isPrepare && !m->LocalShotBlocked() &&
                !m->AnyShellFlying() && next < targets.size()) {
                const Cell c = targets[next++];
                driver.TapWorld(m->listCellRed->GetChild(c.x * kGridWidth + c.y)->position());
            }
            return false;
        })) << me << " saw no result";
        // the other side's departure must not replace this result
        Within(3, [] { return false; });
        s.Put(me + "-title", m->gameOverOnline->winnerTitle->text);
        s.Put(me + "-red", Cells(m->listCellRed.get()));
        s.Put(me + "-blue", Cells(m->listCell.get()));
    }
    gh::test::OnlineService service;
};

TEST_F(TwoDeviceSeaBattleTest, AFullMatchEndsInAWinAndALossThatAgree) {
    GH_START_ONLINE_SERVICE(service);
    PeerProcess peer({.test = "TwoDeviceSeaBattleTest.Peer_Loses", .serviceUrl = service.BaseUrl()});
    int peerId = 0;
    ASSERT_NO_FATAL_FAILURE(MatchWithPeer(peer, peerId));
    const PeerSignals& s = peer.Signals();
    auto alive = [&] { return !peer.Exited(); };
    const int own = std::stoi(*ApiConnector::Instance()->userId);
    ASSERT_NO_FATAL_FAILURE(PlaySide(s, "parent", true, alive, Hooks{}));
    ASSERT_TRUE(Await(s, "peer-blue", alive)) << peer.Log();
    // the lower id fired first, on both devices
    EXPECT_EQ(s.Get("parent-first"), own < peerId ? "1" : "0");
    EXPECT_NE(s.Get("parent-first"), s.Get("peer-first"));
    ExpectAgreedWin(s, peer);
}

// The same match through the service's faults: the loser's transport closes as the fleets are
// exchanged (it joins again and gets what it missed), then shots are not relayed for a while,
// then their acknowledgements fail for a while. The match still ends alike on both devices.
TEST_F(TwoDeviceSeaBattleTest, AMatchThroughLostMessagesStillAgrees) {
    GH_START_ONLINE_SERVICE(service);
    PeerProcess peer({.test = "TwoDeviceSeaBattleTest.Peer_Loses", .serviceUrl = service.BaseUrl()});
    int peerId = 0;
    ASSERT_NO_FATAL_FAILURE(MatchWithPeer(peer, peerId));
    const PeerSignals& s = peer.Signals();
    auto alive = [&] { return !peer.Exited(); };
    int stage = 0;
    Hooks hooks;
    hooks.saved = [&] {
        ASSERT_TRUE(Await(s, "peer-saved", alive));
        service.Control("POST", "/__control/socket/close-transport", {{"userId", peerId}});
    };
    hooks.tick = [&](double t) {
        if (stage == 0 && t > 1) {
            service.SetFaults({{"socket", {{"dropRelay", true}, {"events", {"game:play"}}}}});
            ++stage;
        } else if (stage == 1 && t > 6) {
            service.SetFaults({{"socket", {{"ack", "fail"}, {"events", {"game:play"}}}}});
            ++stage;
        } else if (stage == 2 && t > 11) {
            service.ClearFaults();
            ++stage;
        }
    };
    ASSERT_NO_FATAL_FAILURE(PlaySide(s, "parent", true, alive, hooks));
    EXPECT_EQ(stage, 3);
    EXPECT_TRUE(log.Contains("resending"));  // the lost shots went out again
    ASSERT_TRUE(Await(s, "peer-blue", alive, 60)) << peer.Log();
    ExpectAgreedWin(s, peer);
}

// A player who never fires: at its timer's "0" a random cell is fired at for it, and that shot is
// played on both devices alike.
TEST_F(TwoDeviceSeaBattleTest, ASilentPlayersRandomShotIsPlayedOnBoth) {
    GH_START_ONLINE_SERVICE(service);
    PeerProcess peer({.test = "TwoDeviceSeaBattleTest.Peer_Loses", .serviceUrl = service.BaseUrl(), .params = {{"silent", "1"}}});
    int peerId = 0;
    ASSERT_NO_FATAL_FAILURE(MatchWithPeer(peer, peerId));
    const PeerSignals& s = peer.Signals();
    auto alive = [&] { return !peer.Exited(); };
    Hooks hooks;
    hooks.missFirst = true;
    ASSERT_NO_FATAL_FAILURE(PlaySide(s, "parent", true, alive, hooks));
    ASSERT_TRUE(Await(s, "peer-blue", alive)) << peer.Log();
    // the silent side fired at least once, by its timer
    EXPECT_FALSE(s.Get("parent-blue").value_or("").empty());
    ExpectAgreedWin(s, peer);
}

TEST_F(TwoDeviceSeaBattleTest, Peer_Loses) {
    GH_PEER_ONLY();
    const PeerSignals s = PeerRole::Signals();
    ASSERT_TRUE(LogIn(PeerRole::ServiceUrl(), PeerRole::DeviceId()));
    s.Put("peer-user", *ApiConnector::Instance()->userId);
    Hooks hooks;
    hooks.saved = [&s] { s.Put("peer-saved"); };
    hooks.silent = PeerRole::Param("silent") == "1";
    PlaySide(s, "peer", false, [] { return true; }, hooks);
}

}  // namespace
