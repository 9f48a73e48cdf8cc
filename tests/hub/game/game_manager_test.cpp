/*
 * Drives the static GameManager through its states and checks what each declared result causes: a
 * stored win, a dialog or a tournament banner, a record of the attempt, and the hiding of the
 * banner ad. The manager hands results to function hooks, which the fixture points at its own
 * vectors, so a test declares a result and then looks at what arrived. A declaration takes effect
 * only while the state is PLAYING, which is why tests call StartGame first unless they check the
 * refusal. Delayed dialogs need the driver to advance game time. All this state is static, so
 * tests reset it in SetUp and again between table rows.
 */
#include "hub/game/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "framework/base/MessageQueue.h"
#include "framework/settings/GameSettingManager.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/theme/Theme.h"
#include "services/ads/AdsValtor.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

// Keeps each message as "channel:message", so one string comparison checks both.
struct Recorder : Orvex::IMessageReceiver {
    std::vector<std::string> got;
    void MessageArrives(const std::string& channel, const std::string& message) override {
        got.push_back(channel + ":" + message);
    }
};

// The hooks capture this fixture, yet they live in static members that outlast it. TearDown
// therefore has to set them back to null, or a later call would write into a destroyed object.
// GameManager::Reset leaves the hooks in place, so a test can reset between rows and still collect
// dialogs.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orvex::GameSettingManager::ResetSession();
        Orvex::MessageQueue::Clear();
        Orvex::AdsValtor::Reset();
        GameManager::Reset();
        GameManager::showGameOverDialog = [this](const GameResult& r) { dialogs.push_back(r); };
        // With no function set the manager behaves as outside a tournament, so results go to the
        // dialog hook.
        GameManager::inTournamentMode = nullptr;
        GameManager::showTournamentBanner = [this](const TournamentBanner& b) { banners.push_back(b); };
        engine::SceneRegistry::Register("GMScene", [](engine::Scene&) {});
        engine::SceneRegistry::Register("GMOther", [](engine::Scene&) {});
        // Both scenes have to be registered before one can be loaded. A failed assertion in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(driver.LoadScene("GMScene"));
    }
    void TearDown() override {
        GameManager::showGameOverDialog = nullptr;
        GameManager::inTournamentMode = nullptr;
        GameManager::showTournamentBanner = nullptr;
        GameManager::Reset();
        Orvex::MessageQueue::Clear();
    }
    testsupport::Driver driver;
    std::vector<GameResult> dialogs;
    std::vector<TournamentBanner> banners;
};

// --- enumerations ---

TEST(GameTypes, ValuesAndMaskBitsAreFixed) {
    struct Case { LevelMode mode; int value; int bit; };
    // Each mode's bit is 1 shifted left by its value: TWO_PLAYER is 5, and 1 << 5 is 32.
    // Renumbering a mode would change the meaning of every mask that holds it.
    const Case cases[] = {
        {LevelMode::VS_COMPUTER, 1, 2},     {LevelMode::TWO_PLAYER, 5, 32},
        {LevelMode::THREE_PLAYER, 8, 256},  {LevelMode::FOUR_PLAYER, 10, 1024},
        {LevelMode::ONLINE_PLAYER, 11, 2048},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.mode), c.value);
        EXPECT_EQ(ModeBit(c.mode), c.bit);
    }
    // The table of state transitions below indexes an array by these numbers.
    EXPECT_EQ(static_cast<int>(LevelState::PLAYING), 3);
    EXPECT_EQ(static_cast<int>(LevelState::OVER), 2);
    EXPECT_EQ(static_cast<int>(AIDifficulty::HARD), 2);
    EXPECT_EQ(static_cast<int>(Player::PLAYER_5), 4);
    // 34 is 32 + 2, the bits of TWO_PLAYER and VS_COMPUTER, so FOUR_PLAYER with its 1024 is not in
    // it.
    EXPECT_TRUE(MaskHasMode(34, LevelMode::TWO_PLAYER));
    EXPECT_FALSE(MaskHasMode(34, LevelMode::FOUR_PLAYER));
}

// --- state machine ---

