/*
 * Checks a key-value settings store that separates keys declared in the current session from
 * values kept in engine::Prefs. A key must be declared before it can be read or set; declaring
 * adopts a stored value if there is one and otherwise uses the default without storing it, while a
 * successful set writes through at once. The typed wrappers for setting, log, inventory and wallet
 * keys turn integers and flags into text and back. Much of the checking concerns the log, so calls
 * run inside a capture and the entries are compared by number, text and level.
 */
#include "framework/settings/GameSettingManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

using Orvex::GameSettingManager;
using RC = Orvex::DataTypes::ReturnCode;
using engine::LogLevel;

namespace {

class GameSettingManagerTest : public ::testing::Test {
protected:
    // Both layers are renewed: an in-memory store replaces whatever was open, and the session
    // forgets its declared keys, which would otherwise make a repeated declaration fail.
    void SetUp() override {
        engine::Prefs::OpenInMemory();
        GameSettingManager::ResetSession();
    }
    void TearDown() override { GameSettingManager::ResetSession(); }

    // The capture exists only while f runs, so the result holds just the lines caused by f and
    // none from the preparation around it.
    static std::vector<engine::LogEntry> Run(const std::function<void()>& f) {
        engine::LogCapture cap;
        f();
        return cap.Entries();
    }
};

TEST_F(GameSettingManagerTest, DeclareLoadsTheStoredValueAndNeverWrites) {
    // Written straight to the store under the form GSM_, category, underscore, name, as if an
    // earlier run had saved it.
    engine::Prefs::SetString("GSM_SettingKey_sound", "false");
    EXPECT_EQ(GameSettingManager::DeclareSettingKey("sound", true), RC::OK);
    // The stored "false" wins over the declared default of true.
    EXPECT_EQ(GameSettingManager::GetSettingValue("sound", "x"), "false");
    EXPECT_EQ(GameSettingManager::DeclareSettingKey("music", "true"), RC::OK);
    // The default lives in the session only; it reaches the store when a set is made, not when the
    // key is declared.
    EXPECT_FALSE(engine::Prefs::HasKey("GSM_SettingKey_music"));
    EXPECT_TRUE(GameSettingManager::GetSettingKeyInBool("music", false));
}

TEST_F(GameSettingManagerTest, DeclareWrapperLogsTheCoreLineThenItsOwn) {
    // The wrapper calls the general declaration, which logs its own line, and then adds a second
    // one for the typed key, so the order of the two lines is fixed.
    auto first = Run([] { GameSettingManager::DeclareSettingKey("sound", "true"); });
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].text, "ReturnCode OK: Declare Key (SettingKey, sound)");
    EXPECT_EQ(first[1].text, "ReturnCode OK: Declare Setting Key sound");
    RC rc{};
    // A repeated declaration gives two different codes: the core reports a warning about multiple
    // keys, and the wrapper turns it into ERROR_ACTION_UNDONE at error level.
    auto second = Run([&] { rc = GameSettingManager::DeclareSettingKey("sound", "false"); });
    EXPECT_EQ(rc, RC::ERROR_ACTION_UNDONE);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].text, "ReturnCode WARNING_MULTIPLE_KEYS: Declare Key (SettingKey, sound)");
    EXPECT_EQ(second[0].level, LogLevel::Warning);
    EXPECT_EQ(second[1].text, "ReturnCode ERROR_ACTION_UNDONE: Declare Setting Key sound");
    EXPECT_EQ(second[1].level, LogLevel::Error);
    // The failed second declaration must not replace the first default.
    EXPECT_EQ(GameSettingManager::GetSettingValue("sound", ""), "true");
    // Called directly, the core returns its own warning code without the wrapper's translation.
    EXPECT_EQ(GameSettingManager::DeclareKey("SettingKey", "sound", "x"), RC::WARNING_MULTIPLE_KEYS);
}

// Integers become decimal text and flags the lower-case word; reading -3 back as an integer shows
// that the sign survives the round trip.
TEST_F(GameSettingManagerTest, WrapperDefaultsAreWrittenInTheirTextForms) {
    GameSettingManager::DeclareLogKey("count", 7);
    GameSettingManager::DeclareInventoryKey("skin", false);
    GameSettingManager::DeclareWalletKey("gold", -3);
    EXPECT_EQ(GameSettingManager::GetLogValue("count", ""), "7");
    EXPECT_EQ(GameSettingManager::GetInventoryValue("skin", ""), "false");
    EXPECT_EQ(GameSettingManager::GetWalletValueInInt("gold", 0), -3);
}

