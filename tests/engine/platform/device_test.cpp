/*
 * Checks what Device reports about the machine, both as detected and after a test has set a value
 * of its own. Those overrides, the open Prefs store and the data folder are static state shared by
 * the whole process, so the fixture clears them before and after each test. Environment variables
 * are changed only through ScopedEnv, which restores them at the end of a block. The text rules
 * for regions and time zones are tested through functions that take their input as arguments,
 * apart from the tests that read the machine.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "tests/engine/platform/TestFiles.h"

using engine::Device;
using engine::Paths;
using engine::Prefs;
using engine::ScreenRect;
using testfiles::ScopedEnv;
using testfiles::TempDir;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the data folder into the scratch folder, so a store opened by default does not
        // touch the user's own.
        Paths::SetDataDir(dir / "data");
        Prefs::Close();
        Device::ResetOverrides();
    }
    void TearDown() override {
        Device::ResetOverrides();
        Prefs::Close();
        Paths::SetDataDir({});
    }
    // Destroyed after TearDown, so the store is closed and the data folder override dropped while
    // the folder still exists.
    TempDir dir;
    engine::LogCapture log;
};

// Exactly 32 lower-case hex digits, the text of 16 bytes. Upper case is refused.
bool IsHexId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

TEST_F(DeviceTest, UniqueIdIsGeneratedOnceAndStableAcrossCloseAndOpen) {
    const std::string first = (dir / "one.db").string();
    ASSERT_TRUE(Prefs::Open(first));
    const std::string id = Device::UniqueId();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(Device::UniqueId(), id);
    // Clearing the preferences must not change the id, or the installation would look like a new
    // one.
    Prefs::DeleteAll();
    EXPECT_EQ(Device::UniqueId(), id);
    Prefs::Close();

    // Reopening the same file has to give the same id, which shows it was stored and not just kept
    // in memory.
    ASSERT_TRUE(Prefs::Open(first));
    EXPECT_EQ(Device::UniqueId(), id);
    Prefs::Close();

    // Another installation (another store) has another id.
    ASSERT_TRUE(Prefs::Open((dir / "two.db").string()));
    const std::string other = Device::UniqueId();
    EXPECT_TRUE(IsHexId(other));
    EXPECT_NE(other, id);
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(first));
    Device::SetUniqueId("fixed-for-a-test");
    EXPECT_EQ(Device::UniqueId(), "fixed-for-a-test");
    Device::SetUniqueId("");
    EXPECT_EQ(Device::UniqueId(), id);
}

TEST_F(DeviceTest, MalformedStoredIdIsReplaced) {
    ASSERT_TRUE(Prefs::OpenInMemory());
    Prefs::SetInstallValue("device_id", "");
    const std::string id = Device::UniqueId();
    EXPECT_TRUE(IsHexId(id));
    // The replacement must also be written back under the same key, or the next read would produce
    // yet another id.
    EXPECT_EQ(Prefs::GetInstallValue("device_id"), id);
}

TEST_F(DeviceTest, ScreenAndSafeAreaAreTheRuntimeScreen) {
    // Taken before anything is overridden, so the end of the test can check that the reset brings
    // back these very values.
    const int width = engine::Screen::width;
    const int height = engine::Screen::height;
    const float dpi = engine::Screen::dpi;
    EXPECT_EQ(Device::ScreenWidth(), width);
    EXPECT_EQ(Device::ScreenHeight(), height);
    EXPECT_EQ(Device::Dpi(), dpi);
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0, 0, static_cast<float>(width), static_cast<float>(height)}));

    // The override writes through to engine::Screen, so code that reads either class sees the same
    // size.
    Device::SetScreen(1536, 2048, 264.0f);
    EXPECT_EQ(engine::Screen::width, 1536);
    EXPECT_EQ(Device::ScreenWidth(), 1536);
    EXPECT_EQ(Device::ScreenHeight(), 2048);
    EXPECT_EQ(Device::Dpi(), 264.0f);
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0, 0, 1536, 2048}));

    // Starts at 48 and is 1900 high, so it ends at 1948 and leaves 100 of the 2048 free at the
    // other end.
    Device::SetSafeArea({0, 48, 1536, 1900});
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0, 48, 1536, 1900}));
    EXPECT_EQ(engine::Screen::safeArea, (ScreenRect{0, 48, 1536, 1900}));
    Device::ClearSafeArea();
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0, 0, 1536, 2048}));
    // The order matters here: the area is set first and the screen changed afterwards, to show
    // that SetScreen discards an area made for the old size.
    Device::SetSafeArea({0, 48, 1536, 1900});
    Device::SetScreen(1536, 2000, 264.0f);
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0, 0, 1536, 2000}));  // a new screen has a new area

    // Negative sizes and densities are clamped to 0 and not stored.
    Device::SetScreen(-5, 10, -1.0f);
    EXPECT_EQ(Device::ScreenWidth(), 0);
    EXPECT_EQ(Device::Dpi(), 0.0f);

    Device::ResetOverrides();
    EXPECT_EQ(Device::ScreenWidth(), width);
    EXPECT_EQ(Device::ScreenHeight(), height);
    EXPECT_EQ(Device::Dpi(), dpi);
}

TEST_F(DeviceTest, RegionFromLocaleTexts) {
    struct Case {
        const char* locale;
        const char* region;
    };
    // The region is the part after the underscore, cut at a dot or an at sign and put in upper
    // case: "en_us.utf8" gives "us", then "US". It counts only as two letters, so "es_419" has
    // none, nor has a text without an underscore.
    for (const Case& c : std::vector<Case>{{"vi_VN.UTF-8", "VN"},
                                           {"en_US", "US"},
                                           {"en_us.utf8", "US"},
                                           {"de_DE@euro", "DE"},
                                           {"sr_RS.UTF-8@latin", "RS"},
                                           {"C", ""},
                                           {"C.UTF-8", ""},
                                           {"POSIX", ""},
                                           {"en", ""},
                                           {"es_419", ""},
                                           {"", ""}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Device::RegionFromLocale(c.locale), c.region);
    }
}

TEST_F(DeviceTest, RegionNameComesFromTheLocaleUnlessSet) {
    {
        // Both variables name a region, so the result shows that LC_ALL wins over LANG.
        ScopedEnv all("LC_ALL", "vi_VN.UTF-8");
        ScopedEnv lang("LANG", "en_GB.UTF-8");
        EXPECT_EQ(Device::RegionName(), "VN");
    }
    {
        // LC_ALL has to be unset, not just left alone, or a value from the machine running the
        // test would hide LANG.
        ScopedEnv all("LC_ALL", std::nullopt);
        ScopedEnv lang("LANG", "en_GB.UTF-8");
        EXPECT_EQ(Device::RegionName(), "GB");
        Device::SetRegion("JP");
        EXPECT_EQ(Device::RegionName(), "JP");
        Device::SetRegion("");
    }
    {
        ScopedEnv all("LC_ALL", std::nullopt);
        // This locale names no region, so the fallback "US" is returned.
        ScopedEnv lang("LANG", "C.UTF-8");
        EXPECT_EQ(Device::RegionName(), "US");
    }
}

TEST_F(DeviceTest, TimeZoneDisplayNames) {
    struct Case {
        long offset;
        const char* zone;
        const char* name;
    };
    // Offsets are seconds east of UTC. 19800 is 5 hours and 1800 seconds, shown as +05:30; -12600
    // is 3.5 hours west, shown as -03:30, so the sign applies to hours and minutes together. A
    // zero offset gets the long name for UTC itself, while Europe/London keeps its own name with
    // +00:00.
    for (const Case& c : std::vector<Case>{{25200, "Asia/Ho_Chi_Minh", "(UTC+07:00) Asia/Ho_Chi_Minh"},
                                           {0, "UTC", "(UTC) Coordinated Universal Time"},
                                           {0, "Etc/UTC", "(UTC) Coordinated Universal Time"},
                                           {0, "", "(UTC) Coordinated Universal Time"},
                                           {0, "Europe/London", "(UTC+00:00) Europe/London"},
                                           {-18000, "America/New_York", "(UTC-05:00) America/New_York"},
                                           {19800, "Asia/Kolkata", "(UTC+05:30) Asia/Kolkata"},
                                           {-12600, "America/St_Johns", "(UTC-03:30) America/St_Johns"},
                                           {3600, "", "(UTC+01:00)"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Device::TimeZoneDisplayName(c.offset, c.zone), c.name);
    }
}

TEST_F(DeviceTest, TimeZoneNameOfTheMachineUnlessSet) {
    {
        ScopedEnv tz("TZ", "UTC");
        EXPECT_EQ(Device::TimeZoneName(), "(UTC) Coordinated Universal Time");
    }
    // Skipped where the zone database is not installed, since the C library could not resolve the
    // name there.
    if (std::filesystem::exists("/usr/share/zoneinfo/America/New_York")) {
        // Daylight saving does not change the name: it shows the standard offset.
        ScopedEnv tz("TZ", "America/New_York");
        EXPECT_EQ(Device::TimeZoneName(), "(UTC-05:00) America/New_York");
    }
    // The scopes above have restored TZ, but the C library keeps the zone it last read until tzset
    // reads the variable again.
    tzset();
    Device::SetTimeZoneName("(UTC+07:00) Bangkok, Hanoi, Jakarta");
    EXPECT_EQ(Device::TimeZoneName(), "(UTC+07:00) Bangkok, Hanoi, Jakarta");
}

TEST_F(DeviceTest, ModelIsNamedUnlessSet) {
    // The detected model depends on the machine, so it is only required not to be empty.
    EXPECT_FALSE(Device::Model().empty());
    Device::SetModel("Pixel Test");
    EXPECT_EQ(Device::Model(), "Pixel Test");
}

}  // namespace
