/*
 * Looks up skins by game, slot and item index, and keeps each item's owned and worn flags in step
 * with the stored preferences. The catalogue must be filled first, then LoadAllItemStates copies
 * the stored flags into the records. After that the queries read the records alone, while
 * SaveItemState writes both places. Since the indices are part of the stored keys, reordering
 * slots or items attaches old purchases to different skins. WornSkinsOfActiveScene reaches the
 * shop through the profile holder and uses the scene's name as the game's name.
 */
#include "hub/shop/ItemShop.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

namespace {
constexpr const char* kNoGame = "Game không tồn tại hoặc không có peopleItems nào.";
}

// For example, game "Ludo", slot 1, item 2 gives "Ludo_1_2". Changing this format would orphan the
// states already stored.
std::string ItemShop::KeyStem(const std::string& game, int slot, int item) {
    return game + "_" + std::to_string(slot) + "_" + std::to_string(item);
}

// Compares names exactly and returns the first match, so game names must be unique: a second game
// of the same name can't be reached. The pointer holds until gamePeopleItems is changed.
const ItemShop::GamePeopleItem* ItemShop::Find(const std::string& name) const {
    for (const auto& g : gamePeopleItems)
        if (g.gameName == name) return &g;
    return nullptr;
}

// Bounds-checked access for saving and loading; an unknown game or an index outside its list gives
// null.
ItemShop::SubItem* ItemShop::Item(const std::string& game, int slot, int item) {
    // The cast is sound because this method isn't const, so the records it reaches may be
    // modified.
    auto* g = const_cast<GamePeopleItem*>(Find(game));
    if (!g || slot < 0 || slot >= static_cast<int>(g->peopleItems.size())) return nullptr;
    auto& items = g->peopleItems[static_cast<size_t>(slot)].subItems;
    if (item < 0 || item >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(item)];
}

int ItemShop::GetNumberOfPeopleItemsByGameName(const std::string& gameNameToFind) const {
    const GamePeopleItem* g = Find(gameNameToFind);
    return g ? static_cast<int>(g->peopleItems.size()) : 0;
}

std::optional<std::vector<ItemShop::SlotEntry>> ItemShop::GetSubItemsByGameAndId(const std::string& gameNameToFind, int id) {
    auto* g = const_cast<GamePeopleItem*>(Find(gameNameToFind));
    if (!g || g->peopleItems.empty()) {
        engine::Log::Warning(kNoGame);
        return std::nullopt;
    }
    // An id outside the list falls back to slot 0: with four slots, id 7 shows the first. The
    // entries carry the slot really used, so callers should save with that one and not with the id
    // they passed.
    const int slot = id >= 0 && id < static_cast<int>(g->peopleItems.size()) ? id : 0;
    std::vector<SlotEntry> out;
    auto& items = g->peopleItems[static_cast<size_t>(slot)].subItems;
    // Each entry points at the live record, so the list must not outlive a change to the
    // catalogue's vectors.
    for (size_t i = 0; i < items.size(); ++i) out.push_back({gameNameToFind, slot, static_cast<int>(i), &items[i]});
    return out;
}

// Changes this one item only. Taking off the item previously worn in the slot is a separate call
// for the caller to make.
void ItemShop::SaveItemState(const std::string& gameName, int peopleId, int subItemId, bool isPurchased, bool isEquipped) {
    const std::string stem = KeyStem(gameName, peopleId, subItemId);
    {
        // The inner block ends the group before Save is called below.
        engine::Prefs::Group both;
        engine::Prefs::SetInt(stem + "_isPurchased", isPurchased ? 1 : 0);
        engine::Prefs::SetInt(stem + "_isEquipped", isEquipped ? 1 : 0);
    }
    // The preferences are written even for an item the catalogue doesn't hold; just the mirror is
    // skipped then.
    if (SubItem* item = Item(gameName, peopleId, subItemId)) {
        item->isPurchased = isPurchased;
        item->isEquipped = isEquipped;
    }
    engine::Prefs::Save();
}