TEST_F(GameSettingManagerTest, SetOfAnUndeclaredKeyIsRefusedSilentlyAndTouchesNothing) {
    // A value in the store does not count as a declaration, so the set below must fail and leave
    // 55 in place.
    engine::Prefs::SetString("GSM_WalletKey_gold", "55");
    RC rc{};
    auto lines = Run([&] { rc = GameSettingManager::SetWalletKeyValueInInt("gold", 1); });
    EXPECT_EQ(rc, RC::ERROR_ACTION_UNDONE);
    // Unlike a read of an unknown key, which logs an error, a refused set on an undeclared key
    // shows only in its return code.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(engine::Prefs::GetString("GSM_WalletKey_gold"), "55");
}

TEST_F(GameSettingManagerTest, SetWritesThroughAndLogsNothingOnSuccess) {
    GameSettingManager::DeclareWalletKey("gold", 0);
    RC rc{};
    auto lines = Run([&] { rc = GameSettingManager::SetWalletKeyValueInInt("gold", -12); });
    EXPECT_EQ(rc, RC::OK);
    EXPECT_TRUE(lines.empty());
    // Read from the store right after the set, without any separate save call.
    EXPECT_EQ(engine::Prefs::GetString("GSM_WalletKey_gold"), "-12");
    // The same call fails before the declaration and succeeds after it, so the declaration alone
    // makes the difference.
    EXPECT_EQ(GameSettingManager::SetSettingValueInBool("x", true), RC::ERROR_ACTION_UNDONE);
    GameSettingManager::DeclareSettingKey("x", false);
    EXPECT_EQ(GameSettingManager::SetSettingValueInBool("x", true), RC::OK);
    EXPECT_EQ(engine::Prefs::GetString("GSM_SettingKey_x"), "true");
}

TEST_F(GameSettingManagerTest, BlankCategoryOrNameIsRefusedWith412) {
    // White space alone counts as blank, in the category as well as in the name.
    struct Case {
        std::string category, name;
    } cases[] = {{"", "a"}, {"  ", "a"}, {"SettingKey", ""}, {"SettingKey", " \t"}};
    for (const auto& c : cases) {
        // The four operations log one line each in this order, so index 2 further down belongs to
        // the set.
        auto lines = Run([&] {
            EXPECT_EQ(GameSettingManager::DeclareKey(c.category, c.name, "v"), RC::ERROR_WRONG_PARAMETER);
            EXPECT_FALSE(GameSettingManager::DoesKeyExist(c.category, c.name));
            EXPECT_EQ(GameSettingManager::Set(c.category, c.name, "v"), RC::ERROR_WRONG_PARAMETER);
            // A refused read still hands back the caller's fallback.
            EXPECT_EQ(GameSettingManager::Get(c.category, c.name, "fb"), "fb");
        });
        ASSERT_EQ(lines.size(), 4u);
        for (auto& l : lines) {
            EXPECT_EQ(l.level, LogLevel::Error);
            // rfind with start position 0 can only match at the beginning, which makes this a
            // prefix test.
            EXPECT_EQ(l.text.rfind("ReturnCode ERROR_WRONG_PARAMETER: ", 0), 0u) << l.text;
        }
        EXPECT_EQ(lines[2].text, "ReturnCode ERROR_WRONG_PARAMETER: Set Game Setting key (" + c.category + ", " + c.name + ") to v");
    }
}

TEST_F(GameSettingManagerTest, EveryGetAndExistsWritesExactlyOneLine) {
    GameSettingManager::DeclareSettingKey("sound", "true");
    // Two hits and two misses: a hit is logged as information and a miss as an error, with one
    // line per call in either case.
    auto lines = Run([] {
        GameSettingManager::GetSettingValue("sound", "");
        GameSettingManager::DoesSettingKeyExist("sound");
        GameSettingManager::DoesSettingKeyExist("nope");
        GameSettingManager::GetSettingValue("nope", "fb");
    });
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "ReturnCode OK: Get Game Setting key (SettingKey, sound)");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].text, "ReturnCode OK: Check Game Setting Key (SettingKey, sound)");
    EXPECT_EQ(lines[2].text, "ReturnCode ERROR_KEY_NOT_FOUND: Check Game Setting Key (SettingKey, nope)");
    EXPECT_EQ(lines[3].text, "ReturnCode ERROR_KEY_NOT_FOUND: Get Game Setting key (SettingKey, nope)");
    EXPECT_EQ(lines[3].level, LogLevel::Error);
}

TEST_F(GameSettingManagerTest, UndeclaredIntegerReadLogsTheMissAndTheConversion) {
    int v = 0;
    // The text read misses first and yields the placeholder NotANumber, which the integer
    // conversion then rejects, so a single call logs two lines before 17 comes back.
    auto lines = Run([&] { v = GameSettingManager::GetLogValueInInt("missing", 17); });
    EXPECT_EQ(v, 17);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "ReturnCode ERROR_KEY_NOT_FOUND: Get Game Setting key (LogKey, missing)");
    EXPECT_EQ(lines[1].text, "Unsuccessful Conversion from NotANumber To Int");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
}

