// The engine's developer tools: perft's single test, divide comparison and suites; the book and
// game viewers; the file-exchange match player and its outside files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Graphic.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/tools/PerftRunner.h"
#include "games/chess/tools/SceneValues.h"
#include "games/chess/tools/Versus.h"
#include "games/chess/tools/Viewers.h"
#include "games/chess/tools/scene.h"
#include "games/chess/screen/scene.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/support/Driver.h"

using namespace Chess;
namespace V = Chess::Tools::SceneValues;

namespace {

// Callers construct the Driver before calling this and step a frame before running anything. A
// missing suite resource gives an empty suite text rather than a stop here, so it would only show
// up in the checks on the suite's output.
Testing::Perft* MakePerft() {
    engine::GameObject* go = engine::GameObject::Create("Perft");
    auto* perft = go->AddComponent<Testing::Perft>();
    perft->logUI = engine::GameObject::Create("Log")->AddComponent<engine::Text>();
    perft->fastPerftSuite = engine::Resources::LoadText(V::kFastSuiteResource).value_or("");
    return perft;
}

TEST(ChessPerftTool, SingleTestAndDivideComparison) {
    testsupport::Driver driver;
    engine::LogCapture log;
    Testing::Perft* perft = MakePerft();
    driver.Step(1);
    perft->testFen = FenUtility::startFen;
    perft->depth = 3;
    perft->RunSingleTest();
    // Three plies from the start position: 20 moves, then 400 positions, then 8902.
    EXPECT_TRUE(log.Contains("Num nodes: 8902 at depth: 3 in "));

    perft->divide = true;
    perft->expectedResults = engine::Resources::LoadText(V::kExpectedDivideResource).value_or("");
    // Emptied so that the check for no "Expected" covers the divide run alone.
    log.Clear();
    perft->RunSingleTest();
    // Divide splits the 8902 nodes over the 20 root moves, one map entry each; 440 of them lie
    // behind g1f3.
    EXPECT_EQ(perft->perftDivideResults.size(), 20u);
    EXPECT_EQ(perft->perftDivideResults["g1f3"], 440);
    EXPECT_FALSE(log.Contains("Expected"));

    // a wrong count names the move and the position after it; an unknown name is not found;
    // generated moves missing from the list are not reported
    perft->expectedResults = "e2e4: 601\n\ne7e8q: 5\ng1f3: 440\n";
    log.Clear();
    perft->RunSingleTest();
    EXPECT_TRUE(log.Contains("e2e4: Expected 601 but had 600"));
    EXPECT_TRUE(log.Contains("Fen after this move: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq"));
    EXPECT_TRUE(log.Contains("Expected move: e7e8q, but was not found."));
    EXPECT_FALSE(log.Contains("g1f3: Expected"));
    // Stricter than a mismatch check: the move's name may not appear at all, so the divide counts
    // themselves must stay out of the log too.
    EXPECT_FALSE(log.Contains("a2a3"));
    EXPECT_NE(perft->logUI->text.find("Num nodes: 8902"), std::string::npos);
}

TEST(ChessPerftTool, SuiteOnceHasNoSummary) {
    testsupport::Driver driver;
    engine::LogCapture log;
    Testing::Perft* perft = MakePerft();
    driver.Step(1);
    perft->StartFastSuiteRoutine(1);
    // The suite runs across frames, so the log is complete only once SuiteRunning turns false. The
    // assert stops the test before the checks below can read half a run.
    ASSERT_TRUE(driver.WaitUntil([&] { return !perft->SuiteRunning(); }, 100));
    EXPECT_TRUE(log.Contains("Running Test Suite..."));
    EXPECT_TRUE(log.Contains("Test 1/6 Passed. Generated 8902 moves in "));
    EXPECT_TRUE(log.Contains("Test 6/6 Passed. Generated 2079 moves in "));
    EXPECT_TRUE(log.Contains("Suite passed. Total time: "));
    EXPECT_FALSE(log.Contains("Suite run"));
    EXPECT_FALSE(log.Contains("Timing breakdown"));
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with".
    EXPECT_EQ(perft->logUI->text.rfind("Running Test Suite...", 0), 0u);
}

TEST(ChessPerftTool, SuiteThreeTimesPausesAndSummarises) {
    testsupport::Driver driver;
    engine::LogCapture log;
    Testing::Perft* perft = MakePerft();
    perft->enableTimingStats = true;
    // one failing test fails the suite
    perft->fastPerftSuite = "{\n1,20,rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n1,21," +
                            std::string(FenUtility::startFen) + "\n}";
    driver.Step(1);
    perft->StartFastSuiteRoutine(3);
    // -1 stands for "not seen yet". The loop steps one frame at a time because the moment a line
    // first appears in the log cannot be recovered after the suite has ended.
    double firstDone = -1, secondStart = -1;
    for (int i = 0; i < 200 && perft->SuiteRunning(); i++) {
        driver.Step(1);
        if (firstDone < 0 && log.Count("Total time") >= 1) firstDone = engine::Time::time;
        if (secondStart < 0 && log.Contains("(repetition 2 of 3)")) secondStart = engine::Time::time;
    }
    EXPECT_FALSE(perft->SuiteRunning());
    // The pause between repetitions is about a second; 0.95 allows for times read only at whole
    // frames. If neither line was seen the difference is 0, and if only the first was seen it is
    // negative, so both cases fail too.
    EXPECT_GE(secondStart - firstDone, 0.95);
    EXPECT_EQ(log.Count("Suite failed. Total time: "), 3u);
    // A suite line reads depth, expected count, FEN. Both lines search the start position one ply
    // deep, which gives 20 moves: the first expects 20 and passes, the second expects 21 and
    // fails.
    EXPECT_TRUE(log.Contains("Test 1/2 Passed. Generated 20 moves"));
    EXPECT_TRUE(log.Contains("Test 2/2 Failed. Generated 20 moves"));
    EXPECT_TRUE(log.Contains("Timing breakdown: (note that enabling this adds some overhead)"));
    EXPECT_TRUE(log.Contains("MoveGen: "));
    EXPECT_TRUE(log.Contains("Suite run 3 times. Time (ms): min = "));
    EXPECT_TRUE(log.Contains(" avg = "));
    // the label holds the last repetition only
    EXPECT_EQ(perft->logUI->text.rfind("Running Test Suite... (repetition 3 of 3)", 0), 0u);
}

// GoogleTest builds a new fixture for each test, so no driver or scene state carries over. The
// registrations run again before each test and therefore have to bear repetition; they come before
// any scene is loaded by name.
class ChessViewers : public ::testing::Test {
protected:
    void SetUp() override {
        MultiplayerGames::RegisterWidgetTemplates();
        Tools::RegisterChessTools();
        driver.SetScreen(540, 960);
    }
    testsupport::Driver driver;
};

TEST_F(ChessViewers, BookViewerDrawsTheBookMovesAndTakesBack) {
    ASSERT_TRUE(driver.LoadScene(V::kBookViewerScene));
    auto* viewer = engine::FindObjectOfType<BookViewer>();
    ASSERT_NE(viewer, nullptr);
    const auto& start = viewer->book.GetBookPosition(viewer->board.ZobristKey).Moves();
    EXPECT_EQ(viewer->ActiveArrows(), static_cast<int>(start.size()));
    // the most played move is drawn in the common colour and in front
    size_t best = 0;
    // The strict comparison keeps the first of equally played moves: counts 5, 9, 9 give index 1.
    // The viewer has to settle ties the same way for the arrow checks to hold.
    for (size_t i = 0; i < start.size(); i++) {
        if (start[i].second > start[best].second) best = i;
    }
    // Arrows are looked up by the move's index, so arrowObjects must keep the order of the book's
    // move list.
    auto* arrow = viewer->arrowObjects[best].get();
    EXPECT_EQ(arrow->GetComponent<engine::MeshRenderer>()->GetColor(), V::kMostCommonCol);
    EXPECT_FLOAT_EQ(arrow->transform()->position().z, -2);

    // a position outside the book draws none
    viewer->OnMoveChosen(Move(8, 16));   // a3
    // Squares count from a1 = 0 along the ranks, so 55 = 6 * 8 + 7 is h7 and 39 = 4 * 8 + 7 is h5.
    viewer->OnMoveChosen(Move(55, 39));  // h5
    viewer->OnMoveChosen(Move(15, 31, Move::Flag::PawnTwoForward));  // h4
    driver.Step(1);
    // Without this the zero below could come from a drawing failure instead of a position the book
    // lacks.
    ASSERT_FALSE(viewer->book.HasPosition(viewer->board.ZobristKey));
    EXPECT_EQ(viewer->ActiveArrows(), 0);
    // U takes the moves back, one a press
    for (int i = 0; i < 3; i++) driver.PressKey(engine::KeyCode::U);
    EXPECT_TRUE(viewer->moves.empty());
    // Comparing the whole FEN also covers side to move, castling rights and move counters, which a
    // check of the pieces alone would miss.
    EXPECT_EQ(FenUtility::CurrentFen(viewer->board), FenUtility::startFen);
    EXPECT_EQ(viewer->ActiveArrows(), static_cast<int>(start.size()));
    // One press more than there are moves: taking back from an empty list must change nothing.
    driver.PressKey(engine::KeyCode::U);
    EXPECT_TRUE(viewer->moves.empty());
}

TEST_F(ChessViewers, BookViewerSingleMoveIsTheCommonColour) {
    ASSERT_TRUE(driver.LoadScene(V::kBookViewerScene));
    auto* viewer = engine::FindObjectOfType<BookViewer>();
    // The loaded book is replaced by one holding a single entry under the current position's key;
    // the frame after it lets the viewer redraw. With one move, the highest and the lowest count
    // are the same number.
    viewer->book = Book();
    viewer->book.Add(viewer->board.ZobristKey, Move(12, 28), 3);
    driver.Step(1);
    ASSERT_EQ(viewer->ActiveArrows(), 1);
    EXPECT_EQ(viewer->arrowObjects[0]->GetComponent<engine::MeshRenderer>()->GetColor(), V::kMostCommonCol);
}

TEST_F(ChessViewers, GameViewerStopsAtTheLastMove) {
    ASSERT_TRUE(driver.LoadScene(V::kGameViewerScene));
    auto* viewer = engine::FindObjectOfType<GameViewer>();
    ASSERT_NE(viewer, nullptr);
    const size_t n = viewer->gameMoves.size();
    ASSERT_EQ(n, 20u);
    // 23 presses for 20 moves: the last three must neither advance the index nor touch the board.
    for (size_t i = 0; i < n + 3; i++) driver.PressKey(engine::KeyCode::Space);
    EXPECT_EQ(viewer->moveIndex, n);
    EXPECT_EQ(viewer->board.plyCount, 20);
}

TEST_F(ChessViewers, EveryToolSceneRunsCleanly) {
    for (const char* name : {V::kBookViewerScene, V::kGameViewerScene, V::kPerftScene}) {
        // Made anew for each scene and before the load, so errors logged while loading count and
        // are put down to the right scene.
        engine::LogCapture log;
        ASSERT_TRUE(driver.LoadScene(name)) << name;
        driver.StepSeconds(1);
        for (auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << name << ": " << e.text;
    }
}

// The tests play the match manager: they write Manager.json, step frames so the player notices the
// change, then read the player's own file back.
class ChessMatch : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::path(driver.DataDir()) / "match";
        std::filesystem::create_directories(root);
        // The root directory is static and shared by every VersusCommunication, so it is set
        // before MakePlayer creates one, and TearDown puts it back for the tests that follow.
        Testing::VersusCommunication::rootDirectory = root;
    }
    void TearDown() override { Testing::VersusCommunication::rootDirectory = "."; }

