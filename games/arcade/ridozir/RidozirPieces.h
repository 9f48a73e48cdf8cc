#pragma once
// The magnet carry game: the field with its items and seat layout (GameControlRidozir), the
// scores and the clock (RidozirScoreManager), the four holes and the two kinds of carrier. A
// carrier never moves a field item: it hides the item and shows its own display item of that
// kind; a drop shows the item again where the display item is, a delivery destroys it.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/ridozir/rules/CarryRules.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace BriskoGames::Ridozir {

class RidozirPlayerMove;
class AIRidozir;
class RidozirHole;

// Marks a carrier's display item.
class RidozirFakeCoin : public engine::Component {};

class GameControlRidozir : public engine::Component {
public:
    static inline engine::Ref<GameControlRidozir> instance;
    engine::Ref<engine::Transform> coinStore;
    engine::Prefab spawnItemEffect;
    engine::Prefab siverCoin, goldCoin, bombCoin;
    engine::Vector2 randomSiverCoinNumber{3, 6}, randomGoldCoinNumber{1, 3}, randomBombCoinNumber{1, 3};
    engine::Vector2 randomSpawnPos{3, 4};
    int itemNumber = 0;
    float spawnCountDown = 10;
    float remainSpawn = 10;
    int playerNumber = 1;
    std::array<engine::Ref<engine::Transform>, kCarriers> joystickActive;
    std::array<engine::Ref<RidozirPlayerMove>, kCarriers> ridozirPlayerMoves;
    std::array<engine::Ref<AIRidozir>, kCarriers> aIRidozirs;

    void Awake() override;
    void Start() override;
    void SpawnItem();
    // The item a carrier at `p` heads for (the first half of the store only), or null.
    engine::Transform* GetNearestCoin(engine::Vector2 p) const;
    // The item-count step after a delivery.
    void GetACoin();
    int GetItemNumber() const { return itemNumber; }
    void SetItemNumber(int n) { itemNumber = n; }

private:
    engine::Routine Refill();
    void Spawn(const engine::Prefab& kind, engine::Vector2 range);
};

class RidozirScoreManager : public engine::Component {
public:
    static inline engine::Ref<RidozirScoreManager> instance;
    static inline bool isOver = false;
    std::array<int, 4> score{};  // slots p1..p4
    std::array<engine::Ref<engine::Text>, 4> scoreText, scoreEffectText;
    float timeRemaining = 60;
    bool timeUpCalled = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    // `points` to score slot `owner` (1..4; any other owner changes nothing).
    void AddScore(int points, int owner);
};

// What both carrier kinds hold: the grab circle, the display items and the carry.
class CarrierBase : public engine::Component {
public:
    engine::Ref<engine::Transform> coinHolder;  // the field item held or last held
    bool isHolding = false;
    engine::Ref<engine::Transform> collectPos;
    float collectRadius = 0.9f;
    engine::Ref<engine::Transform> coinPosHolder;
    int coinLayer = 0;  // a layer mask
    engine::Ref<engine::Transform> fakeSiverCoin, fakeGoldCoin, fakeBombCoin;
    engine::Ref<engine::Transform> fakeCoinHolder;
    float timeSuck = 0;
    CoinType coinType = CoinType::siver;
    engine::Coroutine moveCoinCorouHolder;
    bool gameStart = false;
    float coinToHandSpeed = 12;
    engine::Ref<engine::Rigidbody2D> rb2;

    // A hole took the display item.
    void DropCoinToHole();
    void GameOver() { gameStart = false; }
    engine::Transform* FakeOf(CoinType kind) const;

protected:
    // The circle test and, on an item, the grab.
    bool TryGrab();
    engine::Routine CarryToHand(engine::Ref<engine::Transform> item);
};

class RidozirPlayerMove : public CarrierBase {
public:
    engine::Ref<engine::Joystick> joystick;
    float speed = 5;
    float rotationTime = 0.8f;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};

class AIRidozir : public CarrierBase {
public:
    engine::Ref<engine::Transform> coinLookAt;
    float moveSpeed = 4;
    float rotateSpeed = 270;
    engine::Vector2 destinationPos;
    engine::Ref<RidozirHole> myHole;
    std::array<engine::Ref<RidozirHole>, 3> otherHolder;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Routine Destination();
    engine::Vector2 EnemyHolePosition() const;
};

class RidozirHole : public engine::Component {
public:
    engine::Ref<engine::Transform> GetCoinPos;
    int holeOf = 1;
    std::array<engine::Ref<engine::Transform>, kCarriers> siverBalls, goldBalls, bombBalls;
    std::array<engine::Ref<RidozirPlayerMove>, kCarriers> ridozirPlayerMove;
    std::array<engine::Ref<AIRidozir>, kCarriers> aIRidozir;
    std::array<engine::Ref<engine::Transform>, 3> coinMoveToHole;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Score(CoinType kind);
};

}  // namespace BriskoGames::Ridozir
