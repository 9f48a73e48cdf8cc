// The coin shop panel: buying and wearing with coins, the same-name unlock, the card order, the
// seat tabs, the two game selectors and the purchase event.
#include "tests/hub/shop/ShopTestSupport.h"

#include <fstream>
#include <sstream>

#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Graphic.h"
#include <cmath>
#include "hub/shop/ShopPanel.h"
#include "hub/widgets/UiBuild.h"
#include "tests/support/StoreCommits.h"

using namespace MultiplayerGames;

namespace {

// Exercises the coin shop in two ways: by taps on the home screen's panel, and by direct calls on
// a manager set over a small made-up catalogue. A purchase settles the balance, the stored pairs
// and the worn item of the slot, and the tests compare the preference keys, the cards' looks and
// the coin label to see that they agree. Cards exist after HandleShowItem or an opened panel, so a
// test that needs one shows the slot first. Timed steps let the selector's glides and the panel's
// moves end before the next tap.
class ShopScreenTest : public shoptest::ShopTest {
protected:
    // The first number is ownership and the second wearing. The fallback of -1 tells a key that
    // was never written from one holding 0.
    static std::pair<int, int> Stored(const std::string& game, int slot, int item) {
        const std::string stem = ItemShop::KeyStem(game, slot, item);
        return {engine::Prefs::GetInt(stem + "_isPurchased", -1), engine::Prefs::GetInt(stem + "_isEquipped", -1)};
    }
    static std::vector<std::string> CardNames(ShopManager* shop) {
        std::vector<std::string> out;
        for (auto& card : shop->listItemShopController) {
            // Falls back to the catalogue's first item when no game has the card's name; otherwise
            // the name and the two ids on the card lead to its item.
            const auto* item = &shop->itemShop->gamePeopleItems[0].peopleItems[0].subItems[0];
            for (auto& g : shop->itemShop->gamePeopleItems)
                if (g.gameName == card->nameGame) item = &g.peopleItems[static_cast<size_t>(card->peopleId)].subItems[static_cast<size_t>(card->subItemId)];
            out.push_back(item->subItemName);
        }
        return out;
    }
    // Finds a card by its item index in the catalogue, which can differ from its place in the list
    // because the default is put first. Null when no card has that index.
    static ItemShopController* Card(ShopManager* shop, int item) {
        for (auto& card : shop->listItemShopController)
            if (card->subItemId == item) return card.get();
        return nullptr;
    }
};

TEST_F(ShopScreenTest, TheWindowRoadBuysAndWearsASkin) {
    GameHManager* profile = BootProfile();
    profile->AddCoin(120);
    ShopManager* shop = OpenShop();
    ASSERT_TRUE(shop);
    Picture("shop_open");
    EXPECT_EQ(shop->nameTabChoosing, "TicTacToe");
    EXPECT_EQ(shop->txtCoin->text, "120");
    // the red seat of the second game
    ASSERT_TRUE(driver.ClickUI("NextItem"));
    driver.StepSeconds(1.2);
    EXPECT_EQ(shop->nameTabChoosing, "BattleShip");
    ASSERT_TRUE(driver.ClickUI("Tab1"));
    driver.StepSeconds(0.5);
    Picture("shop_red_tab");
    ASSERT_EQ(shop->listItemShopController.size(), 4u);
    EXPECT_EQ(shop->listItemShopController[0]->peopleId, 1);
    EXPECT_EQ(shop->listItemShopController[0]->look(), ItemShopController::Look::Worn);  // the default
    ItemShopController* hexagon = Card(shop, 2);
    ASSERT_TRUE(hexagon);
    EXPECT_EQ(hexagon->look(), ItemShopController::Look::ForSale);
    // Tapped by position rather than by name. One tap both buys and puts on: 120 coins less 100
    // leave 20, and the default of the same seat turns from worn to owned.
    driver.Click(UiBuild::ScreenCenter(static_cast<engine::RectTransform*>(hexagon->transform())));
    driver.StepSeconds(0.3);
    Picture("shop_bought");
    EXPECT_EQ(hexagon->look(), ItemShopController::Look::Worn);
    EXPECT_EQ(shop->listItemShopController[0]->look(), ItemShopController::Look::Owned);
    EXPECT_EQ(GameHManager::GetCoin(), 20);
    EXPECT_EQ(shop->txtCoin->text, "20");
    EXPECT_EQ(Stored("BattleShip", 1, 2), std::make_pair(1, 1));
    EXPECT_EQ(Stored("BattleShip", 1, 0), std::make_pair(1, 0));
    EXPECT_EQ(shop->listItemShopController[0]->txtUsedOrSold->text, "OWNED");
}

// A tap on an item the balance cannot pay says so where the balance shows, for a moment.
TEST_F(ShopScreenTest, BuyingWithTooFewCoinsSaysSo) {
    BootProfile();
    ShopManager* shop = OpenShop();
    ASSERT_TRUE(shop);
    // One card still for sale is all that is needed; the loop keeps the last it meets. The profile
    // has no coins, as none were added.
    ItemShopController* forSale = nullptr;
    for (auto& card : shop->listItemShopController)
        if (card->look() == ItemShopController::Look::ForSale) forSale = card.get();
    ASSERT_TRUE(forSale);
    ASSERT_TRUE(shop->notEnoughCoins);
    EXPECT_FALSE(shop->notEnoughCoins->gameObject()->activeInHierarchy());
    driver.Click(UiBuild::ScreenCenter(static_cast<engine::RectTransform*>(forSale->transform())));
    driver.Step(2);
    Picture("shop_not_enough");
    EXPECT_TRUE(shop->notEnoughCoins->gameObject()->activeInHierarchy());
    EXPECT_EQ(shop->notEnoughCoins->text, "NOT ENOUGH COINS");
    EXPECT_EQ(forSale->look(), ItemShopController::Look::ForSale);
    // Waits a little past the notice's own time, so the hidden state is checked after it has run
    // out and the balance has come back.
    driver.StepSeconds(ShopManager::kNoticeTime + 0.2);
    EXPECT_FALSE(shop->notEnoughCoins->gameObject()->activeInHierarchy());
    EXPECT_TRUE(shop->txtCoin->gameObject()->activeInHierarchy());
}

}  // namespace

