/*
 * Checks the computer players against the rules engine, from their weight table and evaluation up
 * to whole games. Positions come from text pictures, seeded random play or a fixed game that
 * contains a pass, and the side to move follows from the parity of a turn number: even is black,
 * odd is white. Where no turn is given, the disc count stands in for it, which agrees only while
 * the passes made are even in number. The searches are compared with each other, with recorded
 * choices and with a simple reference search, so both values and tie-breaking are pinned.
 */
#include "games/board/reversi/rules/AIScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/games/board/reversi/rules/BoardPicture.h"

namespace MultiplayerGames::Reversi {
namespace {

// Used as the root window (-kInf, kInf): nothing can be cut off against the starting bounds, so
// the alpha-beta root value is exact and can be compared with a full-width search.
constexpr float kInf = std::numeric_limits<float>::infinity();
const char* const kPlayerNames[] = {"NegamaxAI", "NegamaxABAI", "RandomAI"};

const std::vector<std::string> kStart = {
    "........", "........", "........", "...XO...", "...OX...", "........", "........", "........",
};
// Black to move (two discs); its only move is (0, 2).
const std::vector<std::string> kOneMove = {
    "XO......", "........", "........", "........", "........", "........", "........", "........",
};
// Black to move; nobody can move.
const std::vector<std::string> kNobodyMoves = {
    "X.......", "........", "........", "........", "........", "........", "........", ".......O",
};

// The board after `moves` uniformly random moves from the start (fewer if the game ends first).
Board RandomPosition(int moves, uint32_t seed) {
    // Seeding here makes the position depend only on the two arguments. It also resets the shared
    // generator, so a test that needs its own random sequence must seed again after calling this
    // function.
    engine::Random::InitState(seed);
    BoardRules rules;
    rules.InitBoard();
    RandomAI random;
    // The loop also ends on an empty move list, which is how the rules report that the game is
    // over. The returned board may therefore hold fewer than 4 + moves discs.
    for (int i = 0; i < moves && !rules.currentValidMoves.empty(); ++i) {
        const Move m = random.makeMove(rules.currentValidMoves, rules.board);
        rules.PlacePiece(m.column, m.row);
    }
    return rules.board;
}

TEST(ReversiPlayerTest, WeightsAreSymmetric) {
    const auto& w = NegamaxAI::spaceValues;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // The two mirror checks and the transpose check together cover all eight symmetries of
            // the square. The few values checked after the loops therefore stand for their images
            // too: 100 at [0][2] also fixes [2][0], [0][5] and [7][5].
            EXPECT_EQ(w[r][c], w[7 - r][c]) << r << "," << c;
            EXPECT_EQ(w[r][c], w[r][7 - c]) << r << "," << c;
            EXPECT_EQ(w[r][c], w[c][r]) << r << "," << c;
        }
    }
    EXPECT_EQ(w[0][0], 999);
    EXPECT_EQ(w[1][1], 0);
    EXPECT_EQ(w[0][2], 100);
    EXPECT_EQ(w[2][1], 6);
}

TEST(ReversiPlayerTest, Evaluation) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        int turnNumber;
        float expected;
    };
    // The expected values combine the disc weights, seen from the side to move, with a cost of 10
    // for each reply open to the opponent. At the start the weights cancel and white has four
    // replies, giving -40. With white to move against the corner, the result is -999 - 10 = -1009.
    const Case cases[] = {
        {"start: middle weights cancel, white has four replies", kStart, 4, -40.0f},
        {"black's corner, white cannot reply", kOneMove, 2, 999.0f},
        {"white to move against the corner, black has one reply", kOneMove, 3, -1009.0f},
        {"corners cancel", kNobodyMoves, 2, 0.0f},
    };
    NegamaxAI ai;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ai.staticEvaluationFunction(BoardFromPicture(c.picture), c.turnNumber), c.expected);
    }
}

