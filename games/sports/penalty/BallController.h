#pragma once
// A side's ball on the penalty spot: a person swipes it from their end of the screen, the
// computer kicks it after a pause; it reports whether it went in.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "games/sports/penalty/rules/PenaltyRules.h"

namespace MultiplayerGames::Penalty {

class BallController : public engine::Component {
public:
    bool isPlayer2 = false;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::AudioSource> kickSound;
    float c = 0, h = 0;  // the view's width and height in units
    float velocity = kBallSpeed;
    bool allowingMoving = false;
    bool reported = true;
    float kickTime = kNeverKicked;
    Swipe swipe;  // touching, touchTime, touchPos

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Ready for a kick on the spot; the computer's kicks after 2 to 3 s.
    void StartRound();
    void KickLeft();
    void KickMiddle();
    void KickRight();
    // A finger's screen point during the kicker's swipe.
    void HandleTouch(engine::Vector2 screen);
    // The kick's swell and shrink as it flies off.
    void Animate();
    bool isMachineControlled() const;

private:
    // The kick in `kick`'s direction, then no more until the next round.
    void Shoot(Kick kick);
    void KickTowards(engine::Transform* hook, const char* message);
};

}  // namespace MultiplayerGames::Penalty
