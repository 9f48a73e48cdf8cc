#pragma once
// The direction game: rounds of a count to "0", the seats' buttons open, one beat later one to
// three arrows show; a pick that is not among them scores 3, 2, 1, 1 by speed three beats after
// the reveal. Ten rounds on a quickening beat, then the leader wins, four level draw, and other
// ties play tie-break rounds among the leaders. Against the computer seat 1 picks at random.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

class DirectionDontLook;

namespace MultiplayerGames {

class UiControlDontLook;

class DontLookController : public engine::Component {
public:
    static constexpr float kTurnStartAfter = 0.5f;   // pause, then the turn sound
    static constexpr float kCountAfter = 0.9f;       // turn sound, then the count
    static constexpr float kNextRoundAfter = 1.5f;   // scoring, then the next round
    static constexpr float kEffectTime = 1.5f;
    static constexpr float kBannerIn = 0.2f, kBannerHold = 1, kBannerOut = 0.2f;
    static constexpr float kHideLosersAfter = 0.5f;
    static constexpr float kTieBreakBannerAfter = 1.5f;
    static constexpr float kComputerMin = 0.1f, kComputerMax = 2.2f;
    static constexpr float kParticleSize = 2;
    static constexpr const char* kTieBreakText = "Tie-break";

    engine::Ref<engine::AudioSource> tik1, tik2, tik3, tik4, tik5, startMove, turnStart, ting;
    static inline engine::Ref<DontLookController> Instance;
    std::vector<engine::Ref<engine::GameObject>> listPlayers;
    std::vector<engine::Ref<UiControlDontLook>> listControl;
    std::vector<engine::Ref<engine::GameObject>> listScore;
    engine::Ref<engine::Text> txtCountdownEachTurn;
    engine::Ref<engine::Text> txtCountRound;
    engine::Ref<DirectionDontLook> directionDontLook;
    int turnCount = 0;
    int blueScore = 0, redScore = 0, yellowScore = 0, greenScore = 0;
    bool isCounting = false;
    float elapsedTime = 0;

    void Start() override;
    void Update() override;

    void HandleWaitBetweenTurn(float beat, engine::AudioSource* tick);
    void HandleCountdownEachTurn(float beat, engine::AudioSource* tick);
    void HandleScorePlayer();
    void HandleEffectCorrect(int seat);
    void HandleShowResult();

    void ResetTimer() { elapsedTime = 0; }
    void StartCounting() { isCounting = true; }
    void HandleCountTime() { isCounting = true; }
    void StopCounting() { isCounting = false; }
    float GetElapsedTime() const { return elapsedTime; }

    std::array<int, 4> Scores() const { return {blueScore, redScore, yellowScore, greenScore}; }
    // The seat's score field (0 to 3).
    int& ScoreOf(int seat);
    engine::AudioSource* TickSound(int tick) const;
    // The beat of the round under way (the count and the reveal's three beats).
    float currentBeat() const { return beat_; }

private:
    float beat_ = 0;
    void ShowBanner();
    void Reveal(float beat, engine::AudioSource* tick);
    void Beats(float beat, engine::AudioSource* tick, int left);
    void NextRound();
    void SetSeatShown(int seat, bool shown);
};

}  // namespace MultiplayerGames
