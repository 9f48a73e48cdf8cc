// The stand-alone pair of scenes: the options that store the board's settings, the music fade,
// the clock, the turn text and the way from "Menu" into "Main".
#include "tests/games/board/checkers/CheckersFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "framework/settings/AudioAgent.h"
#include "framework/settings/AudioSetting.h"
#include "engine/ui/Widgets.h"
#include "games/board/checkers/Menus.h"
#include "games/board/checkers/rules/CheckersSettings.h"
#include "hub/widgets/SelectRandomGame.h"

#include <cmath>

namespace checkers_test {
namespace {

// Drives real scenes frame by frame through the driver and reads back what they leave in widgets,
// stored preferences and game objects. The options tests share one path: load the menu, open the
// panel, move sliders, then deactivate the panel, after which the values are in the preferences.
// Preferences are the state that links the scenes, so a test that wants a stored value must store
// it before loading. Two tests instead start a game through the fixture and play moves, one of
// them with the options laid over the board.
engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }

class CheckersMenus : public CheckersTest {
protected:
    // A failed ASSERT here leaves only this helper, and the test body carries on. The two frames
    // let the scene's objects start before they are looked up.
    void LoadMenu() {
        ASSERT_TRUE(driver->LoadScene("Menu"));
        driver->Step(2);
    }
    // Needs the menu scene to be loaded, because the canvas and panel lookups are dereferenced
    // directly. The frame after activation lets the panel fill its sliders before a test reads or
    // moves them.
    Options* OpenOptions() {
        engine::Transform* canvas = engine::GameObject::Find("MenuCanvas")->transform();
        engine::GameObject* panel = canvas->Find("OptionsPanel")->gameObject();
        panel->SetActive(true);
        driver->Step(1);
        return panel->GetComponent<Options>();
    }
    // Deactivation is the whole closing step. Callers read the preferences right afterwards
    // without a frame in between, so the settings have to be written during this call.
    static void Close(Options* options) { options->gameObject()->SetActive(false); }
};

TEST_F(CheckersMenus, ClosingTheOptionsWritesAllFourKeysEvenUntouched) {
    LoadMenu();
    for (const char* key : {"Volume", "BoardSize", "PawnRows", "Difficulty"}) EXPECT_FALSE(engine::Prefs::HasKey(key));
    Options* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    Close(options);
    // The fallback of -1 is no legal setting, so a key that was not written cannot pass for a
    // default.
    EXPECT_EQ(engine::Prefs::GetInt("Volume", -1), 100);
    EXPECT_EQ(engine::Prefs::GetInt("BoardSize", -1), 8);
    EXPECT_EQ(engine::Prefs::GetInt("PawnRows", -1), 3);
    EXPECT_EQ(engine::Prefs::GetInt("Difficulty", -1), 3);
}

// The limits fit (size - 1) / 2 in whole numbers: 10 and 9 give 4, 8 gives 3, 6 gives 2. That
// leaves at least one empty row between the sides.
TEST_F(CheckersMenus, ThePawnRowsLimitFollowsTheBoardSize) {
    Store("BoardSize", 10);
    Store("PawnRows", 4);
    LoadMenu();
    Options* options = OpenOptions();
    // Four rows are legal here only because of the stored size 10. Limited by the default size 8,
    // the slider would show 3.
    EXPECT_EQ(options->PawnRowsSlider->value(), 4);
    struct Case {
        float size;
        float limit;
    };
    // The sizes end on the smallest, so the chosen 4 survives 9 and 10, then drops to 3 and
    // finally to 2.
    for (const Case& c : {Case{9, 4}, Case{10, 4}, Case{8, 3}, Case{6, 2}}) {
        SCOPED_TRACE(c.size);
        options->BoardSizeSlider->SetValue(c.size);
        EXPECT_EQ(options->PawnRowsSlider->maxValue(), c.limit);
        EXPECT_LE(options->PawnRowsSlider->value(), c.limit);
    }
    EXPECT_EQ(options->PawnRowsSlider->value(), 2);  // lowered with the limit
}

TEST_F(CheckersMenus, SliderValuesRoundHalvesToTheEvenNeighbour) {
    // std::round would turn 2.5 into 3; the expected 2 pins the half-to-even rule, while 3.5 goes
    // up to 4 under both.
    EXPECT_EQ(CheckersSettings::RoundSliderValue(2.5f), 2);
    EXPECT_EQ(CheckersSettings::RoundSliderValue(3.5f), 4);
    EXPECT_EQ(CheckersSettings::RoundSliderValue(3.4f), 3);
    LoadMenu();
    Options* options = OpenOptions();
    options->DifficultySlider->SetValue(2.5f);
    engine::Text* shown = options->DifficultySlider->transform()->Find("Value")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(shown->text, "2");
    options->DifficultySlider->SetValue(3.5f);
    EXPECT_EQ(shown->text, "4");
    Close(options);
    // The stored number must be the one the label showed, so 3.5 is saved as 4 and not cut to 3.
    EXPECT_EQ(engine::Prefs::GetInt("Difficulty", -1), 4);
}

// The title screen is no game: nothing of the game screens (the next-game panel that slides in
// now and then, the pause button) comes over the options.
TEST_F(CheckersMenus, TheMenuShowsNoNextGamePanelNorPauseButton) {
    LoadMenu();
    Options* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    // Something that appears on a timer would pass a single check, so absence is tested after each
    // of 40 simulated seconds. The lookup by type also catches the component on an object with
    // another name.
    for (int second = 0; second < 40; ++second) {
        driver->StepSeconds(1);
        for (const char* name : {"PauseButton", "SelectRandomGame", "NextGamePanel"})
            ASSERT_EQ(engine::GameObject::Find(name), nullptr) << name << " after " << second << " s";
        ASSERT_EQ(engine::FindObjectOfType<SelectRandomGame>(), nullptr) << "after " << second << " s";
    }
}

// A tap or a drag that lets go between two values leaves the knob on the value it stands for.
TEST_F(CheckersMenus, SliderKnobsSnapToTheirValue) {
    LoadMenu();
    Options* options = OpenOptions();
    for (engine::Slider* slider : {options->BoardSizeSlider.get(), options->DifficultySlider.get()}) {
        auto* track = static_cast<engine::RectTransform*>(slider->transform());
        engine::Vector3 c[4];
        track->GetWorldCorners(c);
        // a third of a step past a value, from the left end
        const float steps = slider->maxValue() - slider->minValue();
        // With four steps, say 6 to 10, this is 1.333 / 4 = 0.333 of the width, a raw value of
        // 7.33 that must settle on 7.
        const float at = (1 + 1.f / 3) / steps;
        const engine::Vector2 point{c[0].x + (c[2].x - c[0].x) * at, (c[0].y + c[2].y) / 2};
        driver->Tap(point);
        driver->Step(1);
        EXPECT_FLOAT_EQ(slider->value(), std::round(slider->value())) << slider->gameObject()->name();
        EXPECT_FLOAT_EQ(slider->value(), slider->minValue() + 1) << slider->gameObject()->name();
        // the knob stands where that value is drawn
        engine::Vector3 h[4];
        static_cast<engine::RectTransform*>(slider->handleRect.get())->GetWorldCorners(h);
        // Centre of the knob as a fraction of the track. With four steps an unsnapped knob would
        // stand at 0.333 instead of 0.25, well outside the 0.02 tolerance.
        const float knob = ((h[0].x + h[2].x) / 2 - c[0].x) / (c[2].x - c[0].x);
        EXPECT_NEAR(knob, slider->normalizedValue(), 0.02f) << slider->gameObject()->name();
    }
}

TEST_F(CheckersMenus, TheClockReadsHoursMinutesAndSecondsInMonospaceTags) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The digits get the fixed width, the colons
    // stay outside the tags.
    EXPECT_EQ(Timer::Format(3725, 0.6f),
              "<mspace=0.60em>01</mspace>:<mspace=0.60em>02</mspace>:<mspace=0.60em>05</mspace>");
    // Below an hour the hours are left out, and the fraction is dropped: 65.9 reads 01:05, not
    // 01:06.
    EXPECT_EQ(Timer::Format(65.9, 1), "<mspace=1.00em>01</mspace>:<mspace=1.00em>05</mspace>");
}

