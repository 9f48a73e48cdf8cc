/*
 * Combines counters kept in the settings store with state that lasts for one run: the pending
 * scene names and a flag that the dialog or page was already reached. Public calls first run a
 * lazy setup that registers the scene listener and clears the run state when the settings
 * generation changes. A scene change then uses up a matching request and may open the dialog
 * through the installed callback.
 */
#include "framework/settings/RatingRequestTracker.h"

#include "engine/core/Scene.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/utils/Supporter.h"

namespace Orvex {
namespace {
int g_initialisedFor = -1;
bool g_listening = false;
bool g_shownOrRedirected = false;
// A set, so asking twice for the same scene leaves one request.
std::set<std::string> g_requested;

std::string Key(const char* name) { return std::string(RatingRequestTracker::ratingRequestTrackerLogKeyPrefix) + name; }

int Read(const char* name) {
    std::string key = Key(name);
    // Declaring loads a value from an earlier run, so the 0 counts just when nothing was stored.
    if (!GameSettingManager::DoesLogKeyExist(key)) GameSettingManager::DeclareLogKey(key, 0);
    return GameSettingManager::GetLogValueInInt(key, 0);
}

void Write(const char* name, int value) {
    std::string key = Key(name);
    if (!GameSettingManager::DoesLogKeyExist(key)) GameSettingManager::DeclareLogKey(key, 0);
    GameSettingManager::SetLogKeyInInt(key, value);
}
}  // namespace

std::function<void()>& RatingRequestTracker::showRateUsDialog() {
    static std::function<void()> f;
    return f;
}

void RatingRequestTracker::EnsureInitialised() {
    if (!g_listening) {
        // Registered once per process: scene listeners outlive runtime resets.
        g_listening = true;
        engine::SceneManager::AddActiveSceneChanged(
            [](engine::Scene&, engine::Scene& next) { OnActiveSceneChanged(next.name()); });
    }
    // Past this point a new run has begun, and requests or flags from the previous one must not
    // leak into it.
    if (g_initialisedFor == GameSettingManager::Generation()) return;
    g_initialisedFor = GameSettingManager::Generation();
    g_shownOrRedirected = false;
    g_requested.clear();
}

void RatingRequestTracker::OnActiveSceneChanged(const std::string& newSceneName) {
    EnsureInitialised();
    auto it = g_requested.find(newSceneName);
    if (it == g_requested.end()) return;
    // Removed before the dialog opens, so the request is spent even if nothing is shown, and a new
    // request made from inside the callback survives.
    g_requested.erase(it);
    // The flag is not set here. The once-per-run rule rests on the dialog calling
    // ReportRatingDialogShow.
    if (!g_shownOrRedirected && showRateUsDialog()) showRateUsDialog()();
}

void RatingRequestTracker::ShowRatingDialogAtNextSceneLoad(const std::string& sceneName) {
    EnsureInitialised();
    g_requested.insert(sceneName);
}

void RatingRequestTracker::ReportRatingDialogShow() {
    EnsureInitialised();
    g_shownOrRedirected = true;
    Write("LastRatingDialogShowTime", Supporter::GetCurrentUTCTimeInSeconds());
    Write("RatingDialogShowCount", Read("RatingDialogShowCount") + 1);
}

void RatingRequestTracker::ReportRatingPageRedirect() {
    EnsureInitialised();
    g_shownOrRedirected = true;
    Write("RatingPageRedirectCount", Read("RatingPageRedirectCount") + 1);
}

int RatingRequestTracker::GetLastRatingDialogShowTime() {
    EnsureInitialised();
    return Read("LastRatingDialogShowTime");
}

int RatingRequestTracker::GetRatingDialogShowCount() {
    EnsureInitialised();
    return Read("RatingDialogShowCount");
}

int RatingRequestTracker::GetRatingPageRedirectCount() {
    EnsureInitialised();
    return Read("RatingPageRedirectCount");
}

bool RatingRequestTracker::shownOrRedirectedInSession() {
    EnsureInitialised();
    return g_shownOrRedirected;
}

}  // namespace Orvex
