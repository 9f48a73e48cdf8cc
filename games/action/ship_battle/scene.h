#pragma once
// The ship battle scene, registered under its catalogue name "ShipBattle", and its bullet.
namespace MultiplayerGames::ShipBattle {

// Registers the scene and the bullet template (safe to call more than once).
void RegisterShipBattle();

}  // namespace MultiplayerGames::ShipBattle
