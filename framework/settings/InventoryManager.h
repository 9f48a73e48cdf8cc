#pragma once
// Which named items the player owns: one stored flag per item in category "InventoryKey".
#include <string>

#include "framework/base/DataTypes.h"

namespace Orvex {

class InventoryManager {
public:
    static constexpr const char* kPrivateChannel = "InventoryManagerNewItemPrivateChannel";
    static constexpr const char* kNotificationChannel = "InventoryManagerNewItemNotificationChannel";

    static bool Owns(const std::string& name);
    // Marks the item owned; announces it the first time. Always OK.
    static DataTypes::ReturnCode EarnInventoryKey(const std::string& name, bool announceThePublic = true);
};

}  // namespace Orvex
