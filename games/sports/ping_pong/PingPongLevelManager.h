/*
 * Declares the match state and the serve message that the bats depend on: they move only while
 * gamePaused is false and reset their targets on kShootMessage.
 */
#pragma once
// The ping pong level manager: serves in turn after the count-down, points off the screen, to 5.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::PingPong {

class PingPongLevelManager : public Orvex::UBehavior<PingPongLevelManager> {
public:
    static constexpr const char* kChannel = "PingPong";
    static constexpr const char* kShootMessage = "Shoot";
    static constexpr float kResultDelay = 1.0f;

    engine::Ref<engine::Transform> bat1, bat2, ball;
    engine::Ref<engine::Rigidbody2D> rball;
    engine::Ref<engine::Collider2D> ballCollider;
    // True from the ball's placing, before the count-down ends, until the point is scored.
    bool liveBall = false;
    bool gamePaused = true;
    int player1Score = 0, player2Score = 0;
    bool player1Shoot = true;
    // Full view size, read once in Start.
    float w = 0, h = 0;
    // Starting places of the bats; serves take their height from here.
    engine::Vector3 pos1, pos2;

    void Start() override;
    void Update() override;
    void Shoot();
    void PointTo(bool blueScores);
};

}  // namespace MultiplayerGames::PingPong
