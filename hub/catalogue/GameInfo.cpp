/*
 * Turns the catalogue JSON into lookup tables kept in one process-wide State and answers queries
 * from them. Parse only reads text into a GameList and logs what is wrong with it; Build is the
 * one place that fills the catalogue tables from such a list. Queries on the catalogue go through
 * EnsureLoaded, which reads the resource on first use, so callers need no set-up call.
 * LoadFromText fills the tables from a given text instead, and Reset drops everything so that the
 * next query loads again. Icons live in the same State but come from SetSprite, not from the JSON.
 */
#include "hub/catalogue/GameInfo.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/base/Contemplator.h"

namespace MultiplayerGames {
namespace {

constexpr const char* kResource = "GameInfo";
// Compared for equality, not bit by bit: 34 is 2 plus 32, and a game with mask 290, which adds
// 256, is left out of the tournament.
constexpr int kTournamentMask = 34;

struct State {
    bool loaded = false;
    std::map<std::string, std::pair<std::optional<std::string>, int>> gameInfos;
    std::vector<std::string> gameNames;
    std::vector<std::string> gameNamesTournament;
    std::map<std::string, std::shared_ptr<engine::Sprite>> gameSprites;
    std::map<std::string, std::string> labels;
};

// Created on the first call, so it is ready even if another static object's constructor asks for
// the catalogue.
State& S() {
    static State s;
    return s;
}

using Json = nlohmann::json;

void ReadEntries(const Json& array, const std::string& key, const std::string& source,
                 std::vector<GameInfo::GameList::GameInfoItem>& out) {
    for (size_t i = 0; i < array.size(); ++i) {
        const Json& e = array[i];
        GameInfo::GameList::GameInfoItem item;
        std::string where = source + ": \"" + key + "\"[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            Orvex::Contemplator::E(where, "is not an object; kept as an empty entry");
            // The empty entry keeps later items at their place in the array; Build then lists it
            // with an empty name and mask 0.
            out.push_back(item);
            continue;
        }
        // Each field is checked on its own, so one bad field costs only its own value and the
        // entry is still added.
        if (auto it = e.find("name"); it == e.end()) {
            Orvex::Contemplator::E(where, "has no \"name\"");
        } else if (!it->is_string()) {
            Orvex::Contemplator::E(where, "\"name\" is not a text");
        } else {
            item.name = it->get<std::string>();
        }
        if (auto it = e.find("guide"); it != e.end()) {
            if (it->is_string()) item.guide = it->get<std::string>();
            else if (!it->is_null()) Orvex::Contemplator::E(where, "\"guide\" is not a text");
        }
        // Unsigned and signed values are tested apart, as a number above the int64_t range would
        // turn negative when read as int64_t. Without the range test 4294967330, which is 2 to the
        // 32nd plus 34, would become mask 34.
        if (auto it = e.find("modes"); it == e.end()) {
            Orvex::Contemplator::E(where, "has no \"modes\"; no mode is offered");
        } else if (!it->is_number_integer()) {
            Orvex::Contemplator::E(where, "\"modes\" is not an integer; no mode is offered");
        } else if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(INT_MAX)
                                            : it->get<int64_t>() < INT_MIN || it->get<int64_t>() > INT_MAX) {
            // a wider value would wrap into some other mask
            Orvex::Contemplator::E(where, "\"modes\" is outside the 32-bit range; no mode is offered");
        } else {
            item.modes = it->get<int>();
        }
        if (auto it = e.find("label"); it != e.end()) {
            if (it->is_string()) item.label = it->get<std::string>();
            else if (!it->is_null()) Orvex::Contemplator::E(where, "\"label\" is not a text");
        }
        out.push_back(std::move(item));
    }
}

}  // namespace

std::optional<GameInfo::GameList> GameInfo::Parse(const std::string& text, const std::string& source) {
    // The false turns exceptions off: broken text comes back as a discarded value that is tested
    // next.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Orvex::Contemplator::E(source, "is not well-formed JSON; the game catalogue is empty");
        return std::nullopt;
    }
    if (!root.is_object()) {
        Orvex::Contemplator::E(source, "is not a JSON object; the game catalogue is empty");
        return std::nullopt;
    }
    GameList list;
    for (const char* key : {"gameList", "gameListTournament"}) {
        auto it = root.find(key);
        if (it == root.end()) {
            // Only gameList is expected; a text without gameListTournament passes silently. A
            // missing or mistyped list leaves an empty one, not nullopt.
            if (std::string(key) == "gameList") Orvex::Contemplator::E(source, "has no \"gameList\"; no game is listed");
            continue;
        }
        if (!it->is_array()) {
            Orvex::Contemplator::E(source, std::string("\"") + key + "\" is not an array; ignored");
            continue;
        }
        ReadEntries(*it, key, source, std::string(key) == "gameList" ? list.gameList : list.gameListTournament);
    }
    return list;
}