TEST_F(CheckersMenus, AFadeOfFourStepsGoesThrough75_37_9And0) {
    // Each step scales the previous value by the share of steps left, cut to a whole number: 100 *
    // 3/4 = 75, 75 * 2/4 = 37, 37 * 1/4 = 9, then 0. An even fade would give 75, 50, 25, 0.
    EXPECT_EQ(AudioVolumeBase::FadeSteps(100, 4), (std::vector<int>{75, 37, 9, 0}));
    LoadMenu();
    auto* audio = Find("MenuAudio")->GetComponent<MenuAudio>();
    ASSERT_NE(audio, nullptr);
    audio->MusicFadeSteps = 4;
    audio->MusicFadeDurationInSeconds = 0.4f;
    audio->FadeMenuMusic();
    // Recording starts after the call and the list begins with 75, so the first step must be
    // applied at once, not a frame later.
    std::vector<int> seen{audio->volume};
    for (int i = 0; i < 30; ++i) {
        driver->Step(1);
        if (audio->volume != seen.back()) seen.push_back(audio->volume);
    }
    EXPECT_EQ(seen, (std::vector<int>{75, 37, 9, 0}));
    EXPECT_FLOAT_EQ(audio->MenuMusic->volume(), 0);
    // The fade must not store its 0 as the player's volume, or the next scene to read it would
    // start silent.
    EXPECT_FALSE(engine::Prefs::HasKey("Volume"));
}

