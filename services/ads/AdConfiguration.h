#pragma once
// The ad configuration, read once from the text resource "ad_config" (XML) on first use.
// The SDK key is a secret setting ("ads_sdk_key") that fills the resource's empty key element;
// it is never logged.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/AdsTypes.h"

namespace pugi {
class xml_document;
}

namespace Orvex::Configuration {

class AdConfiguration {
public:
    static constexpr const char* kResourceName = "ad_config";
    static constexpr const char* kSdkKeySetting = "ads_sdk_key";

    // The unit ids of the pair in configuration order; empty when the resource had none.
    static std::vector<std::string> GetAdIDs(MediationNetwork mediationNetwork, AdsType adsType);
    // The cool-down after a full-screen ad of that kind; 0 (with a warning) for a banner.
    static float GetFullScreenAdCoolDownAfter(AdsType adsType);
    // The non-blank inner texts of every element with that tag, in document order (untrimmed).
    static std::vector<std::string> ReadAdIDs(const pugi::xml_document& document, const std::string& tag);

    static const std::string& MaxSdkKey();
    static float afterInterstitialAdCoolDown();
    static float afterRewardedAdCoolDown();
    static float afterOpenAppAdCoolDown();

    // Reads the configuration again from the resource (tests; the app reads it once).
    static void Reload();
    // Reads from the given text instead of the resource (tests).
    static void LoadFromText(const std::string& xml);

private:
    struct Data {
        std::map<std::pair<MediationNetwork, AdsType>, std::vector<std::string>> adUnitIDs;
        std::string MaxSdkKey;
        float afterInterstitialAdCoolDown = 60;
        float afterRewardedAdCoolDown = 60;
        float afterOpenAppAdCoolDown = 60;
    };
    static Data& Get();
    static void Read(Data& data, const std::string* text);
};

}  // namespace Orvex::Configuration
