#pragma once
// The direction game's rules without a scene: the beat of each round, how many arrows a round
// shows, the points by place, the round's scoring, the result after the last round and the
// unique draw of slots and arrows.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace MultiplayerGames::DontLookRules {

inline constexpr int kSeats = 4;
inline constexpr int kRounds = 10;

// The beat and the tick sound (1 to 5) of the round that follows `turnCount` rounds begun.
struct Beat {
    float beat;
    int tick;
};
Beat BeatFor(int turnCount);

// Arrows shown at the reveal numbered `n` (the arrows' own count, 1 at the first reveal).
int ArrowsFor(int n);

// 3, 2, 1, then 1 for every later place (0 is first).
int PointsForPlace(int place);
// The particle size factor of the i-th seat by new score this round.
float EffectScale(int i);

// One seat's pick as the round ends.
struct Pick {
    int seat = 0;
    std::string dir = "Stand";
    bool picked = false;
    float timeClick = 0;
};
struct Award {
    int seat;
    int points;
};
// The correct seats fastest first (seat order on equal times) with their points: a pick whose
// direction is among `unused`.
std::vector<Award> ScoreRound(const std::vector<Pick>& picks, const std::vector<std::string>& unused);

// After the last round: one leader wins, four level draw, otherwise the leaders play on.
enum class Outcome { Winner, Draw, TieBreak };
struct Result {
    Outcome outcome;
    std::vector<int> leaders;  // seats with the highest score, in seat order
};
Result Decide(const std::array<int, kSeats>& scores);

// `amount` distinct integers drawn uniformly from [min, max); fewer when the range holds fewer.
std::vector<int> GetUniqueRandomNumbers(int amount, int min, int max, engine::Rng& rng);

}  // namespace MultiplayerGames::DontLookRules
