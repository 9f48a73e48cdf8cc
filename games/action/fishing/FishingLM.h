#pragma once
// Fishing: two anglers cast swinging lines baited by their own buttons; fish of each kind bite
// only their bait and count a point each when the line is reeled in. The first to 30 wins.
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::Fishing {

class FishingLM : public Orvex::UBehavior<FishingLM> {
public:
    static constexpr float kResultDelay = 1;

    int p1Score = 0, p2Score = 0;

    void Start() override;
    void IncreaseScore(bool isPlayer2);
};

}  // namespace MultiplayerGames::Fishing
