/*
 * Answers what may be placed, who has a line and what the computer should consider, purely from
 * the board and stock passed in. A piece is a signed size from 1 to 3 whose sign names its side,
 * and 0 is an empty cell. The computer's evaluation tries placements on copies, so the real board
 * stays untouched.
 */
#include "games/board/tic_tac_stack/rules/TicTacStackRules.h"

#include <cstdlib>

namespace MultiplayerGames::TicTacStack {

namespace {

int Left(const Stock& stock, int size) {
    const auto it = stock.find(size);
    return it == stock.end() ? 0 : it->second;
}

// Only a strictly larger piece fits, whichever side owns the one below: 3 covers -2 or 2, but not
// -3.
bool Fits(int size, int cell, const Board& board) {
    return cell >= 0 && cell < 9 && std::abs(board[static_cast<size_t>(cell)]) < std::abs(size);
}

}  // namespace

Stock FullStock() {
    Stock s;
    for (int size : {1, 2, 3, -1, -2, -3}) s[size] = kPiecesPerSize;
    return s;
}

int CheckSign(int a, int b, int c) {
    if (a > 0 && b > 0 && c > 0) return 1;
    if (a < 0 && b < 0 && c < 0) return -1;
    return 0;
}

// Returns the sign of the first complete line in table order; line may be null and is written only
// when one is found.
int CheckWinCondition(const Board& board, std::array<int, 3>* line) {
    for (const auto& l : kLines) {
        const int sign = CheckSign(board[static_cast<size_t>(l[0])], board[static_cast<size_t>(l[1])], board[static_cast<size_t>(l[2])]);
        if (sign != 0) {
            if (line) *line = l;
            return sign;
        }
    }
    return 0;
}

bool ValidateOnTick(int size, int cell, const Board& board, int side, const Stock& stock) {
    return Left(stock, size) > 0 && side * size > 0 && Fits(size, cell, board);
}

// The mirror of ValidateOnTick: it accepts the other side's pieces, so side 1 allows -2 but not 2.
bool ValidateOnTickAI(int size, int cell, const Board& board, int side, const Stock& stock) {
    return Left(stock, size) > 0 && side * size < 0 && Fits(size, cell, board);
}

bool HasLegalPlacement(int side, const Board& board, const Stock& stock) {
    for (int cell = 0; cell < 9; ++cell)
        for (int size = 1; size <= 3; ++size)
            if (ValidateOnTick(side * size, cell, board, side, stock)) return true;
    return false;
}

ComputerChoice EvaluateComputerMoves(const Board& board, const Stock& stock, int sideToMove) {
    ComputerChoice choice;
    for (int cell = 0; cell < 9; ++cell) {
        Board copy = board;
        for (int size = 1; size <= 3; ++size) {
            if (!ValidateOnTick(size, cell, board, sideToMove, stock)) {
                // Tag 0 marks an illegal placement, which the final selection never picks.
                choice.candidates.push_back({cell, size, 0});
                continue;
            }
            copy[static_cast<size_t>(cell)] = size;
            if (CheckWinCondition(copy) > 0) {
                // A winning placement ends the search at once, leaving candidates partly filled
                // and chosenFrom empty.
                choice.win = Candidate{cell, size, 1};
                return choice;
            }
            bool opponentLine = false;
            // Looks one reply ahead: any negative piece in stock, on any cell it fits, including
            // on top of the piece just tried.
            for (int reply = 0; reply < 9 && !opponentLine; ++reply) {
                Board answer = copy;
                for (int r = -1; r >= -3 && !opponentLine; --r) {
                    if (Left(stock, r) <= 0 || !Fits(r, reply, answer)) continue;
                    answer[static_cast<size_t>(reply)] = r;
                    opponentLine = CheckWinCondition(answer) < 0;
                }
            }
            choice.candidates.push_back({cell, size, opponentLine ? -1 : 1});
        }
    }
    // Moves that give the opponent no immediate line come first; those tagged -1 are used only
    // when there are none.
    for (int tag : {1, -1}) {
        for (const Candidate& c : choice.candidates)
            if (c.tag == tag) choice.chosenFrom.push_back(c);
        if (!choice.chosenFrom.empty()) break;
    }
    return choice;
}

}  // namespace MultiplayerGames::TicTacStack
