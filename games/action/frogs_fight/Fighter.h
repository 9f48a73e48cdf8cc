#pragma once
// A frog: leaps onto a pad or into the water when its side's button is pressed, eats the
// dragonflies it touches. While a leap is under way the shell's pause button is off for 2 s of
// real time, so no pause opens mid-leap.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace MultiplayerGames::FrogsFight {

class Fighter : public engine::Component {
public:
    static constexpr float kLeapTime = 0.3f;
    static constexpr float kFallLength = 1.5f;  // units a leap into the water carries the frog
    static constexpr float kSinkTime = 0.5f;
    static constexpr float kPauseOffTime = 2;    // real seconds the pause button stays off

    engine::Ref<engine::AudioSource> jumpSound, sinkSound;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isPlayer2 = false;
    std::function<void()> act;

    bool jumping() const { return jumping_; }
    void SetJumping(bool v);

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void JumpToLentil(engine::GameObject* newHome, std::function<void()> actOnComplete);
    void JumpAndSink(engine::Vector3 direction, std::function<void()> actOnComplete);
    void Sink();
    void OnScreenClick(bool isBlue);
    void OnJump(std::function<void()> a) { act = std::move(a); }

private:
    bool jumping_ = false;
    int listener_ = -1;
};

}  // namespace MultiplayerGames::FrogsFight