TEST(ReversiPlayerTest, CreatedByClassName) {
    for (const char* name : kPlayerNames) EXPECT_NE(CreateAIScript(name), nullptr) << name;
    // The object made by the factory lives until the end of the full expression, so the raw
    // pointer from get() may be compared here but must not be kept.
    EXPECT_NE(dynamic_cast<NegamaxABAI*>(CreateAIScript("NegamaxABAI").get()), nullptr);
    // This null result is what tells the plain player from the alpha-beta one; a non-null check
    // alone would also pass for a derived class.
    EXPECT_EQ(dynamic_cast<NegamaxABAI*>(CreateAIScript("NegamaxAI").get()), nullptr);
    EXPECT_NE(dynamic_cast<NegamaxAI*>(CreateAIScript("NegamaxAI").get()), nullptr);
    EXPECT_NE(dynamic_cast<RandomAI*>(CreateAIScript("RandomAI").get()), nullptr);
    // The capture has to exist before the failing calls, or their error lines would be missed.
    // Names are matched with case, so "negamaxai" gives null and an error rather than a player.
    engine::LogCapture log;
    for (const char* unknown : {"negamaxai", "AIScript", ""}) EXPECT_EQ(CreateAIScript(unknown), nullptr) << unknown;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no computer player class named negamaxai"));
}

TEST(ReversiPlayerTest, EveryPlayerReturnsALegalMoveAndLeavesTheBoard) {
    struct Position {
        const char* name;
        Board board;
    };
    const Position positions[] = {
        {"start", BoardFromPicture(kStart)},
        {"white's reply", RandomPosition(1, 3)},
        {"opening", RandomPosition(8, 5)},
        {"middle game", RandomPosition(24, 7)},
        {"one legal move", BoardFromPicture(kOneMove)},
        {"no legal move", BoardFromPicture(kNobodyMoves)},
    };
    // Building the table above reseeded the generator through RandomPosition, so it is seeded
    // again here to give the players a sequence of their own.
    engine::Random::InitState(11);
    for (const char* name : kPlayerNames) {
        for (const Position& p : positions) {
            SCOPED_TRACE(std::string(name) + " / " + p.name);
            // A new player for each position keeps anything a player might remember from one
            // search out of the next.
            auto player = CreateAIScript(name);
            // The disc count serves as the turn number: the start has 4 discs, so the list is
            // black's, and after one random move there are 5, so it is white's.
            const std::vector<Move> legal = BoardRules::GetValidMoves(p.board, DiscsOn(p.board));
            const Board copy = p.board;
            const Move move = player->makeMove(legal, copy);
            EXPECT_EQ(copy, p.board);
            // With no legal move a player must return kNoMove, and not a square that merely looks
            // valid. The last position reaches this branch, with one disc of each colour in
            // opposite corners.
            if (legal.empty()) {
                EXPECT_EQ(move, kNoMove);
            } else {
                EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end());
            }
            if (legal.size() == 1) {
                EXPECT_EQ(move, legal.front());
            }
        }
    }
}

TEST(ReversiPlayerTest, EqualScoresGoToTheFirstMoveInRowOrder) {
    // The four opening moves are mirror images of each other.
    const Board start = BoardFromPicture(kStart);
    // The 4 is the turn number, equal to the disc count at the start, so the moves are black's.
    const std::vector<Move> legal = BoardRules::GetValidMoves(start, 4);
    NegamaxAI negamax;
    NegamaxABAI alphaBeta;
    // Moves are written row first, so {2, 4} is row 2, column 4. The other three openings, {3, 5},
    // {4, 2} and {5, 3}, score the same, and a later equal score must not replace the first.
    EXPECT_EQ(negamax.makeMove(legal, start), (Move{2, 4}));
    EXPECT_EQ(alphaBeta.makeMove(legal, start), (Move{2, 4}));
}