TEST_F(GameManagerTest, InitialValues) {
    // SetUp has just called Reset, so these are the values that Reset leaves behind.
    EXPECT_EQ(GameManager::levelMode, LevelMode::VS_COMPUTER);
    EXPECT_EQ(GameManager::levelState(), LevelState::INITIAL);
    EXPECT_EQ(GameManager::aIDifficulty(), AIDifficulty::HARD);
    EXPECT_EQ(GameManager::levelName, "TicTacToe");
    EXPECT_EQ(GameManager::levelDisplayName, "Tic Tac Toe");
    EXPECT_FALSE(GameManager::isShowResult);
    EXPECT_FALSE(GameManager::IsPlaying());
}

// Each row reaches a state, performs one operation and checks the state that follows. In these
// rows starting and resuming lead to PLAYING, changing the mode or difficulty returns to INITIAL,
// and a win or draw moves the state only from PLAYING. The operations are plain function pointers,
// so their lambdas cannot capture anything and work on static members alone.
TEST_F(GameManagerTest, TransitionsTable) {
    using Op = void (*)();
    struct Case { const char* what; LevelState from; Op op; LevelState to; };
    // Pausing is accepted straight from INITIAL, so no start is needed to get here.
    auto toPaused = [] { GameManager::PauseGame(); };
    auto toPlaying = [] { GameManager::StartGame(); };
    // The start is required: a result declared in INITIAL would leave the state as it was.
    auto toOver = [] { GameManager::StartGame(); GameManager::DeclareGamesDraw(0, 0, 0, 0); };
    auto toInitial = [] { GameManager::InitializeNewGame(); };
    // The order must match the enum's numbers, INITIAL 0, PAUSED 1, OVER 2 and PLAYING 3, because
    // the loop casts the state to an index.
    Op reach[4] = {toInitial, toPaused, toOver, toPlaying};  // indexed by LevelState
    const Case cases[] = {
        {"start from initial", LevelState::INITIAL, [] { GameManager::StartGame(); }, LevelState::PLAYING},
        {"start from over", LevelState::OVER, [] { GameManager::StartGame(false); }, LevelState::PLAYING},
        {"resume from paused", LevelState::PAUSED, [] { GameManager::ResumeGame(); }, LevelState::PLAYING},
        {"resume from over", LevelState::OVER, [] { GameManager::ResumeGame(); }, LevelState::PLAYING},
        {"resume from initial", LevelState::INITIAL, [] { GameManager::ResumeGame(); }, LevelState::PLAYING},
        {"pause from playing", LevelState::PLAYING, [] { GameManager::PauseGame(); }, LevelState::PAUSED},
        {"pause from over", LevelState::OVER, [] { GameManager::PauseGame(); }, LevelState::PAUSED},
        {"mode during play", LevelState::PLAYING, [] { GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER); }, LevelState::INITIAL},
        {"difficulty during play", LevelState::PLAYING, [] { GameManager::ChangeAIDifficulty(AIDifficulty::EASY); }, LevelState::INITIAL},
        {"new game from over", LevelState::OVER, [] { GameManager::InitializeNewGame(); }, LevelState::INITIAL},
        {"name keeps state", LevelState::PLAYING, [] { GameManager::ChangeLevelName("Reversi"); }, LevelState::PLAYING},
        {"win from playing", LevelState::PLAYING, [] { GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0); }, LevelState::OVER},
        {"draw from playing", LevelState::PLAYING, [] { GameManager::DeclareGamesDraw(1, 1, 0, 0); }, LevelState::OVER},
        {"win from initial", LevelState::INITIAL, [] { GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0); }, LevelState::INITIAL},
        {"win from paused", LevelState::PAUSED, [] { GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0); }, LevelState::PAUSED},
        {"draw from over", LevelState::OVER, [] { GameManager::DeclareGamesDraw(0, 0, 0, 0); }, LevelState::OVER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::Reset();
        reach[static_cast<int>(c.from)]();
        // Confirms the setup first, so a row fails here if its starting state was never reached
        // instead of blaming the operation.
        ASSERT_EQ(GameManager::levelState(), c.from);
        c.op();
        EXPECT_EQ(GameManager::levelState(), c.to);
        EXPECT_EQ(GameManager::IsPlaying(), c.to == LevelState::PLAYING);
    }
}

