// The duel played headless through the hub contract: two people on their action keys, a person
// on the mouse against the computer, false shots and their points, the walk-in, and the pause.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "games/action/duel/DuelBoard.h"
#include "games/action/duel/DuelLevelManager.h"
#include "games/action/duel/SceneValues.h"
#include "games/action/duel/rules/DuelRules.h"
#include "games/action/duel/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Duel;

namespace {

class DuelTest : public actiontest::DuelScene {
protected:
    DuelTest() : DuelScene(7) {}
    void Start(LevelMode mode) {
        RegisterDuel();
        Load(SceneValues::kSceneName, mode);
        driver->Step(1);
        ASSERT_NE(M(), nullptr);
    }
    static DuelLevelManager* M() {
        engine::GameObject* g = engine::GameObject::Find("DuelLevelManager");
        return g ? g->GetComponent<DuelLevelManager>() : nullptr;
    }
    static bool Over() { return GameManager::lastResult().has_value(); }
    static bool OnShoot() { return M()->currentWord == kShoot; }
    static bool OnOtherWord() { return M()->currentWord != kShoot && DuelRules::IsLiveWord(M()->currentWord); }
    void WaitFor(const std::function<bool()>& word) { ASSERT_TRUE(driver->WaitUntilSeconds(word, 60)); }
    // The seats' action keys pressed in the same frame.
    void Keys(bool blue, bool red) {
        if (blue) driver->KeyDown(engine::KeyCode::Space);
        if (red) driver->KeyDown(engine::KeyCode::Return);
        driver->Step(2);
        if (blue) driver->KeyUp(engine::KeyCode::Space);
        if (red) driver->KeyUp(engine::KeyCode::Return);
        driver->Step(2);
    }
    int Shots() const { return plays.count(M()->gunShot.get()) ? plays.at(M()->gunShot.get()) : 0; }
};

TEST_F(DuelTest, TwoPeopleOnTheirKeysToThreeByGoodShots) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_EQ(M()->currentWord, kReady);
    EXPECT_FALSE(GameManager::IsPlaying()) << "no word is live during the walk-in";
    EXPECT_TRUE(M()->animator1->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // taps during the walk-in and count-down do nothing
    Keys(true, true);
    EXPECT_EQ(Shots(), 0);
    driver->StepSeconds(1.6);
    EXPECT_NEAR(M()->player1->position().y, -DuelLevelManager::kMarkY, 1e-3f);
    EXPECT_NEAR(M()->player2->position().y, DuelLevelManager::kMarkY, 1e-3f);
    EXPECT_TRUE(M()->animator2->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // each new word pops and slides the board's panels out and back in
    WaitFor(OnOtherWord);
    EXPECT_GT(plays[M()->commander->popSound.get()], 0);
    auto* panel = M()->commander->rectTransforms[0].get();
    driver->Step(3);
    EXPECT_NE(panel->anchoredPosition().x, 0) << "sliding";
    driver->StepSeconds(0.4);
    EXPECT_EQ(panel->anchoredPosition().x, 0);
    EXPECT_EQ(M()->commander->texts[1]->text, M()->currentWord) << "both panels read the word";

    // first exchange: both press at once on "Shoot": one shot counts
    WaitFor(OnShoot);
    EXPECT_TRUE(GameManager::IsPlaying());
    const int vibrations = engine::Vibration::Count();
    Keys(true, true);
    EXPECT_EQ(M()->player1Score + M()->player2Score, 1);
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(M()->currentWord, kNone);
    EXPECT_FALSE(GameManager::IsPlaying());
    EXPECT_GT(engine::Vibration::Count(), vibrations);
    const bool blueFirst = M()->player1Score == 1;
    // the one shot at wears the pulsing X
    engine::Transform* mark = blueFirst ? M()->xController->btop.get() : M()->xController->bbottom.get();
    EXPECT_TRUE(mark->gameObject()->activeSelf());

    // then blue alone; a pause mid-word holds the word and the shot
    int exchanges = 0;
    while (!Over() && exchanges < 10) {
        WaitFor(OnShoot);
        ++exchanges;
        if (exchanges == 1) {
            actiontest::OpenPause(*driver);
            const std::string word = M()->currentWord;
            driver->StepSeconds(6);
            EXPECT_EQ(M()->currentWord, word) << "the words hold under the pause";
            Keys(true, false);
            EXPECT_EQ(M()->currentWord, word) << "the dialog takes the keys";
            actiontest::ClosePause(*driver);
        }
        Keys(true, false);
    }
    ASSERT_TRUE(Over());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores[0], 3);
    EXPECT_EQ(r.scores[1], blueFirst ? 0 : 1);
    EXPECT_EQ(r.delay, DuelLevelManager::kResultDelay);
    // the duel stays still behind the result
    driver->StepSeconds(2);
    EXPECT_EQ(M()->currentWord, kNone);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(DuelTest, TwoFalseShotsByOneSideScoreForTheOtherAndAGoodShotClears) {
    Start(LevelMode::TWO_PLAYER);
    auto light = [](int i) { return M()->penaltyController->srs[static_cast<size_t>(i)]->sprite; };
    const auto on = M()->penaltyController->onSprite;
    // red fires on a wrong word: one pending false shot, light "2"
    WaitFor(OnOtherWord);
    Keys(false, true);
    EXPECT_EQ(M()->penalty, 1);
    EXPECT_EQ(light(2), on);
    EXPECT_TRUE(M()->xController->btop->gameObject()->activeSelf()) << "the false shooter's mark";
    // blue does too: they cancel
    WaitFor(OnOtherWord);
    Keys(true, false);
    EXPECT_EQ(M()->penalty, 0);
    EXPECT_NE(light(0), on);
    EXPECT_EQ(M()->player1Score + M()->player2Score, 0);
    // red twice: a point for blue
    WaitFor(OnOtherWord);
    Keys(false, true);
    WaitFor(OnOtherWord);
    Keys(false, true);
    EXPECT_EQ(M()->player1Score, 1);
    EXPECT_EQ(M()->penalty, 0);
    EXPECT_NE(light(2), on);
    // blue once, then a good shot by red clears it
    WaitFor(OnOtherWord);
    Keys(true, false);
    EXPECT_EQ(M()->penalty, -1);
    EXPECT_EQ(light(0), on);
    WaitFor(OnShoot);
    Keys(false, true);
    EXPECT_EQ(M()->player2Score, 1);
    EXPECT_EQ(M()->penalty, 0);
    EXPECT_NE(light(0), on);
    // blue twice more, twice: red reaches 3 through false shots
    for (int i = 0; i < 4; ++i) {
        WaitFor(OnOtherWord);
        Keys(true, false);
    }
    ASSERT_TRUE(Over());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
    EXPECT_EQ(GameManager::lastResult()->scores[0], 1);
    EXPECT_EQ(GameManager::lastResult()->scores[1], 3);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(DuelTest, AResumedWalkInLeavesReadyNoLiveWord) {
    Start(LevelMode::TWO_PLAYER);
    // whatever sets the hub playing during the walk-in, "Ready" is no word to shoot on
    GameManager::ResumeGame();
    driver->Tap(Half(false));
    driver->Step(1);
    EXPECT_EQ(M()->penalty, 0);
    EXPECT_EQ(M()->currentWord, kReady);
    EXPECT_EQ(Shots(), 0);
}

TEST_F(DuelTest, AFingerHeldThroughTheCountDownFiresOnTheFirstWord) {
    Start(LevelMode::TWO_PLAYER);
    driver->TouchDown(0, Half(false));
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return M()->currentWord != kReady; }, 10));
    // the shot comes in the first frame that reads the word
    if (M()->currentWord != kNone) driver->Step(1);
    EXPECT_EQ(M()->currentWord, kNone);
    EXPECT_EQ(Shots(), 1);
    EXPECT_TRUE(M()->penalty == -1 || M()->player1Score == 1);
    driver->TouchUp(0, Half(false));
}