TEST(ReversiPlayerTest, AlphaBetaMatchesFullWidthDepthFive) {
    NegamaxAI fullWidth;
    // Raising the plain search to the alpha-beta depth makes the two values comparable. The
    // depthFour player keeps its default depth as a contrast.
    fullWidth.maxDepth = NegamaxABAI::MaxDepth;
    NegamaxAI depthFour;
    NegamaxABAI alphaBeta;
    bool depthMatters = false;
    for (const auto& [moves, seed] : std::vector<std::pair<int, uint32_t>>{{0, 1}, {3, 2}, {6, 3}, {10, 4}}) {
        SCOPED_TRACE(moves);
        const Board board = RandomPosition(moves, seed);
        const auto pruned = alphaBeta.NegamaxABFunction(board, 0, -kInf, kInf);
        EXPECT_EQ(pruned.first, fullWidth.NegamaxFunction(board, 0).first);
        // Guards the comparison itself: if the shallower search gave the same value for all four
        // positions, a wrong depth in the alpha-beta search could go unnoticed.
        if (depthFour.NegamaxFunction(board, 0).first != pruned.first) depthMatters = true;
    }
    EXPECT_TRUE(depthMatters);
}

// Positions from seeded random games (opening to late middle game, black or white to move) with
// the move and value the alpha-beta player chose before its search was made faster. Each row is
// a board of 64 squares, row 0 first: 'X' black, 'O' white, '.' empty.
struct Recorded {
    const char* squares;
    // Row first, then column, both counted from 0.
    Move move;
    // Seen from the side to move, so a negative value means the mover stands worse even after its
    // best move.
    float value;
};
// The side to move comes from the disc count. The first entry has 10 discs, so black moves. Its
// choice {5, 5} is an empty square whose diagonal runs over white at row 4, column 4 to black at
// row 3, column 3.
const Recorded kRecordedChoices[] = {
    {"...........................XO....OOOO....X.XX........X..........", {5, 5}, 164.0f},
    {"..........X........XX.....XXX...XXOXOO...O.XX...O....X..........", {2, 2}, 106.0f},
    {".OX.X...O.XXXXX.O.XXO..OOXOOX.O.OOOXOX..OOXXOOX.O.XO.O....XO..O.", {0, 0}, 2684.0f},
    {"XXX.X.O.O.XXXXX.O.XXX.XOOXOOOOOOOOOOOOOOOXXOXOXOOXXXOXXX.OOO.OO.", {7, 0}, 1359.0f},
    {"..........................OOO.....XXX...........................", {2, 2}, 98.0f},
    {".................X...X....XOX.....OOOOO..O..X.X.....X...........", {5, 2}, 150.0f},
    {"....X...O.O.X....OO.XOO...OXXXXX.XXOXOXO.X.XXXOOX.X.XOX..X.XXX..", {7, 7}, 1003.0f},
    {"..O.X...OXOOX.X..OOOOXX...OOXOXXXXXXOOXOXXXXXOXOX.X.XXX..X.XXXXO", {7, 2}, 2853.0f},
    {"...................O.......OXX.....OX...........................", {5, 2}, 100.0f},
    {".........XXXX..XXXXX.OXO.XOOXX....XXXO.....XXOX.................", {0, 7}, 2142.0f},
    {"X.X...XOXXXXOX.OXOXXXOOOXXOOOXOOX.XXOXO....XOOX...X.O.XO.X......", {0, 4}, -539.0f},
    {"XOXXX.XOXOXXXX.OXXXOXOOOXXOOOXOOXOXXOXO.OOOXOOX...O.X.OO.XO..X.O", {7, 3}, -1488.0f},
    {"...........................XXX.....OX...........................", {2, 3}, 82.0f},
    {"........O.XO....OO.X....OOOOXOO.XXXXXX.......O..................", {0, 0}, 1407.0f},
    {"..OO....O.OOXXO.OO.OOXXXOOOOXXX.OOOOXXOXO..XXOX...XO...X...O....", {3, 7}, 914.0f},
    {"OOOOOO..OOOOXXXXOOOOXOXXOOOXXOX.OOXOXXXXOX.XXOXOX.XX.OOO.XXO...O", {7, 4}, -4332.0f},
    {"...........................XO.....XOX.....O.....................", {5, 3}, 108.0f},
    {"........O.OO.....OXO......OOO....XXOOO..OXXO.....XOOO....OX.....", {7, 0}, 1177.0f},
    {"........O.OO..X..OOO.X..XXXXXX..OOOXXX..OOXO.X...OOOO....OOOX...", {0, 7}, 212.0f},
    {".OX.OO.OOOOXOOXXOOOOXO..OOOOOXOOOOOOXOXOOOXXXXXX.XOOOOOOXXXXX.X.", {0, 0}, 2082.0f},
    {"....................X......XX......XOO....X.....................", {4, 2}, 98.0f},
    {"......X......X.....XX...O.OXXO..OOXXOX..OOOXXOX...O..X.....O..X.", {7, 2}, -384.0f},
    {"......X....O.X....XOO...OXXXXO..OOXXXX.OOXOOOXO..XXOOOX....OOOX.", {7, 2}, -597.0f},
    {"O.XXO.X.XXXXXXX.O.OXOXXOOOOOXXXOOOOXOO.OOOOOOOOO.OOOOOOO.O.OOOOO", {0, 7}, 3466.0f},
    {"...........................XO.....XXO.......O...................", {2, 5}, 100.0f},
    {"..........X.XX....OOXOO....OXO..XXXOOXO...X.OX....X.OX......O...", {0, 4}, 306.0f},
    {".O........O.XX...XOOXXX...OOOOXXXXXOOOO...O.OOO..OX.OO......O...", {7, 0}, 1237.0f},
    {"XXXXXX..XXO.XX.XOXXXOXXX..XOOXXXXXOXXOOO.OOOXOOO.OOOOOXO.O.OOXXO", {3, 0}, 724.0f},
    {"....................XO.....XO.....XXX...........................", {3, 2}, 104.0f},
    {"..XXXXX...XOOX...OOXXOX.OO.OX.O...OXX....O..XO..................", {6, 0}, 690.0f},
    {".OXXXXX...OXOOO.OOXOXOX.OO.OXXX.XXXXX.X..O..XO......X.......X...", {0, 7}, 1293.0f},
    {"OOOOOOOO.OXOXXOOOOOOXOOOOOXOXOXXOOXOO.OOOOXOOOOOXXXXXXX.....XXO.", {7, 7}, -2462.0f},
    {"...........................XO.....XOX.....X.......X.............", {3, 2}, 128.0f},
    {"...O......OO.......OXX.....XXX....XXXOOO..X...O...X...O.......O.", {5, 5}, 32.0f},
    {"XOOO.OX..XOOOO.OO.XXXXO....XOOXX..XXXOOO..XX..OO.XX...OOX.....O.", {2, 7}, -1772.0f},
    {"XOOO.OOOXOOOOOOOXXXXXOX.XO.OOOXX..XOXOXX..XO.XOXOOOOO.XXX..O.OOX", {7, 4}, 3054.0f},
    {"...........................XO......XX......X....................", {3, 2}, 82.0f},
    {".....................O...X.XOX...OXOO.....OXO.......X.......OX..", {7, 6}, 382.0f},
    {"...X.OOO..XXOOX....OXOX..XOOOX.XXXXXXXX...OXXXO.XXXXXOO...OOOOO.", {3, 0}, 867.0f},
    {"X.OOOOOO.XOOOOOOO.XXXXOO.OOXOOXOXXOXXXOOXXXXOXOOXXOOXOO...OOOOO.", {7, 7}, -202.0f},
    {"...........................XO......OX.....OXXX..................", {3, 2}, 172.0f},
    {"...................O.......OXX.....OX.....OOXOO....OX.....O.....", {5, 7}, 112.0f},
    {".........O.X...O.OOX..O..OXOXOO.OO.XO....OXOXXXX.XXXXXO...O.O.O.", {4, 2}, -553.0f},
    {".X...O..XXXXXXXOXXXX.XO.XXXOXOO.OXOXO..OOOXOXOOOOOOOOOOO.XO.OOOO", {7, 0}, 4840.0f},
    {"...........................XO......OX.....OX....................", {4, 2}, 108.0f},
    {"....XO.....OO......OOX.....XOXX...XXXX....XXXX...X..O...........", {3, 7}, 959.0f},
    {"...XXO....XXX....X.OOX.X..OOOOXX..OOOO.X..OOOX...XOXX......X....", {0, 2}, 1097.0f},
    {".XOOOO..XXXOX.X..X.XOXXXOOOOXOXX.OOXXXXX.OOOOOO..XXOXX...XOXXX..", {5, 0}, -1388.0f},
};