TEST_F(CheckersMenus, TheStoredVolumeScalesEverySource) {
    Store("Volume", 40);
    LoadMenu();
    auto* audio = Find("MenuAudio")->GetComponent<MenuAudio>();
    EXPECT_NEAR(audio->ButtonClick->volume(), 0.4f, 1e-4);
    Options* options = OpenOptions();
    // The new volume has to reach the sources while the panel is still open, with no frame stepped
    // and nothing closed.
    options->VolumeSlider->SetValue(80);
    EXPECT_NEAR(audio->ButtonClick->volume(), 0.8f, 1e-4);
}

// The menu's and the game's music start through the player's music setting, never by themselves.
TEST_F(CheckersMenus, TheMusicFollowsThePlayersMusicSetting) {
    Orvex::AudioAgent::Ops().play = engine::AudioSource::PlayFromAgent;
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "music on" : "music off");
        // The setting is only toggled, so it is compared first; a blind toggle would depend on
        // what an earlier test left.
        if (Orvex::AudioSetting::IsMusicOn() != on) Orvex::AudioSetting::ToggleMusic();
        LoadMenu();
        EXPECT_EQ(Find("MenuAudio")->GetComponent<MenuAudio>()->MenuMusic->isPlaying(), on);
        ASSERT_TRUE(driver->LoadScene("Main"));
        driver->Step(2);
        EXPECT_EQ(Find("GameAudio")->GetComponent<GameAudio>()->GameMusic->isPlaying(), on);
    }
    // The hook is shared by the whole program and would otherwise carry over into later tests.
    Orvex::AudioAgent::Ops() = {};
}

