#pragma once
// Orders for game products: charge the price and, when that succeeds, pay the rewards; the
// outcome goes out on "Purchase_GameProduct". Nothing in the app places orders yet.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvex {

class FTM {
public:
    static constexpr const char* gameProductMessageChannel = "Purchase_GameProduct";

    class Price {
    public:
        virtual ~Price() = default;
        virtual void ChargePrice(const std::function<void(bool)>& callback) = 0;
        virtual std::string GetInfo() const = 0;
    };
    class RVPrice : public Price {
    public:
        explicit RVPrice(int numberOfRVsRequired_) : numberOfRVsRequired(numberOfRVsRequired_) {}
        // Handed to the ad manager's rewarded-video processing; unpaid when there is none.
        void ChargePrice(const std::function<void(bool)>& callback) override;
        std::string GetInfo() const override { return std::to_string(numberOfRVsRequired) + " RVs"; }
        int numberOfRVsRequired;
    };
    class GameCurrencyPrice : public Price {
    public:
        GameCurrencyPrice(std::string currency_name_, int price_) : currency_name(std::move(currency_name_)), price(price_) {}
        void ChargePrice(const std::function<void(bool)>& callback) override;
        std::string GetInfo() const override { return std::to_string(price) + " " + currency_name; }
        std::string currency_name;
        int price;
    };

    class Reward {
    public:
        virtual ~Reward() = default;
        virtual void PayReward() = 0;
        virtual std::string GetInfo() const = 0;
    };
    class InventoryKeyReward : public Reward {
    public:
        explicit InventoryKeyReward(std::string inventoryKey_) : inventoryKey(std::move(inventoryKey_)) {}
        void PayReward() override;
        std::string GetInfo() const override { return "InventoryKey '" + inventoryKey + "'"; }
        std::string inventoryKey;
    };
    class GameCurrencyReward : public Reward {
    public:
        GameCurrencyReward(std::string currency_name_, int value_) : currency_name(std::move(currency_name_)), value(value_) {}
        void PayReward() override;
        std::string GetInfo() const override { return std::to_string(value) + " " + currency_name; }
        std::string currency_name;
        int value;
    };

    class Product {
    public:
        Product(std::shared_ptr<Price> price_, const std::vector<std::shared_ptr<Reward>>& rewards_)
            : price(std::move(price_)), rewards(rewards_) {}
        std::vector<std::shared_ptr<InventoryKeyReward>> FilterInventoryReward() const;
        std::vector<std::shared_ptr<GameCurrencyReward>> FilterGameCurrencyReward() const;
        // Exactly that currency name; nothing for a blank name.
        std::vector<std::shared_ptr<GameCurrencyReward>> FilterGameCurrencyReward(const std::string& currency_name) const;

        std::shared_ptr<Price> price;
        std::vector<std::shared_ptr<Reward>> rewards;
    };

    // Indexes outside the product list do nothing.
    static void PlaceGameProductOrder(int productIndex);
    static void PayGameProductReward(int productIndex);

    // The ad manager's rewarded-video processing (AdsValtor.ProcessRV): given the callback and the
    // number of videos. The ad manager sets it when it registers; empty answers false at once.
    static inline std::function<void(const std::function<void(bool)>&, int)> processRV;
};

}  // namespace Orvex
