#pragma once

namespace BriskoGames::BattleSea {

// Registers the "BattleSea" scene and its ship and splash templates.
void RegisterBattleSea();

}  // namespace BriskoGames::BattleSea
