/*
 * Runs the title, options and in-game interface of the stand-alone scenes. Slider values are
 * stored when the options panel is disabled, while the play button also sets the hub's level mode
 * directly. Slider listeners keep the row limit, the value labels and the menu's loudness in step.
 * The sound components share one scheme: a percentage scales each source's recorded volume, and a
 * coroutine lowers that percentage for a fade.
 */
#include "games/board/checkers/Menus.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tweening.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/checkers/SceneValues.h"
#include "games/board/checkers/rules/CheckersSettings.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Checkers {

// ---- sound ----

void AudioVolumeBase::Awake() { volume = CheckersSettings::Volume(); }

// Scene volumes are recorded before the first scaling, so later changes start from them and don't
// compound. A source at 0.8 plays at 0.4 for volume 50 and returns to 0.8 at 100.
void AudioVolumeBase::Start() {
    initial_.clear();
    for (engine::AudioSource* s : Sources()) initial_.emplace_back(s, s->volume());
    SetVolume();
    Orvex::AudioAgent::PlayMusicIfAllowed(Music());
}

void AudioVolumeBase::SetVolume() {
    for (auto& [source, initial] : initial_)
        if (source) source->SetVolume(initial * static_cast<float>(volume) / 100.0f);
}

// Each value is a share of the one before it, not of start, so the fade drops quickly and then
// flattens: 100 in 4 steps gives 75, 37, 9, 0. Fewer than one step counts as one, which avoids a
// division by zero.
std::vector<int> AudioVolumeBase::FadeSteps(int start, int steps) {
    std::vector<int> out;
    if (steps < 1) steps = 1;
    const float step = 1.0f / static_cast<float>(steps);
    int v = start;
    for (float p = 1; p > 0;) {
        p -= step;
        // Rounding can leave p just under zero at the last step; the max stops the floor from
        // making that -1.
        v = static_cast<int>(std::floor(std::max(p, 0.0f) * static_cast<float>(v)));
        out.push_back(v);
    }
    return out;
}

engine::Routine AudioVolumeBase::SmoothMusicFade() {
    const int steps = MusicFadeSteps < 1 ? 1 : MusicFadeSteps;
    // The wait follows each change, so the first drop is immediate; 0.6 s in 4 steps waits 0.15 s
    // each time.
    const float wait = MusicFadeDurationInSeconds / static_cast<float>(steps);
    for (int v : FadeSteps(volume, steps)) {
        volume = v;
        SetVolume();
        co_await engine::WaitForSeconds{wait};
    }
}

namespace {
std::vector<engine::AudioSource*> Live(std::initializer_list<engine::AudioSource*> sources) {
    std::vector<engine::AudioSource*> out;
    for (engine::AudioSource* s : sources)
        if (s) out.push_back(s);
    return out;
}
}  // namespace

std::vector<engine::AudioSource*> GameAudio::Sources() const {
    return Live({GameMusic.get(), PawnSound.get(), ButtonClick.get(), PromotionSound.get()});
}
void GameAudio::FadeGameMusic() { StartCoroutine(SmoothMusicFade()); }
void GameAudio::PlayPawnSound() { Orvex::AudioAgent::PlaySoundIfAllowed(PawnSound); }
void GameAudio::PlayButtonClickSound() { Orvex::AudioAgent::PlaySoundIfAllowed(ButtonClick); }
void GameAudio::PlayPromotionSound() { Orvex::AudioAgent::PlaySoundIfAllowed(PromotionSound); }

std::vector<engine::AudioSource*> MenuAudio::Sources() const {
    return Live({MenuMusic.get(), ButtonClick.get(), SliderValueChange.get()});
}
void MenuAudio::FadeMenuMusic() { StartCoroutine(SmoothMusicFade()); }
void MenuAudio::PlayButtonClickSound() { Orvex::AudioAgent::PlaySoundIfAllowed(ButtonClick); }
void MenuAudio::PlaySliderValueChange() { Orvex::AudioAgent::PlaySoundIfAllowed(SliderValueChange); }
void MenuAudio::ChangeVolume(int newVolume) {
    volume = newVolume;
    SetVolume();
}

