#pragma once
// Choosers that pick which ready ad unit to show. Only what the game life cycle uses so far;
// the ad manager's issue completes it.
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Orvex {

class AdsHandler {
public:
    // One ad unit that has an ad ready to show.
    struct ReadyAd {
        std::string unitID;
    };
    // Given the ready ads, the unit id to show.
    using ChooseAdMethod = std::function<std::string(const std::vector<ReadyAd>& readyAds)>;

    // Prefers the ids of its set, in the order of the ready list; otherwise a random ready unit.
    class SelectiveUnitIDChooseAdMethod {
    public:
        explicit SelectiveUnitIDChooseAdMethod(const std::vector<std::string>& unitIDs);
        std::string ChooseAdMethod(const std::vector<ReadyAd>& readyAds) const;
        // As a chooser value for the ad manager.
        AdsHandler::ChooseAdMethod AsChooser() const;
        std::set<std::string> unitID;
    };
};

}  // namespace Orvex
