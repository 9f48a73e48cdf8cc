#pragma once
// The voice runner's small scene pieces: the camera's follower, a rotator, the scrollers that
// halt when a run ends, the camera shake of a death and the remover of passed ground.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace VoiceRunner {

class ObjectFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float smoothing = 5;
    engine::Vector3 offset;
    void Start() override;
    void FixedUpdate() override;
};

class Rotate : public engine::Component {
public:
    float rotSpeed = 1;
    engine::Vector3 direction{0, 0, 1};
    void Update() override;
};

class ScrollingObject : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> body;
    float scrollSpeed = -5;
    void Start() override { StartScrolling(); }
    void Update() override;
    // A run starts: on the move again.
    void StartScrolling();
};

class SimpleCameraShake : public engine::Component {
public:
    static inline engine::Ref<SimpleCameraShake> _instance;
    float shakeDuration = 0.5f;
    float shakeMagnitude = 0.1f;
    engine::Ref<engine::Transform> shakeCam;

    void Awake() override { _instance = this; }
    void Start() override;
    void StartShake();
    // Full strength for the first three quarters, then down to nothing.
    static float Damper(float progress);
    bool shaking() const { return static_cast<bool>(shake_); }

private:
    engine::Routine Shake();
    engine::Coroutine shake_;
};

class DisablePlatForm : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace VoiceRunner
