#include "hub/catalogue/CatalogueCheck.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "hub/catalogue/GameInfo.h"

namespace hub {

std::vector<std::string> CheckCatalogueScenes(const std::function<bool(const std::string&)>& hasScene) {
    std::function<bool(const std::string&)> has = hasScene;
    if (!has) has = [](const std::string& n) { return engine::SceneRegistry::Has(n); };
    std::vector<std::string> missing;
    for (const auto& name : MultiplayerGames::GameInfo::gameNames()) {
        if (has(name)) continue;
        if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
    }
    return missing;
}

}  // namespace hub
