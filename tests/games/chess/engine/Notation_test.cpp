/*
 * Checks that positions, single moves and whole games survive being written as text and read back.
 * FEN covers positions, SAN one move in a given position, and PGN a game as a row of SAN moves.
 * SAN makes sense only beside its position, so the tests play each move before they look up the
 * next, and the PGN code has to replay the game from its first position. Bad input is expected to
 * give an invalid move or a shortened game, with a log entry where a game breaks off.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/PGNCreator.h"
#include "tests/games/chess/engine/ChessTestSupport.h"

using namespace Chess;
using chesstest::Find;
using chesstest::FromFen;

TEST(ChessFen, WritesAndReadsBack) {
    Board b = FromFen(FenUtility::startFen);
    EXPECT_EQ(FenUtility::CurrentFen(b), FenUtility::startFen);
    b.MakeMove(Find(b, "e2", "e4"));
    // The e3 square is written after the double step although no black pawn stands ready to take
    // there.
    EXPECT_EQ(FenUtility::CurrentFen(b), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w Kq f6 0 3",
                            "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 17 42", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1",
                            "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"}) {
        // Text must match exactly, so these strings carry all six fields in the form the writer
        // uses.
        EXPECT_EQ(FenUtility::CurrentFen(FromFen(fen)), fen);
    }
    // missing fields: castling "KQkq" when absent, counters 0
    const auto info = FenUtility::PositionFromFen("r3k2r/8/8/8/8/8/8/R3K2R b");
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->whiteCastleKingside && info->blackCastleQueenside);
    // Black to move adds one ply, and a missing move number counts like move 1: 0 + 1 = 1.
    EXPECT_EQ(info->plyCount, 1);
    EXPECT_EQ(info->fiftyMovePlyCount, 0);
    const auto counted = FenUtility::PositionFromFen("  4k3/8/8/8/8/8/8/4K3  b - -  12 30\r\n");
    // Move 30 with Black to move is 2 * (30 - 1) + 1 = 59 plies. The doubled spaces and the line
    // ending must not shift the fields.
    EXPECT_EQ(counted->plyCount, 59);
    EXPECT_EQ(counted->fiftyMovePlyCount, 12);
}

TEST(ChessSan, WritesAndReadsTheTable) {
    const struct {
        const char* fen;
        const char* from;
        const char* to;
        // -1 takes any flag. Promotions need it, since four moves share the same two squares.
        int flag;
        const char* san;
    } cases[] = {
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1", "d2", -1, "Nbd2"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1", "a3", -1, "R1a3"},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4", "d5", -1, "exd5"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6", Move::Flag::EnPassantCapture, "exd6"},
        {"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7", "e8", Move::Flag::PromoteToQueen, "e8=Q"},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "e8", Move::Flag::PromoteToQueen, "e8=Q+"},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "e8", Move::Flag::PromoteToKnight, "e8=N"},
        {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "d8", Move::Flag::PromoteToQueen, "exd8=Q+"},
        {"7k/Q7/6K1/8/8/8/8/8 w - - 0 1", "a7", "h7", -1, "Qh7#"},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", Move::Flag::Castling, "O-O"},
        {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1", "c1", Move::Flag::Castling, "O-O-O"},
        {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8", "c8", Move::Flag::Castling, "O-O-O"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1", "d2", -1, "Kd2"},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2", "e4", Move::Flag::PawnTwoForward, "e4"},
        // three knights reach d2: file where it tells them apart, else rank, else both
        {"4k3/8/8/8/8/1N3N2/8/1N2K3 w - - 0 1", "b1", "d2", -1, "N1d2"},
        {"4k3/8/8/8/8/1N3N2/8/1N2K3 w - - 0 1", "b3", "d2", -1, "Nb3d2"},
        {"4k3/8/8/8/8/1N3N2/8/1N2K3 w - - 0 1", "f3", "d2", -1, "Nfd2"},
    };
    // The rows with three knights show how the origin is chosen. The b1 knight shares its file
    // with b3, but rank 1 is its own: N1d2. The b3 knight shares its file with b1 and its rank
    // with f3, so it needs both: Nb3d2. The f3 knight is alone on its file: Nfd2.
    for (const auto& c : cases) {
        Board b = FromFen(c.fen);
        const std::string before = FenUtility::CurrentFen(b);
        const Move move = Find(b, c.from, c.to, c.flag);
        ASSERT_FALSE(move.IsInvalid()) << c.san;
        EXPECT_EQ(PGNCreator::NotationFromMove(b, move), c.san);
        // The check and mate marks depend on the position after the move, yet the caller's board
        // must come back unchanged.
        EXPECT_EQ(FenUtility::CurrentFen(b), before);
        // The overload that takes a FEN has to agree with the one that takes a board.
        EXPECT_EQ(PGNCreator::NotationFromMove(c.fen, move), c.san);
        // Compares whole moves, flag included, so castling, en passant and the promotion piece
        // must be recognised from the text.
        EXPECT_EQ(PGNLoader::MoveFromAlgebraic(b, c.san), move) << c.san;
    }
}

TEST(ChessSan, ReaderIgnoresMarksAndRefusesWhatIsNotLegal) {
    Board b = FromFen(FenUtility::startFen);
    const Move nf3 = Find(b, "g1", "f3");
    for (const char* text : {"Nf3", "Nxf3", "Nf3+", "Ng1-f3", "Nf3#"}) EXPECT_EQ(PGNLoader::MoveFromAlgebraic(b, text), nf3) << text;
    // These fail for different reasons: no piece reaches the square, the path or target is
    // blocked, or the text is empty or too short to name a square.
    for (const char* text : {"Nf4", "Ke2", "e5", "", "x", "O-O", "Qh4e1"}) {
        EXPECT_TRUE(PGNLoader::MoveFromAlgebraic(b, text).IsInvalid()) << text;
    }
    // a blocked push is no capture
    Board blocked = FromFen("3rn3/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    EXPECT_TRUE(PGNLoader::MoveFromAlgebraic(blocked, "e8=Q").IsInvalid());
    // Same two squares both times; the letter after "=" picks the move.
    EXPECT_EQ(PGNLoader::MoveFromAlgebraic(blocked, "exd8=Q"), Find(blocked, "e7", "d8", Move::Flag::PromoteToQueen));
    EXPECT_EQ(PGNLoader::MoveFromAlgebraic(blocked, "exd8=R"), Find(blocked, "e7", "d8", Move::Flag::PromoteToRook));
}

TEST(ChessPgn, CreatesAndReadsGames) {
    Board b = FromFen(FenUtility::startFen);
    std::vector<Move> moves;
    for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}}) {
        moves.push_back(Find(b, from, to));
        // The next pair is looked up in the position after this move, so Black's reply would not
        // be found without it.
        b.MakeMove(moves.back());
    }
    // Each move is followed by a space, the last one too, and no result is added.
    EXPECT_EQ(PGNCreator::CreatePGN(moves), "1. e4 e5 2. Nf3 ");
    EXPECT_EQ(PGNLoader::MovesFromPGN("1. e4 e5 2. Nf3 1-0"), moves);
    // The second argument limits the plies read: 2 keeps e4 and e5 and stops before Nf3.
    EXPECT_EQ(PGNLoader::MovesFromPGN("1. e4 e5\n2. Nf3 1/2-1/2", 2), std::vector<Move>(moves.begin(), moves.begin() + 2));
    EXPECT_EQ(PGNLoader::MovesFromAlgebraic({"e4", " e5 ", "Nf3"}), moves);

    engine::LogCapture log;
    const auto partial = PGNLoader::MovesFromPGN("1. e4 e5 2. Ke3 Nc6");
    // Reading stops at the first illegal move and keeps what came before. The index in the log
    // counts plies from 0, so Ke3 is number 2, and Nc6 is not tried.
    EXPECT_EQ(partial.size(), 2u);
    EXPECT_TRUE(log.Contains("illegal move in supplied pgn: Ke3 move index: 2"));
    EXPECT_TRUE(log.Contains("problematic pgn: e4 e5 Ke3 Nc6 "));
}

TEST(ChessPgn, GamesFromASetPosition) {
    struct Case {
        const char* fen;
        std::vector<std::pair<const char*, const char*>> moves;
        const char* pgn;
    } cases[] = {
        {"1rbq1r1k/2pp2pp/p1n3p1/2b1p3/R3P3/1BP2N2/1P3PPP/1NBQ1RK1 w - - 0 1",
         {{"f3", "e5"}, {"c6", "e5"}},
         "[SetUp \"1\"]\n[FEN \"1rbq1r1k/2pp2pp/p1n3p1/2b1p3/R3P3/1BP2N2/1P3PPP/1NBQ1RK1 w - - 0 1\"]\n\n"
         "1. Nxe5 Nxe5 "},
        // Black first, numbered from the position's move
        {"4k3/8/8/8/8/8/8/R3K3 b - - 3 40",
         {{"e8", "d7"}, {"a1", "a7"}, {"d7", "c6"}},
         "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/R3K3 b - - 3 40\"]\n\n40... Kd7 41. Ra7+ Kc6 "},
        // the start position written as FEN needs no tags
        {FenUtility::startFen, {{"e2", "e4"}}, "1. e4 "},
    };
    for (const Case& c : cases) {
        Board b = FromFen(c.fen);
        std::vector<Move> moves;
        for (const auto& [from, to] : c.moves) {
            moves.push_back(Find(b, from, to));
            b.MakeMove(moves.back());
        }
        // With Black to move at move 40 the text opens with "40...", and White's reply starts
        // number 41.
        EXPECT_EQ(PGNCreator::CreatePGN(moves, c.fen), c.pgn) << c.fen;
    }

    // moves that do not belong to the position end the text with an error, not a crash
    Board start = FromFen(FenUtility::startFen);
    // White's e2e4 cannot be played there: it is Black's turn and e2 is empty. The tags are
    // written before the first move is checked, so they remain.
    const std::vector<Move> fromStart = {Find(start, "e2", "e4")};
    engine::LogCapture log;
    EXPECT_EQ(PGNCreator::CreatePGN(fromStart, "4k3/8/8/8/8/8/8/R3K3 b - - 3 40"),
              "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/R3K3 b - - 3 40\"]\n\n");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not legal there"));
}

TEST(ChessPgn, SeededRandomGamesSurviveWritingAndReading) {
    // A fixed seed makes a failing game come back on the next run.
    engine::Rng rng(2026);
    for (int game = 0; game < 40; game++) {
        Board b = FromFen(FenUtility::startFen);
        const std::vector<Move> moves = chesstest::RandomGame(b, rng, 160);
        const std::string pgn = PGNCreator::CreatePGN(moves);
        // The board now stands at the end of the game, so writer and reader both work from the
        // moves alone.
        EXPECT_EQ(PGNLoader::MovesFromPGN(pgn), moves) << pgn;
    }
}

TEST(ChessPgn, MultiPgnFlattensGames) {
    const std::string text =
        "[Event \"One\"]\n[Site \"?\"]\n\n1.e4 e5 2.Nf3  Nc6\n3.Bb5 1-0\n\n"
        "[Event \"Two\"]\n\n1. d4 d5 12.c4\n";
    // Each game becomes one line: tags and move numbers go, the result stays. Numbers are not
    // checked for sequence, so the "12." before White's second move is dropped like the others.
    EXPECT_EQ(MultiPGNParser::Parse(text), "e4 e5 Nf3 Nc6 Bb5 1-0\nd4 d5 c4\n");
    EXPECT_EQ(MultiPGNParser::ParseAll({text, "1.c4 e5"}), "e4 e5 Nf3 Nc6 Bb5 1-0\nd4 d5 c4\nc4 e5\n");
    const auto moves = PGNLoader::MovesFromPGN("e4 e5 Nf3 Nc6 Bb5 1-0");
    // The parser's own output format is readable as PGN, and the result is not counted as a move.
    EXPECT_EQ(moves.size(), 5u);
}
