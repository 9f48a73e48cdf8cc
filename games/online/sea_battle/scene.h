#pragma once

namespace MultiplayerGames::SeaBattle {

// Registers the "BattleShip" and "BattleShipOnline" scenes and their cell template.
void RegisterBattleShip();

}  // namespace MultiplayerGames::SeaBattle