Board BoardFromSquares(const char* squares) {
    std::vector<std::string> rows;
    // Each row is a slice of eight characters, so row 3 starts at offset 24. The length is passed
    // because the slices have no terminator of their own, and the text must hold at least 64
    // characters.
    for (int r = 0; r < 8; ++r) rows.emplace_back(squares + r * 8, 8);
    return BoardFromPicture(rows);
}

TEST(ReversiPlayerTest, AlphaBetaKeepsEveryRecordedChoice) {
    NegamaxABAI alphaBeta;
    for (const Recorded& r : kRecordedChoices) {
        SCOPED_TRACE(r.squares);
        const Board board = BoardFromSquares(r.squares);
        const std::vector<Move> legal = BoardRules::GetValidMoves(board, DiscsOn(board));
        // Checking the move as well as the value pins tie-breaking: a search that visits moves in
        // another order could keep the value and still choose a different square.
        EXPECT_EQ(alphaBeta.makeMove(legal, board), r.move);
        const auto result = alphaBeta.NegamaxABFunction(board, 0, -kInf, kInf);
        EXPECT_EQ(result.second, r.move);
        EXPECT_EQ(result.first, r.value);
    }
}

// After black passes, white is to move with an even number of discs on the board: every player
// must answer for white, from the turn, not for the side the disc count names.
TEST(ReversiPlayerTest, PlayersTakeTheSideToMoveFromTheTurnAfterAPass) {
    BoardRules rules;
    rules.InitBoard();
    for (size_t i = 0; i < kMovesBeforeThePass; ++i) rules.PlacePiece(kGameWithAPass[i].column, kGameWithAPass[i].row);
    // These assertions prove that the fixture has the shape the test needs. After one pass the
    // turn number is one ahead of the disc count, so the two name different sides; without that, a
    // player using the disc count would pass unnoticed.
    ASSERT_TRUE(rules.lastTurnPassed);
    ASSERT_EQ(MoverOf(rules.turnNumber), BoardSpace::WHITE);
    ASSERT_EQ(MoverOf(DiscsOn(rules.board)), BoardSpace::BLACK);
    engine::Random::InitState(5);
    for (const char* name : kPlayerNames) {
        SCOPED_TRACE(name);
        auto player = CreateAIScript(name);
        // Colour 2 is white, matching the odd turn number handed to makeMove.
        player->color = 2;
        const Move move = player->makeMove(rules.currentValidMoves, rules.board, rules.turnNumber);
        EXPECT_NE(std::find(rules.currentValidMoves.begin(), rules.currentValidMoves.end(), move),
                  rules.currentValidMoves.end());
    }
    // the search scores the position for white: the same value as the mirrored colours for black
    Board swapped = rules.board;
    for (auto& row : swapped)
        for (BoardSpace& s : row) s = s == BoardSpace::BLACK ? BoardSpace::WHITE : s == BoardSpace::WHITE ? BoardSpace::BLACK : s;
    NegamaxABAI alphaBeta;
    const auto forWhite = alphaBeta.NegamaxABFunction(rules.board, 0, -kInf, kInf, rules.turnNumber);
    // Adding one to the turn flips its parity, so black moves on the board with swapped colours.
    // The position is then the same one for the mover, and both the value and the chosen move must
    // agree.
    const auto asBlack = alphaBeta.NegamaxABFunction(swapped, 0, -kInf, kInf, rules.turnNumber + 1);
    EXPECT_EQ(forWhite, asBlack);
}

