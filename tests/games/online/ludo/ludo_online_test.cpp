// Online Ludo on one device: against the substitute opponent to a result, the turn timer for a
// silent local player, and what the opponent's messages may and may not do.
#include <gtest/gtest.h>

#include "framework/encoder/ByteEncoder.h"
#include "tests/games/online/ludo/LudoOnlineSupport.h"
#include "tests/games/online/room/HostilePeer.h"
#include "tests/online-service/OnlineService.h"
#include "tests/support/BannerStrip.h"

using namespace ludotest;

namespace {

constexpr DiceColor kBlue = DiceColor::Blue, kGreen = DiceColor::Green;

// The local player against the substitute: taps its die, then the first token it may move.
TEST_F(LudoOnlineTest, AgainstTheSubstituteAWholeGameEndsInAWinOrALoss) {
    ASSERT_NO_FATAL_FAILURE(LoadRoom(100, 101, true));
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    EXPECT_EQ(m->color, kBlue) << "the smaller id starts";
    int frames = 0;
    while (!m->room.isShowedResult && frames < 300000) {
        if (m->color == kBlue && m->canClick && !m->isMoving && !Die(kBlue)->IsRolling()) {
            if (m->canRoll) {
                driver.TapWorld(Die(kBlue)->transform()->position());
            } else if (m->canMoveOnTurn && !m->rollUsed) {
                if (Dice* pick = PlayableToken(*m, kBlue)) driver.TapWorld(pick->transform()->position());
            }
        }
        driver.Step(1);
        ++frames;
    }
    ASSERT_TRUE(m->room.isShowedResult) << "no result after " << frames << " frames";
    const std::string title = ResultTitle();
    EXPECT_TRUE(title == "YOU WIN" || title == "YOU LOSE") << title;
    EXPECT_FALSE(log.Contains("OPPONENT QUIT")) << "the substitute stalled into a quit";
}

// The name plates cover neither seat's die, on the window's shape and on a tall phone.
TEST_F(LudoOnlineTest, TheNamePlatesKeepClearOfTheDice) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadRoom(5, 6, true));
        driver.Step(2);
        for (auto [plate, color] : {std::pair{"RedPlayer", DiceColor::Green}, std::pair{"BluePlayer", DiceColor::Blue}}) {
            SCOPED_TRACE(plate);
            const engine::GameObject* go = engine::GameObject::Find(plate);
            ASSERT_NE(go, nullptr);
            const engine::Rect box = testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(go->transform()));
            PlayerDice* die = Die(color);
            ASSERT_TRUE(die && die->diceSpr);
            const engine::Rect dieBox = testsupport::ScreenBoxOf(die->diceSpr.get());
            EXPECT_FALSE(box.Overlaps(dieBox)) << "plate y " << box.yMin() << ".." << box.yMax() << ", die y " << dieBox.yMin()
                                               << ".." << dieBox.yMax();
            EXPECT_GE(box.yMin(), 0);
            EXPECT_LE(box.yMax(), static_cast<float>(h));
        }
    }
}

TEST_F(LudoOnlineTest, TheSubstituteRollsAgainAfterASixCellMove) {
    ASSERT_NO_FATAL_FAILURE(LoadRoom(100, 99, true));
    // the own id is the larger: Green moves first, its computer rolls 1 to 3 s after the start
    EXPECT_EQ(m->color, kGreen);
    for (int i = 0; i < 4; ++i) Place(kGreen, i, 10 + i);
    PlayerDice::nextFaces = {5, 0};
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    ASSERT_TRUE(driver.WaitUntil([&] { return Die(kGreen)->IsRolling(); }, 200));
    ASSERT_TRUE(driver.WaitUntil([&] { return !Die(kGreen)->IsRolling(); }, 100));
    // no token in base: one of them moves six, and 3.5 s after that the die rolls again
    ASSERT_TRUE(driver.WaitUntil([&] {
        for (int i = 0; i < 4; ++i)
            if (Token(kGreen, i)->pos == 16 + i) return true;
        return false;
    }, 200));
    ASSERT_TRUE(driver.WaitUntil([&] { return Die(kGreen)->IsRolling(); }, 150)) << "the substitute stalled after a six";
    EXPECT_EQ(m->color, kGreen);
    // a 1 then passes to Blue, and the local die is tappable again
    ASSERT_TRUE(driver.WaitUntil([&] { return m->color == kBlue; }, 300));
    EXPECT_TRUE(Die(kBlue)->gameObject()->GetComponent<engine::Collider2D>()->enabled());
    // taps on the substitute's die do nothing, even on its turn
    EXPECT_TRUE(m->RefusesTapsOf(kGreen));
}