    Testing::VersusPlayer* MakePlayer(const std::string& name, bool bounded = true) {
        engine::GameObject* go = engine::GameObject::Create("Match");
        comm = go->AddComponent<Testing::VersusCommunication>();
        engine::GameObject* pgo = engine::GameObject::Create("Player");
        // The object stays inactive until the name and search settings are filled in, so the
        // player starts up with them already in place. The book is off, so an answer has to come
        // from the search, which depth 2 keeps short.
        pgo->SetActive(false);
        auto* player = pgo->AddComponent<Testing::VersusPlayer>();
        player->playerName = name;
        player->aiSettings.useBook = false;
        player->aiSettings.useFixedDepthSearch = bounded;
        player->aiSettings.depth = 2;
        pgo->SetActive(true);
        driver.Step(1);
        return player;
    }
    void WriteManager(const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the full text is on disk
        // before the next frame looks at it.
        std::ofstream(comm->Folder() / "Manager.json", std::ios::trunc) << text;
    }
    void WriteManager(const Testing::VersusInfo& info) { WriteManager(Testing::VersusCommunication::ToJson(info)); }
    std::optional<Testing::PlayerInfo> PlayerFile(const Testing::PlayerInfo& info) {
        return comm->GetPlayerInfo(comm->Folder() / Testing::VersusCommunication::PlayerFileName(info));
    }

