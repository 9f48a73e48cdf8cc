#pragma once
// The air hockey scene, registered under its catalogue name "AirHockey".
namespace MultiplayerGames::AirHockey {

// Registers the scene (safe to call more than once). Each face-off runs the hub's count-down, so
// the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterAirHockey();

}  // namespace MultiplayerGames::AirHockey
