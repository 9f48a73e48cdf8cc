// The shipped skin catalogue and how games see it: the authored entries, the first-run default
// rule by exact name, slot listings, SkinCharacter, and a skin bought in an earlier run shown by
// a game started without the shop ever opening.
#include "tests/hub/shop/ShopTestSupport.h"

#include "engine/render/Renderer.h"
#include "hub/shop/SkinCharacter.h"

using namespace MultiplayerGames;

namespace {

class SkinsTest : public shoptest::ShopTest {};

// A test game that reads its skins through the profile when it starts, as the games do.
struct Probe : engine::Component {
    // Static, so the test can read it without a pointer to the component, which is created inside
    // the scene callback. Each Start replaces the whole list, so nothing from an earlier probe
    // stays in it.
    static inline std::vector<ItemShop::EquippedEntry> seen;
    void Start() override {
        GameHManager* holder = GameHManager::Instances.get();
        // The scene's name doubles as the game name in the lookup, so a scene that hosts this
        // probe must be registered under the name the catalogue uses. With no profile or no shop
        // the list becomes empty, which fails a comparison instead of crashing.
        seen = holder && holder->itemShop ? holder->itemShop->GetEquippedItemsByGameName(engine::SceneManager::GetActiveScene().name())
                                          : std::vector<ItemShop::EquippedEntry>{};
    }
};

TEST_F(SkinsTest, TheShippedCatalogueCoversTheSkinnableGames) {
    const auto& games = AuthoredItemShop();
    std::vector<std::string> names;
    for (const auto& g : games) names.push_back(g.gameName);
    // Comparing the whole list pins the order too; the last test in this file relies on TicTacToe
    // being entry 0.
    EXPECT_EQ(names, (std::vector<std::string>{"TicTacToe", "BattleShip", "KnifeThrower", "TrafficJam", "RacingCars", "Characters"}));
    for (const auto& g : games) {
        EXPECT_EQ(g.peopleItems.size(), g.gameName == "Characters" ? 4u : 2u) << g.gameName;
        for (const auto& slot : g.peopleItems) {
            // Fatal on purpose: the next lines index item 0, which must exist.
            ASSERT_GE(slot.subItems.size(), 2u) << g.gameName;
            EXPECT_EQ(slot.subItems[0].subItemName, "Default") << g.gameName;
            ASSERT_TRUE(slot.subItems[0].subSprite);
            EXPECT_EQ(slot.subItems[0].subSprite->name, "default");  // the game's own look
            for (const auto& item : slot.subItems) {
                EXPECT_TRUE(item.subSprite) << item.subItemName;
                // Both flags have to be false in the authored data, since what a player owns and
                // wears comes from the saved state. Either one being set fails the check.
                EXPECT_FALSE(item.isPurchased || item.isEquipped) << item.subItemName;
            }
        }
    }
    EXPECT_FALSE(log.Contains("ItemShop:"));
}

TEST_F(SkinsTest, ABadCatalogueIsLoggedAndKeepsWhatItCan) {
    struct Case {
        std::string text;
        // Whether the parser returns a catalogue at all. Broken text or a missing top-level list
        // gives none; a fault inside one game or item still gives a result, along with the
        // message.
        bool read;
        std::string message;
    };
    for (const Case& c : {Case{"{not json", false, "not a well-formed JSON object"},
                          Case{R"({"games": []})", false, "has no \"gamePeopleItems\" list"},
                          Case{R"({"gamePeopleItems": [{"peopleItems": []}]})", true, "has no game name; skipped"},
                          Case{R"({"gamePeopleItems": [{"gameName": "A", "peopleItems": [{"subItems": [{"subItemName": "X", "price": "ten"}]}]}]})",
                               true, "mistyped \"price\""},
                          Case{R"({"gamePeopleItems": [{"gameName": "A", "peopleItems": [{"subItems": [{"subItemName": "X", "subSprite": "../x"}]}]}]})",
                               true, "outside the resources"}}) {
        // Made anew for each case, so a message logged by an earlier case cannot satisfy this one.
        engine::LogCapture capture;
        const auto games = ParseItemShop(c.text, "ItemShop");
        EXPECT_EQ(games.has_value(), c.read) << c.text;
        EXPECT_TRUE(capture.Contains(c.message)) << c.text;
    }
    // a bad item keeps its place, so the later items keep their stored keys
    const auto games = ParseItemShop(
        R"({"gamePeopleItems": [{"gameName": "A", "peopleItems": [{"subItems": [{"price": 5}, {"subItemName": "Y", "price": 7, "scaleInGame": [2, 2, 2]}]}]}]})",
        "ItemShop");
    ASSERT_TRUE(games);
    const auto& items = (*games)[0].peopleItems[0].subItems;
    // The nameless item still counts as index 0, so Y stays at index 1. Dropping it would move Y
    // to 0, and the index is part of the stored key.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].subItemName, "Y");
    EXPECT_EQ(items[1].price, 7);
    EXPECT_EQ(items[1].scaleInGame, (engine::Vector3{2, 2, 2}));
}

TEST_F(SkinsTest, OnlyTheExactDefaultNamesAreOwnedAndWornOnAFreshInstall) {
    auto* shop = engine::GameObject::Create("Shop")->AddComponent<ItemShop>();
    ItemShop::GamePeopleItem g{"Game", {}};
    // Each spelling becomes item 0 of its own slot, so slots 0 to 3 follow this order. "Defaut"
    // counts as a default name just like "Default", while a change of case does not.
    for (const char* name : {"Default", "Defaut", "default", "DEFAULT"})
        g.peopleItems.push_back({{ItemShop::SubItem{name, nullptr, false, false, 0, {}, {1, 1, 1}},
                                  ItemShop::SubItem{"Other", nullptr, false, false, 10, {}, {1, 1, 1}}}});
    shop->gamePeopleItems.push_back(g);
    const std::vector<bool> defaults = {true, true, false, false};
    // Must run before the checks below, because it applies the first-run rule and stores the
    // result. Slots 0 and 1 get keys and read (1, 1); slots 2 and 3 get no key and read (0, 0).
    shop->LoadAllItemStates();
    for (int slot = 0; slot < 4; ++slot) {
        const bool d = defaults[static_cast<size_t>(slot)];
        EXPECT_EQ(shop->LoadItemState("Game", slot, 0), std::make_pair(d, d)) << slot;
        EXPECT_EQ(engine::Prefs::HasKey(ItemShop::KeyStem("Game", slot, 0) + "_isPurchased"), d) << slot;
    }
    // once another item is worn, the default reads (1, 0) and stays so
    shop->SaveItemState("Game", 0, 1, true, true);
    shop->SaveItemState("Game", 0, 0, true, false);
    // The default's key already exists by now, so this second load has to keep the stored 0 and
    // not put the default back on.
    shop->LoadAllItemStates();
    EXPECT_EQ(shop->LoadItemState("Game", 0, 0), std::make_pair(true, false));
    EXPECT_EQ(engine::Prefs::GetInt("Game_0_0_isPurchased"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Game_0_0_isEquipped"), 0);
    // slots outside the range list the first one, carrying its index
    for (int slot : {-1, 4}) {
        const auto items = shop->GetSubItemsByGameAndId("Game", slot);
        ASSERT_TRUE(items) << slot;
        ASSERT_EQ(items->size(), 2u);
        EXPECT_EQ((*items)[0].slot, 0);
        // Compares addresses: the listing points into the shop's own catalogue and holds no copy.
        // Changing those vectors while a listing is in use can leave its pointers dangling.
        EXPECT_EQ((*items)[0].subItem, &shop->gamePeopleItems[0].peopleItems[0].subItems[0]);
    }
    engine::LogCapture capture;
    // Only the case differs from "Game", so the lookup is case-sensitive. An unknown name gives an
    // empty list and a log line.
    EXPECT_TRUE(shop->GetEquippedItemsByGameName("game").empty());
    EXPECT_TRUE(capture.Contains("Game không tồn tại hoặc không có peopleItems nào."));
}

TEST_F(SkinsTest, SkinCharacterWearsTheOneWornItemOfItsSlot) {
    GameHManager* profile = Profile();
    // The shop is put on the profile by hand, so the test can swap its catalogue for every case
    // without opening the shop screen.
    auto* shop = profile->gameObject()->AddComponent<ItemShop>();
    profile->itemShop = shop;
    engine::SpritePtr star = engine::Sprites::Shape(engine::ShapeKind::Star, engine::Color::white(), "");
    engine::SpritePtr own = engine::Sprites::Load("Skins/Characters/Blue/default");
    // Put on the icon before each case, so a picture left alone can be told from one that was
    // cleared. It is a circle and the worn item a star, so the two cannot be confused.
    engine::SpritePtr before = engine::Sprites::Shape(engine::ShapeKind::Circle, engine::Color::white(), "");
    struct Case {
        std::vector<std::pair<engine::SpritePtr, bool>> items;  // picture, owned and worn
        engine::SpritePtr shows;
        bool placed;
    };
    const std::vector<Case> cases = {
        {{{own, false}, {star, false}}, nullptr, false},                 // none worn: no picture
        {{{own, false}, {star, true}}, star, true},                      // one: worn, placed and scaled
        {{{own, true}, {star, false}}, nullptr, false},                  // the game's own look: no picture
        {{{own, true}, {star, true}}, before, false},                    // two: nothing changes
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        ItemShop::GamePeopleItem g{"Characters", {{}}};
        for (const auto& [picture, worn] : cases[k].items)
            g.peopleItems[0].subItems.push_back({"Item", picture, worn, worn, 0, {1, 2, 0}, {3, 3, 1}});
        // The catalogue, the icon and its picture must all be in place before the step below,
        // which is when the component picks its skin.
        shop->gamePeopleItems = {g};
        engine::GameObject* character = engine::GameObject::Create("Character");
        auto* icon = engine::GameObject::Create("Icon", character->transform())->AddComponent<engine::SpriteRenderer>();
        icon->sprite = before;
        auto* skin = character->AddComponent<SkinCharacter>();
        skin->iconSkin = icon;
        driver.Step();
        EXPECT_EQ(icon->sprite, cases[k].shows) << k;
        // Only the second case is placed: the character itself, not the icon under it, moves to
        // (1, 2, 0) and scales to (3, 3, 1). In the other cases it keeps the scale of one and zero
        // position it was created with.
        const engine::Vector3 scale = cases[k].placed ? engine::Vector3{3, 3, 1} : engine::Vector3{1, 1, 1};
        const engine::Vector3 position = cases[k].placed ? engine::Vector3{1, 2, 0} : engine::Vector3{};
        EXPECT_EQ(character->transform()->localScale(), scale) << k;
        EXPECT_EQ(character->transform()->localPosition(), position) << k;
        engine::Destroy(character);
    }
}

TEST_F(SkinsTest, AGameStartedWithoutTheShopShowsASkinBoughtInAnEarlierRun) {
    engine::SceneRegistry::Register("TicTacToe", [](engine::Scene&) { engine::GameObject::Create("Probe")->AddComponent<Probe>(); });

    // the earlier run: coins won, the blue star bought in the shop
    const std::string store = (std::filesystem::path(driver.DataDir()) / "earlier.db").string();
    engine::Prefs::Open(store);
    GameHManager* profile = BootProfile();
    profile->AddCoin(100);
    ShopManager* shop = OpenShop();
    ASSERT_TRUE(shop);
    shop->BuyItem("TicTacToe", 0, 1, nullptr);
    // The 100 coins are spent to the last one, which shows the purchase went through before the
    // restart is played out.
    ASSERT_EQ(GameHManager::GetCoin(), 0);

    // the next run starts with the authored flags, straight into the game
    engine::World::Get().DestroyAll();
    hubtest::ResetHubState();
    ResetAuthoredItemShop();
    engine::Prefs::Close();
    engine::Prefs::Open(store);
    // Confirms the catalogue has forgotten the purchase, so the result below can only come from
    // the saved state.
    EXPECT_FALSE(AuthoredItemShop()[0].peopleItems[0].subItems[1].isEquipped);
    BootProfile();
    ASSERT_TRUE(driver.LoadScene("TicTacToe"));
    std::vector<std::pair<int, std::string>> seen;
    for (const auto& e : Probe::seen) seen.emplace_back(e.slot, e.itemName);
    // Slot 0 shows the bought item. Slot 1 was never touched, so the first-run rule supplies its
    // default.
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{0, "Star"}, {1, "Default"}}));
}

}  // namespace
