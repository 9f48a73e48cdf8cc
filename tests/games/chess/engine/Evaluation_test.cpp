/*
 * Checks the static evaluation term by term and as a whole, then the scores that put moves in
 * order. The evaluation tests mix full Evaluate calls with direct calls to single terms, which
 * read the position through the evaluator's board pointer. The ordering tests generate a list,
 * sort it in place and read moveScores, whose entries line up with the sorted moves.
 */
#include <gtest/gtest.h>

#include "games/chess/engine/Evaluation.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveOrdering.h"
#include "games/chess/engine/Perft.h"
#include "games/chess/engine/TranspositionTable.h"
#include "tests/games/chess/engine/ChessTestSupport.h"

using namespace Chess;
using chesstest::Find;
using chesstest::FromFen;

TEST(ChessEvaluation, StartPositionIsEvenForEitherSide) {
    Evaluation e;
    Board white = FromFen(FenUtility::startFen);
    Board black = FromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1");
    // Material and piece squares mirror each other and cancel, so 0 is expected whichever side is
    // to move.
    EXPECT_EQ(e.Evaluate(white), 0);
    EXPECT_EQ(e.Evaluate(black), 0);
}

TEST(ChessEvaluation, PieceSquareTablesReadFromEachSide) {
    EXPECT_EQ(PieceSquareTable::Read(PieceSquareTable::kingMiddle, BoardRepresentation::g1, true), 30);
    // For Black the rank is flipped, so g8 reads the entry that g1 gives White.
    EXPECT_EQ(PieceSquareTable::Read(PieceSquareTable::kingMiddle, BoardRepresentation::g8, false), 30);
    // files are not mirrored: White's a8 and Black's a1 read the same entry
    EXPECT_EQ(PieceSquareTable::Read(PieceSquareTable::pawns, 56, true), PieceSquareTable::Read(PieceSquareTable::pawns, 0, false));
    EXPECT_EQ(PieceSquareTable::Read(PieceSquareTable::pawns, 51, true), 50);  // d7 for White

    Evaluation e;
    Board b = FromFen("4k3/8/8/8/8/8/8/6K1 w - - 0 1");
    // The terms take no board argument, so the pointer has to be set before one is called
    // directly.
    e.board = &b;
    // White has just the king on g1, worth 30 in the middlegame table; the endgame weight fades
    // that out, down to 0 at 1.0.
    EXPECT_EQ(e.EvaluatePieceSquareTables(Board::WhiteIndex, 0.0f), 30);
    EXPECT_EQ(e.EvaluatePieceSquareTables(Board::WhiteIndex, 1.0f), 0);
}

