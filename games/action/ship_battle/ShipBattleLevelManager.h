#pragma once
// The ship duel's level manager: both ships' health, the one-second window after each hit, the
// shake and the result.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/base/UBehavior.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace MultiplayerGames::ShipBattle {

class ShipBattleLevelManager : public Orvex::UBehavior<ShipBattleLevelManager> {
public:
    int player1Score = 10, player2Score = 10;
    float lastHit1 = -100, lastHit2 = -100;
    engine::Ref<engine::Animator> animator1, animator2;
    engine::Ref<engine::AudioSource> explosionSound;
    engine::TweenPtr shakeTween;

    void Awake() override;
    void Start() override;
    // A bullet struck that side's ship.
    void Hit(bool isPlayer2);
};

}  // namespace MultiplayerGames::ShipBattle
