/*
 * Declares the component that holds both grids' nodes with their states, and the component that
 * each ship carries. The two refer to each other: the map lists the ships of both sides, and a
 * ship keeps a Ref to the map. Nodes and states are addressed by a plain index, and the methods
 * pass Transforms as bare pointers while the members hold them as Refs.
 */
#pragma once
// The two grids of nodes (MapManager) and the ships on them (ShipInfo).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/mesh/Material.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace battleship {

// MapManager holds Refs to ShipInfo and ShipInfo holds one to MapManager, so one of the two has to
// be named before it is defined.
class ShipInfo;

// A node's state: water, a ship part on it, bombed.
enum NodeState { kWater = 0, kShip = 1, kBombed = 2 };

class MapManager : public engine::Component {
public:
    engine::Ref<engine::Transform> playerNodeHolder, enemyNodeHolder;
    std::vector<engine::Ref<engine::Transform>> playerNodes, enemyNodes;
    // NodeState values kept as plain ints: the enum converts to int by itself, but the way back
    // needs a cast.
    std::vector<int> playerStateNodes, enemyStateNodes;
    std::vector<engine::Ref<ShipInfo>> playerShipInfor, enemyShipInfor;
    int nodeLayer = 0, shipLayer = 0;

    void Awake() override { InstantiateMap(); }

    void InstantiateMap();
    std::vector<engine::Transform*> DetectShipPosByNode(const std::vector<engine::Transform*>& parts) const;
    void SetDataOnMap1(const std::vector<engine::Transform*>& nodes);
    void SetDataOnMap2(const std::vector<engine::Transform*>& nodes);
    int GetPlayerStateIn(int i) const;
    int GetEnemyStateIn(int i) const;
    void DropBombInPlayer(int i);
    void DropBombInEnemy(int i);
    engine::Transform* GetPlayerNodeTransform(int i) const;
    int GetEnemyIndexNodeTransform(const engine::Transform* node) const;
    engine::Vector3 GetPlayerRandomNodePosition() const;
    engine::Vector3 GetEnemyRandomNodePosition() const;
    int GetRandomAttackablePlayerNodeIndex() const;
    std::vector<int> GetTotalIndexsOfShipPartsOnThisIndex(int i) const;
    std::vector<int> GetPlayerNodeIndexLListByTransform(const std::vector<engine::Transform*>& nodes) const;
    std::vector<int> FilterPlayerStateIndexEqual1(const std::vector<int>& indices) const;
    bool isPlayerWin() const;
    bool isEnemyWin() const;

    // Every part marker of the ships.
    static std::vector<engine::Transform*> PartsOf(const std::vector<engine::Ref<ShipInfo>>& ships);

private:
    static void FillNodes(engine::Transform* holder, std::vector<engine::Ref<engine::Transform>>& out);
    // Handed its lists instead of reading members, so one body can serve either side; states is
    // the only list it can change.
    static void SetData(const std::vector<engine::Ref<engine::Transform>>& list, std::vector<int>& states,
                        const std::vector<engine::Transform*>& nodes);
};

class ShipInfo : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> partsPos;
    int heart = 0;
    engine::Ref<engine::GameObject> shipModel;
    // The scene builder overwrites this with kContactRadius, so changing the default alone does
    // not alter the ships it builds.
    float checkContactRadius = 0.3f;
    // These stay 0 until the scene builder writes 8, 9 and 10 here.
    int nodeLayer = 0, shipLayer = 0, wallLayer = 0;
    std::vector<engine::Ref<engine::Transform>> nodesBelowShip;
    std::vector<int> indexNodesBellowShip;
    engine::Prefab explode;
    engine::MaterialPtr fadeMaterial;
    std::vector<engine::Ref<engine::MeshRenderer>> shipMeshRender;
    engine::Ref<MapManager> mapManager;

    void Start() override;
    void OnDestroy() override;

    std::vector<engine::Transform*> Parts() const;
    bool ContactWithShip() const;
    bool ContactWithBorder() const;
    void DectectIndexNodesBellowShip();
    std::vector<int> GetIndexListBellowShip() const;
    void HitByRocket();
    // A ship whose heart has not been set yet also reads as destroyed, because the field starts at
    // 0.
    bool IsDestroy() const { return heart <= 0; }
    void ShowShip();
    void HideShip();
    // Whether the sinking effect has run to its end.
    bool sunkEffectDone = false;

private:
    engine::Routine DestroyEffect();
    std::vector<engine::MaterialPtr> ownMaterials_;
};

}  // namespace battleship
