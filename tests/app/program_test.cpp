// The program as people start it: its options, its checks of the resources folder, and a clean
// exit from every scene it has (in the sanitizer tree, any report at exit fails here).
#ifdef GH_PROGRAM
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/ImageFiles.h"

namespace {
namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;  // stdout and stderr together
};

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gamehub_program_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Always with a data folder of its own, so no run touches the user's stored settings.
    Outcome Start(const std::vector<std::string>& args, bool stderrToo = true) const {
        std::string cmd = Quote(GH_PROGRAM) + " --data-dir " + Quote((dir / "data").string());
        for (const auto& a : args) cmd += " " + Quote(a);
        cmd += stderrToo ? " 2>&1" : " 2>/dev/null";
        Outcome r;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        return r;
    }

    // The scene names --list-scenes prints, with their catalogue column.
    std::vector<std::pair<std::string, std::string>> Scenes() const {
        Outcome r = Start({"--list-scenes"}, false);
        EXPECT_EQ(r.code, 0) << r.out;
        std::vector<std::pair<std::string, std::string>> out;
        std::istringstream in(r.out);
        for (std::string line; std::getline(in, line);) {
            size_t tab = line.find('\t');
            if (tab != std::string::npos) out.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
        return out;
    }

    fs::path dir;
};

TEST_F(ProgramTest, ListScenesNamesEachSceneAndWhetherItIsACatalogueGame) {
    auto scenes = Scenes();
    auto has = [&](const std::string& name, const std::string& kind) {
        return std::find(scenes.begin(), scenes.end(), std::make_pair(name, kind)) != scenes.end();
    };
    EXPECT_TRUE(has("ConnectFour", "catalogue game"));
    EXPECT_TRUE(has("Reversi", "catalogue game"));
    EXPECT_TRUE(has("HomeScreen", "not in the catalogue"));
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front().first, "BootScene") << "build index 0 is the boot scene";
#ifndef GH_DEVELOPMENT_BUILD
    EXPECT_FALSE(has("RuntimeGallery", "not in the catalogue")) << "developer scenes only in a development build";
#endif
}

TEST_F(ProgramTest, EverySceneRunsHeadlessAndExitsCleanly) {
    auto scenes = Scenes();
    ASSERT_FALSE(scenes.empty());
    for (const auto& [name, kind] : scenes) {
        SCOPED_TRACE(name);
        Outcome r = Start({"--headless", "--scene", name, "--frames", "60"});
        EXPECT_EQ(r.code, 0) << r.out;
    }
}

// The chess games started as the program's first scene, before the ad services are up, log no
// error (the play banner used to be shown before its view existed).
TEST_F(ProgramTest, ChessScenesStartedFirstLogNoError) {
    for (const char* scene : {"Chess3D", "ChineseChess", "Chess", "ChessAI"}) {
        SCOPED_TRACE(scene);
        Outcome r = Start({"--headless", "--scene", scene, "--mode", "two", "--frames", "60"});
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(r.out.find("[ERROR]"), std::string::npos) << r.out;
    }
}

TEST_F(ProgramTest, HeadlessWithoutAFrameCountStopsByItself) {
    Outcome r = Start({"--headless", "--scene", "HomeScreen"});
    EXPECT_EQ(r.code, 0) << r.out;
}

// The games that deal at random (who starts, the computer's fleet) deal the same in every
// headless run, from a fresh data folder each time.
TEST_F(ProgramTest, HeadlessRunsReplayTheSameGame) {
    for (const char* scene : {"ColorPawn", "BattleShip"}) {
        SCOPED_TRACE(scene);
        std::string pictures[2];
        for (std::string& picture : pictures) {
            fs::remove_all(dir / "data");
            fs::create_directories(dir / "data");
            fs::path png = dir / "frame.png";
            Outcome r = Start({"--headless", "--scene", scene, "--mode", "computer", "--frames", "150", "--set", "ads_fill=false",
                               "--screenshot", png.string()});
            ASSERT_EQ(r.code, 0) << r.out;
            std::ifstream in(png, std::ios::binary);
            picture.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            ASSERT_FALSE(picture.empty());
        }
        EXPECT_TRUE(pictures[0] == pictures[1]) << "two headless runs drew different frames";
    }
}

