#pragma once
// The racing cars scene, registered under its catalogue name "RacingCars".
namespace MultiplayerGames::RacingCars {

// Registers the scene and its environments (safe to call more than once). The race waits on the
// hub's count-down, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterRacingCars();

}  // namespace MultiplayerGames::RacingCars
