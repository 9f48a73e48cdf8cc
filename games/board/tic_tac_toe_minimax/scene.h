#pragma once

namespace MultiplayerGames::TicTacToeMinimax {

// Registers the "TicTacToeMinimax" scene.
void RegisterTicTacToeMinimax();

}  // namespace MultiplayerGames::TicTacToeMinimax
