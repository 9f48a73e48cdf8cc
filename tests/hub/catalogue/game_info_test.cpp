/*
 * Checks the game catalogue: how its JSON text becomes names, mode masks, guides and badge labels,
 * and what is left when that text is broken. The tests feed text to GameInfo::LoadFromText and
 * read it back through the getters, which share one static catalogue, so the fixture resets it
 * around each test. After a reset with no text given, the first question loads the shipped
 * catalogue, and one test relies on that. Further tests compare the entries with the registered
 * scenes and read preview pictures from a temporary resource root.
 */
#include "hub/catalogue/GameInfo.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "hub/catalogue/CatalogueCheck.h"
#include "hub/game/types/GameTypes.h"
#include "tests/support/Driver.h"

using MultiplayerGames::GameInfo;

namespace {

// The catalogue is static and would carry over from test to test, so it is reset on both sides.
// The log capture lets the tests check which errors a load reports.
class GameInfoTest : public ::testing::Test {
protected:
    void SetUp() override { GameInfo::Reset(); }
    void TearDown() override { GameInfo::Reset(); }
    testsupport::Driver driver;
    engine::LogCapture log;
};

// Holds the special cases together: an unknown key, masks other than 34, a name that comes twice
// with different values, and a second list under a key the loader ignores.
const char* kCatalogue = R"({
  "gameList": [
    {"name": "TicTacToe", "guide": "three in a row", "modes": 34, "extra": true},
    {"name": "Ludo", "guide": "race home", "modes": 1314},
    {"name": "Pool", "guide": "pot the balls", "modes": 35},
    {"name": "BattleShip", "guide": "sink the fleet", "modes": 2082},
    {"name": "Snake", "guide": "grow", "modes": 34},
    {"name": "TicTacToe", "guide": "later wins", "modes": 32}
  ],
  "gameListTournament": [{"name": "Ignored", "modes": 34}]
})";

TEST_F(GameInfoTest, ParsesNamesMasksAndHelpInFileOrder) {
    GameInfo::LoadFromText(kCatalogue);
    // Six, not five: a repeated name keeps both its places in the list, while a lookup by name
    // finds the later entry.
    ASSERT_EQ(GameInfo::GetGameCount(), 6);
    const std::vector<std::string> order{"TicTacToe", "Ludo", "Pool", "BattleShip", "Snake", "TicTacToe"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GameInfo::GetGameName(i), order[static_cast<size_t>(i)]);
    struct Case { const char* name; int mask; const char* help; };
    const Case cases[] = {
        {"TicTacToe", 32, "later wins"},  // duplicate: the later entry wins
        {"Ludo", 1314, "race home"},
        {"Pool", 35, "pot the balls"},
        {"BattleShip", 2082, "sink the fleet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameInfo::GetModeMask(c.name), c.mask);
        ASSERT_TRUE(GameInfo::GetHelp(c.name));
        EXPECT_EQ(*GameInfo::GetHelp(c.name), c.help);
    }
    // An unknown name gives a mask of 0 and no guide at all, rather than an error.
    EXPECT_EQ(GameInfo::GetModeMask("Unknown"), 0);
    EXPECT_FALSE(GameInfo::GetHelp("Unknown"));
}

// The choice is made entry by entry. The first TicTacToe has 34 and is in, although a lookup by
// name gives the later 32; the later entry itself stays out.
TEST_F(GameInfoTest, TournamentListHoldsExactlyMask34InOrder) {
    GameInfo::LoadFromText(kCatalogue);
    // 35 and 2082 are not tournament games; "gameListTournament" is never read
    ASSERT_EQ(GameInfo::GetGameCountTournament(), 2);
    EXPECT_EQ(GameInfo::GetGameNameTournament(0), "TicTacToe");
    EXPECT_EQ(GameInfo::GetGameNameTournament(1), "Snake");
}

// A failed load still counts as a load: the counts stay at 0 and do not fall back to the shipped
// games.
TEST_F(GameInfoTest, MalformedTextIsReportedAndLeavesAnEmptyCatalogue) {
    struct Case { const char* what; const char* text; const char* message; };
    const Case cases[] = {
        {"broken json", R"({"gameList": [ {"name": "A", )", "not well-formed JSON"},
        {"empty text", "", "not well-formed JSON"},
        {"top is an array", R"([1, 2])", "not a JSON object"},
        {"no game list", R"({"other": 1})", "has no \"gameList\""},
        {"game list not an array", R"({"gameList": 5})", "\"gameList\" is not an array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so a message left by the one before cannot satisfy the check.
        log.Clear();
        GameInfo::LoadFromText(c.text);
        EXPECT_EQ(GameInfo::GetGameCount(), 0);
        EXPECT_EQ(GameInfo::GetGameCountTournament(), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
    }
}

TEST_F(GameInfoTest, MissingOrMistypedFieldsKeepTheirDefaults) {
    log.Clear();
    GameInfo::LoadFromText(R"({"gameList": [
        {"name": "NoGuide", "modes": 2},
        {"name": "NoModes", "guide": "g"},
        {"name": "TextModes", "guide": "g", "modes": "34"},
        {"guide": "nameless", "modes": 34},
        7
    ]})");
    // Each element keeps its place, even the nameless one and the bare 7, so later entries do not
    // shift to other indexes.
    ASSERT_EQ(GameInfo::GetGameCount(), 5);
    EXPECT_TRUE(GameInfo::GetHelp("NoGuide").has_value() == false);
    EXPECT_EQ(GameInfo::GetModeMask("NoGuide"), 2);
    EXPECT_EQ(GameInfo::GetModeMask("NoModes"), 0);
    // The text "34" is not converted to a number; the mask stays 0 and the error is logged.
    EXPECT_EQ(GameInfo::GetModeMask("TextModes"), 0);
    EXPECT_EQ(GameInfo::GetGameName(3), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no \"modes\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"modes\" is not an integer"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no \"name\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not an object"));
}

