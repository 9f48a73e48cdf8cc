#pragma once
// Every catalogue entry must have a scene of the same name. Run after the game scenes are
// registered (the app's own test does so with the full registry).
#include <functional>
#include <string>
#include <vector>

#include "hub/game/types/GameTypes.h"

namespace hub {

// The scenes a catalogue entry is played in: its own name, except that chess against the
// computer is the scene "ChessAI" (for the mode VS_COMPUTER; other modes play "Chess").
std::vector<std::string> ScenesOfEntry(const std::string& name);
// The one scene of those that plays `mode`.
std::string SceneOfEntry(const std::string& name, MultiplayerGames::LevelMode mode);

// The catalogue names whose scenes `hasScene` does not know, in catalogue order, each once.
// Without an argument the runtime's scene registry is asked.
std::vector<std::string> CheckCatalogueScenes(const std::function<bool(const std::string&)>& hasScene = {});

}  // namespace hub
