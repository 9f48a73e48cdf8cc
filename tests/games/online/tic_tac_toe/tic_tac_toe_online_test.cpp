// Online tic-tac-toe in one process: the result panel, the substitute opponent to a win and a loss
// (nothing reaches the room), the rematch, the not-ready result, and a scripted peer through the
// local online service for the timers and the moves the client must refuse.
#include "tests/games/online/tic_tac_toe/TTTOnlineTestSupport.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/utils/TransformUtility.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/games/online/room/HostilePeer.h"
#include "tests/games/online/room/RoomTestSupport.h"
#include "tests/support/BannerStrip.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Online;
using gh::test::OnlineService;
using nlohmann::json;
using tttonline::TTTOnlineTest;

namespace {

bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

TEST(GameOverOnlineColours, HexToColor) {
    EXPECT_TRUE(Near(GameOverOnline::HexToColor("#FF2B37"), {1, 43 / 255.f, 55 / 255.f}));
    EXPECT_TRUE(Near(GameOverOnline::HexToColor("#828282"), {130 / 255.f, 130 / 255.f, 130 / 255.f}));
    EXPECT_EQ(GameOverOnline::HexToColor("#828282").a, 1);
    for (const char* bad : {"", "828282", "#82828", "#82828G"}) EXPECT_TRUE(Near(GameOverOnline::HexToColor(bad), engine::Color::white())) << bad;
}

// The online bot reads a table of its own with the one-device table's values. For the silent
// local player's automatic move every cell it rates holds more O than X, so all score 0 and the
// tie rule alone decides: the last empty cell half the time.
TEST(TTTOnlineBot, ItsOwnTableAndTheAutomaticMove) {
    const auto& online = TTTAIPlayer::Table();
    const auto& local = TicTacToe::TTTAIPlayer::Table();
    EXPECT_NE(&online, &local);
    EXPECT_EQ(online.Scores, local.Scores);
    OnlineBoardValues b{};
    b[0][0] = TTTOnlineTrit::X;
    b[1][1] = TTTOnlineTrit::O;
    EXPECT_EQ(TicTacToe::Rep::RepresentOnline(b), 6561 + 2 * 81);
    engine::Random::InitState(11);
    int last = 0, total = 4000;
    for (int i = 0; i < total; ++i) {
        OnlineBoardValues c = b;
        const TicTacToe::Point p = TTTAIPlayer::Move(c);
        ASSERT_EQ(c, b);
        last += p == TicTacToe::Point{2, 2};
    }
    EXPECT_NEAR(last / static_cast<double>(total), 0.5, 0.03);
}

// Each kind of result on the panel: who is greyed, whose badge grows, the title's colour.
TEST_F(TTTOnlineTest, PanelShowsEachKindOfResult) {
    struct Case {
        RoomResult result;
        bool blueGrey, redGrey, redTitle;
        float blueLogo, redLogo;
    };
    const Case cases[] = {
        {{"YOU WIN", "1", "0", true, false}, false, true, false, 1.1f, 0.8f},
        {{"YOU LOSE", "0", "1", false, true}, true, false, true, 0.8f, 1.1f},
        {{"DRAW", "0", "0", false, false}, false, false, false, 1, 1},
        {RoomResult::CantConnect(), false, false, false, 1, 1},
        {RoomResult::OpponentQuit(), false, true, false, 1.1f, 0.8f},
    };
    Profile();
    GameHManager::Instances->nameBluePlayer = "Me";
    GameHManager::Instances->nameRedPlayer = "<b>Them</b>";
    const engine::Color grey = GameOverOnline::HexToColor("#828282");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.title);
        ASSERT_TRUE(driver.LoadScene("Empty"));
        engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
        GameOverOnline* panel = OnlineWidgets::BuildGameOverOnline(canvas->transform());
        const engine::Color titleBefore = panel->winnerTitle->color;
        driver.Step();
        EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
        panel->Show(c.result);
        driver.StepSeconds(0.1);
        // the card pops out from nothing, overshooting on its way to full size
        const float mid = panel->transform()->GetChild(1)->localScale().x;
        EXPECT_GT(mid, 0);
        EXPECT_LT(mid, 1.2f);
        driver.StepSeconds(0.5);
        EXPECT_NEAR(panel->transform()->GetChild(1)->localScale().x, 1, 1e-3);
        EXPECT_EQ(panel->winnerTitle->text, c.result.title);
        EXPECT_EQ(panel->blueScore->text + "-" + panel->redScore->text, c.result.blueScore + "-" + c.result.redScore);
        EXPECT_EQ(panel->blueCrown->activeSelf(), c.result.blueCrown);
        EXPECT_EQ(panel->redCrown->activeSelf(), c.result.redCrown);
        EXPECT_EQ(Near(panel->p1ScoreBg->color, grey), c.blueGrey);
        EXPECT_EQ(Near(panel->blueName->color, grey), c.blueGrey);
        EXPECT_EQ(Near(panel->blueLogo->color, grey), c.blueGrey);
        EXPECT_EQ(Near(panel->p2ScoreBg->color, grey), c.redGrey);
        EXPECT_EQ(Near(panel->redName->color, grey), c.redGrey);
        EXPECT_EQ(Near(panel->redLogo->color, grey), c.redGrey);
        EXPECT_TRUE(Near(panel->winnerTitle->color, c.redTitle ? GameOverOnline::HexToColor("#FF2B37") : titleBefore));
        EXPECT_NEAR(panel->blueLogo->transform()->localScale().x, c.blueLogo, 1e-4);
        EXPECT_NEAR(panel->redLogo->transform()->localScale().x, c.redLogo, 1e-4);
        EXPECT_EQ(panel->blueName->text, "Me");
        // the other player's name is shown as typed, never read as markup
        EXPECT_EQ(panel->redName->text, "<b>Them</b>");
        EXPECT_FALSE(panel->redName->supportRichText);
    }
}

