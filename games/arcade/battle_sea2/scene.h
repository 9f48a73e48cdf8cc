#pragma once

namespace BriskoGames::BattleSea2 {

// Registers the "BattleSea2" scene and its splash template.
void RegisterBattleSea2();

}  // namespace BriskoGames::BattleSea2
