/*
 * Keeps settings as text in a map keyed by category and name, with engine::Prefs as the lasting
 * copy. A key must be declared before it can be read or set: declaring enters the default, then
 * lets a stored value replace it. Set changes the map and writes through to Prefs, while Get reads
 * the map alone. The converters turn text into an int or bool, with a fallback for text they
 * cannot read.
 */
#include "framework/settings/GameSettingManager.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "engine/platform/Prefs.h"
#include "framework/base/Blank.h"
#include "framework/base/Contemplator.h"

namespace Orvex {
namespace {
int g_generation = 0;

using RC = DataTypes::ReturnCode;

// Closes the parenthesis its callers open: "Declare Key (" followed by "game, sound)".
std::string KeyText(const std::string& category, const std::string& name) { return category + ", " + name + ")"; }
}  // namespace

std::unordered_map<GameSettingManager::GameSettingKey, std::string, GameSettingManager::GameSettingKeyHash>&
GameSettingManager::Settings() {
    static std::unordered_map<GameSettingKey, std::string, GameSettingKeyHash> settings;
    return settings;
}

// Prefs is left untouched, so saved values return when their keys are declared again. The raised
// generation tells users such as AudioSetting that they must do so.
void GameSettingManager::ResetSession() {
    Settings().clear();
    ++g_generation;
}

int GameSettingManager::Generation() { return g_generation; }

RC GameSettingManager::DeclareKey(const std::string& category, const std::string& name, const std::string& defaultValue) {
    if (IsBlank(category) || IsBlank(name))
        return Contemplator::ReportReturnCode(RC::ERROR_WRONG_PARAMETER, "Declare Key (" + KeyText(category, name));
    GameSettingKey key{category, name};
    auto& settings = Settings();
    // A repeated declaration changes neither the current value nor the default.
    if (settings.count(key))
        return Contemplator::ReportReturnCode(RC::WARNING_MULTIPLE_KEYS, "Declare Key (" + KeyText(category, name));
    // The default goes in before Load(), which replaces it if Prefs has the key. It is not written
    // to Prefs here; that waits for a Set.
    settings.emplace(key, defaultValue);
    Load(key);
    return Contemplator::ReportReturnCode(RC::OK, "Declare Key (" + KeyText(category, name));
}

RC GameSettingManager::DeclareWrapped(const char* category, const char* label, const std::string& name,
                                      const std::string& defaultValue) {
    RC rc = DeclareKey(category, name, defaultValue);
    // Every result but OK becomes ERROR_ACTION_UNDONE, a key declared twice included; DeclareKey
    // has already reported the exact cause.
    return Contemplator::ReportReturnCode(rc == RC::OK ? RC::OK : RC::ERROR_ACTION_UNDONE, label + name);
}

bool GameSettingManager::DoesKeyExist(const std::string& category, const std::string& name) {
    std::string caller = "Check Game Setting Key (" + KeyText(category, name);
    if (IsBlank(category) || IsBlank(name)) {
        Contemplator::ReportReturnCode(RC::ERROR_WRONG_PARAMETER, caller);
        return false;
    }
    // Looks at declared keys alone: a value left in Prefs by an earlier session does not count
    // until its key is declared.
    bool exists = Settings().count(GameSettingKey{category, name}) > 0;
    Contemplator::ReportReturnCode(exists ? RC::OK : RC::ERROR_KEY_NOT_FOUND, caller);
    return exists;
}

RC GameSettingManager::Set(const std::string& category, const std::string& name, const std::string& value) {
    if (IsBlank(category) || IsBlank(name))
        return Contemplator::ReportReturnCode(RC::ERROR_WRONG_PARAMETER,
                                              "Set Game Setting key (" + KeyText(category, name) + " to " + value);
    GameSettingKey key{category, name};
    auto it = Settings().find(key);
    // An undeclared key is refused, not created.
    if (it == Settings().end()) return RC::ERROR_ACTION_UNDONE;
    it->second = value;
    // The map keeps the new value even if the check in Save() fails.
    return Save(key);
}

std::string GameSettingManager::Get(const std::string& category, const std::string& name, const std::string& fallbacks) {
    std::string caller = "Get Game Setting key (" + KeyText(category, name);
    if (IsBlank(category) || IsBlank(name)) {
        Contemplator::ReportReturnCode(RC::ERROR_WRONG_PARAMETER, caller);
        return fallbacks;
    }
    auto it = Settings().find(GameSettingKey{category, name});
    if (it == Settings().end()) {
        Contemplator::ReportReturnCode(RC::ERROR_KEY_NOT_FOUND, caller);
        return fallbacks;
    }
    Contemplator::ReportReturnCode(RC::OK, caller);
    return it->second;
}

RC GameSettingManager::Load(const GameSettingKey& key) {
    std::string stored = StoredKey(key.category, key.name);
    if (engine::Prefs::HasKey(stored)) Settings()[key] = engine::Prefs::GetString(stored, Settings()[key]);
    return RC::OK;
}

RC GameSettingManager::Save(const GameSettingKey& key) {
    std::string stored = StoredKey(key.category, key.name);
    const std::string& value = Settings()[key];
    engine::Prefs::SetString(stored, value);
    // Reads the entry back to check the write. The sentinel stands in for a missing entry, so the
    // comparison fails unless the setting holds that very text.
    return engine::Prefs::GetString(stored, kReadBackSentinel) == value ? RC::OK : RC::WARNING_VALIDATION_FAILED;
}

int GameSettingManager::GetIntFromString(const std::string& text, int fallbacks) {
    if (IsBlank(text)) {
        Contemplator::Log("Null String found when converting with fallbacks = " + std::to_string(fallbacks), LogTypes::WARNING);
        return fallbacks;
    }
    // Decimal, blanks around it and one leading sign allowed; must fit 32 bits.
    size_t b = text.find_first_not_of(" \t\n\r\v\f");
    size_t e = text.find_last_not_of(" \t\n\r\v\f");
    std::string core = text.substr(b, e - b + 1);
    bool ok = !core.empty();
    size_t i = 0;
    // For "-42" the digit check starts at the 4, while strtoll below still gets the sign. A lone
    // "+" leaves no digits and fails.
    if (ok && (core[0] == '+' || core[0] == '-')) i = 1;
    if (i >= core.size()) ok = false;
    // Needed because strtoll stops quietly at the first other character and would read "12abc" as
    // 12.
    for (size_t j = i; ok && j < core.size(); ++j)
        if (core[j] < '0' || core[j] > '9') ok = false;
    long long v = 0;
    if (ok) {
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // reject a good number. "3000000000" fits a long long but not a 32-bit int, so the limits
        // are tested too.
        errno = 0;
        v = std::strtoll(core.c_str(), nullptr, 10);
        if (errno == ERANGE || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) ok = false;
    }
    if (!ok) {
        Contemplator::Log("Unsuccessful Conversion from " + text + " To Int", LogTypes::WARNING);
        return fallbacks;
    }
    return static_cast<int>(v);
}

bool GameSettingManager::GetBoolFromString(const std::string& text, bool fallbacks) {
    if (IsBlank(text)) {
        Contemplator::Log(std::string("Null String found when converting with fallbacks = ") + (fallbacks ? "True" : "False"),
                          LogTypes::WARNING);
        return fallbacks;
    }
    // The match is exact: "TRUE", "1" or " true" gives a warning and the fallback.
    if (text == "on" || text == "true" || text == "On" || text == "True") return true;
    if (text == "off" || text == "false" || text == "Off" || text == "False") return false;
    Contemplator::Log("Unsuccessful Conversion from " + text + " To Bool", LogTypes::WARNING);
    return fallbacks;
}

}  // namespace Orvex