// ---- options ----

void Options::Awake() {
    volume = CheckersSettings::Volume();
    boardSize = CheckersSettings::BoardSize();
    // The rows are read for the board size just loaded, so boardSize has to be set first.
    pawnRows = CheckersSettings::PawnRows(boardSize);
    difficulty = CheckersSettings::Difficulty();
}

void Options::Start() {
    // the board size first: it sets the pawn-rows limit
    if (VolumeSlider) VolumeSlider->SetValue(static_cast<float>(volume));
    if (BoardSizeSlider) BoardSizeSlider->SetValue(static_cast<float>(boardSize));
    if (PawnRowsSlider) PawnRowsSlider->SetValue(static_cast<float>(pawnRows));
    if (DifficultySlider) DifficultySlider->SetValue(static_cast<float>(difficulty));
}

// A slider that isn't set leaves its field as Awake loaded it, and that value is written back to
// its key.
void Options::OnDisable() {
    if (VolumeSlider) volume = CheckersSettings::RoundSliderValue(VolumeSlider->value());
    if (BoardSizeSlider) boardSize = CheckersSettings::RoundSliderValue(BoardSizeSlider->value());
    if (PawnRowsSlider) pawnRows = CheckersSettings::RoundSliderValue(PawnRowsSlider->value());
    if (DifficultySlider) difficulty = CheckersSettings::RoundSliderValue(DifficultySlider->value());
    engine::Prefs::SetInt(CheckersSettings::kVolume.key, volume);
    engine::Prefs::SetInt(CheckersSettings::kBoardSize.key, boardSize);
    engine::Prefs::SetInt(CheckersSettings::kPawnRows.key, pawnRows);
    engine::Prefs::SetInt(CheckersSettings::kDifficulty.key, difficulty);
}

// An index of 0 or more means the listener is already added. The listener checks its Ref because
// the slider may outlive this component, and the direct Limit call covers the slider's present
// value.
void PawnRowsLimiter::Awake() {
    if (!BoardSizeSlider || listener_ >= 0) return;
    engine::Ref<PawnRowsLimiter> self(this);
    listener_ = BoardSizeSlider->onValueChanged.AddListener([self](float size) {
        if (self) self->Limit(size);
    });
    Limit(BoardSizeSlider->value());
}

void PawnRowsLimiter::Limit(float boardSize) {
    auto* slider = GetComponent<engine::Slider>();
    if (!slider) return;
    const int limit = CheckersSettings::PawnRowsLimit(CheckersSettings::RoundSliderValue(boardSize));
    // Only a value above the limit moves: with a limit of 3, 4 becomes 3 and 2 stays. It is
    // lowered first, so the new maximum doesn't fall below the current value.
    if (slider->value() > static_cast<float>(limit)) slider->SetValue(static_cast<float>(limit));
    slider->SetMaxValue(static_cast<float>(limit));
}

void SliderValueTextChanger::Awake() {
    auto* slider = GetComponent<engine::Slider>();
    if (!slider) return;
    engine::Ref<SliderValueTextChanger> self(this);
    slider->onValueChanged.AddListener([self](float v) {
        if (self) self->Show(v);
    });
    Show(slider->value());
}

void SliderValueTextChanger::Show(float value) {
    if (ValueText) ValueText->SetText(std::to_string(CheckersSettings::RoundSliderValue(value)));
}

// No first call is made here, because the audio component loads the stored volume in its own
// Awake.
void VolumeSlider::Awake() {
    auto* slider = GetComponent<engine::Slider>();
    if (!slider) return;
    engine::Ref<VolumeSlider> self(this);
    slider->onValueChanged.AddListener([self](float v) {
        if (self && self->menuAudio) self->menuAudio->ChangeVolume(CheckersSettings::RoundSliderValue(v));
    });
}

