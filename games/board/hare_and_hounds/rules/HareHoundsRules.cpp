/*
 * Implements the game's rules and the computer's move search as functions that keep no state
 * between calls. ValidateMove is the single test of legality: the search and HasLegalMove both
 * enumerate the neighbour table through it. PerformBestMove plays each legal move on a copy, calls
 * itself for the other side and averages the replies, and ChooseMove then picks from those scores.
 * Outcome combines the win test, the blocked side and the move limit.
 */
#include "games/board/hare_and_hounds/rules/HareHoundsRules.h"

#include "engine/core/Random.h"

namespace MultiplayerGames::HareAndHounds {

Board StartBoard() {
    Board b{};
    b[0] = b[1] = b[3] = kHounds;
    b[10] = kHare;
    return b;
}

const MovableList& ClassicMovableList() {
    // Lists each line from both ends, because ValidateMove looks only in the list of the from
    // point. Order matters too: ChooseMove keeps the first of equal scores.
    static const MovableList list = {
        {1, 2, 3},           // 0
        {0, 2, 4, 5},        // 1
        {0, 1, 3, 5},        // 2
        {0, 2, 5, 6},        // 3
        {1, 5, 7},           // 4
        {1, 2, 3, 4, 6, 7, 8, 9},  // 5
        {3, 5, 9},           // 6
        {4, 5, 8, 10},       // 7
        {5, 7, 9, 10},       // 8
        {5, 6, 8, 10},       // 9
        {7, 8, 9},           // 10
    };
    return list;
}

int GetLayerFromIndex(int index) { return (index + 2) / 3; }

namespace {
bool OnBoard(int p) { return p >= 0 && p < kPoints; }
}  // namespace

bool ValidateMove(int from, int to, int side, const Board& board, const MovableList& movable) {
    if (!OnBoard(from) || !OnBoard(to) || static_cast<size_t>(from) >= movable.size()) return false;
    if (board[static_cast<size_t>(from)] != side) return false;
    if (board[static_cast<size_t>(to)] != 0) return false;
    // Sideways is allowed: a hound may go 1 to 2 (layer 1 to 1), but not 5 to 3 (layer 2 to 1).
    if (side >= kHounds && GetLayerFromIndex(to) < GetLayerFromIndex(from)) return false;
    for (int n : movable[static_cast<size_t>(from)])
        if (n == to) return true;
    return false;
}

void PerformMove(int from, int to, Board& board) {
    if (!OnBoard(from) || !OnBoard(to)) return;
    board[static_cast<size_t>(to)] = board[static_cast<size_t>(from)];
    board[static_cast<size_t>(from)] = 0;
}

int CheckWinCondition(const Board& board) {
    // Tested before the hare's position, so this result stands wherever the hare is.
    if (board[7] == kHounds && board[8] == kHounds && board[9] == kHounds) return 1;
    int hindmost = -1, hare = -1;
    for (int i = 0; i < kPoints; ++i) {
        // Layers never fall as the index rises, so the first hound found is in the rearmost
        // column.
        if (board[static_cast<size_t>(i)] == kHounds && hindmost < 0) hindmost = i;
        if (board[static_cast<size_t>(i)] == kHare) hare = i;
    }
    if (hindmost >= 0 && hare >= 0 && GetLayerFromIndex(hare) <= GetLayerFromIndex(hindmost)) return -1;
    return 0;
}

std::vector<Int3> PerformBestMove(int depth, int side, const Board& board, const MovableList& movable) {
    std::vector<Int3> moves;
    for (int from = 0; from < kPoints && static_cast<size_t>(from) < movable.size(); ++from)
        for (int to : movable[static_cast<size_t>(from)])
            if (ValidateMove(from, to, side, board, movable)) moves.push_back({from, to, 0});
    for (Int3& m : moves) {
        Board copy = board;
        PerformMove(m.x, m.y, copy);
        const int r = CheckWinCondition(copy);
        if (depth >= 1 && r == 0) {
            const std::vector<Int3> replies = PerformBestMove(depth - 1, -side, copy, movable);
            int sum = 0;
            for (const Int3& reply : replies) sum += reply.z;
            m.z = replies.empty() ? 0 : sum / static_cast<int>(replies.size());
        } else {
            m.z = 20 * r - depth;
        }
    }
    return moves;
}

int ChooseMove(const std::vector<Int3>& scored, int side) {
    if (scored.empty()) return -1;
    int best = -1, bestValue = 0;
    for (size_t i = 0; i < scored.size(); ++i) {
        const int value = side == kHounds ? scored[i].z : -scored[i].z;
        // Strictly greater keeps the earliest of equals: scores 3, 7, 7 give the hounds index 1.
        if (value >= 0 && (best < 0 || value > bestValue)) {
            best = static_cast<int>(i);
            bestValue = value;
        }
    }
    if (best >= 0) return best;
    return engine::Random::Range(0, static_cast<int>(scored.size()));
}

bool HasLegalMove(int side, const Board& board, const MovableList& movable) {
    for (int from = 0; from < kPoints && static_cast<size_t>(from) < movable.size(); ++from)
        for (int to : movable[static_cast<size_t>(from)])
            if (ValidateMove(from, to, side, board, movable)) return true;
    return false;
}

int Outcome(const Board& board, int sideToMove, int moves, const MovableList& movable) {
    // The order decides ties: a trap completed on move 50 counts for the hounds, not as an escape.
    if (const int r = CheckWinCondition(board)) return r;
    if (!HasLegalMove(sideToMove, board, movable)) return -sideToMove;
    if (moves >= kMoveLimit) return kHare;
    return 0;
}

}  // namespace MultiplayerGames::HareAndHounds