// The hub's game opens its options over the board: the game stays as it stands, nothing on the
// panel quits the program, and closing it stores the settings (the difficulty at once).
TEST_F(CheckersMenus, TheGamesOptionsOpenOverTheBoardAndKeepTheGame) {
    Start(LevelMode::VS_COMPUTER);
    Play(2, 2, 3, 3);
    // Taken after a move, so that a restarted game, back in its opening position, would not match
    // it.
    const auto before = Snapshot(VisibleRoot());
    ASSERT_TRUE(driver->ClickUI("OptionsButton"));
    driver->Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Checkers");
    EXPECT_TRUE(GameManager::IsPlaying());
    engine::GameObject* panel = Find("OptionsPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(Find("ExitButton"), nullptr);
    EXPECT_EQ(Find("VolumeSlider"), nullptr);
    // presses on the board land on the panel
    for (auto [c, r] : {std::pair{0, 2}, std::pair{4, 4}, std::pair{7, 7}}) {
        // Projects the tile to the screen and asks the UI what lies there; a hit below the panel
        // means the board cannot receive the press.
        const engine::RaycastResult hit = engine::EventSystem::RaycastUI(driver->WorldToScreen(Tile(VisibleRoot(), c, r)->transform()->position()));
        ASSERT_TRUE(hit.isValid()) << c << "," << r;
        EXPECT_TRUE(hit.gameObject->transform()->IsChildOf(panel->transform())) << hit.gameObject->name();
    }
    Options* options = panel->GetComponent<Options>();
    options->BoardSizeSlider->SetValue(10);
    options->DifficultySlider->SetValue(1);
    ASSERT_TRUE(driver->ClickUI("BackButton"));
    driver->Step(2);
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_EQ(engine::Prefs::GetInt("BoardSize", 0), 10);
    // The difficulty reaches the running search, while the new size 10 is only stored: the board
    // must still match the snapshot.
    EXPECT_EQ(ShadowRoot()->GetComponent<MoveTreeBuilder>()->moveTreeDepth, 1);
    EXPECT_EQ(Snapshot(VisibleRoot()), before);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Checkers");
    // the game goes on: white to move again after black's reply
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Turns().turn, PawnColor::White);
}

TEST_F(CheckersMenus, TheTurnTextAndTheGameOverPanelOfTheStandAloneGame) {
    Start(LevelMode::TWO_PLAYER, "Main");
    engine::Text* turn = Find("TurnText")->GetComponent<engine::Text>();
    EXPECT_EQ(turn->text, "WHITE'S TURN");
    Play(2, 2, 3, 3);
    EXPECT_EQ(turn->text, "BLACK'S TURN");
    Arrange({{2, 2, PawnColor::White}, {3, 3, PawnColor::Black}});
    // The move before handed the turn to black, so white is put back on turn to jump (3, 3),
    // black's last pawn.
    Turns().turn = PawnColor::White;
    Play(2, 2, 4, 4);
    driver->StepSeconds(1.2);
    engine::GameObject* panel = engine::GameObject::Find("GameOverPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<GameOverPanel>()->WinnerText->text, "WHITE WINS");
    EXPECT_FALSE(VisibleRoot()->activeInHierarchy());
    // back to the menu through the panel's leaving animation
    panel->GetComponent<GameOverPanel>()->ReturnToMenu();
    // The hub's game has an "OptionsButton" as well, so the scene name is checked along with it.
    ASSERT_TRUE(driver->WaitUntil([] { return engine::GameObject::Find("OptionsButton") && engine::SceneManager::GetActiveScene().name() == "Menu"; }, 200));
}

TEST_F(CheckersMenus, SettingsChosenInTheMenuReachTheNextGame) {
    LoadMenu();
    Options* options = OpenOptions();
    options->BoardSizeSlider->SetValue(10);
    // Must follow the board size: at the default size 8 the limit is 3 and the 4 would be lowered.
    options->PawnRowsSlider->SetValue(4);
    options->DifficultySlider->SetValue(1);
    Close(options);
    engine::GameObject* play = engine::GameObject::Find("TwoPlayersButton");
    ASSERT_NE(play, nullptr);
    play->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(engine::Prefs::GetInt("VsCPU", -1), 0);
    EXPECT_EQ(GameManager::levelMode, LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntil([] { return TurnHandler::Instances.get() != nullptr; }, 200));
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 400));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(VisibleRoot()->transform()->GetChild(9)->gameObject()->name(), "TileColumn9");
    // Four rows with five dark squares each make 20 pawns a side.
    EXPECT_EQ(Checker(VisibleRoot()).whitePawns.size(), 20u);
    EXPECT_EQ(Turns().startingPawnCount, 20);
}

}  // namespace
}  // namespace checkers_test
