/*
 * Pure calculations with no state of their own: each result depends on the arguments alone.
 */
#include "games/arcade/battle_sea/rules/TowerRules.h"

#include <cmath>

namespace BriskoGames::BattleSea {

int ScoreChange(int seat, int shipColour) { return seat == shipColour ? -1 : 1; }

int Leader(const std::array<int, kSeats>& score, int current) {
    // An index outside the seats becomes seat 0 before it is used to read the scores.
    if (current < 0 || current >= kSeats) current = 0;
    for (int j = 0; j < kSeats; ++j)
        if (score[j] > score[current]) current = j;
    return current;
}

// A lane at x = -7 gives a limit of 8 on either side.
bool SailedOff(float shipX, float laneX) { return std::fabs(shipX) > std::fabs(laneX) + 1; }

float LaunchHeading(engine::Vector2 lane, engine::Vector2 ship) {
    return std::atan2(lane.y - ship.y, 0 - ship.x) * engine::Mathf::Rad2Deg;
}

engine::Vector2 AimPoint(engine::Vector2 ship, engine::Vector2 heading) { return ship + heading * kLeadUnits; }

}  // namespace BriskoGames::BattleSea
