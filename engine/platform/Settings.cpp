/*
 * Keeps settings as text in two layers, file values and overrides, and converts a value each time
 * it is asked for. The getters go through Lookup, which tries the overrides first, so it does not
 * matter whether LoadFile or ApplyOverrides runs first. One mutex guards both layers and the
 * secret marks; it is not recursive, so parsing, logging and calls to other methods here happen
 * after it is released.
 */
#include "engine/platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
struct Layers {
    std::map<std::string, std::string> file;
    std::map<std::string, std::string> overrides;
    std::set<std::string> secrets;
};

std::mutex& SettingsMutex() {
    static std::mutex m;
    return m;
}
Layers& TheLayers() {
    static Layers l;
    return l;
}

// Gives an owned copy, empty when the text is nothing but white space. The casts to unsigned char
// matter because isspace is undefined for negative values, which the bytes of UTF-8 text can be.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Returns a copy, since another thread may replace or clear the entry as soon as the lock is gone.
std::optional<std::string> Lookup(const std::string& key) {
    std::lock_guard lock(SettingsMutex());
    const Layers& l = TheLayers();
    if (auto it = l.overrides.find(key); it != l.overrides.end()) return it->second;
    if (auto it = l.file.find(key); it != l.file.end()) return it->second;
    return std::nullopt;
}

void WarnUnparsable(const std::string& key, const char* kind) {
    Log::Warning("Settings: the value of \"" + key + "\" is not " + kind + "; using the default");
}

// "key=value" of an override; false when there is no key.
bool SplitAssignment(const std::string& text, std::string& key, std::string& value) {
    // Splits at the first '=', so a value may hold more of them: "url = a?x=1" gives the key "url"
    // and the value "a?x=1". An empty value is accepted, an empty key is not.
    size_t eq = text.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(std::string_view(text).substr(0, eq));
    value = Trim(std::string_view(text).substr(eq + 1));
    return !key.empty();
}
}  // namespace

std::string Settings::Get(const std::string& key, const std::string& def) { return Lookup(key).value_or(def); }

int Settings::GetInt(const std::string& key, int def) {
    std::optional<std::string> raw = Lookup(key);
    if (!raw) return def;
    std::string text = Trim(*raw);
    const char* begin = text.data();
    // from_chars does not take a leading '+', so it is stepped over. "+-5" keeps its '+' and
    // fails, as it would otherwise be read as -5; a lone "+" fails as well.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') ++begin;
    int value = 0;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // The whole text must be used up: "12px" stops at the 'p' and gives the default. So does a
    // number too large for int, which from_chars reports as out of range.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        WarnUnparsable(key, "an integer");
        return def;
    }
    return value;
}

float Settings::GetFloat(const std::string& key, float def) {
    std::optional<std::string> raw = Lookup(key);
    if (!raw) return def;
    std::string text = Trim(*raw);
    const char* begin = text.data();
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') ++begin;
    float value = 0.0f;
    // from_chars ignores the locale, so the decimal sign is a dot on every machine: "1.5" and
    // "1e3" are read, while "1,5" stops at the comma and gives the default.
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        WarnUnparsable(key, "a number");
        return def;
    }
    return value;
}

bool Settings::GetBool(const std::string& key, bool def) {
    std::optional<std::string> raw = Lookup(key);
    if (!raw) return def;
    std::string text = Lower(Trim(*raw));
    if (text == "true" || text == "yes" || text == "on" || text == "1") return true;
    if (text == "false" || text == "no" || text == "off" || text == "0") return false;
    // Reached by an empty value too: a key that is present but blank warns, while a missing key
    // gives the default silently.
    WarnUnparsable(key, "true or false");
    return def;
}

bool Settings::Has(const std::string& key) { return Lookup(key).has_value(); }

void Settings::Set(const std::string& key, const std::string& value) {
    std::lock_guard lock(SettingsMutex());
    TheLayers().overrides[key] = value;
}

