// The home screen: tiles from the catalogue, the tab table and its restore, favourites on top,
// the rating prompt, the tablet layout, the name and flag after the login and native-ad slots.
#include "tests/hub/modescreen/HubScreenTestSupport.h"

#include "engine/platform/Device.h"
#include "engine/ui/ScrollRect.h"
#include "framework/layout/LayoutComponents.h"
#include "services/ads/NativeAds.h"
#include "tests/engine/render/Offscreen.h"

using namespace MultiplayerGames;

namespace {

// Opens the home scene in the headless runtime and compares what it builds with the small test
// catalogue. A test first puts its profile flags, preferences, screen size or ad answer in place,
// then calls OpenHome, since the scene takes them up as it opens. Results are read back from the
// object tree by name, from the HomeManager and TabHomeController instances, or through Shown. The
// statics behind those are shared, so the base fixture resets hub state around each test.
class HomeScreenTest : public hubtest::HubTest {
protected:
    // A failed load ends only this helper, as gtest's ASSERT returns from the enclosing function.
    void OpenHome() {
        ASSERT_TRUE(driver.LoadScene("HomeScreen"));
        driver.Step(3);
    }
    // The "Levels" of a list, shown or not.
    static engine::Transform* Levels(const std::string& list) {
        // Dead entries are passed over, so a test that opens the home more than once gets the list
        // of the living scene.
        for (const auto& g : engine::World::Get().objects())
            if (engine::IsAlive(g.get()) && g->name() == list) return g->transform()->Find("Viewport/Content/Levels");
        return nullptr;
    }
    // Names come in child order, so a comparison checks the sorting as well as the membership. The
    // list must exist, because the result of Levels is dereferenced.
    static std::vector<std::string> Tiles(const std::string& list) {
        std::vector<std::string> out;
        engine::Transform* levels = Levels(list);
        for (int i = 0; i < levels->childCount(); ++i) out.push_back(levels->GetChild(i)->gameObject()->name());
        return out;
    }
};

TEST_F(HomeScreenTest, TilesComeFromTheCatalogue) {
    OpenHome();
    // every entry with a scene, in file order; the new tab takes the marked ones, online the online bit
    EXPECT_EQ(Tiles("ScrollAll"), (std::vector<std::string>{"ConnectFour", "PingPong", "TicTacToe", "Chess", "Solo"}));
    EXPECT_EQ(Tiles("ScrollNew"), (std::vector<std::string>{"PingPong", "TicTacToe"}));
    // Only TicTacToe has the online bit: 2082 is 2048 + 32 + 2, while 34 is 32 + 2 and 288 is 256
    // + 32.
    EXPECT_EQ(Tiles("ScrollOnline"), (std::vector<std::string>{"TicTacToe"}));
    auto* label = Levels("ScrollAll")->GetChild(1)->gameObject()->GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(label->text, "PING PONG");
    // the tile's picture is the game's icon now
    EXPECT_EQ(GameInfo::GetIcon("PingPong"), Levels("ScrollAll")->GetChild(1)->gameObject()->GetComponent<engine::Image>()->sprite);
    // a marked tile carries the badge
    engine::Transform* tile = Levels("ScrollAll")->GetChild(1);
    bool badge = false;
    // Matching the prefix leaves room for a suffix such as "(Clone)" after the name.
    for (int i = 0; i < tile->childCount(); ++i) badge |= tile->GetChild(i)->gameObject()->name().starts_with("newcontainer");
    EXPECT_TRUE(badge);
}

TEST_F(HomeScreenTest, ListHeightsCountRowsOfTwo) {
    // Seven tiles need four rows, the last half empty, just as eight do. The three rows between
    // 880 and 2560 add 1680, so a row is 560 and the fixed part 320: 4 * 560 + 320 = 2560.
    EXPECT_FLOAT_EQ(ScrollingContentResizer::HeightFor(7), 2560);
    EXPECT_FLOAT_EQ(ScrollingContentResizer::HeightFor(8), 2560);
    EXPECT_FLOAT_EQ(ScrollingContentResizer::HeightFor(1), 880);
}

TEST_F(HomeScreenTest, TheOpenTabFollowsTheProfile) {
    struct Case {
        bool profile, all, online;
        std::string open;
    };
    // The columns are profile, all, online and the list expected open. A lone flag opens its own
    // tab, both flags or neither open the new tab, and without a profile the full list opens.
    for (const Case& c : std::vector<Case>{{true, true, false, "ScrollAll"},
                                          {true, false, false, "ScrollNew"},
                                          {true, false, true, "ScrollOnline"},
                                          {true, true, true, "ScrollNew"},
                                          {false, false, false, "ScrollAll"}}) {
        // Dropping the previous case's holder gives each case fresh flags and leaves the last one
        // with no profile at all.
        GameHManager::Instances.reset();
        if (c.profile) {
            GameHManager* p = Profile();
            p->isTabAllActive = c.all;
            p->isTabOnlineActive = c.online;
        }
        OpenHome();
        // The closed lists are checked too, so two tabs open at once would fail.
        for (std::string list : {"ScrollAll", "ScrollNew", "ScrollOnline"})
            EXPECT_EQ(Shown(list), list == c.open) << c.profile << c.all << c.online << " " << list;
        // TearDown runs only after the whole loop, so each case removes its own scene; otherwise
        // Shown could find a list of the case before.
        engine::World::Get().DestroyAll();
    }
}

TEST_F(HomeScreenTest, TabsSwitchAndScrollPositionsComeBack) {
    GameHManager* p = Profile();
    OpenHome();
    EXPECT_TRUE(Shown("ScrollNew"));  // a fresh install
    ASSERT_TRUE(driver.ClickUI("TabAll"));
    EXPECT_TRUE(Shown("ScrollAll"));
    EXPECT_TRUE(p->isTabAllActive);
    EXPECT_FALSE(p->isTabOnlineActive);
    // a click on the open tab changes nothing
    ASSERT_TRUE(driver.ClickUI("TabAll"));
    EXPECT_TRUE(Shown("ScrollAll"));
    TabHomeController::Instances->scrollTabAll->SetValue(0.25f);
    driver.Step(2);
    // Leaving the home is what has to bring the bar's position into the profile. The holder
    // outlives the scene change, so p stays usable.
    ASSERT_TRUE(driver.LoadScene("Empty"));
    EXPECT_NEAR(p->valueScrollTabAll, 0.25f, 1e-4);
    OpenHome();
    EXPECT_TRUE(Shown("ScrollAll"));
    EXPECT_NEAR(TabHomeController::Instances->scrollTabAll->value(), 0.25f, 1e-4);
    // Clicks keep the flags exclusive: this one clears the All flag as it sets the online one.
    ASSERT_TRUE(driver.ClickUI("TabOnline"));
    EXPECT_TRUE(Shown("ScrollOnline"));
    EXPECT_FALSE(p->isTabAllActive);
    EXPECT_TRUE(p->isTabOnlineActive);
}

TEST_F(HomeScreenTest, FavouritesMoveToTheTop) {
    // The favourite is stored under the spaced name, not the scene name "TicTacToe". The game is
    // third in the catalogue, so finding it in front proves the move.
    engine::Prefs::SetString(ChooseModeScreen::kFavouritesKey, "Tic Tac Toe");
    OpenHome();
    EXPECT_EQ(Tiles("ScrollAll").front(), "TicTacToe");
    auto* mark = Levels("ScrollAll")->GetChild(0)->Find("Favourite")->gameObject()->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(mark->color.a, 1);
    // Other tiles have the mark object as well; only its alpha tells a favourite, 1 against 0.
    auto* other = Levels("ScrollAll")->GetChild(1)->Find("Favourite")->gameObject()->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(other->color.a, 0);
}

TEST_F(HomeScreenTest, TheRatingPromptComesOnceAtCountThree) {
    // A bare object stands for the dialog. The hub reset clears the templates, so the registration
    // ends with this test.
    engine::Templates::Register("UI/RateUsPrefab", [] { return engine::GameObject::Create("RateUsDialog"); });
    GameHManager* p = Profile();
    engine::Prefs::SetInt(GameHManager::CountOpenRateUsKey, 3);
    // The flag is set before both openings, so a missing flag cannot be why the second one leaves
    // the count at 4.
    p->isSceneGame = true;
    OpenHome();
    EXPECT_TRUE(engine::GameObject::Find("RateUsDialog(Clone)") || engine::GameObject::Find("RateUsDialog"));
    EXPECT_EQ(GameHManager::GetOpenRateUsCount(), 4);
    // not again in this run
    p->isSceneGame = true;
    OpenHome();
    EXPECT_EQ(GameHManager::GetOpenRateUsCount(), 4);
}

TEST_F(HomeScreenTest, ATabletShowsThreeColumns) {
    // The diagonal is 2560 pixels, at 264 per inch about 9.7 inches; the phone below has about
    // 2203 at 420, or 5.2 inches.
    driver.SetScreen(1536, 2048, 264);
    OpenHome();
    for (auto& grid : HomeManager::Instances->listLevel) EXPECT_EQ(grid->columns, 3);
    EXPECT_TRUE(Shown("BottomPaneTablet"));
    EXPECT_FALSE(Shown("BottomPane"));
    driver.SetScreen(1080, 1920, 420);
    OpenHome();
    for (auto& grid : HomeManager::Instances->listLevel) EXPECT_EQ(grid->columns, 2);
}

// On the desktop window's screen the grid has three narrow columns: every tile's name still fits
// its band, shrunk where it must, and a short one keeps the full size.
TEST_F(HomeScreenTest, TileNamesFitTheirBands) {
    // The shape is the phone's 9:16, but 1101 pixels at 96 per inch make about 11.5 inches, hence
    // the three columns.
    driver.SetScreen(540, 960, 96);
    OpenHome();
    driver.Step(2);
    int shrunk = 0, full = 0;
    engine::Transform* levels = Levels("ScrollAll");
    ASSERT_GT(levels->childCount(), 0);
    for (int i = 0; i < levels->childCount(); ++i) {
        auto* label = levels->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text);
        const auto* rt = static_cast<const engine::RectTransform*>(label->transform());
        // The width is measured against the label's own rectangle, so it holds for whatever column
        // width the grid gives.
        EXPECT_LE(label->preferredWidth(), rt->rect().width);
        (label->fontSize < 40 ? shrunk : full) += 1;
    }
    // Both counts must be above zero, or shrinking every name, or none, would pass unnoticed.
    EXPECT_GT(shrunk, 0);
    EXPECT_GT(full, 0);
}