void GameInfo::Build(const std::optional<GameList>& list) {
    State& s = S();
    // Set even when there is no list, so a missing or broken resource is reported once and not
    // read again by each query.
    s.loaded = true;
    // gameSprites is left alone: icons stored by SetSprite outlast a new catalogue and go only
    // with Reset.
    s.gameInfos.clear();
    s.gameNames.clear();
    s.gameNamesTournament.clear();
    s.labels.clear();
    if (!list) return;
    for (const auto& item : list->gameList) {
        // a later entry of the same name replaces the earlier one
        s.gameInfos[item.name] = {item.guide, item.modes};
        // Pushed even for a name seen before, so the count follows the file while gameInfos holds
        // one record per name.
        s.gameNames.push_back(item.name);
        if (!item.label.empty()) s.labels[item.name] = item.label;
        if (item.modes == kTournamentMask) s.gameNamesTournament.push_back(item.name);
    }
}

void GameInfo::EnsureLoaded() {
    if (S().loaded) return;
    auto text = engine::Resources::LoadText(kResource);
    if (!text) {
        Orvex::Contemplator::E("GameInfo: the resource \"GameInfo\" is missing; the game catalogue is empty");
        Build(std::nullopt);
        return;
    }
    Build(Parse(*text, kResource));
}

void GameInfo::LoadFromText(const std::string& text) { Build(Parse(text, kResource)); }

void GameInfo::Reset() {
    S() = State{};
}

int GameInfo::GetGameCount() {
    EnsureLoaded();
    return static_cast<int>(S().gameNames.size());
}

std::string GameInfo::GetGameName(int index) {
    EnsureLoaded();
    const auto& v = S().gameNames;
    if (index < 0 || index >= static_cast<int>(v.size())) {
        Orvex::Contemplator::E("GameInfo.GetGameName: index", index, "is outside 0 ..", static_cast<int>(v.size()) - 1);
        return {};
    }
    return v[static_cast<size_t>(index)];
}

int GameInfo::GetGameCountTournament() {
    EnsureLoaded();
    return static_cast<int>(S().gameNamesTournament.size());
}

std::string GameInfo::GetGameNameTournament(int index) {
    EnsureLoaded();
    const auto& v = S().gameNamesTournament;
    if (index < 0 || index >= static_cast<int>(v.size())) {
        Orvex::Contemplator::E("GameInfo.GetGameNameTournament: index", index, "is outside 0 ..",
                               static_cast<int>(v.size()) - 1);
        return {};
    }
    return v[static_cast<size_t>(index)];
}

std::optional<std::string> GameInfo::GetHelp(const std::string& name) {
    EnsureLoaded();
    auto it = S().gameInfos.find(name);
    if (it == S().gameInfos.end()) return std::nullopt;
    return it->second.first;
}

int GameInfo::GetModeMask(const std::string& name) {
    EnsureLoaded();
    auto it = S().gameInfos.find(name);
    return it == S().gameInfos.end() ? 0 : it->second.second;
}

std::string GameInfo::GetGameDisplayName(const std::string& name) {
    std::string out;
    out.reserve(name.size() * 2);
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // ConnectFour becomes Connect Four, while ABC becomes A B C since each capital is split
        // off. The cast is needed because isupper is undefined for negative char values.
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) && name[i - 1] != ' ') out += ' ';
        out += c;
    }
    return out;
}

void GameInfo::SetSprite(const std::string& levelName, std::shared_ptr<engine::Sprite> sprite) {
    EnsureLoaded();
    S().gameSprites[levelName] = std::move(sprite);
}


std::shared_ptr<engine::Sprite> GameInfo::GetIcon(const std::string& levelName) {
    EnsureLoaded();
    auto it = S().gameSprites.find(levelName);
    return it == S().gameSprites.end() ? nullptr : it->second;
}

std::string GameInfo::GetLabel(const std::string& name) {
    EnsureLoaded();
    auto it = S().labels.find(name);
    return it == S().labels.end() ? std::string() : it->second;
}

std::shared_ptr<engine::Sprite> GameInfo::GetPreview(const std::string& name) {
    // read on each call, so a picture replaced while the program runs shows; a name never
    // leads out of the folder
    if (!engine::Resources::IsSafeName(name)) return nullptr;
    return engine::Sprites::LoadFile("GamePreviews/" + name);
}

// The reference points into the shared State, so LoadFromText and Reset change what it shows; do
// not call them while walking the list.
const std::vector<std::string>& GameInfo::gameNames() {
    EnsureLoaded();
    return S().gameNames;
}

const std::vector<std::string>& GameInfo::gameNamesTournament() {
    EnsureLoaded();
    return S().gameNamesTournament;
}

}  // namespace MultiplayerGames
