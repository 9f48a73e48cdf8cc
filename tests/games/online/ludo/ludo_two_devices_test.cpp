// Online Ludo between two devices, each a process of its own through the local online service:
// scripted rolls (the same faces on both sides), set-up positions applied alike on both, and the
// token squares of both devices compared with a model of the game after every turn.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "hub/modescreen/ModeScreenScene.h"
#include "tests/games/online/ludo/LudoOnlineSupport.h"
#include "tests/online-service/OnlineService.h"
#include "tests/support/Peer.h"

using namespace ludotest;
using gh::test::OnlineService;
using testsupport::PeerProcess;
using testsupport::PeerRole;
using testsupport::PeerSignals;

namespace {

constexpr DiceColor kBlue = DiceColor::Blue, kGreen = DiceColor::Green;

// One turn of the script, by the side with the lower or the higher id.
struct Turn {
    enum class Does { Pass, Tap, AutoMove, BringOut };
    bool lower;
    int face;  // index 0..5
    Does does;
    int token = -1;
};
struct Placement {
    bool lower;
    int token, pos;
};
// What happens to the match after the script.
enum class Ending { Result, SilentHigher, HigherLeaves, Forged };
struct Game {
    std::vector<Placement> setUp;
    std::vector<Turn> turns;
    Ending ending = Ending::Result;
    std::string lowerTitle, higherTitle;  // the results shown, when the game ends in one
    int closeTransportAtTurn = -1;        // the parent closes its own transport as that turn begins
};

using Does = Turn::Does;

// The lower id's tokens four cells from its colour's end of the ring and one home-ward capture;
// the higher id brings a token out and moves; the lower id's six finishes.
const Game kEndgame{
    {{true, 0, 47}, {true, 1, kLastIndex}, {true, 2, kLastIndex}, {true, 3, kLastIndex},
     {false, 0, 24}, {false, 2, 5}, {false, 3, kLastIndex}},
    {{true, 2, Does::AutoMove, 0},   // 47 -> 50 onto the higher id's token 0: captured
     {false, 5, Does::BringOut, 1},  // a six: token 1 comes out, the turn stays
     {false, 1, Does::Tap, 2},       // 5 -> 7
     {true, 5, Does::Tap, 0}},       // 50 -> home: four tokens home
    Ending::Result, "YOU WIN", "YOU LOSE"};

const std::map<std::string, Game>& Games() {
    static const std::map<std::string, Game> games = {
        {"start", {{}, {{true, 5, Does::BringOut, 0}, {true, 2, Does::AutoMove, 0}, {false, 3, Does::Pass}}, Ending::Result, "", ""}},
        {"endgame", kEndgame},
        {"reconnect", [] {
             Game g = kEndgame;
             g.closeTransportAtTurn = 1;
             return g;
         }()},
        {"silent", {{}, {{true, 3, Does::Pass}}, Ending::SilentHigher, "OPPONENT QUIT\nYOU WIN", ""}},
        {"out", {{}, {{true, 3, Does::Pass}}, Ending::HigherLeaves, "OPPONENT QUIT\nYOU WIN", ""}},
        // every "game:play" acknowledged as failed: the local die still comes back each turn
        {"nack",
         {{}, {{true, 5, Does::BringOut, 0}, {true, 2, Does::AutoMove, 0}, {false, 3, Does::Pass}, {true, 0, Does::AutoMove, 0}},
          Ending::Result, "", ""}},
        {"forged", {{}, {{true, 5, Does::BringOut, 0}, {true, 2, Does::AutoMove, 0}, {false, 3, Does::Pass}}, Ending::Forged, "", ""}},
    };
    return games;
}

class LudoTwoDevicesTest : public LudoOnlineTest {
protected:
    void SetUp() override {
        LudoOnlineTest::SetUp();
        driver.SetWallClockPacing(true);
    }

    bool Within(double seconds, const std::function<bool()>& pred) { return driver.WaitUntilSeconds(pred, seconds); }
    std::optional<std::string> Await(const PeerSignals& s, const std::string& name, double seconds = 60) {
        Within(seconds, [&] { return s.Has(name); });
        return s.Get(name);
    }

