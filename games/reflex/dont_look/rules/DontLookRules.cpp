/*
 * Computes pace, points and results from its arguments alone, so the controller keeps the state
 * and calls in at each step.
 */
#include "games/reflex/dont_look/rules/DontLookRules.h"

#include <algorithm>

namespace MultiplayerGames::DontLookRules {

// The argument is the count of rounds already begun, so rounds 1 and 2 (0 and 1) run at 0.8 s, and
// round 10 (9) at 0.41 s.
Beat BeatFor(int turnCount) {
    if (turnCount <= 1) return {0.8f, 1};
    if (turnCount <= 3) return {0.6f, 2};
    if (turnCount <= 6) return {0.56f, 3};
    if (turnCount <= 8) return {0.5f, 4};
    return {0.41f, 5};
}

// Reveals 1 and 2 show one arrow, 3 to 6 show two, and later ones three, which still leaves one of
// the four directions to score.
int ArrowsFor(int n) {
    if (n < 1) return 0;
    if (n <= 2) return 1;
    if (n <= 6) return 2;
    return 3;
}

int PointsForPlace(int place) {
    static constexpr int kPoints[] = {3, 2, 1};
    return place >= 0 && place < 3 ? kPoints[place] : 1;
}

float EffectScale(int i) {
    static constexpr float kScales[] = {1.8f, 1.4f, 1.0f};
    return i >= 0 && i < 3 ? kScales[i] : 0.6f;
}

// With Up and Down unused, Down at 0.7 s earns 3, Up at 1.1 s earns 2, and Left at 0.5 s earns
// nothing and takes no place.
std::vector<Award> ScoreRound(const std::vector<Pick>& picks, const std::vector<std::string>& unused) {
    std::vector<Pick> correct;
    for (const Pick& p : picks)
        if (p.picked && std::find(unused.begin(), unused.end(), p.dir) != unused.end()) correct.push_back(p);
    std::stable_sort(correct.begin(), correct.end(), [](const Pick& a, const Pick& b) { return a.timeClick < b.timeClick; });
    std::vector<Award> out;
    for (size_t i = 0; i < correct.size(); ++i) out.push_back({correct[i].seat, PointsForPlace(static_cast<int>(i))});
    return out;
}

// Unused seats count with their 0: in a two-seat game 5-5 is a tie-break, while 0-0 is level
// across all four and a draw.
Result Decide(const std::array<int, kSeats>& scores) {
    const int m = *std::max_element(scores.begin(), scores.end());
    Result r{Outcome::TieBreak, {}};
    for (int s = 0; s < kSeats; ++s)
        if (scores[static_cast<size_t>(s)] == m) r.leaders.push_back(s);
    if (r.leaders.size() == 1) r.outcome = Outcome::Winner;
    else if (r.leaders.size() == kSeats) r.outcome = Outcome::Draw;
    return r;
}

std::vector<int> GetUniqueRandomNumbers(int amount, int min, int max, engine::Rng& rng) {
    // a partial shuffle of what exists, so a short range ends the draw instead of looping
    std::vector<int> pool;
    for (int v = min; v < max; ++v) pool.push_back(v);
    const int n = std::clamp(amount, 0, static_cast<int>(pool.size()));
    for (int i = 0; i < n; ++i) {
        // Slots before i are already drawn, so choosing from i onward never repeats a value.
        const int j = rng.Range(i, static_cast<int>(pool.size()));
        std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(j)]);
    }
    pool.resize(static_cast<size_t>(n));
    return pool;
}

}  // namespace MultiplayerGames::DontLookRules
