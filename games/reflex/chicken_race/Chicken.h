#pragma once
// One chicken of the race, whatever drives it (a finger, the computer or a voice): its poses and
// idle bob, its physics step, its camera and what its contacts do. The drivers add the control.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class Camera;
class Collider2D;
class Collision2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames::ChickenRace {

class ChickenRaceManager;

class Chicken : public engine::Component {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kStopDelay = 1.5f;
    static constexpr float kIdleDelay = 1.5f;
    static constexpr float kPoseTime = 0.15f;

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Collider2D> collider;
    bool isGrounded = false;
    bool isFlying = false;
    bool isDeath = false;
    bool isJumping = false;
    bool isMoveLeft = false;
    float speed = 0;
    float jumpForce = 0;
    float holdJumpForce = 0;
    float jumpTime = 0.5f;
    float jumpTimeCounter = 0;
    int jumpHoldCount = 0;
    float counter = 0;
    int counter2 = 0;
    float additionalForce = 0.01f;
    engine::Ref<engine::Transform> legLeft, legRight, wing, chickenBeakTop, chickenBeakDown;
    float legLeftDefault = 0, legRightDefault = 0, wingDefault = 0, chickenBeakTopDefault = 0, chickenBeakDownDefault = 0;
    engine::TweenPtr idleTween, idleTween1;
    engine::Ref<Chicken> chickenManager;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> target;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void SetFlyingState(bool flying);
    void HandleFlying();
    void HandleGround();
    void HandleIdle();

    // The bottom chicken is blue's (PLAYER_1), the top one red's.
    virtual bool IsBottom() const = 0;
    virtual ChickenRaceManager* Race() const = 0;

protected:
    static constexpr float kRise = 0.2f;  // a jump's first upward speed, and its base
    void UpdateGrounded();
    // One hold step's count and climb, with the speed ramp of the first 19 steps or the later one.
    void CountHoldStep(float ramp, float lateRamp, const char* lateLine);
    virtual engine::AudioSource* JumpSound() const;
    // What landing on plain ground resets beyond the pose.
    virtual void OnEnviroment() {}
};

// This frame's fingers: the touches, or with none the held left mouse button as one finger with
// its phases.
std::vector<engine::Touch> Fingers();

}  // namespace MultiplayerGames::ChickenRace