// A value that does not fit must not be cut down to 32 bits: 4294967330 is 2 to the 32nd plus 34,
// and would pass for an ordinary 34.
TEST_F(GameInfoTest, ModesOutsideThe32BitRangeAreAnErrorForThatEntry) {
    struct Case {
        const char* modes;
        bool refused;
        int mask;
    };
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int, so
    // the minus sign would be applied to a wider type.
    const Case cases[] = {
        {"2147483647", false, 2147483647}, {"-2147483648", false, -2147483647 - 1}, {"34", false, 34},
        {"2147483648", true, 0},           {"4294967330", true, 0},                {"-2147483649", true, 0},
        {"18446744073709551615", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modes);
        log.Clear();
        GameInfo::LoadFromText(std::string(R"({"gameList": [{"name": "Wide", "modes": )") + c.modes +
                               R"(}, {"name": "Next", "modes": 34}]})");
        ASSERT_EQ(GameInfo::GetGameCount(), 2);
        EXPECT_EQ(GameInfo::GetModeMask("Wide"), c.mask);
        // The entry after a refused one must still load in full.
        EXPECT_EQ(GameInfo::GetModeMask("Next"), 34);
        // Compared with the flag rather than only expected, so the accepted limits must also log
        // nothing of the kind.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "\"modes\" is outside the 32-bit range"), c.refused);
    }
}

TEST_F(GameInfoTest, IndexOutsideTheListGivesEmptyName) {
    GameInfo::LoadFromText(kCatalogue);
    EXPECT_EQ(GameInfo::GetGameName(-1), "");
    // Six is one past the last index of the full list, as 2 is for the tournament list.
    EXPECT_EQ(GameInfo::GetGameName(6), "");
    EXPECT_EQ(GameInfo::GetGameNameTournament(2), "");
}

// A space goes before each capital except at the start or after a space. "ConnectFour" is split
// once, "ABC" between each letter, and a name that is already spaced comes back unchanged, so
// applying it twice does no harm.
TEST(GameInfoDisplayName, Table) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"TicTacToe", "Tic Tac Toe"}, {"ABC", "A B C"}, {"", ""},
        {"Tic Tac Toe", "Tic Tac Toe"}, {"ludo", "ludo"}, {"ConnectFour", "Connect Four"},
        {"Reversi", "Reversi"}, {"pingPong", "ping Pong"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameInfo::GetGameDisplayName(c.in), c.out) << c.in;
}

TEST_F(GameInfoTest, IconsAreAbsentUntilStored) {
    GameInfo::LoadFromText(kCatalogue);
    EXPECT_EQ(GameInfo::GetIcon("Ludo"), nullptr);
    // Storing a null sprite is the same to the caller as storing none.
    GameInfo::SetSprite("Ludo", nullptr);
    EXPECT_EQ(GameInfo::GetIcon("Ludo"), nullptr);
}

// --- the shipped catalogue ---

TEST_F(GameInfoTest, ShippedCatalogueLoadsWithItsGames) {
    log.Clear();
    // No text was loaded, so this first question is what brings in the shipped catalogue. The log
    // is cleared before it, so errors from that load are caught at the end.
    ASSERT_GE(GameInfo::GetGameCount(), 2);
    struct Case { const char* name; int mask; };
    const Case cases[] = {{"ConnectFour", 34}, {"Reversi", 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameInfo::GetModeMask(c.name), c.mask);
        ASSERT_TRUE(GameInfo::GetHelp(c.name));
        EXPECT_FALSE(GameInfo::GetHelp(c.name)->empty());
    }
    // every entry is usable: a name, a guide, at least one mode
    for (const auto& n : GameInfo::gameNames()) {
        EXPECT_FALSE(n.empty());
        // A mask of 0 is also what an unknown name gives, so such an entry could not be played in
        // any mode.
        EXPECT_NE(GameInfo::GetModeMask(n), 0) << n;
        EXPECT_TRUE(GameInfo::GetHelp(n)) << n;
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "GameInfo"));
}

// --- every entry has a scene ---

