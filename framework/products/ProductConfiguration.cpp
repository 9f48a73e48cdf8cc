/*
 * Builds the currency list and the product list from an XML and a CSV text and keeps both in one
 * static state, filled on first access. The CSV header decides which currencies exist, while the
 * XML supplies their starting balances. The whole header is therefore read before the first row,
 * because a currency cell counts only when its column names a known currency. Bad input is
 * tolerated: a missing text, an odd cell or an incomplete row leads to a warning, a zero balance
 * or a skipped entry.
 */
#include "framework/products/ProductConfiguration.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/platform/Resources.h"
#include "framework/base/Blank.h"
#include "framework/base/Contemplator.h"
#include "framework/products/CsvParser.h"

namespace Orvex {
namespace {

struct State {
    // Tells "read, but empty" from "not read yet", so a missing resource is not looked up again on
    // every access.
    bool loaded = false;
    std::vector<FTM::Product> products;
    std::vector<std::pair<std::string, int>> currencies;
};

State& TheState() {
    static State s;
    return s;
}

std::string Trim(const std::string& s) {
    const char* ws = " \t\n\r\v\f";
    size_t b = s.find_first_not_of(ws);
    // Text made up of blanks ends here, before npos could be used as a position in substr.
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string TrimLower(const std::string& s) { return Lower(Trim(s)); }

// A 32-bit decimal integer with optional blanks around it and one leading sign.
std::optional<int> ParseInt(const std::string& text) {
    // " +12 " gives 12, while "-", "12.5" and "1 000" give nothing.
    std::string t = Trim(text);
    size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (i >= t.size()) return std::nullopt;
    for (size_t j = i; j < t.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(t[j]))) return std::nullopt;
    // strtoll sets errno on overflow but does not clear it on success, so a leftover ERANGE would
    // reject a good number. The wider type lets 3000000000 be parsed and then refused by the int
    // range check.
    errno = 0;
    long long v = std::strtoll(t.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

// Gathers text and CDATA in document order, descending into child elements and skipping comments:
// an element holding 1 and a nested element holding 2 yields "12".
void AppendInnerText(const pugi::xml_node& n, std::string& out) {
    for (pugi::xml_node c : n.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
        else if (c.type() == pugi::node_element) AppendInnerText(c, out);
    }
}

int Balance(const pugi::xml_document& doc, const std::string& name) {
    std::vector<pugi::xml_node> found;
    std::vector<pugi::xml_node> stack{doc};
    // Walks the tree with an explicit stack until it is exhausted or a second match turns up. The
    // visiting order does not matter, since two matches already make the balance 0.
    while (!stack.empty() && found.size() < 2) {
        pugi::xml_node n = stack.back();
        stack.pop_back();
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            // The comparison is case-sensitive. Load passes lower-case names, so an element tagged
            // Gold does not supply the balance of gold.
            if (name == c.name()) found.push_back(c);
            stack.push_back(c);
        }
    }
    if (found.size() != 1) return 0;
    std::string text;
    AppendInnerText(found[0], text);
    std::optional<int> v = ParseInt(text);
    return v ? std::max(0, *v) : 0;
}

bool IsCurrency(const State& s, const std::string& name) {
    return std::any_of(s.currencies.begin(), s.currencies.end(), [&](const auto& c) { return c.first == name; });
}

void Load(const std::optional<std::string>& xml, const std::optional<std::string>& csv) {
    State& s = TheState();
    // Replaces the contents of the same static object: references to the two vectors stay valid
    // and see the new data, but references to their elements do not survive.
    s = State{};
    s.loaded = true;

    pugi::xml_document doc;
    if (!xml) {
        Contemplator::W("Orvex caught an error: the resource currency_default_values could not be loaded");
    } else if (pugi::xml_parse_result r = doc.load_string(xml->c_str()); !r) {
        Contemplator::W(std::string("Orvex caught an error: ") + r.description() + " at offset " + std::to_string(r.offset));
        // pugixml can keep the nodes it read before the error, so the partial tree is dropped
        // rather than searched.
        doc.reset();  // every starting balance is 0
    }

    std::optional<CsvParser::Record> header;
    std::optional<CsvParser::Records> rows;
    if (!csv) {
        Contemplator::W("Orvex caught an error: the resource game_products could not be loaded");
    } else {
        auto [head, tail] = CsvParser::ParseHeadAndTail(*csv, ',', '"');
        header = std::move(head);
        rows.emplace(std::move(tail));
    }

    if (header) {
        for (const std::string& cell : *header) {
            if (IsBlank(cell)) continue;
            // The first letter gives the column's role, p for price or r for reward, and the rest
            // is the name: " PGold " becomes "pgold" and then the currency "gold".
            std::string h = TrimLower(cell);
            if (h.empty() || (h[0] != 'p' && h[0] != 'r')) continue;
            std::string name = TrimLower(h.substr(1));
            // "rv" and "inventory_key" are reserved names, not currencies. A currency with both a
            // price and a reward column is listed once, at its first column.
            if (name.empty() || name == "rv" || name == "inventory_key" || IsCurrency(s, name)) continue;
            s.currencies.emplace_back(name, Balance(doc, name));
        }
    }

    std::string line = "Found " + std::to_string(s.currencies.size()) + " currencies with default values: ";
    for (const auto& [name, balance] : s.currencies) line += name + " = " + std::to_string(balance) + " | ";
    Contemplator::Log(line, LogTypes::INFO);

    if (header && rows) {
        CsvParser::Record row;
        while (rows->Next(row)) {
            std::shared_ptr<FTM::Price> price;
            std::vector<std::shared_ptr<FTM::Reward>> rewards;
            // A short row simply lacks its last columns, and cells beyond the header are ignored.
            size_t n = std::min(row.size(), header->size());
            for (size_t i = 0; i < n; ++i) {
                std::string h = TrimLower((*header)[i]);
                // Lower-casing also applies to inventory keys, so a cell "Sword_01" earns the key
                // "sword_01".
                std::string cell = TrimLower(row[i]);
                if (h.empty() || cell.empty()) continue;
                std::string name = TrimLower(h.substr(1));
                std::optional<int> amount = ParseInt(cell);
                bool positive = amount && *amount > 0;
                // A product has one price, and the last valid price column wins: 3 under "prv"
                // followed by 50 under "pgold" costs 50 gold. Rewards add up instead, one for each
                // valid reward cell.
                if (h[0] == 'p') {
                    if (name == "rv" && positive) price = std::make_shared<FTM::RVPrice>(*amount);
                    else if (name != "rv" && IsCurrency(s, name) && positive) price = std::make_shared<FTM::GameCurrencyPrice>(name, *amount);
                } else if (h[0] == 'r') {
                    if (name == "inventory_key") rewards.push_back(std::make_shared<FTM::InventoryKeyReward>(cell));
                    else if (IsCurrency(s, name) && positive) rewards.push_back(std::make_shared<FTM::GameCurrencyReward>(name, *amount));
                }
            }
            // A row needs a valid price and at least one reward to become a product. Indexes count
            // the products kept, not the table rows: if the second row is dropped, the third gets
            // index 1.
            if (price && !rewards.empty()) s.products.emplace_back(price, rewards);
        }
    }

    for (size_t i = 0; i < s.products.size(); ++i) {
        const FTM::Product& p = s.products[i];
        // The price can be dereferenced without a check because a row without one was not added.
        std::string text = "GameProduct[" + std::to_string(i) + "] = Price: " + p.price->GetInfo() + ", Reward = ";
        for (const auto& r : p.rewards) text += r->GetInfo() + " | ";
        Contemplator::Log(text, LogTypes::INFO);
    }
}

void EnsureLoaded() {
    if (TheState().loaded) return;
    Load(engine::Resources::LoadText("currency_default_values"), engine::Resources::LoadText("game_products"));
}

}  // namespace

const std::vector<FTM::Product>& Configuration::ProductConfiguration::gameProducts() {
    EnsureLoaded();
    return TheState().products;
}

const std::vector<std::pair<std::string, int>>& Configuration::ProductConfiguration::currencies() {
    EnsureLoaded();
    return TheState().currencies;
}

void Configuration::ProductConfiguration::LoadFromTexts(const std::optional<std::string>& currencyXml,
                                                        const std::optional<std::string>& productsCsv) {
    Load(currencyXml, productsCsv);
}

void Configuration::ProductConfiguration::Reset() { TheState() = State{}; }

int Configuration::ProductConfiguration::StartingBalance(const std::string& currencyXml, const std::string& name) {
    // Parses into a document of its own, so neither the cached lists nor the loaded flag change.
    pugi::xml_document doc;
    if (!doc.load_string(currencyXml.c_str())) return 0;
    return Balance(doc, name);
}

}  // namespace Orvex
