#pragma once
// The computer player: iterative-deepening alpha-beta (depths 3 to 6 below each first move) with
// the first moves searched in parallel on the worker pool and a time budget. The only rating is
// the stone difference (in hand plus on the board); a won position earns nothing more.
//
// A new AI is made for every move. Its random source and clock come from outside, so tests seed
// it and run the search inline with a clock of their own. CalculateMove only reads the game it is
// given; every thread searches copies of its own.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/Random.h"
#include "games/board/nine_mens_morris/rules/Game.h"

namespace MultiplayerGames::NineMensMorris {

class AI {
public:
    // Milliseconds of some steady clock; read from every search thread, so it must be thread-safe.
    using Clock = std::function<int64_t()>;
    static constexpr int kDefaultTimeLimit = 5000;
    static constexpr int kFirstLookAhead = 3;
    static constexpr int kLastLookAhead = 6;

    // The steady clock of the machine.
    static int64_t SteadyMilliseconds();

    explicit AI(uint32_t seed, Clock clock = SteadyMilliseconds);
    AI(const AI&) = delete;
    AI& operator=(const AI&) = delete;

    // The chosen move, or none when the position has no move.
    std::optional<MoveNineMen> CalculateMove(const Game& game);
    // The value of `game` for `maximizingPlayer`, searched `depth` plies; rated at once when the
    // budget is spent.
    float AlphaBeta(const Game& game, int depth, float alpha, float beta, int maximizingPlayer);
    // Stones in hand and on the board of `player`, minus the other player's.
    static float CalculateRating(const Game& game, int player);
    // A non-negative number from the random source, drawn under its lock.
    int RandomInt();

    int timeLimit = kDefaultTimeLimit;
    // The deepest look-ahead of the last CalculateMove that ended within the budget (0: none).
    int completedLookAhead = 0;

private:
    bool TimeIsUp() const { return ElapsedMilliseconds() >= timeLimit; }
    int64_t ElapsedMilliseconds() const { return clock_() - start_; }

    engine::Rng random_;
    std::mutex randomLock_;
    Clock clock_;
    int64_t start_ = 0;
};

}  // namespace MultiplayerGames::NineMensMorris
