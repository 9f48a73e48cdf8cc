/*
 * Applies the rules directly to the 8 x 8 array by walking outward from a square in eight
 * directions. InitBoard sets the starting position through PlacePiece, and PlacePiece uses the two
 * static scans to flip discs and to refresh the legal moves for whoever plays next. The scans take
 * the board and turn as arguments, so they also work on positions other than the live one.
 */
#include "games/board/reversi/rules/BoardRules.h"

#include <utility>

#include "engine/core/Log.h"

namespace MultiplayerGames::Reversi {

namespace {

bool OnBoard(int row, int column) { return row >= 0 && row < 8 && column >= 0 && column < 8; }

BoardSpace Opponent(BoardSpace mover) { return mover == BoardSpace::BLACK ? BoardSpace::WHITE : BoardSpace::BLACK; }

}  // namespace

std::vector<Move> BoardRules::GetValidMoves(const Board& board, int turnNumber) {
    const BoardSpace mover = MoverOf(turnNumber);
    const BoardSpace opponent = Opponent(mover);
    std::vector<Move> moves;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (board[row][column] != BoardSpace::EMPTY) continue;
            bool legal = false;
            // Both direction loops stop at the first capturing line, which keeps a square that
            // captures in several directions from being listed twice.
            for (int dr = -1; dr <= 1 && !legal; ++dr) {
                for (int dc = -1; dc <= 1 && !legal; ++dc) {
                    if (dr == 0 && dc == 0) continue;
                    int r = row + dr;
                    int c = column + dc;
                    if (!OnBoard(r, c) || board[r][c] != opponent) continue;
                    // The adjacent square is known to hold an opponent's disc, so the walk starts
                    // two squares out. A gap or the board's edge before a mover's disc means no
                    // capture this way.
                    for (r += dr, c += dc; OnBoard(r, c); r += dr, c += dc) {
                        if (board[r][c] == BoardSpace::EMPTY) break;
                        if (board[r][c] == mover) {
                            legal = true;
                            break;
                        }
                    }
                }
            }
            if (legal) moves.push_back({row, column});
        }
    }
    return moves;
}

std::vector<Move> BoardRules::GetPointsChangedFromMove(const Board& board, int turnNumber, int x, int y) {
    std::vector<Move> flips;
    const BoardSpace mover = MoverOf(turnNumber);
    const BoardSpace opponent = Opponent(mover);
    // The disc must already be on the board, so PlacePiece writes it before calling. Note the
    // order: x is the column and y the row.
    if (!OnBoard(y, x) || board[y][x] != mover) return flips;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr == 0 && dc == 0) continue;
            if (!OnBoard(y + dr, x + dc) || board[y + dr][x + dc] != opponent) continue;
            int steps = 1;
            while (OnBoard(y + steps * dr, x + steps * dc) && board[y + steps * dr][x + steps * dc] == opponent)
                ++steps;
            const int r = y + steps * dr;
            const int c = x + steps * dc;
            if (!OnBoard(r, c) || board[r][c] != mover) continue;
            // With the new disc in column 2, opponents in 3 and 4 and the mover in 5, steps ends
            // at 3 and columns 4 and 3 are listed, in that order.
            for (int k = steps - 1; k >= 1; --k) flips.push_back({y + k * dr, x + k * dc});
        }
    }
    return flips;
}

int BoardRules::CountDiscs(const Board& board, BoardSpace colour) {
    int n = 0;
    for (const auto& row : board)
        for (BoardSpace s : row) n += s == colour ? 1 : 0;
    return n;
}

void BoardRules::InitBoard() {
    board = Board{};
    turnNumber = 0;
    // Keeps PlacePiece from flipping discs or testing for a pass while the set-up discs go down.
    // Each placement still advances the turn, so colours alternate and turnNumber ends at 4,
    // black's turn.
    gameStarted = false;
    currentValidMoves.clear();
    lastTurnPassed = false;
    passes = 0;
    PlacePiece(3, 3);
    PlacePiece(3, 4);
    PlacePiece(4, 4);
    PlacePiece(4, 3);
    gameStarted = true;
    currentValidMoves = GetValidMoves(board, turnNumber);
}

std::vector<Move> BoardRules::PlacePiece(int x, int y) {
    std::vector<Move> flips;
    if (!OnBoard(y, x)) {
        engine::Log::Error("Reversi: a disc off the board was refused");
        return flips;
    }
    // Only the bounds have been checked; choosing a legal, empty square is up to the caller.
    const BoardSpace mover = MoverOf(turnNumber);
    board[y][x] = mover;
    lastTurnPassed = false;
    if (gameStarted) {
        flips = GetPointsChangedFromMove(board, turnNumber, x, y);
        for (const Move& m : flips) board[m.row][m.column] = mover;
        // turnNumber still names the mover here, hence the + 1 for the next side. The flips must
        // be on the board first.
        currentValidMoves = GetValidMoves(board, turnNumber + 1);
    }
    blueScore = CountDiscs(board, BoardSpace::BLACK);
    redScore = CountDiscs(board, BoardSpace::WHITE);
    ++turnNumber;
    if (gameStarted && currentValidMoves.empty()) {
        // the side to move has nothing: it passes when the mover can go on, else the game is over
        std::vector<Move> again = GetValidMoves(board, turnNumber + 1);
        // If black plays turn 4 and white has no move on turn 5, black's moves for turn 6 are
        // taken and turnNumber becomes 6. If black has none either, the list stays empty.
        if (!again.empty()) {
            currentValidMoves = std::move(again);
            ++turnNumber;
            ++passes;
            lastTurnPassed = true;
        }
    }
    return flips;
}

}  // namespace MultiplayerGames::Reversi