TEST_F(TTTOnlineTest, NameLabelsFallBack) {
    Profile();
    GameHManager::Instances->nameBluePlayer = "";
    GameHManager::Instances->spriteBluePlayer = nullptr;
    GameHManager::Instances->nameRedPlayer = "Rival";
    ASSERT_TRUE(driver.LoadScene("Empty"));
    engine::GameObject* canvas = WidgetScene::CreatePlayingCanvas();
    PlayerOnlineName* names = OnlineWidgets::BuildPlayerOnlineName(canvas->transform());
    driver.Step();
    EXPECT_EQ(names->txtBlueName->text, "BluePlayer");
    EXPECT_EQ(names->txtRedName->text, "Rival");
    const auto& flags = GameHManager::Instances->quocKySprite;
    if (flags.size() > 32) {
        EXPECT_EQ(names->imgBlueFlag->sprite, flags[32]);
    }
}

// No socket and no substitute: nobody ever joins, so the match ends 11 s after the count-down.
TEST_F(TTTOnlineTest, WithoutASocketTheMatchCannotConnect) {
    Profile();
    ApiConnector::Instance()->userId = "7";
    ASSERT_NO_FATAL_FAILURE(LoadOnline("6___7", false));
    EXPECT_TRUE(IsOnlineMode::Instances()->isOnlineMode);
    EXPECT_TRUE(m->isPlayer1sTurn);  // 7 is the larger id
    EXPECT_TRUE(m->connectSever->activeSelf());
    ASSERT_TRUE(WaitPlaying());
    const double start = engine::Time::realtimeSinceStartup;
    TapCell(4);
    EXPECT_EQ(Marks(), 0);  // not ready: taps do nothing
    driver.PressKey(engine::KeyCode::Backslash);
    // the backslash key's log line is a development aid only
#ifdef GH_DEVELOPMENT_BUILD
    EXPECT_TRUE(log.Contains("aaaaaa"));
#else
    EXPECT_FALSE(log.Contains("aaaaaa"));
#endif
    driver.StepSeconds(10.2);
    EXPECT_FALSE(CountdownShown());
    EXPECT_FALSE(PanelShown());
    ASSERT_TRUE(driver.WaitUntil([&] { return PanelShown(); }, 60));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - start, 11, 0.1);
    driver.StepSeconds(0.6);
    EXPECT_EQ(Title(), "CAN'T CONNECT TO SEVER");
    EXPECT_EQ(Scores(), "0-0");
    EXPECT_FALSE(Panel()->blueCrown->activeSelf());
    EXPECT_FALSE(Panel()->redCrown->activeSelf());
}

