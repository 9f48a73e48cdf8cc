#pragma once
// Registers the framework dialog templates built in code: "UI/LoadingIndicatorPrefab" (a canvas
// with a filled bar "ProgressBar" and a label "Text") and "UI/MsgboxPrefab".
namespace Orvex {

void RegisterSceneFlowTemplates();

}  // namespace Orvex
