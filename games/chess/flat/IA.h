#pragma once
// The computer player's wrapper: its own board of piece codes, the person's moves mirrored into
// it from move texts ("e2e4"), and its answer. Castling's rook, en passant and promotion are
// mirrored too, so its board always equals the shown one; its answer is chosen among the moves
// legal on the shown board.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "games/chess/flat/rules/ChessAI.h"

namespace MultiplayerGames::FlatChess {

class IA : public engine::Component {
public:
    // The search depth in plies.
    static inline int level = 5;
    AIBoard currentState = AIText::InitializeDefaultBoard();

    static AIBoard InitializeDefaultBoard() { return AIText::InitializeDefaultBoard(); }
    void Setup() { currentState = InitializeDefaultBoard(); }
    // Black's move as text, applied to the computer board; "none" when there is none.
    std::string GetBestMove(const std::function<bool(const AIMove&)>& allowed = nullptr);
    // GetBestMove in two halves, so the search can run on a worker: the search of a copy of the
    // board, touching nothing else, then the answer recorded on the computer board.
    static std::optional<AIMove> FindBestMove(const AIBoard& board, const std::function<bool(const AIMove&)>& allowed);
    std::string RecordBestMove(const std::optional<AIMove>& move);
    // Applies the person's move (characters 0 to 3) to the computer board; a malformed text is
    // logged and changes nothing.
    void setIAmove(const std::string& text);
    // What the move did besides its origin and target: the rook of castling, the pawn taken en
    // passant, the queen of a promotion.
    void MirrorExtras(const MoveReport& report, const ChessRules& rules);
    static void ApplyMoveToState(AIBoard& board, AICell from, AICell to) { ChessAI::ApplyMoveToState(board, from, to); }
    static char ConvertPieceToChar(int code) { return AIText::ConvertPieceToChar(code); }
    static std::string ConvertStateToFEN(const AIBoard& board) { return AIText::ConvertStateToFEN(board); }
    std::string GetFEN() const { return ConvertStateToFEN(currentState); }
    static int DetermineTurnFromState(const AIBoard&) { return -1; }
    void Close() {}
};

}  // namespace MultiplayerGames::FlatChess
