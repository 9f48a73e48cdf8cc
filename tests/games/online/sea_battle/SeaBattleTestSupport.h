#pragma once
// Shared by the sea battle tests, on one device and online: a grid's cell and the open water
// around a fleet.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/online/sea_battle/CellShipBattle.h"
#include "games/online/sea_battle/GridBattleship.h"
#include "games/online/sea_battle/rules/FleetRules.h"

namespace seabattletest {

using MultiplayerGames::SeaBattle::Cell;

// The cell at `c` of the blue (own) or the red grid.
inline MultiplayerGames::SeaBattle::CellShipBattle* GridCell(const MultiplayerGames::SeaBattle::GridBattleship& m, bool blue,
                                                              Cell c) {
    engine::Transform* holder = blue ? m.listCell.get() : m.listCellRed.get();
    return holder->GetChild(c.x * MultiplayerGames::SeaBattle::kGridWidth + c.y)
        ->gameObject()
        ->GetComponent<MultiplayerGames::SeaBattle::CellShipBattle>();
}

// Every cell of the grid no ship of `ships` covers, row by row.
inline std::vector<Cell> WaterAround(const std::vector<Cell>& ships) {
    std::vector<Cell> out;
    for (int x = 0; x < MultiplayerGames::SeaBattle::kGridHeight; ++x)
        for (int y = 0; y < MultiplayerGames::SeaBattle::kGridWidth; ++y)
            if (!MultiplayerGames::SeaBattle::ShipCovers(ships, {x, y})) out.push_back({x, y});
    return out;
}

}  // namespace seabattletest
