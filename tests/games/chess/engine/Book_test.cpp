/*
 * Checks the opening book from its text form to the moves drawn from it. LoadBookFromFile turns
 * lines of position key, move values and counts into a Book, and CreateBook makes such lines by
 * replaying games, so several tests feed the output of one into the other. The last test ties both
 * to the shipped resources: the book must equal a fresh build, and its moves must be legal in the
 * positions reached by replaying the games.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Resources.h"
#include "games/chess/engine/Book.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/PGNCreator.h"
#include "tests/games/chess/engine/ChessTestSupport.h"

using namespace Chess;

namespace {

// How often each move is picked over n seeded draws.
std::map<uint16_t, double> Shares(const Book& book, uint64_t key, int n) {
    // The fixed seed makes the shares the same on each run. Every draw adds 1/n, so they sum to 1.
    engine::Random::InitState(1234);
    std::map<uint16_t, double> shares;
    for (int i = 0; i < n; i++) shares[book.GetRandomBookMoveWeighted(key).Value()] += 1.0 / n;
    return shares;
}

}  // namespace

TEST(ChessBook, LoadsLinesAndSkipsMalformedOnes) {
    engine::LogCapture log;
    const Book book = BookCreator::LoadBookFromFile(
        "11: 1804 (45), 1739 (12),\n"
        "12:1804 (3)\r\n"
        "abc: 1 (2)\n"
        "13 1 (2)\n"
        "14: x (2)\n"
        "15: 12 (x)\n"
        "16: 12 3\n"
        "17: 70000 (1)\n"
        "18: 1804 (2), 1739\n"
        "19: 99 (1)\n"
        "\n"
        "20: 1804 (1)\n");
    EXPECT_TRUE(book.HasPosition(11));
    EXPECT_EQ(book.GetBookPosition(11).Moves(), (std::vector<std::pair<uint16_t, int>>{{1804, 45}, {1739, 12}}));
    EXPECT_EQ(book.GetBookPosition(12).Moves().front().second, 3);
    for (uint64_t skipped : {13u, 14u, 15u, 16u, 17u, 18u}) EXPECT_FALSE(book.HasPosition(skipped)) << skipped;
    EXPECT_TRUE(book.HasPosition(19));
    EXPECT_FALSE(book.HasPosition(20));  // the first empty line ends the book
    EXPECT_EQ(log.Count("book line"), 7u);
}

TEST(ChessBook, WeightedPicksFollowSmoothedCounts) {
    Book book;
    book.Add(1, Move(10), 30);
    book.Add(1, Move(20), 10);
    auto shares = Shares(book, 1, 20000);
    // The weights are first drawn halfway towards their average. For 30 and 10 the average is 20,
    // giving 25 and 15, and 25 / 40 = 0.625. For 1, 1 and 98 below they become about 17.17, 17.17
    // and 65.67.
    EXPECT_NEAR(shares[10], 0.625, 0.015);
    EXPECT_NEAR(shares[20], 0.375, 0.015);

    book.Add(2, Move(1), 1);
    book.Add(2, Move(2), 1);
    book.Add(2, Move(3), 98);
    shares = Shares(book, 2, 20000);
    EXPECT_NEAR(shares[1], 0.1717, 0.015);
    EXPECT_NEAR(shares[2], 0.1717, 0.015);
    EXPECT_NEAR(shares[3], 0.6567, 0.015);

    book.Add(3, Move(7));
    for (int i = 0; i < 50; i++) {
        EXPECT_EQ(book.GetRandomBookMoveWeighted(3), Move(7));
        EXPECT_EQ(book.GetRandomBookMove(3), Move(7));
    }

    std::vector<float> weights{30, 10};
    Book::SmoothWeights(weights);
    // Without a second argument the step towards the average 20 is a tenth, so 30 becomes 29. The
    // next call works on that result: 29 - 4.5 = 24.5.
    EXPECT_FLOAT_EQ(weights[0], 29);
    EXPECT_FLOAT_EQ(weights[1], 11);
    Book::SmoothWeights(weights, 0.5f);
    EXPECT_FLOAT_EQ(weights[0], 24.5f);
}

TEST(ChessBook, AddCountsPlaysInOrder) {
    BookPosition position;
    position.AddMove(Move(5));
    position.AddMove(Move(9), 4);
    position.AddMove(Move(5), 2);
    EXPECT_EQ(position.Moves(), (std::vector<std::pair<uint16_t, int>>{{5, 3}, {9, 4}}));
}

TEST(ChessBookCreator, CountsGamesAndWritesFrequentMoves) {
    Board start = chesstest::FromFen(FenUtility::startFen);
    const Move e4 = chesstest::Find(start, "e2", "e4");
    const std::string games = "1. e4 e5 2. Nf3\n1. e4 c5\n1. d4\n\n1. c4\n";
    const std::string book = BookCreator::CreateBook(games, 16, 2);
    // Only e4 is played twice from the same position; e5 and c5 follow it once each, so their
    // position gets no line.
    EXPECT_EQ(book, std::to_string(start.ZobristKey) + ": " + std::to_string(e4.Value()) + " (2)\n");
    EXPECT_EQ(BookCreator::CreateBook(games, 16, 3), "");

    const Book all = BookCreator::LoadBookFromFile(BookCreator::CreateBook(games, 16, 1));
    EXPECT_EQ(all.GetBookPosition(start.ZobristKey).Moves().size(), 2u);  // e4, d4: c4 is past the empty line
    // The three positions are the start, the one after e4 and the one after e4 e5.
    EXPECT_EQ(all.Count(), 3u);
    // plies beyond the limit are not recorded
    EXPECT_EQ(BookCreator::LoadBookFromFile(BookCreator::CreateBook(games, 1, 1)).Count(), 1u);
}

TEST(ChessBookCreator, ShippedBookIsBuiltFromTheShippedGamesAndLegal) {
    const auto games = engine::Resources::LoadText("chess/Games");
    const auto text = engine::Resources::LoadText("chess/Book");
    ASSERT_TRUE(games && text);
    // made with the book program's defaults: 16 plies, every move
    EXPECT_EQ(*text, BookCreator::CreateBook(*games, 16, 1)) << "rebuild resources/chess/Book.txt with chess-book";

    // every position of the book, from replaying the games
    std::map<uint64_t, Board> positions;
    size_t start = 0;
    while (start < games->size()) {
        size_t end = games->find('\n', start);
        if (end == std::string::npos) end = games->size();
        const std::string line = games->substr(start, end - start);
        start = end + 1;
        if (line.empty()) break;
        Board board = chesstest::FromFen(FenUtility::startFen);
        const auto moves = PGNLoader::MovesFromPGN(line);
        EXPECT_GE(moves.size(), 12u) << line;
        for (const Move m : moves) {
            // The board is stored before the move is made, since the book lists replies under the
            // key of the position they are played from. emplace keeps the first board when games
            // share a position.
            positions.emplace(board.ZobristKey, board);
            board.MakeMove(m);
        }
    }
    const Book book = BookCreator::LoadBookFromFile(*text);
    // Without this an almost empty book would pass the loop below with hardly anything checked.
    ASSERT_GT(book.Count(), 100u);
    MoveGenerator generator;
    for (const uint64_t key : book.Keys()) {
        auto it = positions.find(key);
        ASSERT_NE(it, positions.end()) << key;
        const MoveList legal = generator.GenerateMoves(it->second);
        for (const auto& [value, count] : book.GetBookPosition(key).Moves()) {
            EXPECT_NE(std::find(legal.begin(), legal.end(), Move(value)), legal.end()) << key << " " << value;
        }
    }
    Board startBoard = chesstest::FromFen(FenUtility::startFen);
    EXPECT_TRUE(book.HasPosition(startBoard.ZobristKey));
}
