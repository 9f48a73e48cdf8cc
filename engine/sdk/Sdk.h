#pragma once
// Where the services find the platform SDKs. Init puts a stand-in behind every interface, all
// writing into one data folder; a test or another back-end may replace any of them afterwards.
// Main thread only.
#include <filesystem>
#include <memory>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/Notifications.h"
#include "engine/sdk/RemoteConfig.h"

namespace engine::sdk {

class Sdk {
public:
    static void Init(const std::filesystem::path& dataFolder);
    static void Shutdown();
    static bool Initialized();

    // Each creates the stand-in (in memory only) when Init has not run.
    static IAdMediation& Mediation();
    static IAdNetwork& Network();
    static IConsent& Consent();
    static IAnalytics& Analytics();
    static IAttribution& Attribution();
    static IEngineAnalytics& EngineAnalytics();
    static IRemoteConfig& RemoteConfig();
    static INotifications& Notifications();
    static IGameServices& GameServices();

    static void Set(std::unique_ptr<IAdMediation> v);
    static void Set(std::unique_ptr<IAdNetwork> v);
    static void Set(std::unique_ptr<IConsent> v);
    static void Set(std::unique_ptr<IAnalytics> v);
    static void Set(std::unique_ptr<IAttribution> v);
    static void Set(std::unique_ptr<IEngineAnalytics> v);
    static void Set(std::unique_ptr<IRemoteConfig> v);
    static void Set(std::unique_ptr<INotifications> v);
    static void Set(std::unique_ptr<IGameServices> v);
};

}  // namespace engine::sdk
