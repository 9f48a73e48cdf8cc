/*
 * Routes scene changes through LoadScene, which takes the curtain lock and does the work in the
 * lock's callback. There the load goes either to a loading indicator, with the lock released at
 * once, or to a scheduled direct load that keeps the lock until it completes. Ways out of that
 * callback have to lead to Release, because a held lock makes further changes do nothing.
 */
#include "framework/sceneflow/SceneManager.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "framework/base/MessageQueue.h"
#include "framework/scheduling/Watchers.h"
#include "framework/sceneflow/LoadingIndicator.h"
#include "framework/sceneflow/LoadingNewConcept.h"
#include "framework/sceneflow/SceneConfiguration.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/settings/Statistics.h"

namespace Orvex {

namespace {
// Does nothing when the force-open timer has already emptied the lock set, as Unlock ignores a
// name that is not held.
void Release() { LoadingNewConcept::Unlock(SceneManager::kLoadingLock); }

void LoadDirect(const std::string& sceneName) {
    auto op = engine::SceneManager::LoadSceneAsync(sceneName);
    // A load that cannot start would keep the curtain closed until the force-open timer.
    if (!op) {
        Release();
        return;
    }
    op->completed.push_back([](engine::AsyncOperation&) { Release(); });
}
}  // namespace

void SceneManager::LoadScene(const std::string& sceneName, bool showLoadingScreen, bool destroyIndicatorAfterDone,
                             float delayBefore, float delayAfter, float estimatedTime, float minimumTime) {
    // The callback captures copies because it can run after the fade-in, when the caller's string
    // behind sceneName may be gone.
    LoadingNewConcept::Lock(
        [=] {
            Statistics::ReportSceneLoad(sceneName);
            if (showLoadingScreen) {
                // Without an indicator the code falls through to the direct load, so the scene
                // still changes; only delayBefore is used then.
                if (LoadingIndicator* li = UIManager::ShowLoadingIndicator()) {
                    li->LoadScene(sceneName, destroyIndicatorAfterDone, delayBefore, delayAfter, estimatedTime,
                                  minimumTime);
                    // Released right after the hand-over, so the curtain opens on the indicator
                    // and does not hide its progress during the load.
                    Release();
                    return;
                }
            }
            // The delay counts from this callback, so with a curtain the fade-in time comes on top
            // of it.
            OrvexWatcher::Schedule([sceneName] { LoadDirect(sceneName); }, delayBefore);
            // The scheduler refuses (and logs) a NaN delay; holding the lock would block every
            // scene change until the force-open timer.
            if (std::isnan(delayBefore)) Release();
        },
        kLoadingLock);
}

void SceneManager::LoadHomeScene(bool showLoadingScreen, bool destroyIndicatorAfterDone, float delayBefore,
                                 float delayAfter, float estimatedTime, float minimumTime) {
    LoadScene(SceneConfiguration::Str_HomeSceneName(), showLoadingScreen, destroyIndicatorAfterDone, delayBefore,
              delayAfter, estimatedTime, minimumTime);
}

void SceneManager::LoadShopScene(bool showLoadingScreen, bool destroyIndicatorAfterDone, float delayBefore,
                                 float delayAfter, float estimatedTime, float minimumTime) {
    LoadScene(SceneConfiguration::Str_ShopSceneName(), showLoadingScreen, destroyIndicatorAfterDone, delayBefore,
              delayAfter, estimatedTime, minimumTime);
}

void SceneManager::ReloadScene(bool showLoadingScreen, bool destroyIndicatorAfterDone, float delayBefore,
                               float delayAfter, float estimatedTime, float minimumTime) {
    // The name is read now, before the fade, so the target is the scene active at the time of the
    // call.
    LoadScene(GetActiveSceneName(), showLoadingScreen, destroyIndicatorAfterDone, delayBefore, delayAfter,
              estimatedTime, minimumTime);
}

void SceneManager::DismissLoadingIndicators() {
    MessageQueue::PushMessage(LoadingIndicator::kDismissChannel, LoadingIndicator::kDismissMessage);
}

std::string SceneManager::GetActiveSceneName() { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace Orvex
