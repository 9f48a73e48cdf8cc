#pragma once
// The authored skin catalogue, the text resource "ItemShop", read once per run:
//   {"gamePeopleItems": [{"gameName": "TicTacToe", "peopleItems": [{"subItems": [
//      {"subItemName": "Default", "subSprite": "Skins/TicTacToe/Blue/default", "price": 0,
//       "posInGame": [0, 0, 0], "scaleInGame": [1, 1, 1], "isPurchased": false, "isEquipped": false}
//   ]}]}]}
// Game names are the scene names of the skinnable games; "Characters" dresses `SkinCharacter`.
// A picture is `resources/<subSprite>.png` when shipped, else a placeholder drawn from its path
// (the last part names the shape, a "Blue"/"Red"/"Yellow"/"Green" part the seat colour); a
// picture whose path ends in "default" stands for the game's own look.
//
// A missing or malformed resource is logged as an error and gives an empty catalogue; a bad entry
// is logged and skipped, a missing or mistyped field keeps its default. Nothing is stored.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "hub/shop/ItemShop.h"

namespace MultiplayerGames {

class GameHManager;

std::optional<std::vector<ItemShop::GamePeopleItem>> ParseItemShop(const std::string& text, const std::string& source);
// The authored catalogue, read from the resource on first use.
const std::vector<ItemShop::GamePeopleItem>& AuthoredItemShop();
// Forgets what was read, so the next use reads the resource again (tests).
void ResetAuthoredItemShop();
engine::SpritePtr SkinPicture(const std::string& path);
// A stable mid-tone colour for a name, so a placeholder always looks the same.
engine::Color ColorFromName(const std::string& name);

// Gives the profile holder its catalogue (once) and brings the in-memory flags in line with the
// store at once, so a game started before the shop ever opens shows the skins bought in earlier
// runs. Returns the holder's catalogue.
ItemShop* PlaceItemShop(GameHManager* holder);

}  // namespace MultiplayerGames