TEST_F(TTTOnlineTest, ARoomWithoutTheOwnIdEndsAtOnce) {
    Profile();
    ApiConnector::Instance()->userId = "7";
    ASSERT_NO_FATAL_FAILURE(LoadOnline("8___9", true));
    ASSERT_TRUE(WaitPlaying());
    driver.StepSeconds(0.6);
    EXPECT_EQ(Title(), "CAN'T CONNECT TO SEVER");
    TapCell(4);
    driver.StepSeconds(7);
    EXPECT_EQ(Marks(), 0);
}

// The board's own results, on the panel 0.5 s after the deciding move; the room is ready here
// as after a handshake.
TEST_F(TTTOnlineTest, DecidedBoardsShowTheirResultOnce) {
    struct Case {
        const char* name;
        std::vector<int> moves;  // alternate, X first
        const char* title;
        const char* scores;
        int lines;
        int vibrations;
    };
    const Case cases[] = {
        {"X wins the top row", {0, 3, 1, 4, 2}, "YOU WIN", "1-0", 1, 1},
        {"O wins the middle column", {0, 1, 3, 4, 8, 7}, "YOU LOSE", "0-1", 1, 1},
        {"a draw", {0, 1, 2, 4, 3, 5, 7, 6, 8}, "DRAW", "0-0", 0, 1},
        {"a ninth-move win", {0, 1, 2, 3, 4, 5, 7, 6, 8}, "YOU WIN", "1-0", 1, 2},
        {"two lines at once", {0, 1, 2, 3, 4, 6, 5, 7, 8}, "YOU WIN", "1-0", 2, 3},
    };
    Profile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Vibration::ResetRecord();
        ApiConnector::Instance()->userId = "7";
        ASSERT_NO_FATAL_FAILURE(LoadOnline("6___7", false));
        ASSERT_TRUE(WaitPlaying());
        m->room.isReadyPlay = true;
        for (size_t i = 0; i < c.moves.size(); ++i) {
            const int k = c.moves[i];
            if (i % 2 == 0)
                TapCell(k);
            else
                EXPECT_TRUE(m->Move(k / 3, k % 3));
        }
        EXPECT_EQ(Marks(), static_cast<int>(c.moves.size()));
        EXPECT_TRUE(m->decided);
        driver.StepSeconds(0.4);
        EXPECT_FALSE(PanelShown());
        driver.StepSeconds(0.7);
        ASSERT_TRUE(PanelShown());
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(Scores(), c.scores);
        EXPECT_FALSE(CountdownShown());
        EXPECT_EQ(engine::Vibration::Count(), c.vibrations);
        int lines = 0;
        for (auto* sr : engine::FindObjectsOfType<engine::SpriteRenderer>()) lines += sr->gameObject()->name() == "Line(Clone)";
        EXPECT_EQ(lines, c.lines);
        // a decided board takes no tap and no move
        TapCell(c.moves.size() < 9 ? 8 - static_cast<int>(c.moves.size() % 2) : 0);
        EXPECT_FALSE(m->Move(2, 2));
        EXPECT_EQ(Marks(), static_cast<int>(c.moves.size()));
    }
}

TEST_F(TTTOnlineTest, AHeldFingerPlacesOneMarkAndTheTimerRestarts) {
    Profile();
    ApiConnector::Instance()->userId = "7";
    ASSERT_NO_FATAL_FAILURE(LoadOnline("6___7", false));
    ASSERT_TRUE(WaitPlaying());
    m->room.isReadyPlay = true;
    driver.StepSeconds(3.05);
    EXPECT_EQ(CountdownText(), "12");
    const engine::Vector2 a = driver.WorldToScreen(m->colliders->GetChild(0)->position());
    driver.TouchDown(0, a);
    driver.Step(2);
    EXPECT_EQ(Marks(), 1);
    EXPECT_FALSE(m->isPlayer1sTurn);
    EXPECT_EQ(CountdownText(), "15");
    m->Move(1, 1);
    // the same finger, still down and moved, places nothing more
    driver.TouchMove(0, driver.WorldToScreen(m->colliders->GetChild(8)->position()));
    driver.Step(3);
    driver.TouchUp(0, a);
    driver.Step();
    EXPECT_EQ(Board(), "X...O....");
}

