#pragma once
// The ball: a stroke by a bat met from the net's side sends it toward the far end, faster the
// harder the bat moved against the game's mean stroke.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "games/sports/ping_pong/rules/PingPongRules.h"

namespace MultiplayerGames::PingPong {

class BallController : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigidbody;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::Transform> topleft;
    engine::Vector3 tl, tr, bl, br;
    StrokeMean mean;  // m and touches over the whole game
    int curTouches = 0;
    int threshold = 5;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace MultiplayerGames::PingPong
