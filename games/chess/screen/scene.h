#pragma once
// The chess screen against the engine, registered as "ChessAI" (the scene the hub loads for chess
// against the computer).

namespace engine {
class Camera;
}

namespace Chess::Game {

class BoardUI;

// The screen's main camera, fitting the board, and its board view with the classic theme and
// the font's pieces; the engine's viewers build their scenes from these too.
engine::Camera* BuildBoardCamera();
BoardUI* BuildBoardView();

// Registers the scene (safe to call more than once). The count-down needs the widget templates
// (RegisterWidgetTemplates).
void RegisterChessAI();

}  // namespace Chess::Game
