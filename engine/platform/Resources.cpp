/*
 * Turns resource names into files under one root folder and reads the text ones. A name is first
 * checked by IsSafeName, then joined to Root() and tried with a list of extensions; LoadText goes
 * on to read the file, while PathOf hands back the path. The root is searched for once and the
 * answer kept, until SetRoot replaces or clears it. The override and the found root share one
 * mutex, which is not recursive, so code that holds it must not call Root or SetRoot.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// The order is the order of search: with both "a.json" and "a.txt" present, the name "a" gives
// "a.json".
constexpr std::array<const char*, 5> kTextExtensions = {"json", "xml", "txt", "csv", "bytes"};
constexpr std::array<const char*, 6> kMediaExtensions = {"png", "jpg", "jpeg", "wav", "ogg", "mp3"};
// A build tree sits a few folders below the source tree (build/tests/engine/platform/<exe>).
constexpr int kParentLevels = 6;

std::mutex& RootMutex() {
    static std::mutex m;
    return m;
}
fs::path& RootOverride() {
    static fs::path p;
    return p;
}
// Two kinds of nothing: nullopt means the search has not run yet, an empty path means it ran and
// found no folder.
std::optional<fs::path>& FoundRoot() {
    static std::optional<fs::path> p;
    return p;
}

bool IsDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Gives nullopt when the file cannot be opened or read; an empty file gives an empty string.
// Binary mode leaves line endings as they are stored.
std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    std::string text = std::move(out).str();
    // Text resources are UTF-8; a byte-order mark is not part of the text.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

template <size_t N>
std::optional<fs::path> FindWithExtensions(const fs::path& base, const std::array<const char*, N>& exts) {
    if (IsFile(base)) return base;
    for (const char* ext : exts) {
        // Appended rather than set with replace_extension, which would cut a name that has a dot
        // of its own: "level.1" must become "level.1.json", not "level.json".
        fs::path candidate = base;
        candidate += ".";
        candidate += ext;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> FindText(const std::string& name) {
    fs::path root = Resources::Root();
    // With an empty root the joined path would be relative, and the name would be looked up in the
    // working directory.
    if (root.empty()) return std::nullopt;
    return FindWithExtensions(root / name, kTextExtensions);
}

void LogRefused(const std::string& name) {
    Log::Error("Resources: refused the resource name \"" + name + "\": it must stay inside the resources folder");
}
}  // namespace

bool Resources::IsSafeName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    fs::path p(name);
    // Joining a path that has a root to the resources folder can drop the folder, so such a name
    // is refused. The second test also catches forms that are not absolute on Windows, such as
    // "C:pic".
    if (p.is_absolute() || p.has_root_path()) return false;
    // Compared part by part, so "a..b" passes, while "a/../b" is refused even though it would end
    // up inside the folder.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

fs::path Resources::LocateRoot(const char* envValue, const fs::path& exeDir) {
    // A value that is not a folder costs a warning and the search goes on below; an unset or empty
    // one is passed over silently.
    if (envValue && *envValue) {
        if (IsDir(envValue)) return fs::path(envValue);
        Log::Warning(std::string("Resources: GAMEHUB_RESOURCES is not a folder: ") + envValue);
    }
    if (exeDir.empty()) return {};
    for (const fs::path& candidate : {exeDir / "resources", exeDir / ".." / "share" / "gamehub" / "resources"}) {
        if (IsDir(candidate)) return candidate.lexically_normal();
    }
    fs::path dir = exeDir.parent_path();
    // Starts one level above the program's folder, which was tried above. For a program in
    // /src/build/tests/engine/platform the fourth step reaches /src. A relative path ends in an
    // empty one and stops the loop; a file system root is its own parent and stops at the break.
    for (int level = 0; level < kParentLevels && !dir.empty(); ++level) {
        if (IsDir(dir / "resources")) return (dir / "resources").lexically_normal();
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return {};
}

fs::path Resources::Root() {
    std::lock_guard lock(RootMutex());
    if (!RootOverride().empty()) return RootOverride();
    // A failed search is kept too, so the error is logged once and not at every lookup. The result
    // is returned by value, so it stays valid after another thread calls SetRoot.
    if (!FoundRoot()) {
        FoundRoot() = LocateRoot(std::getenv("GAMEHUB_RESOURCES"), Paths::ExecutableDir());
        if (FoundRoot()->empty()) {
            Log::Error("Resources: no resources folder found (set GAMEHUB_RESOURCES or place resources/ beside the program)");
        }
    }
    return *FoundRoot();
}

void Resources::SetRoot(const fs::path& root) {
    std::lock_guard lock(RootMutex());
    RootOverride() = root;
    // Forgetting the found root makes a later SetRoot with an empty path search afresh, with the
    // environment of that moment.
    FoundRoot().reset();
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    if (!IsSafeName(name)) {
        LogRefused(name);
        return std::nullopt;
    }
    std::optional<fs::path> file = FindText(name);
    if (!file) {
        Log::Error("Resources: the text resource \"" + name + "\" was not found in " + Root().string());
        return std::nullopt;
    }
    std::optional<std::string> text = ReadFile(*file);
    if (!text) {
        Log::Error("Resources: the text resource \"" + name + "\" could not be read from " + file->string());
    }
    return text;
}

std::map<std::string, std::string> Resources::LoadAllTexts(const std::string& folder) {
    std::map<std::string, std::string> texts;
    // IsSafeName refuses an empty name, but here it stands for the root itself, so it skips the
    // check.
    if (!folder.empty() && !IsSafeName(folder)) {
        LogRefused(folder);
        return texts;
    }
    fs::path root = Root();
    fs::path dir = folder.empty() ? root : root / folder;
    if (root.empty() || !IsDir(dir)) {
        Log::Error("Resources: the resource folder \"" + folder + "\" was not found in " + root.string());
        return texts;
    }
    std::error_code ec;
    std::vector<fs::path> files;
    // If the folder cannot be opened the iterator equals the end, the loop is skipped and the
    // error is logged below. Subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (IsFile(entry.path())) files.push_back(entry.path());
    }
    if (ec) Log::Error("Resources: could not list " + dir.string() + ": " + ec.message());
    // Sorted, so that of two files with one name ("a.json", "a.txt") the same one wins every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::optional<std::string> text = ReadFile(file);
        if (!text) {
            Log::Error("Resources: could not read " + file.string());
            continue;
        }
        // emplace keeps the entry already there, so the first file in sorted order wins. A file
        // that could not be read was skipped above, which lets the next one of the same name take
        // its place. The key loses just the last extension: "a.b.json" becomes "a.b".
        texts.emplace(file.stem().string(), std::move(*text));
    }
    return texts;
}

bool Resources::Exists(const std::string& name) { return IsSafeName(name) && FindText(name).has_value(); }

std::optional<fs::path> Resources::PathOf(const std::string& relativePath) {
    if (!IsSafeName(relativePath)) {
        LogRefused(relativePath);
        return std::nullopt;
    }
    fs::path root = Root();
    if (root.empty()) return std::nullopt;
    return FindWithExtensions(root / relativePath, kMediaExtensions);
}

}  // namespace engine
