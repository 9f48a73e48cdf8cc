#pragma once

namespace BriskoGames::DiscWar {

// Registers the "DiscWar" scene.
void RegisterDiscWar();

}  // namespace BriskoGames::DiscWar
