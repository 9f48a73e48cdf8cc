#pragma once
// The stand-alone checkers pair of scenes: "Menu" (title, play buttons, options) and "Main" (the
// board with its own music, clock, turn text and game-over panel). Buttons, slider changes and
// animation events of those scenes drive these components; the hub's game uses none of them, and
// the only link to the board is the stored settings.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/board/checkers/rules/Board.h"

namespace MultiplayerGames::Checkers {

// Sources whose scene volumes follow the stored volume, with a fading exit.
class AudioVolumeBase : public engine::Component {
public:
    float MusicFadeDurationInSeconds = 0.6f;
    int MusicFadeSteps = 4;
    int volume = 100;

    void Awake() override;
    void Start() override;
    // Each source at its scene volume x volume / 100.
    void SetVolume();
    // Lowers `volume` step by step to 0; the stored volume is left as it is.
    engine::Routine SmoothMusicFade();
    // The volumes the fade goes through, from `start` (for a fade of `steps` steps).
    static std::vector<int> FadeSteps(int start, int steps);

protected:
    virtual std::vector<engine::AudioSource*> Sources() const = 0;
    // The scene's music, started at start when the player's music setting is on.
    virtual engine::AudioSource* Music() const = 0;

private:
    std::vector<std::pair<engine::Ref<engine::AudioSource>, float>> initial_;
};

class GameAudio : public AudioVolumeBase {
public:
    engine::Ref<engine::AudioSource> GameMusic, PawnSound, ButtonClick, PromotionSound;
    void FadeGameMusic();
    void PlayPawnSound();
    void PlayButtonClickSound();
    void PlayPromotionSound();

protected:
    std::vector<engine::AudioSource*> Sources() const override;
    engine::AudioSource* Music() const override { return GameMusic.get(); }
};

class MenuAudio : public AudioVolumeBase {
public:
    engine::Ref<engine::AudioSource> MenuMusic, ButtonClick, SliderValueChange;
    void FadeMenuMusic();
    void PlayButtonClickSound();
    void PlaySliderValueChange();
    void ChangeVolume(int newVolume);

protected:
    std::vector<engine::AudioSource*> Sources() const override;
    engine::AudioSource* Music() const override { return MenuMusic.get(); }
};

// The options panel: its four sliders start at the stored settings, and closing the panel
// writes all four keys.
class Options : public engine::Component {
public:
    engine::Ref<engine::Slider> VolumeSlider, BoardSizeSlider, PawnRowsSlider, DifficultySlider;
    int volume = 100, boardSize = 8, pawnRows = 3, difficulty = 3;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
};

// On the pawn-rows slider: its top follows the board size, (size - 1) / 2.
class PawnRowsLimiter : public engine::Component {
public:
    engine::Ref<engine::Slider> BoardSizeSlider;
    void Awake() override;
    void Limit(float boardSize);

private:
    int listener_ = -1;
};

// Shows its slider's rounded value.
class SliderValueTextChanger : public engine::Component {
public:
    engine::Ref<engine::Text> ValueText;
    void Awake() override;
    void Show(float value);
};

// On the volume slider: the menu's sounds follow it at once.
class VolumeSlider : public engine::Component {
public:
    engine::Ref<MenuAudio> menuAudio;
    void Awake() override;
};

class MainMenu : public engine::Component {
public:
    engine::Ref<engine::Animator> TitleScreenAnimator;
    // 1: against the computer, 0: two players. Also the hub's mode, which the board reads.
    void Play(int vsCPU);
    void ExitGame();
    void GoHome();
};

class PlaySceneLoader : public engine::Component {
public:
    engine::Ref<MenuAudio> menuAudio;
    void LoadPlayScene();
    void FadeMenuMusic();
};

class GameOverPanel : public engine::Component {
public:
    engine::Ref<engine::Text> WinnerText;
    engine::Ref<engine::GameObject> Board;
    engine::Ref<engine::Animator> animator;
    engine::Ref<GameAudio> gameAudio;
    void SetWinnerText(PawnColor winner);
    // "DRAW", for a game drawn after a long stretch without progress.
    void SetDrawText();
    void DisableBoard();
    void ReturnToMenu();
    void LoadMenuScene();
    void FadeGameMusic();
    void ExitGame();
};

// A full-screen cover that fades out, then removes itself.
class FadingPanel : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    float fadeSeconds = 0.5f;
    void Start() override;
    void Destroy();
};

class TurnTextChanger : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Animator> animator;
    void ChangeTurnText(PawnColor side);
};

// The time played as [hh:]mm:ss, each number in a monospace tag.
class Timer : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    float DigitsSpacing = 0.6f;
    double time = 0;
    void Start() override;
    void Update() override;
    std::string Text() const;
    static std::string Format(double seconds, float digitsSpacing);
};

}  // namespace MultiplayerGames::Checkers
