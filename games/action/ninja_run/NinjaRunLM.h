#pragma once
// Ninja run's level manager: seats the four runners (its children, in order) by the mode, starts
// the count-down, and ends a race in which nobody is left with a draw.
#include <vector>

#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::NinjaRun {

class PlayerController;

class NinjaRunLM : public Orvex::UBehavior<NinjaRunLM> {
public:
    std::vector<engine::Ref<PlayerController>> players;

    void Awake() override;
    void Start() override;
    // A runner was destroyed: with none left the race is a draw.
    void RunnerDestroyed();
};

}  // namespace MultiplayerGames::NinjaRun
