/*
 * Ties the settings panel to a TicTacToeController. Toggle and slider handlers write straight into
 * the controller's public fields, and the start button folds the panel and begins a game. The
 * controller reports the end through onGameOverDelegate, upon which the score is counted, the
 * panel unfolds and the start button works and blinks again. Folding, unfolding and blinking are
 * routines that advance once a frame; folding and unfolding write the same x scale, so one is
 * stopped before the other starts.
 */
#include "games/board/tic_tac_toe_minimax/TicTacToeSettings.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/tic_tac_toe_minimax/TicTacToeController.h"

namespace MultiplayerGames {

namespace {
constexpr float kFoldedScale = 0.1f;
}

void TicTacToeSettings::Start() {
    // The delegate lives in the controller and may outlast this component, so it holds a Ref and
    // tests it before the call.
    engine::Ref<TicTacToeSettings> self(this);
    if (TicTacToeController* c = ticTacToeController.get())
        c->onGameOverDelegate = [self](int result) {
            if (self) self->OnGameOver(result);
        };
    blink_ = StartCoroutine(BlinkStartButton());
}

void TicTacToeSettings::OnP1AiToggled(bool on) {
    if (TicTacToeController* c = ticTacToeController.get()) c->p1Ai = on;
    // Takes this toggle's new state from `on` and the other's from its widget; the computer
    // settings disappear only when neither side is a computer.
    const bool any = on || (p2AiToggle && p2AiToggle->isOn());
    if (settingsAiPanel) settingsAiPanel->SetActive(any);
}

void TicTacToeSettings::OnP2AiToggled(bool on) {
    if (TicTacToeController* c = ticTacToeController.get()) c->p2Ai = on;
    const bool any = on || (p1AiToggle && p1AiToggle->isOn());
    if (settingsAiPanel) settingsAiPanel->SetActive(any);
}

void TicTacToeSettings::OnShortcutsToggled(bool on) {
    if (TicTacToeController* c = ticTacToeController.get()) c->useShortcuts = on;
}

void TicTacToeSettings::OnVisualizeToggled(bool on) {
    if (TicTacToeController* c = ticTacToeController.get()) c->visualizeAI = on;
    if (speedSlider) speedSlider->gameObject()->SetActive(on);
    if (speedSliderText) speedSliderText->gameObject()->SetActive(on);
}

std::string TicTacToeSettings::StepDurationText(float value) {
    // At most two decimals are shown, so 0.5 reads "Step Duration: 0.5s".
    return "Step Duration: " + engine::fmt::Number(static_cast<double>(value), "0.##") + "s";
}

void TicTacToeSettings::OnSpeedChanged(float value) {
    if (TicTacToeController* c = ticTacToeController.get()) c->algorithmStepDuration = value;
    if (speedSliderText) speedSliderText->text = StepDurationText(value);
}

void TicTacToeSettings::OnStartClicked() {
    // Stays disabled until OnGameOver, so a second tap cannot begin another game during this one.
    if (startButton) startButton->SetInteractable(false);
    OnHideClicked();
    if (TicTacToeController* c = ticTacToeController.get()) c->StartGame();
}

// Stops both directions and clears both handles, so a new animation never competes with an older
// one for the scale.
void TicTacToeSettings::StopPanelAnimations() {
    if (hideSettingsCoroutine) StopCoroutine(hideSettingsCoroutine);
    if (showSettingsCoroutine) StopCoroutine(showSettingsCoroutine);
    hideSettingsCoroutine = {};
    showSettingsCoroutine = {};
}

void TicTacToeSettings::OnHideClicked() {
    StopPanelAnimations();
    hideSettingsCoroutine = StartCoroutine(HideSettings());
}

void TicTacToeSettings::OnShowClicked() {
    StopPanelAnimations();
    showSettingsCoroutine = StartCoroutine(ShowSettings());
}

void TicTacToeSettings::SetPanelScaleX(float x) {
    engine::RectTransform* panel = settingsPanel.get();
    if (!panel) return;
    engine::Vector3 s = panel->localScale();
    s.x = x;
    panel->SetLocalScale(s);
    // Rebuilds the layout from the canvas at once, so it follows the new width in the same step.
    if (engine::RectTransform* root = canvasRect.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

// Begins at the current scale, so it can take over from a half-finished unfolding. animationSpeed
// is scale per second: a full fold from 1 to 0.1 takes 0.9 / animationSpeed seconds.
engine::Routine TicTacToeSettings::HideSettings() {
    if (hideButton) hideButton->SetInteractable(false);
    while (settingsPanel) {
        const float x = settingsPanel->localScale().x - animationSpeed * engine::Time::deltaTime;
        // Clamps the last step, so a long frame cannot push the scale below the folded width or
        // through zero.
        if (x <= kFoldedScale) {
            SetPanelScaleX(kFoldedScale);
            if (showButton) showButton->gameObject()->SetActive(true);
            break;
        }
        SetPanelScaleX(x);
        co_await engine::NextFrame{};
    }
}

engine::Routine TicTacToeSettings::ShowSettings() {
    if (showButton) showButton->gameObject()->SetActive(false);
    while (settingsPanel) {
        const float x = settingsPanel->localScale().x + animationSpeed * engine::Time::deltaTime;
        if (x >= 1) {
            SetPanelScaleX(1);
            // The hide button comes back only here, at full width; an unfolding stopped early
            // leaves it disabled.
            if (hideButton) hideButton->SetInteractable(true);
            break;
        }
        SetPanelScaleX(x);
        co_await engine::NextFrame{};
    }
}

engine::Routine TicTacToeSettings::BlinkStartButton() {
    float counter = 0;
    while (startButton) {
        counter += engine::Time::deltaTime;
        if (counter >= buttonBlinkDuration) {
            // A value of 0 is black in HSV whatever the hue, so the blinking ends on a dark
            // button. The result text is cleared at the same moment and thus lasts as long as the
            // blinking.
            startButton->colors.normalColor = engine::Color::HSVToRGB(0.35f, 1, 0);
            startButton->SetInteractable(startButton->interactable());
            if (gameOverText) gameOverText->text.clear();
            break;
        }
        // The absolute value of the halved sine swings between 0 and 0.5, peaking whenever counter
        // * buttonBlinkSpeed is an odd multiple of pi / 2.
        const float v = std::fabs(std::sin(counter * buttonBlinkSpeed) * 0.5f);
        startButton->colors.normalColor = engine::Color::HSVToRGB(0.35f, 1, v);
        startButton->SetInteractable(startButton->interactable());  // re-applies the tint
        co_await engine::NextFrame{};
    }
}

void TicTacToeSettings::OnGameOver(int result) {
    if (result == 0) {
        if (gameOverText) gameOverText->text = "PLAYER 1 WINS";
        ++p1Score;
        if (p1WinsText) p1WinsText->text = "wins " + std::to_string(p1Score);
    } else if (result == 1) {
        if (gameOverText) gameOverText->text = "PLAYER 2 WINS";
        ++p2Score;
        if (p2WinsText) p2WinsText->text = "wins " + std::to_string(p2Score);
    } else {
        if (gameOverText) gameOverText->text = "DRAW";
    }
    OnShowClicked();
    if (startButton) startButton->SetInteractable(true);
    // An older blink still running would reach its end first and wipe the new result text too
    // early.
    if (blink_) StopCoroutine(blink_);
    blink_ = StartCoroutine(BlinkStartButton());
}

}  // namespace MultiplayerGames
