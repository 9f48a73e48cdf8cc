#pragma once
// The strength test: a needle swings between +90 and -90 degrees; the seat whose turn it is
// presses the one strike button to stop it, and the nearer upright, the harder the blow (20 to
// 100). Six strikes alternate from red; each seat's best stands on the scoreboard and the higher
// best wins, equal bests draw. Against the computer red strikes at a random moment.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace MultiplayerGames::StrengthTest {

class StrengTestManager : public engine::Component {
public:
    static constexpr float kSwingAngle = 90;
    static constexpr float kSwingTime = 1.5f;
    static constexpr float kBlowAfter = 0.45f;
    static constexpr float kHammerSwing = 0.25f;
    static constexpr float kHammerAngle = 90;
    static constexpr float kCountUpTime = 2;
    static constexpr float kBarFillTime = 1.46f;
    static constexpr float kFlashIn = 0.15f, kFlashHold = 0.5f, kFlashOut = 0.15f;
    static constexpr float kHammerFadeOut = 0.35f, kHammerFadeIn = 0.25f;
    static constexpr float kNeedleBack = 0.25f;
    static constexpr float kBarEmptyAfter = 0.75f, kBarEmptyTime = 0.5f;
    static constexpr float kResultAfter = 1;
    static constexpr int kStrongBlow = 50;
    static constexpr float kFirstComputerMin = 0.8f, kComputerMin = 0.6f, kComputerMax = 2;

    engine::Ref<engine::Image> kim;
    engine::TweenPtr kimTween;
    engine::Ref<engine::Image> hammer;
    engine::Ref<engine::Image> effect;
    engine::Ref<engine::Image> scoreBar;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Button> btndapBua;
    bool playWithBot = false;
    int turnCount = 0;
    bool isS1Turn = false;
    engine::Ref<engine::AudioSource> hit, hitweak, point;
    int score = 0;

    void Start() override;

    void HandleKim();
    void HandleHammer();
    void HandleChangeTurn();
    void AIMove() { HandleHammer(); }

    // The needle's angle about the screen axis, in (-180, 180].
    float NeedleAngle() const;
    // The seat's number on the scoreboard; a label that is no number counts 0, with a warning.
    int ReadScore(Player p) const;

private:
    void SetNeedle(float degrees);
    engine::TweenPtr FadeHammer(float alpha, float duration);
    void SetInteractable(bool on);
    void BarFilled();
    void Declare();
};

}  // namespace MultiplayerGames::StrengthTest
