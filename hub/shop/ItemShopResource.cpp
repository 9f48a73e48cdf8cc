/*
 * Turns the "ItemShop" JSON resource into the skin catalogue and attaches a shop holding it to the
 * profile object. PlaceItemShop takes the catalogue from AuthoredItemShop, which parses the text
 * once and caches the result, then loads the player's stored states over it. Parsing is forgiving:
 * a bad field keeps its default and a bad slot or item keeps its position, each with a logged
 * error, while a broken root gives no catalogue. SkinPicture derives a drawn shape and colour from
 * the picture's path.
 */
#include "hub/shop/ItemShopResource.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "hub/theme/Theme.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

namespace {

using Json = nlohmann::json;
constexpr const char* kResource = "ItemShop";

struct Cache {
    // Means that a read was attempted, not that it succeeded, so an empty list with this set is a
    // final answer until the cache is reset.
    bool read = false;
    std::vector<ItemShop::GamePeopleItem> games;
};
Cache& TheCache() {
    static Cache c;
    return c;
}

// Messages read like "ItemShop: Ludo slot 1 item 2 has a negative price; it is free", so the what
// part must start with a verb.
void Bad(const std::string& source, const std::string& where, const std::string& what) {
    engine::Log::Error(source + ": " + where + " " + what);
}

// A missing key is silent, as fields are optional. A value of the wrong type throws inside get,
// before the assignment, so out keeps what it had. Numbers are converted rather than refused: a
// price of 2.5 becomes 2. A bool field does need true or false, not 1.
template <typename T>
void ReadField(const Json& obj, const char* key, T& out, const std::string& source, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    try {
        out = it->get<T>();
    } catch (const Json::exception&) {
        Bad(source, where, std::string("has a mistyped \"") + key + "\"; the default is kept");
    }
}

void ReadVector(const Json& obj, const char* key, engine::Vector3& out, const std::string& source, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    // Type and size are checked before the elements are read, so the vector is replaced whole or
    // not at all.
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number()) {
        Bad(source, where, std::string("has a \"") + key + "\" that is not three numbers; the default is kept");
        return;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// The name is the one required field. Its absence returns nullopt, and the caller then fills the
// place with a blank item.
std::optional<ItemShop::SubItem> ReadItem(const Json& j, const std::string& source, const std::string& where) {
    if (!j.is_object() || !j.contains("subItemName") || !j["subItemName"].is_string()) {
        Bad(source, where, "has no item name; skipped");
        return std::nullopt;
    }
    ItemShop::SubItem item;
    item.subItemName = j["subItemName"].get<std::string>();
    std::string picture;
    ReadField(j, "subSprite", picture, source, where);
    if (!picture.empty()) {
        // The name is checked before it is used for loading; a refused picture costs the item its
        // sprite but not its place in the shop.
        if (engine::Resources::IsSafeName(picture)) item.subSprite = SkinPicture(picture);
        else Bad(source, where, "names a picture outside the resources; it has none");
    }
    ReadField(j, "price", item.price, source, where);
    if (item.price < 0) {
        Bad(source, where, "has a negative price; it is free");
        item.price = 0;
    }
    ReadVector(j, "posInGame", item.posInGame, source, where);
    ReadVector(j, "scaleInGame", item.scaleInGame, source, where);
    // These two flags last until PlaceItemShop loads the stored states, which overwrite them.
    ReadField(j, "isPurchased", item.isPurchased, source, where);
    ReadField(j, "isEquipped", item.isEquipped, source, where);
    return item;
}

// The colour folder needs a slash on both sides: "Ludo/Red/Star1" matches, "Red/Star1" doesn't.
// Paths without such a folder get a colour computed from the whole path.
engine::Color SeatColor(const std::string& path) {
    if (path.find("/Red/") != std::string::npos) return Theme::PLAYER2_COLOR;
    if (path.find("/Yellow/") != std::string::npos) return Theme::PLAYER3_COLOR;
    if (path.find("/Green/") != std::string::npos) return Theme::PLAYER4_COLOR;
    if (path.find("/Blue/") != std::string::npos) return Theme::PLAYER1_COLOR;
    return ColorFromName(path);
}

}  // namespace

engine::Color ColorFromName(const std::string& name) {
    unsigned h = 2166136261u;
    // Bytes are read as unsigned char so that non-ASCII names hash alike whether or not plain char
    // is signed. The unsigned multiplication wraps by definition.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Three bytes of the hash become red, green and blue, each between 0.35 (byte 0) and 0.85
    // (byte 255), so no colour comes out very dark or fully bright. The same name gives the same
    // colour on each run.
    return {0.35f + static_cast<float>(h & 0xFF) / 510.f, 0.35f + static_cast<float>((h >> 8) & 0xFF) / 510.f,
            0.35f + static_cast<float>((h >> 16) & 0xFF) / 510.f, 1};
}

// Returns nullopt when the root or the game list is unusable, and an empty vector when the list is
// valid but has no usable game.
std::optional<std::vector<ItemShop::GamePeopleItem>> ParseItemShop(const std::string& text, const std::string& source) {
    // The last argument turns parse exceptions off; malformed text gives a discarded value, tested
    // next.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(source + ": not a well-formed JSON object; the skin catalogue is empty");
        return std::nullopt;
    }
    auto games = root.find("gamePeopleItems");
    if (games == root.end() || !games->is_array()) {
        engine::Log::Error(source + ": has no \"gamePeopleItems\" list; the skin catalogue is empty");
        return std::nullopt;
    }
    std::vector<ItemShop::GamePeopleItem> out;
    for (size_t g = 0; g < games->size(); ++g) {
        const Json& jg = (*games)[g];
        const std::string gw = "game " + std::to_string(g);
        // A nameless game can be dropped outright, unlike a slot or an item, because games are
        // found by name and not by index.
        if (!jg.is_object() || !jg.contains("gameName") || !jg["gameName"].is_string()) {
            Bad(source, gw, "has no game name; skipped");
            continue;
        }
        ItemShop::GamePeopleItem game;
        game.gameName = jg["gameName"].get<std::string>();
        auto slots = jg.find("peopleItems");
        // Only a value of the wrong type is reported; a game without the key simply has no slots.
        if (slots != jg.end() && !slots->is_array()) Bad(source, game.gameName, "has a \"peopleItems\" that is not a list; no slots");
        if (slots != jg.end() && slots->is_array())
            for (size_t s = 0; s < slots->size(); ++s) {
                const Json& js = (*slots)[s];
                const std::string sw = game.gameName + " slot " + std::to_string(s);
                ItemShop::PeopleItem slot;
                // a bad slot stays as an empty one, so the later slots keep their indices (the stored keys)
                if (!js.is_object() || !js.contains("subItems") || !js["subItems"].is_array()) {
                    Bad(source, sw, "has no \"subItems\" list; it is empty");
                } else {
                    const Json& items = js["subItems"];
                    for (size_t i = 0; i < items.size(); ++i) {
                        auto item = ReadItem(items[i], source, sw + " item " + std::to_string(i));
                        // a skipped item keeps its place too, as a nameless free one nobody can match
                        slot.subItems.push_back(item ? std::move(*item) : ItemShop::SubItem{});
                    }
                }
                game.peopleItems.push_back(std::move(slot));
            }
        out.push_back(std::move(game));
    }
    return out;
}

