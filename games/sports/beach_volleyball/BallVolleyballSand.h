#pragma once
// The volleyball: struck by any figure that runs into it, it flies in a straight line at 25 units
// a second to a point of the other half and ends the rally where it lands. Its size and trail
// show the height of its flight.
#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/effects/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "games/sports/common/CourtBall.h"

namespace engine {
class Collider2D;
}

namespace MultiplayerGames::BeachVolleyball {

class AreaMoveVolleyballSand;

class BallVolleyballSand : public engine::Component {
public:
    static inline engine::Ref<BallVolleyballSand> Instances;

    bool isPlayerTouching = false;
    engine::Vector2 targetPosition;
    float distanceTraveled = 0, timeToHalfDistance = 0, timeToHalfDistances = 0;
    bool hasCalledOnce = false;
    engine::Vector3 posBall;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Prefab collide;
    bool isPlayerBlueTouch = false;
    bool isStopMove = false;
    engine::Ref<AreaMoveVolleyballSand> areaMoveVolleyballSand;
    engine::TweenPtr scaleup, scaledown;
    engine::Coroutine changeTrailSize;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void MoveToTarget();
    void ClearTween();
    void HandleCollider(float x, float y, float z);
    void SetRandomTargetPositionRed();
    void SetRandomTargetPositionBlue();
    engine::Routine ChangeTrailSize(float duration, float startWidthMultiplier, float endWidthMultiplier);
    void ResetBoard(bool isIncreaseBlue);

private:
    Sports::FlightClock FlightClock() { return {&distanceTraveled, &timeToHalfDistance, &timeToHalfDistances, &hasCalledOnce}; }
    Sports::FlightTweens Tweens() { return {&scaleup, &scaledown, &changeTrailSize}; }
    void Land();
    void StartTrail(float duration, float from, float to);
    void TargetFromScreen(engine::Vector2 screen);
};

}  // namespace MultiplayerGames::BeachVolleyball
