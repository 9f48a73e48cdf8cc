/*
 * Runs whole searches on small positions and checks the chosen move, the score and the state left
 * behind. A Search works on the caller's board and settings; results are read after StartSearch
 * returns or, for the threaded test, after the worker has joined. Mate scores are 100000 less the
 * plies from the root, so nearer mates score higher. Several tests prepare the transposition table
 * or cut the search short with nodeLimit, to show that neither can replace the real answer with a
 * wrong one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/Perft.h"
#include "games/chess/engine/Search.h"
#include "tests/games/chess/engine/ChessTestSupport.h"

using namespace Chess;
using chesstest::Find;
using chesstest::FromFen;
using Testing::PerftUtility;

namespace {

// Threading is off, so a search can be repeated with the same node count, which the abort and
// table tests depend on.
AISettings FixedDepth(int depth) {
    AISettings s;
    s.depth = depth;
    s.useIterativeDeepening = true;
    s.useFixedDepthSearch = true;
    s.useTranspositionTable = true;
    s.useThreading = false;
    return s;
}

// Returns a copy, so a snapshot stays as it was whatever the search does later.
std::vector<TranspositionTable::Entry> Entries(const Search& search) {
    return search.tt.entries;
}

// Compares slot by slot, so equal entries at different places count as a difference.
bool SameEntries(const std::vector<TranspositionTable::Entry>& a, const std::vector<TranspositionTable::Entry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i].key != b[i].key || a[i].value != b[i].value || a[i].move != b[i].move || a[i].depth != b[i].depth ||
            a[i].nodeType != b[i].nodeType) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(ChessSearch, MateInOneAtTheSecondIteration) {
    Board b = FromFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    AISettings s = FixedDepth(6);
    // Depth 1 cannot see the mate: after Ra8 it looks at captures alone. Depth 2 finds that Black
    // has no reply, which ends the deepening there.
    s.useFixedDepthSearch = false;  // only the mate stops the deepening
    Search search(b, s);
    int completions = 0;
    Move reported;
    search.onSearchComplete = [&](Move m) {
        completions++;
        reported = m;
    };
    engine::LogCapture log;
    search.StartSearch();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(PerftUtility::MoveName(reported), "a1a8");
    // Black is mated one ply from the root: 100000 - 1.
    EXPECT_EQ(search.GetSearchResult().second, 99999);
    EXPECT_EQ(search.currentIterativeSearchDepth, 2);
    EXPECT_TRUE(log.Contains("White can mate in 1 move"));
    // Guards the singular form in the log text.
    EXPECT_FALSE(log.Contains("1 moves"));
    EXPECT_TRUE(log.Contains("Best move: a1-a8 Eval: 99999"));
    const auto d = search.Diagnostics();
    EXPECT_EQ(d.lastCompletedDepth, 2);
    EXPECT_EQ(d.move, "a1-a8");
    EXPECT_EQ(d.moveVal, "Ra8#");
    EXPECT_EQ(d.eval, 99999);
    EXPECT_GT(d.numPositionsEvaluated, 0);
}

TEST(ChessSearch, BeingMatedAndRootsWithoutMoves) {
    // Black's only move lets White mate: mated at ply 2
    Board mated = FromFen("k7/8/1K6/8/8/8/8/7R b - - 0 1");
    AISettings s = FixedDepth(3);
    Search search(mated, s);
    search.StartSearch();
    // Black plays Kb8 at ply 0, White Rh8 at ply 1, and Black has no move at ply 2. Seen from
    // Black that is -99998, and the distance comes back as 100000 - 99998 = 2.
    EXPECT_EQ(search.GetSearchResult().second, -(100000 - 2));
    EXPECT_EQ(PerftUtility::MoveName(search.GetSearchResult().first), "a8b8");
    EXPECT_TRUE(Search::IsMateScore(-(100000 - 2)));
    EXPECT_EQ(Search::NumPlyToMateFromScore(-(100000 - 2)), 2);

    const struct {
        const char* fen;
        // With no legal move the root scores 0 for stalemate and -100000 for mate, since the
        // distance is 0 plies.
        int eval;
    } roots[] = {{"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 0}, {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", -100000}};
    for (const auto& r : roots) {
        Board b = FromFen(r.fen);
        AISettings single = FixedDepth(2);
        single.useIterativeDeepening = false;
        Search root(b, single);
        root.StartSearch();
        EXPECT_TRUE(root.GetSearchResult().first.IsInvalid()) << r.fen;
        EXPECT_EQ(root.GetSearchResult().second, r.eval) << r.fen;
    }

    Board start = FromFen(FenUtility::startFen);
    AISettings none = FixedDepth(0);
    Search noIteration(start, none);
    noIteration.StartSearch();
    // With a depth of 0 no iteration runs, so there is no move to report.
    EXPECT_TRUE(noIteration.GetSearchResult().first.IsInvalid());
    EXPECT_EQ(noIteration.currentIterativeSearchDepth, 0);
}

TEST(ChessSearch, RepeatingAGamePositionScoresZero) {
    Board b = FromFen("4k3/8/8/8/8/8/8/3QK3 b - - 0 1");
    for (const char* m : {"e8f8", "d1d2", "f8e8", "d2d1"}) {
        const std::string name = m;
        // Played as real game moves, without the `true` used for moves that are tried and taken
        // back. After the four of them the first position is on the board again, so Kf8 repeats
        // the one after the first move.
        b.MakeMove(Find(b, name.substr(0, 2), name.substr(2, 2)));
    }
    AISettings s = FixedDepth(1);
    s.useTranspositionTable = false;
    Search search(b, s);
    search.StartSearch();
    // every other move leaves Black a queen down; going back to f8 repeats the game
    EXPECT_EQ(PerftUtility::MoveName(search.GetSearchResult().first), "e8f8");
    EXPECT_EQ(search.GetSearchResult().second, 0);
}

TEST(ChessSearch, QuiescenceSeesTheRecapture) {
    Board b = FromFen("4k3/8/4p3/3p4/8/8/8/3QK3 w - - 0 1");
    AISettings s = FixedDepth(1);
    Search search(b, s);
    search.StartSearch();
    // Depth 1 ends right after Qxd5, where White looks a pawn up. The capture search that follows
    // sees exd5, a queen lost for a pawn.
    EXPECT_NE(PerftUtility::MoveName(search.GetSearchResult().first), "d1d5");
    // an undefended pawn is taken
    Board free = FromFen("4k3/8/8/3p4/8/8/8/3QK3 w - - 0 1");
    Search takes(free, s);
    takes.StartSearch();
    EXPECT_EQ(PerftUtility::MoveName(takes.GetSearchResult().first), "d1d5");
}

TEST(ChessSearch, AbortKeepsTheLastCompletedIterationAndStoresNothing) {
    const std::string fen = chesstest::kKiwipete;
    Board b4 = FromFen(fen);
    AISettings s4 = FixedDepth(4);
    Search depth4(b4, s4);
    depth4.StartSearch();
    const auto [move4, eval4] = depth4.GetSearchResult();
    // This total covers iterations 1 to 4. A depth 5 search goes through the same ones first, so
    // the number marks the point where its fifth iteration begins.
    const int nodes4 = depth4.numNodes;
    const auto table4 = Entries(depth4);

    Board b5 = FromFen(fen);
    AISettings s5 = FixedDepth(5);
    Search full5(b5, s5);
    full5.StartSearch();
    const int nodes5 = full5.numNodes;
    // The limits below lie between the two totals, so there must be room between them.
    ASSERT_GT(nodes5, nodes4);

    // stopped as depth 5 begins: depth 4's move, the table as depth 4 left it
    {
        Board b = FromFen(fen);
        AISettings s = FixedDepth(5);
        Search search(b, s);
        search.nodeLimit = static_cast<uint64_t>(nodes4);
        search.StartSearch();
        EXPECT_EQ(search.GetSearchResult().first, move4);
        EXPECT_EQ(search.GetSearchResult().second, eval4);
        EXPECT_EQ(search.currentIterativeSearchDepth, 4);
        EXPECT_TRUE(SameEntries(Entries(search), table4));
    }
    // stopped half-way through depth 5: the root keeps depth 4's entry, no zeros are stored
    {
        Board b = FromFen(fen);
        AISettings s = FixedDepth(5);
        Search search(b, s);
        // If the totals were 1000 and 5000, this would stop the search at 3000, well inside the
        // fifth iteration.
        search.nodeLimit = static_cast<uint64_t>(nodes4 + (nodes5 - nodes4) / 2);
        search.StartSearch();
        EXPECT_EQ(search.GetSearchResult().first, move4);
        EXPECT_EQ(search.currentIterativeSearchDepth, 4);
        // Index depends on the position now on the board, so this finds the root's entry only if
        // the aborted search has taken back its moves.
        const auto& root = search.tt.EntryAt(search.tt.Index());
        EXPECT_EQ(root.key, b.ZobristKey);
        EXPECT_EQ(root.depth, 4);
        EXPECT_EQ(root.value, eval4);
        // Both sides go through CurrentFen, because the constant has no move counters and would
        // not match the written text.
        EXPECT_EQ(FenUtility::CurrentFen(b), FenUtility::CurrentFen(FromFen(fen)));
    }
    // stopped during depth 1: no move
    {
        Board b = FromFen(fen);
        AISettings s = FixedDepth(5);
        Search search(b, s);
        // The position has 48 legal moves, so three nodes cannot complete even the first
        // iteration.
        search.nodeLimit = 3;
        search.StartSearch();
        EXPECT_TRUE(search.GetSearchResult().first.IsInvalid());
    }
}

TEST(ChessSearch, TableAnswersBelowTheRootOfARepeatedSearch) {
    Board b = FromFen(chesstest::kKiwipete);
    AISettings s = FixedDepth(3);
    Search search(b, s);
    search.StartSearch();
    const auto first = search.GetSearchResult();
    const int firstNodes = search.numNodes;
    // The table is kept between the two searches, which is what makes the second one cheaper.
    search.StartSearch();
    EXPECT_GT(search.numTranspositions, 0);
    EXPECT_EQ(search.GetSearchResult(), first);
    // the root itself is searched again; its children answer from the table
    EXPECT_GT(search.numNodes, 0);
    EXPECT_LT(search.numNodes, firstNodes);
    // Changed after the Search was built and still obeyed, so the search reads the caller's
    // settings and they must outlive it. With the table cleared, the node count returns to that of
    // the first run.
    s.clearTTEachMove = true;
    search.StartSearch();
    EXPECT_EQ(search.numNodes, firstNodes);
    EXPECT_EQ(search.GetSearchResult(), first);
}

TEST(ChessSearch, TheRootIsNeverAnsweredFromTheTable) {
    // A stored exact score for the root, deep and a mate, left by an earlier search: the search
    // still looks at the root's moves and finds the real mate in one.
    Board b = FromFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    AISettings s = FixedDepth(4);
    s.useFixedDepthSearch = false;
    Search search(b, s);
    // The planted entry claims Kf1 with a score of 99991 at depth 20, deeper than this search
    // would need. If the root accepted it, Kf1 would be played.
    search.tt.StoreEvaluation(20, 0, Search::immediateMateScore - 9, TranspositionTable::Exact, Find(b, "g1", "f1"));
    search.StartSearch();
    EXPECT_EQ(PerftUtility::MoveName(search.GetSearchResult().first), "a1a8");
    EXPECT_EQ(search.GetSearchResult().second, 99999);
    EXPECT_EQ(search.currentIterativeSearchDepth, 2);
}

TEST(ChessSearch, AMateFromTheTableBeyondTheDepthDoesNotStopTheDeepening) {
    // After Ra7 the table claims a mate in 9 that depth 1 cannot see: deepening goes on and finds
    // the real mate in one.
    Board b = FromFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    AISettings s = FixedDepth(4);
    s.useFixedDepthSearch = false;
    Search search(b, s);
    const Move ra7 = Find(b, "a1", "a7");
    b.MakeMove(ra7, true);
    // Stored while Ra7 is on the board, because the table files entries under the current
    // position. Black is to move there, so the claimed win for White is negative, and the ply is
    // 1.
    search.tt.StoreEvaluation(9, 1, -(Search::immediateMateScore - 9), TranspositionTable::Exact, Move());
    // The search has to start from the root position again.
    b.UnmakeMove(ra7, true);
    search.StartSearch();
    EXPECT_EQ(PerftUtility::MoveName(search.GetSearchResult().first), "a1a8");
    // Stopping at the claimed mate would have given Ra7 and 99991.
    EXPECT_EQ(search.GetSearchResult().second, 99999);
}

TEST(ChessSearch, EndSearchFromAnotherThread) {
    Board b = FromFen(chesstest::kKiwipete);
    AISettings s;
    s.useIterativeDeepening = true;
    s.useFixedDepthSearch = false;
    s.useThreading = true;
    // The search has no end of its own here; EndSearch is what finishes it.
    s.endlessSearchMode = true;
    Search search(b, s);
    std::atomic<int> completions{0};
    // The callback runs on the worker thread, so the move is passed on as its 16-bit value in an
    // atomic.
    std::atomic<uint16_t> reported{0};
    search.onSearchComplete = [&](Move m) {
        reported = m.Value();
        completions++;
    };
    std::thread worker([&] { search.StartSearch(); });
    // the main thread reads the diagnostics while the search runs
    for (int i = 0; i < 20; i++) {
        (void)search.Diagnostics();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    search.EndSearch();
    // Joined before the board and the results are read, as the worker may still be taking back
    // moves after EndSearch returns.
    worker.join();
    EXPECT_EQ(completions.load(), 1);
    EXPECT_FALSE(Move(reported.load()).IsInvalid());
    EXPECT_GE(search.Diagnostics().lastCompletedDepth, 1);
    EXPECT_EQ(FenUtility::CurrentFen(b), FenUtility::CurrentFen(FromFen(chesstest::kKiwipete)));
}