// Set for the program's runs in its scope only.
struct Env {
    std::string name;
    std::optional<std::string> old;
    Env(const char* n, const std::string& value) : name(n) {
        if (const char* v = std::getenv(n)) old = v;
        ::setenv(n, value.c_str(), 1);
    }
    ~Env() {
        if (old) ::setenv(name.c_str(), old->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
};

// Windows of SDL's off-screen driver, which needs no display. The libraries it loads and unloads
// leave allocations the leak checker cannot even name (no module of ours): it is off meanwhile.
struct OffscreenWindow {
    const char* asan = std::getenv("ASAN_OPTIONS");
    Env driver{"SDL_VIDEODRIVER", "offscreen"};
    Env leaks{"ASAN_OPTIONS", std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0"};
};

// The program said it could not open its window (an SDL built without the off-screen driver).
bool NoWindow(const Outcome& r) {
    return r.out.find("cannot open a window") != std::string::npos || r.out.find("SDL failed to start") != std::string::npos;
}

// A window (here one of SDL's off-screen driver, which needs no display) also stops after the
// frames it was given, writing its picture on the way.
TEST_F(ProgramTest, AWindowStopsAfterItsFrameCount) {
    OffscreenWindow window;
    fs::path png = dir / "window.png";
    Outcome r = Start({"--frames", "20", "--set", "ads_fill=false", "--screenshot", png.string()});
    if (NoWindow(r))
        GTEST_SKIP() << "no off-screen video driver in this SDL: " << r.out;
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::exists(png));
    // a window keeps the terminal for errors: the sound device's and the ad stand-ins' lines
    // go to the log file in the data folder, with the rest
    EXPECT_EQ(r.out.find("AdUnitIDs"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[INFO]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("gamehub.log"), std::string::npos) << r.out;
    std::ifstream log(dir / "data" / "gamehub.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("AdUnitIDs"), std::string::npos);
    EXPECT_NE(logged.find("Prefs: using"), std::string::npos);
    // placed where it is asked to open; a place that is not two whole numbers is refused
    EXPECT_EQ(Start({"--frames", "2", "--set", "ads_fill=false", "--window-pos", "40,40"}).code, 0);
    for (const char* v : {"40", "a,b", "-1,5", "4,5,6", ""}) {
        SCOPED_TRACE(v);
        Outcome bad = Start({"--headless", "--window-pos", v});
        EXPECT_EQ(bad.code, 2) << bad.out;
        EXPECT_NE(bad.out.find("--window-pos takes X,Y"), std::string::npos) << bad.out;
    }
}

// --until-home ends the start at the home screen's first frame, headless and in a window (SDL's
// off-screen driver), saying so once it is shown.
TEST_F(ProgramTest, UntilHomeStopsOnceTheHomeScreenIsShown) {
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        std::optional<OffscreenWindow> window;
        if (!headless) window.emplace();
        std::vector<std::string> args = {"--until-home", "--frames", "300"};
        if (headless) args.insert(args.begin(), "--headless");
        Outcome r = Start(args);
        if (NoWindow(r))
            GTEST_SKIP() << "no off-screen video driver in this SDL: " << r.out;
        EXPECT_EQ(r.code, 0) << r.out;
        const size_t at = r.out.find("home frame shown\n");
        EXPECT_NE(at, std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("home frame shown", at + 1), std::string::npos) << "said once: " << r.out;
    }
}

// A window started at home shows the home's own frame first, with the consent card a fresh data
// folder asks for, rather than the boot's dark loading curtain for a frame or two.
TEST_F(ProgramTest, AWindowStartedAtHomeShowsTheHomeFirst) {
    OffscreenWindow window;
    fs::path png = dir / "first.png";
    Outcome r = Start({"--frames", "1", "--set", "ads_fill=false", "--screenshot", png.string()});
    if (NoWindow(r))
        GTEST_SKIP() << "no off-screen video driver in this SDL: " << r.out;
    ASSERT_EQ(r.code, 0) << r.out;
    SDL_Surface* loaded = engine::ImageFiles::Load(png.string());
    ASSERT_NE(loaded, nullptr) << engine::ImageFiles::Error();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    long light = 0;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x)
            if (row[4 * x] > 230 && row[4 * x + 1] > 230 && row[4 * x + 2] > 230) ++light;
    }
    const double share = static_cast<double>(light) / (static_cast<double>(picture->w) * picture->h);
    SDL_FreeSurface(picture);
    // the card covers about a third of the window; the curtain is dark but for its "0%"
    EXPECT_GT(share, 0.15) << "the first frame shown is not the home with its consent card";
}

// The start loads no HTTP library nor picture decoders: libcurl and its chain come with the first
// client, SDL2_image and its decoders with the first picture file read or written, SDL2_ttf and
// its chain with the first text (in a window, after the GL driver).
TEST_F(ProgramTest, TheStartLoadsNoHttpLibrary) {
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> libraries;
    };
    const Case cases[] = {
        {{"--headless", "--until-home"}, {"libcurl", "libSDL2_image", "libtiff", "libwebp", "libjpeg"}},
        {{"--list-scenes"}, {"libcurl", "libSDL2_image", "libSDL2_ttf", "libfreetype", "libharfbuzz"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        ::setenv("LD_DEBUG", "files", 1);
        Outcome r = Start(c.args);
        ::unsetenv("LD_DEBUG");
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_NE(r.out.find("libSDL2-2.0"), std::string::npos) << "no report of the loaded libraries: " << r.out.substr(0, 2000);
        for (const char* library : c.libraries) EXPECT_EQ(r.out.find(library), std::string::npos) << library;
    }
}

// Pictures still load and save once the picture library comes on first use: a screenshot is
// written and read back whole.
TEST_F(ProgramTest, AScreenshotIsWrittenAndReadsBack) {
    fs::path png = dir / "shot.png";
    Outcome r = Start({"--headless", "--frames", "2", "--set", "ads_fill=false", "--screenshot", png.string()});
    ASSERT_EQ(r.code, 0) << r.out;
    SDL_Surface* picture = engine::ImageFiles::Load(png.string());
    ASSERT_NE(picture, nullptr) << engine::ImageFiles::Error();
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);
    SDL_FreeSurface(picture);
    EXPECT_EQ(engine::ImageFiles::Load((dir / "none.png").string()), nullptr);
}

TEST_F(ProgramTest, FrameCountsOutOfRangeAreRefused) {
    for (const char* v : {"0", "-1", "4294967296", "2147483648", "99999999999999999999999", "12x", "", " 5", "+5"}) {
        SCOPED_TRACE(v);
        Outcome r = Start({"--headless", "--frames", v});
        EXPECT_EQ(r.code, 2) << r.out;
        EXPECT_NE(r.out.find("--frames takes a whole number from 1 to 2147483647"), std::string::npos) << r.out;
    }
    EXPECT_EQ(Start({"--headless", "--scene", "HomeScreen", "--frames", "1"}).code, 0);
}

// An empty folder is refused rather than read as the real data folder.
TEST_F(ProgramTest, AnEmptyDataFolderIsRefused) {
    Outcome r = Start({"--data-dir", "", "--headless", "--frames", "1"});
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("--data-dir needs a folder"), std::string::npos) << r.out;
}

