#pragma once
// The goal defence's pieces: the cannon and its balls, each seat's goal, and the two kinds of
// bar (a person's, which slides all the time and turns back on a tap; a computer's, which
// follows the nearest incoming ball). Bars are kinematic bodies moved in the physics step.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "games/arcade/varur_erar/rules/DefenceRules.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine
namespace MultiplayerGames {
class TapButton;
}

namespace BriskoGames::VarurErar {

class AudioManagerVarurErar : public engine::Component {
public:
    static inline engine::Ref<AudioManagerVarurErar> instance;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr contact, playerDead, ballSpawn;

    void Awake() override;
    // Cuts off what the source played; quiet while the sound setting is off.
    void Play(const engine::AudioClipPtr& clip);
    static void PlayShared(engine::AudioClipPtr AudioManagerVarurErar::*clip);
};

class CannonVarurErar : public engine::Component {
public:
    static inline engine::Ref<CannonVarurErar> instance;
    int maxBallNumber = 3;
    float force = 7;
    std::vector<engine::Ref<engine::Transform>> spawnBulletPos;
    engine::Prefab bullet;
    engine::Ref<engine::Transform> bulletHolder;

    void Awake() override;
    void Start() override;
    int GetBulletNumber() const;

private:
    engine::Routine Loop();
    void Launch();
};

class BallVarurErar : public engine::Component {
public:
    float force = 7;
    engine::Vector2 lastForce;
    engine::Ref<engine::Rigidbody2D> rb2;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class PlayerStickBar;
class BotVarurErar;

// One seat's goal: a trigger while the seat is in, a wall once it is out.
class HouseVarurErar : public engine::Component {
public:
    int myIndex = 0;
    engine::Ref<engine::Collider2D> cl2;
    engine::Ref<BotVarurErar> botVarurErar;
    engine::Ref<PlayerStickBar> playerStickBar;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// What both bar kinds share: the flash where a ball hits, and removal when the seat is out.
class BarBase : public engine::Component {
public:
    float speed = 6;
    engine::Vector2 limitX{-4.5f, 4.5f};
    engine::Ref<engine::Transform> characterHolder;
    engine::Ref<engine::Transform> contactEffect;
    bool isContactEffect = false;
    engine::Ref<engine::GameObject> deadEffect;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void Dead();

protected:
    // Moves the bar to local x (clamped into the limits) through its body.
    void MoveTo(float localX);
    virtual void OnDead() {}
};

class PlayerStickBar : public BarBase {
public:
    int direction = 1;
    engine::Ref<MultiplayerGames::TapButton> changerDirectionButton;
    bool isMove = false;

    void Start() override;
    void FixedUpdate() override;

protected:
    void OnDead() override;
};

class BotVarurErar : public BarBase {
public:
    bool left = false, right = false, up = false;
    engine::Vector2 ballPos;
    int direction = 1;

    void Start() override;
    void FixedUpdate() override;
    Side side() const { return left ? Side::Left : right ? Side::Right : Side::Up; }

private:
    engine::Routine Scan();
};

}  // namespace BriskoGames::VarurErar
