/*
 * Scores every position a game started by X can reach, then picks the bot's cell from those
 * scores. A board becomes a base-3 number that indexes both the scores and the visited flags. The
 * walk from the empty board gives a finished position its line score and any other the sum of its
 * successors. Both Move methods try O in each empty cell and read the entry for the result, so the
 * two board types must keep the same digits and cell order.
 */
#include "games/online/tic_tac_toe/rules/ScoreTable.h"

#include "engine/core/Random.h"

namespace MultiplayerGames::TicTacToe {

// Squares the half power and adds one factor for odd b: 3^9 is built as 1, 3, 9, 81, then 81 * 3 *
// 81 = 19683. b must not be negative, and the result must fit in 32 bits.
int32_t MathOperator::Pow(int32_t a, int32_t b) {
    if (b == 0) return 1;
    const int32_t c = Pow(a, b / 2);
    return c * (b % 2 == 1 ? a : 1) * c;
}

int32_t Rep::RepresentOnline(const OnlineBoardValues& board) {
    int32_t code = 0;
    for (const auto& row : board)
        for (TTTOnlineTrit t : row) code = code * 3 + static_cast<int32_t>(t);
    return code;
}

// The top-left cell is the highest digit: a lone X in the middle has four cells after it, so its
// code is 3^4 = 81.
int32_t Rep::Represent(const BoardValues& board) {
    int32_t code = 0;
    for (const auto& row : board)
        for (Trit t : row) code = code * 3 + static_cast<int32_t>(t);
    return code;
}

bool Rep::Verify(const BoardValues& board, Point p, Trit value) {
    // GetScore steps past the edge freely and relies on this test to turn such steps into a plain
    // mismatch.
    if (p.x < 0 || p.y < 0 || p.x >= 3 || p.y >= 3) return false;
    return board[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)] == value;
}

int32_t Rep::GetScore(const BoardValues& board) {
    // No direction has its opposite here, so a line counts once, from its first cell: X on the
    // whole top row and left column scores 2, both from the corner.
    static constexpr Point kDirections[4] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    int32_t score = 0;
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 3; ++c) {
            const Trit v = board[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (v == Trit::E) continue;
            int32_t count = 0;
            const Point at{r, c};
            for (Point d : kDirections)
                if (Verify(board, at + d, v) && Verify(board, at + d + d, v)) ++count;
            score += v == Trit::X ? count : -count;
        }
    return score;
}

void NegaMax::InitGraph(int32_t size) {
    Scores.assign(static_cast<size_t>(size), 0);
    visited.assign(static_cast<size_t>(size), false);
    visitedCount = 0;
}

void NegaMax::StartExploring(const BoardValues* board) {
    BoardValues b{};
    if (board) b = *board;
    InitGraph(MathOperator::Pow(3, 9));
    BackTrack(b, true);
}

void NegaMax::BackTrack(BoardValues& board, bool isXTurn) {
    const int32_t a = Rep::Represent(board);
    if (visited[static_cast<size_t>(a)]) return;
    visited[static_cast<size_t>(a)] = true;
    ++visitedCount;
    Scores[static_cast<size_t>(a)] = Rep::GetScore(board);
    // A line ends the game, so its score stands and nothing is played beyond it.
    if (Scores[static_cast<size_t>(a)] != 0) return;
    for (auto& row : board)
        for (Trit& cell : row) {
            if (cell != Trit::E) continue;
            cell = isXTurn ? Trit::X : Trit::O;
            const int32_t b = Rep::Represent(board);
            BackTrack(board, !isXTurn);
            // Read only after the call, which has either filled the entry or found it filled by
            // another order of the same moves.
            Scores[static_cast<size_t>(a)] += Scores[static_cast<size_t>(b)];
            cell = Trit::E;
        }
}

const NegaMax& TTTAIPlayer::Table() {
    static const NegaMax table = [] {
        NegaMax t;
        t.StartExploring(nullptr);
        return t;
    }();
    return table;
}

namespace {

NegaMax BuildTable() {
    NegaMax t;
    t.StartExploring(nullptr);
    return t;
}

// The lowest-scoring cell once O is put there; ties: a later equal cell wins half the time.
template <typename Board, typename Cell, typename Code>
Point Choose(const NegaMax& table, Board& board, Code code) {
    int32_t best = 100000000;
    Point choice{-1, -1};
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 3; ++c) {
            Cell& cell = board[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (cell != Cell::E) continue;
            cell = Cell::O;
            const int32_t s = table.Scores[static_cast<size_t>(code(board))];
            // With three tied cells the last wins half the time and the first two a quarter each.
            if (s < best || (s == best && engine::Random::value() < 0.5f)) {
                best = s;
                choice = {r, c};
            }
            cell = Cell::E;
        }
    return choice;
}

}  // namespace

Point TTTAIPlayer::Move(BoardValues& board) {
    return Choose<BoardValues, Trit>(Table(), board, [](const BoardValues& b) { return Rep::Represent(b); });
}

}  // namespace MultiplayerGames::TicTacToe

namespace MultiplayerGames {

const TicTacToe::NegaMax& TTTAIPlayer::Table() {
    static const TicTacToe::NegaMax table = TicTacToe::BuildTable();
    return table;
}

TicTacToe::Point TTTAIPlayer::Move(OnlineBoardValues& board) {
    return TicTacToe::Choose<OnlineBoardValues, TTTOnlineTrit>(
        Table(), board, [](const OnlineBoardValues& b) { return TicTacToe::Rep::RepresentOnline(b); });
}

}  // namespace MultiplayerGames