// The silent local player gets the bot's move at "0"; a silent opponent's turn ends in a
// connection result here, since without a socket the quit cannot be told from the own silence.
TEST_F(TTTOnlineTest, TheTurnTimer) {
    Profile();
    ApiConnector::Instance()->userId = "7";
    ASSERT_NO_FATAL_FAILURE(LoadOnline("6___7", false));
    ASSERT_TRUE(WaitPlaying());
    m->room.isReadyPlay = true;
    EXPECT_EQ(CountdownText(), "15");
    driver.StepSeconds(14.5);
    EXPECT_EQ(CountdownText(), "1");
    EXPECT_EQ(Marks(), 0);
    driver.StepSeconds(0.55);
    EXPECT_EQ(CountdownText(), "0");
    driver.StepSeconds(0.15);
    EXPECT_EQ(Marks(), 1);
    const std::string board = Board();
    EXPECT_EQ(std::count(board.begin(), board.end(), 'X'), 1);
    EXPECT_FALSE(m->isPlayer1sTurn);
    driver.StepSeconds(27.5);
    EXPECT_FALSE(PanelShown());
    driver.StepSeconds(1);
    ASSERT_TRUE(PanelShown());
    driver.StepSeconds(0.6);
    EXPECT_EQ(Title(), "CAN'T CONNECT TO SEVER");
}

// The turn timer covers neither the local player's turn banner nor the board, and its digits fit
// its box, on the window's shape and on a tall phone.
TEST_F(TTTOnlineTest, TheTimerKeepsClearOfTheBannerAndTheBoard) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        Profile();
        ApiConnector::Instance()->userId = "7";
        ASSERT_NO_FATAL_FAILURE(LoadOnline("6___7", false));
        ASSERT_TRUE(WaitPlaying());
        auto* timer = static_cast<engine::RectTransform*>(m->countdown->transform());
        EXPECT_LE(m->countdown->preferredWidth(), timer->rect().width);
        const engine::Rect box = testsupport::ScreenBoxOf(timer);
        EXPECT_GE(box.xMin(), 0);
        EXPECT_LE(box.xMax(), static_cast<float>(w));
        const engine::GameObject* canvas = engine::GameObject::Find("PlayingCanvas");
        ASSERT_NE(canvas, nullptr);
        auto* banner = static_cast<engine::RectTransform*>(
            Orvex::TransformUtility::FindFirstChildWithName(canvas->transform(), "player1Turn", true));
        ASSERT_NE(banner, nullptr);
        EXPECT_FALSE(box.Overlaps(testsupport::ScreenBoxOf(banner)));
        const engine::GameObject* board = engine::GameObject::Find("Board");
        ASSERT_NE(board, nullptr);
        auto* plate = board->transform()->Find("Plate")->gameObject()->GetComponent<engine::Renderer>();
        ASSERT_NE(plate, nullptr);
        EXPECT_FALSE(box.Overlaps(testsupport::ScreenBoxOf(plate)));
    }
}

class TTTSubstituteTest : public TTTOnlineTest {
protected:
    bool Connect() {
        engine::Settings::Set("service_url", service.BaseUrl());
        engine::Settings::Set("service_login_key", OnlineService::kTestLoginKey);
        Profile();
        ApiConnector::Instance();
        driver.SetWallClockPacing(true);
        const bool up = driver.WaitUntilSeconds([] {
            auto* s = SocketManagerVexa::_instance.get();
            return s && s->isConnected.load() && ApiConnector::Instance()->userId.has_value();
        }, 15);
        driver.SetWallClockPacing(false);
        return up;
    }
    int OwnId() { return std::stoi(*ApiConnector::Instance()->userId); }
    std::string SubstituteRoom(int neighbour) {
        const int own = OwnId(), other = own + neighbour;
        return std::to_string(std::min(own, other)) + "___" + std::to_string(std::max(own, other));
    }
    // Plays X with `pick` until the panel shows; the substitute answers by itself.
    void PlayOut(int (*pick)(const std::string&)) {
        for (int guard = 0; guard < 20 && !PanelShown(); ++guard) {
            ASSERT_TRUE(driver.WaitUntil([&] { return PanelShown() || (m->isPlayer1sTurn && !m->decided); }, 30 * 8));
            if (PanelShown()) break;
            const int before = Marks();
            TapCell(pick(Board()));
            EXPECT_EQ(Marks(), before + 1);
            ASSERT_TRUE(driver.WaitUntil([&] { return PanelShown() || !m->isPlayer1sTurn || m->decided; }, 10));
            driver.StepSeconds(0.7);
        }
        driver.StepSeconds(0.6);
    }
    void ExpectNoRoomTraffic() {
        EXPECT_EQ(m->room.LastSentSeq(), 0);
        EXPECT_FALSE(log.Contains("forbidden"));  // a join of a room nobody made
        EXPECT_FALSE(log.Contains("Action performed"));
        const auto state = service.State();  // kept: the loop reads into it
        for (const auto& s : state["sockets"])
            if (s.value("userId", -1) == OwnId()) {
                EXPECT_TRUE(s["rooms"].empty());
            }
    }
    OnlineService service;
};

