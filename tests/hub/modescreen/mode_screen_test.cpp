// The mode screen: buttons by the catalogue's mask, the medium rectangle, favourites, help and the
// mode click.
#include "tests/hub/modescreen/HubScreenTestSupport.h"

#include "engine/ui/Layout.h"
#include "hub/modescreen/ReloadScenceOnline.h"
#include "services/ads/AdCardLayer.h"
#include "tests/support/BannerStrip.h"

using namespace MultiplayerGames;

namespace {

// Opens the mode screen for one game after another and checks what it shows, what it stores and
// where it leads. The game's name picks the catalogue entry, from which the buttons and the guide
// follow; a tap then changes the favourites in the preference store, opens the guide dialog or
// loads the game's scene. Positions are measured as screen boxes after a few frames, since a
// layout asked for earlier may not be settled. The stored favourites are read straight from the
// preferences, so those checks do not lean on the screen's own state.
class ModeScreenTest : public hubtest::HubTest {};

TEST_F(ModeScreenTest, ButtonsFollowTheMask) {
    struct Case {
        std::string game;
        std::vector<std::string> shown;
        bool mrec;
        float spacing;
    };
    // The spacing drops from 12 to -240 in the one case with ONLINE_PLAYER. PingPong and the empty
    // name leave isShowedMrec false, and the empty name still yields a screen, just without
    // buttons.
    const std::vector<Case> cases = {
        {"ConnectFour", {"VS_COMPUTER", "TWO_PLAYER"}, true, 12},
        {"PingPong", {"TWO_PLAYER", "THREE_PLAYER"}, false, 12},
        {"TicTacToe", {"VS_COMPUTER", "TWO_PLAYER", "ONLINE_PLAYER"}, true, -240},
        {"Solo", {"TWO_PLAYER"}, true, 12},
        {"", {}, false, 12},
    };
    // Each case walks this full list, so a button that shows without being expected fails as well
    // as one that is missing.
    const std::vector<std::string> all = {"VS_COMPUTER", "TWO_PLAYER", "THREE_PLAYER", "FOUR_PLAYER", "ONLINE_PLAYER"};
    for (const Case& c : cases) {
        ChooseModeScreen* screen = OpenModeScreen(c.game);
        ASSERT_TRUE(screen) << c.game;
        for (const std::string& b : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), b) != c.shown.end();
            EXPECT_EQ(Shown(b), expected) << c.game << " " << b;
        }
        EXPECT_EQ(screen->isShowedMrec, c.mrec) << c.game;
        auto* group = screen->content->transform()->parent()->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
        EXPECT_FLOAT_EQ(group->spacing, c.spacing) << c.game;
    }
    EXPECT_TRUE(log.Contains("ModeMask for PingPong is 288, but it doesn't match 32 or 34."));
}

TEST_F(ModeScreenTest, FavouritesMatchByTheComparisonFormAndLeaveTheSameWay) {
    Profile();
    // a label, an empty entry, and a second game in another spelling of the label
    engine::Prefs::SetString(ChooseModeScreen::kFavouritesKey, "connect four,,Tic Tac Toe");
    ChooseModeScreen* screen = OpenModeScreen("ConnectFour");
    EXPECT_TRUE(screen->isSelected);
    EXPECT_EQ(screen->favouriteImg->sprite, screen->spriteSelect);
    // The tap removes the entry that differs from the label in case alone, and the empty entry
    // between the two commas goes with it: "connect four,,Tic Tac Toe" becomes "Tic Tac Toe".
    ASSERT_TRUE(driver.ClickUI("Favourite"));
    EXPECT_FALSE(screen->isSelected);
    EXPECT_EQ(engine::Prefs::GetString(ChooseModeScreen::kFavouritesKey), "Tic Tac Toe");
    // and back on: the label text itself is stored
    ASSERT_TRUE(driver.ClickUI("Favourite"));
    EXPECT_EQ(engine::Prefs::GetString(ChooseModeScreen::kFavouritesKey), "Tic Tac Toe,Connect Four");
}