// A plain full-width negamax over the rules' own move lists, passing where the game passes (a ply
// of its own) and stopping where neither side can move; `passes` counts the passes it met.
float ReferenceNegamax(const Board& board, int turnNumber, int depth, int maxDepth, int& passes, Move* best = nullptr) {
    NegamaxAI eval;
    // The depth limit is tested before the move list is built, so a stuck side at the horizon is
    // evaluated as it stands and no pass is counted there.
    if (depth == maxDepth) return eval.staticEvaluationFunction(board, turnNumber);
    const std::vector<Move> moves = BoardRules::GetValidMoves(board, turnNumber);
    if (moves.empty()) {
        if (BoardRules::GetValidMoves(board, turnNumber + 1).empty()) return eval.staticEvaluationFunction(board, turnNumber);
        ++passes;
        // A pass leaves the board alone but uses up a ply and changes sides, hence the negated
        // result. The best pointer is not handed down, so after a pass at the root the caller's
        // move keeps its initial kNoMove.
        return -ReferenceNegamax(board, turnNumber + 1, depth + 1, maxDepth, passes);
    }
    float value = -kInf;
    for (const Move& m : moves) {
        // Each move is tried on its own copy, because SimulateMove changes the board it is given
        // and the next move must start from the same position.
        Board next = board;
        NegamaxAI::SimulateMove(next, m.column, m.row, turnNumber);
        // The child is scored for the opponent, so its sign is turned: a reply position worth 40
        // to them counts as -40 here.
        const float score = -ReferenceNegamax(next, turnNumber + 1, depth + 1, maxDepth, passes);
        // The strict comparison keeps the earliest of equal moves, the same tie rule the players
        // are held to. Starting from minus infinity lets the first finite score set the best move.
        if (score > value) {
            value = score;
            if (best) *best = m;
        }
    }
    return value;
}

