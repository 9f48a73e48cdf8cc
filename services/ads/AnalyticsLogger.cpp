/*
 * Turns ad revenue and named events into calls on the analytics, attribution and engine analytics
 * SDKs. A paid impression goes to analytics first and to attribution second, while
 * AdjustTrackRevenue reaches attribution alone, behind a time and amount limit.
 * Analytics_SendEvent_ViewAds and both FireBaseLogEvent forms swallow standard exceptions, so
 * reporting can't break the caller; the other senders let them through. The static counters feed
 * the log texts, and lastCallTime alone affects what is sent.
 */
#include "services/ads/AnalyticsLogger.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/Sdk.h"
#include "framework/base/Contemplator.h"

namespace Orvex {
namespace {

// The name's length in UTF-16 units, as the analytics SDK counts it.
size_t Utf16Length(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length: 0xC3 >> 5 is 6, so two bytes; 0xE1 >> 4 is 14,
        // so three; 0xF0 >> 3 is 30, so four. A stray continuation byte counts as one character of
        // one byte, so the loop always moves on.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // Four-byte characters lie beyond the 16-bit range and take a surrogate pair: an emoji
        // counts 2, an accented letter 1.
        n += len == 4 ? 2 : 1;
        i += len;
    }
    return n;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A revenue as the logs show it: the shortest text that reads back, without an exponent for
// ordinary amounts ("0.0015", not "1.5e-03").
std::string Usd(double revenue) {
    char buf[64];
    const double a = std::fabs(revenue);
    // Fixed notation is kept to a range whose text fits the buffer easily. Outside it, as for
    // 1e-07, to_chars picks the shorter form, exponent included; NaN fails both tests and goes
    // that way too.
    const bool plain = a == 0 || (a >= 1e-5 && a < 1e15);
    auto r = plain ? std::to_chars(buf, buf + sizeof buf, revenue, std::chars_format::fixed) : std::to_chars(buf, buf + sizeof buf, revenue);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : engine::fmt::ToString(revenue);
}

}  // namespace

bool AnalyticsLogger::IsValidParameterName(const std::string& name) {
    // The empty test must come first, as name[0] is read last.
    if (name.empty() || Utf16Length(name) > 100 || !IsAsciiLetter(name[0])) return false;
    // Other signs pass: "ad_unit" is valid, "level2" and "ad unit" are not.
    for (char c : name)
        if (c == ' ' || (c >= '0' && c <= '9')) return false;
    return true;
}

void AnalyticsLogger::Analytics_SendEvent_ViewAds(const engine::sdk::AdInfo& adInfo, const std::string& platform) {
    try {
        std::vector<engine::sdk::EventParameter> parameters{
            {"ad_platform", platform},
            {"ad_source", adInfo.networkName},
            {"ad_unit_name", adInfo.adUnitIdentifier},
            {"ad_format", adInfo.adFormat},
            {"value", adInfo.revenue},
            {"currency", std::string("USD")},
        };
        ++callCount1;
        engine::Log::Warning(engine::fmt::Format("C - Gọi Firebase lần thứ: {0}", callCount1));
        engine::Log::Warning("Money Firebase: " + Usd(adInfo.revenue) + " USD");
        // The two sends are not tied together: if attribution throws, the analytics event has
        // already gone out.
        engine::sdk::Sdk::Analytics().LogEvent("ad_impression", parameters);
        // the attribution source is the mediation SDK's, whichever network served the ad
        engine::sdk::AttributionAdRevenue record;
        record.source = "applovin_max_sdk";
        record.revenue = adInfo.revenue;
        record.currency = "USD";
        record.network = adInfo.networkName;
        record.adUnit = adInfo.adUnitIdentifier;
        record.placement = adInfo.networkPlacement;
        engine::sdk::Sdk::Attribution().TrackAdRevenue(record);
    } catch (const std::exception&) {
        // a report that fails is lost; what was sent stays sent
    }
}

void AnalyticsLogger::FireBaseLogEvent(const std::string& name) {
    try {
        engine::sdk::Sdk::Analytics().LogEvent(name);
        Contemplator::Log("Firebase Event", name, "Sent Successfully");
    } catch (const std::exception&) {
        Contemplator::Log("Firebase Event", name, "Failed To Sent");
    }
}

void AnalyticsLogger::FireBaseLogEvent(const std::string& name, const Parameters& parameters) {
    try {
        // All names are checked before anything is built or sent. An empty name throws and ends in
        // the failure log below, while any other bad name warns and returns.
        for (const auto& [key, value] : parameters) {
            if (key.empty()) throw std::invalid_argument("a parameter name is empty");
            if (!IsValidParameterName(key)) {
                Contemplator::W("Parameter '" + key + "' is invalid. Event not sent.");
                return;
            }
        }
        std::vector<engine::sdk::EventParameter> out;
        // Values stay strings here, so a number passed this way reaches analytics as text;
        // LogEventWithFloat sends a numeric one.
        for (const auto& [key, value] : parameters) out.push_back({key, value});
        engine::sdk::Sdk::Analytics().LogEvent(name, out);
        Contemplator::Log("Firebase Event", name, parameters, "Sent Successfully");
    } catch (const std::exception&) {
        Contemplator::Log("Firebase Event", name, parameters, "Failed To Sent");
    }
}

void AnalyticsLogger::LogEventWithFloat(const std::string& eventName, const std::string& parameterName, float value) {
    // Checks no name and catches nothing, unlike the calls above. Widening keeps the float's
    // rounding: 0.1f goes out as about 0.100000001.
    engine::sdk::Sdk::Analytics().LogEvent(eventName, {{parameterName, static_cast<double>(value)}});
}

void AnalyticsLogger::AdjustLogEvent(const std::string& eventToken) { engine::sdk::Sdk::Attribution().TrackEvent(eventToken); }

void AnalyticsLogger::AdjustTrackRevenue(const AdInfo& adInfo, const std::string& nameTypeAds) {
    const float now = engine::Time::timeF();
    // A refused record is dropped, not postponed, and does not restart the 10 seconds. As
    // lastCallTime starts at 0, a call at game time 4 is refused as well. The limit is the float
    // 0.05f widened, slightly above 0.05, so a revenue of exactly 0.05 passes.
    if (now - lastCallTime < 10 || adInfo.revenueInUSD > static_cast<double>(0.05f)) return;
    lastCallTime = now;
    ++callCount;
    engine::Log::Warning(engine::fmt::Format("C - Gọi AdjustTrackRevenue lần thứ: {0}", callCount));
    engine::Log::Warning("Money AdjustTrackRevenue: " + Usd(adInfo.revenueInUSD) + " USD");
    engine::sdk::AttributionAdRevenue record;
    record.source = "applovin_max_sdk";
    record.revenue = adInfo.revenueInUSD;
    record.currency = "USD";
    // The ad kind's text is joined to the network name with no separator, so the caller must
    // supply one if it wants it.
    record.network = adInfo.networkName + nameTypeAds;
    record.adUnit = adInfo.adUnitIdentifier;
    record.placement = adInfo.placement;
    engine::sdk::Sdk::Attribution().TrackAdRevenue(record);
}

void AnalyticsLogger::EngineCustomEvent(const std::string& name) { engine::sdk::Sdk::EngineAnalytics().CustomEvent(name); }

void AnalyticsLogger::EngineCustomEvent(const std::string& name, const nlohmann::json& eventData) {
    engine::sdk::Sdk::EngineAnalytics().CustomEvent(name, eventData);
}

engine::sdk::AdInfo AnalyticsLogger::MakeAdInfo(const std::string& networkName, const std::string& adUnitId,
                                                const std::string& adFormat, double revenue) {
    // Fields not set here, the placements among them, keep their defaults, so an attribution
    // record made from this one carries no placement of its own.
    engine::sdk::AdInfo info;
    info.networkName = networkName;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = adFormat;
    info.revenue = revenue;
    return info;
}

void AnalyticsLogger::Reset() {
    callCount = 0;
    // Zero also restarts the limit in AdjustTrackRevenue as at launch, measured from game time 0.
    lastCallTime = 0;
    callCount1 = 0;
}

}  // namespace Orvex
