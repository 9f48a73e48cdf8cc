/*
 * Keeps the health of both walls and ends the duel when one is used up. Start looks the walls up
 * by object name and waits out the countdown; after that, calls to Hit drive the scoreboard, the
 * shake and the result. Player 1 owns the bottom wall, player 2 the top one.
 */
#include "games/action/zombies/ZombiesLM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "games/action/zombies/SceneValues.h"
#include "games/action/zombies/rules/ZombieRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::Zombies {

void ZombiesLM::Start() {
    if (engine::GameObject* w = engine::GameObject::Find(kTopWall)) topWall = w->transform();
    if (engine::GameObject* w = engine::GameObject::Find(kBottomWall)) bottomWall = w->transform();
    engine::Ref<ZombiesLM> self(this);
    // The component may be gone when the countdown ends, so self is tested before its healths are
    // read; the game starts either way.
    UICountDown::StartCountdown([self] {
        if (self && UIScoreboard::instance) {
            UIScoreboard::instance->UpdateScore(Player::PLAYER_1, self->p1Health);
            UIScoreboard::instance->UpdateScore(Player::PLAYER_2, self->p2Health);
        }
        GameManager::StartGame(true);
    });
}

void ZombiesLM::Hit(bool isPlayer2Hit) {
    int& health = isPlayer2Hit ? p2Health : p1Health;
    health = LowerHealth(health);
    if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(isPlayer2Hit ? Player::PLAYER_2 : Player::PLAYER_1, health);
    // A shake begun during another would take the displaced position as its resting place. The hit
    // still costs health.
    if (engine::Transform* wall = (isPlayer2Hit ? topWall : bottomWall).get(); wall && !engine::DOTween::IsTweening(wall))
        engine::DOShakePosition(wall, kShakeTime, engine::Vector3{kShakeStrength, 0, 0}, kShakeVibrato, kShakeRandomness, false, true);
    if (const auto winner = WinnerOf(p1Health, p2Health))
        GameManager::DeclareGamesWinner(*winner, p1Health, p2Health, 0, 0, kResultDelay, false);
}

}  // namespace MultiplayerGames::Zombies