TEST_F(TTTSubstituteTest, TheLocalPlayerStartsAndWins) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    ASSERT_NO_FATAL_FAILURE(LoadOnline(SubstituteRoom(-1), true));
    EXPECT_TRUE(m->isPlayer1sTurn);  // the own id is the larger
    ASSERT_TRUE(WaitPlaying());
    driver.Step();
    EXPECT_TRUE(m->room.isReadyPlay);
    EXPECT_FALSE(m->connectSever->activeSelf());
    // the substitute thinks 3.5 to 6 s like a person
    TapCell(tttonline::BeatTheBot(Board()));
    const double moved = engine::Time::realtimeSinceStartup;
    ASSERT_TRUE(driver.WaitUntil([&] { return Marks() == 2; }, 30 * 7));
    const double answer = engine::Time::realtimeSinceStartup - moved;
    EXPECT_GE(answer, 3.5);
    EXPECT_LE(answer, 6.2);
    ASSERT_NO_FATAL_FAILURE(PlayOut(tttonline::BeatTheBot));
    EXPECT_EQ(Title(), "YOU WIN") << Board();
    EXPECT_EQ(Scores(), "1-0");
    ExpectNoRoomTraffic();
}

TEST_F(TTTSubstituteTest, TheSubstituteStartsAfterTheCountDownAndWins) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_TRUE(Connect());
    ASSERT_NO_FATAL_FAILURE(LoadOnline(SubstituteRoom(+1), true));
    EXPECT_FALSE(m->isPlayer1sTurn);
    ASSERT_TRUE(WaitPlaying());
    const double started = engine::Time::realtimeSinceStartup;
    ASSERT_TRUE(driver.WaitUntil([&] { return Marks() == 1; }, 30 * 7));
    EXPECT_GE(engine::Time::realtimeSinceStartup - started, 3.5);
    ASSERT_NO_FATAL_FAILURE(PlayOut(tttonline::CarelessPick));
    EXPECT_EQ(Title(), "YOU LOSE") << Board();
    EXPECT_EQ(Scores(), "0-1");
    EXPECT_TRUE(Panel()->redCrown->activeSelf());
    ExpectNoRoomTraffic();

    // the rematch forgets the substitute and the mode screen searches again at once
    service.ClearRequests();
    ASSERT_TRUE(driver.ClickUI("Rematch"));
    EXPECT_TRUE(SocketManagerVexa::Instances()->isClickRematch || Orvex::SceneManager::GetActiveSceneName() == "ChooseModeScreen");
    EXPECT_FALSE(SocketManagerVexa::Instances()->isFakeOnline);
    EXPECT_EQ(GameManager::levelName, "TicTacToe");
    driver.SetWallClockPacing(true);
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return Orvex::SceneManager::GetActiveSceneName() == "ChooseModeScreen"; }, 10));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] {
        for (const auto& r : service.Requests())
            if (r["path"] == "/api/v1/users/find-user-online") return true;
        return false;
    }, 10));
}

