#pragma once
// The chicken chase: chickens run loose in a yard round the middle; each farmer (a person's or
// the computer's) catches one by running into it and carries it to its seat's stable for a point.
// When every chicken is in a stable, the first seat to reach the top score wins.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/catch_chicken/rules/ChickenRules.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
}  // namespace engine

namespace BriskoGames::CatchChicken {

class ChickenChickenCatch;

// The clucks of a catch and a drop; quiet while the sound setting is off.
class ChickenAudioManager : public engine::Component {
public:
    static inline engine::Ref<ChickenAudioManager> instance;
    engine::Ref<engine::AudioSource> Source;
    std::vector<engine::AudioClipPtr> chickenTalk;

    void Awake() override;
    void Play(const engine::AudioClipPtr& clip);
    void PlayChickenTalk();
};

// The wander point: a child of this object, carried round when it turns.
class ChoiceRandomDirection : public engine::Component {
public:
    static inline engine::Ref<ChoiceRandomDirection> instance;
    engine::Ref<engine::Transform> randomPos;

    void Awake() override;
    engine::Vector2 GetCurrenPos() const;
    // Turns to a random whole angle (0 to 359 degrees) and returns the point.
    engine::Vector2 ChoiceRandomPos();
};

// Turns the wander point every few seconds, so the loose chickens roam the yard.
class WanderPointTurner : public engine::Component {
public:
    float interval = 3;
    void Start() override;

private:
    engine::Routine Turn();
};

// What both kinds of farmer share: the carried chicken and its catch and drop.
class Farmer : public engine::Component {
public:
    int seat = 0;
    float speed = 4;
    engine::Ref<engine::Transform> chickenHolderPos;
    engine::Ref<ChickenChickenCatch> chicken;
    float lastTimeCatchChicken = 0;
    float speedByEnviroment = 1;
    engine::Ref<engine::Rigidbody2D> rb2;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Touch(c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Touch(c); }
    void HoldAChicken(ChickenChickenCatch* caught);
    // Puts the carried chicken into a stable at `at`; false when carrying nothing.
    bool DropChickenInStable(engine::Vector2 at);

protected:
    // May this farmer catch now (time, carrying, play running)?
    virtual bool MayCatch() const = 0;
    virtual void Caught() {}

private:
    void Touch(const engine::Collision2D& c);
};

class ChickenCatchPlayerMove : public Farmer {
public:
    engine::Ref<engine::Joystick> joystick;
    float rotationTime = 0.5f;
    bool isEndGame = false;

    void FixedUpdate() override;
    // Play is over: the joystick goes, the farmer stands.
    void StopEndGame();

protected:
    bool MayCatch() const override;
};

class AiChickenCatch : public Farmer {
public:
    float rotationSpeed = 0.8f;
    engine::Ref<engine::Transform> dropChikenTo;
    engine::Ref<engine::Transform> targetTransform;

    void Start() override;
    void FixedUpdate() override;
    // A chicken was caught: a farmer that was after it looks for another, or stands.
    void CheckLostTarget(ChickenChickenCatch* caught);
    void NextTarget();

protected:
    bool MayCatch() const override;
    void Caught() override;
};

class ChickenChickenCatch : public engine::Component {
public:
    float addVector = 1;
    float speed = 0;
    float nomalSpeed = 125, slowSpeed = 60;
    float rotationTime = 0.9f;
    std::vector<engine::Ref<engine::Transform>> farmOwners;
    bool isHoldByPlayer = false, isStart = false, isSlow = false;
    float speedByEnviroment = 1;
    engine::Ref<engine::Rigidbody2D> rb2;
    engine::Ref<engine::Collider2D> collider;

    void Start() override;
    void FixedUpdate() override;
    void CatchByPlayerOrBot();
    void DropToStable(engine::Vector2 at);

private:
    void Head(engine::Vector2 v, float withSpeed);
};

class ChickenStable : public engine::Component {
public:
    int myIndex = 0;
    std::vector<engine::Ref<ChickenCatchPlayerMove>> playersMove;
    std::vector<engine::Ref<AiChickenCatch>> aisChickenCatch;
    engine::Ref<engine::Transform> entrancePosition;

    void OnTriggerStay2D(engine::Collider2D* other) override;
};

class CatchChickenManager : public engine::Component {
public:
    static inline engine::Ref<CatchChickenManager> instance;
    int playerNumber = 1;
    std::vector<engine::Ref<ChickenChickenCatch>> remainChickenInYard;
    int remainChicken = 0;
    std::array<engine::Ref<ChickenCatchPlayerMove>, kSeats> players;
    std::array<engine::Ref<AiChickenCatch>, 3> aiChickenCatch;
    engine::Prefab chickenInCage;
    std::array<engine::Ref<engine::GameObject>, kSeats> playersJoystick;
    // score, highest and currentWinner
    ChickenScores scores;
    std::array<engine::Ref<engine::Text>, kSeats> scoreText;
    bool inRound = false;

    void Awake() override;
    void Start() override;
    ChickenChickenCatch* GetARandomChicken() const;
    void ActivePlayers(int people);
    void CheckWin();
    void PutAChickenToCage(engine::Vector2 at);
    void CatchAChicken(ChickenChickenCatch* caught);
    void RemoveAChicken(ChickenChickenCatch* caught);
    void AddScore(int seat);
    // The farmers in the yard.
    std::vector<engine::Vector2> FarmerPositions() const;

private:
    engine::Routine StartIn3Seconds();
    engine::Routine UpdateScore();
    bool ended_ = false;
};

}  // namespace BriskoGames::CatchChicken
