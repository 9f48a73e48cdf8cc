#pragma once

namespace MultiplayerGames::Ludo {

// "Ludo" (and its templates) in the scene registry.
void RegisterLudo();

}  // namespace MultiplayerGames::Ludo
