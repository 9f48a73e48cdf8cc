#pragma once
// The hare and hounds scene, registered under its catalogue name "HareAndHounds".
namespace MultiplayerGames::HareAndHounds {

// Registers the scene (safe to call more than once). Play starts when the hub's count-down
// ends, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterHareAndHounds();

}  // namespace MultiplayerGames::HareAndHounds