namespace {

// The rules over a small catalogue: "Alpha" has a default that is not listed first and "Gold" in
// both slots; "Beta" has "Gold" too, stored as worn but not owned.
class ShopRulesTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        profile = Profile();
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("ShopPanel");
        catalogue = go->AddComponent<ItemShop>();
        using S = ItemShop::SubItem;
        ItemShop::GamePeopleItem alpha{"Alpha", {}};
        // Gold is item 0, Default item 1 and Star item 2, so index and card order differ in this
        // slot.
        alpha.peopleItems.push_back({{S{"Gold", nullptr, false, false, 100, {}, {1, 1, 1}}, S{"Default", nullptr, false, false, 0, {}, {1, 1, 1}},
                                      S{"Star", nullptr, false, false, 30, {}, {1, 1, 1}}}});
        // Spelt Defaut, this item counts as the slot's default as well: it is later found owned
        // without having been bought.
        alpha.peopleItems.push_back({{S{"Defaut", nullptr, false, false, 0, {}, {1, 1, 1}}, S{"Gold", nullptr, false, false, 80, {}, {1, 1, 1}}}});
        ItemShop::GamePeopleItem beta{"Beta", {}};
        // Authored as worn but not owned, a state that a purchase of Gold elsewhere has to turn
        // into owned and still worn.
        beta.peopleItems.push_back({{S{"Default", nullptr, false, false, 0, {}, {1, 1, 1}}, S{"Gold", nullptr, false, true, 50, {}, {1, 1, 1}}}});
        catalogue->gamePeopleItems = {alpha, beta};
        // A bare card without labels or picture is enough here; the looks are read from the
        // controller itself.
        engine::Templates::Register(ItemShopController::kTemplate, [] {
            engine::GameObject* card = engine::GameObject::CreateWith<engine::RectTransform>("Card");
            card->AddComponent<ItemShopController>();
            return card;
        });
        manager = go->AddComponent<ShopManager>();
        manager->itemShop = catalogue;
        manager->container = engine::GameObject::CreateWith<engine::RectTransform>("Cards", go->transform())->transform();
        manager->itemShopController = engine::Templates::Get(ItemShopController::kTemplate);
        manager->nameTabChoosing = "Alpha";
        // Has to be stored before OnEnable, whose loading pass reads it. The same pass writes the
        // owned and worn pair for the defaults.
        catalogue->SaveItemState("Beta", 0, 1, false, true);
        manager->OnEnable();  // the loading pass, as when the panel opens
    }
    void Coins(int n) {
        profile->ResetCoin();
        profile->AddCoin(n);
    }
    GameHManager* profile = nullptr;
    ItemShop* catalogue = nullptr;
    ShopManager* manager = nullptr;
};

