/*
 * Works out which cells a ship covers, lays out random fleets, judges shots and checks a received
 * fleet, using plain cells and names without scene objects. A ship's name gives offsets along its
 * length, which are turned by its angle, added to its pivot and pushed back onto the grid.
 * RandomLayout keeps such a footprint only where the Occupancy is free. Random numbers come
 * through a Draw, whose upper bound must be exclusive because PickUntried indexes with the result.
 */
#include "games/online/sea_battle/rules/FleetRules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Random.h"

namespace MultiplayerGames::SeaBattle {

// Even lengths reach one cell further to the negative side: Ship1x4 covers -2 to 1. Each known
// ship's list holds 0, so its pivot is one of its cells. An unknown name gives an empty list.
const std::vector<int>& FootprintOffsets(std::string_view name) {
    static const std::vector<int> five{-2, -1, 0, 1, 2}, four{-2, -1, 0, 1}, three{-1, 0, 1}, two{-1, 0}, none;
    if (name == "Ship1x5") return five;
    if (name == "Ship1x4") return four;
    if (name == "Ship1x3" || name == "Ship1x3_1") return three;
    if (name == "Ship1x2") return two;
    return none;
}

bool IsFootprintName(std::string_view name) { return !FootprintOffsets(name).empty(); }

float NonNegativeAngle(float degrees) {
    // fmod keeps the sign of its first operand: -450 gives -90 here, then 270.
    const float m = std::fmod(degrees, 360.0f);
    return m < 0 ? m + 360.0f : m;
}

Cell TurnOffset(int k, float angleDeg) {
    // The computed cosine of 90 degrees is a tiny non-zero number, so the products need rounding:
    // k = -2 at 90 degrees gives {0, -2}.
    const double a = static_cast<double>(angleDeg) * 3.14159265358979323846 / 180.0;
    // nearbyint rounds halves to even in the default rounding mode
    return {static_cast<int>(std::nearbyint(k * std::cos(a))), static_cast<int>(std::nearbyint(k * std::sin(a)))};
}

namespace {

void Build(Footprint& f, const std::vector<Cell>& offsets) {
    f.cells.clear();
    for (Cell o : offsets) {
        const Cell c{f.pivot.x + o.x, f.pivot.y + o.y};
        f.cells.push_back(c);
        if (o.x == 0 && o.y == 0) f.center = c;
    }
}

// Gives the step that brings a span back inside 0 to size - 1: with size 10, a largest of 11 gives
// -2 and a smallest of -2 gives 2. Only one end is corrected, so the span must fit the size.
int Shift(int smallest, int largest, int size) {
    if (largest >= size) return size - 1 - largest;
    if (smallest < 0) return -smallest;
    return 0;
}

}  // namespace

Footprint FootprintAt(Cell pivot, std::string_view name, float angleDeg) {
    std::vector<Cell> offsets;
    for (int k : FootprintOffsets(name)) offsets.push_back(TurnOffset(k, angleDeg));
    Footprint f;
    f.pivot = pivot;
    f.center = pivot;
    Build(f, offsets);
    // An unknown name has no cells, and all_of is true for an empty list, so it returns here
    // before cells[0] is read.
    if (std::all_of(f.cells.begin(), f.cells.end(), InsideGrid)) return f;
    int minX = f.cells[0].x, maxX = minX, minY = f.cells[0].y, maxY = minY;
    for (Cell c : f.cells) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Moving the pivot keeps the ship's shape: Ship1x4 at angle 0 with pivot x 0 spans -2 to 1,
    // moves by 2 and ends on 0 to 3 with its centre at x 2.
    f.pivot = {pivot.x + Shift(minX, maxX, kGridHeight), pivot.y + Shift(minY, maxY, kGridWidth)};
    Build(f, offsets);
    return f;
}

void Occupancy::Clear() {
    for (auto& column : cells_)
        for (auto& list : column) list.clear();
}

// Several ships may share a cell. Remove a ship before adding it at a new place: added twice to
// one cell, it is listed twice there and Overlapping reports it even when alone.
void Occupancy::Add(int ship, const std::vector<Cell>& cells) {
    for (Cell c : cells)
        if (InsideGrid(c)) cells_[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)].push_back(ship);
}