    testsupport::Driver driver;
    std::filesystem::path root;
    // Set by MakePlayer; WriteManager and PlayerFile dereference it, so a player has to be made
    // first.
    Testing::VersusCommunication* comm = nullptr;
};

TEST_F(ChessMatch, AnswersOnlyAtItsPlyAndNoSoonerThanASecond) {
    Testing::VersusPlayer* black = MakePlayer("B");
    const int id = black->playerInfo.id;
    ASSERT_TRUE(PlayerFile(black->playerInfo).has_value());
    // The first id is White's and the second Black's; id + 1 merely has to differ from the
    // player's own.
    Testing::VersusInfo info{id + 1, id, true, 1, 0, 0};
    WriteManager(info);
    driver.Step(2);
    EXPECT_FALSE(black->playingAsWhite);
    EXPECT_EQ(black->myNextMovePlyCount, 1);
    EXPECT_FALSE(black->thinking);  // ply 0 is White's
    // White's e4 relayed at ply 1
    info.numPly = 1;
    info.lastMove = Move(12, 28, Move::Flag::PawnTwoForward).Value();
    WriteManager(info);
    driver.Step(2);
    ASSERT_TRUE(black->thinking);
    // Read up to two frames after thinking began, hence 0.9 rather than a full second below.
    const double began = engine::Time::unscaledTime;
    ASSERT_TRUE(driver.WaitUntil([&] { return !black->thinking; }, 200));
    EXPECT_GE(engine::Time::unscaledTime - began, 0.9);
    auto file = PlayerFile(black->playerInfo);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->lastMovePly, 1);
    EXPECT_NE(file->lastMove, 0);
    // The player's turns lie two plies apart: having answered at ply 1, it is next due at 3. The
    // board stands at 2, the relayed e4 and its own reply.
    EXPECT_EQ(black->myNextMovePlyCount, 3);
    EXPECT_EQ(black->board.plyCount, 2);
}