// Collects the lines in a local map and merges it at the end, so a read that fails half way
// changes no setting. Keys of an earlier file that this one does not name keep their values.
bool Settings::LoadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Settings: cannot read the settings file " + path.string());
        return false;
    }
    std::map<std::string, std::string> read;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in a warning matches
        // the line in an editor.
        ++number;
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        // Also removes the carriage return that binary mode leaves at the end of lines written on
        // Windows.
        std::string trimmed = Trim(line);
        // A '#' starts a comment at the beginning of a line alone; further on it belongs to the
        // value.
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::string key, value;
        if (!SplitAssignment(trimmed, key, value)) {
            Log::Warning("Settings: " + path.string() + " line " + std::to_string(number) +
                         " is not \"key = value\"; ignored");
            continue;
        }
        // The length test keeps a lone quote character from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        read[key] = value;
    }
    if (in.bad()) {
        Log::Error("Settings: reading the settings file " + path.string() + " failed");
        return false;
    }
    {
        std::lock_guard lock(SettingsMutex());
        // Moving the values out leaves the entries in `read`, so its size is still right for the
        // message below.
        for (auto& [k, v] : read) TheLayers().file[k] = std::move(v);
    }
    Log::Info("Settings: " + std::to_string(read.size()) + " settings read from " + path.string());
    return true;
}

fs::path Settings::DefaultFilePath() { return Paths::ConfigDir() / "settings.conf"; }

bool Settings::LoadDefaultFile() {
    fs::path path = DefaultFilePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    return LoadFile(path);
}

// For the arguments {"--set", "a=1", "--fast", "--set=b=2"} the result is 2. A key given twice
// counts twice and the later value stays. Quotes around a value are kept here, unlike in a
// settings file.
int Settings::ApplyOverrides(const std::vector<std::string>& args) {
    int applied = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string assignment;
        if (args[i] == "--set") {
            if (i + 1 >= args.size()) {
                Log::Warning("Settings: --set needs key=value");
                break;
            }
            // Takes the next argument whatever it looks like and steps past it, so it is not
            // examined again as an option.
            assignment = args[++i];
        } else if (args[i].rfind("--set=", 0) == 0) {
            assignment = args[i].substr(6);
        } else {
            continue;
        }
        std::string key, value;
        if (!SplitAssignment(assignment, key, value)) {
            Log::Warning("Settings: --set needs key=value");
            continue;
        }
        Set(key, value);
        ++applied;
    }
    return applied;
}

void Settings::MarkSecret(const std::string& key) {
    std::lock_guard lock(SettingsMutex());
    // A mark matches the key exactly, case included, unlike the name rules in IsSecret.
    TheLayers().secrets.insert(key);
}

bool Settings::IsSecret(const std::string& key) {
    {
        std::lock_guard lock(SettingsMutex());
        if (TheLayers().secrets.count(key)) return true;
    }
    std::string name = Lower(key);
    auto endsWith = [&](std::string_view tail) {
        // The length test comes first, since the subtraction would wrap round for a name shorter
        // than the tail. "API_KEY" is lowered and matches "key"; "keyboard" does not.
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return name.find("secret") != std::string::npos || name.find("password") != std::string::npos ||
           name.find("token") != std::string::npos || endsWith("key");
}

std::string Settings::Describe() {
    std::map<std::string, std::string> merged;
    {
        // Merges under the lock and formats after it, because IsSecret takes the same mutex and
        // would deadlock. Overrides are written over the file's values, so a key present in both
        // layers shows once, with the value Get returns.
        std::lock_guard lock(SettingsMutex());
        merged = TheLayers().file;
        for (const auto& [k, v] : TheLayers().overrides) merged[k] = v;
    }
    std::string out;
    for (const auto& [k, v] : merged) {
        out += k + " = " + (IsSecret(k) ? std::string("***") : v) + "\n";
    }
    return out;
}

void Settings::Clear() {
    std::lock_guard lock(SettingsMutex());
    TheLayers() = Layers{};
}

}  // namespace engine
