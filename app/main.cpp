// The desktop program: parses options, registers every module, boots and runs the frame loop.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/Sdk.h"
#include "engine/window/Window.h"
#include "framework/sceneflow/SceneConfiguration.h"
#include "hub/catalogue/CatalogueCheck.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/home/FirstScene.h"

namespace {

// Headless runs stop by themselves after this many frames unless --frames says otherwise.
constexpr int kHeadlessDefaultFrames = 300;
// A window's boot draws nothing for this long while the home loads.
constexpr std::chrono::milliseconds kBootShownAfter{300};

struct Options {
    bool headless = false;
    bool listScenes = false;
    bool untilHome = false;
    int frames = -1;
    std::string scene;
    std::string dataDir;
    std::string settingsFile;
    std::string resources;
    std::string screenshot;
    std::string mode;
    int windowX = -1, windowY = -1;
    std::vector<std::string> overrides;
};

void Usage() {
    std::puts(
        "gamehub - games for two to four people on one screen\n"
        "  --headless          run without a window (the same random draws every run)\n"
        "  --frames N          stop after N frames, 1 to 2147483647 (headless default: 300)\n"
        "  --scene NAME        start this scene instead of the home screen\n"
        "  --list-scenes       print the scenes this build has, and which are catalogue games\n"
        "  --mode MODE         computer, two, three, four: the mode of a game started with --scene\n"
        "  --window-pos X,Y    where the window opens on the desktop (default: centred)\n"
        "  --data-dir DIR      where stored settings and balances live\n"
        "  --settings FILE     settings file (key = value lines)\n"
        "  --set key=value     override one setting\n"
        "  --resources DIR     the resources folder\n"
        "  --screenshot FILE   write the last frame to a PNG\n"
        "  --until-home        stop after the home screen's first frame, which takes a tap, and\n"
        "                      print \"home frame shown\" when it is shown (timing the start)\n"
        "  --help              this text");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!next(v)) return false;
            // digits only (no sign, no spaces), and never a value that would wrap
            bool digits = !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
            errno = 0;
            long long n = digits ? std::strtoll(v.c_str(), nullptr, 10) : 0;
            if (!digits || errno == ERANGE || n < 1 || n > INT_MAX) {
                std::fprintf(stderr, "--frames takes a whole number from 1 to %d, not '%s'\n", INT_MAX, v.c_str());
                return false;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--scene") {
            if (!next(o.scene)) return false;
        } else if (a == "--list-scenes") {
            o.listScenes = true;
        } else if (a == "--until-home") {
            o.untilHome = true;
        } else if (a == "--mode") {
            if (!next(o.mode)) return false;
            if (o.mode != "computer" && o.mode != "two" && o.mode != "three" && o.mode != "four") {
                std::fprintf(stderr, "--mode takes computer, two, three or four, not '%s'\n", o.mode.c_str());
                return false;
            }
        } else if (a == "--window-pos") {
            if (!next(v)) return false;
            int x = -1, y = -1;
            char end = 0;
            if (std::sscanf(v.c_str(), "%d,%d%c", &x, &y, &end) != 2 || x < 0 || y < 0) {
                std::fprintf(stderr, "--window-pos takes X,Y in whole pixels from 0, not '%s'\n", v.c_str());
                return false;
            }
            o.windowX = x;
            o.windowY = y;
        } else if (a == "--data-dir") {
            if (!next(o.dataDir)) return false;
            // an empty folder would silently mean the real one
            if (o.dataDir.empty()) {
                std::fprintf(stderr, "--data-dir needs a folder, not an empty text\n");
                return false;
            }
        } else if (a == "--settings") {
            if (!next(o.settingsFile)) return false;
        } else if (a == "--resources") {
            if (!next(o.resources)) return false;
        } else if (a == "--screenshot") {
            if (!next(o.screenshot)) return false;
        } else if (a == "--set") {
            if (!next(v)) return false;
            o.overrides.push_back("--set");
            o.overrides.push_back(v);
        } else {
            std::fprintf(stderr, "unknown option '%s' (see --help)\n", a.c_str());
            return false;
        }
    }
    return true;
}

std::string StartScene(const Options& o) {
    if (!o.scene.empty()) return o.scene;
    return MultiplayerGames::FirstScene::kSceneName;
}

