/*
 * Keeps typed settings on top of one text-based store. The wrappers turn bools and ints into text
 * and pass a fixed category to the shared Declare, Set and Get operations; reads fetch the text
 * and convert it back. The four wrapper groups come from one macro, so they differ in category,
 * log label and method names but not in behaviour. Values are held in a shared map keyed by
 * category and name, and a generation number tells dependent services when to start afresh.
 */
#pragma once
// The framework's store of named values that outlive the app. Every value is one text in the
// platform store under "GSM_" + category + "_" + name; a key must be declared (with its default)
// before it is set, and declaring loads what an earlier run stored. Every declare, exists and get
// writes one "ReturnCode" line. Main thread only.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "framework/base/DataTypes.h"

namespace Orvex {

class GameSettingManager {
public:
    using ReturnCode = DataTypes::ReturnCode;

    // Category and name stay separate here, so the same name can be used in two categories without
    // clashing.
    struct GameSettingKey {
        std::string category;
        std::string name;
        // Compares both texts. The map relies on this to tell keys apart when their hashes
        // collide.
        bool operator==(const GameSettingKey&) const = default;
    };
    struct GameSettingKeyHash {
        size_t operator()(const GameSettingKey& k) const {
            // The factor makes the sum depend on which text is the category: ("a", "b") and ("b",
            // "a") would always collide in a plain sum. Overflow simply wraps, since size_t is
            // unsigned.
            return std::hash<std::string>()(k.name) + 26 * std::hash<std::string>()(k.category);
        }
    };

    // Part of the stored key, so a changed prefix leaves values saved by earlier runs unreachable.
    static constexpr const char* kPrefix = "GSM_";
    static constexpr const char* kReadBackSentinel = "giberrishjfaklio jfuiojkjfaj kljfkljad jkljkl ";

    // Core operations.
    static ReturnCode DeclareKey(const std::string& category, const std::string& name, const std::string& defaultValue);
    static bool DoesKeyExist(const std::string& category, const std::string& name);
    static ReturnCode Set(const std::string& category, const std::string& name, const std::string& value);
    static std::string Get(const std::string& category, const std::string& name, const std::string& fallbacks);

    // These two words are the stored form of a bool, so GetBoolFromString has to go on
    // understanding them.
    static std::string GetStringFromBool(bool b) { return b ? "true" : "false"; }
    static int GetIntFromString(const std::string& text, int fallbacks);
    static bool GetBoolFromString(const std::string& text, bool fallbacks);
    // For example, "LogKey" and "Statistics_SessionCount_Total" give
    // "GSM_LogKey_Statistics_SessionCount_Total". The parts are joined without escaping: "A_B"
    // with "C" and "A" with "B_C" both give "GSM_A_B_C". The categories below contain no
    // underscore, so their names may contain them freely.
    static std::string StoredKey(const std::string& category, const std::string& name) {
        return kPrefix + category + "_" + name;
    }

    // Category wrappers. The declare forms return OK or ERROR_ACTION_UNDONE.
#define GH_GSM_CATEGORY(Declare, Exists, SetText, SetInt, SetBool, GetText, GetInt, GetBool, Category, Label)          \
    static ReturnCode Declare(const std::string& name, const std::string& defaultValue) {                               \
        return DeclareWrapped(Category, Label, name, defaultValue);                                                     \
    }                                                                                                                   \
    static ReturnCode Declare(const std::string& name, const char* defaultValue) {                                      \
        return DeclareWrapped(Category, Label, name, defaultValue ? defaultValue : "");                                 \
    }                                                                                                                   \
    static ReturnCode Declare(const std::string& name, bool defaultValue) {                                             \
        return DeclareWrapped(Category, Label, name, GetStringFromBool(defaultValue));                                  \
    }                                                                                                                   \
    static ReturnCode Declare(const std::string& name, int defaultValue) {                                              \
        return DeclareWrapped(Category, Label, name, std::to_string(defaultValue));                                     \
    }                                                                                                                   \
    static bool Exists(const std::string& name) { return DoesKeyExist(Category, name); }                                \
    static ReturnCode SetText(const std::string& name, const std::string& value) { return Set(Category, name, value); } \
    static ReturnCode SetInt(const std::string& name, int value) { return Set(Category, name, std::to_string(value)); } \
    static ReturnCode SetBool(const std::string& name, bool value) {                                                    \
        return Set(Category, name, GetStringFromBool(value));                                                           \
    }                                                                                                                   \
    static std::string GetText(const std::string& name, const std::string& fallbacks) {                                 \
        return Get(Category, name, fallbacks);                                                                          \
    }                                                                                                                   \
    static int GetInt(const std::string& name, int fallbacks) {                                                         \
        return GetIntFromString(Get(Category, name, "NotANumber"), fallbacks);                                          \
    }                                                                                                                   \
    static bool GetBool(const std::string& name, bool fallbacks) {                                                      \
        return GetBoolFromString(Get(Category, name, "NotABool"), fallbacks);                                           \
    }

    // The macro arguments are positional and the method names are not uniform, so a swapped pair
    // still compiles. The const char* overload of Declare matters: without it a string literal
    // would convert to bool rather than std::string and be stored as "true". It also turns null
    // into empty text. The int and bool getters give Get a fallback text that is neither a number
    // nor a bool, so that a missing key ends in the caller's typed fallback. Category texts are
    // part of the stored keys and must stay stable.
    GH_GSM_CATEGORY(DeclareInventoryKey, DoesInventoryKeyExist, SetInventoryValue, SetInventoryValueInInt,
                    SetInventoryValueInBool, GetInventoryValue, GetInventoryValueInInt, GetInventoryValueInBool,
                    "InventoryKey", "Declare Inventory Key ")
    GH_GSM_CATEGORY(DeclareWalletKey, DoesWalletKeyExist, SetWalletKeyValue, SetWalletKeyValueInInt,
                    SetWalletValueInBool, GetWalletValue, GetWalletValueInInt, GetWalletValueInBool, "WalletKey",
                    "Declare Wallet Key ")
    GH_GSM_CATEGORY(DeclareSettingKey, DoesSettingKeyExist, SetSettingKeyValue, SetSettingKeyInInt,
                    SetSettingValueInBool, GetSettingValue, GetSettingValueInInt, GetSettingKeyInBool, "SettingKey",
                    "Declare Setting Key ")
    GH_GSM_CATEGORY(DeclareLogKey, DoesLogKeyExist, SetLogKeyValue, SetLogKeyInInt, SetLogKeyInBool, GetLogValue,
                    GetLogValueInInt, GetLogKeyInBool, "LogKey", "Declare Log Key ")
#undef GH_GSM_CATEGORY

    // Forgets every declaration, as a new app run starts (tests). The services built on the store
    // notice it through Generation() and set themselves up again on their next use.
    static void ResetSession();
    // Services remember the number they last set themselves up for and compare it on use. They
    // start from -1, so a real generation must never be -1.
    static int Generation();

private:
    // Where all Declare overloads of the category wrappers meet, once the default has become text.
    static ReturnCode DeclareWrapped(const char* category, const char* label, const std::string& name,
                                     const std::string& defaultValue);
    static ReturnCode Load(const GameSettingKey& key);
    static ReturnCode Save(const GameSettingKey& key);
    // Handed out by reference, so a change made through it reaches the one shared map.
    static std::unordered_map<GameSettingKey, std::string, GameSettingKeyHash>& Settings();
};

}  // namespace Orvex
