/*
 * Exercises the links to the desktop: opening addresses, vibration, the clipboard and the standard
 * folders. Platform, Vibration and Clipboard keep a static record of their calls, and that record
 * is what most of these tests read in place of a real effect. Launching is off unless a test turns
 * it on, and then PATH is changed so that no real browser starts. Folder tests redirect the
 * environment into a TempDir instead.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Vibration.h"
#include "tests/engine/platform/TestFiles.h"

using engine::Clipboard;
using engine::Paths;
using engine::Platform;
using engine::Vibration;
using testfiles::ReadFile;
using testfiles::ScopedEnv;
using testfiles::TempDir;
using testfiles::WriteFile;
namespace fs = std::filesystem;

namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Runs before and after each test because all of this is static. The handlers set below
    // capture locals of a test by reference, so they must be removed before anything calls them
    // again.
    static void Reset() {
        Platform::SetLaunchExternal(false);
        Platform::ResetRecord();
        Vibration::SetHandler({});
        Vibration::ResetRecord();
        Clipboard::SetBackend({}, {});
        Clipboard::ResetRecord();
    }
    TempDir dir;
    engine::LogCapture log;
};

TEST_F(PlatformTest, OpenURLRecordsTheAddress) {
    EXPECT_EQ(Platform::OpenURLCount(), 0);
    // The result tells whether something was launched, which is off here, so it is false although
    // the address is recorded.
    EXPECT_FALSE(Platform::OpenURL("market://details?id=com.example.hub"));
    EXPECT_EQ(Platform::LastURL(), "market://details?id=com.example.hub");
    EXPECT_FALSE(Platform::OpenURL("https://example.org/pgn"));
    EXPECT_EQ(Platform::LastURL(), "https://example.org/pgn");
    EXPECT_EQ(Platform::OpenURLCount(), 2);
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme is compared without regard to case and has to match whole, so "httpx" fails.
    // "--help" matters because the launched program would read it as an option and not as an
    // address.
    for (const Case& c : std::vector<Case>{{"http://example.org", true},
                                           {"https://example.org/a?b=c", true},
                                           {"HTTPS://EXAMPLE.ORG", true},
                                           {"market://details?id=x", false},
                                           {"file:///etc/passwd", false},
                                           {"javascript:alert(1)", false},
                                           {"--help", false},
                                           {"httpx://example.org", false},
                                           {"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Platform::IsWebAddress(c.url), c.web);
    }
}

// A stand-in xdg-open on PATH shows what the browser would be given.
TEST_F(PlatformTest, WebAddressIsHandedToXdgOpenAsOneArgumentWithoutAShell) {
    const fs::path bin = dir / "bin";
    const fs::path out = dir / "args.txt";
    // The script writes the number of its arguments and the first of them to a temporary name,
    // then renames it. The rename makes args.txt appear complete, so the wait below cannot read
    // half a file.
    WriteFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + out.string() + ".tmp\"\nmv \"" +
                                    out.string() + ".tmp\" \"" + out.string() + "\"\n");
    ASSERT_EQ(chmod((bin / "xdg-open").c_str(), 0755), 0);
    const char* path = std::getenv("PATH");
    // The scratch folder comes first so its xdg-open is found before a real one. The rest of PATH
    // is kept because the script needs mv.
    ScopedEnv env("PATH", bin.string() + ":" + (path ? path : "/usr/bin:/bin"));

    Platform::SetLaunchExternal(true);
    EXPECT_FALSE(Platform::OpenURL("market://details?id=x"));  // recorded, not opened

    // The space, semicolon, $( ) and backticks would each mean something to a shell: the text
    // would be split, the touch would create a file, or id would be run.
    const std::string url = "https://example.org/a b;touch " + (dir / "pwned").string() + " $(id) `id`";
    ASSERT_TRUE(Platform::OpenURL(url));
    // The launched program runs on its own, so its output is polled for, up to 500 times 10 ms or
    // about 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(out));
    // A count of 1 and the unchanged text show that the address arrived as a single argument.
    EXPECT_EQ(ReadFile(out), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_FALSE(log.Contains("example.org"));  // addresses are not logged
}

TEST_F(PlatformTest, MissingXdgOpenIsReported) {
    // PATH holds just a folder that was never created, so the lookup has to fail. The address is
    // still recorded.
    ScopedEnv env("PATH", (dir / "empty").string());
    Platform::SetLaunchExternal(true);
    EXPECT_FALSE(Platform::OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "xdg-open"));
    EXPECT_EQ(Platform::LastURL(), "https://example.org");
}

TEST_F(PlatformTest, VibrationIsRecordedAndHandedToTheHandler) {
    std::vector<int> pulses;
    Vibration::Vibrate();
    EXPECT_EQ(Vibration::Count(), 1);
    EXPECT_EQ(Vibration::LastDurationMs(), Vibration::kDefaultPulseMs);
    Vibration::SetHandler([&](int ms) { pulses.push_back(ms); });
    Vibration::Vibrate(50);
    // A negative length is clamped to 0 but still counts and still reaches the handler. The count
    // is 3 while pulses has two entries, because the first call came before the handler was set.
    Vibration::Vibrate(-3);
    EXPECT_EQ(Vibration::Count(), 3);
    EXPECT_EQ(Vibration::LastDurationMs(), 0);
    EXPECT_EQ(pulses, (std::vector<int>{50, 0}));
    Vibration::ResetRecord();
    EXPECT_EQ(Vibration::Count(), 0);
}

TEST_F(PlatformTest, ClipboardInMemoryAndThroughABackend) {
    EXPECT_EQ(Clipboard::Get(), "");
    Clipboard::Set("1. e4 e5 2. Nf3");
    EXPECT_EQ(Clipboard::Get(), "1. e4 e5 2. Nf3");
    EXPECT_EQ(Clipboard::SetCount(), 1);

    std::string system = "from the system";
    Clipboard::SetBackend([&](const std::string& t) { system = t; }, [&] { return system; });
    // With a backend in place Get asks it, so the text kept in memory before no longer shows. The
    // count runs on across the change: one Set before it and one after.
    EXPECT_EQ(Clipboard::Get(), "from the system");
    Clipboard::Set("Cờ tướng");
    EXPECT_EQ(system, "Cờ tướng");
    EXPECT_EQ(Clipboard::Get(), "Cờ tướng");
    EXPECT_EQ(Clipboard::SetCount(), 2);
}

TEST(PathsTest, DataAndConfigFoldersFollowXdgAndOverrides) {
    TempDir dir;
    const std::string home = (dir / "home").string();
    // The default folders are built from HOME, so it points into the scratch folder for the whole
    // test.
    ScopedEnv homeEnv("HOME", home);
    {
        ScopedEnv data("XDG_DATA_HOME", std::nullopt);
        ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(Paths::DataDir(), fs::path(home) / ".local/share/gamehub");
        EXPECT_EQ(Paths::ConfigDir(), fs::path(home) / ".config/gamehub");
    }
    {
        ScopedEnv data("XDG_DATA_HOME", (dir / "xdata").string());
        ScopedEnv config("XDG_CONFIG_HOME", (dir / "xconfig").string());
        EXPECT_EQ(Paths::DataDir(), dir / "xdata" / "gamehub");
        EXPECT_EQ(Paths::ConfigDir(), dir / "xconfig" / "gamehub");
    }
    {
        // Relative XDG values are ignored, as the XDG rules ask.
        ScopedEnv data("XDG_DATA_HOME", "relative/data");
        ScopedEnv config("XDG_CONFIG_HOME", "");
        EXPECT_EQ(Paths::DataDir(), fs::path(home) / ".local/share/gamehub");
        EXPECT_EQ(Paths::ConfigDir(), fs::path(home) / ".config/gamehub");
    }
    // A folder set by code is used exactly as given, without "gamehub" added as for the XDG
    // variables. Data and config are overridden separately.
    Paths::SetDataDir(dir / "chosen-data");
    Paths::SetConfigDir(dir / "chosen-config");
    EXPECT_EQ(Paths::DataDir(), dir / "chosen-data");
    EXPECT_EQ(Paths::ConfigDir(), dir / "chosen-config");
    Paths::SetDataDir({});
    Paths::SetConfigDir({});
    EXPECT_NE(Paths::DataDir(), dir / "chosen-data");
}

TEST(PathsTest, EnsureDirAndExecutableDir) {
    TempDir dir;
    EXPECT_TRUE(Paths::EnsureDir(dir / "a/b/c"));
    EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
    // A folder that already exists counts as success, so callers may ask each time.
    EXPECT_TRUE(Paths::EnsureDir(dir / "a/b/c"));
    // A plain file stands where a parent folder would be needed, which makes the creation fail
    // whatever the user's rights are.
    WriteFile(dir / "file", "x");
    engine::LogCapture log;
    EXPECT_FALSE(Paths::EnsureDir(dir / "file" / "sub"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot create"));
    EXPECT_TRUE(fs::is_directory(Paths::ExecutableDir()));
}

}  // namespace
