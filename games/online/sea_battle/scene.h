#pragma once

namespace MultiplayerGames::SeaBattle {

// Registers the "BattleShip" scene and its cell template.
void RegisterBattleShip();

}  // namespace MultiplayerGames::SeaBattle
