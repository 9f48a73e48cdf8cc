#include "engine/sdk/Analytics.h"

#include "engine/core/Log.h"

namespace engine::sdk {

using json = nlohmann::json;

namespace {

json ToJson(const EventValue& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto d = std::get_if<double>(&v)) return *d;
    // int64_t is the one alternative left here; a fourth type added to EventValue would make this
    // std::get throw.
    return std::get<int64_t>(v);
}

// Stored beside each value because JSON has a single number type; FromJson looks for "double" and
// "long" by these exact spellings.
const char* TypeName(const EventValue& v) {
    if (std::holds_alternative<std::string>(v)) return "string";
    if (std::holds_alternative<double>(v)) return "double";
    return "long";
}

// Rebuilds a value by its tag: 3 tagged "double" returns as 3.0, while "long" takes integers
// alone. A value that does not fit its tag comes back as text, so 2.5 tagged "long" gives the
// string "2.5".
EventValue FromJson(const json& value, const std::string& type) {
    if (type == "double" && value.is_number()) return value.get<double>();
    if (type == "long" && value.is_number_integer()) return value.get<int64_t>();
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

}  // namespace

const char* ToString(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

AnalyticsStandIn::AnalyticsStandIn(const std::filesystem::path& dataFolder)
    : log_(dataFolder, "analytics_events.jsonl") {}

AnalyticsStandIn::~AnalyticsStandIn() { JoinChecks(); }

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    if (name.empty()) {
        // The real SDK drops such an event with a console line and nothing else.
        Log::Warning("Analytics: an event without a name was dropped");
        return;
    }
    // An array keeps the given order and repeated names, and an event without parameters is
    // recorded as [] instead of null.
    json params = json::array();
    for (const auto& p : parameters) params.push_back({{"name", p.name}, {"type", TypeName(p.value)}, {"value", ToJson(p.value)}});
    log_.Append({{"time", UtcNowIso()}, {"name", name}, {"parameters", std::move(params)}});
}

std::vector<RecordedEvent> AnalyticsStandIn::Events() const {
    std::vector<RecordedEvent> out;
    for (const auto& r : log_.Records()) {
        RecordedEvent e;
        e.name = r["name"].get<std::string>();
        for (const auto& p : r["parameters"]) e.parameters.push_back({p["name"].get<std::string>(), FromJson(p["value"], p["type"])});
        out.push_back(std::move(e));
    }
    return out;
}

void AnalyticsStandIn::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // Read here, not on the new thread, so a later SetDependencyStatus does not change an answer
    // already under way.
    const DependencyStatus status = status_.load();
    std::lock_guard lock(checksMutex_);
    checks_.emplace_back([done = std::move(done), status] { done(status); });
}

// The list is emptied under the lock but joined outside it, so a callback that starts another
// check can take checksMutex_ without a deadlock. That new check is not among those waited for
// here.
void AnalyticsStandIn::JoinChecks() {
    std::vector<std::thread> running;
    {
        std::lock_guard lock(checksMutex_);
        running.swap(checks_);
    }
    for (auto& t : running)
        if (t.joinable()) t.join();
}

AttributionStandIn::AttributionStandIn(const std::filesystem::path& dataFolder)
    : log_(dataFolder, "attribution_events.jsonl") {}

void AttributionStandIn::TrackEvent(const std::string& eventToken) {
    log_.Append({{"time", UtcNowIso()}, {"kind", "event"}, {"token", eventToken}});
}

void AttributionStandIn::TrackAdRevenue(const AttributionAdRevenue& r) {
    log_.Append({{"time", UtcNowIso()},
                 {"kind", "ad_revenue"},
                 {"source", r.source},
                 {"revenue", r.revenue},
                 {"currency", r.currency},
                 {"network", r.network},
                 {"ad_unit", r.adUnit},
                 {"placement", r.placement}});
}

std::vector<std::string> AttributionStandIn::Events() const {
    std::vector<std::string> out;
    // Both kinds share one log, and ad revenue records have no "token", so the kind is tested
    // first.
    for (const auto& r : log_.Records())
        if (r["kind"] == "event") out.push_back(r["token"].get<std::string>());
    return out;
}

std::vector<AttributionAdRevenue> AttributionStandIn::AdRevenues() const {
    std::vector<AttributionAdRevenue> out;
    for (const auto& r : log_.Records()) {
        if (r["kind"] != "ad_revenue") continue;
        // The braces fill the struct in the order its fields are declared; five of the six are
        // strings, so a swapped pair would still compile.
        out.push_back({r["source"].get<std::string>(), r["revenue"].get<double>(), r["currency"].get<std::string>(),
                       r["network"].get<std::string>(), r["ad_unit"].get<std::string>(), r["placement"].get<std::string>()});
    }
    return out;
}

EngineAnalyticsStandIn::EngineAnalyticsStandIn(const std::filesystem::path& dataFolder)
    : log_(dataFolder, "engine_events.jsonl") {}

void EngineAnalyticsStandIn::CustomEvent(const std::string& name, const nlohmann::json& data) {
    log_.Append({{"time", UtcNowIso()}, {"name", name}, {"data", data}});
}

}  // namespace engine::sdk
