#pragma once
// The spin war scene, registered under its catalogue name "SpinWar", and its bump effect.
namespace MultiplayerGames::SpinWarScene {

// Registers the scene and its template (safe to call more than once). Each bout starts when the
// hub's count-down ends, so the widget templates must be registered too.
void RegisterSpinWar();

}  // namespace MultiplayerGames::SpinWarScene
