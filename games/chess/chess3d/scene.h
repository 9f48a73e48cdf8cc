#pragma once

namespace MultiplayerGames::Chess3D {

// Registers the "Chess3D" scene and its piece, hint and effect templates.
void RegisterChess3D();

}  // namespace MultiplayerGames::Chess3D
