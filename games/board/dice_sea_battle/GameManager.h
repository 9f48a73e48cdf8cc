#pragma once
// The turn cycle: the phase and the player's bombs (GameManager), the thrown die (DiceRoll) and
// the computer's turn and targets (TurnManager). Not the hub's GameManager: this scene reports
// nothing to the hub.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/mesh/Material.h"

namespace engine {
class Collision;
class GameObject;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace battleship {

class CameraManager;
class DiceRoll;
class InitShip;
class MapManager;
class TurnManager;
class UIManager;

class GameManager : public engine::Component {
public:
    enum class GameState { prepare = 0, battle = 1, end = 2 };

    GameState gameState = GameState::prepare;
    int playerRemainAttack = 0;
    engine::Ref<engine::Transform> bomb;
    engine::Quaternion originalRotaion;
    engine::Vector3 addPositionBomb;
    float dropTime = 1;
    engine::Prefab WaterExplode, waterExplodeModel, shipExplode, fireSmokeEffect;
    engine::Ref<CameraManager> camManager;
    int nodeLayer = 0, shipLayer = 0;
    engine::Ref<MapManager> mapManager;
    engine::Ref<InitShip> initShip;
    engine::Ref<UIManager> uiManager;
    engine::Ref<TurnManager> turnManager;
    engine::Ref<DiceRoll> diceRoll;
    // The placement controls, hidden when the battle starts.
    engine::Ref<engine::GameObject> preparePanel;

    void Awake() override;
    void Update() override;

    void OnStartBattle();
    void TryDropBombToEnemy();
    void SetRemainPlayerAttack(int n);
    void StartDropOnEnemy(engine::Vector3 nodePosition, int state);
    void StartDropOnPlayer(engine::Vector3 nodePosition, int state);
    void TryDropBombToPlayerAuto();
    void DropBombInPositionOfPlayer(int index);
    engine::Routine RandomPlayerAttackCountIn(float delay);
    bool IsPrepare() const { return gameState == GameState::prepare; }
    bool IsBattle() const { return gameState == GameState::battle; }
    bool IsEnd() const { return gameState == GameState::end; }
    bool BombInFlight() const;

private:
    void Drop(engine::Vector3 nodePosition, int state, bool onEnemy);
    void Land(engine::Vector3 nodePosition, int state, bool onEnemy);
};

class DiceRoll : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> faces;
    engine::Vector3 throwForce, torqueForce;
    float minDragDistance = 80;
    engine::Vector3 originalPos;
    engine::Vector2 firstMouse;
    bool isRolled = false;
    bool isFirstContact = true;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer;  // the die and its pips
    engine::MaterialPtr playerMaterial, enemyMaterial;
    engine::Ref<GameManager> gameManager;
    engine::Ref<TurnManager> turnManager;
    engine::Ref<UIManager> uiManager;
    // The last result read, 0 before the first; and whether a read is under way.
    int lastResult = 0;
    bool reading = false;
    float restLimit = 10;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& c) override;

    void SetDiceForPlayer();
    engine::Routine SetDiceForEnemy();
    void SetDiceForEnemyAuto();
    void SetStartPositionDice();
    // 1 + the index of the face marker highest in the world (the first on a tie).
    int TopFace() const;
    bool AtRest() const;
    void Show(bool on, bool enemy = false);

private:
    void Throw();
    engine::Routine ReadDice(bool player);
    void SetDown();
    engine::Rigidbody* Body() const;
};

class TurnManager : public engine::Component {
public:
    enum class turnOf { player = 0, enemy = 1 };

    turnOf turn = turnOf::player;
    int remainEnemyAttackCount = 0;
    std::vector<int> indexHasShipParts;
    engine::Ref<GameManager> gameManager;
    engine::Ref<UIManager> uiManager;
    engine::Ref<DiceRoll> diceRoll;
    float dropGap = 2;

    engine::Routine SetRemainEnemyAttack(int n);
    engine::Routine RandomAttack(float delay);
    engine::Routine AttackIn(float delay);
    void LoadIndexHasShip(const std::vector<int>& indices);
    bool IsPlayerTurn() const { return turn == turnOf::player; }
    bool IsEnemyTurn() const { return turn == turnOf::enemy; }
    void ReverseTurn() { turn = IsPlayerTurn() ? turnOf::enemy : turnOf::player; }
};

}  // namespace battleship
