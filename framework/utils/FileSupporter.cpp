#include "framework/utils/FileSupporter.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Resources.h"
#include "framework/base/Contemplator.h"

namespace Orvex {
namespace {
namespace fs = std::filesystem;

bool Write(const std::string& pathfile, const char* data, size_t size, bool replace) {
    std::error_code ec;
    size_t slash = pathfile.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        fs::path folder = pathfile.substr(0, slash);
        if (!fs::exists(folder, ec)) fs::create_directories(folder, ec);
        if (ec) {
            Contemplator::E("FileSupporter: cannot create the folder " + folder.string() + ": " + ec.message());
            return false;
        }
    }
    if (replace && fs::exists(pathfile, ec)) fs::remove(pathfile, ec);
    std::ofstream out(pathfile, std::ios::binary | std::ios::trunc);
    if (out) out.write(data, static_cast<std::streamsize>(size));
    // the bytes are written only once the stream is flushed and closed (a full disk says so there)
    if (out) out.flush();
    if (out.is_open()) out.close();
    if (!out) {
        Contemplator::E("FileSupporter: cannot write " + pathfile);
        return false;
    }
    return true;
}
}  // namespace

bool FileSupporter::WriteFile(const std::string& pathfile, const std::vector<std::uint8_t>& datas, bool replaceAllowed) {
    return Write(pathfile, reinterpret_cast<const char*>(datas.data()), datas.size(), replaceAllowed);
}

bool FileSupporter::WriteFile(const std::string& pathfile, const std::string& content, bool isReplace) {
    return Write(pathfile, content.data(), content.size(), isReplace);
}

void FileSupporter::ReadResourcesText(const std::string& path, const std::function<void(const std::string&)>& actionWithContent) {
    if (!actionWithContent) return;
    for (const auto& [name, text] : engine::Resources::LoadAllTexts(path)) actionWithContent(text);
}

}  // namespace Orvex
