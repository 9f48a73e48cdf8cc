/*
 * Builds the profile holder together with its flags and sounds. The region codes are turned into a
 * catalogue that pairs each code with a picture, and the catalogue into a plain list read by
 * index, which reuses the catalogue's sprites. The order and number of the codes therefore decide
 * which flag each index means.
 */
#include "services/profile/ProfileHolder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

namespace {
// Compared exactly as spelled and also part of the picture path "Flags/Unknow", so the catalogue
// entry and any shipped picture must use the same spelling.
constexpr const char* kUnknownRegion = "Unknow";
constexpr size_t kFallbackIndex = 32;
}  // namespace

const std::vector<std::string>& FlagRegionCodes() {
    // 32 regions, so that the unknown flag lands at index 32 of the flag list.
    static const std::vector<std::string> codes = {
        "VN", "US", "GB", "FR", "DE", "JP", "KR", "CN", "TH", "ID", "PH", "MY", "SG", "IN", "BR", "MX",
        "CA", "AU", "RU", "ES", "IT", "NL", "SE", "PL", "TR", "SA", "EG", "AR", "ZA", "NG", "PT", "UA"};
    return codes;
}

engine::SpritePtr MakeFlagSprite(const std::string& regionCode) {
    engine::ShapeSpec shape;
    shape.kind = engine::ShapeKind::Rectangle;
    shape.aspect = 1.5f;
    shape.pixels = 64;
    if (regionCode == kUnknownRegion) {
        shape.color = engine::Color(0.55f, 0.55f, 0.55f, 1);
        shape.label = "?";
    } else {
        // A stable colour per code, so the same region always looks the same.
        unsigned h = 2166136261u;
        // The unsigned product wraps around by design; the result depends only on the bytes of the
        // code and their order.
        for (unsigned char c : regionCode) h = (h ^ c) * 16777619u;
        // Each channel takes one byte of the hash: 0 gives 0.25 and 255 gives 0.25 + 0.6 = 0.85,
        // so a tile is never close to black or white.
        shape.color = engine::Color(0.25f + static_cast<float>(h & 0xFF) / 425.0f, 0.25f + static_cast<float>((h >> 8) & 0xFF) / 425.0f,
                                   0.25f + static_cast<float>((h >> 16) & 0xFF) / 425.0f, 1);
        shape.label = regionCode;
    }
    shape.outline = engine::Color(0, 0, 0, 0.6f);
    auto sprite = engine::Sprites::Load("Flags/" + regionCode, shape);
    return sprite;
}

DataFlag MakeFlagCatalogue() {
    DataFlag catalogue;
    for (const std::string& code : FlagRegionCodes()) catalogue.countries.push_back({code, MakeFlagSprite(code)});
    catalogue.countries.push_back({kUnknownRegion, MakeFlagSprite(kUnknownRegion)});
    return catalogue;
}

// The result has 33 entries whatever the catalogue holds. With 30 regions, indices 30 and 31 are
// padded with the unknown flag and index 32 is the unknown flag too; with 40, the last 8 regions
// are cut.
std::vector<engine::SpritePtr> MakeFlagList(const DataFlag& catalogue) {
    std::vector<engine::SpritePtr> list;
    engine::SpritePtr unknown;
    for (const auto& c : catalogue.countries) {
        if (c.regionCode == kUnknownRegion) unknown = c.flagSprite;
        else list.push_back(c.flagSprite);
    }
    // A catalogue without the unknown entry still needs a picture for the padding and for the last
    // place.
    if (!unknown) unknown = MakeFlagSprite(kUnknownRegion);
    if (list.size() > kFallbackIndex) list.resize(kFallbackIndex);
    while (list.size() < kFallbackIndex) list.push_back(unknown);
    list.push_back(unknown);
    return list;
}

GameHManager* CreateProfileHolder() {
    engine::GameObject* go = engine::GameObject::Create("GameHManager");
    auto* holder = go->AddComponent<GameHManager>();
    holder->dataFlag = MakeFlagCatalogue();
    holder->quocKySprite = MakeFlagList(holder->dataFlag);

    // The sound objects are children of the holder's object, so they stay with it across scenes.
    auto* tap = engine::GameObject::Create("TapButtonAudio", go->transform())->AddComponent<engine::AudioSource>();
    tap->SetClip(engine::AudioClip::Load("Audio/Tap"));
    holder->tapButtonAudio = tap;

    // No stand-in loop for the theme: music plays only when a file is shipped.
    for (const char* file : {"Audio/Theme.ogg", "Audio/Theme.wav"}) {
        // The first file found wins, so the .ogg is preferred; with neither, themeAudio stays
        // empty. The check needs the extension, while the clip is loaded by its bare name.
        if (!engine::Resources::PathOf(file)) continue;
        // Set up while inactive, so that it starts playing with its clip once switched on.
        engine::GameObject* themeObject = engine::GameObject::Create("ThemeAudio", go->transform());
        themeObject->SetActive(false);
        auto* theme = themeObject->AddComponent<engine::AudioSource>();
        theme->SetClip(engine::AudioClip::Load("Audio/Theme"));
        theme->loop = true;
        theme->playOnAwake = true;
        holder->themeAudio = theme;
        themeObject->SetActive(true);
        break;
    }
    return holder;
}

}  // namespace MultiplayerGames
