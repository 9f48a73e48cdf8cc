#pragma once
// The grid sea battle on one device: two people, or blue against the computer. Each seat places
// five ships on its 9 by 7 grid (drag, tap to turn, random layout), then the seats fire at each
// other's grid in turns; a hit keeps the turn, and sinking the whole other fleet wins.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "games/online/sea_battle/rules/FleetRules.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames::SeaBattle {

class BulletBattleShip;
class CellShipBattle;
class ShipShipBattle;

class GridBattleship : public engine::Component {
public:
    static inline engine::Ref<GridBattleship> Instances;

    static constexpr float kCellStep = 0.5f;
    static constexpr engine::Vector3 kBlueHolder{-2, -4, 0};
    static constexpr engine::Vector3 kRedHolder{2, -1, 0};
    static constexpr engine::Vector3 kTrayAside{0, -2, 0};
    static constexpr float kTrayMoveTime = 0.5f;
    static constexpr float kPickDistance = 999;
    static constexpr float kBotFirstShot = 1.5f;
    static constexpr float kBotRedLayout = 1;
    static constexpr float kBotRedSave = 2;
    static constexpr float kTurnTint = 0.25f;
    static constexpr float kBannerAlpha = 0.8f;
    static constexpr float kFaintAlpha = 0.2f;
    static constexpr int kHiddenOrder = -10;
    static constexpr int kRevealedOrder = 20;
    static constexpr engine::Color kBlueTint{0.258f, 0.49f, 0.678f, 1};
    static constexpr engine::Color kRedTint{0.87f, 0.558f, 0.42f, 1};
    static constexpr const char* kShipTag = "Draggable";
    static constexpr const char* kCellTag = "Cell";

    // grid
    int gridWidth = kGridWidth;
    int gridHeight = kGridHeight;
    std::array<std::array<engine::Ref<CellShipBattle>, kGridWidth>, kGridHeight> gridCells{};
    // the placing seat's ships per cell
    std::array<std::array<std::vector<engine::Ref<engine::GameObject>>, kGridWidth>, kGridHeight> gridCellDataRef{};
    engine::Ref<engine::Transform> listCell, listCellRed;
    engine::Ref<engine::GameObject> bgListCell, bgListCellRed;
    engine::Prefab gridCellPrefab;

    // fleets
    std::vector<engine::Ref<engine::GameObject>> listShip, listShipRed;
    engine::Ref<engine::Transform> bgListShipBlue, bgListShipRed;

    // placement
    bool playWithBot = false;
    bool isBlueTurn = true;
    bool isIntroduce = false;
    engine::Ref<engine::GameObject> draggedObject;
    std::string nameObject;
    float clickHoldThreshold = 0.1f;
    float clickHoldTimer = 0;
    Cell nearestPos{1, 1};
    Cell center{1, 1};
    std::vector<Cell> requireCell;
    std::vector<engine::Ref<CellShipBattle>> highlightingCells;

    // scene objects
    engine::Ref<engine::GameObject> btnSaveBlue, btnSaveRed, btnRandomBlue, btnRandomRed;
    engine::Ref<engine::GameObject> blueTurn, redTurn, attackPhase, layerTran, introBlue, introRed;
    engine::Ref<engine::GameObject> blueAttackTurn, redAttackTurn;
    engine::Ref<engine::AudioSource> drop, cannonShot, explore, hitWater;
    int draggable = 0;  // layer mask of the ships
    int cell = 0;       // layer mask of the cells
    engine::SpritePtr defaultBlue, defaultRed;

    // attack
    bool isAttackPhase = false;
    bool isBlueTurnAttack = true;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> remainingBlueShip, remainingRedShip;
    engine::Ref<BulletBattleShip> bulletBlue, bulletRed;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnClickIntroBlue();
    void OnClickIntroRed();
    virtual void OnClickRandomBlue();
    void OnClickRandomRed();
    virtual void OnClickSave();
    void CreateGridBlue();
    void CreateGridRed();
    void BeginDrag(engine::Vector2 world);
    void DragObject(engine::Vector2 world);
    void EndDrag();
    void PerformClickAction(engine::Vector2 world);
    void SetDragObject(engine::GameObject* object);
    void PerformMoveObj(engine::Vector3 position, bool setCellState);
    void SetCellState(CellShipBattle* c, bool state);
    void ValidateShips();
    bool CheckListShipIsValidPos() const;
    bool CheckListShip() const;
    void PerformClickActionRandom(engine::GameObject* ship);
    static float FindClosestValue(float value, const std::vector<float>& values);
    void HandleChangeTurn();
    void HandleSkinGame();

    virtual void SwitchToAttackPhase();
    virtual void HandleTurnBlueAttack();
    virtual void HandleTurnRedAttack();
    virtual void HandldeBotTurnAttack();
    void CheckShowShip();
    virtual void HandleShowResult();
    // Fires at the cell under a world point (a tap in the attack phase).
    void TapCell(engine::Vector2 world);
    // The taps of a person: against the computer only blue's own turn.
    bool AcceptsTapsNow() const;

    // Cell states of one seat's grid (its holder's children), and that fleet's cell lists.
    Shots ShotsOf(bool blueGrid) const;
    std::vector<std::vector<Cell>> FleetCells(bool blue) const;
    BulletBattleShip* FlyingShell() const;

protected:
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool active);
    // Shows or hides the object's parent (a button's panel).
    static void SetParentActive(const engine::Ref<engine::GameObject>& go, bool active);
    // Press, hold and release of the placement, on the placing seat's fleet.
    void PlacementInput(engine::Vector2 world);
    // The camera's tint and the attack banners of the seat to fire; `done` when the tint ends.
    void TintTurn(bool blue, std::function<void()> done);
    void RandomLayout(bool blue);
    void HighlightOff();
    void ShowSaveButtons(bool show);
    void MoveTray(engine::Transform* tray);
    void Banner(engine::GameObject* shown, engine::GameObject* hidden);
    void ShowShips(const std::vector<engine::Ref<engine::GameObject>>& fleet, bool shown);
    const std::vector<engine::Ref<engine::GameObject>>& PlacingFleet() const { return isBlueTurn ? listShip : listShipRed; }
    engine::Transform* PlacingHolder() const;
    void CreateGrid(engine::Transform* holder, engine::GameObject* background, bool blue);
    Cell NearestCell(engine::Vector3 world) const;
    // The blue grid made afresh and every button and banner of the placement as a match begins.
    void ResetPlacementPanels();
    // Placement closed: no ship in hand, the save buttons gone, both banners and the attack title up.
    void ShowAttackPanels();
    // The bot's shot: a cell of `holder` not fired at yet, drawn at random.
    void FireAtUntriedCell(engine::Transform* holder);
    bool pressing_ = false;
    bool attackBegun_ = false;
    engine::Vector2 pressWorld_;
};

engine::Vector2 ScreenToWorld(engine::Vector2 screen);

}  // namespace MultiplayerGames::SeaBattle
