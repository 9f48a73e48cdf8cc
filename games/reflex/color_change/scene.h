#pragma once
// The colour change scene, registered under its catalogue name "ColorChange", and its tile,
// pick-up, bullet and floating-score templates.
namespace MultiplayerGames::ColorChange {

// Registers the scene and its templates (safe to call more than once).
void RegisterColorChange();

}  // namespace MultiplayerGames::ColorChange
