/*
 * Keeps the computer's own board in step with the game and gets black's reply from the search. The
 * person's move enters through setIAmove and the computer's through RecordBestMove; MirrorExtras
 * then adds the side effects listed in the move report.
 */
#include "games/chess/flat/IA.h"

#include "engine/core/Log.h"

namespace MultiplayerGames::FlatChess {

std::string IA::GetBestMove(const std::function<bool(const AIMove&)>& allowed) {
    return RecordBestMove(FindBestMove(currentState, allowed));
}

std::optional<AIMove> IA::FindBestMove(const AIBoard& board, const std::function<bool(const AIMove&)>& allowed) {
    return ChessAI::NextMove(board, -1, level, allowed);
}

std::string IA::RecordBestMove(const std::optional<AIMove>& m) {
    if (!m) return "none";
    ApplyMoveToState(currentState, m->from, m->to);
    return AIText::ConvertToAlgebraicNotation(*m);
}

void IA::setIAmove(const std::string& text) {
    AIMove m;
    if (!AIText::ParseAlgebraicNotation(text, m)) {
        engine::Log::Error("Chess: the computer cannot read the move '" + text + "'");
        return;
    }
    ApplyMoveToState(currentState, m.from, m.to);
}

void IA::MirrorExtras(const MoveReport& report, const ChessRules& rules) {
    if (!report.valid) return;
    if (report.rook != -1) ApplyMoveToState(currentState, AIText::CellOf(report.rookFrom), AIText::CellOf(report.rookTo));
    // A victim on the target square needs no clearing, as the mover's code replaces it there. En
    // passant differs: a pawn going e5 to d6 takes the one on d5.
    if (report.killed != -1 && !(rules.pieces[report.killed].cell == report.to)) {
        const AICell taken = AIText::CellOf(rules.pieces[report.killed].cell);
        currentState[taken.row][taken.column] = 0;
    }
    if (report.queen != -1) {
        const AICell q = AIText::CellOf(report.to);
        // The sign carries the colour, so a white queen is 5 and a black one -5.
        currentState[q.row][q.column] = rules.pieces[report.queen].isWhite ? 5 : -5;
    }
}

}  // namespace MultiplayerGames::FlatChess
