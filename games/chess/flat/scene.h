#pragma once
// The flat chess scene, registered under its catalogue name "Chess", and its cell and piece
// templates ("Chess/Cell", "Chess/Piece").
namespace MultiplayerGames::FlatChess {

// Registers the scene and its templates (safe to call more than once). The game opens with the
// hub's count-down, so the widget templates must be registered too (RegisterWidgetTemplates).
void RegisterFlatChess();

}  // namespace MultiplayerGames::FlatChess
