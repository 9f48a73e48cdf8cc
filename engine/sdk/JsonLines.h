#pragma once
// What a stand-in would have sent, written as one JSON object per line to a file in the data
// folder (appended, flushed per line) and kept in memory for tests. Thread-safe.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::sdk {

class JsonLines {
public:
    // An empty folder keeps the records in memory only.
    JsonLines(const std::filesystem::path& folder, std::string fileName);

    void Append(nlohmann::json record);
    std::vector<nlohmann::json> Records() const;
    const std::filesystem::path& Path() const { return path_; }
    void ClearMemory();

    // Reads a file written this way; lines that are not JSON are skipped.
    static std::vector<nlohmann::json> ReadFile(const std::filesystem::path& path);

private:
    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::vector<nlohmann::json> records_;
    bool reportedFailure_ = false;
};

// Current UTC time as ISO 8601 with milliseconds ("2024-05-01T10:20:30.123Z").
std::string UtcNowIso();

}  // namespace engine::sdk
