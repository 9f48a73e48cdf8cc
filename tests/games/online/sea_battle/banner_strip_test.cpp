// The sea battle on one device keeps the banner ad strip along the bottom edge off its lower grid,
// trays, cannon and buttons while either seat places and during the attack, and keeps the red
// grid clear of the hub's pause button on a tall phone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/sea_battle/GridBattleship.h"
#include "games/online/sea_battle/SceneValues.h"
#include "games/online/sea_battle/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::SeaBattle;

namespace {

// Runs the battle scene on one device at each banner screen size and measures drawn boxes in
// screen space. Each test goes through LoadAndStart, which loads the scene, keeps its
// GridBattleship in `m` and waits for play to begin; the tests then click through placement by
// button name and wait on `m->isAttackPhase`. One test checks the banner strip in each phase with
// two players, the other checks the pause button against blue's tray and the red grid in a
// computer match.
class BattleShipBannerStripTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    // Game state, widget templates and the scene's registration are global, so they are set up
    // afresh for each test. The screen size comes from the parameter, first as width and second as
    // height in the test's name, and is set before any scene loads.
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        engine::EventSystem::Install();
        GameManager::Reset();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        RegisterBattleShip();
        driver.SetScreen(GetParam().first, GetParam().second);
    }
    void TearDown() override {
        GameManager::Reset();
        // Assigning an empty value drops whatever audio hooks a test left in this shared object,
        // so the next test does not inherit them.
        Orvex::AudioAgent::Ops() = {};
    }
    // Mode and level name are written before the load, so the scene starts with them in place. The
    // ASSERT macros return only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void LoadAndStart(LevelMode mode) {
        GameManager::levelMode = mode;
        GameManager::levelName = SceneValues::kSceneName;
        ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
        m = GridBattleship::Instances.get();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 400));
        // Only the two-player path clicks a ready button here; a computer match goes on to
        // placement without it.
        if (mode == LevelMode::TWO_PLAYER) {
            ASSERT_TRUE(driver.ClickUI("BtnReady"));
        }
        driver.Step(2);
    }
    // Everything the world draws (grids, ships, trays, cannons, panels) and the named buttons
    // and labels that are shown.
    // Every drawn part of the red grid's board: its water cells and its ships.
    engine::Rect RedGridBox() {
        // EXPECT is used because a fatal ASSERT cannot return from a function with a result; the
        // null check below then ends the helper early.
        const engine::GameObject* board = engine::GameObject::Find("RedBoard");
        EXPECT_NE(board, nullptr);
        engine::Rect box{};
        bool first = true;
        if (!board) return box;
        for (const engine::SpriteRenderer* r : board->GetComponentsInChildren<engine::SpriteRenderer>()) {
            const engine::Rect b = testsupport::ScreenBoxOf(r);
            // The first sprite's box replaces the default one instead of being merged with it, so
            // the starting value cannot stretch the result. Boxes spanning x 100..200 and 180..300
            // give 100..300.
            box = first ? b : engine::Rect::MinMaxRect(std::min(box.xMin(), b.xMin()), std::min(box.yMin(), b.yMin()),
                                                       std::max(box.xMax(), b.xMax()), std::max(box.yMax(), b.yMax()));
            first = false;
        }
        return box;
    }

    testsupport::Driver driver;
    // Not owned: it points at the loaded scene's instance and stays null until LoadAndStart has
    // run.
    GridBattleship* m = nullptr;
};

TEST_P(BattleShipBannerStripTest, BothPlacementsAndTheAttackClearTheStrip) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::TWO_PLAYER));
    {
        // The trace lives until the closing brace, so only failures inside this block are labelled
        // with blue's placement.
        SCOPED_TRACE("blue places");
        testsupport::ExpectAllClearOfBannerStrip({"BtnRandomBlue", "BlueTurn"});
        ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
        driver.Step(2);
        testsupport::ExpectAllClearOfBannerStrip({"BtnRandomBlue", "BtnSaveBlue"});
    }
    ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
    // Saving blue's fleet hands the device to red, so the test waits for red's intro to exist
    // before clicking ready a second time.
    ASSERT_TRUE(driver.WaitUntil([] { return engine::GameObject::Find("IntroRed") != nullptr; }, 200));
    ASSERT_TRUE(driver.ClickUI("BtnReady"));
    driver.StepSeconds(1.8);
    {
        SCOPED_TRACE("red places");
        ASSERT_TRUE(driver.ClickUI("BtnRandomRed"));
        driver.Step(2);
        testsupport::ExpectAllClearOfBannerStrip({"BtnRandomRed", "BtnSaveRed"});
    }
    ASSERT_TRUE(driver.ClickUI("BtnSaveRed"));
    // The attack phase starts only after red has saved too; the flag is polled, then 1.5 more
    // seconds run before anything is measured.
    ASSERT_TRUE(driver.WaitUntil([this] { return m->isAttackPhase; }, 300));
    driver.StepSeconds(1.5);
    SCOPED_TRACE("attack");
    testsupport::ExpectAllClearOfBannerStrip({"BlueTurn"});
}

// Against the computer only blue's fleet is placed by clicks, so saving it leads straight to the
// wait for the attack. The tray is measured during placement and the red grid during the attack.
TEST_P(BattleShipBannerStripTest, TheUpperTrayAndTheRedGridStayClearOfThePauseButton) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(LevelMode::VS_COMPUTER));
    const engine::GameObject* pauseButton = engine::GameObject::Find("PauseButton");
    ASSERT_NE(pauseButton, nullptr);
    const engine::GameObject* tray = engine::GameObject::Find("BgListShipBlue");
    ASSERT_NE(tray, nullptr);
    const engine::Rect trayBox = testsupport::ScreenBoxOf(tray->GetComponent<engine::SpriteRenderer>());
    // The pause button is a UI element, so its box comes from its RectTransform, while the tray's
    // comes from its sprite; both are screen boxes and can be compared. The cast is unchecked and
    // relies on the button having a RectTransform.
    EXPECT_FALSE(testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(pauseButton->transform())).Overlaps(trayBox))
        << "blue's tray reaches up to y " << trayBox.yMax() << " and right to x " << trayBox.xMax();
    ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
    ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
    ASSERT_TRUE(driver.WaitUntil([this] { return m->isAttackPhase; }, 300));
    driver.StepSeconds(1.5);
    // The button is looked up and measured again, so the second check uses its state in the attack
    // phase.
    const engine::GameObject* pause = engine::GameObject::Find("PauseButton");
    ASSERT_NE(pause, nullptr);
    const engine::Rect button = testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(pause->transform()));
    const engine::Rect grid = RedGridBox();
    EXPECT_FALSE(button.Overlaps(grid)) << "pause button x " << button.xMin() << ".." << button.xMax() << " y " << button.yMin()
                                        << ".." << button.yMax() << ", red grid x " << grid.xMin() << ".." << grid.xMax() << " y "
                                        << grid.yMin() << ".." << grid.yMax();
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleShipBannerStripTest, ::testing::ValuesIn(testsupport::kBannerScreens),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& screen) {
                             // GoogleTest needs unique parameter names without punctuation, hence
                             // the plain "x": a pair of 1080 and 2400 becomes "1080x2400".
                             return std::to_string(screen.param.first) + "x" + std::to_string(screen.param.second);
                         });

}  // namespace
