#pragma once
// The piggy fight level manager: the arms (one per finger, three for the computer), the two
// banks and the scores to 30.
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/base/UBehavior.h"

namespace engine {
class AudioSource;
}

namespace MultiplayerGames::PiggyFight {

class PiggyFightLM : public Orvex::UBehavior<PiggyFightLM> {
public:
    static constexpr int kFingerArms = 15;
    static constexpr int kMachineArms = 3;
    static constexpr int kWinScore = 30;

    engine::Ref<engine::AudioSource> rewardAudio;
    engine::Prefab arm;
    engine::Ref<engine::Transform> bottomBank, topBank;
    int p1Score = 0;  // PLAYER_1, the bottom bank
    int p2Score = 0;  // PLAYER_2, the top bank

    void Start() override;
    // Banks a coin's value for a seat (any value, the score unbounded) and ends the game at 30.
    void Reward(bool isPlayer2, int reward);
};

}  // namespace MultiplayerGames::PiggyFight
