#pragma once
// The duel: the caller's board shows one word at a time; the first to tap their half on
// "Shoot" wins the point. A tap on another word is a false shot, and a side's second false shot
// (not cancelled by the other's, not cleared by a point) gives the other side the point. Every
// shot ends the exchange; the duelists walk back and a count-down starts the next. The first to
// 3 wins. The hub's state is PAUSED whenever no word is live.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Duel {

class CommandController;
class PenaltyController;
class XController;

class DuelLevelManager : public engine::Component {
public:
    static constexpr float kWalkSeconds = 1.5f;
    static constexpr float kMarkY = 2;
    static constexpr float kFalseShotChance = 0.1f;
    static constexpr float kFalseShotMin = 0.5f, kFalseShotMax = 1;
    static constexpr float kGoodShotMin = 0.5f, kGoodShotMax = 2;
    static constexpr float kWordMin = 2.5f, kWordMax = 5;
    static constexpr float kNextExchangeDelay = 1.5f;
    static constexpr float kResultDelay = 1.5f;
    static constexpr float kShakeSeconds = 0.3f, kShakeStrength = 0.3f, kShakeRandomness = 90;
    static constexpr int kShakeVibrato = 10;

    std::string currentWord;
    int player1Score = 0, player2Score = 0;
    int penalty = 0;
    engine::Ref<engine::Transform> player1, player2;
    engine::Vector3 orgPos1, orgPos2;
    engine::Ref<engine::Animator> animator1, animator2;
    engine::Ref<CommandController> commander;
    engine::Ref<PenaltyController> penaltyController;
    engine::Ref<XController> xController;
    engine::Ref<engine::AudioSource> gunShot;
    engine::Coroutine phaseCoroutine, machineCoroutine;
    bool showResult = false;

    void Start() override;
    void Update() override;

    void Reset();
    void NextPhase();
    void ProcessClick(float x, float y);
    void MakeGoodShot(bool isPlayer2);
    void MakeBadShot(bool isPlayer2);
    void CheckScore();
    void CheckPenalty();
    void ClearCoroutine();

private:
    bool CanShoot() const;
    void Fire(bool isPlayer2);
    void EndExchange();
};

}  // namespace MultiplayerGames::Duel