void Occupancy::Remove(int ship) {
    for (auto& column : cells_)
        for (auto& list : column) std::erase(list, ship);
}

bool Occupancy::AllFree(const std::vector<Cell>& cells) const {
    return std::all_of(cells.begin(), cells.end(), [this](Cell c) { return InsideGrid(c) && At(c).empty(); });
}

std::vector<int> Occupancy::Overlapping() const {
    std::set<int> out;
    for (const auto& column : cells_)
        for (const auto& list : column)
            if (list.size() > 1) out.insert(list.begin(), list.end());
    return {out.begin(), out.end()};
}

std::vector<int> Occupancy::Present() const {
    std::set<int> out;
    for (const auto& column : cells_)
        for (const auto& list : column) out.insert(list.begin(), list.end());
    return {out.begin(), out.end()};
}

Draw RuntimeDraw() {
    return [](int lo, int hi) { return engine::Random::Range(lo, hi); };
}

// Each attempt either moves the ship to a random cell or turns it by 90 degrees about its current
// pivot. The fleet is a copy because pivots and angles change; they carry over into a restart,
// while the occupancy and placed results begin afresh.
LayoutRun RandomLayout(std::vector<LayoutShip> fleet, const Draw& draw) {
    LayoutRun run;
    // a fleet always fits the grid many times over; the cap only keeps a broken draw from hanging the frame
    constexpr int kMaxRestarts = 1000;
    Occupancy occupancy;
    while (true) {
        occupancy.Clear();
        run.ships.assign(fleet.size(), {});
        bool complete = true;
        for (size_t i = 0; i < fleet.size(); ++i) {
            LayoutShip& ship = fleet[i];
            bool placed = false;
            for (int attempt = 0; attempt < kRandomAttempts && !placed; ++attempt) {
                ++run.attempts;
                const int x = draw(0, kGridHeight);
                const int y = draw(0, kGridWidth);
                const int coin = draw(0, 2);
                if (coin == 1) {
                    ship.pivot = {x, y};
                } else {
                    ship.angle = std::fmod(ship.angle + 90.0f, 360.0f);
                }
                const Footprint f = FootprintAt(ship.pivot, ship.name, ship.angle);
                if (occupancy.AllFree(f.cells)) {
                    occupancy.Add(static_cast<int>(i), f.cells);
                    run.ships[i] = {ship.angle, f};
                    // a placed ship stands on its centre from now on
                    ship.pivot = f.center;
                    placed = true;
                }
            }
            if (!placed) {
                complete = false;
                break;
            }
        }
        // At the cap an unfinished run can come back: the ship that found no place and those after
        // it keep their default entries.
        if (complete || run.restarts >= kMaxRestarts) return run;
        ++run.restarts;
    }
}

void Shots::Fire(Cell c, bool hit) {
    if (!InsideGrid(c)) return;
    clicked[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)] = true;
    hited[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)] = hit;
}

bool ShipCovers(const std::vector<Cell>& ship, Cell c) { return std::find(ship.begin(), ship.end(), c) != ship.end(); }

// An empty cell list counts as sunk, and an empty fleet as all sunk, so the cells must be filled
// in before either is asked.
bool IsSunk(const std::vector<Cell>& ship, const Shots& shots) {
    return std::all_of(ship.begin(), ship.end(), [&shots](Cell c) { return shots.Hit(c); });
}

bool AllSunk(const std::vector<std::vector<Cell>>& fleet, const Shots& shots) {
    return std::all_of(fleet.begin(), fleet.end(), [&shots](const std::vector<Cell>& s) { return IsSunk(s, shots); });
}

