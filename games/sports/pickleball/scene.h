#pragma once
// The pickleball scene, registered under its catalogue name "Pickleball".
namespace MultiplayerGames::Pickleball {

// Registers the scene and its mark template (safe to call more than once). The game starts after
// the hub's count-down, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterPickleball();

}  // namespace MultiplayerGames::Pickleball
