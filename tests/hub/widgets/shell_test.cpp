// The shell buttons: home inside a tournament, the time played, the pause dialog (it holds
// scaled time, the game's real-time timers, keys and touches, and resumes to the state its pause
// found), the
// audio toggles and the buttons' bindings.
#include "engine/input/Input.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioSetting.h"
#include "tests/hub/widgets/GameOverTestSupport.h"

using namespace gameovertest;

namespace {

// What a game does whatever the state: a clock on scaled time and a raw touch reading.
class GameSide : public engine::Component {
public:
    // Both totals are static, so a test can read them without a pointer to the component, even
    // after its scene has gone. They outlive each test, which is why SetUp has to zero them.
    static inline float clock = 0;
    static inline int touches = 0;
    void Update() override {
        // With timeScale at 0 the delta is 0, so the clock stands still under the pause dialog
        // even if Update goes on running.
        clock += engine::Time::deltaTime;
        // A touch that lasts several frames is added once per frame. Tests therefore compare
        // totals before and after, and never expect one count per tap.
        touches += engine::Input::touchCount() + (engine::Input::GetMouseButtonDown(0) ? 1 : 0);
    }
};

class ShellTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        GameSide::clock = 0;
        GameSide::touches = 0;
    }
    // The object is created after Play() because objects go with their scene. A fatal failure in
    // here returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE as well.
    void PlayWithGameSide() {
        ASSERT_NO_FATAL_FAILURE(Play());
        engine::GameObject::Create("Game")->AddComponent<GameSide>();
        driver->Step(1);
    }
    static std::vector<engine::sdk::RecordedEvent> Events(const std::string& name) {
        std::vector<engine::sdk::RecordedEvent> out;
        // The cast is to a reference, so any other analytics implementation throws std::bad_cast
        // and fails the test, instead of looking like "no events". The result is a copy in
        // recorded order.
        for (auto& e : dynamic_cast<engine::sdk::AnalyticsStandIn&>(engine::sdk::Sdk::Analytics()).Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
};

TEST_F(ShellTest, HomeInsideATournamentAsksAndKeepsTheTournament) {
    ASSERT_NO_FATAL_FAILURE(Play());
    // The flag is set by hand after the game has loaded; for the home button it is enough to ask
    // first instead of leaving.
    TournamentManager::inTournamentMode = true;
    engine::Button* home = Find("HomeButton");
    ASSERT_EQ(home, nullptr);  // no dialog yet: the pause dialog's home
    Find("PauseButton")->Press();
    driver->Step(1);
    ASSERT_NE(Find("HomeButton"), nullptr);
    Find("HomeButton")->Press();
    driver->Step(2);
    EXPECT_FALSE(PauseDialog::IsOpen());  // the button's dialog closed
    EXPECT_TRUE(TournamentManager::inTournamentMode);
    ASSERT_NE(Find("LeaveButton"), nullptr);
    EXPECT_EQ(Orvex::SceneManager::GetActiveSceneName(), "Declarer");
    // staying closes the question; leaving ends the tournament and goes home
    Find("StayButton")->Press();
    driver->Step(2);
    EXPECT_EQ(Find("LeaveButton"), nullptr);
    // Staying closed the first question, so a second one is opened directly by its template path,
    // without going through the pause dialog again.
    Orvex::UIManager::ShowDialog("UI/TournamentExitConfirm");
    driver->Step(1);
    Find("LeaveButton")->Press();
    // No frame is stepped between the press and this check: the flag is cleared inside the press.
    // The scene change takes frames, hence the wait below.
    EXPECT_FALSE(TournamentManager::inTournamentMode);
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "HomeScreen"; }, 60));
}

