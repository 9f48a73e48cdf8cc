#pragma once
// Asks the ad manager for an app-open ad when the app starts and whenever it comes back from the
// background. The first trigger of the app's life is kept across scenes; later ones end at start.
#include "engine/core/Component.h"

namespace Orvex {

class OpenAppAdTrigger : public engine::Component {
public:
    static constexpr const char* kCarryKey = "OpenAppAdTrigger";

    bool runOnStart = true;
    // Scaled seconds after start; set per scene.
    float delayOnStart = 0;

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    bool carried_ = false;
};

}  // namespace Orvex
