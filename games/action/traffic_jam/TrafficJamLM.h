#pragma once
// The car duel's level manager: both cars' points and the result.
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::TrafficJam {

class TrafficJamLM : public Orvex::UBehavior<TrafficJamLM> {
public:
    int p1Score = 20, p2Score = 20;

    void Start() override;
    void DeduceScore(bool isPlayer2, int amount);
};

}  // namespace MultiplayerGames::TrafficJam