TEST_F(ShellTest, HomeReportsTheTimePlayedOnlyWhenAboveZero) {
    ASSERT_NO_FATAL_FAILURE(Play());
    driver->StepSeconds(2);
    Orvex::OrvexWatcher::backgroundTotalTime = 0;
    // Moving the start stamp back fakes a game of 12.5 s. The time sent is now minus GameTimer
    // minus the background total, here 12.5 - 0. The frame stepped for the dialog adds a little,
    // which the 0.05 tolerance below takes in.
    Orvex::OrvexWatcher::GameTimer = engine::Time::unscaledTimeF() - 12.5f;
    Find("PauseButton")->Press();
    driver->Step(1);
    Find("HomeButton")->Press();
    // Read before any further frame, so the event must be sent by the press itself and not by the
    // scene change that follows.
    auto events = Events("Declarer_Total");
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].parameters.size(), 1u);
    EXPECT_EQ(events[0].parameters[0].name, "Time");
    // std::get throws if the parameter holds another type, so this also pins the value as a
    // double.
    EXPECT_NEAR(std::get<double>(events[0].parameters[0].value), 12.5, 0.05);
    EXPECT_FALSE(holder->isShowedInter);
    EXPECT_TRUE(holder->isSceneGame);
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "HomeScreen"; }, 60));

    // more time in the background than since the count-down: nothing is sent
    ASSERT_NO_FATAL_FAILURE(Play());
    Orvex::OrvexWatcher::GameTimer = engine::Time::unscaledTimeF() - 5;
    // 5 s since the stamp less 6 s in the background gives about -1 s, which is not above zero.
    Orvex::OrvexWatcher::backgroundTotalTime = 6;
    Find("PauseButton")->Press();
    driver->Step(1);
    Find("HomeButton")->Press();
    // The record still holds the event from the first game, so "nothing sent" shows as a count
    // that stays at 1.
    EXPECT_EQ(Events("Declarer_Total").size(), 1u);
    // The total is static and would otherwise be taken off the time played in whatever runs next.
    Orvex::OrvexWatcher::backgroundTotalTime = 0;
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "HomeScreen"; }, 60));
}

TEST_F(ShellTest, ThePauseDialogStopsScaledTimeAndTouchesThenResumes) {
    ASSERT_NO_FATAL_FAILURE(PlayWithGameSide());
    driver->StepSeconds(1);
    const float before = GameSide::clock;
    EXPECT_GT(before, 0.9f);
    driver->Tap({100, 100});
    const int touchesBefore = GameSide::touches;
    // Shows that the probe does see touches while playing. Without this, the unchanged count under
    // the dialog would prove nothing.
    EXPECT_GT(touchesBefore, 0);

    Find("PauseButton")->Press();
    driver->Step(1);
    ASSERT_TRUE(PauseDialog::IsOpen());
    EXPECT_EQ(GameManager::levelState(), LevelState::PAUSED);
    EXPECT_EQ(engine::Time::timeScale, 0);
    const float paused = GameSide::clock;  // the frame of the press still ran
    driver->StepSeconds(2);
    // A tap and a click are both sent because GameSide reads touches and the mouse button
    // separately, and the dialog has to hold back both.
    driver->Tap({100, 100});
    driver->Click({100, 100});
    EXPECT_FLOAT_EQ(GameSide::clock, paused);
    // Only the frames of the tap and of the pause press lie between the two readings, so a larger
    // gap would mean the clock ran on after the dialog opened.
    EXPECT_NEAR(paused, before, 0.1f);
    EXPECT_EQ(GameSide::touches, touchesBefore);

    Find("ResumeButton")->Press();
    driver->Step(1);
    EXPECT_FALSE(PauseDialog::IsOpen());
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(GameManager::levelState(), LevelState::PLAYING);
    driver->Tap({100, 100});
    EXPECT_GT(GameSide::touches, touchesBefore);
    driver->StepSeconds(1);
    EXPECT_GT(GameSide::clock, before + 0.9f);
}