TEST_F(DuelTest, AgainstTheComputerAQuickMouseWinsAndTheTopHalfIsNotThePersons) {
    Start(LevelMode::VS_COMPUTER);
    int exchanges = 0;
    while (!Over() && exchanges < 20) {
        WaitFor(OnShoot);
        ++exchanges;
        // the top half is the computer's
        driver->Tap(Half(true));
        driver->Step(1);
        EXPECT_EQ(M()->currentWord, kShoot);
        // within 0.5 s of "Shoot" the person always beats the computer
        driver->Click(Half(false));
        driver->Step(1);
    }
    ASSERT_TRUE(Over());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores[0], 3);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(DuelTest, AgainstTheComputerAnIdlePersonLosesToItsShots) {
    Start(LevelMode::VS_COMPUTER);
    // each "Shoot" the computer fires 0.5 to 2 s on; now and then a false shot of its own
    WaitFor(OnShoot);
    driver->StepSeconds(0.45);
    EXPECT_EQ(M()->currentWord, kShoot) << "no computer shot within 0.5 s";
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 240));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.scores[1] >= 3 ? Player::PLAYER_2 : Player::PLAYER_1, r.winner);
    EXPECT_EQ(std::max(r.scores[0], r.scores[1]), 3);
}

}  // namespace