TEST_F(ShopRulesTest, ABalanceOfExactlyThePriceBuysAndOneCoinLessBuysNothing) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // The failing case goes first because a purchase lasts: after it, item 0 would be owned and
    // the next call would find nothing to buy.
    for (const Case& c : {Case{99, false, 99}, Case{100, true, 0}}) {
        Coins(c.coins);
        manager->BuyItem("Alpha", 0, 0, nullptr);
        EXPECT_EQ(GameHManager::GetCoin(), c.left) << c.coins;
        // A refused purchase leaves the keys unwritten, which reads as -1 and not as 0.
        EXPECT_EQ(Stored("Alpha", 0, 0), c.bought ? std::make_pair(1, 1) : std::make_pair(-1, -1)) << c.coins;
        // the default comes off only when something else is worn
        EXPECT_EQ(Stored("Alpha", 0, 1), c.bought ? std::make_pair(1, 0) : std::make_pair(1, 1)) << c.coins;
    }
    EXPECT_TRUE(log.Contains("Không đủ coin để mua: Alpha, People[0], SubItem[0], Giá: 100"));
}

// The charge, the ownership, the other games' same skin and the change of worn items are one
// commit: a kill in the middle cannot leave a skin owned and unpaid.
TEST_F(ShopRulesTest, APurchaseIsOneCommitOfTheChargeAndTheOwnership) {
    Coins(150);
    // Counting starts after the coins are in, so the writes of Coins are left out.
    testsupport::StoreCommits commits;
    manager->BuyItem("Alpha", 0, 0, nullptr);
    EXPECT_EQ(GameHManager::GetCoin(), 50);
    EXPECT_EQ(Stored("Alpha", 0, 0), std::make_pair(1, 1));
    EXPECT_EQ(Stored("Beta", 0, 1), std::make_pair(1, 1)) << "the same skin in the other game";
    EXPECT_EQ(commits.Count(), 1);
}

TEST_F(ShopRulesTest, TappingTheWornItemChangesNothing) {
    Coins(500);
    // Builds the cards of slot 0, without which Card would return null.
    manager->HandleShowItem(0);
    const std::vector<std::pair<int, int>> before = {Stored("Alpha", 0, 0), Stored("Alpha", 0, 1), Stored("Alpha", 0, 2)};
    manager->BuyItem("Alpha", 0, 1, Card(manager, 1));
    EXPECT_EQ(GameHManager::GetCoin(), 500);
    EXPECT_EQ((std::vector<std::pair<int, int>>{Stored("Alpha", 0, 0), Stored("Alpha", 0, 1), Stored("Alpha", 0, 2)}), before);
    EXPECT_EQ(Card(manager, 1)->look(), ItemShopController::Look::Worn);
    EXPECT_TRUE(log.Contains("Item đã được mua trước đó: Alpha, People[0], SubItem[1]"));
}