TEST_F(LudoOnlineTest, AllInBaseWithAOneToFivePassesAfterTheOnlineWait) {
    ASSERT_NO_FATAL_FAILURE(LoadRoom(100, 101, true));
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    PlayerDice::nextFaces = {2};
    driver.TapWorld(Die(kBlue)->transform()->position());
    ASSERT_TRUE(driver.WaitUntil([&] { return Die(kBlue)->IsRolling(); }, 5));
    ASSERT_TRUE(driver.WaitUntil([&] { return !Die(kBlue)->IsRolling(); }, 100));
    // asked for 0.55 s after the face, applied 1.5 s after that
    driver.StepSeconds(2.0);
    EXPECT_EQ(m->color, kBlue);
    driver.StepSeconds(0.15);
    EXPECT_EQ(m->color, kGreen);
}

// Blue's two tokens on the board stand four and three cells from home and a 5 comes: no token
// can use it, so the turn passes by itself, as with all tokens in base.
TEST_F(LudoOnlineTest, ARollNoTokenCanUsePassesWithoutATap) {
    ASSERT_NO_FATAL_FAILURE(LoadRoom(100, 101, true));
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    Place(kBlue, 0, kLastIndex - 4);
    Place(kBlue, 1, kLastIndex - 3);
    PlayerDice::nextFaces = {4};
    driver.TapWorld(Die(kBlue)->transform()->position());
    ASSERT_TRUE(driver.WaitUntil([&] { return Die(kBlue)->IsRolling(); }, 5));
    ASSERT_TRUE(driver.WaitUntil([&] { return !Die(kBlue)->IsRolling(); }, 100));
    ASSERT_TRUE(driver.WaitUntil([&] { return m->color == kGreen; }, 90)) << "the turn waited for a tap";
    EXPECT_EQ(Token(kBlue, 0)->pos, kLastIndex - 4);
    EXPECT_EQ(Token(kBlue, 1)->pos, kLastIndex - 3);
}

TEST_F(LudoOnlineTest, ASilentLocalPlayerGetsTheComputersRollAtSixteenSeconds) {
    ASSERT_NO_FATAL_FAILURE(LoadRoom(100, 101, true));
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    Place(kBlue, 0, 3);
    Place(kBlue, 1, 7);
    PlayerDice::nextFaces = {1};
    driver.StepSeconds(15.8);
    EXPECT_FALSE(Die(kBlue)->IsRolling());
    driver.StepSeconds(0.4);
    EXPECT_TRUE(Die(kBlue)->IsRolling()) << "the timer rolls for the local player";
    // two tokens out: the timer restarts in rolled mode and 16 s after the face moves one by 2
    ASSERT_TRUE(driver.WaitUntil([&] { return !Die(kBlue)->IsRolling(); }, 100));
    driver.StepSeconds(15.5);
    EXPECT_EQ(Token(kBlue, 0)->pos + Token(kBlue, 1)->pos, 10);
    ASSERT_TRUE(driver.WaitUntil([&] { return Token(kBlue, 0)->pos + Token(kBlue, 1)->pos == 12; }, 90));
}

