/*
 * Counts scene loads twice, in a map for the current run and in the settings store for all runs,
 * and numbers the runs themselves. The first call in a new settings generation clears the map and
 * raises the stored session count; later calls go straight to the counters.
 */
#include "framework/settings/Statistics.h"

#include "framework/base/Contemplator.h"
#include "framework/settings/GameSettingManager.h"

namespace Orvex {
namespace {
int g_initialisedFor = -1;

const std::string kSessionKey = std::string(Statistics::statisticsLogKeyPrefix) + "SessionCount_Total";

std::string SceneKey(const std::string& scene) { return std::string(Statistics::statisticsLogKeyPrefix) + "SceneLoadCount_" + scene; }

void EnsureDeclared(const std::string& key) {
    if (!GameSettingManager::DoesLogKeyExist(key)) GameSettingManager::DeclareLogKey(key, 0);
}
}  // namespace

std::map<std::string, int>& Statistics::SceneLoadingCount() {
    static std::map<std::string, int> counts;
    return counts;
}

void Statistics::EnsureInitialised() {
    if (g_initialisedFor == GameSettingManager::Generation()) return;
    // Recorded at once, so further calls in this run return early and the session is counted a
    // single time.
    g_initialisedFor = GameSettingManager::Generation();
    SceneLoadingCount().clear();
    EnsureDeclared(kSessionKey);
    // With 4 stored by earlier runs this gives 5; on a first run the declared 0 gives 1.
    int count = GameSettingManager::GetLogValueInInt(kSessionKey, 0) + 1;
    GameSettingManager::SetLogKeyInInt(kSessionKey, count);
    Contemplator::I("Session ID: " + std::to_string(count));
}

void Statistics::ReportSceneLoad(const std::string& sceneName) {
    EnsureInitialised();
    // A scene not seen in this run is inserted with 0 and then raised to 1.
    ++SceneLoadingCount()[sceneName];
    std::string key = SceneKey(sceneName);
    EnsureDeclared(key);
    GameSettingManager::SetLogKeyInInt(key, GameSettingManager::GetLogValueInInt(key, 0) + 1);
}

int Statistics::GetSceneLoadCountInSession(const std::string& name) {
    EnsureInitialised();
    auto it = SceneLoadingCount().find(name);
    // Uses find rather than the index operator, so asking about an unknown scene adds no entry.
    return it == SceneLoadingCount().end() ? 0 : it->second;
}

int Statistics::GetSceneLoadCountInHistory(const std::string& sceneName) {
    EnsureInitialised();
    std::string key = SceneKey(sceneName);
    EnsureDeclared(key);
    return GameSettingManager::GetLogValueInInt(key, 0);
}

int Statistics::GetSessionCount() {
    EnsureInitialised();
    return GameSettingManager::GetLogValueInInt(kSessionKey, 0);
}

}  // namespace Orvex
