#pragma once
// The tournament's screens and its result banner. Each scene component finds its parts by name
// when it starts and does nothing, silently, when one is missing.
//   "TournamentIntroduction": buttons "1p" and "2p" choose the mode.
//   "TournamentDifficulty": the DifficultySlider "Graph" and its face, the button "PlayButton".
//   "TournamentProgress": "gameName", "Illustration", "Blues/Text", "Reds/Text", the timeline's
//   images "0".."4" and the button "NextGame".
//   "TournamentEnd": "Avatar" (the winner's glow) and "scoreText".
//   "UI/LiteGameOver": a canvas with the label "text".
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widgets.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace MultiplayerGames {

// The short result banner of a tournament game, in place of the game-over dialog.
class LiteGameOver : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/LiteGameOver";
    static constexpr float kFadeTime = 0.5f, kGrowTime = 1, kGrownScale = 1.2f, kHoldTime = 0.5f;

    // Next frame, then after `delay` seconds of game time: "text" shows `str` fading in to `c`,
    // grows, and 0.5 s later the whole dialog goes and `after` runs.
    void Initialize(const std::string& str, engine::Color c, std::function<void()> after, float delay = 0);

private:
    void Run(const std::string& str, engine::Color c, std::function<void()> after);
};

namespace UI {

// Sends the analytics event named after the active scene and opens the introduction; with too
// few games for a tournament it shows a short notice instead.
class TournamentButton : public engine::Component {
public:
    static constexpr const char* kNoticeText = "Not enough games for a tournament yet";
    static constexpr float kNoticeTime = 2.5f;
    void Start() override;
    void OnClick();

private:
    void ShowNotice();
};

class TournamentIntroduction : public engine::Component {
public:
    void Start() override;
};

// The difficulty slider with the face that changes with it: green and calm at easy, blue at
// medium, red with the mouth upside down at hard.
class DifficultySlider : public engine::Slider {
public:
    engine::Ref<engine::Image> face, handle, lefteyemask, righteyemask;
    engine::Ref<engine::RectTransform> leftHorn, rightHorn, mouth, lefteye, righteye;
    engine::Ref<engine::RectTransform> easyText, mediumText, hardText;
    engine::Color green{0.43f, 0.75f, 0.27f, 1};
    engine::Color blue{0.27f, 0.78f, 0.94f, 1};
    engine::Color red{0.93f, 0.13f, 0.15f, 1};
    static constexpr float kLabelTime = 0.25f;

    void OnPointerUp(engine::PointerEventData& d) override;
    void OnDrag(engine::PointerEventData& d) override;
    // Snaps to 0, 0.5 or 1 and shows that level's label.
    void RoundValue();
    void UpdateColor();

private:
    void FindParts();
};

class TournamentDifficulty : public engine::Component {
public:
    void Start() override;
    // The level the slider's value stands for.
    static AIDifficulty LevelOf(float value);
};

class TournamentProgress : public engine::Component {
public:
    void Start() override;
};

// The five games as dots: blue or red for those decided, white for the rest; the last decided
// one pulses.
class TournamentTimeline : public engine::Component {
public:
    engine::SpritePtr blue, red, white;
    static constexpr float kPulseScale = 1.1f, kPulseTime = 1;
    void Start() override;
};

class TournamentEnd : public engine::Component {
public:
    engine::SpritePtr blueGlow, redGlow;
    void Start() override;
};

}  // namespace UI

// The four scenes, the banner template, and the game contract's banner hook.
void RegisterTournament();

}  // namespace MultiplayerGames
