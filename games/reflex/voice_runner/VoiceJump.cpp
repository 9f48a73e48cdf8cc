/*
 * Turns a sound level or a key into pushes on a rigidbody, and runs the cycle of death and return
 * to the start. Update refreshes the ground contact, picks a band, pushes and then caps the speed.
 * A deadly trigger goes through Die, which sets the flags, and AfterDeath, which picks a reset
 * coroutine or the result by the manager's turn count. isDead_ starts true and blocks Update's
 * pushes until a reset routine or SetIsDead clears it. The coroutines test a Ref to the runner
 * after each wait, because it may be gone by then.
 */
#include "games/reflex/voice_runner/VoiceJump.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "framework/settings/AudioSetting.h"
#include "games/reflex/voice_runner/ChickenScreamGameManager.h"
#include "games/reflex/voice_runner/MicInput.h"
#include "games/reflex/voice_runner/StageParts.h"
#include "games/reflex/voice_runner/rules/VoiceLevel.h"

namespace VoiceRunner {

namespace {
// Null counts as no ground, so callers can pass a collision's object unchecked. Two tags qualify
// because the start strip is tagged "GroundDefault" and the stage pieces "Ground".
bool IsGround(const engine::GameObject* go) { return go && (go->CompareTag("Ground") || go->CompareTag("GroundDefault")); }
ChickenScreamGameManager* Manager() { return ChickenScreamGameManager::_instance.get(); }
void Sound(void (AudioManager::*play)()) {
    if (AudioManager::_instance) (AudioManager::_instance.get()->*play)();
}
}  // namespace

void AudioManager::Start() {
    if (!source) source = GetComponent<engine::AudioSource>();
}

void AudioManager::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    // the player's sound switch holds for this game too
    if (!source || !clip || !Orvex::AudioSetting::IsSoundOn()) return;
    source->PlayOneShot(clip);
}
void AudioManager::PlayJump() { Play(audioJump); }
void AudioManager::PlayWaterSplash() { Play(audioWaterSplash); }
void AudioManager::PlayRecrod() { Play(audioRecordBroke); }
void AudioManager::PlayGameOver() { Play(audioGameOver); }

void VoiceJump::Awake() {
    _instance = this;
    engine::Time::targetFrameRate = 60;
}

void VoiceJump::Start() {
    if (!rgb2D) rgb2D = GetComponent<engine::Rigidbody2D>();
    if (!col2d) col2d = GetComponent<engine::Collider2D>();
    if (!collider) collider = col2d;
    // The parent's position is kept, not the runner's own, because PutBack moves the parent there
    // and then zeroes the runner's local position.
    if (engine::Transform* p = transform()->parent()) startPos = {p->position().x, p->position().y};
    if (eye && !eyeSprite) eyeSprite = eye->sprite;
    if (jumpSlider) {
        // The slider may outlive the runner, so the listener holds a Ref and tests it instead of
        // using a bare this.
        engine::Ref<VoiceJump> self(this);
        jumpSlider->onValueChanged.AddListener([self](float v) {
            if (self) self->jumpSliderValue = v;
        });
    }
    Emit(false);
}

// Taken from the parent so that a turn of the runner itself does not change where it is pushed;
// with no parent, world up is used.
engine::Vector2 VoiceJump::Up() const {
    const engine::Transform* p = transform()->parent();
    const engine::Vector3 u = p ? p->up() : engine::Vector3{0, 1, 0};
    return {u.x, u.y};
}
engine::Vector2 VoiceJump::Forward() const {
    const engine::Transform* p = transform()->parent();
    const engine::Vector3 r = p ? p->right() : engine::Vector3{1, 0, 0};
    return {r.x, r.y};
}

void VoiceJump::Emit(bool on) {
    if (!particleMelodie) return;
    particleMelodie->emission.enabled = on;
}

void VoiceJump::Push(float up, float forward, bool upFirst) {
    if (!rgb2D) return;
    if (upFirst) {
        rgb2D->AddForce(Up() * up);
        rgb2D->AddForce(Forward() * forward);
    } else {
        rgb2D->AddForce(Forward() * forward);
        rgb2D->AddForce(Up() * up);
    }
}

