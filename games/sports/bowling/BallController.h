#pragma once
// Bowling's game: the ball runs it (the drop onto its spot, the swing, the swipe and the throw,
// the count after it and the turns), the pins stand up again before every throw, and the floor
// takes the camera's width.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/mesh/Material.h"
#include "engine/tween/Tween.h"
#include "framework/base/UBehavior.h"
#include "games/sports/bowling/rules/BowlingRules.h"

namespace engine {
class Camera;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace MultiplayerGames::Bowling {

class PinsManager : public Orvex::UBehavior<PinsManager> {
public:
    std::vector<engine::Vector3> pos;  // each pin's starting local position, in child order

    void Start() override;
    void Reset();
    int CountFallen() const;
};

class PlaneController : public engine::Component {
public:
    void Start() override;
};

class BallController : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::MaterialPtr blueMat, redMat;
    engine::Ref<engine::Camera> camera;
    float m = kThrowSpeed;
    engine::Vector3 pos;
    engine::TweenPtr t;
    Turns turns;
    bool thrown = false;
    bool reverse = false;
    bool touched = false;
    engine::Vector2 initialPos, lastPos;
    float dropHeight = 15, dropTime = 0.5f, swingWidth = 1.2f, swingTime = 1.2f, rollTime = 6;
    float keyDragSpeed = 900;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void StartTurn();
    void Reset(bool red);
    void Swing();
    void Throw(float angle);
    void EndTurn();
    void EndGame();
    void PointerUp();
    // The computer throws red's balls against a person.
    bool Computer() const;

private:
    engine::Coroutine endTurn_, machine_;
    engine::TweenPtr drop_, turn_;
    std::optional<engine::Vector2> keyPoint_;
};

}  // namespace MultiplayerGames::Bowling
