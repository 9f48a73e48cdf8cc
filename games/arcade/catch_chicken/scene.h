#pragma once

namespace BriskoGames::CatchChicken {

// Registers the "CatchChicken" scene.
void RegisterCatchChicken();

}  // namespace BriskoGames::CatchChicken
