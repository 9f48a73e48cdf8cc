/*
 * Creates a randomly named directory under the system's temp path and deletes it, contents
 * included, when its owning object goes out of scope.
 */
#pragma once
// A data folder per test, removed afterwards, and event recording helpers.
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace gh::test {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("gh-sdk-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // Passing an error_code makes a failed removal silent; a filesystem exception leaving this
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace gh::test
