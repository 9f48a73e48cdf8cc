#pragma once
// One ship of a fleet: where it lies on its grid and whether it may stay there.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/encoder/OnlineRecords.h"
#include "games/online/sea_battle/rules/FleetRules.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace MultiplayerGames::SeaBattle {

class ShipShipBattle : public engine::Component {
public:
    static constexpr engine::Color kInvalidColor{0.5f, 0.5f, 0.5f, 1};

    bool IsDraged = false;    // put on the grid
    bool IsValidPos = false;  // shares no cell with another ship
    std::vector<Cell> listCell;
    int col = 0, row = 0;

    void ResetState();
    void SetInvalidState();
    void ChangeListCell(const std::vector<Cell>& cells) { listCell = cells; }
    SerializedShipData GetSerializedData() const;
    engine::SpriteRenderer* Renderer() const;
    // The ship component of an object, or none.
    static ShipShipBattle* Of(engine::GameObject* go);
};

}  // namespace MultiplayerGames::SeaBattle