    // Logs in as the boot scene would, waits for the socket and publishes the own id.
    void LogIn(const PeerSignals& signals, const std::string& me, const std::string& url, const std::string& deviceId) {
        ASSERT_TRUE(LogInAsTheBootSceneWould(url, deviceId, OnlineService::kTestLoginKey)) << me << " could not log in";
        own = std::stoi(*ApiConnector::Instance()->userId);
        signals.Put(me + "-user", std::to_string(own));
    }

    // The token squares in the owners' terms: the lower id's four, then the higher id's four.
    std::string State(const std::vector<std::string>& lowerThenHigher) const {
        std::string s;
        for (const auto& t : lowerThenHigher) s += t + " ";
        return s;
    }
    std::string DeviceState() {
        const DiceColor lowerColour = IsLower() ? kBlue : kGreen, higherColour = IsLower() ? kGreen : kBlue;
        std::vector<std::string> out;
        for (DiceColor c : {lowerColour, higherColour})
            for (int i = 0; i < 4; ++i) {
                Dice* d = Token(c, i);
                out.push_back(d->canSpawn ? "b" : std::to_string(d->pos));
            }
        return State(out);
    }
    static std::string ModelState(const LudoTable& t) {
        std::vector<std::string> out;
        for (DiceColor c : {kBlue, kGreen})
            for (int i = 0; i < 4; ++i) out.push_back(t.Token(c, i).InBase() ? "b" : std::to_string(t.Token(c, i).pos));
        std::string s;
        for (const auto& x : out) s += x + " ";
        return s;
    }
    bool IsLower() const { return own < other; }
    DiceColor ColourOf(bool lower) const { return lower == IsLower() ? kBlue : kGreen; }

