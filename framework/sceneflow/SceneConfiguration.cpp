/*
 * Holds one shared set of scene names and dialog paths and fills it from XML the first time a
 * getter needs it. Load starts from the defaults and then replaces a field only when its element
 * has non-blank text, so a missing resource or a parse error still leaves usable values. The
 * getters return references into that shared set, so a later Load or Reset changes the string a
 * caller still refers to.
 */
#include "framework/sceneflow/SceneConfiguration.h"

#include <pugixml.hpp>

#include <cctype>

#include "engine/platform/Resources.h"
#include "framework/base/Contemplator.h"

namespace Orvex {

namespace {

struct Fields {
    // Defaults() fills these by position, so a member added or moved here needs the same change in
    // its list.
    std::string home, shop, indicator, msgbox, pause, setting, gameOver, rateUs;
};

Fields Defaults() {
    return {SceneConfiguration::kDefaultHomeSceneName, "ShopScene", "UI/LoadingIndicatorPrefab", "UI/MsgboxPrefab",
            "UI/PausePrefab", "UI/SettingPrefab", "UI/GameOverPrefab", "UI/RateUsPrefab"};
}

Fields g_fields = Defaults();
bool g_loaded = false;

bool IsBlank(const std::string& s) {
    // The bytes are read as unsigned because std::isspace is undefined for negative values, which
    // UTF-8 text gives where char is signed. An empty string counts as blank.
    for (unsigned char c : s)
        if (!std::isspace(c)) return false;
    return true;
}

// Every text below the element, in document order. A walk, not a recursion: the file is outside
// input, and any depth of nesting must not run out of stack.
std::string InnerText(const pugi::xml_node& n) {
    std::string out;
    // For <Home>A<b>B</b>C</Home> the walk takes A, enters b for B, climbs back to b, moves on to
    // C and returns "ABC".
    for (pugi::xml_node c = n.first_child(); c;) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
        if (c.type() == pugi::node_element && c.first_child()) {
            c = c.first_child();
            continue;
        }
        while (c != n && !c.next_sibling()) c = c.parent();
        // Climbing back to the starting element means its whole subtree is done; going on would
        // read its siblings.
        if (c == n) break;
        c = c.next_sibling();
    }
    return out;
}

void ReadElement(const pugi::xml_document& doc, const char* name, std::string& field) {
    // Takes the first match in document order at any depth, so the root's name does not matter and
    // later duplicates are ignored. Names are case-sensitive.
    pugi::xml_node n = doc.find_node([name](const pugi::xml_node& x) {
        return x.type() == pugi::node_element && std::string(x.name()) == name;
    });
    if (!n) return;
    std::string v = InnerText(n);
    // The text is stored untrimmed: spaces around a name become part of it.
    if (!IsBlank(v)) field = v;
}

}  // namespace

void SceneConfiguration::Load(const std::optional<std::string>& xml) {
    // Set before parsing, so a missing or broken resource is not read again, and warned about
    // again, by each getter.
    g_loaded = true;
    // Without this, values from an earlier Load would survive where the new text has no such
    // element.
    g_fields = Defaults();
    if (!xml) {
        Contemplator::W("Orvex caught an error: the resource scene_config is missing");
    } else {
        pugi::xml_document doc;
        pugi::xml_parse_result r = doc.load_string(xml->c_str());
        // After an error pugixml may hold a partial tree; nothing is read from it, so the fields
        // all stay at their defaults.
        if (!r) {
            Contemplator::W(std::string("Orvex caught an error: ") + r.description() + " at offset " +
                            std::to_string(r.offset));
        } else {
            ReadElement(doc, "Home", g_fields.home);
            ReadElement(doc, "Shop", g_fields.shop);
            ReadElement(doc, "LoadingIndicatorResourcePath", g_fields.indicator);
            ReadElement(doc, "MsgboxPrefabResourcePath", g_fields.msgbox);
            ReadElement(doc, "PausePrefabResourcePath", g_fields.pause);
            ReadElement(doc, "SettingPrefabResourcePath", g_fields.setting);
            ReadElement(doc, "GameOverPrefabResourcePath", g_fields.gameOver);
            ReadElement(doc, "RateUsPrefabResourcePath", g_fields.rateUs);
        }
    }
    Contemplator::Verbose("HomeSceneName = " + g_fields.home);
    Contemplator::Verbose("ShopSceneName = " + g_fields.shop);
    Contemplator::Verbose("LoadingIndicatorSceneName = " + g_fields.indicator);
    Contemplator::Verbose("MsgboxPrefabResourcePath = " + g_fields.msgbox);
    Contemplator::Verbose("PausePrefabResourcePath = " + g_fields.pause);
    Contemplator::Verbose("SettingPrefabResourcePath = " + g_fields.setting);
    Contemplator::Verbose("GameOverPrefabResourcePath = " + g_fields.gameOver);
    Contemplator::Verbose("RateUsPrefabResourcePath = " + g_fields.rateUs);
}

void SceneConfiguration::EnsureLoaded() {
    // A direct call to Load also counts as loaded, and then the resource is not read until Reset.
    if (!g_loaded) Load(engine::Resources::LoadText("scene_config"));
}

void SceneConfiguration::Reset() {
    g_loaded = false;
    g_fields = Defaults();
}

const std::string& SceneConfiguration::Str_HomeSceneName() { EnsureLoaded(); return g_fields.home; }
const std::string& SceneConfiguration::Str_ShopSceneName() { EnsureLoaded(); return g_fields.shop; }
const std::string& SceneConfiguration::Str_LoadingIndicatorResourcePath() { EnsureLoaded(); return g_fields.indicator; }
const std::string& SceneConfiguration::Str_MsgboxPrefabResourcePath() { EnsureLoaded(); return g_fields.msgbox; }
const std::string& SceneConfiguration::Str_PausePrefabResourcePath() { EnsureLoaded(); return g_fields.pause; }
const std::string& SceneConfiguration::Str_SettingPrefabResourcePath() { EnsureLoaded(); return g_fields.setting; }
const std::string& SceneConfiguration::Str_GameOverPrefabResourcePath() { EnsureLoaded(); return g_fields.gameOver; }
const std::string& SceneConfiguration::Str_RateUsPrefabResourcePath() { EnsureLoaded(); return g_fields.rateUs; }

}  // namespace Orvex
