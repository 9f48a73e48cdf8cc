#pragma once
// The buttons every game scene shares: pause and resume the game state, close the dialog that
// holds the button, and a tap button that springs when pressed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class RectTransform;
}

namespace MultiplayerGames {

// The tap sound of every button: the profile holder's tap sound, when there is a holder.
void PlayTapSound();

// Tap sound, then GameManager::PauseGame, on the first button on or under it. The pause dialog
// beside it (OpenPauseDialogButton) reads the state the press found.
class UIPauseButton : public engine::Component {
public:
    // The state before the last press, and the frame of that press.
    static inline LevelState foundState = LevelState::PLAYING;
    static inline int foundFrame = -1;
    void Start() override;
};

// GameManager::ResumeGame on its button.
class ResumeButton : public engine::Component {
public:
    void Start() override;
};

// Tap sound, then the topmost ancestor of its button is destroyed (the dialog holding it).
class CloseButton : public engine::Component {
public:
    void Start() override;
};

// The home button: leaves any online room and pending matchmaking, reports the time played
// ("<scene>_Total"), hides the collapsible banner, asks before leaving a tournament, and goes
// home. With showInterstitial on the game-over dialog it first pays the dialog's coins, waits 3 s
// of real time (on the profile) and offers an interstitial.
class GoHomeButton : public engine::Component {
public:
    // Set by the mode screen (which builds on these widgets): whether one is open, and its step
    // that stops the wait for the socket connection.
    static inline std::function<bool()> modeScreenOpen;
    static inline std::function<void()> modeScreenBackToHome;

    bool showLoadingScreen = false;
    bool showInterstitial = false;
    float delayBefore = 0;
    float delayAfter = 0;
    float estimatedTime = 1.5f;
    float minimumTime = 1.5f;
    bool destroyIndicatorAfterDone = true;
    bool destroyLowestAncestor = true;
    bool checkTournamentMode = true;

    static constexpr float kClaimWait = 3;  // real time, after the coin claim
    static constexpr const char* kTournamentExitConfirm = "UI/TournamentExitConfirm";

    void Start() override;
    void OnClick();

private:
    void CloseDialog();
    void LoadHome() const;
};

// Destroys the dialog that holds `self` (the root of its hierarchy), when it still exists.
void CloseLowestAncestor(engine::Component* self);

// On each click the first child springs to 140 x 140 and back (unless it is already springing),
// then every handler added to `onClick` runs:
//   button->onClick.AddListener([this] { Jump(); });
class TapButton : public engine::Component {
public:
    using OnClickFunction = engine::UIEvent<>;
    static constexpr float kPressedSize = 140;
    static constexpr float kPressTime = 0.1f;
    static constexpr float kReleaseTime = 0.15f;

    engine::Ref<engine::RectTransform> handle;
    OnClickFunction onClick;

    void Start() override;
    // What a click of its button does.
    void Click();
};

}  // namespace MultiplayerGames