std::pair<bool, bool> ItemShop::LoadItemState(const std::string& gameName, int peopleId, int subItemId) {
    const std::string stem = KeyStem(gameName, peopleId, subItemId);
    const std::string purchasedKey = stem + "_isPurchased", equippedKey = stem + "_isEquipped";
    // Both keys must exist for the state to count as stored. A default item with one key missing
    // is reset to owned and worn, whereas one stored as 0 and 0 stays that way. Either spelling of
    // the default name below is accepted, case-sensitively.
    const bool bothStored = engine::Prefs::HasKey(purchasedKey) && engine::Prefs::HasKey(equippedKey);
    bool owned = engine::Prefs::GetInt(purchasedKey, 0) == 1;
    bool worn = engine::Prefs::GetInt(equippedKey, 0) == 1;
    if (SubItem* item = Item(gameName, peopleId, subItemId)) {
        // every slot's default item is owned and worn from the start
        if (!bothStored && (item->subItemName == "Defaut" || item->subItemName == "Default")) {
            engine::Prefs::Group both;
            engine::Prefs::SetInt(purchasedKey, 1);
            engine::Prefs::SetInt(equippedKey, 1);
            engine::Prefs::Save();
            owned = worn = true;
        }
        // For a known item the record takes the stored flags, and a missing key reads as false, so
        // values set in the catalogue don't survive the load.
        item->isPurchased = owned;
        item->isEquipped = worn;
    }
    return {owned, worn};
}

// Reads the flags in the records, not the preferences, and tests the worn flag alone. The result
// runs by slot, then by item.
std::vector<ItemShop::EquippedEntry> ItemShop::GetEquippedItemsByGameName(const std::string& gameNameToFind) const {
    std::vector<EquippedEntry> out;
    const GamePeopleItem* g = Find(gameNameToFind);
    if (!g || g->peopleItems.empty()) {
        engine::Log::Warning(kNoGame);
        return out;
    }
    for (size_t s = 0; s < g->peopleItems.size(); ++s) {
        const auto& items = g->peopleItems[s].subItems;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].isEquipped)
                out.push_back({gameNameToFind, static_cast<int>(s), static_cast<int>(i), items[i].subItemName, items[i].subSprite});
    }
    return out;
}

std::vector<ItemShop::EquippedEntry> WornSkinsOfActiveScene() {
    GameHManager* holder = GameHManager::Instances.get();
    ItemShop* shop = holder ? holder->itemShop.get() : nullptr;
    if (!shop) return {};
    auto items = shop->GetEquippedItemsByGameName(engine::SceneManager::GetActiveScene().name());
    if (items.empty()) {
        engine::Log::Info("Không có item nào đang được trang bị trong game này.");
        return items;
    }
    // Runs after the empty check, so a player wearing just defaults gets an empty list without the
    // log line.
    std::erase_if(items, [](const ItemShop::EquippedEntry& e) { return !e.sprite || e.sprite->name == "default"; });
    return items;
}

std::vector<ItemShop::WornSkin> ItemShop::GetPurchasedAndEquippedItems(const std::string& gameName, int peopleId) const {
    std::vector<WornSkin> out;
    const GamePeopleItem* g = Find(gameName);
    if (!g) {
        engine::Log::Warning("Game '" + gameName + "' không tồn tại.");
        return out;
    }
    // Unlike GetSubItemsByGameAndId, a bad slot gives an empty result here instead of falling back
    // to slot 0.
    if (peopleId < 0 || peopleId >= static_cast<int>(g->peopleItems.size())) {
        engine::Log::Warning("peopleId '" + std::to_string(peopleId) + "' không hợp lệ trong game '" + gameName + "'.");
        return out;
    }
    for (const auto& item : g->peopleItems[static_cast<size_t>(peopleId)].subItems)
        if (item.isPurchased && item.isEquipped) out.push_back({item.subSprite, item.posInGame, item.scaleInGame});
    return out;
}

// On a first run this also writes: each default item without stored keys is saved as it is met.
void ItemShop::LoadAllItemStates() {
    for (size_t g = 0; g < gamePeopleItems.size(); ++g) {
        // by index: a game's name is copied, as LoadItemState looks the game up by it
        const std::string name = gamePeopleItems[g].gameName;
        for (size_t s = 0; s < gamePeopleItems[g].peopleItems.size(); ++s)
            for (size_t i = 0; i < gamePeopleItems[g].peopleItems[s].subItems.size(); ++i)
                LoadItemState(name, static_cast<int>(s), static_cast<int>(i));
    }
}

}  // namespace MultiplayerGames
