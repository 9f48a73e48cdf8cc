#pragma once
// Traffic's rules without a scene: wave sizes, lanes and parking places, the crossing order, the
// seats, and the free spawn points a wave draws from.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::TrafficRules {

inline constexpr int kFigures = 4;
inline constexpr int kPointsPerEdge = 5;
// spawn points lie this far out; cars park, then cross this far
inline constexpr float kSpawnAt = 15;
inline constexpr float kParkAt = 6;
inline constexpr float kCrossFactor = -3;

enum class Edge { Top, Bottom, Left, Right };
inline constexpr std::array<Edge, 4> kEdges{Edge::Top, Edge::Bottom, Edge::Left, Edge::Right};

// Waves of size k come k times: 1, 2, 2, 3, 3, 3, 4 ...
struct WaveCounter {
    int currentTurn = 0, waitTurns = 0, requiredWait = 1, amountCar = 0;
    // Counts one wave; true when the size grew.
    bool Next();
};

// A point's lane: the index of a top or bottom point, 5 + the index of a left or right one;
// -1 for a point past the fifth.
int LaneOf(Edge edge, int index);
// The car's z turn on an edge.
float TurnOn(Edge edge);

// Where a car that arrived at `local` parks: parking number 1 left, 2 right, 3 bottom, 4 top
// (0 when it is at no spawn line), and its place.
struct Parking {
    int number = 0;
    engine::Vector2 place;
};
Parking ParkingFor(engine::Vector2 local);
// The end of a parked car's crossing.
engine::Vector2 CrossingEnd(int parkingNumber, engine::Vector2 parked);
// Which way a lane's arrow leans for a parking number.
engine::Vector2 ArrowNudge(int parkingNumber);
// The next group to cross: the smallest parking number, 0 when there is none.
int NextGroup(const std::vector<int>& parkingNumbers);

// Per figure, whether the computer steers it in `mode`; nothing without a table.
std::optional<std::array<bool, kFigures>> MachineFigures(LevelMode mode);
bool SwapsSecondAndFourth(LevelMode mode);
std::vector<int> PersonFigures(LevelMode mode);

// The figures' object names, in seat order.
inline constexpr std::array<const char*, kFigures> kFigureNames{"BluePlayer", "RedPlayer", "YellowPlayer", "GreenPlayer"};
struct Win {
    Player winner;
    std::array<int, 4> scores;
};
// The seat of a figure by its name; nothing for another name.
std::optional<Win> WinOf(const std::string& name);

// A spawn point by edge and index.
struct Point {
    Edge edge;
    int index;
    bool operator==(const Point&) const = default;
};
// `count` distinct points drawn from `free` (the wave is cut to the points there are), each a
// uniform pick of the ones left.
std::vector<Point> DrawPoints(std::vector<Point> free, int count, engine::Rng& random);

}  // namespace MultiplayerGames::TrafficRules