TEST_F(ShopRulesTest, ASameNameSkinIsUnlockedEverywhereKeepingItsWornFlagAndChargedOnce) {
    Coins(300);
    manager->BuyItem("Alpha", 0, 0, nullptr);
    // Gold costs 100 here, 80 in Alpha's other slot and 50 in Beta, and the first price alone is
    // taken: 300 - 100 = 200.
    EXPECT_EQ(GameHManager::GetCoin(), 200);
    EXPECT_EQ(Stored("Alpha", 1, 1), std::make_pair(1, 0));  // owned, not worn
    EXPECT_EQ(Stored("Beta", 0, 1), std::make_pair(1, 1));   // owned, still worn as authored
    EXPECT_EQ(Stored("Beta", 0, 0), std::make_pair(1, 1));   // nothing else of Beta changed
    EXPECT_TRUE(catalogue->gamePeopleItems[1].peopleItems[0].subItems[1].isPurchased);
    // the unlocked copy is worn by a tap, for nothing
    manager->nameTabChoosing = "Alpha";
    manager->HandleShowItem(1);
    // Item 1 of this slot was unlocked by the purchase above, so the same call now changes what is
    // worn and leaves the 200 coins.
    manager->BuyItem("Alpha", 1, 1, Card(manager, 1));
    EXPECT_EQ(GameHManager::GetCoin(), 200);
    EXPECT_EQ(Stored("Alpha", 1, 1), std::make_pair(1, 1));
    EXPECT_EQ(Stored("Alpha", 1, 0), std::make_pair(1, 0));
}

TEST_F(ShopRulesTest, TheDefaultCardComesFirstAndOneItemOfASlotIsWorn) {
    Coins(500);
    manager->HandleShowItem(0);
    EXPECT_EQ(CardNames(manager), (std::vector<std::string>{"Default", "Gold", "Star"}));
    EXPECT_EQ(Card(manager, 1)->look(), ItemShopController::Look::Worn);
    EXPECT_EQ(Card(manager, 0)->look(), ItemShopController::Look::ForSale);
    // Gold for 100 and then Star for 30 take 500 down to 370; Star replaces Gold as worn, and Gold
    // stays owned.
    manager->BuyItem("Alpha", 0, 0, Card(manager, 0));
    manager->BuyItem("Alpha", 0, 2, Card(manager, 2));
    int worn = 0;
    for (const auto& item : catalogue->gamePeopleItems[0].peopleItems[0].subItems) worn += item.isEquipped;
    EXPECT_EQ(worn, 1);
    EXPECT_EQ(Stored("Alpha", 0, 2), std::make_pair(1, 1));
    EXPECT_EQ(Stored("Alpha", 0, 0), std::make_pair(1, 0));
    EXPECT_EQ(Card(manager, 2)->look(), ItemShopController::Look::Worn);
    EXPECT_EQ(Card(manager, 0)->look(), ItemShopController::Look::Owned);
    EXPECT_EQ(Card(manager, 1)->look(), ItemShopController::Look::Owned);
    EXPECT_EQ(GameHManager::GetCoin(), 370);
    // a game not in the catalogue leaves the cards on screen but out of the list
    manager->nameTabChoosing = "Gamma";
    manager->HandleShowItem(0);
    EXPECT_TRUE(manager->listItemShopController.empty());
    // The three children are the cards of the last slot shown, left in place under the container.
    EXPECT_EQ(manager->container->childCount(), 3);
}

