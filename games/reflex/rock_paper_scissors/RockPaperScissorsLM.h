#pragma once
// Rock paper scissors: each round both panels slide in, a ticking count-down runs while each seat
// taps its sign (the last tap counts), and at its end the panels withdraw and the hands show the
// signs. The round's winner scores; no choice at all, or the same sign, replays the round. The
// first to 5 wins.
#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "hub/game/GameManager.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace MultiplayerGames::RockPaperScissors {

class HandController;
class UISection;

class RockPaperScissorsLM : public engine::Component {
public:
    static constexpr float kCountDownDelay = 0.8f;
    static constexpr float kTickSeconds = 1.2f;
    static constexpr float kVerdictDelay = 0.8f;
    static constexpr float kNextRoundDelay = 3;
    static constexpr float kResultDelay = 3;

    engine::Prefab counter;
    engine::Ref<UISection> blueSection, redSection;
    engine::Ref<HandController> blueHand, redHand;
    engine::Ref<engine::AudioSource> tickSound, cheeringSound;
    int p1Score = 0, p2Score = 0;
    // between the round's count-down starting and its reveal: the seats' taps count
    bool counting = false;
    int rounds = 0;  // rounds begun

    void Start() override;

    void StartRound();
    void WinTheRound(Player player);

private:
    void Reveal();
    void StopTick();
    engine::Coroutine tick_;
};

}  // namespace MultiplayerGames::RockPaperScissors
