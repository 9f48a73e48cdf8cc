#pragma once
// The tortoise race scene, registered under its catalogue name "TortoiseRace".
namespace MultiplayerGames::TortoiseRace {

// Registers the scene (safe to call more than once). The race waits on the hub's count-down, so
// the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterTortoiseRace();

}  // namespace MultiplayerGames::TortoiseRace
