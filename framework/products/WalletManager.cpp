/*
 * Reads and changes currency balances held by GameSettingManager. Each public call first makes
 * sure the configured currencies are declared for the current settings generation, then works on
 * the stored integer. Earning and deducing check the amount, write the new balance, push a message
 * and read the balance back to confirm it.
 */
#include "framework/products/WalletManager.h"

#include <climits>

#include "framework/base/Blank.h"
#include "framework/base/MessageQueue.h"
#include "framework/products/ProductConfiguration.h"
#include "framework/settings/GameSettingManager.h"

namespace Orvex {
namespace {
using RC = DataTypes::ReturnCode;
// The settings generation the currencies were last declared for; a different generation makes the
// next wallet call declare them again.
int g_initialisedFor = -1;

// Gives a currency absent from the configuration a key with balance 0, so it can be read and
// earned like the others.
void EnsureKey(const std::string& name) {
    if (!GameSettingManager::DoesWalletKeyExist(name)) GameSettingManager::DeclareWalletKey(name, 0);
}
}  // namespace

void WalletManager::EnsureInitialised() {
    if (g_initialisedFor == GameSettingManager::Generation()) return;
    // Must be set before the loop: DeclareCurrency calls back into EnsureInitialised, which would
    // otherwise recurse without end.
    g_initialisedFor = GameSettingManager::Generation();
    for (const auto& [name, balance] : Configuration::ProductConfiguration::currencies()) DeclareCurrency(name, balance);
}

void WalletManager::DeclareCurrency(const std::string& name, int defaultValue) {
    EnsureInitialised();
    if (IsBlank(name) || defaultValue < 0) return;
    GameSettingManager::DeclareWalletKey(name, defaultValue);
}

int WalletManager::GetInWallet(const std::string& currency_name) {
    EnsureInitialised();
    EnsureKey(currency_name);
    return GameSettingManager::GetWalletValueInInt(currency_name, 0);
}

RC WalletManager::EarnToWallet(const std::string& currency_name, int earnings) {
    EnsureInitialised();
    // Zero is accepted and still announced, as in "gold +0".
    if (earnings < 0) return RC::ERROR_WRONG_PARAMETER;
    EnsureKey(currency_name);
    int a = GameSettingManager::GetWalletValueInInt(currency_name, 0);
    // A sum past the 32-bit range would wrap into a negative balance: refuse it, change nothing.
    if (static_cast<long long>(a) + earnings > INT_MAX) return RC::ERROR_ACTION_UNDONE;
    GameSettingManager::SetWalletKeyValueInInt(currency_name, a + earnings);
    MessageQueue::PushMessage(kChannel, currency_name + " +" + std::to_string(earnings));
    return GameSettingManager::GetWalletValueInInt(currency_name, 0) == a + earnings ? RC::OK : RC::ERROR_UNKNOWN;
}

RC WalletManager::DeduceFromWallet(const std::string& currency_name, int deduction) {
    EnsureInitialised();
    if (deduction < 0) return RC::ERROR_WRONG_PARAMETER;
    EnsureKey(currency_name);
    int a = GameSettingManager::GetWalletValueInInt(currency_name, 0);
    // Spending the exact balance is allowed: 50 from 50 leaves 0, while 50 from 30 is refused with
    // nothing written or announced.
    if (a < deduction) return RC::WARNING_NOT_SUFFICIENT;
    // A failed write returns before the message, so listeners do not hear of a deduction that was
    // not stored.
    if (GameSettingManager::SetWalletKeyValueInInt(currency_name, a - deduction) != RC::OK) return RC::ERROR_ACTION_UNDONE;
    MessageQueue::PushMessage(kChannel, currency_name + " -" + std::to_string(deduction));
    return GameSettingManager::GetWalletValueInInt(currency_name, 0) == a - deduction ? RC::OK : RC::ERROR_UNKNOWN;
}

}  // namespace Orvex
