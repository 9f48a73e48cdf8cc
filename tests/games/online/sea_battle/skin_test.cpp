// A skin bought from the shipped shop catalogue shows on its seat's attack banner in the sea
// battle, and a seat wearing "Default" keeps the game's own look.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/sea_battle/GridBattleship.h"
#include "games/online/sea_battle/SceneValues.h"
#include "games/online/sea_battle/scene.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"
#include "hub/shop/ItemShopResource.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "services/profile/GameHManager.h"
#include "services/profile/ProfileHolder.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::SeaBattle;

namespace {

// Which item of its seat's list each seat bought and wears (0 is "Default").
struct Worn {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* what;
    // Blue is seat 0 and red seat 1; each value is used as an index into that seat's subItems, so
    // red = 3 needs a list of four or more.
    int blue, red;
};

// Each case writes its choices to Prefs, places the shop, then loads the real scene and compares
// the banners with the catalogue's sprites.
class BattleShipSkinTest : public ::testing::TestWithParam<Worn> {
protected:
    void SetUp() override {
        testsupport::Driver::worldToScreen = engine::Camera::MainWorldToScreen;
        engine::Physics2D::Install();
        engine::EventSystem::Install();
        // Mode and level name are static, so they are reset before and after each case.
        GameManager::Reset();
        UICountDown::ResetCache();
        RegisterWidgetTemplates();
        RegisterBattleShip();
    }
    void TearDown() override {
        // The instance pointer is global and would otherwise outlast the case that set it.
        GameHManager::Instances = nullptr;
        GameManager::Reset();
        Orvex::AudioAgent::Ops() = {};
    }
    // Relies on the banner's child order: the plate is child 0 and the emblem child 1.
    static engine::SpriteRenderer* Emblem(const engine::Ref<engine::GameObject>& banner) {
        return banner->transform()->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
    // Seat 1 with item 3 clears "_1_0_isEquipped" and sets "_1_3_isPurchased" and
    // "_1_3_isEquipped", each behind the scene name. With item 0 the equipped key is simply set to
    // 1 twice.
    static void Wear(int seat, int item) {
        const std::string key = std::string(SceneValues::kSceneName) + "_" + std::to_string(seat) + "_";
        // the catalogue's own "Default" is worn unless another item is
        engine::Prefs::SetInt(key + "0_isEquipped", item == 0 ? 1 : 0);
        engine::Prefs::SetInt(key + std::to_string(item) + "_isPurchased", 1);
        engine::Prefs::SetInt(key + std::to_string(item) + "_isEquipped", 1);
    }

    testsupport::Driver driver;
};

TEST_P(BattleShipSkinTest, TheWornSkinShowsOnItsSeatsBannerAndDefaultKeepsTheOwnLook) {
    const Worn w = GetParam();
    // Both seats' choices must be stored before the shop is placed and stepped.
    Wear(0, w.blue);
    Wear(1, w.red);
    ResetAuthoredItemShop();
    ItemShop* shop = PlaceItemShop(CreateProfileHolder());
    ASSERT_TRUE(shop);
    driver.Step();
    // Points into the shop's own list and is read again after the scene loads, so that list must
    // not change in between.
    const ItemShop::GamePeopleItem* game = nullptr;
    for (const auto& g : shop->gamePeopleItems)
        if (g.gameName == SceneValues::kSceneName) game = &g;
    ASSERT_NE(game, nullptr) << "no catalogue entry for the sea battle";
    // The checks below index this list by seat, blue 0 and red 1.
    ASSERT_EQ(game->peopleItems.size(), 2u);
    for (const auto& seat : game->peopleItems) {
        ASSERT_GE(seat.subItems.size(), 2u);
        EXPECT_EQ(seat.subItems[0].subItemName, "Default");
        ASSERT_TRUE(seat.subItems[0].subSprite);
        // The "Default" entry has a sprite of its own, yet a seat wearing it is expected to show
        // the scene's defaultBlue or defaultRed instead.
        EXPECT_EQ(seat.subItems[0].subSprite->name, "default");
    }

    GameManager::levelMode = LevelMode::TWO_PLAYER;
    GameManager::levelName = SceneValues::kSceneName;
    ASSERT_TRUE(driver.LoadScene(SceneValues::kSceneName));
    GridBattleship* m = GridBattleship::Instances.get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 400));
    // For BlueStar this gives item 1 of the blue list and the scene's defaultRed.
    const engine::SpritePtr expected[] = {
        w.blue == 0 ? m->defaultBlue : game->peopleItems[0].subItems[static_cast<size_t>(w.blue)].subSprite,
        w.red == 0 ? m->defaultRed : game->peopleItems[1].subItems[static_cast<size_t>(w.red)].subSprite};
    // Same seat order as the expected sprites, since one index reads both.
    const engine::Ref<engine::GameObject>* banners[] = {&m->blueAttackTurn, &m->redAttackTurn};
    for (int seat = 0; seat < 2; ++seat) {
        SCOPED_TRACE(seat == 0 ? "blue" : "red");
        engine::SpriteRenderer* emblem = Emblem(*banners[seat]);
        EXPECT_EQ(emblem->sprite, expected[seat]);
        // the emblem, skin or not, stays inside its banner's plate
        (*banners[seat])->SetActive(true);
        const engine::Rect plate = testsupport::ScreenBoxOf((*banners[seat])->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>());
        const engine::Rect box = testsupport::ScreenBoxOf(emblem);
        // Only the top and bottom edges are compared; an emblem wider than its plate would pass.
        EXPECT_GE(box.yMin(), plate.yMin());
        EXPECT_LE(box.yMax(), plate.yMax());
        (*banners[seat])->SetActive(false);
    }
    // leaving the scene gives the banners their own look back
    engine::SpriteRenderer* blue = Emblem(m->blueAttackTurn);
    engine::SpriteRenderer* red = Emblem(m->redAttackTurn);
    // Called directly instead of unloading the scene, so the two emblem renderers can still be
    // read afterwards.
    m->OnDestroy();
    EXPECT_EQ(blue->sprite, m->defaultBlue);
    EXPECT_EQ(red->sprite, m->defaultRed);
}

// The rows with one skinned seat catch a skin landing on the wrong banner, and BothSkinned uses
// different indexes, 2 and 3, so that swapped seats show up too.
INSTANTIATE_TEST_SUITE_P(Catalogue, BattleShipSkinTest,
                         ::testing::Values(Worn{"BlueStar", 1, 0}, Worn{"RedTriangle", 0, 1}, Worn{"BothDefault", 0, 0},
                                           Worn{"BothSkinned", 2, 3}),
                         [](const ::testing::TestParamInfo<Worn>& worn) { return std::string(worn.param.what); });

}  // namespace
