#pragma once
// The asteroids scene, registered under its catalogue name "Asteroids", and its asteroid
// templates.
namespace MultiplayerGames::Asteroids {

// Registers the scene and the asteroids (safe to call more than once).
void RegisterAsteroids();

}  // namespace MultiplayerGames::Asteroids