TEST_F(ShopRulesTest, TheSeatTabsFollowTheSlotCount) {
    engine::GameObject* row = engine::GameObject::CreateWith<engine::RectTransform>("Tabs");
    for (int i = 0; i < 4; ++i) engine::GameObject::CreateWith<engine::RectTransform>("Tab" + std::to_string(i), row->transform());
    auto* tabs = row->AddComponent<ListPInShop>();
    auto shown = [row](int i) { return row->transform()->GetChild(i)->gameObject()->activeSelf(); };
    struct Case {
        int slots;
        bool before, after;
    };
    // Four slots show tabs 2 and 3 and two slots hide them; with one or three they stay as they
    // were, which is why both starting states are tried for those counts.
    for (const Case& c : {Case{4, false, true}, Case{2, true, false}, Case{1, true, true}, Case{1, false, false}, Case{3, false, false},
                          Case{3, true, true}}) {
        // Forced to the starting state on each round, so the result of the case before does not
        // carry over.
        for (int i : {2, 3}) row->transform()->GetChild(i)->gameObject()->SetActive(c.before);
        tabs->HandleActiceListP(c.slots);
        for (int i : {2, 3}) EXPECT_EQ(shown(i), c.after) << c.slots << " slots, tab " << i;
        EXPECT_TRUE(shown(0) && shown(1));
    }
}

TEST_F(ShopRulesTest, APurchaseReachesTheAnalyticsFile) {
    Coins(100);
    manager->BuyItem("Alpha", 0, 2, nullptr);
    // The cast to a reference throws std::bad_cast when another analytics class is in place, so
    // the test stops there instead of reading a wrong file.
    auto& analytics = dynamic_cast<engine::sdk::AnalyticsStandIn&>(engine::sdk::Sdk::Analytics());
    std::ifstream in(analytics.FilePath());
    std::stringstream text;
    text << in.rdbuf();
    // The quotes are part of the search, so the name has to stand as a whole quoted value and not
    // inside a longer one.
    ASSERT_NE(text.str().find("\"BuyItem\""), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"Alpha\""), std::string::npos);
    EXPECT_NE(text.str().find("\"Star\""), std::string::npos);
    // not through the analytics logger, which would log its own line
    EXPECT_FALSE(log.Contains("Firebase Event"));
}

TEST_F(ShopScreenTest, TheSelectorShowsEachGamesFirstSlot) {
    BootProfile();
    ShopManager* shop = OpenShop();
    ASSERT_TRUE(shop);
    const std::vector<std::string> games = ShopGames();
    ASSERT_EQ(games.size(), 6u);
    for (size_t i = 0; i < games.size(); ++i) {
        // The first game is already chosen when the shop opens, so a move comes before the later
        // ones alone.
        if (i > 0) {
            ASSERT_TRUE(driver.ClickUI("NextItem"));
            driver.StepSeconds(1.2);
        }
        EXPECT_EQ(shop->nameTabChoosing, games[i]);
        ASSERT_EQ(shop->listItemShopController.size(), 4u) << games[i];
        for (auto& card : shop->listItemShopController) {
            EXPECT_EQ(card->nameGame, games[i]);
            EXPECT_EQ(card->peopleId, 0);
        }
        // "Characters" dresses four seats
        EXPECT_EQ(Shown("Tab2"), games[i] == "Characters") << games[i];
    }
    Picture("shop_characters");
    // past the last game the next button does nothing; the previous one goes back
    ASSERT_TRUE(driver.ClickUI("NextItem"));
    driver.StepSeconds(1.2);
    EXPECT_EQ(shop->nameTabChoosing, "Characters");
    ASSERT_TRUE(driver.ClickUI("PreviousItem"));
    driver.StepSeconds(1.2);
    EXPECT_EQ(shop->nameTabChoosing, games[4]);
    // a tap on the tile beside the chosen one glides there
    engine::Transform* tiles = engine::FindObjectOfType<swipe>()->transform();
    // The chosen game is number 4 at this point, so child 3 is its neighbour.
    driver.Click(UiBuild::ScreenCenter(static_cast<engine::RectTransform*>(tiles->GetChild(3))));
    driver.StepSeconds(1.2);
    EXPECT_EQ(shop->nameTabChoosing, games[3]);
    EXPECT_EQ(engine::FindObjectOfType<swipe>()->txtGameName->text, GameInfo::GetGameDisplayName(games[3]));
}

