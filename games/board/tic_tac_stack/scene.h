#pragma once
// The tic-tac-stack scene, registered under its catalogue name "TicTacStack".
namespace MultiplayerGames::TicTacStack {

// Registers the scene (safe to call more than once). Play starts when the hub's count-down
// ends, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterTicTacStack();

}  // namespace MultiplayerGames::TicTacStack
