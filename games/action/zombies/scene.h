#pragma once
// The zombies scene, registered under its catalogue name "Zombies", with its zombie and bullet
// templates.
namespace MultiplayerGames::Zombies {

// Registers the scene and its templates (safe to call more than once).
void RegisterZombies();

}  // namespace MultiplayerGames::Zombies
