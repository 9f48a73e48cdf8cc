// The engine player on its own board: the book and its delay, book moves without their flag, the
// time-out's seam (an early end cancels it, a late one never ends the next search), a 1 ms limit.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "games/chess/engine/Board.h"
#include "games/chess/screen/GameManager.h"
#include "games/chess/screen/Players.h"
#include "tests/support/Driver.h"

using Chess::Board;
using Chess::Move;
using Chess::Game::AIPlayer;

namespace {

struct PendingTimer {
    int millis = 0;
    engine::CancellationToken token;
    std::function<void()> done;
};

class ChessEnginePlayer : public ::testing::Test {
protected:
    ChessEnginePlayer() {
        board.LoadStartPosition();
        settings.searchTimeMillis = 1000;
        settings.maxBookPly = 10;
    }

    // An engine player whose delays wait for the test.
    std::unique_ptr<AIPlayer> ManualPlayer() {
        auto p = std::make_unique<AIPlayer>(board, settings, [this](int ms, engine::CancellationToken t, std::function<void()> d) {
            timers.push_back({ms, t, std::move(d)});
        });
        p->onMoveChosen = [this](Move m) { chosen.push_back(m); };
        return p;
    }
    std::unique_ptr<AIPlayer> ThreadedPlayer() {
        auto p = std::make_unique<AIPlayer>(board, settings);
        p->onMoveChosen = [this](Move m) { chosen.push_back(m); };
        return p;
    }
    // Runs the per-frame step until a move is chosen (or about five seconds pass).
    bool WaitForMove(AIPlayer& p, size_t count = 1) {
        for (int i = 0; i < 5000 && chosen.size() < count; i++) {
            p.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return chosen.size() >= count;
    }

    testsupport::Driver driver;
    Board board;
    Chess::AISettings settings;
    std::vector<PendingTimer> timers;
    std::vector<Move> chosen;
};

TEST_F(ChessEnginePlayer, BookMoveAtTheLastBookPlyAfterItsDelay) {
    // the start position is in the book; at ply maxBookPly the book still answers
    settings.maxBookPly = 0;
    auto p = ManualPlayer();
    p->NotifyTurnToMove();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].millis, 250);
    EXPECT_FALSE(p->Searching());
    p->Update();
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(settings.diagnostics.isBook);
    EXPECT_NE(Chess::Game::GameManager::DiagnosticsText(settings.diagnostics, {}, false).find("Eval: Book"),
              std::string::npos);
    timers[0].done();
    p->Update();
    ASSERT_EQ(chosen.size(), 1u);
    Chess::MoveGenerator gen;
    bool legal = false;
    for (Move m : gen.GenerateMoves(board)) legal = legal || m == chosen[0];
    EXPECT_TRUE(legal);
}

TEST_F(ChessEnginePlayer, AboveTheBookPlyItSearches) {
    settings.maxBookPly = -1;
    settings.useFixedDepthSearch = true;
    settings.depth = 2;
    auto p = ManualPlayer();
    p->NotifyTurnToMove();
    EXPECT_FALSE(settings.diagnostics.isBook);
    ASSERT_TRUE(WaitForMove(*p));
    EXPECT_FALSE(settings.diagnostics.isBook);
    EXPECT_EQ(settings.diagnostics.lastCompletedDepth, 2);
}

TEST_F(ChessEnginePlayer, BookMoveWithoutItsFlagIsPlayedAsTheDoublePush) {
    auto p = ManualPlayer();
    p->book = Chess::Book();
    p->book.Add(board.ZobristKey, Move(12, 28));  // e2e4 without the double-push flag
    p->NotifyTurnToMove();
    ASSERT_EQ(timers.size(), 1u);
    timers[0].done();
    p->Update();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], Move(12, 28, Move::Flag::PawnTwoForward));
    // a book move that is no legal move here is not played: the engine searches instead
    chosen.clear();
    timers.clear();
    p->book = Chess::Book();
    p->book.Add(board.ZobristKey, Move(12, 36));  // e2e5
    settings.useFixedDepthSearch = true;
    settings.depth = 1;
    p->NotifyTurnToMove();
    // the search's time-out, not the book's delay
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].millis, 1000);
    ASSERT_TRUE(WaitForMove(*p));
    EXPECT_FALSE(settings.diagnostics.isBook);
    EXPECT_NE(chosen[0], Move(12, 36));
}

TEST_F(ChessEnginePlayer, EarlyEndCancelsItsTimerAndALateTimeOutSparesTheNextSearch) {
    settings.useBook = false;
    settings.useFixedDepthSearch = true;
    settings.depth = 2;
    auto p = ManualPlayer();
    p->NotifyTurnToMove();
    ASSERT_TRUE(WaitForMove(*p));
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].millis, 1000);
    // the search ended before its limit: its token is cancelled
    EXPECT_TRUE(timers[0].token.IsCancellationRequested());

    board.MakeMove(chosen[0]);
    settings.depth = 4;
    p->NotifyTurnToMove();
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_FALSE(timers[1].token.IsCancellationRequested());
    // the first search's time-out comes late: the second search is not stopped
    timers[0].done();
    ASSERT_TRUE(WaitForMove(*p, 2));
    EXPECT_EQ(settings.diagnostics.lastCompletedDepth, 4);
}

TEST_F(ChessEnginePlayer, TimeOutEndsAnUnboundedSearchWithItsBestMove) {
    settings.useBook = false;
    auto p = ManualPlayer();
    p->NotifyTurnToMove();
    ASSERT_EQ(timers.size(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    timers[0].done();
    ASSERT_TRUE(WaitForMove(*p));
    EXPECT_FALSE(chosen[0].IsInvalid());
    EXPECT_GE(settings.diagnostics.lastCompletedDepth, 1);
}

TEST_F(ChessEnginePlayer, OneMillisecondStillMoves) {
    settings.useBook = false;
    settings.searchTimeMillis = 1;
    auto p = ThreadedPlayer();
    for (int i = 0; i < 4; i++) {
        p->NotifyTurnToMove();
        ASSERT_TRUE(WaitForMove(*p, static_cast<size_t>(i + 1))) << i;
        EXPECT_FALSE(chosen.back().IsInvalid());
        board.MakeMove(chosen.back());
    }
}

TEST_F(ChessEnginePlayer, RealTimerEndsTheSearchNearItsLimit) {
    settings.useBook = false;
    settings.searchTimeMillis = 200;
    auto p = ThreadedPlayer();
    const auto start = std::chrono::steady_clock::now();
    p->NotifyTurnToMove();
    ASSERT_TRUE(WaitForMove(*p));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, 190);
    EXPECT_LT(ms, 400);
}

TEST_F(ChessEnginePlayer, DestroyedMidSearchStopsAndJoins) {
    settings.useBook = false;
    settings.endlessSearchMode = true;  // no timer: only the player's end stops it
    auto p = ThreadedPlayer();
    p->NotifyTurnToMove();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(p->Searching());
    const auto start = std::chrono::steady_clock::now();
    p.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
