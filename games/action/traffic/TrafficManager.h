#pragma once
// Traffic: four figures on a crossing dodge waves of cars that park at the four edges, warn with
// blinking lane markings and then shoot across, edge by edge. A figure a car touches is out; the
// last one left wins. While only computer figures remain the skip button ends the game.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/action/common/Character.h"
#include "games/action/traffic/rules/TrafficRules.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class HumanTrafficGame : public GhostAttack::Character {
public:
    static constexpr float kSpeed = 1.5f;

    engine::Ref<engine::Animator> animator;
    engine::Coroutine machineControllingCoroutine;

    float GetVelocity() const override { return kSpeed; }
    void StopAnim() override;
    void RunAnim() override;
    void Start() override;
    void Update() override;
    // the computer's wander: a random way, re-planned every second or so
    void Moves();

private:
    bool planned_ = false;
};

class CarTrafficManager : public engine::Component {
public:
    int parkingNumber = 0;
    engine::Ref<engine::AudioSource> audioCar;
    engine::Ref<engine::AudioSource> audioHit;

    // drives in from its spawn line and parks
    void HandleMoveCar();
    // warns on its lane, then crosses
    void HandleCarPassing(engine::GameObject* car);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class TrafficManager : public engine::Component {
public:
    static inline engine::Ref<TrafficManager> Instances;

    std::vector<engine::Ref<engine::Transform>> listSpawnPointTop, listSpawnPointDown, listSpawnPointLeft, listSpawnPointRight;
    std::vector<engine::Prefab> listCar;
    int amountCar = 0;
    std::vector<engine::Ref<engine::GameObject>> listCarInMap;
    std::vector<engine::Ref<engine::GameObject>> listCarInMapFake;
    std::vector<engine::Ref<engine::GameObject>> listRedLaneInMap;
    std::vector<engine::Ref<engine::GameObject>> listRedLane;
    std::vector<engine::Ref<HumanTrafficGame>> players;
    engine::Ref<engine::GameObject> skipToEnd;
    bool canCallCheckAmountCarInMap = true;
    TrafficRules::WaveCounter wave;
    bool isShowResult = false;
    // the figure a car hit last, which wins when the last ones go within one check
    std::string lastHit;

    void Awake() override;
    engine::Routine SpawnCarsCoroutine();
    void HandleRandomSpawnCar(int count);
    void HandleShowRedLane(engine::GameObject* obj);
    void HandleTurnCarMove();
    void HandleCarMove(engine::GameObject* car);
    void CheckAmountCarInMap(engine::GameObject* car);
    void CheckAmountPlayer();
    void OnClickToEnd();
    // a car has hit this figure
    void FigureHit(HumanTrafficGame* figure);

private:
    void CrossingStep(int step);
    const std::vector<engine::Ref<engine::Transform>>& PointsOf(TrafficRules::Edge edge) const;
};

}  // namespace MultiplayerGames
