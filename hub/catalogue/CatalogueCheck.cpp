/*
 * Maps a catalogue entry to the scenes it is played in and reports the entries for which a scene
 * is not registered, with chess as the one name that can need two scenes.
 */
#include "hub/catalogue/CatalogueCheck.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/types/GameTypes.h"

namespace hub {

std::vector<std::string> ScenesOfEntry(const std::string& name) {
    if (name != "Chess") return {name};
    const int mask = MultiplayerGames::GameInfo::GetModeMask(name);
    constexpr int vsComputer = 1 << static_cast<int>(MultiplayerGames::LevelMode::VS_COMPUTER);
    std::vector<std::string> scenes;
    // Mask 34 is 2 plus 32, so both scenes are needed; mask 2 needs ChessAI alone and mask 0 needs
    // none.
    if (mask & vsComputer) scenes.push_back("ChessAI");
    if (mask & ~vsComputer) scenes.push_back(name);
    return scenes;
}

std::string SceneOfEntry(const std::string& name, MultiplayerGames::LevelMode mode) {
    return name == "Chess" && mode == MultiplayerGames::LevelMode::VS_COMPUTER ? "ChessAI" : name;
}

std::vector<std::string> CheckCatalogueScenes(const std::function<bool(const std::string&)>& hasScene) {
    std::function<bool(const std::string&)> has = hasScene;
    if (!has) has = [](const std::string& n) { return engine::SceneRegistry::Has(n); };
    std::vector<std::string> missing;
    for (const auto& name : MultiplayerGames::GameInfo::gameNames()) {
        const std::vector<std::string> scenes = ScenesOfEntry(name);
        // An empty scene list counts as complete, so chess with no mode is not reported.
        if (std::all_of(scenes.begin(), scenes.end(), has)) continue;
        if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
    }
    return missing;
}

}  // namespace hub
