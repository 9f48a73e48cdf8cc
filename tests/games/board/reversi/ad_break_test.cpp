// An in-game ad break as a person meets it: the count-down at 115 s leads to an interstitial
// card that takes the board's taps and stops the clock, closes with its button and leaves the
// game where it stood.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Sdk.h"
#include "games/board/reversi/BoardScript.h"
#include "games/board/reversi/SceneValues.h"
#include "games/board/reversi/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "services/ads/AdCardLayer.h"
#include "services/ads/AdsValtor.h"
#include "services/ads/Placements.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Reversi;

namespace {

TEST(ReversiAdBreak, CountDownCardBlocksTheBoardAndClosesWithItsButton) {
    // TapWorld is given world positions below, so the static projection hook has to be in place
    // before the first tap. Here it is the main camera's own projection.
    testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
    GameManager::Reset();
    UICountDown::ResetCache();
    RegisterWidgetTemplates();
    RegisterReversi();
    Orvex::AdCardLayer::Install();
    testsupport::Driver driver;
    driver.SetAdsFill(true);
    GameManager::levelMode = LevelMode::TWO_PLAYER;
    GameManager::levelName = SceneValues::kSceneName;
    ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
    auto* board = engine::FindObjectOfType<BoardScript>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 200));
    auto& med = dynamic_cast<engine::sdk::AdMediationStandIn&>(engine::sdk::Sdk::Mediation());
    auto& net = dynamic_cast<engine::sdk::AdNetworkStandIn&>(engine::sdk::Sdk::Network());

    // the collapsible banner is up and the framework banner is kept down
    driver.Step(5);
    ASSERT_EQ(net.VisibleBanners().size(), 1u);
    EXPECT_TRUE(net.VisibleBanners()[0].collapsible());
    EXPECT_EQ(Orvex::AdsValtor::showedBanner, 0);

    // Instances is tested before it is followed, since the count-down object may not exist yet.
    // The limit of 30 * 120 leaves room beyond the 115 seconds checked next.
    ASSERT_TRUE(driver.WaitUntil([] { return AdsInGame::Instances && AdsInGame::Instances->gameObject()->activeSelf(); }, 30 * 120));
    EXPECT_GE(engine::Time::realtimeSinceStartup, 115);
    ASSERT_TRUE(driver.WaitUntil([&] { return med.ShowingCard().has_value(); }, 30 * 6));
    EXPECT_EQ(med.ShowingCard()->kind, engine::sdk::AdKind::Interstitial);
    driver.Step(1);
    EXPECT_EQ(engine::Time::timeScale, 0);

    // The same square is tapped twice, under the card and after it closes. The second tap must
    // advance the turn by exactly one, which proves the square was playable and that the first tap
    // failed because of the card, not because of an illegal move.
    const auto square = board->transform()->position() + BoardScript::SquarePosition(2, 4);
    const int turn = board->turnNumber;
    driver.TapWorld(square);
    EXPECT_EQ(board->turnNumber, turn) << "a tap reached the board under the ad";

    // The rectangle is optional, so it is asserted before being dereferenced. The click goes to
    // its centre: x plus half the width, y plus half the height.
    auto close = Orvex::AdCardLayer::ButtonRect(Orvex::AdCardLayer::Button::Close);
    ASSERT_TRUE(close);
    driver.Click({close->x + close->width / 2, close->y + close->height / 2});
    driver.Step(2);
    EXPECT_FALSE(med.ShowingCard());
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(AdsInGame::Instances->gameObject()->activeSelf());
    EXPECT_EQ(board->turnNumber, turn);
    driver.TapWorld(square);
    EXPECT_EQ(board->turnNumber, turn + 1);
    // The mode and level name set above live in static members, so they would otherwise carry over
    // into the next test in this process.
    GameManager::Reset();
}

}  // namespace
