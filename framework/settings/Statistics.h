#pragma once
// Counts app runs and scene loads; the session counter grows once per run in which it is used.
#include <map>
#include <string>

namespace Orvex {

class Statistics {
public:
    static constexpr const char* statisticsLogKeyPrefix = "Statistics_";

    static void ReportSceneLoad(const std::string& sceneName);
    static int GetSceneLoadCountInSession(const std::string& name);
    static int GetSceneLoadCountInHistory(const std::string& sceneName);
    static int GetSessionCount();

private:
    static void EnsureInitialised();
    static std::map<std::string, int>& SceneLoadingCount();
};

}  // namespace Orvex
