#pragma once
// The happy hippos level manager: the two scores, their pop-up pools and the end at 50.
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames::HappyHippos {

class HappyHipposLM : public Orvex::UBehavior<HappyHipposLM> {
public:
    static constexpr int kWinScore = 50;
    static constexpr int kNotifierCount = 20;
    static constexpr const char* kBlueNotifier = "BlueNotifier";
    static constexpr const char* kRedNotifier = "RedNotifier";
    static constexpr const char* kP1GreyNotifier = "P1GreyNotifier";
    static constexpr const char* kP2GreyNotifier = "P2GreyNotifier";

    engine::Prefab blueNotifier, redNotifier, p1GreyNotifier, p2GreyNotifier;
    int p1Score = 0;  // PLAYER_1, the bottom hippo
    int p2Score = 0;  // PLAYER_2, the top hippo

    void Start() override;
    // Moves a seat's score by `delta` (never below 0), shows it and ends the game at 50.
    void IncreaseTheScore(bool isPlayer2, int delta);
};

}  // namespace MultiplayerGames::HappyHippos
