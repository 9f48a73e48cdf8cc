#pragma once
// The system's own settings: the online service's address, the login key, the ad SDK key, the
// store package id and the like. Callers give the built-in value as the default of Get; a
// settings file and the command line replace it.
//
// Settings file (Paths::ConfigDir() / "settings.conf"), one setting per line:
//     # a comment
//     service_url = https://example.org
//     greeting = "  kept with its spaces  "
// Blank lines and lines starting with '#' are skipped; key and value are trimmed, and a value
// wrapped in double quotes loses the quotes only. A later line wins over an earlier one.
//
// Precedence: Set and `--set key=value` over the file, the file over the caller's default.
// Values of secret keys are never logged; Describe() shows them as "***". A key is secret when
// marked with MarkSecret, or when its name contains "secret", "password" or "token" or ends in
// "key" (any case). Thread-safe.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    static std::string Get(const std::string& key, const std::string& def = "");
    // Unparsable values log a warning (naming the key, not the value) and give `def`.
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.0f);
    // true/false, yes/no, on/off, 1/0, in any case.
    static bool GetBool(const std::string& key, bool def = false);
    static bool Has(const std::string& key);
    // A runtime override (wins over the file).
    static void Set(const std::string& key, const std::string& value);

    // Merges a settings file; false (logged) when it cannot be read. Malformed lines are
    // skipped with a warning naming the line.
    static bool LoadFile(const std::filesystem::path& path);
    // Loads DefaultFilePath() when it exists; a missing file is normal and gives true.
    static bool LoadDefaultFile();
    static std::filesystem::path DefaultFilePath();
    // Applies every `--set key=value` (or `--set=key=value`) of the arguments and ignores the
    // rest. Returns how many were applied.
    static int ApplyOverrides(const std::vector<std::string>& args);

    static void MarkSecret(const std::string& key);
    static bool IsSecret(const std::string& key);
    // Every setting as "key = value" lines in key order, secrets as "***".
    static std::string Describe();
    // Forgets every setting and mark (tests).
    static void Clear();
};

}  // namespace engine
