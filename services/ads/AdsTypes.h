#pragma once
// The ad kinds, the mediation networks and the record of one ad event.
#include <string>

namespace Orvex {

// Integer values are fixed: they key the handler map and the cool-downs.
enum class AdsType : int { Interstitial = 0, Banner = 1, Rewarded = 2, OpenApp = 3 };
enum class MediationNetwork : int { Max = 0, Admob = 1 };

const char* ToString(AdsType type);
const char* ToString(MediationNetwork network);

// One ad event. A ready-ad record carries only unitID; a revenue record carries revenue,
// network name, unit id (in adUnitIdentifier) and placement; a reward record only userReward.
struct AdInfo {
    double revenueInUSD = 0;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
    std::string unitID;
    int userReward = 0;

    static AdInfo Ready(std::string unit) {
        AdInfo i;
        i.unitID = std::move(unit);
        return i;
    }
};

}  // namespace Orvex