TEST_F(ProgramTest, UnknownSceneIsRefusedWithTheNamesItKnows) {
    Outcome r = Start({"--headless", "--scene", "NoSuchGame", "--frames", "1"});
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("unknown scene 'NoSuchGame'"), std::string::npos) << r.out;
    for (const auto& [name, kind] : Scenes()) EXPECT_NE(r.out.find(name), std::string::npos) << name;
}

TEST_F(ProgramTest, ResourcesFolderMissingOrWithoutTheCatalogueIsAnError) {
    fs::create_directories(dir / "empty");
    struct Case {
        fs::path folder;
        const char* message;
    };
    const Case cases[] = {
        {dir / "nowhere", "does not exist"},
        {dir / "empty", "has no game catalogue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.string());
        for (const std::vector<std::string>& extra : {std::vector<std::string>{}, {"--list-scenes"}, {"--scene", "Reversi"}}) {
            std::vector<std::string> args = {"--headless", "--frames", "1", "--resources", c.folder.string()};
            args.insert(args.end(), extra.begin(), extra.end());
            Outcome r = Start(args);
            EXPECT_NE(r.code, 0) << r.out;
            EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        }
    }
}

TEST_F(ProgramTest, CatalogueEntryWithoutASceneIsNamedInTheLog) {
    fs::copy(GH_RESOURCES, dir / "res", fs::copy_options::recursive);
    std::ofstream(dir / "res" / "GameInfo.json", std::ios::trunc)
        << R"({"gameList": [{"name": "ConnectFour", "modes": 34}, {"name": "NoSuchGame", "modes": 34}]})";
    Outcome r = Start({"--list-scenes", "--resources", (dir / "res").string()});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("\"NoSuchGame\" names no registered scene"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\"ConnectFour\" names no registered scene"), std::string::npos) << r.out;
}

}  // namespace
#endif
