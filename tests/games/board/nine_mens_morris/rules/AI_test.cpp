// The morris computer player, seeded and inline with a clock of the test's own: the single move,
// the kept best value across depths, the spent budget, two tactics, and copies searched on
// several threads at once (run under the thread sanitizer too).
#include "games/board/nine_mens_morris/rules/AI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Tasks.h"
#include "tests/games/board/nine_mens_morris/rules/Position.h"

using namespace MultiplayerGames::NineMensMorris;
using MultiplayerGames::NineMensMorris::testing::Position;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A clock that stands at 0 for its first `reads` reads and then jumps far past any budget.
AI::Clock RunsOutAfter(long reads) {
    auto count = std::make_shared<std::atomic<long>>(0);
    return [count, reads]() -> int64_t { return count->fetch_add(1) < reads ? 0 : int64_t{1} << 40; };
}
AI::Clock NeverRunsOut() {
    return [] { return int64_t{0}; };
}

class NineMensMorrisSearch : public ::testing::Test {
protected:
    void SetUp() override { engine::Tasks::SetInline(true); }
    void TearDown() override { engine::Tasks::SetInline(false); }
};

TEST_F(NineMensMorrisSearch, RatingIsTheStoneDifference) {
    const Game g = Position("111..... 22...... ........", 4, 3, 1);
    EXPECT_FLOAT_EQ(AI::CalculateRating(g, 1), 2);
    EXPECT_FLOAT_EQ(AI::CalculateRating(g, 2), -2);
    // a won position is rated like any other
    const Game won = Position("111..... 22...... ........", 0, 0, 2);
    ASSERT_TRUE(won.IsGameOver());
    EXPECT_FLOAT_EQ(AI::CalculateRating(won, 1), 1);
}

TEST_F(NineMensMorrisSearch, NoMoveGivesNone) {
    AI ai(1, NeverRunsOut());
    EXPECT_FALSE(ai.CalculateMove(Position("12121212 ........ ........", 0, 0, 1)).has_value());
}

TEST_F(NineMensMorrisSearch, SingleLegalMoveIsReturned) {
    // player 1's stones are held in but for 8 to 15
    const Game g = Position(".2121212 12...... ........", 0, 0, 1);
    ASSERT_EQ(g.AvailableMoves.size(), 1u);
    for (uint32_t seed : {1u, 2u, 3u}) {
        AI ai(seed, NeverRunsOut());
        EXPECT_EQ(ai.CalculateMove(g), (MoveNineMen{15, 8, -1}));
        EXPECT_EQ(ai.completedLookAhead, AI::kLastLookAhead);
    }
}

// The order the search draws for its first moves: a key per successor from the seeded source.
std::vector<MoveNineMen> ShuffledMoves(const Game& g, uint32_t seed) {
    engine::Rng random(seed);
    std::vector<std::pair<int, MoveNineMen>> keyed;
    for (const MoveNineMen& m : g.AvailableMoves) keyed.push_back({static_cast<int>(random.NextU32() >> 1), m});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<MoveNineMen> out;
    for (const auto& k : keyed) out.push_back(k.second);
    return out;
}

TEST_F(NineMensMorrisSearch, SpentBudgetReturnsTheFirstShuffledMove) {
    const Game g;
    std::vector<MoveNineMen> chosen;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        // the start of the stopwatch is the only read within the budget
        AI ai(seed, RunsOutAfter(1));
        const auto m = ai.CalculateMove(g);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(*m, ShuffledMoves(g, seed).front()) << seed;
        EXPECT_EQ(ai.completedLookAhead, 0);
        chosen.push_back(*m);
    }
    // the seed decides it
    std::sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a.To < b.To; });
    EXPECT_GT(std::unique(chosen.begin(), chosen.end()) - chosen.begin(), 1);
}

TEST_F(NineMensMorrisSearch, BudgetSpentDuringTheFirstDepthKeepsWhatWasStored) {
    // player 2 to move, four stones a side: its mill 3 to 2 against player 1's threat 17 to 9
    const Game g = Position("22.2.... 1.1..... .1...1.2", 0, 0, 2);
    const uint32_t seed = 5;
    const std::vector<MoveNineMen> order = ShuffledMoves(g, seed);
    // what the search stores after each first move of depth 3 (values of a full-width search
    // do not depend on the order): the latest move rated at least as well as all before it
    std::vector<MoveNineMen> stored;
    {
        AI rater(1, NeverRunsOut());
        float best = -kInfinity;
        MoveNineMen kept = order.front();
        for (const MoveNineMen& m : order) {
            Game next = g.Clone();
            next.Move(m);
            const float v = rater.AlphaBeta(next, AI::kFirstLookAhead, -kInfinity, kInfinity, g.CurrentPlayer);
            if (v >= best) {
                best = v;
                kept = m;
            }
            stored.push_back(kept);
        }
    }
    // budgets that end somewhere inside depth 3: the answer is what was stored by then, never a
    // move rated at once after the budget ran out
    std::vector<MoveNineMen> answers;
    for (long reads : {1L, 20L, 60L, 150L, 400L, 1000L}) {
        AI ai(seed, RunsOutAfter(reads));
        const auto m = ai.CalculateMove(g);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(ai.completedLookAhead, 0) << reads;
        EXPECT_NE(std::find(stored.begin(), stored.end(), *m), stored.end()) << reads;
        answers.push_back(*m);
    }
    EXPECT_EQ(answers.front(), order.front());
    EXPECT_GT(std::unique(answers.begin(), answers.end()) - answers.begin(), 1);
}

