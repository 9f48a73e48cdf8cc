#pragma once
// The grid sea battle's rules as plain code: ship footprints and their turns, the shift back
// into the grid, the occupancy grid, the random fleet layout, the sunk and end tests, the
// computer's pick and the check of a fleet received from another device.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/encoder/OnlineRecords.h"

namespace MultiplayerGames::SeaBattle {

// x runs 0..8 and is tested against the grid's height, y runs 0..6 against its width.
inline constexpr int kGridHeight = 9;
inline constexpr int kGridWidth = 7;
inline constexpr int kRandomAttempts = 200;

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

inline bool InsideGrid(Cell c) { return c.x >= 0 && c.y >= 0 && c.x < kGridHeight && c.y < kGridWidth; }

// The offsets along the length of a ship of that object name; empty for a name without one.
const std::vector<int>& FootprintOffsets(std::string_view name);
bool IsFootprintName(std::string_view name);
// An angle in degrees brought into 0 to 360.
float NonNegativeAngle(float degrees);
// Offset k of a ship turned by `angle` degrees: (k cos, k sin), each rounded halves to even.
Cell TurnOffset(int k, float angleDeg);

struct Footprint {
    Cell pivot;               // after the shift into the grid
    Cell center;              // the cell of offset zero
    std::vector<Cell> cells;  // in offset order
};
// The footprint of the named ship with its pivot on `pivot`, shifted once back into the grid
// when it sticks out (the upper bound is tested first on each axis).
Footprint FootprintAt(Cell pivot, std::string_view name, float angleDeg);

// The ships (by index) whose footprint covers each cell.
class Occupancy {
public:
    void Clear();
    void Add(int ship, const std::vector<Cell>& cells);
    void Remove(int ship);
    bool AllFree(const std::vector<Cell>& cells) const;
    const std::vector<int>& At(Cell c) const { return cells_[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)]; }
    // Ships sharing a cell with another ship.
    std::vector<int> Overlapping() const;
    // Ships present anywhere.
    std::vector<int> Present() const;

private:
    std::array<std::array<std::vector<int>, kGridWidth>, kGridHeight> cells_{};
};

// Draws an integer in [lo, hi).
using Draw = std::function<int(int lo, int hi)>;
// The shared seeded random source of the runtime.
Draw RuntimeDraw();

struct LayoutShip {
    std::string name;
    float angle = 0;  // degrees
    Cell pivot;       // the cell nearest to where the ship stands now
};
struct PlacedShip {
    float angle = 0;
    Footprint footprint;
};
struct LayoutRun {
    std::vector<PlacedShip> ships;  // in fleet order
    int restarts = 0;               // whole-fleet restarts after a ship ran out of attempts
    int attempts = 0;               // all attempts together
};
// The random layout: per ship up to 200 attempts, each drawing x, y and a coin; coin 1 drops the
// ship on (x, y), coin 0 turns it a quarter where it stands. A ship whose footprint finds every
// cell free is placed. A ship still unplaced after 200 attempts starts the whole fleet again.
LayoutRun RandomLayout(std::vector<LayoutShip> fleet, const Draw& draw);

// Which cells of a grid have been fired at and which of those found a ship.
struct Shots {
    std::array<std::array<bool, kGridWidth>, kGridHeight> clicked{};
    std::array<std::array<bool, kGridWidth>, kGridHeight> hited{};
    bool Clicked(Cell c) const { return InsideGrid(c) && clicked[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)]; }
    bool Hit(Cell c) const {
        return Clicked(c) && hited[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)];
    }
    void Fire(Cell c, bool hit);
};

bool ShipCovers(const std::vector<Cell>& ship, Cell c);
bool IsSunk(const std::vector<Cell>& ship, const Shots& shots);
// The defender has lost when every ship with cells is sunk.
bool AllSunk(const std::vector<std::vector<Cell>>& fleet, const Shots& shots);
// The slot of the remaining-ships panel a ship marks: 0 "Ship1x4", 1 "Ship1x5", 2 "Ship1x2",
// 3 the three-cell ship drawn "TauBlue3"/"TauRed3", 4 the other; -1 for any other name.
int PanelSlot(std::string_view shipName, std::string_view spriteName);
// A uniform pick among the untried entries; -1 when none is left.
int PickUntried(const std::vector<bool>& tried, const Draw& draw);

// Checks a fleet received from the other device before it is played against: exactly the
// expected names once each, every ship as many cells as its footprint, inside the grid, in one
// straight unbroken line, no cell shared, finite position and rotation. The reason on failure.
std::optional<std::string> CheckReceivedFleet(const std::vector<SerializedShipData>& fleet,
                                              const std::vector<std::string>& expectedNames);

}  // namespace MultiplayerGames::SeaBattle
