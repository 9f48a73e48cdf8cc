/*
 * Loads ad unit ids, the SDK key and cool-down times from XML into one shared Data and answers
 * lookups from it. The first lookup fills the Data through Get; Reload and LoadFromText build a
 * fresh one and move it over the old. Read turns any standard exception into a warning, so callers
 * get no failure result: fields read before the error keep their values and the rest keep their
 * defaults.
 */
#include "services/ads/AdConfiguration.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "framework/base/Contemplator.h"

namespace Orvex {

// These names, with the network names below, are part of the file format, since Read builds tags
// from them: Max and Banner give "AndroidMaxBannerAdUnitId". Changing a string changes which
// element is read.
const char* ToString(AdsType type) {
    switch (type) {
        case AdsType::Interstitial: return "Interstitial";
        case AdsType::Banner: return "Banner";
        case AdsType::Rewarded: return "Rewarded";
        case AdsType::OpenApp: return "OpenApp";
    }
    return "Unknown";
}

const char* ToString(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::Max: return "Max";
        case MediationNetwork::Admob: return "Admob";
    }
    return "Unknown";
}

namespace Configuration {
namespace {

constexpr MediationNetwork kNetworks[] = {MediationNetwork::Max, MediationNetwork::Admob};
constexpr AdsType kKinds[] = {AdsType::Interstitial, AdsType::Banner, AdsType::Rewarded, AdsType::OpenApp};

// An empty string counts as blank. The cast is needed because isspace is undefined for negative
// char values.
bool IsBlank(const std::string& s) {
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// Every node under `root` in document order (depth first, children in order), without
// recursion: a file nested a hundred thousand deep must not run out of stack.
template <typename F>
void ForEachUnder(const pugi::xml_node& root, F visit) {
    pugi::xml_node n = root.first_child();
    while (n) {
        visit(n);
        if (pugi::xml_node down = n.first_child()) {
            n = down;
            continue;
        }
        while (n && n != root && !n.next_sibling()) n = n.parent();
        // The climb stops at `root`; going on would visit the siblings of `root` itself. If `root`
        // holds a and c, and a holds b, the visits are a, b, c.
        if (!n || n == root) break;
        n = n.next_sibling();
    }
}

// Joins the text of all descendants, not just direct children: "ab", a child element holding "cd",
// then "ef" give "abcdef". Comments are left out.
std::string InnerText(const pugi::xml_node& n) {
    std::string out;
    ForEachUnder(n, [&out](const pugi::xml_node& c) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    });
    return out;
}

pugi::xml_node FirstElement(const pugi::xml_document& doc, const char* tag) {
    return doc.find_node([tag](const pugi::xml_node& x) { return x.type() == pugi::node_element && std::strcmp(x.name(), tag) == 0; });
}

// The first element of the tag, or an error naming it: a missing element ends the reading.
std::string RequiredText(const pugi::xml_document& doc, const char* tag) {
    pugi::xml_node n = FirstElement(doc, tag);
    // Only absence is an error; an element that is present but empty returns an empty string.
    if (!n) throw std::runtime_error(std::string("the element ") + tag + " is missing");
    return InnerText(n);
}

float ParseSeconds(const std::string& text, const char* tag) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    float v = 0;
    auto [p, ec] = std::from_chars(text.data() + b, text.data() + e, v);
    if (ec != std::errc() || p != text.data() + e || b == e)
        throw std::runtime_error(std::string("the element ") + tag + " is not a number");
    return v;
}

}  // namespace

// The static is filled once, on first use. Read takes its target as a parameter because calling
// Get from inside this initialiser would re-enter it.
AdConfiguration::Data& AdConfiguration::Get() {
    static Data data = [] {
        Data d;
        std::optional<std::string> text = engine::Resources::LoadText(kResourceName);
        Read(d, text ? &*text : nullptr);
        return d;
    }();
    return data;
}

// The shared Data is replaced even when reading fails, so earlier values are not kept; what was
// not read falls back to the defaults.
void AdConfiguration::Reload() {
    std::optional<std::string> text = engine::Resources::LoadText(kResourceName);
    Data d;
    Read(d, text ? &*text : nullptr);
    Get() = std::move(d);
}

void AdConfiguration::LoadFromText(const std::string& xml) {
    Data d;
    Read(d, &xml);
    Get() = std::move(d);
}

