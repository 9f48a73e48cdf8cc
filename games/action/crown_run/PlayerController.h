#pragma once
// A crown runner: a person's steers by joystick; the computer's walks its waypoint chain to the
// crown, and with the crown to its destination. Carrying scores a point for each full second
// held over the game; bumping the carrier makes it drop the crown where it stands.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/action/crown_run/rules/CrownRules.h"

namespace engine {
class Animator;
class Joystick;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames {
class Navigator;
}

namespace MultiplayerGames::CrownRun {

class CrownController;

class PlayerController : public engine::Component {
public:
    static constexpr float kDeadZone = 0.05f;
    static constexpr float kStopRate = 3;
    static constexpr float kRunSpeed = 0.1f;
    static constexpr float kGuideDistance = 3;
    static constexpr engine::Vector3 kCrownSeat{0, -0.07f, 0};

    bool isPlayer2 = false;
    engine::Ref<engine::Joystick> joystick;
    float velocity = kBaseSpeed;
    bool inWater = false;
    bool hasCrown = false;
    float score = 0;
    engine::Ref<engine::Transform> crown;
    engine::Ref<CrownController> crownController;
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::GameObject> crownGuide;
    bool guidehidden = false;
    engine::Ref<Navigator> navigator;
    engine::Ref<engine::Transform> destination;
    int currentIndex = -1, finalIndex = -1;
    bool wanderingAround = false;

    void Awake() override;
    void Start() override;

    bool IsMachineControlled() const;
    void TryAndTakeCrown();
    void CalculateFinalIndex();
    float GetVelocity() const { return CrownRules::Speed(velocity, inWater, hasCrown); }
    // One frame of play; the level manager runs blue's before red's, so blue takes a crown both
    // touch.
    void Step(float dt);
    void MachineStep(float dt);
    engine::Rigidbody2D* body() const { return body_.get(); }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    void HumanStep(float dt);
    void CrownStep(float dt);
    void MoveTo(engine::Vector3 target, float dt);
    void Animate(bool running);
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::Animator> animator_;
    bool touchingCrown_ = false;
    bool started_ = false;
};

}  // namespace MultiplayerGames::CrownRun
