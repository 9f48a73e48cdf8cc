#pragma once
// The runner and its sounds: the voice's level (or the keys Q, Z and A) pushes it into a walk, a
// jump or a big jump; "Score" areas count, enemies and water end the run, and the reset
// sequences bring it back to the start for the next one. In the computer's runs the level is
// not heard and a routine pushes it at random.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class Slider;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace VoiceRunner {

// The scene's sound holder; every clip asks the player's sound setting first.
class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> _instance;
    engine::Ref<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> audioJump, audioWaterSplash, audioRecordBroke, audioGameOver;

    void Awake() override { _instance = this; }
    void Start() override;
    void PlayJump();
    void PlayWaterSplash();
    void PlayRecrod();
    void PlayGameOver();

private:
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
};

class VoiceJump : public engine::Component {
public:
    static inline engine::Ref<VoiceJump> _instance;
    static constexpr int kMaxContacts = 10;

    float jumpForce = 160;
    int multiply = 1;
    float walkForce = 4.4f;
    float startWalk = -60;
    float maxSpeed = 4;
    float maxSpeedJ = 4;
    float dbVal = -100;
    bool isGrounded = false;
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<engine::Collider2D> col2d;
    engine::Ref<engine::Rigidbody2D> rgb2D;
    engine::Ref<engine::Animator> anim;
    engine::Vector2 startPos;
    engine::Ref<engine::SpriteRenderer> eye;
    engine::SpritePtr eyeSprite, deadEyeSpr;
    engine::Ref<engine::ParticleSystem> particleMelodie;
    engine::Prefab splashTemplate;
    engine::Ref<engine::Text> txtDb;
    engine::Ref<engine::Text> txtCountdown;
    engine::Ref<engine::Slider> jumpSlider;
    float jumpSliderValue = 0;  // recorded, read by nothing

    bool isDead() const { return isDead_; }
    void SetIsDead(bool dead) { isDead_ = dead; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnCollisionExit2D(const engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    engine::Routine ResetPlayerFirstTime();
    engine::Routine ResetPlayer();
    engine::Routine DeathPause();
    engine::Routine RandomForceRoutine();
    void RestartGame();
    void ApplyForceOption1();
    void ApplyForceOption2();
    void ApplyForceOption3();

private:
    void Push(float up, float forward, bool upFirst);
    void Die();
    void AfterDeath(bool byWater);
    void Emit(bool on);
    engine::Vector2 Up() const;
    engine::Vector2 Forward() const;
    bool isDead_ = true;
};

}  // namespace VoiceRunner