// Opening the screen must not write the key; HasKey tells an absent key from one holding an empty
// text. The first tap then stores the label with no comma before it.
TEST_F(ModeScreenTest, AFreshInstallStoresTheLabelAlone) {
    OpenModeScreen("TicTacToe");
    EXPECT_FALSE(engine::Prefs::HasKey(ChooseModeScreen::kFavouritesKey));
    ASSERT_TRUE(driver.ClickUI("Favourite"));
    EXPECT_EQ(engine::Prefs::GetString(ChooseModeScreen::kFavouritesKey), "Tic Tac Toe");
}

TEST_F(ModeScreenTest, HelpShowsTheGamesIconAndGuide) {
    auto icon = engine::Sprites::White();
    GameInfo::SetSprite("ConnectFour", icon);
    OpenModeScreen("ConnectFour");
    ASSERT_TRUE(driver.ClickUI("HowToPlay"));
    auto* dialog = engine::FindObjectOfType<GuideDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->illustration->sprite, icon);
    EXPECT_EQ(dialog->text->text, "Four in a row.");
    ASSERT_TRUE(driver.ClickUI("CloseButton"));
    driver.Step();
    EXPECT_FALSE(engine::FindObjectOfType<GuideDialog>());

    // in a scene without an entry: no picture, no text
    ASSERT_TRUE(driver.LoadScene("Empty"));
    GuideDialog::ShowGuide();
    // Looked up anew because the first dialog is gone and the old pointer no longer names a live
    // object.
    dialog = engine::FindObjectOfType<GuideDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->illustration->sprite);
    EXPECT_EQ(dialog->text->text, "");
}

