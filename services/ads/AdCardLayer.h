#pragma once
// What a person sees of the SDK stand-ins: a full-screen ad is a card drawn above every canvas,
// naming its kind and network, with a close button (a rewarded card also has "Watch to the end");
// the consent form is a card with its two answers; banners and medium rectangles are labelled
// boxes at their places. While a card is up it takes every pointer event, and while an ad card
// is up the time scale is held at 0 (restored when it closes), as behind a phone's full-screen ad.
#include <optional>

#include "engine/core/Math.h"

namespace Orvex {

class AdCardLayer {
public:
    // Adds the runtime hooks (idempotent). The app installs it; tests that look at cards too.
    static void Install();
    static bool installed();

    enum class Button { Close, WatchToTheEnd, Consent, DoNotConsent };
    // The button's place in screen pixels (y up) while it is drawn; none otherwise.
    static std::optional<engine::Rect> ButtonRect(Button button);
    // True while a full-screen ad card or the consent form is up.
    static bool CardUp();

    // Boxes of the visible banners and medium rectangles, in screen pixels (y up).
    static engine::Rect BannerRect();
    static engine::Rect MRecRect();
};

}  // namespace Orvex
