#pragma once
// The four-seat basketball game: the real ball that is held, stolen and thrown, its twin the
// fake ball that flies a thrown shot for half a second and alone can score, the basket, the
// match (BasketBallManager), the walls, and the person's and the computer's players.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/basketball/rules/BasketRules.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace BriskoGames::BasketBall {

class FakeBallBasketBall;
class PlayerBasketBall;
class AIBasketBall;

inline constexpr const char* kBallTag = "ball";

// What the ball knows of whoever holds it.
class HolderBasketBall : public engine::Component {
public:
    engine::Ref<engine::Transform> holderBallPosition;
    bool isHoldBall = false;
    engine::Ref<class BallBasketBall> ballBasketBall;
    float lastTimeHoldBall = -1000;
    engine::Ref<engine::Rigidbody2D> rb2;

    void LostBall();

protected:
    // Puts the taken ball in the hand, as the holder's child.
    void Hold(BallBasketBall* ball);
    // The holder's side of a throw: the ball it let go of, or none when it held nothing.
    engine::Ref<BallBasketBall> LetGo();
};

class BallBasketBall : public engine::Component {
public:
    float throwForce = 1;
    engine::Ref<engine::CircleCollider2D> col;
    engine::Ref<engine::Rigidbody2D> rb2;
    bool bounceWithHitWall = false;
    engine::Ref<PlayerBasketBall> playerHoldScript;
    engine::Ref<AIBasketBall> aiHoldScript;
    engine::Ref<FakeBallBasketBall> fakeBall;

    void Awake() override;
    void GetByPlayer(PlayerBasketBall* taker);
    void GetByBot(AIBasketBall* taker);
    bool IsHoldByPlayer() const { return static_cast<bool>(playerHoldScript); }
    bool IsHoldByAI() const { return static_cast<bool>(aiHoldScript); }
    void ThrowByPlayer(engine::Vector2 direction, int seat);
    void ThrowByBot(engine::Vector2 direction, int seat);
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Held();
    void Throw(engine::Vector2 direction, int seat);
    void Release();
};

class FakeBallBasketBall : public engine::Component {
public:
    engine::Ref<BallBasketBall> realBall;
    float throughtForce = 1;
    engine::Ref<engine::Rigidbody2D> rb2;
    int lastTouchByPeople = 0;
    int score = 1;
    engine::Coroutine changerToRealBallCorou;
    bool bounceWithHitWall = false;
    bool canHitBasket = true;
    float radiusCheckScorePosition = 0.1f;
    int scoreAreaLayer = 0;  // a layer mask

    void ThroughtByPeople(engine::Vector2 start, engine::Vector2 force, int seat);
    engine::Routine ChangerToRealBall(float seconds);
    void ResetFakeBall();
    void HitBasket(engine::Vector2 hole);
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class BasketBasketBall : public engine::Component {
public:
    engine::Ref<engine::Transform> basketHolePos;
    std::vector<engine::Ref<FakeBallBasketBall>> fakeBallsScript;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class BasketBallManager : public engine::Component {
public:
    static inline engine::Ref<BasketBallManager> instance;
    float startIn = 3;
    std::array<int, kSeats> score{};
    std::array<engine::Ref<engine::Text>, kSeats> scoreText;
    int playerNumber = 1;
    std::array<engine::Ref<engine::GameObject>, kSeats> players, bots;
    std::array<engine::Ref<engine::Joystick>, kSeats> joysticks;
    engine::Ref<engine::Text> remainTimeLabel;
    int timeInARound = 60;
    std::vector<std::function<void()>> endGameEvent;

    bool inRound() const { return inRound_; }

    void Awake() override;
    void Start() override;
    void AddScore(int seat, int points);
    void EndGame();

private:
    engine::Routine InstantiatePlayers();
    engine::Routine TimeCount();
    bool inRound_ = false;
};

// Walls just outside the camera's view.
class BoundsController : public engine::Component {
public:
    void Start() override;
};

class PlayerBasketBall : public HolderBasketBall {
public:
    int playerIndex = 0;
    float speed = 5;
    float rotationTime = 0.5f;
    engine::Ref<engine::Joystick> joystick;
    bool isMove = false;
    float getBallCountDown = 0.5f;
    bool isStop = false;

    void Awake() override;
    void FixedUpdate() override { MoveByJoystick(); }
    void MoveByJoystick();
    void ThrowBall();
    void StopEndGame();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Take(BallBasketBall* ball);
};

// Faces, runs and throws along its -x.
class AIBasketBall : public HolderBasketBall {
public:
    int myIndex = 0;
    float speed = 4;
    float rotationSpeed = 0.85f;
    float getBallCountDown = 0.3f;
    std::vector<engine::Ref<BallBasketBall>> totalRealBall;
    engine::Ref<engine::Transform> currenTarget;
    engine::Ref<engine::Transform> basketTransform;
    bool rotationToCenter = false;
    bool running = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    bool AimToBasket() const;
    void ThrowBall();
    void StopInEnd();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Take(BallBasketBall* ball);
    engine::Routine RotationToBasket();
};

}  // namespace BriskoGames::BasketBall