// On both phone shapes the help card and its CLOSE keep above the medium rectangle, a guide half
// again as long as the longest shipped shrinks to its box inside the card, and a tap on the
// dimmed screen closes the dialog.
TEST_F(ModeScreenTest, TheHelpCardKeepsAboveTheRectangleFitsItsGuideAndATapOutsideCloses) {
    std::string guide;
    // The sentence is 78 characters with its last space, so eleven copies make 858. It holds no
    // quote or backslash and can stand in the JSON text below without escaping.
    for (int i = 0; i < 11; ++i) guide += "Drop a disc in a column; four of yours in a row, across, down or aslant, win. ";
    GameInfo::LoadFromText(std::string(R"({"gameList": [{"name": "ConnectFour", "guide": ")") + guide + R"(", "modes": 34}]})");
    for (const auto& [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        OpenModeScreen("ConnectFour");
        ASSERT_TRUE(driver.ClickUI("HowToPlay"));
        driver.Step(2);
        auto* dialog = engine::FindObjectOfType<GuideDialog>();
        ASSERT_TRUE(dialog);
        const engine::Rect mrec = Orvex::AdCardLayer::MRecRect();
        auto box = [](const char* name) {
            return testsupport::ScreenBoxOf(static_cast<engine::RectTransform*>(engine::GameObject::Find(name)->transform()));
        };
        EXPECT_FALSE(box("CloseButton").Overlaps(mrec)) << "CLOSE lies under the rectangle";
        EXPECT_FALSE(box("Card").Overlaps(mrec));
        auto* text = static_cast<engine::RectTransform*>(dialog->text->transform());
        // Both heights are in the text's own units, so they compare without going through screen
        // boxes.
        EXPECT_LE(dialog->text->preferredHeight(), text->rect().height) << "the guide runs past its box";
        const engine::Rect card = box("Card"), words = testsupport::ScreenBoxOf(text);
        EXPECT_TRUE(card.xMin() <= words.xMin() && words.xMax() <= card.xMax() && card.yMin() <= words.yMin() &&
                    words.yMax() <= card.yMax());
        // Screen y grows upwards, so the lower edge of the words has to be at or above the upper
        // edge of the button.
        EXPECT_TRUE(words.yMin() >= box("CloseButton").yMax());
        // a tap on the card keeps it; a tap beside it closes
        driver.Click({card.center().x, card.yMax() - 5});
        driver.Step(2);
        EXPECT_TRUE(engine::FindObjectOfType<GuideDialog>());
        // Aims 30 above the card but stays 2 inside the screen: with a card top at h - 10 the sum
        // would be h + 20, and the tap goes to h - 2.
        driver.Click({card.center().x, std::min(card.yMax() + 30, static_cast<float>(h) - 2)});
        driver.Step(2);
        EXPECT_FALSE(engine::FindObjectOfType<GuideDialog>()) << "a tap outside the card does not close it";
    }
    driver.SetScreen(1080, 1920);
}

TEST_F(ModeScreenTest, AModeClickLogsTheModeAndLoadsTheGame) {
    Profile();
    struct Case {
        std::string game, button, scene, logged;
    };
    // Chess has a scene of its own for the computer opponent, ChessAI, while the logged event
    // keeps the name Chess; VS_COMPUTER is logged as one_player.
    for (const Case& c : std::vector<Case>{{"ConnectFour", "TWO_PLAYER", "ConnectFour", "two_player"},
                                          {"Chess", "VS_COMPUTER", "ChessAI", "one_player"},
                                          {"Chess", "TWO_PLAYER", "Chess", "two_player"}}) {
        OpenModeScreen(c.game);
        ASSERT_TRUE(driver.ClickUI(c.button)) << c.button;
        ASSERT_TRUE(driver.WaitUntil([&] { return Orvex::SceneManager::GetActiveSceneName() == c.scene; }, 300)) << c.scene;
        const auto events = Events();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().name, c.game);
        ASSERT_EQ(events.back().parameters.size(), 1u);
        EXPECT_EQ(events.back().parameters[0].name, "playing_mode");
        // std::get throws when the variant holds another type, so this also pins the parameter as
        // text.
        EXPECT_EQ(std::get<std::string>(events.back().parameters[0].value), c.logged);
        // a game dismisses the indicator when it starts; the placeholder does not
        Orvex::SceneManager::DismissLoadingIndicators();
        driver.StepSeconds(2);
    }
}

TEST_F(ModeScreenTest, FakeRoomsPutTheSmallerIdFirst) {
    // Compared as text, "100" would come before "99"; the expected 99___100 shows that the ids are
    // ordered as numbers.
    EXPECT_EQ(ChooseModeScreen::FakeRoom("100", 99), "99___100");
    EXPECT_EQ(ChooseModeScreen::FakeRoom("100", 101), "100___101");
    EXPECT_EQ(ChooseModeScreen::FakeRoom("5783", 5782), "5782___5783");
    EXPECT_EQ(ReloadScenceOnline::OfflineName("TicTacToeOnline"), "TicTacToe");
}

// While searching, the own small flag sits left of the caption's first letter, not over it, and
// stays on the screen.
TEST_F(ModeScreenTest, TheSearchFlagLeadsTheCaption) {
    for (auto [w, h] : testsupport::kBannerScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        driver.SetScreen(w, h);
        ChooseModeScreen* screen = OpenModeScreen("TicTacToe");
        ASSERT_TRUE(screen);
        screen->containerOnline->SetActive(true);
        driver.Step(2);
        auto* caption = static_cast<engine::RectTransform*>(screen->searching->transform());
        const engine::Rect box = testsupport::ScreenBoxOf(caption);
        // the letters stand centred in the caption's box
        const float half = screen->searching->preferredWidth() / 2 * box.width / caption->rect().width;
        const engine::Rect flag = testsupport::ScreenBoxOf(static_cast<engine::RectTransform*>(screen->quocKyWorld->transform()));
        // Half the letters' width is scaled from local to screen units. With a preferred width of
        // 200 in a box 300 wide locally and 600 on screen, half is 200 / 2 * 600 / 300 = 200;
        // around a centre at 540 the letters start at 340, and the flag has to end before that.
        EXPECT_LT(flag.xMax(), box.center().x - half);
        EXPECT_GE(flag.xMin(), 0);
    }
}

}  // namespace