TEST_F(ShopScreenTest, TheBalanceFollowsTheProfile) {
    GameHManager* profile = BootProfile();
    ShopManager* shop = OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->txtCoin->text, "0");
    profile->AddCoin(35);
    // No frame passes between the coin change and the check, so the label has to change within
    // AddCoin itself.
    EXPECT_EQ(shop->txtCoin->text, "35");
    profile->SubtractCoin(5);
    EXPECT_EQ(shop->txtCoin->text, "30");
    // closed and opened again, the cards come back for the chosen game's first slot
    ASSERT_TRUE(driver.ClickUI("Close"));
    driver.StepSeconds(0.5);
    ASSERT_TRUE(driver.ClickUI("ShopIcon"));
    driver.StepSeconds(0.6);
    EXPECT_EQ(shop->listItemShopController.size(), 4u);
    EXPECT_EQ(shop->txtCoin->text, "30");
}

TEST_F(ShopScreenTest, TheEndlessSelectorWrapsByOneCycleKeepingItsSpeed) {
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Text* label = UiBuild::AddText(UiBuild::Child("Name", canvas->transform(), {0.5f, 0.5f}, {600, 80}, {0, -400}), "", 40,
                                           engine::Color::white());
    const std::vector<std::string> games = {"TicTacToe", "BattleShip", "KnifeThrower"};
    InfiniteScrollView* view = BuildInfiniteSelector(static_cast<engine::RectTransform*>(canvas->transform()), games, label);
    driver.Step(3);
    // The step is known after the first frames have laid out the tiles; a zero would make the
    // division below meaningless.
    ASSERT_GT(view->step(), 0);
    engine::RectTransform* content = view->contentPanelTransform.get();
    const float cycle = view->step() * static_cast<float>(games.size());
    // Enough copies to fill the viewport are added twice over to the real tiles. A viewport of
    // 1000 with a step of 300 gives ceil(3.33) = 4, so three games make 3 + 2 * 4 = 11 children.
    const int count = static_cast<int>(std::ceil(view->viewPortTransform->rect().width / view->step()));
    EXPECT_EQ(content->childCount(), static_cast<int>(games.size()) + 2 * count);
    EXPECT_LE(content->localPosition().x, 0);
    EXPECT_GE(content->localPosition().x, -cycle);
    EXPECT_FALSE(label->text.empty());
    // flung left, the content passes one end, jumps back one cycle and keeps going
    view->scrollRect->SetVelocity({-2400, 0});
    float lastX = content->localPosition().x, lastSpeed = 2400;
    bool jumped = false;
    // Bounded at 120 frames, so a selector that does not wrap fails below instead of running on.
    for (int frame = 0; frame < 120 && !jumped; ++frame) {
        driver.Step();
        const float x = content->localPosition().x;
        // The content moves left, so x falls from frame to frame; a rise of more than half a cycle
        // marks the jump.
        if (x - lastX > cycle / 2) {
            jumped = true;
            // The frame also moves the content by its speed, so the jump may miss a full cycle a
            // little; at 2400 the allowance is 120 units.
            EXPECT_NEAR(x - lastX, cycle, lastSpeed / 20);
            // One more frame shows that the speed outlives the jump: it has to stay above 80
            // percent of the last one, which leaves room for slowing, and below 105 percent.
            driver.Step();
            const float speed = -view->scrollRect->velocity().x;
            EXPECT_GT(speed, lastSpeed * 0.8f);
            EXPECT_LT(speed, lastSpeed * 1.05f);
            EXPECT_LT(content->localPosition().x, x);  // still moving left
        }
        lastX = x;
        lastSpeed = -view->scrollRect->velocity().x;
    }
    EXPECT_TRUE(jumped);
}

}  // namespace