TEST_F(ChessMatch, IgnoresIllegalAndMalformedFiles) {
    engine::LogCapture log;
    Testing::VersusPlayer* white = MakePlayer("W");
    const int id = white->playerInfo.id;
    WriteManager("{\"whiteID\": " + std::to_string(id) + ", \"blackID\"");  // half-written
    driver.Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "manager file is not usable"));
    EXPECT_FALSE(white->thinking);
    // a new game: White answers at ply 0
    WriteManager(Testing::VersusInfo{id, id + 1, true, 1, 0, 0});
    driver.Step(2);
    // The broken file must not have stopped the player from taking up a valid one.
    ASSERT_TRUE(white->thinking);
    ASSERT_TRUE(driver.WaitUntil([&] { return !white->thinking; }, 200));
    EXPECT_EQ(white->myNextMovePlyCount, 2);
    // the player's own answer file is noticed first: a frame handles only its newest change
    driver.Step(2);
    // an illegal relayed move at ply 2 is ignored
    WriteManager(Testing::VersusInfo{id, id + 1, true, 1, 2, Move(8, 40).Value()});
    // Move(8, 40) is a2 to a6, which no piece can play here. Ply 2 is White's turn, so only the
    // illegal move keeps it from thinking, and the board still holds just White's first move.
    driver.Step(2);
    EXPECT_FALSE(white->thinking);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not legal here"));
    EXPECT_EQ(white->board.plyCount, 1);
}

TEST_F(ChessMatch, PlayerNamesStayInTheFolderAndUnboundedSearchRefuses) {
    Testing::PlayerInfo info{"../../evil/..\\name", 7, 0, 0};
    const std::string file = Testing::VersusCommunication::PlayerFileName(info);
    EXPECT_EQ(file.find('/'), std::string::npos);
    EXPECT_EQ(file.find('\\'), std::string::npos);
    EXPECT_EQ(file.find(".."), std::string::npos);
    EXPECT_EQ(file.rfind("Player_", 0), 0u);
    // Capturing starts before the player is made, because the refusal is logged while it starts
    // up.
    engine::LogCapture log;
    Testing::VersusPlayer* p = MakePlayer("Unbounded", false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no depth bound"));
    // The player is White at ply 0 and so due to move; that it does not think shows the refusal,
    // not a wait for its turn.
    WriteManager(Testing::VersusInfo{p->playerInfo.id, 1, true, 1, 0, 0});
    driver.Step(2);
    EXPECT_FALSE(p->thinking);
}

}  // namespace