// A matching element nested in another is listed separately, and its text is also part of the
// outer one's.
std::vector<std::string> AdConfiguration::ReadAdIDs(const pugi::xml_document& document, const std::string& tag) {
    std::vector<std::string> ids;
    // document order: depth first, children in order
    ForEachUnder(document, [&](const pugi::xml_node& c) {
        if (c.type() != pugi::node_element || tag != c.name()) return;
        std::string t = InnerText(c);
        if (!IsBlank(t)) ids.push_back(t);
    });
    return ids;
}

// The order decides what survives an error: ids first, then the key, then the cool-downs. If the
// MaxSdkKey element is missing, the ids stay but all three cool-downs remain 60. That element must
// exist even when the setting supplies the key, because its text is fetched as an argument first.
void AdConfiguration::Read(Data& data, const std::string* text) {
    engine::Log::Info("Load ID");
    try {
        if (!text) throw std::runtime_error(std::string("the resource ") + kResourceName + " is missing");
        pugi::xml_document doc;
        pugi::xml_parse_result r = doc.load_string(text->c_str());
        if (!r) throw std::runtime_error(std::string("the resource ") + kResourceName + " is not XML: " + r.description());
        for (MediationNetwork n : kNetworks) {
            for (AdsType k : kKinds) {
                std::vector<std::string> ids = ReadAdIDs(doc, std::string("Android") + ToString(n) + ToString(k) + "AdUnitId");
                std::string joined;
                // Must run before `ids` is moved into the map. The comma goes in front of each id
                // but the first: "a" and "b" give "a,b".
                for (size_t i = 0; i < ids.size(); ++i) joined += (i ? "," : "") + ids[i];
                data.adUnitIDs[{n, k}] = std::move(ids);
                engine::Log::Info(engine::fmt::Format("AdUnitIDs for {0}:{1}:", ToString(n), ToString(k)) + joined);
            }
        }
        // the resource ships an empty key; the secret setting supplies it
        data.MaxSdkKey = engine::Settings::Get(kSdkKeySetting, RequiredText(doc, "MaxSdkKey"));
        data.afterInterstitialAdCoolDown = ParseSeconds(RequiredText(doc, "afterInterstitialAdCoolDown"), "afterInterstitialAdCoolDown");
        data.afterRewardedAdCoolDown = ParseSeconds(RequiredText(doc, "afterRewardedAdCoolDown"), "afterRewardedAdCoolDown");
        data.afterOpenAppAdCoolDown = ParseSeconds(RequiredText(doc, "afterOpenAppAdCoolDown"), "afterOpenAppAdCoolDown");
        engine::Log::Info(engine::fmt::Format("InterstitialCoolDown = {0}", data.afterInterstitialAdCoolDown));
        engine::Log::Info(engine::fmt::Format("RewardedCoolDown = {0}", data.afterRewardedAdCoolDown));
        engine::Log::Info(engine::fmt::Format("OpenAppCoolDown = {0}", data.afterOpenAppAdCoolDown));
    } catch (const std::exception& e) {
        Contemplator::W("Orvex caught an error:", e.what());
    }
}

// Returns a copy, so a list already handed out is not changed by a later Reload.
std::vector<std::string> AdConfiguration::GetAdIDs(MediationNetwork mediationNetwork, AdsType adsType) {
    engine::Log::Info(std::string(ToString(mediationNetwork)) + " : " + ToString(adsType));
    auto& m = Get().adUnitIDs;
    auto it = m.find({mediationNetwork, adsType});
    return it == m.end() ? std::vector<std::string>{} : it->second;
}

float AdConfiguration::GetFullScreenAdCoolDownAfter(AdsType adsType) {
    switch (adsType) {
        case AdsType::Interstitial: return Get().afterInterstitialAdCoolDown;
        case AdsType::Rewarded: return Get().afterRewardedAdCoolDown;
        case AdsType::OpenApp: return Get().afterOpenAppAdCoolDown;
        // Banner ends up here, as it has no full-screen cool-down.
        default: break;
    }
    Contemplator::W("Unknown AdsType passed to GetCoolDownAfter or AdsType is not fullscreen ads. Returning 0.");
    return 0;
}

// The reference is to the shared Data, so its content changes when the configuration is reloaded.
const std::string& AdConfiguration::MaxSdkKey() { return Get().MaxSdkKey; }
float AdConfiguration::afterInterstitialAdCoolDown() { return Get().afterInterstitialAdCoolDown; }
float AdConfiguration::afterRewardedAdCoolDown() { return Get().afterRewardedAdCoolDown; }
float AdConfiguration::afterOpenAppAdCoolDown() { return Get().afterOpenAppAdCoolDown; }

}  // namespace Configuration
}  // namespace Orvex