TEST_F(NineMensMorrisSearch, DeeperDepthWithALowerValueKeepsTheStoredMove) {
    // player 1 to move: 10 to 11 taking 7 is worth 4 at depth 4 and the only such move; at depth
    // 5 the best of all is 3, shared by six moves
    const Game g = Position("...1...2 111.1... 2.112222", 0, 0, 1);
    const MoveNineMen stored{11, 10, 7};
    AI rater(1, NeverRunsOut());
    std::vector<float> deep;  // depth 5, by move
    for (const Game& next : g.NextGameStates())
        deep.push_back(rater.AlphaBeta(next, 5, -kInfinity, kInfinity, g.CurrentPlayer));
    const float deepBest = *std::max_element(deep.begin(), deep.end());
    {
        Game next = g.Clone();
        next.Move(stored);
        ASSERT_FLOAT_EQ(rater.AlphaBeta(next, 4, -kInfinity, kInfinity, g.CurrentPlayer), 4);
        ASSERT_LT(deepBest, 4);
    }
    // a seed whose order puts another of the depth-5 best after it: a search that started each
    // depth afresh would answer that one
    uint32_t seed = 0;
    for (uint32_t s = 1; s <= 20 && !seed; ++s) {
        const std::vector<MoveNineMen> order = ShuffledMoves(g, s);
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            const size_t i = static_cast<size_t>(std::find(g.AvailableMoves.begin(), g.AvailableMoves.end(), *it) - g.AvailableMoves.begin());
            if (deep[i] != deepBest) continue;
            if (!(*it == stored)) seed = s;
            break;
        }
    }
    ASSERT_NE(seed, 0u);
    // the budget that ends right after depth 5: the fewest clock reads with which depth 5 completes
    const auto completesDepth5 = [&](long reads) {
        AI ai(seed, RunsOutAfter(reads));
        (void)ai.CalculateMove(g);
        return ai.completedLookAhead >= 5;
    };
    long lo = 1, hi = 1L << 24;
    ASSERT_TRUE(completesDepth5(hi));
    while (lo < hi) {
        const long mid = lo + (hi - lo) / 2;
        if (completesDepth5(mid)) hi = mid;
        else lo = mid + 1;
    }
    AI ai(seed, RunsOutAfter(lo));
    EXPECT_EQ(ai.CalculateMove(g), stored);
    EXPECT_EQ(ai.completedLookAhead, 5);
    // and with the whole budget as well
    AI unlimited(seed, NeverRunsOut());
    const auto m = unlimited.CalculateMove(g);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(unlimited.completedLookAhead, AI::kLastLookAhead);
}

TEST_F(NineMensMorrisSearch, ComputerClosesAMill) {
    // player 2 to move: 0 to 7 closes 7-15-23, strictly best at every depth
    const Game g = Position("221..... 21....22 1.1...12", 0, 0, 2);
    for (uint32_t seed : {1u, 7u}) {
        AI ai(seed, NeverRunsOut());
        const auto m = ai.CalculateMove(g);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->To, 7) << seed;
        EXPECT_EQ(m->From, 0) << seed;
        EXPECT_NE(m->Remove, -1) << seed;
    }
}

TEST_F(NineMensMorrisSearch, ComputerBlocksTheMillThePersonWouldCloseNext) {
    // player 1 would close 5-13-21 by 6 to 5; player 2's block 4 to 5 is strictly best
    const Game g = Position("..222.1. .1.2.1.2 ...2.11.", 0, 0, 2);
    for (uint32_t seed : {1u, 7u}) {
        AI ai(seed, NeverRunsOut());
        EXPECT_EQ(ai.CalculateMove(g), (MoveNineMen{5, 4, -1})) << seed;
    }
}

TEST(NineMensMorrisSearchThreads, CopiesAreSearchedOnSeveralThreadsAtOnce) {
    engine::Tasks::SetInline(false);
    // one shared position, only read; every thread searches copies of its own
    const Game shared = Position("11...... .2..2... ........", 7, 7, 1);
    const Game before = shared;
    std::vector<std::optional<MoveNineMen>> results(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t)
        threads.emplace_back([&, t] {
            // each search runs its first moves on the worker pool as well
            AI ai(static_cast<uint32_t>(t + 1), RunsOutAfter(20000));
            results[t] = ai.CalculateMove(shared);
        });
    for (auto& th : threads) th.join();
    for (const auto& r : results) {
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(shared.IsValid(*r));
    }
    EXPECT_EQ(shared.Board, before.Board);
    EXPECT_EQ(shared.AvailableMoves, before.AvailableMoves);
}

TEST_F(NineMensMorrisSearch, AlphaBetaAgreesWithAPlainMinimax) {
    // the cut-offs never change a value
    struct Minimax {
        static float Value(const Game& g, int depth, int player) {
            if (depth == 0 || g.IsGameOver()) return AI::CalculateRating(g, player);
            float best = g.CurrentPlayer == player ? -kInfinity : kInfinity;
            for (const Game& next : g.NextGameStates()) {
                const float v = Value(next, depth - 1, player);
                best = g.CurrentPlayer == player ? std::max(best, v) : std::min(best, v);
            }
            return best;
        }
    };
    const Game positions[] = {Position("22.2.... 1.1..... .1...1.2", 0, 0, 2), Position("11...... .2..2... ........", 7, 7, 1)};
    for (const Game& g : positions) {
        AI ai(3, NeverRunsOut());
        for (int depth = 1; depth <= 3; ++depth)
            EXPECT_FLOAT_EQ(ai.AlphaBeta(g, depth, -kInfinity, kInfinity, g.CurrentPlayer),
                            Minimax::Value(g, depth, g.CurrentPlayer));
    }
}

}  // namespace
