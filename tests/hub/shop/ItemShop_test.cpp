// The skin catalogue: the default item's first-run rule, stored pairs, the listings and their
// warnings.
#include "hub/shop/ItemShop.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

// Builds a small catalogue, one game with two slots of a free default and a priced item, and
// checks how stored pairs and listings agree. Loading an item reads its two preference keys, and
// for a default with nothing stored it writes the pair as owned and worn. Saving overrules that,
// and the listings then filter by worn alone or by owned and worn together.
class ItemShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        shop = engine::GameObject::Create("Shop")->AddComponent<ItemShop>();
        ItemShop::GamePeopleItem g{"Ludo", {}};
        g.peopleItems.resize(2);
        for (auto& slot : g.peopleItems) {
            slot.subItems.push_back({"Default", nullptr, false, false, 0, {}, {1, 1, 1}});
            slot.subItems.push_back({"Gold", nullptr, false, false, 100, {1, 2, 3}, {2, 2, 2}});
        }
        // The game is copied into the catalogue here, so its slots have to be filled first.
        shop->gamePeopleItems.push_back(g);
    }
    testsupport::Driver driver;
    ItemShop* shop = nullptr;
};

TEST_F(ItemShopTest, TheDefaultItemIsOwnedAndWornUntilStored) {
    EXPECT_EQ(shop->LoadItemState("Ludo", 0, 0), std::make_pair(true, true));
    // The load itself wrote these keys; nothing was saved before it.
    EXPECT_EQ(engine::Prefs::GetInt("Ludo_0_0_isPurchased"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Ludo_0_0_isEquipped"), 1);
    EXPECT_EQ(shop->LoadItemState("Ludo", 0, 1), std::make_pair(false, false));
    // once stored, the stored pair holds, also for the default item
    shop->SaveItemState("Ludo", 0, 0, true, false);
    shop->SaveItemState("Ludo", 0, 1, true, true);
    EXPECT_EQ(shop->LoadItemState("Ludo", 0, 0), std::make_pair(true, false));
    EXPECT_EQ(shop->LoadItemState("Ludo", 0, 1), std::make_pair(true, true));
    // anything but 1 reads as false; an unknown game gets the stored pair and no default rule
    engine::Prefs::SetInt("Ludo_0_1_isEquipped", 7);
    EXPECT_EQ(shop->LoadItemState("Ludo", 0, 1), std::make_pair(true, false));
    EXPECT_EQ(shop->LoadItemState("Nope", 0, 0), std::make_pair(false, false));
}

TEST_F(ItemShopTest, ListingsAndTheirWarnings) {
    shop->SaveItemState("Ludo", 1, 1, true, true);
    shop->SaveItemState("Ludo", 0, 0, false, true);  // worn but not owned
    // Worn is enough for this listing, so slot 0 appears although its item is not owned; the
    // listing for one slot below asks for both flags and comes back empty for slot 0.
    const auto equipped = shop->GetEquippedItemsByGameName("Ludo");
    ASSERT_EQ(equipped.size(), 2u);
    EXPECT_EQ(equipped[0].slot, 0);
    EXPECT_EQ(equipped[1].itemName, "Gold");
    const auto worn = shop->GetPurchasedAndEquippedItems("Ludo", 1);
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0].scale, (engine::Vector3{2, 2, 2}));
    EXPECT_TRUE(shop->GetPurchasedAndEquippedItems("Ludo", 0).empty());
    engine::LogCapture log;
    EXPECT_TRUE(shop->GetEquippedItemsByGameName("Chess").empty());
    EXPECT_TRUE(log.Contains("Game không tồn tại hoặc không có peopleItems nào."));
    // An unknown game gives no list at all, unlike a slot that is out of range.
    EXPECT_FALSE(shop->GetSubItemsByGameAndId("Chess", 0));
    EXPECT_TRUE(shop->GetPurchasedAndEquippedItems("Ludo", 5).empty());
    EXPECT_TRUE(log.Contains("peopleId '5' không hợp lệ trong game 'Ludo'."));
    // an out-of-range slot lists the first
    const auto items = shop->GetSubItemsByGameAndId("Ludo", 9);
    ASSERT_TRUE(items);
    EXPECT_EQ((*items)[0].slot, 0);
    EXPECT_EQ(shop->GetNumberOfPeopleItemsByGameName("Ludo"), 2);
}

}  // namespace