void VoiceJump::Update() {
    ChickenScreamGameManager* m = Manager();
    if (m && m->isShowedResult) return;
    // Recomputed from the first kMaxContacts contacts on each frame, even when dead, because
    // RandomForceRoutine reads it too.
    isGrounded = false;
    if (collider) {
        std::vector<engine::Collider2D*> contacts;
        collider->GetContacts(contacts);
        for (size_t i = 0; i < contacts.size() && i < kMaxContacts; ++i)
            if (contacts[i] && IsGround(contacts[i]->gameObject())) isGrounded = true;
    }
    if (isDead_) return;
    // In the air dbVal keeps its last reading, which moves nothing because each push below needs
    // isGrounded. With the default startWalk of -60, both -100 and the floor of -160 fall in no
    // band.
    if (m && m->playWithBot && m->turnCount > 3)
        dbVal = -100;  // the computer's runs do not hear the microphone
    else if (isGrounded)
        dbVal = AudioVisualizer::_instance ? AudioVisualizer::_instance->dbValue : kFloorDb;
    const Band band = BandFor(dbVal, startWalk);
    // With the header's defaults lift is 160 x 1 = 160: a jump pushes 192 up and 352 forward, a
    // big jump 320 and 660, a walk 80 and 220.
    const float lift = jumpForce * static_cast<float>(multiply);
    const bool q = engine::Input::GetKeyDown(engine::KeyCode::Q);
    const bool z = engine::Input::GetKeyDown(engine::KeyCode::Z);
    const bool a = engine::Input::GetKeyDown(engine::KeyCode::A);
    auto before = [this] {
        Sound(&AudioManager::PlayJump);
        // Cleared at once so that the random routine cannot add a second push before the next
        // Update looks at the contacts again.
        isGrounded = false;
        if (txtDb) txtDb->SetText(engine::fmt::Number(dbVal));
    };
    // The order settles conflicts: Q pressed at a JumpManh level still gives the smaller jump, and
    // a level in the Jump band hides Z.
    if (isGrounded && (band == Band::Jump || q)) {
        before();
        Push(lift * 1.2f, walkForce * 80, true);
        engine::Log::Info("Jump");
    } else if (isGrounded && (band == Band::JumpManh || z)) {
        before();
        Push(lift * 2, walkForce * 150, true);
        engine::Log::Info("JumpManh");
    } else if (isGrounded && (band == Band::Walk || a)) {
        before();
        Push(lift * 0.5f, walkForce * 50, false);
        // The notes stay on until an Update that pushes nothing reaches the last branch; the two
        // jump branches leave them as they are.
        Emit(true);
    } else {
        Emit(false);
        if (anim) anim->SetFloat("walk", 0);
    }
    if (!rgb2D) return;
    // caps along the parent's axes; the forward one, when it bites, is the frame's only cap
    const engine::Vector2 v = rgb2D->velocity(), f = Forward(), u = Up();
    // Dot products split the velocity along the parent's axes, so a cap replaces one part and
    // keeps the other. With both limits at 4, 6 forward and 5 up becomes 4 and 5; the 5 is cut in
    // a later frame, once forward is no longer above 4. Falling and backward speeds are not
    // limited.
    const float along = v.x * f.x + v.y * f.y, upward = v.x * u.x + v.y * u.y;
    if (along > maxSpeed)
        rgb2D->SetVelocity(f * maxSpeed + u * upward);
    else if (upward > maxSpeedJ)
        rgb2D->SetVelocity(f * along + u * maxSpeedJ);
}

void VoiceJump::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (IsGround(c.gameObject) && anim) anim->SetTrigger("ground");
}
void VoiceJump::OnCollisionExit2D(const engine::Collision2D& c) {
    if (IsGround(c.gameObject) && anim) anim->SetTrigger("jump");
}

void VoiceJump::Die() {
    ChickenScreamGameManager* m = Manager();
    if (m) m->GameOver = true;
    isDead_ = true;
    if (eye && deadEyeSpr) eye->sprite = deadEyeSpr;
    if (SimpleCameraShake::_instance) SimpleCameraShake::_instance->StartShake();
}

// A blue death always leads to another run, and with turnCount above 2 that run is no longer
// blue's. Otherwise turnCount 5 still resets, while 6 shows the result and starts no reset, so
// isDead_ stays true. Without a manager nothing follows the death.
void VoiceJump::AfterDeath(bool byWater) {
    ChickenScreamGameManager* m = Manager();
    if (!m) return;
    auto next = [this, byWater] { StartCoroutine(byWater ? ResetPlayer() : DeathPause()); };
    if (m->isBluePlayer) {
        next();
        if (m->turnCount > 2) m->isBluePlayer = false;
    } else if (m->turnCount > 5) {
        m->HandleShowResult();
    } else {
        next();
    }
}

void VoiceJump::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* go = other ? other->gameObject() : nullptr;
    if (!go) return;
    ChickenScreamGameManager* m = Manager();
    if (go->CompareTag("Enemy")) {
        if (isDead_) return;
        Sound(&AudioManager::PlayGameOver);
        Emit(false);
        Die();
        AfterDeath(false);
    } else if (go->CompareTag("Water")) {
        Sound(&AudioManager::PlayWaterSplash);
        Emit(false);
        if (splashTemplate) {
            engine::GameObject* splash = engine::Instantiate(splashTemplate);
            if (splash) {
                splash->transform()->SetPosition(transform()->position());
                engine::Destroy(splash, 1.5f);
            }
        }
        // The sound and splash above also play for a runner already killed by an enemy that then
        // sinks into the water; this check keeps that from ending the run twice.
        if (isDead_) return;
        Die();
        // As a trigger the runner is no longer held up by ground and keeps sinking until PutBack
        // makes it solid again.
        if (col2d) col2d->SetIsTrigger(true);
        AfterDeath(true);
    } else if (go->CompareTag("Score")) {
        if (m) m->score += 1;
    }
}

