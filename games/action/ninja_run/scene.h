#pragma once
// The ninja run scene, registered under its catalogue name "NinjaRun".
namespace MultiplayerGames::NinjaRun {

// Registers the scene (safe to call more than once). Play starts when the hub's count-down
// ends, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterNinjaRun();

}  // namespace MultiplayerGames::NinjaRun
