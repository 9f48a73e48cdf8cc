#pragma once
// The chess screen against the engine, registered as "ChessAI" (the scene the hub loads for chess
// against the computer).

namespace Chess::Game {

// Registers the scene (safe to call more than once). The count-down needs the widget templates
// (RegisterWidgetTemplates).
void RegisterChessAI();

}  // namespace Chess::Game
