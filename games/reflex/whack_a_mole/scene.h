#pragma once
// The whack-a-mole scene, registered under its catalogue name "WhackAMole".
namespace MultiplayerGames::WhackAMole {

// Registers the scene and the moles' templates (safe to call more than once).
void RegisterWhackAMole();

}  // namespace MultiplayerGames::WhackAMole