// Late positions of seeded random games, where a side is often left without a move: the searches
// go on through the pass instead of scoring the stuck side's position as a leaf.
TEST(ReversiPlayerTest, TheSearchesGoOnThroughAPass) {
    struct Position {
        Board board;
        int turnNumber;
    };
    std::vector<Position> positions;
    {
        BoardRules rules;
        rules.InitBoard();
        // Stops one move earlier than the full lead-up to the pass. Writing the bound as i + 1
        // avoids the unsigned wrap that subtracting one from a zero count would give.
        for (size_t i = 0; i + 1 < kMovesBeforeThePass; ++i) rules.PlacePiece(kGameWithAPass[i].column, kGameWithAPass[i].row);
        positions.push_back({rules.board, rules.turnNumber});  // white's next move leaves black stuck
    }
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        engine::Random::InitState(seed);
        BoardRules rules;
        rules.InitBoard();
        RandomAI random;
        // Gives 40 to 51 moves: seed 11 plays 51, while seed 12 is back at 40. Late boards are
        // wanted because blocked sides are common there.
        const int moves = 40 + static_cast<int>(seed % 12);
        for (int i = 0; i < moves && !rules.currentValidMoves.empty(); ++i) {
            const Move m = random.makeMove(rules.currentValidMoves, rules.board, rules.turnNumber);
            rules.PlacePiece(m.column, m.row);
        }
        // Games that ended early are dropped, since they leave no move to search for.
        if (!rules.currentValidMoves.empty()) positions.push_back({rules.board, rules.turnNumber});
    }
    int withAPass = 0;
    NegamaxAI negamax;
    NegamaxABAI alphaBeta;
    for (const Position& p : positions) {
        // Both reference searches add to this counter, so a position also counts when its pass
        // lies only within the deeper horizon.
        int passes = 0;
        Move fourBest = kNoMove, fiveBest = kNoMove;
        const float four = ReferenceNegamax(p.board, p.turnNumber, 0, negamax.maxDepth, passes, &fourBest);
        const float five = ReferenceNegamax(p.board, p.turnNumber, 0, NegamaxABAI::MaxDepth, passes, &fiveBest);
        if (passes > 0) ++withAPass;
        // The pair comparison requires the same move as well as the same value, so the reference's
        // first-of-equals rule matters here too.
        EXPECT_EQ(negamax.NegamaxFunction(p.board, 0, p.turnNumber), std::make_pair(four, fourBest));
        const auto pruned = alphaBeta.NegamaxABFunction(p.board, 0, -kInf, kInf, p.turnNumber);
        EXPECT_EQ(pruned.first, five);
        EXPECT_EQ(pruned.second, fiveBest);
    }
    // Without a minimum, the test could succeed on positions where no search ever meets a pass.
    EXPECT_GE(withAPass, 3) << "too few positions with a pass in the horizon";
}