TEST(ChessEvaluation, EndgameWeightAndMopUp) {
    Evaluation e;
    // About 0.69 for 500. At 5000 the formula would give about -2.09, which has to be clamped to
    // 0.
    EXPECT_FLOAT_EQ(e.EndgamePhaseWeight(500), 1 - 500 / 1620.0f);
    EXPECT_FLOAT_EQ(e.EndgamePhaseWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(e.EndgamePhaseWeight(5000), 0.0f);

    // king and rook against king: the lone king in a corner and the kings close score more
    Board corner = FromFen("7k/8/5K2/8/8/8/8/R7 w - - 0 1");
    Board centre = FromFen("8/8/8/4k3/8/8/8/R3K3 w - - 0 1");
    Board far = FromFen("7k/8/8/8/8/8/8/R1K5 w - - 0 1");
    const int cornerScore = e.Evaluate(corner), centreScore = e.Evaluate(centre), farScore = e.Evaluate(far);
    EXPECT_GT(cornerScore, centreScore);
    EXPECT_GT(cornerScore, farScore);
    e.board = &corner;
    // 10 * 6 for the corner, 4 * (14 - 4) for the kings' distance, full weight
    EXPECT_EQ(e.MopUpEval(Board::WhiteIndex, Board::BlackIndex, 500, 0, 1.0f), 60 + 40);
    // A lead of 200 with full endgame weight still earns nothing; below, a lead of 500 earns
    // nothing at weight 0.
    EXPECT_EQ(e.MopUpEval(Board::WhiteIndex, Board::BlackIndex, 300, 100, 1.0f), 0);
    EXPECT_EQ(e.MopUpEval(Board::WhiteIndex, Board::BlackIndex, 500, 0, 0.0f), 0);
}

TEST(ChessMoveOrdering, CapturesPromotionsPawnGuardsAndTheHashMove) {
    MoveGenerator gen;
    Board b = FromFen("4k3/6p1/8/3q4/4P3/8/1p6/1Q2K1N1 w - - 0 1");
    TranspositionTable tt(b, 1000);
    MoveOrdering ordering(gen, tt);

    MoveList moves = gen.GenerateMoves(b);
    ordering.OrderMoves(b, moves, false);
    EXPECT_EQ(Testing::PerftUtility::MoveName(moves[0]), "e4d5");
    // Ten times the captured piece less the capturing one: pawn takes queen is 10 * 900 - 100 =
    // 8900, and queen takes pawn is 10 * 100 - 900 = 100.
    EXPECT_EQ(ordering.moveScores[0], 8900);
    EXPECT_EQ(Testing::PerftUtility::MoveName(moves[1]), "b1b2");
    EXPECT_EQ(ordering.moveScores[1], 100);
    for (int i = 0; i + 1 < moves.Count(); i++) EXPECT_GE(ordering.moveScores[i], ordering.moveScores[i + 1]);

    // a knight onto a square a black pawn guards
    Board guarded = FromFen("4k3/8/8/8/8/5p2/8/4K1N1 w - - 0 1");
    MoveList knightMoves = gen.GenerateMoves(guarded);
    // `ordering` was built on `gen`, so the list is generated with `gen` on this same board just
    // before it is sorted.
    ordering.OrderMoves(guarded, knightMoves, false);
    const Move toE2 = Find(guarded, "g1", "e2");
    for (int i = 0; i < knightMoves.Count(); i++) {
        if (knightMoves[i] == toE2) {
            EXPECT_EQ(ordering.moveScores[i], -350);
        }
    }

    // the table's move jumps ahead; the quiescence search (no table) sees no bonus
    const Move hashMove = Find(b, "g1", "f3");
    // The table was built on b and files the entry under b's current position, so b must not have
    // moved since.
    tt.StoreEvaluation(1, 0, 0, TranspositionTable::Exact, hashMove);
    MoveList withTT = gen.GenerateMoves(b);
    ordering.OrderMoves(b, withTT, true);
    EXPECT_EQ(withTT[0], hashMove);
    // Nf3 is a quiet move, so the whole 10000 is the table bonus, enough to pass the 8900 of exd5.
    EXPECT_EQ(ordering.moveScores[0], 10000);
    MoveList withoutTT = gen.GenerateMoves(b);
    ordering.OrderMoves(b, withoutTT, false);
    EXPECT_EQ(withoutTT[0], Find(b, "e4", "d5"));

    EXPECT_EQ(MoveOrdering::GetPieceValue(Piece::King), 0);
    EXPECT_EQ(MoveOrdering::GetPieceValue(Piece::Bishop), 320);
}

TEST(ChessMoveOrdering, EqualScoresKeepGenerationOrder) {
    MoveGenerator gen;
    Board b = FromFen(FenUtility::startFen);
    TranspositionTable tt(b, 1000);
    MoveOrdering ordering(gen, tt);
    const MoveList generated = gen.GenerateMoves(b);
    MoveList ordered = generated;
    // No capture, promotion or pawn-guarded square is within White's reach here, so the moves tie
    // and the sort must not swap equals.
    ordering.OrderMoves(b, ordered, false);
    for (int i = 0; i < generated.Count(); i++) EXPECT_EQ(ordered[i], generated[i]);
}

TEST(ChessMoveOrdering, TheLargestListFitsTheScoreArray) {
    // the position with the most legal moves known
    Board b = FromFen("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1");
    MoveGenerator gen;
    TranspositionTable tt(b, 1000);
    MoveOrdering ordering(gen, tt);
    MoveList moves = gen.GenerateMoves(b);
    // The list fills the score array to its last slot, so a smaller limit would leave this
    // position without room.
    ASSERT_EQ(moves.Count(), MoveOrdering::maxMoveCount);
    ordering.OrderMoves(b, moves, true);
    for (int i = 0; i + 1 < moves.Count(); i++) EXPECT_GE(ordering.moveScores[i], ordering.moveScores[i + 1]);
}
