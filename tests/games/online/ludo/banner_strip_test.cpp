// Ludo on one device and online against the substitute keeps the banner ad strip along the bottom
// edge off the board, the bottom dice, the own name chip, timer and turn banner, and the result
// panel's buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/ludo/LudoGameManager.h"
#include "tests/games/online/ludo/LudoOnlineSupport.h"
#include "tests/support/BannerStrip.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Ludo;

namespace {

// Runs two parameterised suites, each test once per width and height pair in kBannerScreens. The
// first loads the one-device scene in two seat modes and measures it at rest and in mid-roll; the
// second plays an online game by taps until its result panel shows. Both fixtures set the screen
// size before a scene is loaded, and the scripted faces are static, so they are cleared around
// each test.
constexpr DiceColor kBlue = DiceColor::Blue;

class LudoBannerStripTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        GameManager::Reset();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        RegisterLudo();
        PlayerDice::nextFaces.clear();
        driver.SetScreen(GetParam().first, GetParam().second);
    }
    void TearDown() override {
        PlayerDice::nextFaces.clear();
        GameManager::Reset();
        Orvex::AudioAgent::Ops() = {};
    }
    testsupport::Driver driver;
};

// Two seats and four: with four, both bottom corners hold a die.
TEST_P(LudoBannerStripTest, TheBoardAndTheBottomDiceClearTheStrip) {
    for (LevelMode mode : {LevelMode::TWO_PLAYER, LevelMode::FOUR_PLAYER}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // GameManager's state is static, so without this the second mode could start from what the
        // first one left.
        GameManager::Reset();
        GameManager::levelMode = mode;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        LudoGameManager* m = LudoGameManager::Instance.get();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 300));
        driver.Step(2);
        testsupport::ExpectAllClearOfBannerStrip({});
        // the die while it rolls, and the pointer beside it
        driver.TapWorld(m->DieOf(kBlue)->transform()->position());
        // A roll shows its face after about 2.3 s, so half a second after the tap the die is still
        // rolling.
        driver.StepSeconds(0.5);
        testsupport::ExpectAllClearOfBannerStrip({});
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LudoBannerStripTest, ::testing::ValuesIn(testsupport::kBannerScreens), testsupport::ScreenSizeName);

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class LudoOnlineBannerStripTest : public ludotest::LudoOnlineTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        ludotest::LudoOnlineTest::SetUp();
        driver.SetScreen(GetParam().first, GetParam().second);
    }
};

TEST_P(LudoOnlineBannerStripTest, DiceTimerNameChipsAndResultButtonsClearTheStrip) {
    // The smaller id plays Blue and starts, so 100 against 101 gives the local player the first
    // turn. An ASSERT inside LoadRoom leaves only that helper; the wrapper ends the test too,
    // before a null m is used.
    ASSERT_NO_FATAL_FAILURE(LoadRoom(100, 101, true));
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    driver.Step(2);
    {
        SCOPED_TRACE("own turn");
        testsupport::ExpectAllClearOfBannerStrip({"BluePlayer", "Countdown", "YourTurn"});
    }
    int frames = 0;
    // The frame limit turns a stalled game into a failure below instead of an endless loop.
    while (!m->room.isShowedResult && frames < 300000) {
        if (m->color == kBlue && m->canClick && !m->isMoving && !Die(kBlue)->IsRolling()) {
            if (m->canRoll) {
                driver.TapWorld(Die(kBlue)->transform()->position());
            } else if (m->canMoveOnTurn && !m->rollUsed) {
                Dice* pick = nullptr;
                for (int i = 0; i < 4 && !pick; ++i) {
                    Dice* d = Token(kBlue, i);
                    // With a 5 rolled, a token four cells from home is skipped, as 5 would pass
                    // kLastIndex; a token in base counts only while canSpawnStartPos is set.
                    if ((d->canMove && d->pos + m->diceCount <= kLastIndex) || (d->canSpawn && m->canSpawnStartPos)) pick = d;
                }
                // With no usable token nothing is tapped, and the turn passes by itself.
                if (pick) driver.TapWorld(pick->transform()->position());
            }
        }
        driver.Step(1);
        ++frames;
    }
    ASSERT_TRUE(m->room.isShowedResult) << "no result after " << frames << " frames";
    driver.StepSeconds(1);
    SCOPED_TRACE("result");
    const std::string title = ResultTitle();
    // No faces are scripted, so either side may win, but a connection failure title does not
    // count.
    EXPECT_TRUE(title == "YOU WIN" || title == "YOU LOSE") << title;
    for (const char* name : {"Rematch", "Home"}) EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
}

INSTANTIATE_TEST_SUITE_P(Screens, LudoOnlineBannerStripTest, ::testing::ValuesIn(testsupport::kBannerScreens), testsupport::ScreenSizeName);

}  // namespace