TEST_F(HomeScreenTest, TheOnlineTabShowsNameAndFlagAfterTheLogin) {
    GameHManager* p = Profile();
    p->nameBluePlayer = "Player 7";
    p->isTabOnlineActive = true;
    OpenHome();
    // offline: the login attempt ends at once
    driver.StepSeconds(0.5);
    EXPECT_EQ(TabHomeController::Instances->textName->text, "Player 7");
    // A profile without a flag sprite of its own falls back to entry 32 of its table.
    EXPECT_EQ(TabHomeController::Instances->quocKy->sprite, p->spriteBluePlayer ? p->spriteBluePlayer : p->quocKySprite[32]);
    // These two are swapped by scale, 0 for hidden and 1 for shown, so an active check would not
    // tell them apart.
    EXPECT_FLOAT_EQ(HomeManager::Instances->logoGameOnline->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(HomeManager::Instances->editName->transform()->localScale().x, 1);
}

TEST_F(HomeScreenTest, ALoadedNativeAdReplacesItsLogo) {
    Profile();
    driver.SetAdsFill(true);
    GameHManager::Instances->isTabAllActive = true;
    OpenHome();
    // The slot counts as filled once its scale is 1; its logo is hidden through alpha instead.
    ASSERT_TRUE(driver.WaitUntil([] { return HomeManager::Instances->nativeAds[0]->transform()->localScale().x == 1; }, 300));
    EXPECT_FLOAT_EQ(HomeManager::Instances->logoGame[0]->GetComponent<engine::Image>()->color.a, 0);
}

// The ad card's picture is made when the card first shows, not with the home; the tiles in
// sight are made with it.
TEST_F(HomeScreenTest, TheAdCardsPictureIsMadeWhenTheCardFirstShows) {
    // the image's picture as it was, counting the times its pixels are made
    auto counted = [](engine::Image* image) {
        // The counter is shared, because the sprite's callback still uses it after this lambda has
        // returned.
        auto made = std::make_shared<int>(0);
        // Holding the old sprite keeps it alive for the deferred one, which takes its texture from
        // it later.
        const engine::SpritePtr was = image->sprite;
        image->sprite = engine::Sprite::CreateDeferred(
            [was, made] {
                ++*made;
                return was->texture();
            },
            was->rect(), was->normalizedPivot(), was->pixelsPerUnit(), was->border());
        return made;
    };
    for (bool fill : {false, true}) {
        SCOPED_TRACE(fill ? "an ad loads" : "no ad");
        rendertest::Offscreen off(1080, 1920);
        Profile();
        driver.SetAdsFill(fill);
        GameHManager::Instances->isTabAllActive = true;
        // OpenHome would run three frames first, and the tile's picture could be made before its
        // counter is in place.
        ASSERT_TRUE(engine::SceneManager::LoadNow("HomeScreen"));
        engine::GameObject* slot = nullptr;
        for (const auto& g : engine::World::Get().objects())
            if (engine::IsAlive(g.get()) && g->name() == "NativeAds0") slot = g.get();
        ASSERT_TRUE(slot);
        auto* card = slot->transform()->Find("Card")->gameObject()->GetComponent<engine::Image>();
        auto* tile = Levels("ScrollAll")->GetChild(0)->gameObject()->GetComponent<engine::Image>();
        ASSERT_TRUE(card && card->sprite && tile && tile->sprite);
        const auto cardMade = counted(card), tileMade = counted(tile);
        driver.Step(3);
        if (fill) {
            ASSERT_TRUE(driver.WaitUntil([slot] { return slot->transform()->localScale().x == 1; }, 300));
        }
        driver.Step(3);
        // Exactly one means the picture is made on first showing and kept in the frames after;
        // without an ad it is never made.
        EXPECT_EQ(*cardMade, fill ? 1 : 0);
        EXPECT_EQ(*tileMade, 1);
        // The framework calls these once per test, so the loop does it between rounds. Ending on
        // SetUp leaves a prepared state for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(HomeScreenTest, ATileOpensTheModeScreenForItsGame) {
    Profile();
    GameHManager::Instances->isTabAllActive = true;
    OpenHome();
    // A tile's object is named after its game's catalogue entry, so the click finds it by that
    // name.
    ASSERT_TRUE(driver.ClickUI("ConnectFour"));
    ASSERT_TRUE(driver.WaitUntil([] { return ChooseModeScreen::Instances; }, 300));
    EXPECT_EQ(GameManager::levelName, "ConnectFour");
}

TEST_F(HomeScreenTest, ADragScrollsTheList) {
    Profile();
    GameHManager::Instances->isTabAllActive = true;
    OpenHome();
    engine::Scrollbar* bar = TabHomeController::Instances->scrollTabAll.get();
    const float before = bar->value();
    // The drag starts and ends inside the list and takes 20 steps, so it must be told from a press
    // on the tile under it.
    driver.Drag({540, 600}, {540, 1300}, 20);
    driver.StepSeconds(1);
    EXPECT_LT(bar->value(), before);
    // Nothing here chooses a game, so this is the name left by the reset; a tap would go on to set
    // the tile's game.
    EXPECT_EQ(GameManager::levelName, "TicTacToe");  // a drag is no tap
}

}  // namespace
