/*
 * Works out where the data and config folders are, and creates folders on request. A folder set by
 * the caller is used as it stands; otherwise the XDG variable, the home folder and the temporary
 * folder are tried in that order, and the app's folder name is added. The two overrides are the
 * only shared state, and the mutex covers just them. Asking for a path creates nothing, so a
 * writer needs EnsureDir first.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "gamehub";

std::mutex& PathsMutex() {
    static std::mutex m;
    return m;
}
fs::path& DataOverride() {
    static fs::path p;
    return p;
}
fs::path& ConfigOverride() {
    static fs::path p;
    return p;
}

fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    // No HOME (started by a service manager): ask the user database.
    std::vector<char> buffer(16384);
    passwd pw{};
    passwd* result = nullptr;
    // A zero return with a null result means the user has no entry. `pw_dir` points into `buffer`,
    // so the returned path must copy it before the buffer goes.
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir) {
        return result->pw_dir;
    }
    return {};
}

// The XDG rule: a variable that is unset, empty or relative is ignored.
fs::path XdgBase(const char* variable, const char* homeRelative) {
    // Testing for '/' also rules out an empty value, whose first character is the terminator.
    if (const char* value = std::getenv(variable); value && *value == '/') {
        return value;
    }
    fs::path home = HomeDir();
    if (home.empty()) {
        // The home-relative part is dropped here, so data and config end up in the same folder.
        fs::path fallback = fs::temp_directory_path();
        Log::Warning(std::string("Paths: no home folder found; using ") + fallback.string());
        return fallback;
    }
    return home / homeRelative;
}
}  // namespace

fs::path Paths::DataDir() {
    {
        std::lock_guard lock(PathsMutex());
        if (!DataOverride().empty()) return DataOverride();
    }
    return XdgBase("XDG_DATA_HOME", ".local/share") / kAppFolder;
}

fs::path Paths::ConfigDir() {
    {
        std::lock_guard lock(PathsMutex());
        if (!ConfigOverride().empty()) return ConfigOverride();
    }
    return XdgBase("XDG_CONFIG_HOME", ".config") / kAppFolder;
}

void Paths::SetDataDir(const fs::path& dir) {
    std::lock_guard lock(PathsMutex());
    DataOverride() = dir;
}

void Paths::SetConfigDir(const fs::path& dir) {
    std::lock_guard lock(PathsMutex());
    ConfigOverride() = dir;
}

fs::path Paths::ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

bool Paths::EnsureDir(const fs::path& dir) {
    if (dir.empty()) return true;
    std::error_code ec;
    // A folder that already exists keeps its permissions; only one created here is narrowed, and
    // not its new parents.
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        Log::Error("Paths: cannot create the folder " + dir.string() + ": " + ec.message());
        return false;
    }
    // our folders hold the device id and the player's balances: the owner's alone
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    return true;
}

}  // namespace engine