TEST_F(GameManagerTest, ChangeLevelNameSetsDisplayName) {
    GameManager::ChangeLevelName("ConnectFour");
    EXPECT_EQ(GameManager::levelName, "ConnectFour");
    // The display name is derived from the level name: a space goes before the inner capital and
    // none before the first letter.
    EXPECT_EQ(GameManager::levelDisplayName, "Connect Four");
}

// A mode change sends the state back to INITIAL, but neither it nor the following start puts the
// difficulty back to HARD.
TEST_F(GameManagerTest, DifficultyKeepsItsValueAfterwards) {
    GameManager::ChangeAIDifficulty(AIDifficulty::MEDIUM);
    GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    GameManager::StartGame();
    EXPECT_EQ(GameManager::aIDifficulty(), AIDifficulty::MEDIUM);
    EXPECT_EQ(GameManager::levelMode, LevelMode::TWO_PLAYER);
}

// --- declarations ---

TEST_F(GameManagerTest, OnlyTheFirstDeclarationCounts) {
    // The first declaration moves the state to OVER, and that alone turns the next two away.
    GameManager::StartGame();
    GameManager::DeclareGamesWinner(Player::PLAYER_1, 3, 1, 0, 0);
    GameManager::DeclareGamesWinner(Player::PLAYER_2, 1, 3, 0, 0);
    GameManager::DeclareGamesDraw(2, 2, 0, 0);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0].isDraw);
    EXPECT_EQ(dialogs[0].winner, Player::PLAYER_1);
    EXPECT_EQ(dialogs[0].scores, (std::array<int, 4>{3, 1, 0, 0}));
    // A win adds one to the seat's total, whatever the points of the match: the score here was 3
    // to 1.
    EXPECT_EQ(GlobalScoreSystem::GetBlueScore(), 1);
    EXPECT_EQ(GlobalScoreSystem::GetRedScore(), 0);
    EXPECT_TRUE(GameManager::isShowResult);
    // Refused attempts are recorded as well, each with the state it met, so the record shows why
    // it was refused.
    ASSERT_EQ(GameManager::declarations().size(), 3u);
    EXPECT_TRUE(GameManager::declarations()[0].accepted);
    EXPECT_FALSE(GameManager::declarations()[1].accepted);
    EXPECT_FALSE(GameManager::declarations()[2].accepted);
    EXPECT_EQ(GameManager::declarations()[1].stateBefore, LevelState::OVER);
    // lastResult is empty until a declaration is accepted, so test it before using the arrow.
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
    EXPECT_EQ(GameManager::presentedCount(), 1);
}

// Refused declarations still set isShowResult, so that flag alone does not prove a result exists.
// Check lastResult or the state for that.
TEST_F(GameManagerTest, DeclarationOutsidePlayingOnlyMarksTheResult) {
    struct Case { const char* what; void (*reach)(); };
    const Case cases[] = {
        {"before start", [] {}},
        {"paused", [] { GameManager::StartGame(); GameManager::PauseGame(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset also empties the record of declarations, otherwise the second row would count four
        // instead of two.
        GameManager::Reset();
        dialogs.clear();
        c.reach();
        GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0);
        GameManager::DeclareGamesDraw(0, 0, 0, 0);
        EXPECT_TRUE(GameManager::isShowResult);
        EXPECT_TRUE(dialogs.empty());
        EXPECT_FALSE(GameManager::lastResult());
        EXPECT_EQ(GameManager::presentedCount(), 0);
        EXPECT_EQ(GlobalScoreSystem::GetBlueScore(), 0);
        EXPECT_EQ(GameManager::declarations().size(), 2u);
    }
}

// A game may go on declaring every frame behind its result (a check that runs whatever the
// state): the record of attempts stays bounded, the newest kept, the result unchanged.
TEST_F(GameManagerTest, DeclaringEveryFrameBehindTheResultKeepsABoundedRecord) {
    GameManager::StartGame();
    // This is the one accepted declaration. It carries a delay of 1, and the driver is never
    // stepped, so the loop below runs with the result standing and its dialog still waiting.
    GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 36, 0, 0, 1);
    for (int frame = 0; frame < 30 * 600; ++frame) GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, frame, 0, 0, 1);
    ASSERT_EQ(GameManager::declarations().size(), GameManager::kDeclarationRecord);
    // The loop makes 18000 attempts with scores from 0 to 17999, so the last entry must hold
    // 17999.
    EXPECT_EQ(GameManager::declarations().back().scores[1], 30 * 600 - 1);
    // The accepted declaration was the oldest entry and has been pushed out, so the accepted
    // result must be kept apart from the record. That is why lastResult still gives 36.
    EXPECT_FALSE(GameManager::declarations().front().accepted);
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->scores[1], 36);
}

