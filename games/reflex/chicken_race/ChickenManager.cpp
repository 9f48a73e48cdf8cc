/*
 * Steers the two chickens of the touch race. Each frame a chicken takes the fingers in its own
 * half and turns their phases into the start, boost and end of a jump, while the base class does
 * the moving. The top chicken chooses between this and a timed computer control on each update, by
 * the manager's playWithBot.
 */
#include "games/reflex/chicken_race/ChickenManager.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "games/reflex/chicken_race/ChickenRaceManager.h"

namespace MultiplayerGames::ChickenRace {

namespace {
constexpr float kBotSpeed = 0.13f;
constexpr float kBotCounterStep = 0.8f;
}  // namespace

ChickenRaceManager* ChickenManager::Race() const { return ChickenGameManager::Instance.get(); }

// The two halves neither overlap nor leave a gap: on a screen 1920 high, y = 960 belongs to the
// bottom chicken and anything above it to the top one.
bool ChickenManager::InOwnHalf(float y) const { return y <= static_cast<float>(engine::Screen::height) / 2; }
bool ChickenManagerTop::InOwnHalf(float y) const { return y > static_cast<float>(engine::Screen::height) / 2; }

void ChickenManager::OnEnviroment() {
    jumpHoldCount = 0;
    speed = 0.1f;
    jumpForce = 1;
}

void ChickenManager::Update() { TouchControl(); }

void ChickenManager::TouchControl() {
    UpdateGrounded();
    ChickenRaceManager* race = Race();
    if (race && race->isRaceOn()) {
        for (const engine::Touch& t : Fingers()) {
            if (!InOwnHalf(t.position.y)) continue;
            switch (t.phase) {
                case engine::TouchPhase::Began:
                    if (isGrounded) JumpStart();
                    break;
                case engine::TouchPhase::Stationary:
                    if (isJumping) HoldStep();
                    break;
                case engine::TouchPhase::Ended:
                    isJumping = false;
                    jumpHoldCount = 0;
                    counter = 0;
                    counter2 = 0;
                    break;
                // A moving finger neither boosts the jump nor ends it.
                default: break;
            }
        }
    }
    if (isGrounded) SetFlyingState(false);
}

// Leaves jumpHoldCount alone: lifting the finger clears it, and so does the bottom chicken's
// landing on plain ground.
void ChickenManager::JumpStart() {
    SetFlyingState(true);
    speed = StartSpeed();
    jumpForce = kRise;
    isJumping = true;
    jumpTimeCounter = jumpTime;
    if (rb) rb->SetVelocity({0, kRise});
    counter = 0;
    counter2 = 0;
}

void ChickenManager::HoldStep() {
    // Comes first because it computes the holdJumpForce used below. The x of 0 set there is
    // replaced by FixedUpdate while the chicken is in the air.
    CountHoldStep(HoldSpeedStep(), LateHoldSpeedStep(), "Held jump 10 times!");
    SetFlyingState(true);
    if (jumpTimeCounter > 0) {
        if (rb) rb->SetVelocity({0, holdJumpForce});
        jumpTimeCounter -= engine::Time::deltaTime;
    } else {
        isJumping = false;
    }
}

void ChickenManagerTop::Update() {
    ChickenRaceManager* race = Race();
    if (race && race->playWithBot)
        BotControl();
    else
        TouchControl();
}

// The computer keeps the grounded flag of its last frame under touch control: it stood on its
// course then, and it jumps by its clock alone.
void ChickenManagerTop::BotControl() {
    if (isDeath) return;
    // One timer serves two uses: the time left in a jump while isBotJumping, and otherwise the
    // wait before the next one.
    botJumpTimer -= engine::Time::deltaTime;
    if (isBotJumping) {
        if (botJumpTimer > 0) {
            // Counts here instead of through CountHoldStep, so speed stays at kBotSpeed and the
            // climb does not fade late in the jump.
            counter += kBotCounterStep;
            ++jumpHoldCount;
            holdJumpForce = jumpForce + counter * additionalForce;
            if (jumpTimeCounter > 0) {
                // The factor is drawn anew each frame: at speed 0.13 the push to the left lies
                // between 1.95 and 2.34. FixedUpdate leaves this x alone as long as isGrounded
                // stays true.
                if (rb) rb->SetVelocity({-speed * engine::Random::Range(15.f, 18.f), holdJumpForce});
                jumpTimeCounter -= engine::Time::deltaTime;
            } else {
                isBotJumping = false;
                botJumpTimer = engine::Random::Range(2.f, 3.5f);
            }
        } else {
            // With both durations at their default of 0.5 the jump ends here, since botJumpTimer
            // is reduced before its test and jumpTimeCounter after. The counters are cleared for
            // the next jump, which waits 2 to 4 seconds.
            isBotJumping = false;
            isJumping = false;
            jumpHoldCount = 0;
            counter = 0;
            counter2 = 0;
            botJumpTimer = engine::Random::Range(2.f, 4.f);
        }
    } else if (botJumpTimer <= 0 && isGrounded) {
        SetFlyingState(true);
        speed = kBotSpeed;
        jumpForce = kRise;
        jumpTimeCounter = jumpTime;
        isJumping = true;
        isBotJumping = true;
        if (rb) rb->SetVelocity({-kBotSpeed * engine::Random::Range(15.f, 18.f), kRise});
        botJumpTimer = botJumpDuration;
    }
    if (isGrounded) SetFlyingState(false);
}

}  // namespace MultiplayerGames::ChickenRace
