#pragma once
// A dialog that shows the progress of a background scene load and stays over the new scene until
// it is dismissed. At most one lives: a newer one destroys the older when it starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/base/MessageQueue.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Orvex {

class LoadingIndicator : public engine::Component, public IMessageReceiver {
public:
    static constexpr const char* kCarryKey = "LoadingIndicator";
    static constexpr const char* kDismissChannel = "LoadingIndicatorDismissChannel";
    static constexpr const char* kDismissMessage = "Dismiss";
    static constexpr float kDismissDelay = 1.25f;

    engine::Ref<engine::Image> progress;  // fill amount 0..1
    engine::Ref<engine::Text> text;       // whole percent
    bool loaded = false;

    // NaN for an indicator parameter means its default.
    void LoadScene(const std::string& sceneName, bool destroyIndicatorAfterDone, float delayBefore,
                   float delayAfter, float estimatedTime, float minimumTime);
    void Dismiss();

    void Start() override;
    void MessageArrives(const std::string& channel, const std::string& message) override;

    // The cap of the last load started by this indicator (93..99), for display checks.
    float cap() const { return cap_; }

private:
    void ShowPercent(float percent);
    static engine::Routine LoadRoutine(engine::Ref<LoadingIndicator> self, std::string sceneName, bool destroyAfter,
                                       float delayBefore, float delayAfter, float estimatedTime, float minimumTime);
    float cap_ = 0;
};

}  // namespace Orvex
