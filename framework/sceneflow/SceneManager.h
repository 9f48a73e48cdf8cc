#pragma once
// Every change of scene: behind the curtain lock "loading", counted, then handed to a loading
// indicator or loaded in the background directly. A change while one is under way is ignored.
#include <limits>
#include <string>

namespace Orvex {

class SceneManager {
public:
    static constexpr const char* kLoadingLock = "loading";
    static constexpr float kDefault = std::numeric_limits<float>::quiet_NaN();

    static void LoadScene(const std::string& sceneName, bool showLoadingScreen, bool destroyIndicatorAfterDone = false,
                          float delayBefore = 0, float delayAfter = kDefault, float estimatedTime = kDefault,
                          float minimumTime = kDefault);
    static void LoadHomeScene(bool showLoadingScreen, bool destroyIndicatorAfterDone = false, float delayBefore = 0,
                              float delayAfter = kDefault, float estimatedTime = kDefault, float minimumTime = kDefault);
    static void LoadShopScene(bool showLoadingScreen, bool destroyIndicatorAfterDone = false, float delayBefore = 0,
                              float delayAfter = kDefault, float estimatedTime = kDefault, float minimumTime = kDefault);
    static void ReloadScene(bool showLoadingScreen, bool destroyIndicatorAfterDone = false, float delayBefore = 0,
                            float delayAfter = kDefault, float estimatedTime = kDefault, float minimumTime = kDefault);
    static void DismissLoadingIndicators();
    static std::string GetActiveSceneName();
};

}  // namespace Orvex
