#pragma once
// A ball: it bounces off walls and bumpers at one speed, and once it rolls over a hole's centre
// it drops in, buys that hole's owner its running time, shrinks and goes back to the pool.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tween.h"

namespace MultiplayerGames::CamelRace {

class HoleInformation : public engine::Component {
public:
    float moveTime = 1;
    bool isPlayer2 = false;
};

class BulletController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> popSound, ballSound;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<HoleInformation> dest;
    engine::TweenPtr scaleTween;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

}  // namespace MultiplayerGames::CamelRace
