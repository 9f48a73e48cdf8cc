#pragma once
// The persistent key-value store: typed values (int, float, string) under text keys, kept in an
// SQLite file in the user's data folder. Every write is committed before the call returns; reads
// come from an in-memory mirror, so they are cheap enough for a per-sound settings check.
// When another process holds the file locked past the busy time-out, the change and those after
// it wait in order (reads already see them) and are stored once the lock is free: retried from
// the frame loop, by Save and by Close.
//
// A value stored as one type reads as the default through another type's getter. When the file
// cannot be used (corrupt, unreadable) it is left untouched and the store keeps values in memory
// for the rest of the run, saying so in the log. Used before Open, the store opens the default
// file (Paths::DataDir() / "prefs.db"). Thread-safe.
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
    // Every write is committed at once already; this stores changes still waiting for a lock
    // another process holds (waiting up to the busy time-out).
    static void Save();

    // Values of the installation itself (the device id), kept apart from the keys above:
    // DeleteAll leaves them.
    static std::optional<std::string> GetInstallValue(const std::string& key);
    static void SetInstallValue(const std::string& key, const std::string& value);
};

}  // namespace engine
