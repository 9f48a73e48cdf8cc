#pragma once
// Names of the home and shop scenes and the template paths of the framework's dialogs, read from
// the text resource "scene_config" (XML) when first used.
#include <optional>
#include <string>

namespace Orvex {

class SceneConfiguration {
public:
    // The hub compares the active scene with this name, so both use one value.
    static constexpr const char* kDefaultHomeSceneName = "HomeScreen";

    static const std::string& Str_HomeSceneName();
    static const std::string& Str_ShopSceneName();
    static const std::string& Str_LoadingIndicatorResourcePath();
    static const std::string& Str_MsgboxPrefabResourcePath();
    static const std::string& Str_PausePrefabResourcePath();
    static const std::string& Str_SettingPrefabResourcePath();
    static const std::string& Str_GameOverPrefabResourcePath();
    static const std::string& Str_RateUsPrefabResourcePath();

    // Fills the fields from an XML text (nullopt: the resource is missing). Failures are logged
    // as warnings; fields not read keep their defaults.
    static void Load(const std::optional<std::string>& xml);
    // Test isolation: the next use reads "scene_config" again.
    static void Reset();

private:
    static void EnsureLoaded();
};

}  // namespace Orvex
