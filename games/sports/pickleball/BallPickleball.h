#pragma once
// The pickleball ball: no physics, it flies in straight lines at 25 units a second to a point
// drawn in the other half, lands, bounces on, and ends the rally where it dies, lands out or is
// struck from a kitchen. Its size and trail show the height of its flight.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/effects/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "games/sports/common/CourtBall.h"
#include "games/sports/pickleball/rules/PickleballRules.h"

namespace engine {
class GameObject;
class Collider2D;
}  // namespace engine

namespace MultiplayerGames::Pickleball {

class BallPickleball : public engine::Component {
public:
    static inline engine::Ref<BallPickleball> Instances;

    bool isPlayerTouching = false;
    engine::Vector2 targetPosition;
    float distanceTraveled = 0;
    float timeToHalfDistance = 0;
    float timeToHalfDistances = 0;
    bool hasCalledOnce = false;
    engine::Vector3 posBall;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Prefab collide;  // the mark's template
    bool isPrepareKickOff = false;
    bool isMovedRedZone = false;
    Rally rally;  // turnCount, countDoubleJump, randomData, isWaitingDoubleJump
    engine::Vector2 previousTargetPosition{1e9f, 1e9f};
    engine::TweenPtr scaleup, scaledown;
    engine::Coroutine changeTrailSize;
    engine::Ref<engine::GameObject> lastCollidedObject;

    bool isGrounded() const { return _isGrounded; }
    void SetGrounded(bool g) { _isGrounded = g; }
    // The serve flag lives with the score, which hands it on.
    bool isBlueKickOff() const;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void MoveToTarget();
    // The side an out first landing gives the rally to; none when it is in.
    std::optional<bool> HanleWhenBallOutSide() const;
    void HanldeDoubleJump();
    void HandleScoreAndResetBoard();
    void ResetBoard(bool isIncreaseBlue);
    void HandleCollider(float x, float y, float z);
    void SetRandomTargetPositionRed(bool isLeft);
    void SetRandomTargetPositionBlue(bool isLeft);
    void SetRandomTargetPositionRedWhenTurnOverTwo();
    void SetRandomTargetPositionBlueWhenTurnOverTwo();
    engine::Routine ChangeTrailSize(float duration, float startWidthMultiplier, float endWidthMultiplier);
    void RotateClockwise();
    void RotateCounterClockwise();
    void StopRotation();
    void ClearTween();
    // Stops the ball where it is: no flight, no pending flight start.
    void StopFlight();

private:
    Sports::FlightClock FlightClock() { return {&distanceTraveled, &timeToHalfDistance, &timeToHalfDistances, &hasCalledOnce}; }
    Sports::FlightTweens Tweens() { return {&scaleup, &scaledown, &changeTrailSize}; }
    void Stroke(engine::GameObject* racket);
    void Award(bool blueWins);
    void StartTrail(float duration, float from, float to);
    bool _isGrounded = false;
    engine::Coroutine flightStart_;
};

}  // namespace MultiplayerGames::Pickleball
