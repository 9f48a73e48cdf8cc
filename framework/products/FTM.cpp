/*
 * Turns a product index into a charge followed by a payout. An order looks the product up in the
 * product configuration and hands its price object a callback; the price answers true or false, at
 * once or later. A true answer pays the rewards in list order, and either answer is announced as a
 * message. Currency amounts go through WalletManager, inventory keys through InventoryManager, and
 * video prices through the processRV hook.
 */
#include "framework/products/FTM.h"

#include "framework/base/Blank.h"
#include "framework/base/MessageQueue.h"
#include "framework/products/ProductConfiguration.h"
#include "framework/products/WalletManager.h"
#include "framework/settings/InventoryManager.h"

namespace Orvex {

void FTM::RVPrice::ChargePrice(const std::function<void(bool)>& callback) {
    if (processRV) processRV(callback, numberOfRVsRequired);
    else if (callback) callback(false);  // no rewarded-video handler: never paid
}

void FTM::GameCurrencyPrice::ChargePrice(const std::function<void(bool)>& callback) {
    // Any code other than OK counts as unpaid: with a balance of 30 and a price of 50 the wallet
    // stays at 30 and the callback gets false. The deduction is made even when the callback is
    // empty.
    bool paid = WalletManager::DeduceFromWallet(currency_name, price) == DataTypes::ReturnCode::OK;
    if (callback) callback(paid);
}

void FTM::InventoryKeyReward::PayReward() { InventoryManager::EarnInventoryKey(inventoryKey, true); }

void FTM::GameCurrencyReward::PayReward() { WalletManager::EarnToWallet(currency_name, value); }

std::vector<std::shared_ptr<FTM::InventoryKeyReward>> FTM::Product::FilterInventoryReward() const {
    std::vector<std::shared_ptr<InventoryKeyReward>> out;
    // The result shares ownership of the same reward objects, in their original order; the cast
    // gives null for other reward types, which are left out.
    for (const auto& r : rewards)
        if (auto k = std::dynamic_pointer_cast<InventoryKeyReward>(r)) out.push_back(k);
    return out;
}

std::vector<std::shared_ptr<FTM::GameCurrencyReward>> FTM::Product::FilterGameCurrencyReward() const {
    std::vector<std::shared_ptr<GameCurrencyReward>> out;
    for (const auto& r : rewards)
        if (auto g = std::dynamic_pointer_cast<GameCurrencyReward>(r)) out.push_back(g);
    return out;
}

std::vector<std::shared_ptr<FTM::GameCurrencyReward>> FTM::Product::FilterGameCurrencyReward(const std::string& currency_name) const {
    std::vector<std::shared_ptr<GameCurrencyReward>> out;
    if (IsBlank(currency_name)) return out;
    for (const auto& g : FilterGameCurrencyReward())
        if (g->currency_name == currency_name) out.push_back(g);
    return out;
}

void FTM::PlaceGameProductOrder(int productIndex) {
    const auto& products = Configuration::ProductConfiguration::gameProducts();
    if (productIndex < 0 || productIndex >= static_cast<int>(products.size())) return;
    std::shared_ptr<Price> price = products[static_cast<size_t>(productIndex)].price;
    // The callback captures the index and no reference into the list, so a late answer cannot
    // touch a list rebuilt meanwhile.
    price->ChargePrice([productIndex](bool paid) {
        if (paid) {
            // Rewards are paid before the message goes out, so "Succeeded 2" is pushed after the
            // payout of product 2 has run.
            PayGameProductReward(productIndex);
            MessageQueue::PushMessage(gameProductMessageChannel, "Succeeded " + std::to_string(productIndex));
        } else {
            MessageQueue::PushMessage(gameProductMessageChannel, "Failed " + std::to_string(productIndex));
        }
    });
}

void FTM::PayGameProductReward(int productIndex) {
    const auto& products = Configuration::ProductConfiguration::gameProducts();
    if (productIndex < 0 || productIndex >= static_cast<int>(products.size())) return;
    // Iterating over a copy keeps the loop valid if paying a reward causes the product list to be
    // reloaded.
    std::vector<std::shared_ptr<Reward>> rewards = products[static_cast<size_t>(productIndex)].rewards;
    for (const auto& r : rewards) r->PayReward();
}

}  // namespace Orvex
