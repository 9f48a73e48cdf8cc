#pragma once
// The racing level manager: one of the track environments, the count-down, the laps and the
// result at the third.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::RacingCars {

class RacingCarsLM : public Orvex::UBehavior<RacingCarsLM> {
public:
    std::vector<engine::Prefab> envs;
    engine::Ref<engine::AudioSource> engineSound, crashSound;
    int player1Score = 0, player2Score = 0;
    engine::Ref<engine::GameObject> environment;  // the one laid out

    void Start() override;
    // A lap for red (`isPlayer2`) or blue.
    void Cross(bool isPlayer2);
    void PlayHitSound();
};

}  // namespace MultiplayerGames::RacingCars
