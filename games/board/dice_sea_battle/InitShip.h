#pragma once
// Placement of the player's fleet (drag, rotate, random), the computer's random layout, the
// saving of the player's fleet and the aim marker.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace battleship {

class GameManager;
class MapManager;
class ShipInfo;

class InitShip : public engine::Component {
public:
    std::vector<engine::Ref<ShipInfo>> playerShipsInfo, enemyShipsInfo;
    engine::Ref<engine::Transform> ship;
    engine::Ref<ShipInfo> shipInfo;
    bool holderAShip = false;
    engine::Vector3 beforeDragPosition, preDragPosition;
    engine::Quaternion beforeDragRotation, preDragRotation;
    engine::Ref<engine::Transform> selectBox;
    int nodeLayer = 0, shipLayer = 0;
    engine::Ref<GameManager> gameManager;
    engine::Ref<MapManager> mapManager;
    // Set while a random layout runs; false when the last one gave up.
    bool layoutRunning = false;
    bool lastLayoutPlaced = true;
    // A cell of the computer's grid has been picked since the bombs were given: the bombing
    // button waits for one rather than firing at wherever the marker was left.
    bool aimPicked = false;

    void Start() override;
    void Update() override;

    void RandomPlayerShipAuto();
    void RandomEnemyShipAuto();
    engine::Routine EnemyShipRandomSort();
    void RotateOnShip();
    void RandomRotationPlayerShips();
    void SaveDataPlayerData();
    // On: aiming starts and the marker shows on the first cell the pointer picks. Off: hidden.
    void ShowSelectBox(bool on);
    // Puts the marker on a node of the computer's grid: the cell the next bomb goes to.
    void AimAt(engine::Vector3 node);

    // One ship's random rotation: kept, -90, +90 or 180 degrees about the vertical.
    static void RandomRotation(engine::Transform* t);

private:
    engine::Routine RandomLayout(bool player);
    void HandleDrag();
    void HandleAim();
    bool aiming_ = false;
    engine::Vector3 aimPointerStart_;
};

}  // namespace battleship
