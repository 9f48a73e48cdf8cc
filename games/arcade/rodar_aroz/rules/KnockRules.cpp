/*
 * Answers the game's questions from the arguments alone: no state is kept here, and only the
 * picture draw is random. Unusable sizes, seats and times get a fallback value instead of an
 * error.
 */
#include "games/arcade/rodar_aroz/rules/KnockRules.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Random.h"

namespace BriskoGames::RodarAroz {

float OrthographicSize(int width, int height) {
    if (width <= 0) return 0;
    // The integer division drops the fraction before the halving: 1080 x 2340 gives 58, so 29
    // rather than 29.25.
    return static_cast<float>(27 * height / width) * 0.5f;
}

std::vector<int> ComputerSeats(int playerNumber) {
    std::vector<int> seats;
    if (playerNumber < 1 || playerNumber > 3) return seats;
    for (int s = playerNumber; s < kSeats; ++s) seats.push_back(s);
    return seats;
}

int SeatAt(engine::Vector2 p, engine::Vector2 centre, int playerNumber) {
    if (p.x == centre.x || p.y == centre.y) return -1;
    const bool left = p.x < centre.x, bottom = p.y < centre.y;
    const int seat = left ? (bottom ? 0 : 1) : (bottom ? 2 : 3);
    return seat < playerNumber ? seat : -1;
}

bool CanKnock(bool stunned, float now, float lastKnock, float reload) {
    return !stunned && now > lastKnock + reload;
}

int Leader(const std::array<float, kSeats>& scores, int playerWin, int scorer) {
    int leader = playerWin >= 0 && playerWin < kSeats ? playerWin : 0;
    for (int i = 0; i < kSeats; ++i)
        if (scores[i] > scores[leader]) leader = i;
    // The loop's strict comparison keeps the earlier leader on a tie: scores 3, 5, 5, 0 with seat
    // 0 leading move the lead to seat 1, and this line passes it to seat 2 if that seat scored.
    if (scorer >= 0 && scorer < kSeats && scores[leader] == scores[scorer]) leader = scorer;
    return leader;
}

std::string ScoreText(float score) { return engine::fmt::ToString(score); }

std::string RewardText(float reward) { return (reward > 0 ? "+" : "") + engine::fmt::ToString(reward); }

int RollSteps(float randomTime, float randomDelayTime) {
    if (randomTime <= 0 || randomDelayTime <= 0) return 0;
    return static_cast<int>(std::ceil(randomTime / randomDelayTime));
}

int NextPicture(int current, int count) {
    // Also keeps the loop below from redrawing forever when the single picture is the current one.
    if (count <= 1) return 0;
    int next = engine::Random::Range(0, count);
    while (next == current) next = engine::Random::Range(0, count);
    return next;
}

}  // namespace BriskoGames::RodarAroz