// A scripted peer in a matched room: the handshake, its moves, and what the client refuses.
class TTTPeerTest : public TTTSubstituteTest {
protected:
    void Matched() {
        ASSERT_TRUE(Connect());
        peer = std::make_unique<roomtest::Peer>(service, "ttt-peer");
        ASSERT_TRUE(peer->Connected());
        room = service.Match({*ApiConnector::Instance()->accessTokenApi, OwnId()}, peer->login);
        ASSERT_FALSE(room.empty());
        driver.SetWallClockPacing(true);
        ASSERT_NO_FATAL_FAILURE(LoadOnline(room, false));
        // the peer's join reaches the app only once the service has the app in the room
        ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->room.ownJoinOk && !m->connectSever->activeSelf(); }, 30))
            << "the service's acknowledgement of the app's join";
        ASSERT_EQ(peer->Join(room)[0]["status"], "ok");
        ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->room.isReadyPlay; }, 30)) << "the peer's join relayed to the app";
        ASSERT_TRUE(WaitPlaying());
    }
    json Move(int k) { return json{{"posX", k / 3}, {"posY", k % 3}}; }
    void Emit(const json& data, int sender) {
        service.Control("POST", "/__control/socket/emit",
                        {{"event", "game:play"}, {"userId", OwnId()}, {"args", json::array({{{"user", {{"id", sender}}}, {"data", data}}})}});
    }
    std::unique_ptr<roomtest::Peer> peer;
    std::string room;
};

// The peer, the larger id, starts; its moves land, a stranger's and an early one do not; its
// silence ends in a quit result 28 s into its turn.
TEST_F(TTTPeerTest, MovesAreTakenOnlyFromTheOpponentInItsTurn) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(Matched());
    EXPECT_FALSE(m->isPlayer1sTurn);
    Emit(Move(0), peer->login.userId + 7);  // forged sender
    driver.StepSeconds(0.5);
    EXPECT_EQ(Marks(), 0);
    peer->Play(room, Move(0));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return Marks() == 1; }, 3));
    EXPECT_TRUE(m->isPlayer1sTurn);
    peer->Play(room, Move(1));  // not its turn
    driver.StepSeconds(0.5);
    EXPECT_EQ(Board(), "O........");
    TapCell(4);
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return !peer->Plays().empty() && peer->Plays().back().contains("seq"); }, 3));
    EXPECT_EQ(peer->Plays().back(), (json{{"posX", 1}, {"posY", 1}, {"seq", 1}}));
    // the opponent stays silent: "0" after 15 s, the quit result 28 s into its turn
    const double turn = engine::Time::realtimeSinceStartup;
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return CountdownText() == "0"; }, 17));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - turn, 15, 0.2);
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return PanelShown(); }, 15));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - turn, 28, 0.3);
    driver.StepSeconds(0.6);
    EXPECT_EQ(Title(), "OPPONENT QUIT\nYOU WIN");
    EXPECT_EQ(Scores(), "1-0");
    // it left the room after its result
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return peer->Count("game:out") == 1; }, 3));
}

// What no honest peer sends is logged and changes nothing: wrong types, cells off the board or
// taken, and a message that is neither a move nor a readiness flag, which once set the peer
// "not ready" for good and froze the match. Its next real move still lands.
TEST_F(TTTPeerTest, MalformedMessagesAreLoggedAndChangeNothing) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(Matched());
    ASSERT_FALSE(m->isPlayer1sTurn);
    peer->Play(room, Move(0));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return Marks() == 1; }, 3));
    TapCell(4);
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return !m->isPlayer1sTurn; }, 3));
    for (const json& bad : {json{{"posX", "1"}, {"posY", 2}}, json{{"posX", 3}, {"posY", 0}}, json{{"posX", int64_t{1} << 40}, {"posY", 0}},
                            json{{"posX", 1}, {"posY", 1}}, json{{"hello", 1}}, json{{"isReady", "yes"}}})
        peer->Play(room, bad);
    driver.StepSeconds(1);
    EXPECT_EQ(Board(), "O...X....");
    EXPECT_TRUE(m->room.isReadyPlay);
    EXPECT_EQ(log.Count("TicTacToe: a move that is not a cell of the board: dropped"), 3u);
    EXPECT_EQ(log.Count("a cell already taken: dropped"), 1u);
    EXPECT_EQ(log.Count("readiness message without a true or false"), 2u);
    peer->Play(room, Move(8));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return Marks() == 3; }, 3));
    EXPECT_TRUE(m->isPlayer1sTurn);
}

