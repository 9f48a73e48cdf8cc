#include "engine/sdk/Sdk.h"

namespace engine::sdk {

namespace {
struct Registry {
    bool initialized = false;
    std::filesystem::path folder;
    std::unique_ptr<IAdMediation> mediation;
    std::unique_ptr<IAdNetwork> network;
    std::unique_ptr<IConsent> consent;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IEngineAnalytics> engineAnalytics;
    std::unique_ptr<IRemoteConfig> remoteConfig;
    std::unique_ptr<INotifications> notifications;
    std::unique_ptr<IGameServices> gameServices;
};

Registry& R() {
    static Registry r;
    return r;
}

// The arguments reach the constructor only when the slot is empty, so a service that already
// exists keeps the folder it was built with.
template <typename I, typename StandIn, typename... A>
I& Get(std::unique_ptr<I>& slot, A&&... args) {
    if (!slot) slot = std::make_unique<StandIn>(std::forward<A>(args)...);
    return *slot;
}
}  // namespace

void Sdk::Init(const std::filesystem::path& dataFolder) {
    // Drops services made before Init, which were built with an older or empty folder; otherwise
    // the getters would go on returning them.
    Shutdown();
    R().folder = dataFolder;
    R().initialized = true;
}

void Sdk::Shutdown() { R() = Registry{}; }
bool Sdk::Initialized() { return R().initialized; }

IAdMediation& Sdk::Mediation() { return Get<IAdMediation, AdMediationStandIn>(R().mediation); }
IAdNetwork& Sdk::Network() { return Get<IAdNetwork, AdNetworkStandIn>(R().network); }
IConsent& Sdk::Consent() { return Get<IConsent, ConsentStandIn>(R().consent, R().folder); }
IAnalytics& Sdk::Analytics() { return Get<IAnalytics, AnalyticsStandIn>(R().analytics, R().folder); }
IAttribution& Sdk::Attribution() { return Get<IAttribution, AttributionStandIn>(R().attribution, R().folder); }
IEngineAnalytics& Sdk::EngineAnalytics() { return Get<IEngineAnalytics, EngineAnalyticsStandIn>(R().engineAnalytics, R().folder); }
IRemoteConfig& Sdk::RemoteConfig() { return Get<IRemoteConfig, RemoteConfigStandIn>(R().remoteConfig, R().folder); }
INotifications& Sdk::Notifications() {
    return Get<INotifications, NotificationsStandIn>(R().notifications, R().folder, NotificationsStandIn::Clock{});
}
IGameServices& Sdk::GameServices() { return Get<IGameServices, GameServicesStandIn>(R().gameServices); }

void Sdk::Set(std::unique_ptr<IAdMediation> v) { R().mediation = std::move(v); }
void Sdk::Set(std::unique_ptr<IAdNetwork> v) { R().network = std::move(v); }
void Sdk::Set(std::unique_ptr<IConsent> v) { R().consent = std::move(v); }
void Sdk::Set(std::unique_ptr<IAnalytics> v) { R().analytics = std::move(v); }
void Sdk::Set(std::unique_ptr<IAttribution> v) { R().attribution = std::move(v); }
void Sdk::Set(std::unique_ptr<IEngineAnalytics> v) { R().engineAnalytics = std::move(v); }
void Sdk::Set(std::unique_ptr<IRemoteConfig> v) { R().remoteConfig = std::move(v); }
void Sdk::Set(std::unique_ptr<INotifications> v) { R().notifications = std::move(v); }
void Sdk::Set(std::unique_ptr<IGameServices> v) { R().gameServices = std::move(v); }

}  // namespace engine::sdk
