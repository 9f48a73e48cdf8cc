#pragma once
// The knife thrower duel: a fruit per round, blue and red throwing in turns, a miss losing the
// round, three points winning the game. The knives come from two pools of 30 copies made from
// the templates, which wear the seats' skins while the scene lasts.
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/base/UBehavior.h"
#include "games/action/knife_thrower/Knife.h"
#include "games/action/knife_thrower/rules/KnifeDuel.h"

namespace MultiplayerGames::KnifeThrower {

class KnifeThrowerLevelController : public Orvex::UBehavior<KnifeThrowerLevelController> {
public:
    engine::Ref<engine::GameObject> redKnifePrefab, blueKnifePrefab;
    engine::Ref<engine::GameObject> redKnifePrefabTemp, blueKnifePrefabTemp;
    engine::SpritePtr defaultRed, defaultBlue;
    std::vector<engine::Prefab> fruits;
    engine::Ref<engine::GameObject> currentFruit;
    engine::Ref<Knife> currentKnife;
    bool isPlayer1sTurn = true;
    bool turnEnded = true;
    int player1Score = 0, player2Score = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Coroutine startRoundCoroutine;
    engine::Coroutine knifeCoroutine;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartRound();
    void EndRound(bool isPlayer1Losing);
    void RequestAKnife();
    void PointerDown(float x, float y);
    void ActivateFruit();
    void DeactivateFruit();
    void HandleSkinGame();

    // Throws handed out so far, per colour (blue, red): tests watch the pools go round.
    int knivesHandedOut[2] = {0, 0};

private:
    KnifeDuel duel_;
    bool TwoPlayer() const;
    void ThrowCurrent(bool blue);
    void ComputerThrow();
    void OnHit(bool blue);
};

}  // namespace MultiplayerGames::KnifeThrower