TEST_F(ShellTest, ThePauseDialogHoldsTheGamesRealTimeAndKeysItsOwnGoOn) {
    ASSERT_NO_FATAL_FAILURE(PlayWithGameSide());
    auto* side = engine::GameObject::Find("Game")->GetComponent<GameSide>();
    bool gameFired = false, dialogFired = false;
    // The owner passed to SetTimeout decides which time the timer follows: this one belongs to a
    // game object and freezes, the one further down belongs to the dialog and runs on.
    Orvex::Commons::SetTimeout(side, [&gameFired] { gameFired = true; }, 2);
    driver->StepSeconds(1);
    // The key goes down and is never released. The dialog must hide it from GetKey while open, yet
    // it has to read as held once the dialog has gone.
    driver->KeyDown(engine::KeyCode::D);
    driver->Step(1);
    ASSERT_TRUE(engine::Input::GetKey(engine::KeyCode::D));

    Find("PauseButton")->Press();
    driver->Step(1);
    ASSERT_TRUE(PauseDialog::IsOpen());
    Orvex::Commons::SetTimeout(PauseDialog::Instance.get(), [&dialogFired] { dialogFired = true; }, 1);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::D));
    driver->PressKey(engine::KeyCode::Space);
    // The game's 2 s timer has less than 1 s left at the pause, so it would fire well within these
    // 4 s if it were not held. The dialog's 1 s timer has ample time to fire.
    driver->StepSeconds(4);
    EXPECT_FALSE(gameFired) << "the game's timer stands still under the dialog";
    EXPECT_TRUE(dialogFired) << "the dialog's own timer keeps true time";
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::D));

    Find("ResumeButton")->Press();
    driver->Step(2);
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::D)) << "a key held through the pause reads held again";
    EXPECT_FALSE(gameFired);
    // The timer had just under 1 s left, so 1.1 s is enough. Had it started again from its full 2
    // s, it would still be waiting here.
    driver->StepSeconds(1.1);
    EXPECT_TRUE(gameFired) << "the timer goes on with the second it had left";
}

TEST_F(ShellTest, ResumeReturnsToTheStateThePauseFound) {
    const LevelState found[] = {LevelState::INITIAL, LevelState::PLAYING, LevelState::OVER};
    for (LevelState state : found) {
        SCOPED_TRACE(static_cast<int>(state));
        GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
        // Loading the scene anew in each round brings the level back to INITIAL, which the first
        // case uses as it is and the other two build on.
        ASSERT_TRUE(driver->LoadScene("Declarer"));
        if (state == LevelState::PLAYING) GameManager::StartGame();
        if (state == LevelState::OVER) {
            GameManager::StartGame();
            GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, 5);  // the dialog comes later
        }
        ASSERT_EQ(GameManager::levelState(), state);
        Find("PauseButton")->Press();
        driver->Step(1);
        ASSERT_TRUE(PauseDialog::IsOpen());
        // The dialog records the state it found, and Resume puts that back. Going to PLAYING every
        // time would restart a game that is over or start one that has not begun.
        EXPECT_EQ(PauseDialog::Instance->foundState, state);
        Find("ResumeButton")->Press();
        driver->Step(1);
        EXPECT_EQ(GameManager::levelState(), state);
    }
    // a game that paused itself and is then paused by the player stays paused
    GameManager::PauseGame();
    // The dialog now finds PAUSED, so that is what it must restore; the player closing it must not
    // set a game going that had stopped itself.
    Orvex::UIManager::ShowPauseDialog();
    driver->Step(1);
    PauseDialog::Instance->Resume();
    driver->Step(1);
    EXPECT_EQ(GameManager::levelState(), LevelState::PAUSED);
}

TEST_F(ShellTest, TheTogglesFlipTheSettingAndThePicture) {
    ASSERT_NO_FATAL_FAILURE(Play());
    Find("PauseButton")->Press();
    driver->Step(2);
    struct Case {
        const char* name;
        // The setting is read straight from AudioSetting and not through the updater, so the
        // stored value and the picture are checked apart.
        bool (*read)();
    };
    const Case cases[] = {{"MusicToggle", Orvex::AudioSetting::IsMusicOn},
                          {"SoundToggle", Orvex::AudioSetting::IsSoundOn},
                          {"VibrationToggle", Orvex::AudioSetting::IsVibrationOn}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Button* b = Find(c.name);
        ASSERT_NE(b, nullptr);
        auto* updater = b->GetComponent<AudioSettingUpdater>();
        auto* image = b->GetComponent<engine::Image>();
        // The starting value is not assumed. If it was on, the first press must give off with
        // offSprite and the second on with onSprite, which also leaves the setting as it was
        // found.
        const bool was = c.read();
        EXPECT_EQ(image->sprite, was ? updater->onSprite : updater->offSprite);
        b->Press();
        EXPECT_EQ(c.read(), !was);
        EXPECT_EQ(image->sprite, !was ? updater->onSprite : updater->offSprite);
        b->Press();
        EXPECT_EQ(c.read(), was);
        EXPECT_EQ(image->sprite, was ? updater->onSprite : updater->offSprite);
    }
}

