/*
 * Turns a template path into a dialog on screen. The Show methods take their path from
 * SceneConfiguration and pass it to ShowDialog, which finds the template through a cache,
 * instantiates it and gives its canvas the next sorting order. That counter is shared by the
 * dialogs and returns to its base when the active scene changes, through a listener added on first
 * use.
 */
#include "framework/sceneflow/UIManager.h"

#include "engine/core/GameHold.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/base/Contemplator.h"
#include "framework/sceneflow/LoadingIndicator.h"
#include "framework/sceneflow/SceneConfiguration.h"

namespace Orvex {

namespace {
// Clear leaves this set, as the listener stays registered and a second one would be redundant.
bool g_listening = false;
}

void UIManager::EnsureListening() {
    if (g_listening) return;
    g_listening = true;
    engine::SceneManager::AddActiveSceneChanged([](engine::Scene&, engine::Scene&) { ResetMaxSortOrder(); });
}

int UIManager::GetNextSortingOrder() {
    EnsureListening();
    // Incremented before use: from the base 24575 the first dialog gets 24576 and the next 24577.
    return ++UIMaxSortOrder;
}

engine::GameObject* UIManager::ShowDialog(const std::string& resPath) {
    EnsureListening();
    // Failures are cached too, so a template registered after a failed lookup is not seen until
    // Clear.
    auto it = prefabs.find(resPath);
    if (it == prefabs.end()) {
        engine::Prefab p;
        if (engine::Templates::Has(resPath)) p = engine::Templates::Get(resPath);
        it = prefabs.emplace(resPath, std::move(p)).first;
    }
    // Tested on the cached entry, so a missing template is looked up once but warned about on
    // every call.
    if (!it->second) {
        Contemplator::W("Can't load " + resPath + " prefab.");
        return nullptr;
    }
    engine::GameObject* g = engine::Instantiate(it->second);
    if (!g) return nullptr;
    // a dialog's waits and animations go on while it holds the game (the pause dialog)
    if (!g->GetComponent<engine::KeepsTrueTime>()) g->AddComponent<engine::KeepsTrueTime>();
    if (auto* canvas = g->GetComponent<engine::Canvas>()) canvas->sortingOrder = GetNextSortingOrder();
    return g;
}

engine::GameObject* UIManager::ShowMsgBox() { return ShowDialog(SceneConfiguration::Str_MsgboxPrefabResourcePath()); }
engine::GameObject* UIManager::ShowSettingDialog() { return ShowDialog(SceneConfiguration::Str_SettingPrefabResourcePath()); }
engine::GameObject* UIManager::ShowPauseDialog() { return ShowDialog(SceneConfiguration::Str_PausePrefabResourcePath()); }
engine::GameObject* UIManager::ShowGameOverDialog() { return ShowDialog(SceneConfiguration::Str_GameOverPrefabResourcePath()); }
engine::GameObject* UIManager::ShowRateUsDialog() { return ShowDialog(SceneConfiguration::Str_RateUsPrefabResourcePath()); }

LoadingIndicator* UIManager::ShowLoadingIndicator() {
    engine::GameObject* g = ShowDialog(SceneConfiguration::Str_LoadingIndicatorResourcePath());
    if (!g) {
        Contemplator::W("Failed to load the LoadingIndicator prefab.");
        return nullptr;
    }
    auto* li = g->GetComponent<LoadingIndicator>();
    if (!li) {
        Contemplator::W("Can't find LoadingIndicator component in prefab.");
        // An instance without the component could not run the load and would stay on screen; the
        // null result makes SceneManager::LoadScene load directly.
        engine::Destroy(g);
        return nullptr;
    }
    return li;
}

void UIManager::Clear() {
    prefabs.clear();
    ResetMaxSortOrder();
}

}  // namespace Orvex
