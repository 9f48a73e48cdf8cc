#pragma once
// The product configuration: the starting balance of each game currency ("currency_default_values",
// XML) and the table of game products ("game_products", comma-separated), read once on first use.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/products/FTM.h"

namespace Orvex {

class Configuration {
public:
    class ProductConfiguration {
    public:
        // In table order; a product's position is its index.
        static const std::vector<FTM::Product>& gameProducts();
        // Lower-case name and starting balance (0 or more), in header order.
        static const std::vector<std::pair<std::string, int>>& currencies();

        // Reads the two texts (nullopt: the resource is missing) in place of the packaged ones,
        // and forgets what was read before. Tests, and a reload.
        static void LoadFromTexts(const std::optional<std::string>& currencyXml, const std::optional<std::string>& productsCsv);
        // The next use reads the packaged resources again.
        static void Reset();

        // Starting balance of `name` in the XML text: the inner text of the only element of that
        // tag, as a 32-bit integer (negative counts as 0); 0 in every other case.
        static int StartingBalance(const std::string& currencyXml, const std::string& name);
    };
};

}  // namespace Orvex
