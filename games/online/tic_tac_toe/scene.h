#pragma once

namespace MultiplayerGames::TicTacToe {

// Registers the "TicTacToe" scene.
void RegisterTicTacToe();

}  // namespace MultiplayerGames::TicTacToe
