#pragma once
// The balls of the pool table: what every ball does on a contact and in a pocket, and the white
// ball's aiming, shooting and the computer's shot.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"

namespace MultiplayerGames::Pool {

class GeneralBall : public engine::Component {
public:
    engine::Ref<engine::AudioSource> collisionSound, goalSound;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::Transform> hook;  // the shadow, made on the frame after creation

    void Awake() override;
    void GenerateShadow();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    // The ball has gone into a pocket.
    virtual void _OnHoleEnter() = 0;
};

class BallController : public GeneralBall {
public:
    bool isRed = false;  // the red seat's ball
    bool reported = false;

protected:
    void _OnHoleEnter() override;
};

class BlackBall : public GeneralBall {
public:
    bool reported = false;

protected:
    void _OnHoleEnter() override;
};

class WhiteBall : public GeneralBall {
public:
    static constexpr float kTouchDepth = 10;  // screen points become world points this far ahead

    bool touching = false;
    engine::Ref<engine::Transform> dragSlider, projector, halo, blackBall;
    engine::Ref<engine::SpriteRenderer> projectorSprite;  // the aim line's picture, faded by power
    float f = 0;
    engine::Vector3 dir;
    float dragSliderOrgY = 1;
    bool moveAllowed = false;
    bool onField = true;
    engine::Vector3 orgPos;
    // The length of the aim line's picture at scale 1.
    float projectorLength = 3.7f;

    void Start() override;
    void Update() override;

    void NextTurn();
    void NextMachinesTurn();
    engine::Routine NavigateMachinesGuide(engine::Vector3 start, engine::Vector3 aim, float duration);
    // Whether a finger is down, and where (screen pixels).
    bool DetectTouch(engine::Vector2& point) const;
    void EnableGuide(engine::Vector3 direction, float power);
    void DisableGuide();
    void AnimateHalo();

protected:
    void _OnHoleEnter() override;

private:
    void BackOnTable();
    engine::Coroutine machine_;
};

}  // namespace MultiplayerGames::Pool