// The folder must exist and hold the game catalogue: without it every game is missing, and a
// silent start of some other scene would hide that.
bool CheckResources(const Options& o) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!o.resources.empty() && !fs::is_directory(o.resources, ec)) {
        std::fprintf(stderr, "the resources folder '%s' does not exist\n", o.resources.c_str());
        return false;
    }
    fs::path root = engine::Resources::Root();
    if (root.empty()) {
        std::fprintf(stderr, "no resources folder found: give one with --resources DIR or GAMEHUB_RESOURCES\n");
        return false;
    }
    if (!engine::Resources::Exists("GameInfo")) {
        std::fprintf(stderr, "the resources folder '%s' has no game catalogue (GameInfo.json)\n", root.string().c_str());
        return false;
    }
    return true;
}

void ListScenes() {
    const auto& games = MultiplayerGames::GameInfo::gameNames();
    for (const std::string& name : engine::SceneRegistry::Names()) {
        bool game = std::find(games.begin(), games.end(), name) != games.end();
        std::printf("%s\t%s\n", name.c_str(), game ? "catalogue game" : "not in the catalogue");
    }
}

std::string KnownScenes() {
    std::string out;
    for (const std::string& name : engine::SceneRegistry::Names()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// The terminal the program was started from (stderr until LogToFile takes it over).
FILE*& TerminalFile() {
    static FILE* terminal = stderr;
    return terminal;
}
FILE* Terminal() { return TerminalFile(); }

// Every log line into `file`; the terminal keeps the errors. The libraries' own lines (the sound
// device's) follow the log, as the standard error stream now leads to the file.
void LogToFile(const std::filesystem::path& file) {
    const int log = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0) {
        engine::Log::Warning("cannot write the log file " + file.string() + "; the log stays in the terminal");
        return;
    }
    const int kept = ::dup(STDERR_FILENO);
    FILE* terminal = kept >= 0 ? ::fdopen(kept, "w") : nullptr;
    std::fflush(stderr);
    if (!terminal || ::dup2(log, STDERR_FILENO) < 0) {
        if (terminal) std::fclose(terminal);
        ::close(log);
        return;
    }
    ::close(log);
    TerminalFile() = terminal;
    std::fprintf(terminal, "gamehub: the log is in %s\n", file.c_str());
    engine::Log::SetSink([terminal](engine::LogLevel level, const std::string& text) {
        const char* name = level == engine::LogLevel::Error ? "ERROR" : level == engine::LogLevel::Warning ? "WARNING" : "INFO";
        std::fprintf(stderr, "[%s] %s\n", name, text.c_str());
        if (level == engine::LogLevel::Error) std::fprintf(terminal, "[%s] %s\n", name, text.c_str());
    });
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return 2;

    if (!o.dataDir.empty()) engine::Paths::SetDataDir(o.dataDir);
    if (!o.resources.empty()) engine::Resources::SetRoot(o.resources);
    if (!CheckResources(o)) return 1;
    if (!o.settingsFile.empty()) {
        if (!engine::Settings::LoadFile(o.settingsFile)) return 2;
    } else {
        engine::Settings::LoadDefaultFile();
    }
    engine::Settings::ApplyOverrides(o.overrides);
    engine::Paths::EnsureDir(engine::Paths::DataDir());
    // a window keeps the terminal for errors: every line goes to the log file
    if (!o.headless && !o.listScenes) LogToFile(engine::Paths::DataDir() / "gamehub.log");
    engine::Prefs::Open(engine::Prefs::DefaultFilePath().string());

    // Every way out ends the same: the world goes first, its components take themselves out of
    // registries that are statics too; then the workers and the store.
    auto finish = [](int rc) {
        engine::Runtime::Shutdown();
        engine::Audio::Shutdown();
        engine::Tasks::Shutdown();
        engine::sdk::Sdk::Shutdown();
        engine::Prefs::Close();
        return rc;
    };

    // modules first, so the boot reset already runs the resets they register
    gamehub::RegisterAllModules();
    // the SDK stand-ins record what they would send (JSON lines) in the data folder
    engine::sdk::Sdk::Init(engine::Paths::DataDir());
    // the stand-in networks fill every request unless told not to (pictures of a scene without
    // the app-open card over it)
    if (!engine::Settings::GetBool("ads_fill", true)) {
        if (auto* m = dynamic_cast<engine::sdk::AdMediationStandIn*>(&engine::sdk::Sdk::Mediation())) m->SetFill(false);
        if (auto* n = dynamic_cast<engine::sdk::AdNetworkStandIn*>(&engine::sdk::Sdk::Network())) n->SetFill(false);
    }
    for (const std::string& name : hub::CheckCatalogueScenes())
        engine::Log::Error("GameInfo: the catalogue entry \"" + name + "\" names no registered scene");
    if (o.listScenes) {
        ListScenes();
        return finish(0);
    }
    if (!o.scene.empty() && !engine::SceneRegistry::Has(o.scene)) {
        std::fprintf(Terminal(), "unknown scene '%s'; the scenes are: %s\n", o.scene.c_str(), KnownScenes().c_str());
        return finish(2);
    }
    // a window deals new games every run; a headless run replays the same one (pictures, checks)
    engine::Runtime::Reset(o.headless ? 1u : static_cast<unsigned>(std::time(nullptr)));

    std::string scene = StartScene(o);
    if (scene.empty()) {
        engine::Log::Error("No scene is registered: nothing to run");
        return finish(1);
    }
    using MultiplayerGames::LevelMode;
    if (!o.mode.empty()) {
        LevelMode m = o.mode == "computer" ? LevelMode::VS_COMPUTER
                      : o.mode == "two"    ? LevelMode::TWO_PLAYER
                      : o.mode == "three"  ? LevelMode::THREE_PLAYER
                                           : LevelMode::FOUR_PLAYER;
        MultiplayerGames::GameManager::ChangeLevelMode(m);
    }
    if (!o.scene.empty()) {
        // a game starts as itself; a hub screen started directly shows the first game
        using MultiplayerGames::GameInfo;
        const auto& games = GameInfo::gameNames();
        if (std::find(games.begin(), games.end(), scene) != games.end())
            MultiplayerGames::GameManager::ChangeLevelName(scene);
        else if (!games.empty())
            MultiplayerGames::GameManager::ChangeLevelName(games.front());
    }
    if (!engine::SceneManager::LoadNow(scene)) return finish(1);
    // the boot scene places the holders itself; a start elsewhere gets the same ones
    if (!o.scene.empty()) MultiplayerGames::PlaceBootHolders();

    engine::WindowOptions w;
    w.headless = o.headless;
    w.x = o.windowX;
    w.y = o.windowY;
    w.screenshot = o.screenshot;
    // the home's components start and it is laid out as it becomes active, so its first frame
    // already takes a tap
    w.awaitedScreen = [] { return engine::SceneManager::GetActiveScene().name() == Orvex::SceneConfiguration::Str_HomeSceneName(); };
    w.stopAtAwaitedScreen = o.untilHome;
    // A window started at home opens the sound device once the home is up: nothing sounds
    // before it, and opening it took a tenth of the way there. Headless runs are silent.
    const bool soundAtHome = !o.headless && o.scene.empty();
    w.awaitedScreenShown = [untilHome = o.untilHome, soundAtHome] {
        if (untilHome) {
            std::puts("home frame shown");
            std::fflush(stdout);
        }
        if (soundAtHome) engine::Audio::Install(false);
    };
    // A window started at home shows nothing while the boot loads the home, so its first frame
    // shown is the home's own; a load that takes long shows the boot's curtain after all.
    if (!o.headless && o.scene.empty()) {
        w.holdFrame = [since = std::optional<std::chrono::steady_clock::time_point>{}]() mutable {
            if (engine::SceneManager::GetActiveScene().name() != MultiplayerGames::FirstScene::kSceneName) return false;
            const auto now = std::chrono::steady_clock::now();
            if (!since) since = now;
            return now - *since < kBootShownAfter;
        };
    }
    // headless runs stop by themselves; a window runs until closed
    w.frames = o.frames > 0 ? o.frames : (o.headless ? kHeadlessDefaultFrames : 0);
    if (!soundAtHome) engine::Audio::Install(o.headless);
    return finish(engine::Window::Run(w));
}