TEST_F(GameManagerTest, ResumeAfterOverLetsALaterDeclarationCount) {
    GameManager::StartGame();
    GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0);
    // Resuming from OVER goes back to PLAYING, which opens the manager for one more result.
    GameManager::ResumeGame();
    GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 2, 0, 0);
    EXPECT_EQ(dialogs.size(), 2u);
    // Two wins make 2. Adding up the declared points, 1 and 2, would have given 3.
    EXPECT_EQ(GlobalScoreSystem::GetRedScore(), 2);
}

TEST_F(GameManagerTest, WinCountingBySeat) {
    struct Case { Player winner; int blue; int red; };
    // Only the first two seats have a stored total. Wins by other seats are accepted but add to
    // neither, and so is a value outside the enum such as 9.
    const Case cases[] = {
        {Player::PLAYER_1, 1, 0}, {Player::PLAYER_2, 0, 1}, {Player::PLAYER_3, 0, 0},
        {Player::PLAYER_4, 0, 0}, {Player::PLAYER_5, 0, 0}, {static_cast<Player>(9), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.winner));
        // Totals are kept in the preferences and read through the setting session, so both are
        // cleared to start each row from zero.
        engine::Prefs::DeleteAll();
        Orvex::GameSettingManager::ResetSession();
        GameManager::Reset();
        GameManager::StartGame();
        GameManager::DeclareGamesWinner(c.winner, 0, 0, 0, 0);
        EXPECT_EQ(GlobalScoreSystem::GetBlueScore(), c.blue);
        EXPECT_EQ(GlobalScoreSystem::GetRedScore(), c.red);
    }
}

TEST_F(GameManagerTest, DrawCountsNoWinAndReachesTheDialog) {
    GameManager::levelMode = LevelMode::FOUR_PLAYER;
    GameManager::StartGame();
    // The fifth argument is the delay, and -1 means at once, so the dialog can be checked without
    // stepping. The last one sets force4Player.
    GameManager::DeclareGamesDraw(2, 2, 1, 0, -1, true);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].isDraw);
    EXPECT_TRUE(dialogs[0].force4Player);
    EXPECT_EQ(dialogs[0].levelMode, LevelMode::FOUR_PLAYER);
    EXPECT_EQ(dialogs[0].scores, (std::array<int, 4>{2, 2, 1, 0}));
    EXPECT_EQ(GlobalScoreSystem::GetBlueScore() + GlobalScoreSystem::GetRedScore(), 0);
}

TEST_F(GameManagerTest, WinsAreStoredUnderTheSettingKeys) {
    for (int i = 0; i < 3; ++i) {
        // From the second round on, this start brings the state from OVER back to PLAYING. Without
        // it only the first win would count.
        GameManager::StartGame();
        // Rounds 0 and 2 go to blue and round 1 to red, hence the totals 2 and 1.
        GameManager::DeclareGamesWinner(i == 1 ? Player::PLAYER_2 : Player::PLAYER_1, 0, 0, 0, 0);
    }
    using Orvex::GameSettingManager;
    // Totals are stored as text under a key built by StoredKey, so changing that key or the "GSS_"
    // names would lose the scores players already have.
    EXPECT_EQ(engine::Prefs::GetString(GameSettingManager::StoredKey("SettingKey", "GSS_BlueScore")), "2");
    EXPECT_EQ(engine::Prefs::GetString(GameSettingManager::StoredKey("SettingKey", "GSS_RedScore")), "1");
    // a new run reads them back
    GameSettingManager::ResetSession();
    EXPECT_EQ(GlobalScoreSystem::GetBlueScore(), 2);
    EXPECT_EQ(GlobalScoreSystem::GetRedScore(), 1);
}

