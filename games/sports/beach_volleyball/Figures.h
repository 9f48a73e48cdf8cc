#pragma once
// The figures of beach volleyball: a person's runs by its joystick each physics step, kept on the
// screen; the computer's runs at the ball when told the ball has crossed into its half, and home
// after striking. The strip across the middle tells it.
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/Widgets.h"

namespace MultiplayerGames::BeachVolleyball {

class BallVolleyballSand;

inline constexpr const char* kRunFlag = "Run";
inline constexpr const char* kRunBallFlag = "RunBall";

class PlayerVolleyballSand : public engine::Component {
public:
    float speed = 0;
    float rotationTime = 0;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Joystick> joystick;
    bool isBluePlayer = false;
    engine::Ref<engine::Rigidbody2D> rb2;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool isMove = false;

    void Awake() override;
    void FixedUpdate() override;
    void SetScreenLimits();
    void MoveByJoystick();
    engine::Vector2 ClampPosition(engine::Vector2 p) const;
};

class AiVolleyballSand : public engine::Component {
public:
    static constexpr engine::Vector3 kHome{0, 20, 0};
    bool isMove = false;
    engine::Ref<BallVolleyballSand> ballVolleyballSand;
    int moveSpeed = 30;
    engine::Ref<engine::Animator> anim;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void HandleMove(bool status) { isMove = status; }
    void MoveTowardsBall(engine::Vector3 target);
    void StopInEnd();

private:
    std::optional<int> listener_;
};

class AreaMoveVolleyballSand : public engine::Component {
public:
    static inline engine::UIEvent<bool> MoveEvent;
    int countTrigger = 0;

    void Awake() override { countTrigger = 0; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ChangeCountTrigger(int count) { countTrigger = count; }
    static void DispatchEvent(bool status) { MoveEvent.Invoke(status); }
};

}  // namespace MultiplayerGames::BeachVolleyball
