#pragma once
// The sender of analytics: the analytics SDK (named events), the attribution SDK (events and
// ad-revenue records) and the engine's own custom events. Every paid ad impression of the app
// ends in Analytics_SendEvent_ViewAds. Sends at once; nothing is queued or retried.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/AdMediation.h"
#include "services/ads/AdsTypes.h"

namespace Orvex {

class AnalyticsLogger {
public:
    AnalyticsLogger() = delete;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // One paid impression: "ad_impression" with six parameters, and an attribution revenue record.
    static void Analytics_SendEvent_ViewAds(const engine::sdk::AdInfo& adInfo, const std::string& platform);
    static void FireBaseLogEvent(const std::string& name);
    // Every parameter name is checked first; one bad name drops the whole event.
    static void FireBaseLogEvent(const std::string& name, const Parameters& parameters);
    static void LogEventWithFloat(const std::string& eventName, const std::string& parameterName, float value);
    static void AdjustLogEvent(const std::string& eventToken);
    // At most one record per 10 s of game time, and none above 0.05 USD.
    static void AdjustTrackRevenue(const AdInfo& adInfo, const std::string& nameTypeAds);
    static void EngineCustomEvent(const std::string& name);
    static void EngineCustomEvent(const std::string& name, const nlohmann::json& eventData);

    // The record the medium rectangle, the collapsible banner and native ads build from their
    // "networkName", "adUnitId", "adFormat" and "revenue" entries.
    static engine::sdk::AdInfo MakeAdInfo(const std::string& networkName, const std::string& adUnitId,
                                          const std::string& adFormat, double revenue);
    // The name rule: 1 to 100 characters, an ASCII letter first, no space, no digit.
    static bool IsValidParameterName(const std::string& name);

    static inline int callCount = 0;
    static inline float lastCallTime = 0;
    static inline int callCount1 = 0;

    static void Reset();
};

}  // namespace Orvex
