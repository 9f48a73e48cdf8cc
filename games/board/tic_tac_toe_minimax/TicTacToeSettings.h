#pragma once
// The side panel of the stand-alone tic-tac-toe: who is the computer, the search's shortcuts and
// visualisation with its step duration, the start button (blinking until pressed), the win
// counters and the result text. The panel folds away horizontally and comes back.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace MultiplayerGames {

class TicTacToeController;

class TicTacToeSettings : public engine::Component {
public:
    engine::Ref<TicTacToeController> ticTacToeController;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::Text> p1WinsText, p2WinsText;
    engine::Ref<engine::Toggle> p1AiToggle, p2AiToggle;
    engine::Ref<engine::RectTransform> settingsPanel;
    engine::Ref<engine::GameObject> settingsAiPanel;
    float animationSpeed = 1;
    engine::Ref<engine::Text> speedSliderText;
    engine::Ref<engine::Slider> speedSlider;
    engine::Ref<engine::Text> gameOverText;
    engine::Ref<engine::Button> startButton, hideButton, showButton;
    float buttonBlinkSpeed = 4;
    float buttonBlinkDuration = 2.3f;
    int p1Score = 0, p2Score = 0;
    engine::Coroutine hideSettingsCoroutine, showSettingsCoroutine;

    void Start() override;

    void OnP1AiToggled(bool on);
    void OnP2AiToggled(bool on);
    void OnShortcutsToggled(bool on);
    void OnVisualizeToggled(bool on);
    void OnSpeedChanged(float value);
    void OnStartClicked();
    void OnHideClicked();
    void OnShowClicked();
    void OnGameOver(int result);

    // "Step Duration: 0.25s": the value to two decimals at most.
    static std::string StepDurationText(float value);

private:
    engine::Routine HideSettings();
    engine::Routine ShowSettings();
    engine::Routine BlinkStartButton();
    void StopPanelAnimations();
    void SetPanelScaleX(float x);
    engine::Coroutine blink_;
};

}  // namespace MultiplayerGames
