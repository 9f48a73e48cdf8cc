#pragma once
// The screen the game draws to, in pixels (y up from the bottom-left for positions).
#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct Screen {
    static inline int width = 1080;
    static inline int height = 1920;
    static inline float dpi = 420;
    static inline Rect safeArea{0, 0, 1080, 1920};
    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
    static inline bool fullScreen = false;
    static inline int sleepTimeout = 0;
    static void Set(int w, int h, float d = 420) {
        width = w;
        height = h;
        dpi = d;
        safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    }
};

}  // namespace engine
