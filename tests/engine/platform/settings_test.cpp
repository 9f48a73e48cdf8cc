/*
 * Tests Settings, a process-wide table of text values filled from files, command-line overrides
 * and direct calls. The cases cover how lines are parsed, which source wins, how text is read as
 * int, float or bool with a fallback, and how secret values are kept out of logs and listings.
 * Because the table is static, the fixture clears it around each test, and it moves the config
 * folder so that the default file is looked for in a scratch folder.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "tests/engine/platform/TestFiles.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Paths;
using engine::Settings;
using testfiles::TempDir;
using testfiles::WriteFile;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Values and overrides from an earlier test would otherwise still be there, and overrides
        // would even win over the files loaded here.
        Settings::Clear();
        Paths::SetConfigDir(dir / "config");
    }
    void TearDown() override {
        Settings::Clear();
        Paths::SetConfigDir({});
    }
    TempDir dir;
    LogCapture log;
};

TEST_F(SettingsTest, FileLinesAreParsed) {
    // Line numbers count blank and comment lines too, so the two faulty lines at the end are 12
    // and 13. The byte order mark must not hide the "#" that follows it, and the \r of a Windows
    // line ending must not become part of the value.
    WriteFile(dir / "settings.conf",
              "\xEF\xBB\xBF# the online service\n"
              "service_url = https://play.example.org:8443/\n"
              "\n"
              "   # indented comment\n"
              "package_id=com.example.hub\r\n"
              "greeting = \"  spaced  \"\n"
              "equation = a=b\n"
              "empty =\n"
              "quoted_inner = say \"hi\"\n"
              "dup = first\n"
              "dup = second\n"
              "this line has no equals sign\n"
              " = no key\n");
    // Faulty lines are skipped with a warning and do not make the load fail.
    ASSERT_TRUE(Settings::LoadFile(dir / "settings.conf"));

    struct Case {
        const char* key;
        std::string value;
    };
    // A line is split at its first "=", so equation keeps "a=b". Quotes around the whole value are
    // removed and protect the spaces inside them; quotes further in stay. The last of two equal
    // keys wins.
    const std::vector<Case> cases = {
        {"service_url", "https://play.example.org:8443/"},
        {"package_id", "com.example.hub"},
        {"greeting", "  spaced  "},
        {"equation", "a=b"},
        {"empty", ""},
        {"quoted_inner", "say \"hi\""},
        {"dup", "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Has is what tells a key with an empty value from an absent one; for "empty", Get must
        // return "" and not the default.
        EXPECT_TRUE(Settings::Has(c.key));
        EXPECT_EQ(Settings::Get(c.key, "default"), c.value);
    }
    EXPECT_FALSE(Settings::Has("this line has no equals sign"));
    EXPECT_FALSE(Settings::Has(""));
    EXPECT_EQ(Settings::Get("absent", "default"), "default");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 12"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 13"));
}

TEST_F(SettingsTest, MissingFileIsAnErrorButTheDefaultFileMayBeAbsent) {
    EXPECT_FALSE(Settings::LoadFile(dir / "nope.conf"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nope.conf"));

    EXPECT_EQ(Settings::DefaultFilePath(), dir / "config" / "settings.conf");
    log.Clear();
    // True although the file does not exist yet: only a file asked for by name has to be there.
    EXPECT_TRUE(Settings::LoadDefaultFile());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Settings"));

    WriteFile(dir / "config" / "settings.conf", "from_default = yes\n");
    EXPECT_TRUE(Settings::LoadDefaultFile());
    EXPECT_TRUE(Settings::GetBool("from_default"));
}

TEST_F(SettingsTest, CommandLineAndRuntimeOverridesWinOverTheFile) {
    WriteFile(dir / "s.conf", "a = file\nb = file\nc = file\n");
    ASSERT_TRUE(Settings::LoadFile(dir / "s.conf"));
    // Both spellings are used, "--set" followed by its pair and "--set=" joined to it. Three uses
    // are faulty: a pair without "=", one without a key, and a last "--set" with nothing after it.
    // Other options are passed over.
    const std::vector<std::string> args = {"gamehub", "--headless", "--set", "a=cli",  "--set=b = spaced cli",
                                           "--set",   "no-equals",  "--set", "=novalue", "--data-dir", "x",
                                           "--set"};
    // Only "a" and "b" are applied, and the result counts just those.
    EXPECT_EQ(Settings::ApplyOverrides(args), 2);
    EXPECT_EQ(Settings::Get("a"), "cli");
    // Spaces around key and value are trimmed, while the one inside the value stays.
    EXPECT_EQ(Settings::Get("b"), "spaced cli");
    EXPECT_EQ(Settings::Get("c"), "file");
    EXPECT_FALSE(Settings::Has("no-equals"));
    EXPECT_EQ(log.Count("--set needs key=value"), 3u);

    // A file read later does not undo an override.
    WriteFile(dir / "t.conf", "a = later file\nc = later file\n");
    ASSERT_TRUE(Settings::LoadFile(dir / "t.conf"));
    // Overrides rank above files whatever the order of loading. "c" was not overridden, so the
    // later file replaces it, until Set overrides it below.
    EXPECT_EQ(Settings::Get("a"), "cli");
    EXPECT_EQ(Settings::Get("c"), "later file");
    Settings::Set("c", "runtime");
    EXPECT_EQ(Settings::Get("c"), "runtime");
}

TEST_F(SettingsTest, TypedReads) {
    struct IntCase {
        const char* text;
        int expected;
    };
    // The whole text must be a number that fits an int, apart from spaces around it. "12abc" and
    // "4.2" are not cut to 12 and 4, and 99999999999 is not clamped; all three give the fallback
    // -1.
    for (const IntCase& c : std::vector<IntCase>{{"42", 42},
                                                 {" -7 ", -7},
                                                 {"+3", 3},
                                                 {"2147483647", 2147483647},
                                                 {"4.2", -1},
                                                 {"x", -1},
                                                 {"", -1},
                                                 {"+-5", -1},
                                                 {"99999999999", -1},
                                                 {"12abc", -1}}) {
        SCOPED_TRACE(c.text);
        Settings::Set("n", c.text);
        EXPECT_EQ(Settings::GetInt("n", -1), c.expected);
    }
    struct FloatCase {
        const char* text;
        float expected;
    };
    // The decimal sign is a point: "1,5" gives the fallback 9, not 1. The expected values have
    // exact binary forms, so they can be compared for equality.
    for (const FloatCase& c : std::vector<FloatCase>{{"2.5", 2.5f}, {"-0.25", -0.25f}, {"1e3", 1000.0f}, {"3", 3.0f},
                                                     {"+1.5", 1.5f}, {"1,5", 9.0f}, {"", 9.0f}, {"abc", 9.0f}}) {
        SCOPED_TRACE(c.text);
        Settings::Set("f", c.text);
        EXPECT_EQ(Settings::GetFloat("f", 9.0f), c.expected);
    }
    struct BoolCase {
        const char* text;
        bool fallback;
        bool expected;
    };
    // Letter case does not matter. "maybe" appears with both fallbacks to show that unknown text
    // returns the caller's fallback and not a fixed false.
    for (const BoolCase& c : std::vector<BoolCase>{{"true", false, true},
                                                   {"TRUE", false, true},
                                                   {"yes", false, true},
                                                   {"On", false, true},
                                                   {"1", false, true},
                                                   {"false", true, false},
                                                   {"No", true, false},
                                                   {"off", true, false},
                                                   {"0", true, false},
                                                   {"maybe", true, true},
                                                   {"maybe", false, false},
                                                   {"", true, true}}) {
        SCOPED_TRACE(c.text);
        Settings::Set("b", c.text);
        EXPECT_EQ(Settings::GetBool("b", c.fallback), c.expected);
    }
    // An absent key takes the same fallback path as unreadable text.
    EXPECT_EQ(Settings::GetInt("unset", 5), 5);
    EXPECT_EQ(Settings::GetFloat("unset", 0.5f), 0.5f);
    EXPECT_TRUE(Settings::GetBool("unset", true));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"n\" is not an integer"));
}

TEST_F(SettingsTest, SecretsAreMaskedAndNeverLogged) {
    struct Case {
        const char* key;
        bool secret;
    };
    // Nothing in this name marks it as secret, so it has to be registered; the other secret keys
    // below are recognised by their names.
    Settings::MarkSecret("hashed_test_device");
    // "key" counts as a part of its own, in any letter case, but not as mere letters:
    // keyboard_layout stays public.
    for (const Case& c : std::vector<Case>{{"login_key", true},
                                           {"ads.sdk_key", true},
                                           {"LOGIN_KEY", true},
                                           {"api_secret", true},
                                           {"admin_password", true},
                                           {"access_token", true},
                                           {"hashed_test_device", true},
                                           {"service_url", false},
                                           {"store_package_id", false},
                                           {"keyboard_layout", false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Settings::IsSecret(c.key), c.secret);
    }

    // The last line has no "=" and contains part of a secret, so the warning about it must not
    // quote the line.
    WriteFile(dir / "s.conf",
              "login_key = s3cr3t-login-value\n"
              "service_url = https://play.example.org\n"
              "hashed_test_device = d3v1c3-hash\n"
              "broken line s3cr3t\n");
    ASSERT_TRUE(Settings::LoadFile(dir / "s.conf"));
    Settings::ApplyOverrides({"--set", "ad_sdk_key=0v3rr1dd3n"});
    // The value is no integer, so the fallback 3 comes back and a warning is logged.
    EXPECT_EQ(Settings::GetInt("login_key", 3), 3);  // a failed conversion logs the key only

    const std::string described = Settings::Describe();
    // The listing is sorted by key, not by order of loading, and includes overrides. A secret key
    // is still shown, with its value replaced by a mask of fixed length.
    EXPECT_EQ(described,
              "ad_sdk_key = ***\n"
              "hashed_test_device = ***\n"
              "login_key = ***\n"
              "service_url = https://play.example.org\n");
    // These are only the beginnings of the values, so a value that was logged in part would be
    // caught as well.
    for (const char* value : {"s3cr3t", "0v3rr1dd3n", "d3v1c3"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(log.Count(value), 0u);
        EXPECT_EQ(described.find(value), std::string::npos);
    }
    // The secret itself still reaches its user.
    EXPECT_EQ(Settings::Get("login_key"), "s3cr3t-login-value");
}

}  // namespace
