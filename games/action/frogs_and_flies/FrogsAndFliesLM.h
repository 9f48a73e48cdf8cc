#pragma once
// Frogs and flies: each frog shoots its tongue the way its spinning pad turns it, catching the
// dragonflies that wander the pond for their reward. The first side to 15 wins.
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"

namespace engine {
class AudioSource;
}

namespace MultiplayerGames::FrogsAndFlies {

class FrogsAndFliesLM : public Orvex::UBehavior<FrogsAndFliesLM> {
public:
    static constexpr float kResultDelay = 1;

    engine::Ref<engine::AudioSource> mosquitoSound;
    int p1Score = 0, p2Score = 0;

    void Start() override;
    void IncreaseScore(bool isPlayer2, int reward);
};

}  // namespace MultiplayerGames::FrogsAndFlies
