#pragma once
// The frogs fight scene, registered under its catalogue name "FrogsFight", and its dragonfly
// templates.
namespace MultiplayerGames::FrogsFight {

// Registers the scene and its templates (safe to call more than once).
void RegisterFrogsFight();

}  // namespace MultiplayerGames::FrogsFight
