#pragma once
// Writing a file into a folder that is created when missing, and reading every text resource of
// a resource folder. Failures are logged and reported as false, never thrown.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Orvex {

class FileSupporter {
public:
    static bool WriteFile(const std::string& pathfile, const std::vector<std::uint8_t>& datas, bool replaceAllowed = false);
    // UTF-8 without a byte-order mark.
    static bool WriteFile(const std::string& pathfile, const std::string& content, bool isReplace = false);
    // Calls the action once with the text of each resource directly under `path`.
    static void ReadResourcesText(const std::string& path, const std::function<void(const std::string&)>& actionWithContent);
};

// The same two writes, member for member.
class FileIO {
public:
    static bool WriteFile(const std::string& pathfile, const std::vector<std::uint8_t>& datas, bool replaceAllowed = false) {
        return FileSupporter::WriteFile(pathfile, datas, replaceAllowed);
    }
    static bool WriteFile(const std::string& pathfile, const std::string& content, bool isReplace = false) {
        return FileSupporter::WriteFile(pathfile, content, isReplace);
    }
};

}  // namespace Orvex