TEST_F(GameManagerTest, StoredScoreThatIsNoNumberCountsAsZero) {
    engine::Prefs::SetString(Orvex::GameSettingManager::StoredKey("SettingKey", "GSS_BlueScore"), "lots");
    // The text was written behind the session's back, so the session is reset to make the next
    // read come from the preferences.
    Orvex::GameSettingManager::ResetSession();
    EXPECT_EQ(GlobalScoreSystem::GetBlueScore(), 0);
    GlobalScoreSystem::ReportWinner(Player::PLAYER_1);
    // The unreadable text counted as 0, so the first win gives 1, and counting goes on normally
    // from there.
    EXPECT_EQ(GlobalScoreSystem::GetBlueScore(), 1);
}

// --- delay ---

TEST_F(GameManagerTest, DelayReachesTheDialogAfterThatMuchGameTime) {
    struct Case { float delay; bool atOnce; };
    // Zero and negative delays both present the dialog inside the declaring call. Positive ones
    // leave it waiting.
    const Case cases[] = {{-1, true}, {0, true}, {1.5f, false}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        GameManager::Reset();
        dialogs.clear();
        GameManager::StartGame();
        GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, c.delay);
        EXPECT_EQ(dialogs.size(), c.atOnce ? 1u : 0u);
        if (c.atOnce) continue;
        // The result is available at once and carries its delay. Only the dialog waits.
        ASSERT_TRUE(GameManager::lastResult());
        EXPECT_FLOAT_EQ(GameManager::lastResult()->delay, c.delay);
        double start = engine::Time::time;
        ASSERT_TRUE(driver.WaitUntil([&] { return !dialogs.empty(); }, 200));
        // Time advances in whole frames, so the dialog can come slightly off the exact moment, and
        // two frames are allowed for that.
        EXPECT_NEAR(engine::Time::time - start, c.delay, 2 * driver.frameSeconds);
        EXPECT_EQ(dialogs.size(), 1u);
    }
}

TEST_F(GameManagerTest, DelayedDialogUsesTheModeOfThatMoment) {
    GameManager::StartGame();
    GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, 1.5f);
    // The mode is assigned directly while the dialog waits. The dialog then reports TWO_PLAYER, so
    // the mode is read when the dialog is presented, not when the result is declared.
    GameManager::levelMode = LevelMode::TWO_PLAYER;
    driver.StepSeconds(2);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].levelMode, LevelMode::TWO_PLAYER);
}

TEST_F(GameManagerTest, SceneChangeDropsTheDelayedDialog) {
    GameManager::StartGame();
    GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, 1);
    ASSERT_TRUE(driver.LoadScene("GMOther"));
    // Two seconds outlast the delay of one, so a dialog that had survived the scene change would
    // have shown by now.
    driver.StepSeconds(2);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(GameManager::presentedCount(), 0);
    EXPECT_EQ(GameManager::levelState(), LevelState::OVER);  // the result itself stands
}

// --- tournament path ---

