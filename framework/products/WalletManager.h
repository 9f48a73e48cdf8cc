#pragma once
// Balances of the in-game currencies: one stored integer per currency in category "WalletKey".
// On first use every currency of the product configuration is declared with its starting balance.
// Each change is announced on "WalletUpdateNotificationChannel" as "<name> +<n>" or "<name> -<n>".
#include <string>

#include "framework/base/DataTypes.h"

namespace Orvex {

class WalletManager {
public:
    static constexpr const char* kChannel = "WalletUpdateNotificationChannel";

    // Ignored for a blank name or a negative default; a declared currency keeps its balance.
    static void DeclareCurrency(const std::string& name, int defaultValue);
    static int GetInWallet(const std::string& currency_name);
    static DataTypes::ReturnCode EarnToWallet(const std::string& currency_name, int earnings);
    static DataTypes::ReturnCode DeduceFromWallet(const std::string& currency_name, int deduction);

private:
    static void EnsureInitialised();
};

}  // namespace Orvex