TEST_F(GameSettingManagerTest, IntegerConversionTable) {
    // A row with a null warning must convert silently. Spaces around the number are accepted but
    // not within it, a leading plus is allowed, and values outside the int range, fractions and
    // hexadecimal forms give the fallback.
    struct Case {
        const char* text;
        int expected;
        const char* warning;
    } cases[] = {
        {"42", 42, nullptr},
        {" 42 ", 42, nullptr},
        {"-7", -7, nullptr},
        {"+7", 7, nullptr},
        {"2147483647", 2147483647, nullptr},
        {"-2147483648", -2147483647 - 1, nullptr},
        {"2147483648", 5, "Unsuccessful Conversion from 2147483648 To Int"},
        {"4.2", 5, "Unsuccessful Conversion from 4.2 To Int"},
        {"0x10", 5, "Unsuccessful Conversion from 0x10 To Int"},
        {"-", 5, "Unsuccessful Conversion from - To Int"},
        {"1 2", 5, "Unsuccessful Conversion from 1 2 To Int"},
        {"", 5, "Null String found when converting with fallbacks = 5"},
        {"   ", 5, "Null String found when converting with fallbacks = 5"},
    };
    for (const auto& c : cases) {
        int v = 0;
        // The fallback of 5 equals none of the convertible numbers in the table, so it cannot be
        // mistaken for a successful conversion.
        auto lines = Run([&] { v = GameSettingManager::GetIntFromString(c.text, 5); });
        EXPECT_EQ(v, c.expected) << "'" << c.text << "'";
        if (c.warning) {
            ASSERT_EQ(lines.size(), 1u) << c.text;
            EXPECT_EQ(lines[0].text, c.warning);
            EXPECT_EQ(lines[0].level, LogLevel::Warning);
        } else {
            EXPECT_TRUE(lines.empty()) << c.text;
        }
    }
}

TEST_F(GameSettingManagerTest, FlagConversionTable) {
    // Eight spellings are accepted, and their rows carry the opposite value as fallback, so a
    // silent fallback would be noticed. Other letter case is refused, and so are surrounding
    // spaces, which the integer conversion tolerates.
    struct Case {
        const char* text;
        bool fallbacks;
        bool expected;
        const char* warning;
    } cases[] = {
        {"on", false, true, nullptr},    {"On", false, true, nullptr},    {"true", false, true, nullptr},
        {"True", false, true, nullptr},  {"off", true, false, nullptr},   {"Off", true, false, nullptr},
        {"false", true, false, nullptr}, {"False", true, false, nullptr},
        {"TRUE", false, false, "Unsuccessful Conversion from TRUE To Bool"},
        {" true", false, false, "Unsuccessful Conversion from  true To Bool"},
        {"1", true, true, "Unsuccessful Conversion from 1 To Bool"},
        {"", true, true, "Null String found when converting with fallbacks = True"},
        {" ", false, false, "Null String found when converting with fallbacks = False"},
    };
    for (const auto& c : cases) {
        // Starts as the wrong answer, so the check fails if the conversion does not assign it.
        bool v = !c.expected;
        auto lines = Run([&] { v = GameSettingManager::GetBoolFromString(c.text, c.fallbacks); });
        EXPECT_EQ(v, c.expected) << "'" << c.text << "'";
        if (c.warning) {
            ASSERT_EQ(lines.size(), 1u) << c.text;
            EXPECT_EQ(lines[0].text, c.warning);
        } else {
            EXPECT_TRUE(lines.empty()) << c.text;
        }
    }
}

TEST_F(GameSettingManagerTest, ValuesPersistAcrossRunsThroughTheFileStore) {
    // The process id in the directory name keeps test processes running at the same time from
    // sharing one file.
    auto dir = std::filesystem::temp_directory_path() / ("gsm_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = (dir / "prefs.db").string();
    ASSERT_TRUE(engine::Prefs::Open(file));
    GameSettingManager::DeclareWalletKey("gold", 0);
    GameSettingManager::SetWalletKeyValueInInt("gold", 250);
    // Closed before the file is opened again, so the value read later has to come from disk and
    // not from the open store.
    engine::Prefs::Close();

    GameSettingManager::ResetSession();  // a new run
    ASSERT_TRUE(engine::Prefs::Open(file));
    // The file already holds 250, but reads go by the declared keys, so the fallback is returned.
    EXPECT_EQ(GameSettingManager::GetWalletValueInInt("gold", -1), -1);  // not declared yet in this run
    // Declaring again finds the saved 250, which takes precedence over the default of 0.
    GameSettingManager::DeclareWalletKey("gold", 0);
    EXPECT_EQ(GameSettingManager::GetWalletValueInInt("gold", -1), 250);
    engine::Prefs::Close();
    // Moves the store away from the file before its directory is deleted, so later code has a
    // working store.
    engine::Prefs::OpenInMemory();
    std::filesystem::remove_all(dir);
}

}  // namespace
