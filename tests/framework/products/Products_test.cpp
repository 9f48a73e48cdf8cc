/*
 * Follows two configuration texts to a paid order: the XML supplies starting balances, the CSV
 * header declares currencies and its rows become products, the wallet holds the balances, and an
 * order charges the price before it grants rewards. All of these services are static, so the
 * fixture starts fresh and clears them again after a test. Texts are loaded before the wallet is
 * used, because the wallet declares the configured currencies on first use. Results are read back
 * from balances, log lines and the messages a listener collects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "framework/base/MessageQueue.h"
#include "framework/products/FTM.h"
#include "framework/products/ProductConfiguration.h"
#include "framework/products/WalletManager.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/settings/InventoryManager.h"
#include "tests/framework/settings/SettingsFixture.h"

using namespace Orvex;
using PC = Configuration::ProductConfiguration;
using RC = DataTypes::ReturnCode;

namespace {

using settingstest::Listener;

class ProductsTest : public ::testing::Test {
protected:
    void SetUp() override { settingstest::FreshStart(); }
    void TearDown() override {
        // Products, channels and the settings session are static and would outlive the test, so a
        // later one could otherwise see this one's currencies or listener.
        PC::Reset();
        MessageQueue::Clear();
        GameSettingManager::ResetSession();
    }
};

TEST_F(ProductsTest, HeaderDeclaresCurrenciesAndRowsBecomeProducts) {
    engine::LogCapture cap;
    // The header gives gold from pgold and gem from rgem, while inventory_key names an item and no
    // currency. Row one costs 100 gold and pays the item, lower-cased to skin_a, plus 5 gem. Row
    // two is dropped because a price of 0 does not count as a price.
    PC::LoadFromTexts("<c><gold>100</gold></c>", "pgold,rinventory_key,rgem\n100,Skin_A,5\n0,skin_b,1\n");
    ASSERT_EQ(PC::currencies().size(), 2u);
    EXPECT_EQ(PC::currencies()[0], (std::pair<std::string, int>{"gold", 100}));
    // The XML has no gem element, so the currency is still declared but starts at 0.
    EXPECT_EQ(PC::currencies()[1], (std::pair<std::string, int>{"gem", 0}));
    ASSERT_EQ(PC::gameProducts().size(), 1u);
    const auto& p = PC::gameProducts()[0];
    EXPECT_EQ(p.price->GetInfo(), "100 gold");
    ASSERT_EQ(p.rewards.size(), 2u);
    EXPECT_EQ(p.rewards[0]->GetInfo(), "InventoryKey 'skin_a'");
    EXPECT_EQ(p.rewards[1]->GetInfo(), "5 gem");
    EXPECT_EQ(p.FilterInventoryReward().size(), 1u);
    EXPECT_EQ(p.FilterGameCurrencyReward("gem").size(), 1u);
    // The filter compares the currency name exactly: a blank or a different letter case finds
    // nothing.
    EXPECT_TRUE(p.FilterGameCurrencyReward(" ").empty());
    EXPECT_TRUE(p.FilterGameCurrencyReward("Gem").empty());
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "Found 2 currencies with default values: gold = 100 | gem = 0 | "));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "GameProduct[0] = Price: 100 gold, Reward = InventoryKey 'skin_a' | 5 gem | "));
}

TEST_F(ProductsTest, HeaderCellRules) {
    // Case and blanks are ignored, so " P Gold " and "P  gem" declare gold and gem. A bare p, rrv,
    // pinventory_key, x and the empty cell declare nothing, and rgold adds no second gold.
    PC::LoadFromTexts("<c/>", " P Gold ,p,rrv,pinventory_key,x,,rgold,P  gem\n");
    ASSERT_EQ(PC::currencies().size(), 2u);
    EXPECT_EQ(PC::currencies()[0].first, "gold");
    EXPECT_EQ(PC::currencies()[1].first, "gem");
    EXPECT_TRUE(PC::gameProducts().empty());
}

TEST_F(ProductsTest, RightmostValidPriceWinsAndIncompleteRowsAreDropped) {
    // Row one has two usable prices, 3 RVs and 10 gold, and the one further right wins. Row two is
    // one cell short and its gold price is blank, which leaves 3 RVs. Row three has a price but no
    // numeric reward, and row four a reward but no price, so both go.
    PC::LoadFromTexts("<c/>", "prv,pgold,rgold,pgold\n3,10,5,abc\n3,,5\n2,7,x\n,,4,\n");
    ASSERT_EQ(PC::gameProducts().size(), 2u);
    EXPECT_EQ(PC::gameProducts()[0].price->GetInfo(), "10 gold");  // the last column is not a number
    EXPECT_EQ(PC::gameProducts()[1].price->GetInfo(), "3 RVs");
}

TEST_F(ProductsTest, StartingBalanceTable) {
    struct Case {
        const char* xml;
        int expected;
    } cases[] = {
        {"<c><gold>250</gold></c>", 250},
        {"<c><x><gold> 7 </gold></x></c>", 7},
        {"<c><gold>1</gold><gold>2</gold></c>", 0},
        {"<c><gold>-5</gold></c>", 0},
        {"<c><gold>many</gold></c>", 0},
        {"<c><Gold>5</Gold></c>", 0},
        {"<c><gold>99999999999</gold></c>", 0},
        {"<c><gold>", 0},
    };
    // The element may sit at any depth and blanks around the number are accepted. Two matching
    // elements, a negative or non-numeric value, another letter case, a number beyond the int
    // range and unclosed XML all give 0.
    for (auto c : cases) EXPECT_EQ(PC::StartingBalance(c.xml, "gold"), c.expected) << c.xml;
}

TEST_F(ProductsTest, MissingOrBrokenResourcesWarnAndLeaveDefaults) {
    engine::LogCapture cap;
    // Broken XML costs only the starting balances: the CSV is still read, so gold is declared with
    // 0.
    PC::LoadFromTexts("<broken", "pgold,rgold\n5,5\n");
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "Orvex caught an error: "));
    ASSERT_EQ(PC::currencies().size(), 1u);
    EXPECT_EQ(PC::currencies()[0].second, 0);
    cap.Clear();
    // Without the CSV there is no header to declare currencies, so the valid gold element in the
    // XML has no effect.
    PC::LoadFromTexts("<c><gold>5</gold></c>", std::nullopt);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "Orvex caught an error: "));
    EXPECT_TRUE(PC::currencies().empty());
    EXPECT_TRUE(PC::gameProducts().empty());
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "Found 0 currencies with default values: "));
}

TEST_F(ProductsTest, PackagedResourcesDeclareGoldAndHoldNoProducts) {
    // After a reset the next access to the configuration reads the packaged resources instead of
    // texts given by a test.
    PC::Reset();
    ASSERT_FALSE(engine::Resources::Root().empty());
    ASSERT_EQ(PC::currencies().size(), 1u);
    EXPECT_EQ(PC::currencies()[0].first, "gold");
    EXPECT_TRUE(PC::gameProducts().empty());
    FTM::PlaceGameProductOrder(0);  // nothing to order: no effect
}

TEST_F(ProductsTest, WalletDeclaresConfiguredCurrenciesOnFirstUse) {
    // A header without rows is enough to declare a currency, though it yields no products.
    PC::LoadFromTexts("<c><gold>40</gold></c>", "pgold,rgold\n");
    // This first read is what declares gold in the settings with its default of 40; the key check
    // below relies on it. A currency that is not configured reads as 0.
    EXPECT_EQ(WalletManager::GetInWallet("gold"), 40);
    EXPECT_TRUE(GameSettingManager::DoesWalletKeyExist("gold"));
    EXPECT_EQ(WalletManager::GetInWallet("gem"), 0);
}

TEST_F(ProductsTest, WalletEarnAndDeduceAnnounceAndRefuse) {
    PC::LoadFromTexts("<c/>", "pgold\n");
    Listener l;
    MessageQueue::Subscribe(WalletManager::kChannel, &l);
    EXPECT_EQ(WalletManager::EarnToWallet("gold", 30), RC::OK);
    EXPECT_EQ(WalletManager::DeduceFromWallet("gold", 50), RC::WARNING_NOT_SUFFICIENT);
    EXPECT_EQ(WalletManager::GetInWallet("gold"), 30);
    EXPECT_EQ(WalletManager::DeduceFromWallet("gold", 30), RC::OK);
    EXPECT_EQ(WalletManager::GetInWallet("gold"), 0);
    EXPECT_EQ(WalletManager::EarnToWallet("gold", 0), RC::OK);
    EXPECT_EQ(WalletManager::EarnToWallet("gold", -1), RC::ERROR_WRONG_PARAMETER);
    EXPECT_EQ(WalletManager::DeduceFromWallet("gold", -1), RC::ERROR_WRONG_PARAMETER);
    // Only accepted changes are announced. Taking 50 from 30 and both negative amounts leave no
    // message, while earning 0 is accepted and reported as +0.
    EXPECT_EQ(l.got, (std::vector<std::string>{"WalletUpdateNotificationChannel|gold +30", "WalletUpdateNotificationChannel|gold -30",
                                               "WalletUpdateNotificationChannel|gold +0"}));
    // The balance is written through to the preferences as text under a prefixed key.
    EXPECT_EQ(engine::Prefs::GetString("GSM_WalletKey_gold"), "0");
}

TEST_F(ProductsTest, WalletRefusesAnEarningThatWouldWrap) {
    PC::LoadFromTexts("<c/>", "pgold\n");
    EXPECT_EQ(WalletManager::EarnToWallet("gold", 2147483600), RC::OK);
    // 2147483600 + 100 would pass the int maximum of 2147483647 by 53, so the earning is refused
    // whole and the balance stays as it was, not clamped.
    EXPECT_EQ(WalletManager::EarnToWallet("gold", 100), RC::ERROR_ACTION_UNDONE);
    EXPECT_EQ(WalletManager::GetInWallet("gold"), 2147483600);
}

TEST_F(ProductsTest, DeclareCurrencyIgnoresBlankNamesAndNegativeDefaultsAndKeepsBalances) {
    PC::LoadFromTexts("<c/>", "pgold\n");
    WalletManager::DeclareCurrency("", 5);
    WalletManager::DeclareCurrency("ruby", -1);
    EXPECT_FALSE(GameSettingManager::DoesWalletKeyExist("ruby"));
    WalletManager::EarnToWallet("gold", 12);
    // Declaring a currency again must not replace the balance of 12 with the new default of 99, or
    // a repeated declaration would wipe what the player holds.
    WalletManager::DeclareCurrency("gold", 99);
    EXPECT_EQ(WalletManager::GetInWallet("gold"), 12);
}

TEST_F(ProductsTest, OrderChargesThenPaysOrReportsFailure) {
    // The row holding only prv has neither a numeric price nor a reward, so it is dropped and
    // index 0 is the only valid product.
    PC::LoadFromTexts("<c><gold>100</gold></c>", "pgold,rinventory_key,rgem\n100,Skin_A,5\nprv\n");
    Listener l;
    MessageQueue::Subscribe(FTM::gameProductMessageChannel, &l);
    WalletManager::DeduceFromWallet("gold", 30);  // 70 left: too little
    FTM::PlaceGameProductOrder(0);
    EXPECT_EQ(l.got, std::vector<std::string>{"Purchase_GameProduct|Failed 0"});
    // A failed charge must leave everything as it was: still 70 gold and no item.
    EXPECT_EQ(WalletManager::GetInWallet("gold"), 70);
    EXPECT_FALSE(InventoryManager::Owns("skin_a"));
    // 70 + 30 gives exactly the price of 100, which is enough and leaves 0.
    WalletManager::EarnToWallet("gold", 30);
    FTM::PlaceGameProductOrder(0);
    EXPECT_EQ(l.got.back(), "Purchase_GameProduct|Succeeded 0");
    EXPECT_EQ(WalletManager::GetInWallet("gold"), 0);
    EXPECT_EQ(WalletManager::GetInWallet("gem"), 5);
    EXPECT_TRUE(InventoryManager::Owns("skin_a"));
    // Indexes outside the product list are ignored without even a failure message, so the listener
    // still holds two entries.
    FTM::PlaceGameProductOrder(-1);
    FTM::PlaceGameProductOrder(1);
    EXPECT_EQ(l.got.size(), 2u);
}

TEST_F(ProductsTest, RewardedVideoPriceIsNeverPaidWithoutTheAdManager) {
    PC::LoadFromTexts("<c/>", "prv,rgold\n2,10\n");
    Listener l;
    MessageQueue::Subscribe(FTM::gameProductMessageChannel, &l);
    // With no video callback set, the price cannot be paid and the order reports a failure.
    FTM::PlaceGameProductOrder(0);
    EXPECT_EQ(l.got, std::vector<std::string>{"Purchase_GameProduct|Failed 0"});
    int asked = 0;
    // The callback notes how many videos the price asks for and reports success within the same
    // call, so the order has finished when PlaceGameProductOrder returns.
    FTM::processRV = [&](const std::function<void(bool)>& cb, int n) {
        asked = n;
        cb(true);
    };
    FTM::PlaceGameProductOrder(0);
    // The callback is static and captures the local counter by reference, so it has to be cleared
    // before this test returns.
    FTM::processRV = nullptr;
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(l.got.back(), "Purchase_GameProduct|Succeeded 0");
    EXPECT_EQ(WalletManager::GetInWallet("gold"), 10);
}

}  // namespace
