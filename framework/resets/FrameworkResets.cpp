#include "framework/resets/FrameworkResets.h"

#include "engine/core/Runtime.h"
#include "framework/base/MessageQueue.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/sceneflow/LoadingNewConcept.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/scheduling/FrameCounter.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/touch/TouchSupporter.h"

namespace Orvex {
namespace {
void ResetFrameworkState() {
    // Touch first: stopping its routine may reach the persistent scheduler, whose instance is
    // dropped below (the runtime removes an object made meanwhile).
    TouchSupporter::Clear();
    LoadingNewConcept::Clear();
    ObjectPooler::Clear();
    UIManager::Clear();
    MessageQueue::Clear();
    GameSettingManager::ResetSession();
    FrameCounter::frameIndex = 0;
    LWatcher::instance.reset();
    OrvexWatcher::instance.reset();
    OrvexWatcher::isInBackground = false;
    OrvexWatcher::backgroundStartTime = 0;
    OrvexWatcher::backgroundTotalTime = 0;
    OrvexWatcher::GameTimer = 0;
}
}  // namespace

void RegisterFrameworkResets() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Runtime::AddResetHook(&ResetFrameworkState);
}

}  // namespace Orvex
