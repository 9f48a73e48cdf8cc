#include "games/arcade/catch_chicken/rules/ChickenRules.h"

namespace BriskoGames::CatchChicken {

std::vector<int> PersonSeats(int playerNumber) {
    switch (playerNumber) {
        case 1: return {0};
        case 2: return {0, 1};
        case 3: return {0, 1, 3};
        case 4: return {0, 1, 2, 3};
        default: return {};
    }
}

std::vector<int> ComputerSeats(int playerNumber) {
    switch (playerNumber) {
        case 1: return {1, 2, 3};
        case 2: return {2, 3};
        case 3: return {2};
        default: return {};
    }
}

engine::Vector2 ChickenSteer(engine::Vector2 chicken, const std::vector<engine::Vector2>& farmers,
                             engine::Vector2 wanderPoint, float addVector) {
    engine::Vector2 v{};
    int nearest = -1;
    float nearestDistance = 0;
    for (size_t i = 0; i < farmers.size(); ++i) {
        const float d = engine::Vector2::Distance(chicken, farmers[i]);
        if (nearest < 0 || d < nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = d;
        }
    }
    if (chicken.magnitude() > kHomeRadius) v = chicken * -1.f;
    if (nearest >= 0 && nearestDistance < kFleeRadius)
        v = v + (chicken - farmers[static_cast<size_t>(nearest)]) * (nearestDistance * addVector);
    else
        v = wanderPoint - chicken;
    return v;
}

void ChickenScores::AddScore(int seat) {
    if (seat < 0 || seat >= kSeats) return;
    const int s = ++score[static_cast<size_t>(seat)];
    if (s > highest) {
        highest = s;
        currentWinner = seat;
    }
}

}  // namespace BriskoGames::CatchChicken
