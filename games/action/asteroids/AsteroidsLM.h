#pragma once
// The asteroid duel's level manager: both ships' health, their bars and the winner check, which
// runs only in frames in which a shield drains health.
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"

namespace engine {
class Image;
}

namespace MultiplayerGames::Asteroids {

class AsteroidsLM : public Orvex::UBehavior<AsteroidsLM> {
public:
    float health1 = 1, health2 = 1;
    engine::Ref<engine::Image> healthUI1, healthUI2;

    void Start() override;
    // One frame of a raised shield's cost, then the bars and the winner check.
    void ConsumeHealthForShield(bool isPlayer2);
    // An asteroid struck the ship: no winner check until a shield is up again.
    void Hit(bool isVictimPlayer2);
    void UpdateHealthUI();
    void CheckForWinner();
};

}  // namespace MultiplayerGames::Asteroids