// Freezes the runner for 0.1 s where it hit the enemy, then lets it drop through the ground while
// ResetPlayer waits its first 0.4 s.
engine::Routine VoiceJump::DeathPause() {
    engine::Ref<VoiceJump> self(this);
    if (rgb2D) {
        rgb2D->SetIsKinematic(true);
        rgb2D->SetVelocity({0, 0});
    }
    co_await engine::WaitForSecondsRealtime{0.1f};
    if (!self) co_return;
    if (self->rgb2D) self->rgb2D->SetIsKinematic(false);
    if (self->col2d) self->col2d->SetIsTrigger(true);
    self->StartCoroutine(self->ResetPlayer());
}

namespace {
// Back at the start, still, the eye open.
void PutBack(VoiceJump* j) {
    if (j->col2d) j->col2d->SetIsTrigger(false);
    if (j->rgb2D) {
        j->rgb2D->SetVelocity({0, 0});
        j->rgb2D->SetAngularVelocity(0);
        j->rgb2D->SetIsKinematic(true);
    }
    if (engine::Transform* p = j->transform()->parent()) p->SetPosition({j->startPos.x, j->startPos.y, 0});
    j->transform()->SetLocalPosition({0, 0, 0});
    j->transform()->SetLocalRotation(engine::Quaternion::identity());
    // Must come after the parent and local moves: it copies the resulting world position into the
    // body, so that physics and transform agree.
    if (j->rgb2D) j->rgb2D->SetPosition({j->transform()->position().x, j->transform()->position().y});
    if (j->eye && j->eyeSprite) j->eye->sprite = j->eyeSprite;
}
}  // namespace

// PutBack leaves the body kinematic, which holds it at the start for 1 s. It is then released with
// the manager's Reset, and has 0.5 s to settle before isDead_ clears and pushes count again: 1.9 s
// in all, or 2 s after an enemy.
engine::Routine VoiceJump::ResetPlayer() {
    engine::Ref<VoiceJump> self(this);
    co_await engine::WaitForSecondsRealtime{0.4f};
    if (!self) co_return;
    PutBack(self.get());
    co_await engine::WaitForSecondsRealtime{1};
    if (!self) co_return;
    if (self->rgb2D) self->rgb2D->SetIsKinematic(false);
    if (Manager()) Manager()->Reset();
    co_await engine::WaitForSecondsRealtime{0.5f};
    if (self) self->isDead_ = false;
}

engine::Routine VoiceJump::ResetPlayerFirstTime() {
    engine::Ref<VoiceJump> self(this);
    co_await engine::WaitForSecondsRealtime{0.5f};
    if (!self) co_return;
    PutBack(self.get());
    co_await engine::WaitForSecondsRealtime{0.5f};
    if (!self) co_return;
    if (self->rgb2D) self->rgb2D->SetIsKinematic(false);
    if (Manager()) Manager()->Reset();
    co_await engine::WaitForSecondsRealtime{0.5f};
    if (self) self->isDead_ = false;
}

void VoiceJump::RestartGame() { StartCoroutine(ResetPlayerFirstTime()); }

engine::Routine VoiceJump::RandomForceRoutine() {
    engine::Ref<VoiceJump> self(this);
    while (true) {
        co_await engine::WaitForSecondsRealtime{engine::Random::Range(0.75f, 2.5f)};
        if (!self) co_return;
        ChickenScreamGameManager* m = Manager();
        // A skipped push is not retried at once; the loop goes back to a fresh random wait.
        if (!self->isGrounded || (m && m->isShowedResult)) continue;
        switch (engine::Random::Range(0, 3)) {
            case 0: self->ApplyForceOption1(); break;
            case 1: self->ApplyForceOption2(); break;
            default: self->ApplyForceOption3(); break;
        }
    }
}

// The three options repeat the forces of Update's Jump, JumpManh and Walk branches, so change both
// places together. They leave isGrounded, the level text and the notes alone.
void VoiceJump::ApplyForceOption1() {
    Sound(&AudioManager::PlayJump);
    Push(jumpForce * static_cast<float>(multiply) * 1.2f, walkForce * 80, true);
}
void VoiceJump::ApplyForceOption2() {
    Sound(&AudioManager::PlayJump);
    Push(jumpForce * static_cast<float>(multiply) * 2, walkForce * 150, true);
}
void VoiceJump::ApplyForceOption3() {
    Sound(&AudioManager::PlayJump);
    Push(jumpForce * static_cast<float>(multiply) * 0.5f, walkForce * 50, false);
}

}  // namespace VoiceRunner