// ---- title and scene flow ----

void MainMenu::Play(int vsCPU) {
    if (TitleScreenAnimator) TitleScreenAnimator->SetTrigger("PlayGame");
    engine::Prefs::SetInt(CheckersSettings::kVsCpuKey, vsCPU);
    // This mode, not the stored key, is what AIManager and TurnHandler check to decide whether the
    // computer plays.
    GameManager::ChangeLevelMode(vsCPU != 0 ? LevelMode::VS_COMPUTER : LevelMode::TWO_PLAYER);
}

void MainMenu::ExitGame() { engine::Application::Quit(); }

void MainMenu::GoHome() { Orvex::SceneManager::LoadHomeScene(false); }

void PlaySceneLoader::LoadPlayScene() { Orvex::SceneManager::LoadScene(SceneValues::kMainSceneName, false); }

void PlaySceneLoader::FadeMenuMusic() {
    if (menuAudio) menuAudio->FadeMenuMusic();
}

void GameOverPanel::SetWinnerText(PawnColor winner) {
    if (WinnerText) WinnerText->SetText(UpperName(winner) + " WINS");
}

void GameOverPanel::SetDrawText() {
    if (WinnerText) WinnerText->SetText("DRAW");
}

void GameOverPanel::DisableBoard() {
    if (Board) Board->SetActive(false);
}

void GameOverPanel::ReturnToMenu() {
    if (animator) animator->SetTrigger("ReturnToMenu");
}

void GameOverPanel::LoadMenuScene() { Orvex::SceneManager::LoadScene(SceneValues::kMenuSceneName, false); }

void GameOverPanel::FadeGameMusic() {
    if (gameAudio) gameAudio->FadeGameMusic();
}

void GameOverPanel::ExitGame() { engine::Application::Quit(); }

void FadingPanel::Start() {
    if (!image) image = GetComponent<engine::Image>();
    if (!image) return;
    engine::Ref<FadingPanel> self(this);
    // The panel can go before the tween ends, so the callback checks its Ref first.
    engine::DOFade(image.get(), 0, fadeSeconds)->OnComplete([self] {
        if (self) self->Destroy();
    });
}

// The engine:: prefix is needed: inside the class a bare Destroy finds this method, which takes no
// arguments.
void FadingPanel::Destroy() { engine::Destroy(gameObject()); }

// ---- HUD ----

void TurnTextChanger::ChangeTurnText(PawnColor side) {
    if (label) label->SetText(UpperName(side) + "'S TURN");
    if (animator) animator->SetTrigger("NextTurn");
}

std::string Timer::Format(double seconds, float digitsSpacing) {
    // 3725 seconds give 5 seconds, 62 % 60 = 2 minutes and 1 hour, shown as 01:02:05. With zero
    // hours that part is left out, so 125 seconds show as 02:05.
    const long long whole = static_cast<long long>(seconds);
    const int secs = static_cast<int>(std::fmod(seconds, 60.0));
    const int minutes = static_cast<int>((whole / 60) % 60);
    const int hours = static_cast<int>((whole / 3600) % 24);
    const std::string spacing = engine::fmt::Number(digitsSpacing, "F2");
    auto f = [&](int v) { return "<mspace=" + spacing + "em>" + engine::fmt::Number(v, "00") + "</mspace>"; };
    std::string out = f(minutes) + ":" + f(secs);
    if (hours > 0) out = f(hours) + ":" + out;
    return out;
}

void Timer::Start() { time = 0; }

std::string Timer::Text() const { return Format(time, DigitsSpacing); }

void Timer::Update() {
    time += engine::Time::deltaTime;
    if (label) label->SetText(Text());
}

}  // namespace MultiplayerGames::Checkers