// A departure right behind the winning move: the board's result shows, not the quit.
TEST_F(TTTPeerTest, ADepartureAfterTheWinningMoveShowsTheBoardsResult) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(Matched());
    for (int k : {0, 1}) {
        peer->Play(room, Move(k));
        ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->isPlayer1sTurn; }, 3));
        TapCell(k + 3);
    }
    peer->Play(room, Move(2));
    peer->EmitWait("game:out", {{"room", room}});
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return PanelShown(); }, 3));
    driver.StepSeconds(1.5);
    EXPECT_EQ(Board(), "OOOXX....");
    EXPECT_EQ(Title(), "YOU LOSE");
}

// Only the local player's own silence brings the automatic move; it is sent like a tap.
TEST_F(TTTPeerTest, TheAutomaticMoveIsSent) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(Matched());
    peer->Play(room, Move(4));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->isPlayer1sTurn; }, 3));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return Marks() == 2; }, 16));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return !peer->Plays().empty() && peer->Plays().back().contains("seq"); }, 3));
    const json sent = peer->Plays().back();
    const int k = sent["posX"].get<int>() * 3 + sent["posY"].get<int>();
    EXPECT_EQ(Board()[static_cast<size_t>(k)], 'X');
    // a readiness word with isReady false stops both sides' moves
    peer->Play(room, {{"posX", -1}, {"posY", -1}, {"isReady", false}});
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return !m->room.isReadyPlay; }, 3));
    peer->Play(room, Move(k == 0 ? 8 : 0));
    driver.StepSeconds(0.5);
    EXPECT_EQ(Marks(), 2);
}

}  // namespace

namespace {

// A hostile peer through the service, in its own turn: everything the room layer must refuse,
// then malformed moves of this game; nothing lands, both ends stay up, and the match then plays
// out to a result both sides agree on.
TEST_F(TTTPeerTest, AHostilePeerChangesNothingAndTheMatchStillEndsInAgreement) {
    GH_START_ONLINE_SERVICE(service);
    ASSERT_NO_FATAL_FAILURE(Matched());
    ASSERT_FALSE(m->isPlayer1sTurn);
    roomtest::Hostile hostile{service, *peer, room, OwnId()};
    hostile.SendAll(Move(4));
    for (const json& bad : {json{{"posX", "1"}, {"posY", 2}}, json{{"posX", 3}, {"posY", 0}}, json{{"posX", -1}, {"posY", 9}},
                            json{{"posX", 1.5}, {"posY", 1}}, json{{"posX", 1}}, json{{"posY", 1}}, json{{"posX", json::array()}, {"posY", 0}},
                            json::array({1, 2}), json("4"), json(nullptr)})
        peer->Play(room, bad);
    driver.StepSeconds(1.5);
    EXPECT_EQ(Board(), ".........");
    EXPECT_TRUE(m->room.isReadyPlay);
    EXPECT_FALSE(m->isPlayer1sTurn);
    EXPECT_FALSE(PanelShown());
    hostile.ExpectUp();
    roomtest::Hostile::ExpectRefusalsLogged(log);

    // the honest match: O takes the top row while X answers in the middle
    for (int k : {0, 1}) {
        peer->Play(room, Move(k));
        ASSERT_TRUE(driver.WaitUntilSeconds([&] { return m->isPlayer1sTurn; }, 3)) << Board();
        TapCell(4 + k);
        ASSERT_TRUE(driver.WaitUntilSeconds([&] { return !m->isPlayer1sTurn; }, 3));
    }
    peer->Play(room, Move(2));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return PanelShown(); }, 3));
    driver.StepSeconds(1.5);
    EXPECT_EQ(Board(), "OOO.XX...");
    EXPECT_EQ(Title(), "YOU LOSE");
    // the peer saw exactly the app's two moves (besides its readiness, which names no cell)
    std::vector<int> seen;
    for (const json& d : peer->Plays())
        if (d.contains("posX") && !d.contains("isReady")) seen.push_back(d["posX"].get<int>() * 3 + d["posY"].get<int>());
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));
    hostile.ExpectUp();
}

}  // namespace