TEST_F(GameManagerTest, TournamentShowsItsBannerAndIgnoresTheDelay) {
    struct Case { bool draw; Player winner; const char* text; engine::Color color; Player handOn; };
    // The colour and handOn follow the winner. A draw has no winner: it takes player 1's colour
    // and hands on PLAYER_3, the same value as a yellow win, so handOn alone does not reveal a
    // draw. The winner in the draw row is never passed on.
    const Case cases[] = {
        {false, Player::PLAYER_1, "BLUE WINS", Theme::PLAYER1_COLOR, Player::PLAYER_1},
        {false, Player::PLAYER_2, "RED WINS", Theme::PLAYER2_COLOR, Player::PLAYER_2},
        {false, Player::PLAYER_3, "YELLOW WINS", Theme::PLAYER3_COLOR, Player::PLAYER_3},
        {true, Player::PLAYER_5, "DRAW", Theme::PLAYER1_COLOR, Player::PLAYER_3},
    };
    GameManager::inTournamentMode = [] { return true; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        banners.clear();
        GameManager::StartGame();
        if (c.draw) GameManager::DeclareGamesDraw(1, 1, 0, 0, 2);
        else GameManager::DeclareGamesWinner(c.winner, 1, 0, 0, 0, 2);
        // The declaration had a delay of 2 and no frame has run since, so the banner was shown
        // inside the call.
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(banners[0].text, c.text);
        EXPECT_EQ(banners[0].color, c.color);
        EXPECT_EQ(banners[0].handOn, c.handOn);
    }
    // Steps past that delay to show that no dialog follows the banner later.
    driver.StepSeconds(3);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(GlobalScoreSystem::GetRedScore(), 1);  // tournament wins count too
}

// --- banner ad and loading indicator ---

// The unit ids come from the settings; the built-in ones when none is set.
TEST_F(GameManagerTest, PlayBannerUnitIdsAreASetting) {
    EXPECT_EQ(GameManager::PlayBannerUnitIDs(), (std::array<std::string, 2>{"banner_play_bottom", "banner_play_bottom_alt"}));
    engine::Settings::Set("play_banner_unit_id_1", "unit-a");
    engine::Settings::Set("play_banner_unit_id_2", "unit-b");
    EXPECT_EQ(GameManager::PlayBannerUnitIDs(), (std::array<std::string, 2>{"unit-a", "unit-b"}));
    // Starting a game requests the play banner and hands over a chooser, which picks a unit id
    // from the ads that are ready.
    GameManager::StartGame(false);
    ASSERT_TRUE(Orvex::AdsValtor::lastBannerChooser);
    // unit-a is not among the ready ads, so the choice falls to unit-b. The built-in id is ready
    // too but is passed over, since the settings have replaced it.
    EXPECT_EQ(Orvex::AdsValtor::lastBannerChooser({Orvex::AdInfo::Ready("banner_play_bottom"), Orvex::AdInfo::Ready("unit-b")}), "unit-b");
    EXPECT_EQ(Orvex::AdsValtor::lastBannerChooser({Orvex::AdInfo::Ready("unit-a"), Orvex::AdInfo::Ready("unit-b")}), "unit-a");
    // SetUp and TearDown make no call that clears the settings, so the test removes its own ids,
    // which would otherwise replace the built-in ones in tests that expect those.
    engine::Settings::Clear();
}

TEST_F(GameManagerTest, StartShowsBannerAndDismissesIndicatorWhenAsked) {
    auto rec = std::make_shared<Recorder>();
    Orvex::MessageQueue::Subscribe(GameManager::kLoadingIndicatorDismissChannel, rec);
    // The argument says whether to dismiss the loading indicator. With false the banner is
    // requested but no message is sent.
    GameManager::StartGame(false);
    EXPECT_TRUE(rec->got.empty());
    EXPECT_EQ(Orvex::AdsValtor::showedBanner, 1);
    ASSERT_TRUE(Orvex::AdsValtor::lastBannerChooser);
    EXPECT_EQ(Orvex::AdsValtor::lastBannerChooser({Orvex::AdInfo::Ready("other"), Orvex::AdInfo::Ready("banner_play_bottom_alt")}),
              "banner_play_bottom_alt");
    GameManager::StartGame(true);
    // The message arrives within the call, with no frame in between.
    ASSERT_EQ(rec->got.size(), 1u);
    EXPECT_EQ(rec->got[0], "LoadingIndicatorDismissChannel:Dismiss");
    GameManager::DeclareGamesDraw(0, 0, 0, 0);
    // The end of the match takes the banner down, and a single declaration is enough after two
    // starts.
    EXPECT_EQ(Orvex::AdsValtor::showedBanner, 0);
}

}  // namespace