    // One side of a scripted match. `me` names the signals of this side.
    void PlaySide(const Game& g, const PeerSignals& signals, const std::string& me, const std::string& them,
                  const std::function<void(int)>& atTurnStart = {}) {
        const auto otherId = Await(signals, them + "-user");
        ASSERT_TRUE(otherId) << me << " never heard of " << them;
        other = std::stoi(*otherId);
        const auto room = Await(signals, "room");
        ASSERT_TRUE(room);
        ApiConnector::Instance()->roomId = *room;
        SocketManagerVexa::Instances()->isFakeOnline = false;
        GameManager::levelMode = LevelMode::ONLINE_PLAYER;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kOnlineSceneName));
        m = LudoGameManagerOnline::Instance.get();
        ASSERT_NE(m, nullptr);
        // the lower id moves first, on both devices
        EXPECT_EQ(m->color, IsLower() ? kBlue : kGreen) << me;
        ASSERT_TRUE(Within(20, [] { return GameManager::IsPlaying(); }));
        ASSERT_TRUE(Within(10, [&] { return m->room.isReadyPlay; })) << me << ": the opponent never became ready";
        LudoTable model;
        for (const Placement& p : g.setUp) {
            Place(ColourOf(p.lower), p.token, p.pos);
            model.Place(p.lower ? kBlue : kGreen, p.token, p.pos);
        }
        signals.Put(me + "-state--1", DeviceState());
        for (size_t k = 0; k < g.turns.size(); ++k) {
            const Turn& t = g.turns[k];
            if (atTurnStart) atTurnStart(static_cast<int>(k));
            const DiceColor mine = ColourOf(t.lower);
            if (mine == kBlue) {
                ASSERT_TRUE(Await(signals, them + "-state-" + std::to_string(static_cast<int>(k) - 1))) << me << " turn " << k;
                ASSERT_TRUE(Within(20, [&] { return m->color == kBlue && m->canRoll && m->canClick && !m->isMoving; }))
                    << me << " never got the die at turn " << k;
                PlayerDice::nextFaces.push_back(t.face);
                driver.TapWorld(Die(kBlue)->transform()->position());
                ASSERT_TRUE(Within(5, [&] { return !Die(kBlue)->IsRolling() && PlayerDice::nextFaces.empty(); }));
                signals.Put(me + "-rolled-" + std::to_string(k));
                if (t.does == Does::Tap || t.does == Does::BringOut) {
                    Dice* d = Token(kBlue, t.token);
                    ASSERT_TRUE(Within(8, [&] { return m->canClick && m->canMoveOnTurn && d->GetComponent<engine::Collider2D>()->enabled(); }))
                        << me << " may not move at turn " << k;
                    driver.TapWorld(d->transform()->position());
                }
            }
            const DiceColor modelColour = t.lower ? kBlue : kGreen;
            if (t.does == Does::BringOut) model.BringOut(modelColour, t.token);
            if (t.does == Does::Tap || t.does == Does::AutoMove) model.Move(modelColour, t.token, t.face + 1);
            const std::string expected = ModelState(model);
            PlayerDice* die = Die(mine);
            const bool settled = Within(25, [&] {
                return m->rollsSeen >= static_cast<int>(k) + 1 && !m->isMoving && !die->IsRolling() && DeviceState() == expected;
            });
            ASSERT_TRUE(settled) << me << " turn " << k << ": " << DeviceState() << " instead of " << expected;
            // the roll shows the same face on both devices
            EXPECT_EQ(die->step, t.face) << me << " turn " << k;
            signals.Put(me + "-state-" + std::to_string(k), DeviceState());
        }
    }

    void Finish(const Game& g, const PeerSignals& signals, const std::string& me) {
        const bool lower = IsLower();
        if (g.ending == Ending::Forged) {
            // the peer plays on (its timer may not act in this time) while the parent is sent
            // messages that must change nothing
            if (me == "peer") {
                ASSERT_TRUE(Within(30, [&] { return signals.Has("done"); }));
            }
            return;
        }
        if (g.ending == Ending::Result) {
            const std::string& title = lower ? g.lowerTitle : g.higherTitle;
            if (title.empty()) return;
            ASSERT_TRUE(Within(10, [&] { return m->room.isShowedResult; })) << me << " saw no result";
            EXPECT_EQ(ResultTitle(), title) << me;
            return;
        }
        if (!lower) {
            if (g.ending == Ending::HigherLeaves) {
                m->HandleOutRoom();
                driver.StepSeconds(1);
            } else {
                // a silent device: no frames at all until the other side has its result
                while (!signals.Has("done")) std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            return;
        }
        const double limit = g.ending == Ending::SilentHigher ? 50 : 8;
        ASSERT_TRUE(Within(limit, [&] { return m->room.isShowedResult; })) << me << " saw no result";
        EXPECT_EQ(ResultTitle(), g.lowerTitle);
        signals.Put("done");
    }

    // The parent: the service, the peer, the pairing, its own side, then the peer's states.
    void RunParent(const std::string& name) {
        GH_START_ONLINE_SERVICE(service);
        const Game& g = Games().at(name);
        PeerProcess peer({.test = "LudoTwoDevicesTest.Peer_PlaysItsSide", .serviceUrl = service.BaseUrl(),
                          .params = {{"game", name}}});
        std::string why;
        ASSERT_TRUE(peer.Start(&why)) << why;
        const PeerSignals& s = peer.Signals();
        ASSERT_NO_FATAL_FAILURE(LogIn(s, "parent", service.BaseUrl(), "parent-" + name));
        const auto peerId = Await(s, "peer-user");
        ASSERT_TRUE(peerId) << "the peer never logged in\n" << peer.Log();
        if (name == "nack") service.SetFaults({{"socket", {{"ack", "fail"}, {"events", {"game:play"}}}}});
        s.Put("room", service.ControlMatch(own, std::stoi(*peerId)));
        // the parent's own transport closes as the turn begins: its roll or the peer's is sent
        // while it reconnects
        auto closeAt = [&](int k) {
            if (k == g.closeTransportAtTurn) service.Control("POST", "/__control/socket/close-transport", {{"userId", own}});
        };
        ASSERT_NO_FATAL_FAILURE(PlaySide(g, s, "parent", "peer", closeAt));
        if (g.closeTransportAtTurn >= 0) {
            EXPECT_TRUE(log.Contains("Ludo: joining the room again"));
        }
        ASSERT_NO_FATAL_FAILURE(Finish(g, s, "parent"));
        if (g.ending == Ending::Forged) {
            ASSERT_NO_FATAL_FAILURE(SendForged(std::stoi(*peerId)));
            s.Put("done");
        }
        // the peer stays until this side has seen everything it sent
        s.Put("parent-over");
        EXPECT_TRUE(peer.Succeeds(60));
        for (int k = -1; k < static_cast<int>(g.turns.size()); ++k)
            EXPECT_EQ(s.Get("peer-state-" + std::to_string(k)), s.Get("parent-state-" + std::to_string(k))) << "turn " << k;
    }

    // Messages as the service would relay them, straight to this device: a stranger's roll, and
    // the opponent's out-of-turn or unfitting move, a face of 7 and a token id of 4. The board, the
    // roll count and the opponent's die stay as they were.
    void SendForged(int peerId) {
        const std::string before = DeviceState();
        const int rolls = m->rollsSeen;
        auto emit = [&](int sender, const nlohmann::json& data) {
            service.Control("POST", "/__control/socket/emit",
                            {{"userId", own}, {"event", "game:play"}, {"args", {{{"user", {{"id", sender}}}, {"data", data}}}}});
        };
        emit(peerId + 1000, {{"base64NumberOfDice", "2"}});
        emit(peerId, {{"base64NumberOfDice", "7"}});
        emit(peerId, {{"base64DataPiece", LudoGameManagerOnline::EncodePiece(4, 3)}});
        emit(peerId, {{"base64DataPiece", LudoGameManagerOnline::EncodePiece(0, 3)}});
        emit(peerId, {{"base64DataPiece", LudoGameManagerOnline::EncodePiece(1, kBringOutStep)}});
        driver.StepSeconds(3);
        EXPECT_TRUE(log.Contains("not the opponent")) << "the stranger's roll was not dropped by the room";
        EXPECT_TRUE(log.Contains("Ludo: a roll of \"7\" is no face: dropped"));
        EXPECT_EQ(log.Count("that does not fit the opponent's turn and roll: dropped"), 3u);
        EXPECT_EQ(DeviceState(), before);
        EXPECT_EQ(m->rollsSeen, rolls);
        EXPECT_FALSE(Die(kGreen)->IsRolling());
    }

    OnlineService service;
    int own = 0, other = 0;
};

