/*
 * NextMove tries each root move on a copied board and scores it with Minimax, which recurses with
 * the sides swapped until the depth runs out. Turn 1 maximises and -1 minimises. Moves and values
 * come from ChessAI itself, so comparing choices tests the search alone.
 */
#pragma once
// A plain transcription of the computer's search, for comparing choices: a fresh board per
// node, fresh move lists, the full window for every root move, the first of equals.
#include <climits>
#include <optional>
#include <vector>

#include "games/chess/flat/rules/ChessAI.h"

namespace literal {

using MultiplayerGames::FlatChess::AIBoard;
using MultiplayerGames::FlatChess::AIMove;
using MultiplayerGames::FlatChess::ChessAI;

inline int Minimax(const AIBoard& board, int depth, int alpha, int beta, int turn) {
    // At level 3 for black, leaves are three plies down and evaluated with turn 1.
    if (depth == 0) return ChessAI::EvaluateBoard(board, turn);
    const std::vector<AIMove> moves = ChessAI::GenerateAllPossibleMoves(board, turn);
    if (turn == 1) {
        // Returned unchanged when the side has no moves, the worst value for it.
        int best = INT_MIN;
        for (const AIMove& m : moves) {
            AIBoard copy = ChessAI::CopyBoard(board);
            ChessAI::ApplyMoveToState(copy, m.from, m.to);
            const int v = Minimax(copy, depth - 1, alpha, beta, -1);
            if (v > best) best = v;
            if (best > alpha) alpha = best;
            // If beta is 3 and a move here gives 5, the minimising parent already has better, so
            // the rest are skipped.
            if (alpha >= beta) break;
        }
        return best;
    }
    int best = INT_MAX;
    for (const AIMove& m : moves) {
        AIBoard copy = ChessAI::CopyBoard(board);
        ChessAI::ApplyMoveToState(copy, m.from, m.to);
        const int v = Minimax(copy, depth - 1, alpha, beta, 1);
        if (v < best) best = v;
        if (best < beta) beta = best;
        if (beta <= alpha) break;
    }
    return best;
}

inline std::optional<AIMove> NextMove(const AIBoard& board, int turn, int level) {
    std::optional<AIMove> chosen;
    int best = turn == -1 ? INT_MAX : INT_MIN;
    for (const AIMove& m : ChessAI::GenerateAllPossibleMoves(board, turn)) {
        AIBoard copy = ChessAI::CopyBoard(board);
        ChessAI::ApplyMoveToState(copy, m.from, m.to);
        // Level must be at least 1, since a negative depth never meets the zero test.
        const int v = Minimax(copy, level - 1, INT_MIN, INT_MAX, -turn);
        // A move scoring exactly the starting extreme is not chosen, so the result can be empty
        // even with moves.
        if (turn == -1 ? v < best : v > best) {
            best = v;
            chosen = m;
        }
    }
    return chosen;
}

}  // namespace literal