TEST_F(ShellTest, ButtonsWithoutAButtonStayInertAndThePauseOpenerKeepsBoundActions) {
    auto* go = engine::GameObject::Create("Bare");
    // None of these five finds an engine::Button on the object. There is nothing to expect here
    // beyond getting through the step without a crash.
    go->AddComponent<GoHomeButton>();
    go->AddComponent<SceneReloadButton>();
    go->AddComponent<SceneLoadButton>();
    go->AddComponent<OpenPauseDialogButton>();
    go->AddComponent<AudioSettingUpdater>();
    driver->Step(1);  // logs only

    auto* withButton = engine::GameObject::Create("Opener");
    auto* button = withButton->AddComponent<engine::Button>();
    int bound = 0;
    // Both listeners are added before the hub component, because the two components treat earlier
    // listeners differently: the pause opener adds its action to them, the scene loader replaces
    // them.
    button->onClick.AddListener([&] { ++bound; });
    withButton->AddComponent<OpenPauseDialogButton>();
    auto* other = engine::GameObject::Create("Loader");
    auto* otherButton = other->AddComponent<engine::Button>();
    int dropped = 0;
    otherButton->onClick.AddListener([&] { ++dropped; });
    other->AddComponent<SceneLoadButton>()->sceneName = "OtherGame";
    driver->Step(1);
    button->Press();
    EXPECT_EQ(bound, 1);
    EXPECT_TRUE(PauseDialog::IsOpen());
    // Pressed while the pause dialog is open and timeScale is 0, so this also shows that a scene
    // load does not depend on scaled time.
    otherButton->Press();
    EXPECT_EQ(dropped, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "OtherGame"; }, 60));
    EXPECT_FALSE(PauseDialog::IsOpen());
    EXPECT_EQ(engine::Time::timeScale, 1);  // the dialog went with its scene
}

TEST_F(ShellTest, HomeWithoutInterstitialNeverClaims) {
    ASSERT_NO_FATAL_FAILURE(Play());
    GameOverDialog* d = Win(Player::PLAYER_1);
    ASSERT_NE(d, nullptr);
    // The flag belongs to this one button, so it has to be cleared on the very button that is
    // pressed next.
    d->backHomeScence[0]->GetComponent<GoHomeButton>()->showInterstitial = false;
    d->backHomeScence[0]->Press();
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "HomeScreen"; }, 60));
    // A claim that arrives late would still land within these seconds, so the balance is read only
    // after them.
    StepRealSeconds(4);
    EXPECT_EQ(GameHManager::GetCoin(), 0);
}

}  // namespace

#include "framework/products/WalletManager.h"

namespace {

TEST_F(ShellTest, TheShopButtonLoadsTheShopSceneAndTheCoinLabelFollowsTheWallet) {
    // An empty builder is enough: the scene only has to exist under this name for the load to
    // succeed.
    engine::SceneRegistry::Register("ShopScene", [](engine::Scene&) {});
    auto* go = engine::GameObject::Create("Shop");
    go->AddComponent<engine::Button>();
    go->AddComponent<OpenShopButton>();
    auto* labelGo = engine::GameObject::Create("Balance");
    auto* text = labelGo->AddComponent<engine::Text>();
    // The currency is declared before the label is added, so the label has a balance to show as
    // soon as it starts.
    Orvex::WalletManager::DeclareCurrency("gold", 0);
    labelGo->AddComponent<CoinLabel>();
    driver->Step(1);
    // The balance is read and not taken as 0, so the checks below hold whatever the wallet already
    // contains.
    const int start = Orvex::WalletManager::GetInWallet("gold");
    EXPECT_EQ(text->text, std::to_string(start));
    Orvex::WalletManager::EarnToWallet("gold", 25);
    // No frame is stepped after earning: the label changes within the wallet's own call, through
    // its message, and does not poll.
    EXPECT_EQ(text->text, std::to_string(start + 25));
    holder->AddCoin(500);  // the profile's "Coin" is another balance
    EXPECT_EQ(text->text, std::to_string(start + 25));
    go->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(driver->WaitUntil([] { return Orvex::SceneManager::GetActiveSceneName() == "ShopScene"; }, 60));
    // the label has gone with its scene: a message does nothing
    Orvex::WalletManager::EarnToWallet("gold", 1);
}

}  // namespace
