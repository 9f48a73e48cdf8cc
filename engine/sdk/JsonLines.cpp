/*
 * Appends JSON records to a file, one per line, and to a list in memory, both under one mutex so
 * their order agrees. ReadFile turns such a file back into records without touching an instance's
 * state.
 */
#include "engine/sdk/JsonLines.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"

namespace engine::sdk {

JsonLines::JsonLines(const std::filesystem::path& folder, std::string fileName) {
    if (!folder.empty()) path_ = folder / fileName;
}

void JsonLines::Append(nlohmann::json record) {
    std::lock_guard lock(mutex_);
    if (!path_.empty()) {
        // The error_code form does not throw; a folder that could not be made shows up below as a
        // failed stream.
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);
        std::ofstream out(path_, std::ios::app | std::ios::binary);
        // An indent of -1 gives compact output, and line breaks inside strings are escaped, so a
        // record cannot span lines. Invalid UTF-8 is replaced instead of throwing.
        out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        out.flush();
        // Checked after the flush, so that buffered write errors are seen too. Only the first
        // failure is logged, and the record is still kept in memory.
        if (!out && !reportedFailure_) {
            reportedFailure_ = true;
            Log::Error("Could not write " + path_.string());
        }
    }
    records_.push_back(std::move(record));
}

std::vector<nlohmann::json> JsonLines::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

void JsonLines::ClearMemory() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

std::vector<nlohmann::json> JsonLines::ReadFile(const std::filesystem::path& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions off, a bad line, such as one cut short, comes back as discarded and
        // reading goes on.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
}

std::string UtcNowIso() {
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    // Fills the local tm, unlike gmtime with its shared buffer, so threads can call this at once.
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

}  // namespace engine::sdk
