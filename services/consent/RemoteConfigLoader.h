#pragma once
// Gives the remote configuration service its defaults, fetches the remote values and activates
// them only after a successful fetch; typed reads fall back to the defaults until then.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/RemoteConfig.h"

namespace Assets::Core::Scripts::Commons::Services {

class RemoteConfigLoader : public engine::Component {
public:
    engine::sdk::IRemoteConfig* remoteConfig = nullptr;
    static inline bool IsInitialized = false;
    static const std::map<std::string, engine::sdk::ConfigDefault>& DefaultValues();
    static inline bool serializeVersion = false;

    // Before activation: the default's text, none for a key without default.
    static std::optional<std::string> GetString(const std::string& key);
    // A failed read logs and gives 0.
    static int64_t GetLong(const std::string& key);
    // A failed read logs and gives false.
    static bool GetBool(const std::string& key);
    static bool Is3rdWorldCountry() { return GetBool("Is3rdWC"); }
    static void ChangeSerializeVersion() { serializeVersion = !serializeVersion; }

    void FetchRemoteConfig(std::function<void()> onActivated);
    void ActivateRetrievedRemoteConfigValues(std::function<void()> onActivated);

    void Awake() override;

    static void Reset();
};

}  // namespace Assets::Core::Scripts::Commons::Services
