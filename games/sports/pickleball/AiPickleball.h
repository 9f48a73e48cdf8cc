#pragma once
// The computer's racket (red against the computer): once a stroke into its half has landed it
// runs at the ball at a speed drawn every frame, and after striking it swings and glides home.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace MultiplayerGames::Pickleball {

class BallPickleball;

class aiPickleball : public engine::Component {
public:
    static constexpr float kMinSpeed = 10, kMaxSpeed = 30;
    static constexpr engine::Vector3 kHome{0, 14.5f, 0};

    engine::Ref<BallPickleball> ballPickleball;
    bool isMovingDefautPos = false;

    void Update() override;
    void HandleMoveToBall(engine::Vector3 ball);
    void HandleCollideWithNonVolleyArea();
    void HandleAnimPickleballRacket();
};

}  // namespace MultiplayerGames::Pickleball
