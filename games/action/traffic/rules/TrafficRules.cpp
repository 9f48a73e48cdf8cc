/*
 * The arithmetic of the crossing game, free of scene objects; between calls only the wave counter
 * and the caller's random source keep state. A car's way runs through three functions: ParkingFor
 * turns its arrival place into a parking number and place, NextGroup picks the smallest number
 * waiting, and CrossingEnd gives the far end of the drive.
 */
#include "games/action/traffic/rules/TrafficRules.h"

#include <algorithm>
#include <cmath>

namespace MultiplayerGames::TrafficRules {

bool WaveCounter::Next() {
    ++waitTurns;
    if (waitTurns < requiredWait) return false;
    ++amountCar;
    waitTurns = 0;
    // Taken before currentTurn grows, so size k lasts k waves: the first four calls leave
    // amountCar at 1, 2, 2, 3.
    requiredWait = currentTurn + 1;
    ++currentTurn;
    return true;
}

int LaneOf(Edge edge, int index) {
    if (index < 0 || index >= kPointsPerEdge) return -1;
    // Opposite edges share lanes: left 2 and right 2 both give 7.
    return edge == Edge::Top || edge == Edge::Bottom ? index : kPointsPerEdge + index;
}

float TurnOn(Edge edge) {
    switch (edge) {
        case Edge::Top: return 0;
        case Edge::Bottom: return 180;
        case Edge::Left: return -90;
        case Edge::Right: return 90;
    }
    return 0;
}

Parking ParkingFor(engine::Vector2 local) {
    // The fraction is dropped, so distances from 15 to just under 16 count as the spawn line. A
    // car at (-15.2, 2) gets number 1 and parks at (-6, 2).
    const auto at = [](float v) { return static_cast<int>(std::trunc(std::fabs(v))) == static_cast<int>(kSpawnAt); };
    if (local.x < 0 && at(local.x)) return {1, {-kParkAt, local.y}};
    if (local.x > 0 && at(local.x)) return {2, {kParkAt, local.y}};
    if (local.y < 0 && at(local.y)) return {3, {local.x, -kParkAt}};
    if (local.y > 0 && at(local.y)) return {4, {local.x, kParkAt}};
    return {0, local};
}

engine::Vector2 CrossingEnd(int parkingNumber, engine::Vector2 parked) {
    // The factor is negative, so the car ends on the opposite side: x -6 becomes 18 while y keeps
    // it in its lane.
    if (parkingNumber == 1 || parkingNumber == 2) return {parked.x * kCrossFactor, parked.y};
    return {parked.x, parked.y * kCrossFactor};
}

engine::Vector2 ArrowNudge(int parkingNumber) {
    switch (parkingNumber) {
        case 1: return {-0.4f, 0};
        case 2: return {0.4f, 0};
        case 3: return {0, -0.4f};
        case 4: return {0, 0.4f};
        default: return {};
    }
}

int NextGroup(const std::vector<int>& parkingNumbers) {
    return parkingNumbers.empty() ? 0 : *std::min_element(parkingNumbers.begin(), parkingNumbers.end());
}

std::optional<std::array<bool, kFigures>> MachineFigures(LevelMode mode) {
    switch (mode) {
        case LevelMode::VS_COMPUTER: return std::array<bool, kFigures>{false, true, true, true};
        case LevelMode::TWO_PLAYER: return std::array<bool, kFigures>{false, false, true, true};
        // the third person takes green's figure; yellow's is the computer's
        case LevelMode::THREE_PLAYER: return std::array<bool, kFigures>{false, false, true, false};
        case LevelMode::FOUR_PLAYER: return std::array<bool, kFigures>{false, false, false, false};
        default: return std::nullopt;
    }
}

bool SwapsSecondAndFourth(LevelMode mode) { return mode == LevelMode::TWO_PLAYER; }

std::vector<int> PersonFigures(LevelMode mode) {
    std::vector<int> people;
    if (const auto machine = MachineFigures(mode))
        for (int f = 0; f < kFigures; ++f)
            if (!(*machine)[static_cast<size_t>(f)]) people.push_back(f);
    // Indices rise, so THREE_PLAYER gives 0, 1, 3; a mode without a table gives an empty list.
    return people;
}

std::optional<Win> WinOf(const std::string& name) {
    for (int f = 0; f < kFigures; ++f)
        if (name == kFigureNames[static_cast<size_t>(f)]) {
            // The cast relies on Player's values running in the order of kFigureNames.
            Win w{static_cast<Player>(f), {0, 0, 0, 0}};
            w.scores[static_cast<size_t>(f)] = 1;
            return w;
        }
    return std::nullopt;
}

std::vector<Point> DrawPoints(std::vector<Point> free, int count, engine::Rng& random) {
    std::vector<Point> drawn;
    while (count-- > 0 && !free.empty()) {
        const int i = random.Range(0, static_cast<int>(free.size()));
        drawn.push_back(free[static_cast<size_t>(i)]);
        // Erasing from the function's own copy keeps the draws distinct and leaves the caller's
        // list alone.
        free.erase(free.begin() + i);
    }
    return drawn;
}

}  // namespace MultiplayerGames::TrafficRules
