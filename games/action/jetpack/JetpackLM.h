#pragma once
// The jetpack race's level manager (the scores, the win at 50) and the warning signs that
// announce obstacles.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::Jetpack {

class JetpackLM : public Orvex::UBehavior<JetpackLM> {
public:
    int score1 = 0, score2 = 0;

    void Start() override;
    // Adds to a seat's score (never below 0) and ends the game at 50.
    void UpdateScore(bool isPlayer2, int increase);
};

class AlertSystem : public Orvex::UBehavior<AlertSystem> {
public:
    static constexpr int kCopies = 20;
    static constexpr float kShown = 1;
    engine::Prefab alert;
    float w = 0, h = 0;

    void Start() override;
    // Shows a sign at the obstacle's height for a second, turned for the top half's seat.
    void AlertAt(engine::Vector3 position);
};

}  // namespace MultiplayerGames::Jetpack
