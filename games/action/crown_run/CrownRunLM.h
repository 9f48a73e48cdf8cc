#pragma once
// Crown run: whoever carries the crown scores a point for every full second held, summed over
// the game; the first to 30 wins. The manager runs both runners' frames, blue's first.
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::CrownRun {

class PlayerController;

class CrownRunLM : public Orvex::UBehavior<CrownRunLM> {
public:
    static constexpr float kResultDelay = 1;

    int p1Score = 0, p2Score = 0;
    engine::Ref<PlayerController> player1, player2;

    void Start() override;
    void Update() override;
    void UpdateScore(bool isPlayer2, int score);
};

}  // namespace MultiplayerGames::CrownRun
