/*
 * Sets up the match and keeps the score. Start creates the arms, looks up the bank slots by name
 * and begins the count-down that starts the game. After that CoinController reads the slots and
 * calls Reward through the shared instance when a coin or fragment lands.
 */
#include "games/reflex/piggy_fight/PiggyFightLM.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/reflex/piggy_fight/ArmController.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::PiggyFight {

void PiggyFightLM::Start() {
    engine::Transform* arms = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Arms");
    if (!arms) arms = transform();
    const int count = kFingerArms + (GameManager::levelMode == LevelMode::VS_COMPUTER ? kMachineArms : 0);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Instantiate(arm, arms);
        if (!go) continue;
        // Arms 0 to 14 get a finger each; against the computer, arms 15 to 17 get -1, which
        // IsMachine reads as a computer arm.
        if (auto* a = go->GetComponent<ArmController>()) a->fingerID = i < kFingerArms ? i : -1;
    }
    auto slot = [this](const char* bank) -> engine::Transform* {
        engine::Transform* b = Orvex::TransformUtility::FindFirstChildWithName(transform(), bank);
        // A missing bank or slot gives null, and CoinController::Bank then pays out at once
        // without the flight.
        return b ? Orvex::TransformUtility::FindFirstChildWithName(b, "UpperLayer") : nullptr;
    };
    bottomBank = slot("BottomBank");
    topBank = slot("TopBank");
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
}

void PiggyFightLM::Reward(bool isPlayer2, int reward) {
    int& score = isPlayer2 ? p2Score : p1Score;
    // Rewards can be negative: a rusty coin's -2 takes a score of 1 to -1.
    score += reward;
    if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(isPlayer2 ? Player::PLAYER_2 : Player::PLAYER_1, score);
    if (reward >= 1) Orvex::AudioAgent::PlaySoundIfAllowed(rewardAudio.get());
    if (p1Score >= kWinScore)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, p1Score, p2Score, 0, 0, -1, false);
    else if (p2Score >= kWinScore)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, p1Score, p2Score, 0, 0, -1, false);
}

}  // namespace MultiplayerGames::PiggyFight
