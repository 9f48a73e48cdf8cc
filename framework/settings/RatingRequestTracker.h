#pragma once
// Records when the rating dialog was shown and the store page opened, and shows the dialog when a
// requested scene next becomes active (at most once per run).
#include <functional>
#include <set>
#include <string>

namespace Orvex {

class RatingRequestTracker {
public:
    static constexpr const char* ratingRequestTrackerLogKeyPrefix = "RatingRequestTracker_";

    static void ShowRatingDialogAtNextSceneLoad(const std::string& sceneName);
    static void ReportRatingDialogShow();
    static void ReportRatingPageRedirect();
    static int GetLastRatingDialogShowTime();
    static int GetRatingDialogShowCount();
    static int GetRatingPageRedirectCount();
    static bool shownOrRedirectedInSession();

    // Shows the rating dialog (the scene flow's UIManager.ShowRateUsDialog sets it when it
    // registers). Empty: nothing is shown.
    static std::function<void()>& showRateUsDialog();

    // The active-scene change handling (called by the scene listener; public for tests).
    static void OnActiveSceneChanged(const std::string& newSceneName);

private:
    static void EnsureInitialised();
};

}  // namespace Orvex
