#pragma once

namespace BriskoGames::Ridozir {

// Registers the "Ridozir" scene and its item templates.
void RegisterRidozir();

}  // namespace BriskoGames::Ridozir
