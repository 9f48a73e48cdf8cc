#pragma once
// The reversi scene, registered under its catalogue name "Reversi", and its disc template.
namespace MultiplayerGames::Reversi {

// Registers the scene and its template (safe to call more than once). Play starts when the hub's
// count-down ends, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterReversi();

}  // namespace MultiplayerGames::Reversi