TEST_F(LudoTwoDevicesTest, FromTheStartTheLowerIdMovesFirstAndEveryRollIsReplayed) { RunParent("start"); }
TEST_F(LudoTwoDevicesTest, ABringOutACaptureAndTheLastMovesEndInAWinAndALoss) { RunParent("endgame"); }
TEST_F(LudoTwoDevicesTest, ATransportClosedMidTurnRejoinsAndBothAgreeOnTheFinish) { RunParent("reconnect"); }
TEST_F(LudoTwoDevicesTest, ASilentOpponentGivesTheQuitWin) { RunParent("silent"); }
TEST_F(LudoTwoDevicesTest, TheOpponentLeavingGivesTheQuitWin) { RunParent("out"); }
TEST_F(LudoTwoDevicesTest, ForgedOutOfTurnAndUnfittingMessagesAreDropped) { RunParent("forged"); }
TEST_F(LudoTwoDevicesTest, FailedAcknowledgementsLeaveTheDieTappableNextTurn) { RunParent("nack"); }

TEST_F(LudoTwoDevicesTest, Peer_PlaysItsSide) {
    GH_PEER_ONLY();
    const Game& g = Games().at(PeerRole::Param("game"));
    const PeerSignals s = PeerRole::Signals();
    ASSERT_NO_FATAL_FAILURE(LogIn(s, "peer", PeerRole::ServiceUrl(), PeerRole::DeviceId()));
    ASSERT_NO_FATAL_FAILURE(PlaySide(g, s, "peer", "parent"));
    ASSERT_NO_FATAL_FAILURE(Finish(g, s, "peer"));
    // leaving at once could drop its last message before the service relayed it
    ASSERT_TRUE(Within(60, [&] { return s.Has("parent-over"); })) << "the parent never finished";
}

}  // namespace
