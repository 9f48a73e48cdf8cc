// The online sea battle against the substitute keeps the banner ad strip along the bottom edge off
// the own grid, the placement buttons, the own name chip and timer, and the result panel's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "games/online/room/GameOverOnline.h"
#include "games/online/sea_battle/CellShipBattle.h"
#include "games/online/sea_battle/GridBattleshipOnline.h"
#include "games/online/sea_battle/SceneValues.h"
#include "games/online/sea_battle/ShipShipBattle.h"
#include "games/online/sea_battle/scene.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/online/room/RoomTestSupport.h"
#include "tests/support/BannerStrip.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::SeaBattle;

namespace {

// Plays one online match on each screen size and measures the widgets against the strip at three
// moments: during placement, during the attack and on the result panel. The fixture prepares the
// static state and the screen before the scene loads, and the test then waits for each phase
// before measuring. Blue's shots are aimed with the red fleet's real cells, which brings the match
// to a win and so to the result panel.
class BattleShipOnlineBannerStripTest : public roomtest::OnlineRoomTest,
                                        public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        OnlineRoomTest::SetUp();
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        RegisterBattleShip();
        GameManager::levelMode = LevelMode::ONLINE_PLAYER;
        GameManager::levelName = SceneValues::kSceneName;
        // Set before the scene is loaded, so the layout is made for this screen size.
        driver.SetScreen(GetParam().first, GetParam().second);
    }
    // Gathers the conditions for a local shot to count. The firing loop depends on it, since a tap
    // at any other time would use up a target without a shot.
    bool LocalMayFire() {
        return m->isPlayer1sTurn && m->isAttackPhase && !m->isPrepare && !m->LocalShotBlocked() && !m->AnyShellFlying();
    }

    GridBattleshipOnline* m = nullptr;
};

TEST_P(BattleShipOnlineBannerStripTest, PlacementAttackAndResultClearTheStrip) {
    Profile();
    ApiConnector::Instance()->userId = "4";
    ApiConnector::Instance()->roomId = "4___5";
    // Has to be on before the load, so the match starts against the substitute and needs no second
    // player.
    SocketManagerVexa::Instances()->isFakeOnline = true;
    ASSERT_TRUE(driver.LoadScene(SceneValues::kOnlineSceneName));
    m = GridBattleshipOnline::Instances.get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 400));
    driver.Step(2);
    {
        SCOPED_TRACE("placement");
        testsupport::ExpectAllClearOfBannerStrip({"BtnRandomBlue", "BluePlayer", "Countdown"});
        ASSERT_TRUE(driver.ClickUI("BtnRandomBlue"));
        driver.Step(2);
        // Measured again because the save button appears only once a complete fleet lies on the
        // grid.
        testsupport::ExpectAllClearOfBannerStrip({"BtnRandomBlue", "BtnSaveBlue"});
    }
    ASSERT_TRUE(driver.ClickUI("BtnSaveBlue"));
    ASSERT_TRUE(driver.WaitUntil([this] { return m->isAttackPhase && !m->waitRedPlayer->activeSelf(); }, 300));
    driver.StepSeconds(1);
    {
        SCOPED_TRACE("attack");
        testsupport::ExpectAllClearOfBannerStrip({"BluePlayer", "Countdown", "BlueTurn"});
    }
    std::vector<Cell> targets;
    for (const auto& go : m->listShipRed)
        for (Cell c : go->GetComponent<ShipShipBattle>()->listCell) targets.push_back(c);
    size_t next = 0;
    engine::Transform* red = m->listCellRed.get();
    // The condition is polled, and it also plays: when a shot is allowed it fires at the next ship
    // cell, otherwise it just lets time pass. The result ends the wait, and the length check keeps
    // the index inside the list.
    ASSERT_TRUE(driver.WaitUntil([&] {
        if (m->room.isShowedResult) return true;
        if (LocalMayFire() && next < targets.size()) {
            const Cell c = targets[next++];
            // The cells are children in one flat list with y running fastest: with a width of 7,
            // (2, 3) is child 2 * 7 + 3 = 17.
            driver.TapWorld(red->GetChild(c.x * kGridWidth + c.y)->position());
        }
        return false;
    }, 60000));
    driver.StepSeconds(1);
    SCOPED_TRACE("result");
    EXPECT_EQ(m->gameOverOnline->winnerTitle->text, "YOU WIN");
    for (const char* name : {"Rematch", "Home"}) EXPECT_TRUE(testsupport::UiClearOfBannerStrip(name));
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleShipOnlineBannerStripTest, ::testing::ValuesIn(testsupport::kBannerScreens),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& screen) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are joined by an x; 720 and 1280 would give 720x1280.
                             return std::to_string(screen.param.first) + "x" + std::to_string(screen.param.second);
                         });

}  // namespace
