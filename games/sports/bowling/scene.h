#pragma once
// The bowling scene, registered under its catalogue name "Bowling".
namespace MultiplayerGames::Bowling {

// Registers the scene (safe to call more than once).
void RegisterBowling();

}  // namespace MultiplayerGames::Bowling