const std::vector<ItemShop::GamePeopleItem>& AuthoredItemShop() {
    Cache& c = TheCache();
    if (!c.read) {
        // Set before loading, so a missing or broken resource is reported once and not retried on
        // each call.
        c.read = true;
        if (auto text = engine::Resources::LoadText(kResource)) {
            if (auto games = ParseItemShop(*text, kResource)) c.games = std::move(*games);
        } else {
            engine::Log::Error(std::string(kResource) + ": the resource is missing; the skin catalogue is empty");
        }
    }
    // The reference is to the shared cache, so a caller that changes item states needs its own
    // copy.
    return c.games;
}

// The next AuthoredItemShop call reads the resource again. References handed out earlier see the
// emptied list.
void ResetAuthoredItemShop() { TheCache() = Cache{}; }

engine::SpritePtr SkinPicture(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // The part after the last slash picks the shape, while the colour looks at the whole path.
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    engine::ShapeSpec spec;
    spec.pixels = 128;
    spec.color = SeatColor(path);
    spec.outline = engine::Color(0.09f, 0.1f, 0.14f, 1);
    struct Named {
        const char* name;
        engine::ShapeKind kind;
    };
    static const Named kShapes[] = {{"Star", engine::ShapeKind::Star},         {"Heart", engine::ShapeKind::Heart},
                                    {"Circle", engine::ShapeKind::Circle},     {"Ring", engine::ShapeKind::Ring},
                                    {"Triangle", engine::ShapeKind::Triangle}, {"Hexagon", engine::ShapeKind::Polygon},
                                    {"Arrow", engine::ShapeKind::Arrow},       {"Capsule", engine::ShapeKind::Capsule},
                                    {"Square", engine::ShapeKind::Rectangle}};
    spec.kind = engine::ShapeKind::RoundedRectangle;
    // Matches by prefix, so "Star2" is a star; other names keep the rounded rectangle. The loop
    // has no break, but no listed name begins with another, so at most one entry can match.
    for (const Named& n : kShapes)
        if (last.starts_with(n.name)) spec.kind = n.kind;
    if (spec.kind == engine::ShapeKind::Capsule) spec.aspect = 0.55f;
    // Comes after the seat colour is set, so the grey replaces it even inside a colour folder.
    if (last == "default") {
        // the game's own look: a plain tile in the shop, never put on a piece
        spec.color = engine::Color(0.8f, 0.82f, 0.86f, 1);
        spec.label = "OWN";
    }
    return engine::Sprites::Load(path, spec);
}

ItemShop* PlaceItemShop(GameHManager* holder) {
    if (!holder) return nullptr;
    // A shop already linked is returned as it is, without loading the states again, so repeated
    // calls are cheap.
    if (ItemShop* shop = holder->itemShop.get()) return shop;
    ItemShop* shop = holder->gameObject()->GetComponent<ItemShop>();
    if (!shop) {
        shop = holder->gameObject()->AddComponent<ItemShop>();
        // Copies the cached catalogue, so purchases marked in this shop don't leak into the cache.
        // A shop component found on the object keeps the catalogue it has.
        shop->gamePeopleItems = AuthoredItemShop();
    }
    holder->itemShop = shop;
    // Must follow the filling of the catalogue, since it walks those records to find which keys to
    // read.
    shop->LoadAllItemStates();
    return shop;
}

}  // namespace MultiplayerGames
