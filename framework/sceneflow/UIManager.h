#pragma once
// Opens dialogs from templates, each drawn above the ones before it; the drawing order starts
// again after every change of the active scene.
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace Orvex {

class LoadingIndicator;

class UIManager {
public:
    static constexpr int kBaseSortOrder = 24575;

    // Templates by path; a path that failed is remembered as an empty template.
    static inline std::map<std::string, engine::Prefab> prefabs;
    static inline int UIMaxSortOrder = kBaseSortOrder;

    // A copy of the template in the active scene, its canvas given the next order and its time
    // kept true while a dialog holds the game (engine::KeepsTrueTime); null when the template is
    // missing (warned).
    static engine::GameObject* ShowDialog(const std::string& resPath);
    static engine::GameObject* ShowMsgBox();
    static engine::GameObject* ShowSettingDialog();
    static engine::GameObject* ShowPauseDialog();
    static engine::GameObject* ShowGameOverDialog();
    static engine::GameObject* ShowRateUsDialog();
    static LoadingIndicator* ShowLoadingIndicator();

    static int GetNextSortingOrder();
    static void ResetMaxSortOrder() { UIMaxSortOrder = kBaseSortOrder; }

    // Test isolation: forgets the cached templates and the counter.
    static void Clear();

private:
    static void EnsureListening();
};

}  // namespace Orvex
