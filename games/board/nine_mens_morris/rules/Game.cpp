/*
 * Keeps one position and derives from it the legal moves and the end of the game. Move checks a
 * move, writes the board and the counts, passes the turn and rebuilds AvailableMoves; IsGameOver
 * and Winner read that list, so it has to match the board and the side to move. The list itself
 * comes from IsValidFromTo and WillHaveMill. Successors turns each listed move into a child
 * position through the private constructor, which ends in the same Move.
 */
#include "games/board/nine_mens_morris/rules/Game.h"

namespace MultiplayerGames::NineMensMorris {

// Expects `to` to be a real point, as IsValidFromTo ensures before calling, since -1 in the table
// marks an unused place.
bool Game::IsAdjacent(int from, int to) {
    if (from < 0 || from >= kPoints) return false;
    for (int n : adjacent[static_cast<size_t>(from)])
        if (n == to) return true;
    return false;
}

// An empty move list means a lost game for the side to move, so even the starting position needs
// its list filled.
Game::Game() { AvailableMoves = CalculateAvailableMoves(); }

bool Game::StonesShort() const {
    // Both hands must be empty first, because every game starts with fewer than three stones on
    // the board.
    return AvailableStones[0] == 0 && AvailableStones[1] == 0 && (StonesOnBoard[0] < 3 || StonesOnBoard[1] < 3);
}

bool Game::IsGameOver() const { return AvailableMoves.empty() || StonesShort() || IsDraw(); }

int Game::Winner() const {
    // Tested first: a side that cannot move loses, however many stones it has.
    if (AvailableMoves.empty()) return OtherPlayer();
    if (!StonesShort()) return 0;
    const int one = AvailableStones[0] + StonesOnBoard[0];
    const int two = AvailableStones[1] + StonesOnBoard[1];
    return one > two ? 1 : 2;
}

bool Game::IsValidFromTo(int from, int to) const {
    if (to < 0 || to >= kPoints || from < -1 || from >= kPoints || from == to) return false;
    if (Board[static_cast<size_t>(to)] != 0) return false;
    const size_t mover = static_cast<size_t>(CurrentPlayer - 1);
    // Placing is settled here, before `from` is used as an index into Board. The next line then
    // keeps stones on the board fixed until the hand is empty.
    if (from == -1) return AvailableStones[mover] > 0;
    if (AvailableStones[mover] > 0) return false;
    if (Board[static_cast<size_t>(from)] != CurrentPlayer) return false;
    // with three stones left a side flies to any empty point
    return StonesOnBoard[mover] < 4 || IsAdjacent(from, to);
}

bool Game::IsValid(const MoveNineMen& move) const {
    if (!IsValidFromTo(move.From, move.To)) return false;
    if (move.Remove == -1) return true;
    return move.Remove >= 0 && move.Remove < kPoints && Board[static_cast<size_t>(move.Remove)] == OtherPlayer();
}

void Game::Move(const MoveNineMen& move) {
    if (!IsValid(move)) return;
    const size_t mover = static_cast<size_t>(CurrentPlayer - 1);
    Board[static_cast<size_t>(move.To)] = CurrentPlayer;
    if (move.From == -1) {
        --AvailableStones[mover];
        ++StonesOnBoard[mover];
    } else {
        Board[static_cast<size_t>(move.From)] = 0;
    }
    if (move.Remove != -1) {
        // The owner is read before the point is cleared below; a stone of player 2 gives index 1.
        const size_t taken = static_cast<size_t>(Board[static_cast<size_t>(move.Remove)] - 1);
        --StonesOnBoard[taken];
        Board[static_cast<size_t>(move.Remove)] = 0;
    }
    // the count runs in the moving phase only, and a mill starts it again
    if (move.From == -1 || HasMill(move.To))
        MovesWithoutMill = 0;
    else
        ++MovesWithoutMill;
    LastMove = move;
    // The turn passes before the list is made, because CalculateAvailableMoves lists moves for
    // CurrentPlayer.
    CurrentPlayer = OtherPlayer();
    AvailableMoves = CalculateAvailableMoves();
}

bool Game::HasMillOn(const std::array<int, kPoints>& board, int pos) {
    if (pos < 0 || pos >= kPoints) return false;
    const int v = board[static_cast<size_t>(pos)];
    for (const auto& m : mills) {
        if (m[0] != pos && m[1] != pos && m[2] != pos) continue;
        if (board[static_cast<size_t>(m[0])] == v && board[static_cast<size_t>(m[1])] == v &&
            board[static_cast<size_t>(m[2])] == v)
            return true;
    }
    return false;
}

bool Game::HasMill(int pos) const { return HasMillOn(Board, pos); }

bool Game::WillHaveMill(int from, int to) const {
    if (to < 0 || to >= kPoints || from < -1 || from >= kPoints) return false;
    // tested on a copy, so positions shared between threads are never written
    std::array<int, kPoints> after = Board;
    // The old point is emptied so that the moving stone is not counted twice. With stones on 0 and
    // 1, sliding 1 to 2 would otherwise look like the mill 0-1-2.
    if (from != -1) after[static_cast<size_t>(from)] = 0;
    after[static_cast<size_t>(to)] = CurrentPlayer;
    return HasMillOn(after, to);
}

std::vector<MoveNineMen> Game::CalculateAvailableMoves() const {
    std::vector<MoveNineMen> moves;
    const int other = OtherPlayer();
    // the opponent's stones outside mills; the mover's stone cannot change those mills
    std::vector<int> removable;
    for (int r = 0; r < kPoints; ++r)
        if (Board[static_cast<size_t>(r)] == other && CanRemove(r)) removable.push_back(r);
    // the sources worth testing: the hand while it holds stones, else the mover's own stones
    std::vector<int> sources;
    if (AvailableStones[static_cast<size_t>(CurrentPlayer - 1)] > 0) {
        sources.push_back(-1);
    } else {
        for (int p = 0; p < kPoints; ++p)
            if (Board[static_cast<size_t>(p)] == CurrentPlayer) sources.push_back(p);
    }
    for (int to = 0; to < kPoints; ++to) {
        if (Board[static_cast<size_t>(to)] != 0) continue;
        for (int from : sources) {
            if (!IsValidFromTo(from, to)) continue;
            if (WillHaveMill(from, to) && !removable.empty()) {
                // Each choice of stone to take is a move of its own: closing a mill with three
                // removable stones adds three moves for the same `to` and `from`.
                for (int r : removable) moves.push_back({to, from, r});
            } else {
                moves.push_back({to, from, -1});
            }
        }
    }
    return moves;
}

Game::Game(const Game& parent, const MoveNineMen& move)
    : Board(parent.Board),
      StonesOnBoard(parent.StonesOnBoard),
      AvailableStones(parent.AvailableStones),
      LastMove(parent.LastMove),
      CurrentPlayer(parent.CurrentPlayer),
      MovesWithoutMill(parent.MovesWithoutMill) {
    // the parent's move list is needed only for validity, which the parent's position decides
    if (!parent.IsValid(move)) {
        // Move does not run here, so the list has to be copied; left empty, it would read as a
        // finished game.
        AvailableMoves = parent.AvailableMoves;
        return;
    }
    Move(move);
}

Game Game::Successors::operator[](size_t i) const { return Game(*parent_, parent_->AvailableMoves[i]); }

}  // namespace MultiplayerGames::NineMensMorris
