/*
 * Checks the numbers behind the chess engine's position keys, the keys themselves and the table
 * that caches search results under them. The number tests compare the generator with fixed values,
 * then follow the path through the preference store: a read without an entry creates one, a later
 * read decodes it, and damaged text is replaced. The key test rebuilds the start position's key by
 * XOR from the shared number arrays. The table tests store and look up evaluations directly on a
 * board, with no search involved.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/encoder/ByteEncoder.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/TranspositionTable.h"
#include "games/chess/engine/Zobrist.h"
#include "tests/games/chess/engine/ChessTestSupport.h"

using namespace Chess;

namespace {

// Undoes the two storage layers in reverse order, base64 first and compression second. A failure
// in either gives an empty string.
std::string DecodeStored() {
    const auto compressed = Orvex::ByteEncoder::FromUnSafeBase64(engine::Prefs::GetString(Zobrist::RandomNumberKey));
    if (!compressed) return "";
    const auto bytes = Orvex::ByteEncoder::Decompress(*compressed);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

// Wraps arbitrary text in valid storage layers, so a read gets past base64 and decompression and
// can only object to the number list.
std::string Encoded(const std::string& text) {
    const Orvex::Bytes bytes(text.begin(), text.end());
    return Orvex::ByteEncoder::ToUnSafeBase64(*Orvex::ByteEncoder::Compress(bytes));
}

}  // namespace

TEST(ChessZobrist, GeneratorGivesTheSeededNumbers) {
    // computed by an independent implementation of the seeded subtractive generator
    const auto numbers = Zobrist::GenerateRandomNumbers();
    ASSERT_EQ(numbers.size(), 1050u);
    EXPECT_EQ(numbers[0], 16612498673541241221ull);
    EXPECT_EQ(numbers[1], 16139703354348098725ull);
    EXPECT_EQ(numbers[1049], 14969473179270422591ull);
    // A second call must start again from the seed rather than continue the first sequence.
    EXPECT_EQ(Zobrist::GenerateRandomNumbers(), numbers);
}

TEST(ChessZobrist, CreatesOnFirstRunAndReadsTheSameAfterwards) {
    chesstest::FromFen(FenUtility::startFen);
    engine::Prefs::DeleteKey(Zobrist::RandomNumberKey);
    {
        engine::LogCapture log;
        const auto first = Zobrist::ReadRandomNumbers();
        EXPECT_EQ(log.Count("Create"), 1u);
        EXPECT_TRUE(engine::Prefs::HasKey(Zobrist::RandomNumberKey));
        EXPECT_EQ(first, Zobrist::GenerateRandomNumbers());
    }
    const std::string text = DecodeStored();
    // 1050 numbers need 1049 separators, with none after the last.
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 1049);
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_NE(text.back(), ',');
    {
        // A new capture counts only the messages of this second read.
        engine::LogCapture log;
        EXPECT_EQ(Zobrist::ReadRandomNumbers(), Zobrist::GenerateRandomNumbers());
        EXPECT_EQ(log.Count("Create"), 0u);
    }
}

TEST(ChessZobrist, DamagedStoreIsRewrittenWithTheSameNumbers) {
    const std::string good = Zobrist::EncodeRandomNumbers(Zobrist::GenerateRandomNumbers());
    std::string flipped = good;
    // The choice guarantees a real change: 'A' becomes 'B', anything else becomes 'A'.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    // The entries fail at different stages: text outside base64, one altered character, too few
    // numbers, 12 appended to the stored list, and an item that is no number. DecodeStored runs
    // here, before the loop overwrites the entry.
    const std::string damaged[] = {
        "not base64 at all!",
        flipped,
        Encoded("1,2,3"),
        Encoded(DecodeStored() + ",12"),
        Encoded("1,2,x3"),
    };
    for (const auto& text : damaged) {
        engine::Prefs::SetString(Zobrist::RandomNumberKey, text);
        engine::LogCapture log;
        EXPECT_EQ(Zobrist::ReadRandomNumbers(), Zobrist::GenerateRandomNumbers());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot be decoded"));
        EXPECT_EQ(engine::Prefs::GetString(Zobrist::RandomNumberKey), good);
    }
}

TEST(ChessZobrist, StartKeyIsItsPiecesCastlingAndNoEnPassant) {
    Board b = chesstest::FromFen(FenUtility::startFen);
    const Zobrist& z = Zobrist::Instance();
    // Index 15 has all four castling bits set, matching KQkq.
    uint64_t expected = z.enPassantFile[0] ^ z.castlingRights[15];
    for (int sq = 0; sq < 64; sq++) {
        const int piece = b.Square[sq];
        // Colour index 0 is White and 1 is Black. XOR makes the order of squares irrelevant.
        if (piece != Piece::None) expected ^= z.piecesArray[Piece::PieceType(piece)][Piece::IsColour(piece, Piece::White) ? 0 : 1][sq];
    }
    EXPECT_EQ(b.ZobristKey, expected);
    // the same position with Black to move differs by the side number
    Board black = chesstest::FromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1");
    EXPECT_EQ(black.ZobristKey, expected ^ z.sideToMove);
}

TEST(ChessTranspositionTable, MateScoresCountFromTheStoredPosition) {
    // A mate 7 plies from the root, stored at ply 2, is 5 plies from that position. Read at ply 4
    // it becomes 5 + 4 = 9 from the root.
    EXPECT_EQ(TranspositionTable::CorrectMateScoreForStorage(100000 - 7, 2), 100000 - 5);
    EXPECT_EQ(TranspositionTable::CorrectRetrievedMateScore(100000 - 5, 4), 100000 - 9);
    EXPECT_EQ(TranspositionTable::CorrectMateScoreForStorage(-(100000 - 7), 2), -(100000 - 5));
    EXPECT_EQ(TranspositionTable::CorrectMateScoreForStorage(250, 6), 250);

    Board b = chesstest::FromFen(FenUtility::startFen);
    TranspositionTable tt(b, 1000);
    tt.StoreEvaluation(3, 2, 100000 - 7, TranspositionTable::Exact, Move(12, 28));
    EXPECT_EQ(tt.LookupEvaluation(3, 4, -50, 50), 100000 - 9);
}

TEST(ChessTranspositionTable, DepthBoundsAndDisabling) {
    Board b = chesstest::FromFen(FenUtility::startFen);
    TranspositionTable tt(b, 1000);
    const Move m(12, 28, Move::Flag::PawnTwoForward);
    tt.StoreEvaluation(3, 0, 40, TranspositionTable::Exact, m);
    EXPECT_EQ(tt.LookupEvaluation(3, 0, -100, 100), 40);
    EXPECT_EQ(tt.LookupEvaluation(2, 0, -100, 100), 40);
    EXPECT_EQ(tt.LookupEvaluation(4, 0, -100, 100), TranspositionTable::lookupFailed);

    // A lower bound of 40 settles the search only if it reaches beta, so beta 40 hits and 41
    // misses. An upper bound of 40 must not exceed alpha, so alpha 40 hits and 39 misses.
    const struct {
        int type, alpha, beta;
        bool hit;
    } bounds[] = {
        {TranspositionTable::LowerBound, -100, 40, true},  {TranspositionTable::LowerBound, -100, 41, false},
        {TranspositionTable::UpperBound, 40, 100, true},   {TranspositionTable::UpperBound, 39, 100, false},
    };
    for (const auto& c : bounds) {
        tt.StoreEvaluation(3, 0, 40, c.type, m);
        EXPECT_EQ(tt.LookupEvaluation(3, 0, c.alpha, c.beta) != TranspositionTable::lookupFailed, c.hit);
    }

    // another position sharing the slot: no score, but its move still orders
    Board other = chesstest::FromFen(chesstest::kKiwipete);
    // With a single slot, every position lands on the same entry.
    TranspositionTable shared(other, 1);
    shared.StoreEvaluation(3, 0, 40, TranspositionTable::Exact, m);
    other.MakeMove(chesstest::Find(other, "e1", "g1"));
    // Depth 1 is below the stored 3, so only the differing key can cause this miss.
    EXPECT_EQ(shared.LookupEvaluation(1, 0, -100, 100), TranspositionTable::lookupFailed);
    EXPECT_EQ(shared.GetStoredMove(), m);

    tt.enabled = false;
    EXPECT_EQ(tt.LookupEvaluation(1, 0, -100, 100), TranspositionTable::lookupFailed);
    tt.StoreEvaluation(5, 0, 77, TranspositionTable::Exact, Move(6, 21));
    // Still the old move, so the store made while disabled wrote nothing.
    EXPECT_EQ(tt.GetStoredMove(), m);
    // Enabled again before clearing, so the miss below comes from Clear and not from the switch.
    tt.enabled = true;
    tt.Clear();
    EXPECT_EQ(tt.LookupEvaluation(0, 0, -100, 100), TranspositionTable::lookupFailed);
    EXPECT_TRUE(tt.GetStoredMove().IsInvalid());
}
