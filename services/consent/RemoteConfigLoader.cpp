/*
 * Brings remote configuration up in a strict chain and serves typed reads on either side of it.
 * Awake applies settings, sets defaults, fetches and activates, each step starting in the callback
 * of the one before; the last callback sets the static IsInitialized. That flag switches
 * GetString, GetLong and GetBool from the local default table to the service. When a fetch fails
 * or is cancelled the chain stops, the flag stays as it was and reads go on as before.
 */
#include "services/consent/RemoteConfigLoader.h"

#include <chrono>
#include <ctime>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/Sdk.h"
#include "framework/base/Contemplator.h"

namespace Assets::Core::Scripts::Commons::Services {
namespace {

// Tests the variant's types in turn and leaves bool for last. A double gets six decimals from
// std::to_string, so 0.5 reads as "0.500000".
std::string DefaultText(const engine::sdk::ConfigDefault& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    return std::get<bool>(v) ? "true" : "false";
}

const engine::sdk::ConfigDefault* FindDefault(const std::string& key) {
    auto& d = RemoteConfigLoader::DefaultValues();
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

// UTC, since gmtime_r is used; a four-digit year gives 19 characters plus the terminator, which
// fits the 32-byte buffer.
std::string TimeText(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

}  // namespace

const std::map<std::string, engine::sdk::ConfigDefault>& RemoteConfigLoader::DefaultValues() {
    static const std::map<std::string, engine::sdk::ConfigDefault> values{{"iconHomeType", std::string("old")}};
    return values;
}

std::optional<std::string> RemoteConfigLoader::GetString(const std::string& key) {
    if (IsInitialized) return engine::sdk::Sdk::RemoteConfig().GetValue(key).StringValue();
    const auto* d = FindDefault(key);
    if (!d) return std::nullopt;
    return DefaultText(*d);
}

int64_t RemoteConfigLoader::GetLong(const std::string& key) {
    if (IsInitialized) {
        const engine::sdk::ConfigValue value = engine::sdk::Sdk::RemoteConfig().GetValue(key);
        if (value.Source() == engine::sdk::ValueSource::Static) return 0;  // set nowhere: the service's zero
        if (auto v = value.LongValue()) return *v;
        Orvex::Contemplator::E("Remote config: " + key + " is not a whole number");
        return 0;
    }
    // The default must hold an int64_t itself; text is not converted. So before activation
    // GetLong("iconHomeType") logs and gives 0, as does a key with no default.
    const auto* d = FindDefault(key);
    if (d) {
        if (auto* i = std::get_if<int64_t>(d)) return *i;
    }
    Orvex::Contemplator::E("Remote config: no whole-number default for " + key);
    return 0;
}

bool RemoteConfigLoader::GetBool(const std::string& key) {
    if (IsInitialized) {
        const engine::sdk::ConfigValue value = engine::sdk::Sdk::RemoteConfig().GetValue(key);
        // A key set nowhere is a normal case, so it gives false without an error in the log; a
        // value that does not read as a bool is logged below.
        if (value.Source() == engine::sdk::ValueSource::Static) return false;
        if (auto v = value.BooleanValue()) return *v;
        Orvex::Contemplator::E("Remote config: " + key + " is not a bool");
        return false;
    }
    const auto* d = FindDefault(key);
    if (d) {
        if (auto* b = std::get_if<bool>(d)) return *b;
    }
    Orvex::Contemplator::E("Remote config: no bool default for " + key);
    return false;
}

void RemoteConfigLoader::Awake() {
    // Reset touches static state only, so one hook serves all instances; without this flag each
    // new loader would add another.
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Runtime::AddResetHook(&RemoteConfigLoader::Reset);
    }
    Orvex::Contemplator::Log("Remote config initialized");
    remoteConfig = &engine::sdk::Sdk::RemoteConfig();
    // The callbacks can outlive the component, so they hold a reference they can test instead of a
    // bare this.
    engine::Ref<RemoteConfigLoader> self(this);
    remoteConfig->SetConfigSettings(0, 0, [self] {
        Orvex::Contemplator::Log("Remote config settings applied");
        if (!self) return;
        self->remoteConfig->SetDefaults(DefaultValues(), [self] {
            Orvex::Contemplator::Log("Remote config defaults set");
            if (!self) return;
            self->FetchRemoteConfig([] {
                // Must come before the two reads below: GetLong and GetBool would otherwise look
                // in the local table, which has neither key, and log errors.
                IsInitialized = true;
                const int64_t delay = GetLong("collapsible_ad_delay");
                const bool enabled = GetBool("collapsible_ad_gameplay_enabled");
                Orvex::Contemplator::Log("collapsibleAdDelay: " + std::to_string(delay));
                Orvex::Contemplator::Log(std::string("collapsibleAdGameplayEnabled: ") + (enabled ? "True" : "False"));
            });
        });
    });
}

void RemoteConfigLoader::FetchRemoteConfig(std::function<void()> onActivated) {
    remoteConfig->Fetch([self = engine::Ref<RemoteConfigLoader>(this), onActivated](engine::sdk::FetchResult result) {
        if (result == engine::sdk::FetchResult::Cancelled) {
            Orvex::Contemplator::E("Fetch canceled");
            return;
        }
        if (result == engine::sdk::FetchResult::Failure) {
            Orvex::Contemplator::E("Fetch encountered an error");
            return;
        }
        Orvex::Contemplator::Log("Fetch completed successfully!");
        if (self) self->ActivateRetrievedRemoteConfigValues(onActivated);
    });
}

void RemoteConfigLoader::ActivateRetrievedRemoteConfigValues(std::function<void()> onActivated) {
    const engine::sdk::FetchInfo info = remoteConfig->Info();
    // Activation goes ahead only if the service itself records the last fetch as successful;
    // otherwise onActivated is not called.
    if (info.lastFetchStatus != engine::sdk::LastFetchStatus::Success) return;
    remoteConfig->Activate([info, onActivated](bool) {
        Orvex::Contemplator::Log("Remote data loaded and ready (last fetch time " + TimeText(info.fetchTime) + ").");
        if (onActivated) onActivated();
    });
}

void RemoteConfigLoader::Reset() {
    IsInitialized = false;
    serializeVersion = false;
}

}  // namespace Assets::Core::Scripts::Commons::Services
