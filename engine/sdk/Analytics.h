#pragma once
// The analytics SDK, the attribution SDK and the engine's own custom events, each behind an
// interface, with stand-ins that record what they would have sent: JSON lines in the data folder
// ("analytics_events.jsonl", "attribution_events.jsonl", "engine_events.jsonl") and in memory.
// Nothing here contacts a network.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/JsonLines.h"

namespace engine::sdk {

using EventValue = std::variant<std::string, double, int64_t>;

struct EventParameter {
    std::string name;
    EventValue value;
};

struct RecordedEvent {
    std::string name;
    std::vector<EventParameter> parameters;  // in the order given
};

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* ToString(DependencyStatus s);

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Any thread. Accepted at any time after start; nothing is reported back.
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) = 0;
    // The readiness check. `done` runs on a worker thread, as the real SDK answers: callers hand
    // the answer to the main thread themselves.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
};

class AnalyticsStandIn : public IAnalytics {
public:
    explicit AnalyticsStandIn(const std::filesystem::path& dataFolder = {});
    ~AnalyticsStandIn() override;

    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) override;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;

    // Script.
    void SetDependencyStatus(DependencyStatus s) { status_ = s; }
    // Inspection.
    std::vector<RecordedEvent> Events() const;
    const std::filesystem::path& FilePath() const { return log_.Path(); }
    // Waits for the readiness answers still running (tests).
    void JoinChecks();

private:
    JsonLines log_;
    std::atomic<DependencyStatus> status_{DependencyStatus::Available};
    std::mutex checksMutex_;
    std::vector<std::thread> checks_;
};

// An ad-revenue record of the attribution SDK.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

class AttributionStandIn : public IAttribution {
public:
    explicit AttributionStandIn(const std::filesystem::path& dataFolder = {});
    void TrackEvent(const std::string& eventToken) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;

    std::vector<std::string> Events() const;
    std::vector<AttributionAdRevenue> AdRevenues() const;
    const std::filesystem::path& FilePath() const { return log_.Path(); }

private:
    JsonLines log_;
};

// The engine's own analytics: named custom events with an optional dictionary.
class IEngineAnalytics {
public:
    virtual ~IEngineAnalytics() = default;
    virtual void CustomEvent(const std::string& name, const nlohmann::json& data = nlohmann::json::object()) = 0;
};

class EngineAnalyticsStandIn : public IEngineAnalytics {
public:
    explicit EngineAnalyticsStandIn(const std::filesystem::path& dataFolder = {});
    void CustomEvent(const std::string& name, const nlohmann::json& data = nlohmann::json::object()) override;
    std::vector<nlohmann::json> Events() const { return log_.Records(); }

private:
    JsonLines log_;
};

}  // namespace engine::sdk
