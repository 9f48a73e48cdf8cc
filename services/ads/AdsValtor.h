#pragma once
// The ad manager. For now only the banner state that the game life cycle drives: the ad
// manager's issue completes the class (configuration, handlers, interstitials, rewards).
#include "services/ads/AdsHandler.h"

namespace Orvex {

class AdsValtor {
public:
    AdsValtor() = delete;
    // Asks for the banner with `chooseAdMethod`; a banner already up is not asked for again.
    static void ShowBanner(AdsHandler::ChooseAdMethod chooseAdMethod);
    // Takes the banner down; nothing when none is up.
    static void HideBanner();

    // 1 while a banner is up, else 0.
    static inline int showedBanner = 0;
    // The chooser of the last banner asked for (kept so the banner handler can use it).
    static inline AdsHandler::ChooseAdMethod lastBannerChooser;
    // Test isolation.
    static void Reset();
};

}  // namespace Orvex
