/*
 * Moves the scene's small parts: a camera follower, a spinner, scrollers, a shake and a trigger
 * that switches off ground. They work independently; the scrollers alone look at the manager,
 * whose GameOver flag halts them.
 */
#include "games/reflex/voice_runner/StageParts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "games/reflex/voice_runner/ChickenScreamGameManager.h"

namespace VoiceRunner {

void ObjectFollow::Start() {
    if (target) offset = transform()->position() - target->position();
}

void ObjectFollow::FixedUpdate() {
    if (!target) return;
    // The share of the remaining distance covered in one step: smoothing 5 at 0.02 s gives 0.1.
    // The upper clamp prevents overshooting.
    const float t = std::clamp(smoothing * engine::Time::fixedDeltaTime, 0.f, 1.f);
    const float x = transform()->position().x;
    transform()->SetPosition({x + (target->position().x + offset.x - x) * t, 0, -10});
}

void Rotate::Update() { transform()->Rotate(direction * rotSpeed * engine::Time::deltaTime); }

void ScrollingObject::StartScrolling() {
    // Looked up here, so a call made before Start works too.
    if (!body) body = GetComponent<engine::Rigidbody2D>();
    if (body) body->SetVelocity({scrollSpeed, 0});
}

void ScrollingObject::Update() {
    // This repeats each frame, so GameOver must be false before StartScrolling is called, or the
    // speed is zeroed again.
    if (body && ChickenScreamGameManager::_instance && ChickenScreamGameManager::_instance->GameOver) body->SetVelocity({0, 0});
}

// Progress 0.75 gives 1, 0.875 gives 0.5 and 1 gives 0.
float SimpleCameraShake::Damper(float progress) { return 1 - std::clamp(4 * progress - 3, 0.f, 1.f); }

void SimpleCameraShake::Start() {
    if (!shakeCam) shakeCam = transform();
}

void SimpleCameraShake::StartShake() {
    if (shake_) StopCoroutine(shake_);
    shake_ = StartCoroutine(Shake());
}

engine::Routine SimpleCameraShake::Shake() {
    engine::Ref<SimpleCameraShake> self(this);
    float elapsed = 0;
    while (self && elapsed < self->shakeDuration) {
        elapsed += engine::Time::deltaTime;
        const float a = self->shakeMagnitude * Damper(elapsed / self->shakeDuration);
        const float x = (2 * engine::Random::value() - 1) * a;
        // Squaring makes the shake mostly sideways: strength 0.1 allows only 0.01 vertically.
        const float y = (2 * engine::Random::value() - 1) * a * a;
        if (self->shakeCam) self->shakeCam->SetPosition(self->shakeCam->position() + engine::Vector3{x, y, 0});
        co_await engine::NextFrame{};
    }
    if (self) self->shake_.reset();
}

void DisablePlatForm::OnTriggerEnter2D(engine::Collider2D* other) {
    // Switched off, not destroyed, so the piece can be used again.
    if (other && other->gameObject() && other->gameObject()->CompareTag("Ground")) other->gameObject()->SetActive(false);
}

}  // namespace VoiceRunner
