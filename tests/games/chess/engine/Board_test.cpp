/*
 * Checks the chess board from its number encodings up to whole games: piece codes, move values,
 * square indices, the packed game state, the Zobrist key and the loading of FEN text. Most board
 * tests load a position with FromFen, pick a generated move with Find, make it and look at the
 * fields it changed. Snapshot copies the board's fields before a move so that the state after
 * UnmakeMove can be compared with it, and ExpectConsistent compares the piece lists with the
 * squares. Moves must be undone in reverse order, with the same second argument they were made
 * with.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/Zobrist.h"
#include "tests/games/chess/engine/ChessTestSupport.h"

using namespace Chess;
using chesstest::Find;
using chesstest::FromFen;

namespace {

// Everything MakeMove and UnmakeMove must bring back.
struct Snapshot {
    std::array<int, 64> squares;
    std::array<int, 2> kings;
    std::vector<std::vector<int>> lists;
    uint64_t key;
    uint32_t state;
    int ply;
    int fifty;
    bool whiteToMove;

    static Snapshot Of(const Board& b) {
        // The values are given in the order the fields are declared, so a new field needs its
        // value at the same place here. The empty braces stand for lists, filled below.
        Snapshot s{b.Square, b.KingSquare, {}, b.ZobristKey, b.currentGameState, b.plyCount, b.fiftyMoveCounter,
                   b.WhiteToMove};
        for (int i = 0; i < 16; i++) {
            std::vector<int> squares;
            const PieceList& list = *b.allPieceLists[i];
            for (int j = 0; j < list.Count(); j++) squares.push_back(list[j]);
            // The order inside a piece list is not part of the position, so an undo may put a
            // square back in another slot and still compare equal.
            std::sort(squares.begin(), squares.end());
            s.lists.push_back(squares);
        }
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

// The pieces on the squares match the lists and king squares.
void ExpectConsistent(const Board& b) {
    int listed = 0;
    for (int c = 0; c < 2; c++) {
        EXPECT_EQ(b.Square[b.KingSquare[c]], Piece::King | (c == 0 ? Piece::White : Piece::Black));
        for (int type : {Piece::Pawn, Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen}) {
            const PieceList& list = b.GetPieceList(type, c);
            for (int i = 0; i < list.Count(); i++) {
                EXPECT_EQ(b.Square[list[i]], type | (c == 0 ? Piece::White : Piece::Black));
                listed++;
            }
        }
    }
    int onBoard = 0;
    for (int sq = 0; sq < 64; sq++) onBoard += b.Square[sq] != Piece::None && Piece::PieceType(b.Square[sq]) != Piece::King;
    // The loop above proves that each listed square holds the right piece. Equal totals then catch
    // a piece that no list knows or a square listed twice. Kings are left out of both sums because
    // KingSquare tracks them.
    EXPECT_EQ(listed, onBoard);
}

}  // namespace

TEST(ChessPiece, CodesAndTests) {
    EXPECT_EQ(Piece::Knight | Piece::Black, 19);
    EXPECT_TRUE(Piece::IsSlidingPiece(Piece::Bishop) && Piece::IsSlidingPiece(Piece::Rook) && Piece::IsSlidingPiece(Piece::Queen));
    EXPECT_FALSE(Piece::IsSlidingPiece(Piece::Knight) || Piece::IsSlidingPiece(Piece::King) || Piece::IsSlidingPiece(Piece::Pawn));
    // The colour bits must not disturb the type tests, so coloured codes are passed as well as
    // bare ones.
    EXPECT_TRUE(Piece::IsBishopOrQueen(Piece::Queen | Piece::White));
    EXPECT_FALSE(Piece::IsBishopOrQueen(Piece::Rook));
    EXPECT_TRUE(Piece::IsRookOrQueen(Piece::Rook | Piece::Black));
    EXPECT_FALSE(Piece::IsRookOrQueen(Piece::Bishop));
    EXPECT_EQ(Piece::Colour(Piece::Pawn | Piece::Black), Piece::Black);
}

TEST(ChessMove, ValueLayoutAndNames) {
    const Move doublePush(12, 28, Move::Flag::PawnTwoForward);
    // The start square takes the low six bits, the target the next six and the flag the rest: 12 +
    // 28 * 64 + 7 * 4096 = 30476. Castling below gives 4 + 6 * 64 + 2 * 4096 = 8580.
    EXPECT_EQ(doublePush.Value(), 30476);
    EXPECT_EQ(Move(4, 6, Move::Flag::Castling).Value(), 8580);
    EXPECT_EQ(doublePush.Name(), "e2-e4");
    EXPECT_EQ(doublePush.StartSquare(), 12);
    EXPECT_EQ(doublePush.TargetSquare(), 28);
    EXPECT_TRUE(Move::InvalidMove().IsInvalid());
    EXPECT_EQ(Move(52, 60, Move::Flag::PromoteToKnight).PromotionPieceType(), Piece::Knight);
    EXPECT_EQ(Move(52, 60, Move::Flag::PromoteToBishop).PromotionPieceType(), Piece::Bishop);
    EXPECT_EQ(doublePush.PromotionPieceType(), Piece::None);
    EXPECT_TRUE(Move::SameMove(Move(30476), doublePush));
}

TEST(ChessBoardRepresentation, SquaresAndColours) {
    EXPECT_EQ(BoardRepresentation::SquareNameFromIndex(0), "a1");
    EXPECT_EQ(BoardRepresentation::SquareNameFromIndex(63), "h8");
    // The file comes first and the index is rank * 8 + file, here 3 * 8 + 4.
    EXPECT_EQ(BoardRepresentation::IndexFromCoord(4, 3), 28);
    EXPECT_FALSE(BoardRepresentation::LightSquare(0, 0));
    EXPECT_TRUE(Coord(1, 0).IsLightSquare());
    EXPECT_EQ(Coord(2, 3).CompareTo(Coord(2, 3)), 0);
    EXPECT_EQ(Coord(2, 3).CompareTo(Coord(3, 2)), 1);
}

TEST(ChessBoard, DoublePushSetsAndClearsEnPassant) {
    Board b = FromFen(FenUtility::startFen);
    const Zobrist& z = Zobrist::Instance();
    const uint64_t before = b.ZobristKey;
    b.MakeMove(Find(b, "e2", "e4"));
    // Four bits from bit 4 hold the en-passant file counted from 1, so that 0 can mean none; the
    // e-file gives 5.
    EXPECT_EQ((b.currentGameState >> 4) & 15, 5u);
    EXPECT_EQ(b.ZobristKey, before ^ z.sideToMove ^ z.piecesArray[Piece::Pawn][0][12] ^ z.piecesArray[Piece::Pawn][0][28] ^
                                z.enPassantFile[5]);
    const uint64_t afterE4 = b.ZobristKey;
    // XOR with the same number twice cancels it, so this move takes enPassantFile[5] out of the
    // key again. The knight leaves square 62, g8, for 45, f6.
    b.MakeMove(Find(b, "g8", "f6"));
    EXPECT_EQ(b.ZobristKey, afterE4 ^ z.sideToMove ^ z.piecesArray[Piece::Knight][1][62] ^
                                z.piecesArray[Piece::Knight][1][45] ^ z.enPassantFile[5]);
}

TEST(ChessBoard, CastlingRightsAndRookMoves) {
    // a rook captured on h8 takes Black's king-side right
    Board b = FromFen("r3k2r/pppppppp/8/8/8/8/1PPPPPP1/R3K2R w KQkq - 0 1");
    Board captured = FromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    captured.MakeMove(Find(captured, "h1", "h8"));
    // The low four bits are the rights: 1 and 2 for White's king and queen side, 4 and 8 for
    // Black's. The capture also moves White's own rook off h1, so both king-side rights go and 2 |
    // 8 remain.
    EXPECT_EQ(captured.currentGameState & 15, 2u | 8u);

    const Snapshot start = Snapshot::Of(b);
    const Move castle = Find(b, "e1", "g1", Move::Flag::Castling);
    ASSERT_FALSE(castle.IsInvalid());
    b.MakeMove(castle);
    EXPECT_EQ(b.Square[BoardRepresentation::f1], Piece::Rook | Piece::White);
    EXPECT_EQ(b.Square[BoardRepresentation::h1], Piece::None);
    EXPECT_EQ(b.currentGameState & 15, 12u);  // a king move takes both rights
    EXPECT_EQ(b.ZobristKey, Zobrist::CalculateZobristKey(b));
    b.UnmakeMove(castle);
    EXPECT_EQ(Snapshot::Of(b), start);
}

TEST(ChessBoard, EnPassantAndPromotion) {
    Board b = FromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    const Snapshot start = Snapshot::Of(b);
    const Move ep = Find(b, "e5", "d6", Move::Flag::EnPassantCapture);
    ASSERT_FALSE(ep.IsInvalid());
    b.MakeMove(ep);
    // Square 35 is d5, where the captured pawn stood; the capturing pawn lands on d6, so the
    // target square alone does not show what was taken.
    EXPECT_EQ(b.Square[35], Piece::None);
    // Six bits from bit 8 hold the code of the captured piece, here the black pawn.
    EXPECT_EQ((b.currentGameState >> 8) & 63, 18u);
    EXPECT_EQ(b.pawns[1].Count(), 0);
    b.UnmakeMove(ep);
    EXPECT_EQ(b.Square[35], Piece::Pawn | Piece::Black);
    EXPECT_EQ(Snapshot::Of(b), start);

    Board p = FromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    // The flag is needed to choose the move, since all four promotions share the squares a7 and
    // a8.
    const Move toKnight = Find(p, "a7", "a8", Move::Flag::PromoteToKnight);
    p.MakeMove(toKnight);
    EXPECT_EQ(p.Square[56], Piece::Knight | Piece::White);
    EXPECT_EQ(p.knights[0].Count(), 1);
    EXPECT_EQ(p.pawns[0].Count(), 0);
    p.UnmakeMove(toKnight);
    EXPECT_EQ(p.Square[48], Piece::Pawn | Piece::White);
    EXPECT_EQ(p.knights[0].Count(), 0);
}

TEST(ChessBoard, RepetitionHistoryAndFiftyMoveCounter) {
    Board b = FromFen(FenUtility::startFen);
    ASSERT_EQ(b.RepetitionPositionHistory.size(), 1u);  // the loaded position counts too
    EXPECT_EQ(b.RepetitionPositionHistory.back(), b.ZobristKey);
    b.MakeMove(Find(b, "g1", "f3"));
    EXPECT_EQ(b.RepetitionPositionHistory.back(), b.ZobristKey);
    EXPECT_EQ(b.fiftyMoveCounter, 1);
    b.MakeMove(Find(b, "e7", "e5"));
    // a pawn move starts the history afresh with the position it leads to
    ASSERT_EQ(b.RepetitionPositionHistory.size(), 1u);
    EXPECT_EQ(b.RepetitionPositionHistory.back(), b.ZobristKey);
    EXPECT_EQ(b.fiftyMoveCounter, 0);
    const Move quiet = Find(b, "b1", "c3");
    // With true as the second argument the position is not added to the history, which stays at
    // one entry, while the counter still rises.
    b.MakeMove(quiet, true);
    EXPECT_EQ(b.RepetitionPositionHistory.size(), 1u);
    EXPECT_EQ(b.fiftyMoveCounter, 1);
    b.MakeMove(Find(b, "b8", "c6"), true);
    EXPECT_EQ(b.fiftyMoveCounter, 2);  // inside the search the counter keeps counting
}

TEST(ChessBoard, RandomGamesRestoreEveryFieldAndKeepKeys) {
    const Zobrist& z = Zobrist::Instance();
    engine::Rng rng(26);
    MoveGenerator generator;
    for (const char* fen : {FenUtility::startFen, chesstest::kKiwipete,
                            "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"}) {
        for (int game = 0; game < 30; game++) {
            Board b = FromFen(fen);
            const bool fromStart = std::string(fen) == FenUtility::startFen;
            std::vector<std::pair<Move, Snapshot>> line;
            for (int ply = 0; ply < 120; ply++) {
                const MoveList moves = generator.GenerateMoves(b);
                if (moves.Empty()) break;
                // The index must stay below Count, so this relies on Range leaving out its upper
                // bound.
                const Move m = moves[rng.Range(0, moves.Count())];
                // The snapshot is taken before the move, so it is the state that undoing this move
                // must give back.
                line.emplace_back(m, Snapshot::Of(b));
                b.MakeMove(m, ply % 2 == 0);
                ExpectConsistent(b);
                if (fromStart) {
                    // move-made keys keep the loaded position's "no en passant" number
                    const bool hasEp = ((b.currentGameState >> 4) & 15) != 0;
                    // A loaded position without en passant has number 0 in its key. A double push
                    // on the e-file adds number 5 and leaves 0 in, while a fresh calculation uses
                    // 5 alone, so the two keys differ by exactly number 0.
                    EXPECT_EQ(b.ZobristKey, Zobrist::CalculateZobristKey(b) ^ (hasEp ? z.enPassantFile[0] : 0));
                }
            }
            for (auto it = line.rbegin(); it != line.rend(); ++it) {
                // The expression recovers the ply at which the move was made, so the undo gets the
                // same flag. After 120 plies the first one undone gives 120 - 0 - 1 = 119, which
                // is odd and passes false as before.
                b.UnmakeMove(it->first, (line.rend() - it - 1) % 2 == 0);
                // A wrong undo spoils every earlier one, so the test stops at the first mismatch.
                ASSERT_EQ(Snapshot::Of(b), it->second);
            }
        }
    }
}

TEST(ChessBoard, RefusesBadFenAndKeepsPosition) {
    // Each row breaks the FEN in one respect, except the one marked "checked?". Ten queens are too
    // many because eight pawns can add only eight to the first.
    const struct {
        const char* fen;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "one field"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", "seven ranks"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq - 0 1", "nine ranks"},
        {"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "nine files"},
        {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "seven files"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1", "unknown letter"},
        {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "digit 9"},
        {"rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQ - 0 1", "no black king"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKKBNR w kq - 0 1", "two white kings"},
        {"4k3/8/8/8/8/8/PPPPPPPP/P3K3 w - - 0 1", "nine pawns and one on the first rank"},
        {"4k3/8/8/8/8/8/8/PPPPKPPP w - - 0 1", "pawns on the first rank"},
        {"QQQQk3/QQQQ4/QQ6/8/8/8/8/4K3 w - - 0 1", "ten queens"},
        {"4k3/8/8/8/8/8/8/4K2r w - - 0 1", "checked?"},
        {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "the side not to move in check"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", "side letter x"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR W KQkq - 0 1", "side letter W"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR white KQkq - 0 1", "side word white"},
    };
    for (const auto& c : cases) {
        // The board starts from a position unlike those in the table, so a refused FEN that had
        // already changed something would show in the text compared at the end.
        Board b = FromFen(chesstest::kKiwipete);
        const std::string before = FenUtility::CurrentFen(b);
        engine::LogCapture log;
        const bool loaded = b.LoadPosition(c.fen);
        // The why text doubles as a marker here, so rewording that row in the table would send it
        // to the refusal checks.
        if (std::string(c.why) == "checked?") {
            // White to move in check is a position; only the side not to move may not be
            EXPECT_TRUE(loaded) << c.fen;
            continue;
        }
        EXPECT_FALSE(loaded) << c.why;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FEN refused")) << c.why;
        EXPECT_EQ(FenUtility::CurrentFen(b), before) << c.why;
    }
}

TEST(ChessBoard, DropsCastlingAndEnPassantThatCannotBe) {
    engine::LogCapture log;
    Board b = FromFen("r3k3/8/8/3pP3/8/8/8/4K2R w KQkq c6 0 1");
    // White has a rook only on h1 and Black only on a8, so K and q survive as 1 and 8. The square
    // c6 goes because the black pawn stands on d5, not c5.
    EXPECT_EQ(b.currentGameState & 15, 1u | 8u);
    EXPECT_EQ((b.currentGameState >> 4) & 15, 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "castling right Q dropped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "en-passant square dropped"));
    Board kept = FromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    EXPECT_EQ((kept.currentGameState >> 4) & 15, 4u);
}
