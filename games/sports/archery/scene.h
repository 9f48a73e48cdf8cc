#pragma once
// The archery scene, registered under its catalogue name "Archery".
namespace MultiplayerGames::Archery {

// Registers the scene and its templates (safe to call more than once). The first round waits on
// the hub's count-down, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterArchery();

}  // namespace MultiplayerGames::Archery
