#pragma once
// The profile holder as the app's first scene places it: the flag catalogue (pictures under
// "Flags/<code>", drawn as a tile with the region code when no picture is shipped), the theme
// music (only when "Audio/Theme" is shipped as a file) and the tap sound.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "services/profile/DataFlag.h"

namespace MultiplayerGames {

class GameHManager;

// The region codes of the catalogue, in the order of the flag list; the "Unknow" flag follows
// them as entry 32.
const std::vector<std::string>& FlagRegionCodes();
engine::SpritePtr MakeFlagSprite(const std::string& regionCode);
// The catalogue: one entry per region code, then "Unknow".
DataFlag MakeFlagCatalogue();
// The flag list: the regions' flags with the unknown flag at index 32.
std::vector<engine::SpritePtr> MakeFlagList(const DataFlag& catalogue);

// Creates a holder object with its scene-set values; its Start makes it the live holder.
GameHManager* CreateProfileHolder();

}  // namespace MultiplayerGames
