/*
 * Picks a move by rating the position after each legal first move, at one depth after another,
 * with the first moves spread over worker threads. CalculateMove makes those positions and starts
 * the clock; AlphaBeta searches below each one, and the best answer is shared under a lock. Once
 * the budget is spent, AlphaBeta returns plain ratings to unwind quickly, and CalculateMove
 * refuses values that arrive that late.
 */
#include "games/board/nine_mens_morris/rules/AI.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/core/Tasks.h"

namespace MultiplayerGames::NineMensMorris {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Indices 0..n-1 ordered by a random key drawn per index (a shuffle, as ordering by random keys).
std::vector<size_t> ShuffledOrder(size_t n, AI& ai) {
    std::vector<std::pair<int, size_t>> keyed(n);
    for (size_t i = 0; i < n; ++i) keyed[i] = {ai.RandomInt(), i};
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = keyed[i].second;
    return order;
}

}  // namespace

int64_t AI::SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

AI::AI(uint32_t seed, Clock clock) : random_(seed), clock_(std::move(clock)) {}

int AI::RandomInt() {
    std::lock_guard lock(randomLock_);
    // Dropping one of the 32 bits keeps the result within the non-negative range of int.
    return static_cast<int>(random_.NextU32() >> 1);
}

float AI::CalculateRating(const Game& game, int player) {
    const size_t own = static_cast<size_t>(player - 1);
    const size_t other = 1 - own;
    // With 2 in hand and 5 on the board against 1 and 5, the rating is 7 - 6 = 1.
    return static_cast<float>(game.AvailableStones[own] + game.StonesOnBoard[own] -
                              (game.AvailableStones[other] + game.StonesOnBoard[other]));
}

float AI::AlphaBeta(const Game& game, int depth, float alpha, float beta, int maximizingPlayer) {
    if (depth == 0 || game.IsGameOver() || TimeIsUp()) return CalculateRating(game, maximizingPlayer);
    const Game::Successors next = game.NextGameStates();
    const std::vector<size_t> order = ShuffledOrder(next.size(), *this);
    if (game.CurrentPlayer == maximizingPlayer) {
        float value = -kInfinity;
        for (size_t i : order) {
            value = std::max(value, AlphaBeta(next[i], depth - 1, alpha, beta, maximizingPlayer));
            alpha = std::max(alpha, value);
            // The other side can already hold the value to beta elsewhere, so it will not enter
            // this position. With beta at 0, a move worth 1 ends the loop, and the successors left
            // over are never built.
            if (beta <= alpha) break;
        }
        return value;
    }
    float value = kInfinity;
    for (size_t i : order) {
        value = std::min(value, AlphaBeta(next[i], depth - 1, alpha, beta, maximizingPlayer));
        beta = std::min(beta, value);
        if (alpha >= beta) break;
    }
    return value;
}

std::optional<MoveNineMen> AI::CalculateMove(const Game& game) {
    completedLookAhead = 0;
    const Game::Successors successors = game.NextGameStates();
    std::vector<Game> nextStates;
    nextStates.reserve(successors.size());
    for (size_t i : ShuffledOrder(successors.size(), *this)) nextStates.push_back(successors[i]);
    if (nextStates.empty()) return std::nullopt;

    std::mutex locker;
    float bestResult = -kInfinity;
    // the answer when nothing better is stored in time
    MoveNineMen bestMove = *nextStates.front().LastMove;
    // Set before the workers start, as they read it without a lock.
    start_ = clock_();
    const int maximizingPlayer = game.CurrentPlayer;
    for (int lookAhead = kFirstLookAhead; lookAhead <= kLastLookAhead; ++lookAhead) {
        engine::Tasks::ParallelFor(0, static_cast<int>(nextStates.size()), [&](int i) {
            const Game& state = nextStates[static_cast<size_t>(i)];
            // The full window makes a finished search return an exact value and not a bound, so
            // results from different threads can be compared. The look-ahead counts from below the
            // first move: 3 means four moves in all.
            const float value = AlphaBeta(state, lookAhead, -kInfinity, kInfinity, maximizingPlayer);
            std::lock_guard lock(locker);
            // kept across depths: a deeper look only replaces a move it rates at least as well
            if (value >= bestResult && !TimeIsUp()) {
                bestResult = value;
                bestMove = *state.LastMove;
            }
        });
        // Once the budget is spent the remaining depths still run, but their AlphaBeta calls
        // return at the first test and nothing is stored.
        if (!TimeIsUp()) completedLookAhead = lookAhead;
    }
    return bestMove;
}

}  // namespace MultiplayerGames::NineMensMorris
