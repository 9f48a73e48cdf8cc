#pragma once
// The engine's tool scenes: "ChessBookViewer", "ChessGameViewer", "ChessPerft", "ChessMatch".
// The program registers them in development builds only; they are never in the catalogue.

namespace Chess::Tools {

void RegisterChessTools();

}  // namespace Chess::Tools