TEST_F(GameInfoTest, CheckCatalogueScenesNamesTheMissingOnesOnce) {
    GameInfo::LoadFromText(kCatalogue);
    std::set<std::string> registered{"TicTacToe", "Pool", "Snake"};
    // The question is passed in as a function, so the test decides which scenes exist. The names
    // come back in file order.
    auto missing = hub::CheckCatalogueScenes([&](const std::string& n) { return registered.count(n) > 0; });
    EXPECT_EQ(missing, (std::vector<std::string>{"Ludo", "BattleShip"}));
    // The same check on the same catalogue finds nothing once the two scenes are there, so its
    // answer is worked out again on each call.
    registered.insert({"Ludo", "BattleShip"});
    EXPECT_TRUE(hub::CheckCatalogueScenes([&](const std::string& n) { return registered.count(n) > 0; }).empty());
}

TEST_F(GameInfoTest, CheckCatalogueScenesAsksTheSceneRegistryByDefault) {
    GameInfo::LoadFromText(R"({"gameList": [{"name": "CatRegistered", "modes": 34}, {"name": "CatMissing", "modes": 34}]})");
    // An empty builder is enough, since only the name's presence in the registry is asked for.
    engine::SceneRegistry::Register("CatRegistered", [](engine::Scene&) {});
    EXPECT_EQ(hub::CheckCatalogueScenes(), (std::vector<std::string>{"CatMissing"}));
}

// A preview is the picture "GamePreviews/<name>" as the resources hold it now; none when absent.
TEST_F(GameInfoTest, PreviewIsThePictureUnderGamePreviews) {
    testsupport::Driver driver;
    const std::filesystem::path root = std::filesystem::path(driver.DataDir()) / "resources";
    std::filesystem::create_directories(root / "GamePreviews");
    // Width and height differ, so a preview that swapped them would fail the size checks.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(engine::ImageFiles::SavePng(picture, (root / "GamePreviews" / "Reversi.png").string())) << engine::ImageFiles::Error();
    SDL_FreeSurface(picture);
    // Set once the picture has been written, so the first lookup already finds it.
    engine::Resources::SetRoot(root);
    auto preview = GameInfo::GetPreview("Reversi");
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->texture(), nullptr);
    EXPECT_EQ(preview->texture()->width(), 6);
    EXPECT_EQ(preview->texture()->height(), 4);
    // read again on each call, so a picture replaced while the program runs shows
    EXPECT_NE(GameInfo::GetPreview("Reversi"), preview);
    EXPECT_EQ(GameInfo::GetPreview("ConnectFour"), nullptr);
    EXPECT_EQ(GameInfo::GetPreview(""), nullptr);
    // The root is shared by the whole program, so it is put back before the next test.
    engine::Resources::SetRoot({});
}

// A mask of 2 needs ChessAI alone. 34 is 32 + 2, and the added 32 brings in the scene Chess,
// listed after ChessAI.
TEST_F(GameInfoTest, ChessAgainstTheComputerIsTheSceneChessAI) {
    std::set<std::string> registered{"ChessAI"};
    auto has = [&](const std::string& n) { return registered.count(n) > 0; };
    GameInfo::LoadFromText(R"({"gameList": [{"name": "Chess", "modes": 2}]})");
    EXPECT_EQ(hub::ScenesOfEntry("Chess"), (std::vector<std::string>{"ChessAI"}));
    EXPECT_TRUE(hub::CheckCatalogueScenes(has).empty());
    // with the two-player mode too, the scene "Chess" is needed as well
    GameInfo::LoadFromText(R"({"gameList": [{"name": "Chess", "modes": 34}]})");
    EXPECT_EQ(hub::ScenesOfEntry("Chess"), (std::vector<std::string>{"ChessAI", "Chess"}));
    // ChessAI is registered, so only the scene for two people is named.
    EXPECT_EQ(hub::CheckCatalogueScenes(has), (std::vector<std::string>{"Chess"}));
    registered.insert("Chess");
    EXPECT_TRUE(hub::CheckCatalogueScenes(has).empty());
}

TEST_F(GameInfoTest, BadgeMarksAreReadAndPreviewsNeedAShippedPicture) {
    GameInfo::LoadFromText(R"({"gameList": [{"name": "Fresh", "modes": 34, "label": "NEW"}, {"name": "Old", "modes": 34},
                                            {"name": "Odd", "modes": 34, "label": 3}]})");
    EXPECT_EQ(GameInfo::GetLabel("Fresh"), "NEW");
    EXPECT_EQ(GameInfo::GetLabel("Old"), "");
    // A label that is not text is treated like none at all, and so is the label of an unknown
    // game.
    EXPECT_EQ(GameInfo::GetLabel("Odd"), "");
    EXPECT_EQ(GameInfo::GetLabel("Absent"), "");
    EXPECT_FALSE(GameInfo::GetPreview("Fresh"));
    // A name that points out of the previews folder must find no picture either.
    EXPECT_FALSE(GameInfo::GetPreview("../GameInfo"));
}

}  // namespace