// A person's room without a socket: the opponent's data go straight to the game's own checks.
TEST_F(LudoOnlineTest, OpponentValuesThatDoNotFitAreDropped) {
    ASSERT_NO_FATAL_FAILURE(LoadRoom(100, 99, false));
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    ASSERT_EQ(m->color, kGreen);
    Place(kGreen, 0, 4);
    auto piece = [](int id, int step) { return nlohmann::json{{"base64DataPiece", LudoGameManagerOnline::EncodePiece(id, step)}}; };

    // a face of 7, a number instead of text, both fields at once
    for (const nlohmann::json& bad : {nlohmann::json{{"base64NumberOfDice", "7"}}, nlohmann::json{{"base64NumberOfDice", 3}},
                                      nlohmann::json{{"base64NumberOfDice", "2"}, {"base64DataPiece", "AAAA"}}}) {
        m->OnOpponentData(bad);
        driver.Step(2);
        EXPECT_FALSE(Die(kGreen)->IsRolling()) << bad.dump();
    }
    // a move before any roll
    m->OnOpponentData(piece(0, 3));
    driver.StepSeconds(1);
    EXPECT_EQ(Token(kGreen, 0)->pos, 4);

    m->OnOpponentData({{"base64NumberOfDice", "2"}});
    driver.Step(2);
    EXPECT_TRUE(Die(kGreen)->IsRolling());
    EXPECT_EQ(m->pendingRoll, 3);
    // a token id of 4, a step that is not the roll, a bring-out without a six, broken text
    for (const nlohmann::json& bad : {piece(4, 3), piece(0, 4), piece(1, 10), nlohmann::json{{"base64DataPiece", "not base64!"}},
                                      nlohmann::json{{"base64DataPiece", Orvex::ByteEncoder::ToUnSafeBase64(std::vector<uint8_t>{0, 1, 2, 3})}},
                                      piece(1, 3)}) {  // token 1 is in base
        m->OnOpponentData(bad);
        driver.StepSeconds(0.7);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Token(kGreen, i)->pos, i == 0 ? 4 : 0) << bad.dump();
    }
    // the echo of our own bring-out is skipped; the fitting move is replayed 0.5 s later
    m->OnOpponentData(piece(-1, 10));
    m->OnOpponentData(piece(0, 3));
    driver.StepSeconds(0.4);
    EXPECT_EQ(Token(kGreen, 0)->pos, 4);
    ASSERT_TRUE(driver.WaitUntil([&] { return Token(kGreen, 0)->pos == 7 && Token(kGreen, 0)->canMove; }, 60));
    // one roll, one move: a repeat of the move is dropped
    m->OnOpponentData(piece(0, 3));
    driver.StepSeconds(2);
    EXPECT_EQ(Token(kGreen, 0)->pos, 7);
    // the turn passes to Blue 1.5 s after the landing; a roll now is out of turn
    ASSERT_TRUE(driver.WaitUntil([&] { return m->color == kBlue; }, 90));
    const int rolls = m->rollsSeen;
    m->OnOpponentData({{"base64NumberOfDice", "1"}});
    driver.Step(2);
    EXPECT_EQ(m->rollsSeen, rolls);
    EXPECT_FALSE(Die(kGreen)->IsRolling());
}

// One roll a turn: after a six another, after anything else none, so a peer cannot roll again
// until it likes the face.
TEST_F(LudoOnlineTest, TheOpponentRollsOnceATurnAndAgainOnlyAfterASix) {
    ASSERT_NO_FATAL_FAILURE(LoadRoom(100, 99, false));
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    ASSERT_EQ(m->color, kGreen);
    Place(kGreen, 0, 4);
    m->OnOpponentData({{"base64NumberOfDice", "5"}});  // a six
    driver.Step(2);
    EXPECT_EQ(m->pendingRoll, 6);
    m->OnOpponentData({{"base64NumberOfDice", "0"}});  // again after the six: taken
    driver.Step(2);
    EXPECT_EQ(m->pendingRoll, 1);
    const int rolls = m->rollsSeen;
    m->OnOpponentData({{"base64NumberOfDice", "0"}});  // a third after a one: dropped
    m->OnOpponentData({{"base64NumberOfDice", "4"}});
    driver.Step(2);
    EXPECT_EQ(m->rollsSeen, rolls);
    EXPECT_EQ(m->pendingRoll, 1);
    EXPECT_EQ(log.Count("a second roll in the opponent's turn"), 2u);
}

TEST_F(LudoOnlineTest, AnOwnIdInNeitherHalfIsAConnectionFailure) {
    auto* client = ApiConnector::Instance();
    client->userId = "7";
    client->roomId = "100___101";
    SocketManagerVexa::Instances()->isFakeOnline = false;
    GameManager::levelMode = LevelMode::ONLINE_PLAYER;
    ASSERT_TRUE(driver.LoadScene(SceneValues::kOnlineSceneName));
    m = LudoGameManagerOnline::Instance.get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(driver.WaitUntil([&] { return m->room.isShowedResult; }, 400));
    EXPECT_EQ(ResultTitle(), "CAN'T CONNECT TO SEVER");
}

}  // namespace

