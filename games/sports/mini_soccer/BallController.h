#pragma once
// The ball: knocked away by any figure that touches it; a goal is counted, announced and the
// ball glides back to the centre.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"

namespace MultiplayerGames::MiniSoccer {

class BallController : public engine::Component {
public:
    static constexpr float kWaitBeforeReturn = 1;
    static constexpr float kReturnTime = 2;

    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::AudioSource> kickAudio, cheeringAudio;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // Back to the centre spot, then the count-down and play on.
    void Reset();

private:
    void Stop();
};

}  // namespace MultiplayerGames::MiniSoccer
