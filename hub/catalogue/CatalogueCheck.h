#pragma once
// Every catalogue entry must have a scene of the same name. Run after the game scenes are
// registered (the app's own test does so with the full registry).
#include <functional>
#include <string>
#include <vector>

namespace hub {

// The catalogue names that `hasScene` does not know, in catalogue order, each once.
// Without an argument the runtime's scene registry is asked.
std::vector<std::string> CheckCatalogueScenes(const std::function<bool(const std::string&)>& hasScene = {});

}  // namespace hub
