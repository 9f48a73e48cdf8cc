#pragma once
// The skin catalogue: for each game its seat slots, for each slot the items a player can buy and
// wear. Ownership and the worn choice are stored per game, slot and item ("{game}_{slot}_{item}"
// + "_isPurchased" / "_isEquipped", 1 for true) and mirrored in the item records.
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace MultiplayerGames {

class ItemShop : public engine::Component {
public:
    struct SubItem {
        std::string subItemName;
        engine::SpritePtr subSprite;
        bool isPurchased = false;
        bool isEquipped = false;
        int price = 0;
        engine::Vector3 posInGame;
        engine::Vector3 scaleInGame{1, 1, 1};
    };
    struct PeopleItem {
        std::vector<SubItem> subItems;
    };
    struct GamePeopleItem {
        std::string gameName;
        std::vector<PeopleItem> peopleItems;
    };
    // (game, slot, item index, the item record itself)
    struct SlotEntry {
        std::string gameName;
        int slot = 0;
        int item = 0;
        SubItem* subItem = nullptr;
    };
    // (game, slot, item index, item name, picture)
    struct EquippedEntry {
        std::string gameName;
        int slot = 0;
        int item = 0;
        std::string itemName;
        engine::SpritePtr sprite;
    };
    // (picture, position, scale)
    struct WornSkin {
        engine::SpritePtr sprite;
        engine::Vector3 position;
        engine::Vector3 scale;
    };

    std::vector<GamePeopleItem> gamePeopleItems;

    int GetNumberOfPeopleItemsByGameName(const std::string& gameNameToFind) const;
    std::optional<std::vector<SlotEntry>> GetSubItemsByGameAndId(const std::string& gameNameToFind, int id);
    void SaveItemState(const std::string& gameName, int peopleId, int subItemId, bool isPurchased, bool isEquipped);
    std::pair<bool, bool> LoadItemState(const std::string& gameName, int peopleId, int subItemId);
    std::vector<EquippedEntry> GetEquippedItemsByGameName(const std::string& gameNameToFind) const;
    std::vector<WornSkin> GetPurchasedAndEquippedItems(const std::string& gameName, int peopleId) const;
    // LoadItemState over every item of every slot of every game, in catalogue order.
    void LoadAllItemStates();

    static std::string KeyStem(const std::string& game, int slot, int item);

private:
    const GamePeopleItem* Find(const std::string& name) const;
    SubItem* Item(const std::string& game, int slot, int item);
};

// The skins worn in the active scene's game, from the profile's shop, the defaults left out: each
// game puts them on its own pieces. Empty (and logged) when none is worn.
std::vector<ItemShop::EquippedEntry> WornSkinsOfActiveScene();

}  // namespace MultiplayerGames
