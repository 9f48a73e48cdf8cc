#pragma once
// Registers the framework dialog templates built in code: "UI/LoadingIndicatorPrefab" (a canvas
// with a filled bar "ProgressBar" and a label "Text") and "UI/MsgboxPrefab"; and points the rating
// tracker's dialog hook at UIManager::ShowRateUsDialog.
namespace Orvex {

void RegisterSceneFlowTemplates();

}  // namespace Orvex
