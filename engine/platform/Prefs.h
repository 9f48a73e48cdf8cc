#pragma once
// The persistent key-value store: typed values (int, float, string) under text keys, kept in an
// SQLite file in the user's data folder (owner-only, as it holds the device id). Every write is
// committed before the call returns; reads come from an in-memory mirror, so they are cheap
// enough for a per-sound settings check. Changes that belong together go in a Group: one
// transaction, so a kill leaves all of them or none.
// When another process holds the file locked, the caller does not wait: the change and those
// after it wait in order (reads already see them) and a writer thread stores them once the lock
// is free; Close waits for them up to the busy time-out.
//
// A value stored as one type reads as the default through another type's getter. When the file
// cannot be used (corrupt, unreadable) it is left untouched and the store keeps values in memory
// for the rest of the run, saying so in the log. Used before Open, the store opens the default
// file (Paths::DataDir() / "prefs.db"). A file that holds tables but not ours is not touched.
// Thread-safe.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Prefs {
public:
    // Opens or creates the store at `filePath` (closing any open one). False, with a logged
    // error, when the file is unusable; the store then runs in memory.
    static bool Open(const std::string& filePath);
    // A store that lives in memory only (tests, or a run that must not touch the disk).
    static bool OpenInMemory();
    static void Close();
    // True while a store is in use, on disk or in memory.
    static bool IsOpen();
    // True when writes reach a file.
    static bool IsPersistent();
    // The file in use; empty when the store is closed or in memory.
    static std::string FilePath();
    static std::filesystem::path DefaultFilePath();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Every write is committed at once already; this only nudges the writer to try the changes
    // a lock another process holds still keeps waiting. Never waits.
    static void Save();
    // Changes still waiting for a lock another process holds.
    static size_t WaitingChanges();
    // True when the file holds a row under `key` that could not be read as its type: it is left
    // in the file and reads give the default, so a caller must not take that for the value.
    static bool IsUnreadable(const std::string& key);

    // While a Group lives, the changes made on its thread go to the file together, in one
    // transaction, when it ends (the outermost of nested groups); reads see them at once. Other
    // threads' store calls wait for it.
    class Group {
    public:
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
    };

    // Values of the installation itself (the device id), kept apart from the keys above:
    // DeleteAll leaves them.
    static std::optional<std::string> GetInstallValue(const std::string& key);
    static void SetInstallValue(const std::string& key, const std::string& value);
};

}  // namespace engine