namespace {

// A hostile peer through the service in its own turn: everything the room layer must refuse,
// carrying a roll, then malformed rolls and moves of this game; nothing lands, both ends stay
// up, and the match then plays out to the result both agree on (the peer's token finishes).
TEST_F(LudoOnlineTest, AHostilePeerChangesNothingAndTheMatchStillEndsInAgreement) {
    gh::test::OnlineService service;
    GH_START_ONLINE_SERVICE(service);
    // the peer logs in first: the smaller id, Green, moves first
    roomtest::Peer peer(service, "ludo-hostile-peer");
    ASSERT_TRUE(peer.Connected());
    driver.SetWallClockPacing(true);
    ASSERT_TRUE(LogInAsTheBootSceneWould(service.BaseUrl(), "ludo-hostile-app", gh::test::OnlineService::kTestLoginKey));
    const int own = std::stoi(*ApiConnector::Instance()->userId);
    const std::string room = service.Match({*ApiConnector::Instance()->accessTokenApi, own}, peer.login);
    ASSERT_FALSE(room.empty());
    ASSERT_NO_FATAL_FAILURE(LoadRoom(own, peer.login.userId, false));
    ASSERT_EQ(ApiConnector::Instance()->roomId, room);
    // the peer's readiness reaches the app only once the service has the app in the room
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->room.ownJoinOk; }, 30)) << "the service's acknowledgement of the app's join";
    ASSERT_EQ(peer.Join(room)[0]["status"], "ok");
    peer.Play(room, {{"isReady", true}});
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->room.isReadyPlay; }, 30)) << "the peer's readiness relayed to the app";
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    ASSERT_EQ(m->color, kGreen);
    // Green three tokens home and one 9 cells before it; Blue all in base
    Place(kGreen, 0, kLastIndex - 9);
    for (int i = 1; i < 4; ++i) Place(kGreen, i, kLastIndex);

    roomtest::Hostile hostile{service, peer, room, own};
    hostile.SendAll({{"base64NumberOfDice", "2"}});
    const auto piece = [](int id, int step) { return nlohmann::json{{"base64DataPiece", LudoGameManagerOnline::EncodePiece(id, step)}}; };
    for (const nlohmann::json& bad : {nlohmann::json{{"base64NumberOfDice", "7"}}, nlohmann::json{{"base64NumberOfDice", 3}},
                                      nlohmann::json{{"base64NumberOfDice", "-1"}}, nlohmann::json{{"base64NumberOfDice", "2"}, {"base64DataPiece", "AAAA"}},
                                      piece(0, 3), nlohmann::json{{"base64DataPiece", "not base64!"}}, nlohmann::json{{"base64DataPiece", 12}},
                                      nlohmann::json::array({1, 2}), nlohmann::json("2")})
        peer.Play(room, bad);
    driver.StepSeconds(1.5);
    EXPECT_EQ(m->rollsSeen, 0);
    EXPECT_FALSE(Die(kGreen)->IsRolling());
    EXPECT_EQ(Token(kGreen, 0)->pos, kLastIndex - 9);
    EXPECT_EQ(m->color, kGreen);
    EXPECT_TRUE(ResultTitle().empty());
    hostile.ExpectUp();
    roomtest::Hostile::ExpectRefusalsLogged(log);
    EXPECT_TRUE(log.Contains("is no face: dropped"));
    EXPECT_TRUE(log.Contains("both a roll and a move"));

    // the honest match: Green 3 (to 6 before home), Blue a 3 with all in base (passes), Green a six home
    peer.Play(room, {{"base64NumberOfDice", "2"}});
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->rollsSeen == 1 && !Die(kGreen)->IsRolling(); }, 5));
    peer.Play(room, piece(0, 3));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->color == kBlue; }, 10));
    EXPECT_EQ(Token(kGreen, 0)->pos, kLastIndex - 6);
    PlayerDice::nextFaces = {2};
    // the die takes a tap once the turn has come over
    ASSERT_TRUE(driver.WaitUntilSeconds([&] {
        if (!Die(kBlue)->IsRolling() && m->rollsSeen == 2) return true;
        if (!Die(kBlue)->IsRolling()) driver.TapWorld(Die(kBlue)->transform()->position());
        return Die(kBlue)->IsRolling();
    }, 10)) << "Blue's die took no tap";
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->color == kGreen; }, 10)) << "Blue's roll did not pass: " << ResultTitle();
    peer.Play(room, {{"base64NumberOfDice", "5"}});
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->rollsSeen == 2 && !Die(kGreen)->IsRolling(); }, 5));
    peer.Play(room, piece(0, 6));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return !ResultTitle().empty(); }, 15));
    EXPECT_EQ(ResultTitle(), "YOU LOSE");
    // the peer saw Blue's one roll, the face both devices show
    std::vector<std::string> rolls;
    for (const nlohmann::json& d : peer.Plays())
        if (d.contains("base64NumberOfDice")) rolls.push_back(d["base64NumberOfDice"].get<std::string>());
    EXPECT_EQ(rolls, std::vector<std::string>{"2"});
    hostile.ExpectUp();
}

}  // namespace
