/*
 * Checks how Resources turns short names into files below one root folder, and how it finds that
 * root. The fixture builds a small tree in a scratch folder and makes it the root, which is static
 * state and so is cleared again afterwards. Lookups may leave out the extension, must stay inside
 * the root, and differ in what they log when nothing is found. The root search is tested on a
 * separate tree that gains a better candidate at each step.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "tests/engine/platform/TestFiles.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;
using testfiles::TempDir;
using testfiles::WriteFile;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = dir / "resources";
        WriteFile(root / "GameInfo.json", "{\"games\":[]}");
        WriteFile(root / "scene_config.xml", "<config/>");
        WriteFile(root / "ad_config.txt", "ads");
        WriteFile(root / "game_products.csv", "id,price");
        // The explicit length 4 keeps the zero byte in the middle, which LoadText must return
        // unharmed.
        WriteFile(root / "book.bytes", std::string("\x01\x02\x00\x03", 4));
        WriteFile(root / "plain", "no extension");
        WriteFile(root / "both", "exact name wins");
        WriteFile(root / "both.json", "extension loses");
        WriteFile(root / "bom.json", "\xEF\xBB\xBF{\"a\":1}");
        WriteFile(root / "a..b.txt", "dots inside a name are fine");
        WriteFile(root / "UI" / "PlayingScene" / "CountDown.json", "countdown");
        WriteFile(root / "Data" / "one.csv", "1");
        WriteFile(root / "Data" / "two.txt", "2");
        WriteFile(root / "Data" / "Deeper" / "three.txt", "3");
        WriteFile(root / "Images" / "basic" / "pawnRed.png", "png");
        WriteFile(root / "Sounds" / "basic" / "move.wav", "wav");
        // A real file right beside the root, so "../secret" fails because it is refused and not
        // because there is nothing to find.
        WriteFile(dir / "secret.txt", "outside the resources folder");
        Resources::SetRoot(root);
    }
    // Forgets the scratch root, so the next Root call has to search again.
    void TearDown() override { Resources::SetRoot({}); }

    TempDir dir;
    fs::path root;
    LogCapture log;
};

TEST_F(ResourcesTest, TextsAreFoundByNameWithOrWithoutExtension) {
    struct Case {
        const char* name;
        std::string text;
    };
    // An exact file name beats an added extension: "both" gives the file "both", not both.json. A
    // leading byte order mark is dropped from "bom", while the zero byte in "book" is kept.
    const std::vector<Case> cases = {
        {"GameInfo", "{\"games\":[]}"},
        {"GameInfo.json", "{\"games\":[]}"},
        {"scene_config", "<config/>"},
        {"ad_config", "ads"},
        {"game_products", "id,price"},
        {"book", std::string("\x01\x02\x00\x03", 4)},
        {"plain", "no extension"},
        {"both", "exact name wins"},
        {"bom", "{\"a\":1}"},
        {"a..b", "dots inside a name are fine"},
        {"UI/PlayingScene/CountDown", "countdown"},
        {"Data/one", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Resources::Exists(c.name));
        EXPECT_EQ(Resources::LoadText(c.name), c.text);
    }
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Resources"));
}

TEST_F(ResourcesTest, MissingTextReturnsNothingAndNamesItInTheError) {
    // Near misses: "Data" is a folder, pawnRed exists only as a picture, and GameInfo.xml names an
    // extension that the existing GameInfo.json does not have.
    for (const char* name : {"NoSuchThing", "Data", "Images/basic/pawnRed", "GameInfo.xml"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_FALSE(log.Contains("Resources"));  // Exists is quiet
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("\"") + name + "\" was not found"));
    }
}

TEST_F(ResourcesTest, NamesLeavingTheFolderAreRefused) {
    // "Data/../../secret" enters a folder and then climbs out past the root. The last name is 21
    // characters long with a zero byte after "GameInfo"; cut there, it would name a file that
    // exists.
    const std::vector<std::string> names = {
        "../secret",
        "../secret.txt",
        "Data/../../secret",
        "..",
        "/etc/passwd",
        (dir / "secret").string(),
        "",
        std::string("GameInfo\0../../secret", 21),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(Resources::IsSafeName(name));
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
        // Cleared again so that PathOf has to log its own refusal rather than pass on LoadText's
        // message.
        log.Clear();
        EXPECT_EQ(Resources::PathOf(name), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
    }
    log.Clear();
    EXPECT_TRUE(Resources::LoadAllTexts("..").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
}

TEST_F(ResourcesTest, LoadAllTextsGivesTheFilesOfOneFolderByName) {
    // Keys lose their extension, and the search stays in one folder: Deeper/three.txt is not in
    // the result.
    std::map<std::string, std::string> data = Resources::LoadAllTexts("Data");
    EXPECT_EQ(data, (std::map<std::string, std::string>{{"one", "1"}, {"two", "2"}}));

    // An empty name means the root itself here, although it is refused as the name of a single
    // file.
    std::map<std::string, std::string> top = Resources::LoadAllTexts("");
    EXPECT_EQ(top.at("GameInfo"), "{\"games\":[]}");
    // "both" and "both.json" lead to the same key, and the exact name must win as it does in
    // LoadText.
    EXPECT_EQ(top.at("both"), "exact name wins");
    EXPECT_EQ(top.count("Data"), 0u);

    log.Clear();
    EXPECT_TRUE(Resources::LoadAllTexts("Nowhere").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Nowhere\""));
}

TEST_F(ResourcesTest, PicturesAndSoundsAreFoundByPathWithoutExtension) {
    EXPECT_EQ(Resources::PathOf("Images/basic/pawnRed"), root / "Images/basic/pawnRed.png");
    EXPECT_EQ(Resources::PathOf("Images/basic/pawnRed.png"), root / "Images/basic/pawnRed.png");
    EXPECT_EQ(Resources::PathOf("Sounds/basic/move"), root / "Sounds/basic/move.wav");
    // A picture that is not there gives nullopt without an error, unlike LoadText, which logs one.
    EXPECT_EQ(Resources::PathOf("Images/basic/pawnBlue"), std::nullopt);
    EXPECT_EQ(Resources::PathOf("GamePreviews/Ludo"), std::nullopt);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Resources"));  // missing pictures are normal
}

TEST_F(ResourcesTest, RootIsSearchedFromTheEnvironmentThenBesideTheProgram) {
    TempDir tree;
    // Deep enough that the search never climbs out of the scratch folder.
    const fs::path src = tree / "x/y";
    const fs::path exe = src / "build/tests/engine/platform";
    fs::create_directories(exe);
    // Without a variable or any resources folder the answer is an empty path.
    EXPECT_EQ(Resources::LocateRoot(nullptr, exe), fs::path());
    EXPECT_EQ(Resources::LocateRoot(nullptr, fs::path()), fs::path());

    // Found by climbing from the program's folder: platform, engine, tests and build, then src,
    // four levels up. Each folder added below must win over the ones before it.
    fs::create_directories(src / "resources");
    EXPECT_EQ(Resources::LocateRoot(nullptr, exe), src / "resources");  // the source tree

    // This is ../share/gamehub/resources as seen from the program's folder, and it goes before the
    // source tree.
    fs::create_directories(src / "build/tests/engine/share/gamehub/resources");
    EXPECT_EQ(Resources::LocateRoot(nullptr, exe), src / "build/tests/engine/share/gamehub/resources");

    fs::create_directories(exe / "resources");
    EXPECT_EQ(Resources::LocateRoot(nullptr, exe), exe / "resources");
    // An empty variable counts as not set.
    EXPECT_EQ(Resources::LocateRoot("", exe), exe / "resources");

    fs::create_directories(tree / "chosen");
    // The variable names the resources folder itself and wins over the one beside the program.
    EXPECT_EQ(Resources::LocateRoot((tree / "chosen").c_str(), exe), tree / "chosen");

    log.Clear();
    // A variable that names no folder gives a warning, and the search goes on as if it were not
    // set.
    EXPECT_EQ(Resources::LocateRoot((tree / "absent").c_str(), exe), exe / "resources");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GAMEHUB_RESOURCES"));
}

TEST_F(ResourcesTest, RootComesFromTheEnvironmentUnlessSet) {
    EXPECT_EQ(Resources::Root(), root);
    Resources::SetRoot({});
    // Without a usable variable the result depends on where the test program lies, so nothing is
    // checked then.
    if (const char* env = std::getenv("GAMEHUB_RESOURCES"); env && fs::is_directory(env)) {
        EXPECT_EQ(Resources::Root(), fs::path(env));
    }
}

}  // namespace
