/*
 * Keeps ownership as a stored bool that is declared as false on first use, and posts the item name
 * to the message queue when an item goes from not owned to owned.
 */
#include "framework/settings/InventoryManager.h"

#include "framework/base/MessageQueue.h"
#include "framework/settings/GameSettingManager.h"

namespace Orvex {

bool InventoryManager::Owns(const std::string& name) {
    if (!GameSettingManager::DoesInventoryKeyExist(name)) GameSettingManager::DeclareInventoryKey(name, false);
    return GameSettingManager::GetInventoryValueInBool(name, false);
}

DataTypes::ReturnCode InventoryManager::EarnInventoryKey(const std::string& name, bool announceThePublic) {
    if (!GameSettingManager::DoesInventoryKeyExist(name)) GameSettingManager::DeclareInventoryKey(name, false);
    // Has to be read before the write below; afterwards the flag is true and a first-time gain
    // could not be told from a repeat.
    bool owned = GameSettingManager::GetInventoryValueInBool(name, false);
    GameSettingManager::SetInventoryValueInBool(name, true);
    if (!owned) {
        MessageQueue::PushMessage(kPrivateChannel, name);
        if (announceThePublic) MessageQueue::PushMessage(kNotificationChannel, name);
    }
    return DataTypes::ReturnCode::OK;
}

}  // namespace Orvex