TEST(ReversiPlayerTest, PlayersFinishWholeGamesAgainstEachOther) {
    struct Pairing {
        const char* black;
        const char* white;
        uint32_t seed;
    };
    const Pairing games[] = {
        {"NegamaxAI", "NegamaxABAI", 1}, {"NegamaxABAI", "RandomAI", 2},
        {"RandomAI", "NegamaxAI", 3},    {"RandomAI", "RandomAI", 4},
    };
    for (const Pairing& g : games) {
        SCOPED_TRACE(std::string(g.black) + " vs " + g.white);
        engine::Random::InitState(g.seed);
        auto black = CreateAIScript(g.black);
        auto white = CreateAIScript(g.white);
        black->color = 1;
        white->color = 2;
        BoardRules rules;
        rules.InitBoard();
        int placed = 0;
        while (!rules.currentValidMoves.empty()) {
            // The side is taken from the turn number on each round instead of simply alternating,
            // so after a pass the same player moves again.
            AIScript& side = rules.turnNumber % 2 == 0 ? *black : *white;
            const Move move = side.makeMove(rules.currentValidMoves, rules.board, rules.turnNumber);
            // This has to stop the test before PlacePiece: an illegal move might leave the
            // position unchanged and the loop running on.
            ASSERT_NE(std::find(rules.currentValidMoves.begin(), rules.currentValidMoves.end(), move),
                      rules.currentValidMoves.end());
            rules.PlacePiece(move.column, move.row);
            // The board has 64 squares and starts with 4 discs, so at most 60 can be placed. The
            // bound also ends a game that fails to finish.
            ASSERT_LE(++placed, 60);
        }
        // the real end: neither side can move; every pass moved the turn on by one more
        EXPECT_TRUE(BoardRules::GetValidMoves(rules.board, rules.turnNumber + 1).empty());
        // The turn number starts at 4 with four discs, and each placed disc raises both by one, so
        // only passes separate them. A full board reached with two passes ends with 64 discs and
        // turn number 66.
        EXPECT_EQ(rules.turnNumber, DiscsOn(rules.board) + rules.passes);
        EXPECT_EQ(rules.blueScore + rules.redScore, DiscsOn(rules.board));
        // Blue is the score kept for black. Together with the sum above, this fixes red as white's
        // count.
        EXPECT_EQ(rules.blueScore, BoardRules::CountDiscs(rules.board, BoardSpace::BLACK));
    }
}

}  // namespace
}  // namespace MultiplayerGames::Reversi