int PanelSlot(std::string_view shipName, std::string_view spriteName) {
    if (shipName == "Ship1x4") return 0;
    if (shipName == "Ship1x5") return 1;
    if (shipName == "Ship1x2") return 2;
    if (shipName == "Ship1x3" || shipName == "Ship1x3_1") return spriteName == "TauBlue3" || spriteName == "TauRed3" ? 3 : 4;
    return -1;
}

// With tried {true, false, true, false} the candidates are 1 and 3, and a draw of 1 returns 3.
// When nothing is left, -1 comes back without a draw.
int PickUntried(const std::vector<bool>& tried, const Draw& draw) {
    std::vector<int> candidates;
    for (size_t i = 0; i < tried.size(); ++i)
        if (!tried[i]) candidates.push_back(static_cast<int>(i));
    if (candidates.empty()) return -1;
    return candidates[static_cast<size_t>(draw(0, static_cast<int>(candidates.size())))];
}

namespace {

bool Finite(const SerializedVector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One straight unbroken line: all on one x with consecutive y, or all on one y with consecutive x.
bool StraightLine(std::vector<SerializedCell> cells) {
    if (cells.size() < 2) return true;
    const bool sameX = std::all_of(cells.begin(), cells.end(), [&](const SerializedCell& c) { return c.x == cells[0].x; });
    const bool sameY = std::all_of(cells.begin(), cells.end(), [&](const SerializedCell& c) { return c.y == cells[0].y; });
    if (sameX == sameY) return false;  // bent, or one cell repeated
    auto along = [sameX](const SerializedCell& c) { return sameX ? c.y : c.x; };
    // The order of the received cells does not matter: y values 4, 2, 3 sort to 2, 3, 4 and pass,
    // while 2, 3, 5 fail at the gap.
    std::sort(cells.begin(), cells.end(), [&](const SerializedCell& a, const SerializedCell& b) { return along(a) < along(b); });
    for (size_t i = 1; i < cells.size(); ++i)
        if (along(cells[i]) != along(cells[i - 1]) + 1) return false;
    return true;
}

}  // namespace

// Returns the reason for the first broken rule, or nullopt for an accepted fleet. With distinct
// expected names, the size, name and repeat checks together prove that each expected ship is there
// exactly once.
std::optional<std::string> CheckReceivedFleet(const std::vector<SerializedShipData>& fleet,
                                              const std::vector<std::string>& expectedNames) {
    if (fleet.size() != expectedNames.size())
        return "the fleet has " + std::to_string(fleet.size()) + " ships, not " + std::to_string(expectedNames.size());
    std::set<std::string> seen;
    std::set<std::pair<int, int>> taken;
    for (const SerializedShipData& ship : fleet) {
        if (std::find(expectedNames.begin(), expectedNames.end(), ship.name) == expectedNames.end())
            return "unknown ship name \"" + ship.name + "\"";
        if (!seen.insert(ship.name).second) return "ship \"" + ship.name + "\" comes twice";
        if (ship.listCell.size() != FootprintOffsets(ship.name).size())
            return "ship \"" + ship.name + "\" has " + std::to_string(ship.listCell.size()) + " cells";
        for (const SerializedCell& c : ship.listCell) {
            if (!InsideGrid({c.x, c.y})) return "ship \"" + ship.name + "\" has a cell off the grid";
            // The set spans the whole fleet, so it catches both two ships crossing and one ship
            // repeating a cell.
            if (!taken.insert({c.x, c.y}).second) return "ship \"" + ship.name + "\" shares a cell";
        }
        if (!StraightLine(ship.listCell)) return "ship \"" + ship.name + "\" is not one straight line";
        if (!Finite(ship.pos) || !Finite(ship.rot)) return "ship \"" + ship.name + "\" has a position or rotation that is not a number";
    }
    return std::nullopt;
}

}  // namespace MultiplayerGames::SeaBattle
