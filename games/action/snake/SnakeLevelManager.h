#pragma once
// The snake duel's rounds: snakes slide in while the nests show and the count-down runs, the
// heads move until one crashes into the other snake, three won rounds win the game.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/base/UBehavior.h"
#include "games/action/snake/rules/SnakeRules.h"

namespace MultiplayerGames::Snake {

class SnakeController;

class SnakeLevelManager : public Orvex::UBehavior<SnakeLevelManager> {
public:
    int player1Score = 0, player2Score = 0;
    engine::Ref<engine::Transform> player1Snake, player2Snake;  // "RedSnake", "BlueSnake"
    engine::Vector3 orgPos1, orgPos2;
    bool roundPlaying = false;
    // rounds played to a decision, draws among them (tests follow the game by them)
    int roundsDecided = 0, draws = 0;

    void Start() override;
    void LateUpdate() override;

    void StartRound();
    void ReportCrash(const std::string& tag);
    const CrashFlags& flags() const { return flags_; }

private:
    CrashFlags flags_;
    void SlideIn(engine::Transform* head, engine::Vector3 to);
};

}  // namespace MultiplayerGames::Snake
