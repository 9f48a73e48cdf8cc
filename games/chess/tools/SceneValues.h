#pragma once
// The engine tools' scene values, each with the reason for it.
#include "engine/core/Math.h"

namespace Chess::Tools::SceneValues {

inline constexpr const char* kBookViewerScene = "ChessBookViewer";
inline constexpr const char* kGameViewerScene = "ChessGameViewer";
inline constexpr const char* kPerftScene = "ChessPerft";
inline constexpr const char* kMatchScene = "ChessMatch";

// The packaged book, and the perft suites and expected divide counts beside it.
inline constexpr const char* kBookResource = "chess/Book";
inline constexpr const char* kFastSuiteResource = "chess/PerftSuiteFast";
inline constexpr const char* kFullSuiteResource = "chess/PerftSuiteFull";
inline constexpr const char* kExpectedDivideResource = "chess/PerftDivideStart3";
// The single test: the start position at depth 3, divided, against its expected counts.
inline constexpr const char* kPerftFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
inline constexpr int kPerftDepth = 3;
inline constexpr bool kPerftDivide = true;

// Book arrows: thin, the most played move in strong green, the rarest in pale red.
inline constexpr float kArrowWidth = 0.1f;
inline constexpr float kArrowHeadSize = 0.1f;
inline constexpr engine::Color kMostCommonCol{0.10f, 0.70f, 0.20f, 0.85f};
inline constexpr engine::Color kRarestCol{0.90f, 0.30f, 0.30f, 0.55f};

// A short classical game to step through.
inline constexpr const char* kViewerPgn =
    "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O 9. h3 Nb8 10. d4 Nbd7";

// The match player: a fixed depth, since its search runs to its end on the main loop.
inline constexpr int kMatchDepth = 4;

// The perft log fills the screen's upper part, in a size that shows a suite's lines at once.
inline constexpr engine::Vector2 kLogSize{1000, 1500};
inline constexpr int kLogFont = 30;
// Dark, to read on the camera's light blue.
inline constexpr engine::Color kLogColour{0.05f, 0.08f, 0.16f, 1};

}  // namespace Chess::Tools::SceneValues
