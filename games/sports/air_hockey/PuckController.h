#pragma once
// The puck: its hits, the goals it enters, and the face-offs a lost or still puck calls.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "games/sports/air_hockey/rules/AirHockeyRules.h"

namespace MultiplayerGames::AirHockey {

class PuckController : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigidbody;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Vector3 lastPos;
    StillPuck still;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace MultiplayerGames::AirHockey
