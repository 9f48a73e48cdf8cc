// The flat chess rules on the headless board: move-tree counts from the start, the trial check
// test (pins, blocks through CHECK cells), castling, en passant, promotion and the game's end.
#include "games/chess/flat/rules/ChessRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace MultiplayerGames::FlatChess;

namespace {

Coord Sq(const char* name) { return {name[0] - 'a', name[1] - '1'}; }

std::string Names(const std::vector<Coord>& cells) {
    std::vector<std::string> n;
    for (const Coord& c : cells) n.push_back(std::string{static_cast<char>('a' + c.x), static_cast<char>('1' + c.y)});
    std::sort(n.begin(), n.end());
    std::string s;
    for (auto& x : n) s += (s.empty() ? "" : " ") + x;
    return s;
}

// Plays a move given by its cells; fails the test when it is not legal.
MoveReport Play(ChessRules& r, const char* from, const char* to) {
    const int p = r.At(Sq(from));
    EXPECT_NE(p, -1) << from;
    if (p == -1) return {};
    EXPECT_TRUE(r.IsLegal(p, Sq(to))) << from << to << " not in " << Names(r.CheckPathing(p));
    return r.Move(p, Sq(to));
}

bool Offers(ChessRules& r, const char* from, const char* to) {
    const int p = r.At(Sq(from));
    return p != -1 && r.IsLegal(p, Sq(to));
}

}  // namespace

TEST(FlatChessRules, PerftFromTheStart) {
    ChessRules r;
    r.SetUp();
    const std::uint64_t expected[] = {20, 400, 8902, 197281};
    for (int depth = 1; depth <= 4; ++depth) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(r.Perft(depth, true), expected[depth - 1]);
    }
}

namespace {

struct Placed {
    PieceKind kind;
    bool white;
    const char* cell;
    bool moved = false;
};

// Kings first so the check test has them; `markWhite` marks white's king as in check.
ChessRules Position(const std::vector<Placed>& pieces, bool markWhite = false) {
    ChessRules r;
    for (const Placed& p : pieces) r.AddPiece(p.kind, p.white, Sq(p.cell), p.moved);
    if (markWhite) r.pieces[r.whiteKing].isCheck = true;
    return r;
}

constexpr bool W = true, B = false;
using K = PieceKind;

}  // namespace

TEST(FlatChessRules, APinnedPieceKeepsToItsLine) {
    ChessRules r = Position({{K::King, W, "e1"}, {K::King, B, "a8"}, {K::Rook, W, "e2"}, {K::Rook, B, "e8"}, {K::Bishop, W, "d2"},
                             {K::Bishop, B, "a5"}});
    EXPECT_EQ(Names(r.CheckPathing(r.At(Sq("e2")))), "e3 e4 e5 e6 e7 e8");
    // pinned on the diagonal by the bishop on a5: only along it
    EXPECT_EQ(Names(r.CheckPathing(r.At(Sq("d2")))), "a5 b4 c3");
}

TEST(FlatChessRules, RaysPassOverCheckCellsToBlockFurtherOn) {
    // black's rook gives check on the e-file; white's rook may only block on e3
    ChessRules r = Position({{K::King, W, "e1"}, {K::King, B, "h8"}, {K::Rook, B, "e8"}, {K::Rook, W, "a3"}}, true);
    EXPECT_EQ(Names(r.CheckPathing(r.At(Sq("a3")))), "e3");
    EXPECT_EQ(r.GetState(r.At(Sq("a3")), Sq("b3")), CellState::CHECK);
    // a pawn whose single step does not block may still block with its double step
    ChessRules p = Position({{K::King, W, "h4"}, {K::King, B, "a8"}, {K::Rook, B, "a4"}, {K::Pawn, W, "d2"}}, true);
    EXPECT_EQ(Names(p.CheckPathing(p.At(Sq("d2")))), "d4");
}

TEST(FlatChessRules, CastlingRefusalsAndOffers) {
    struct Case {
        const char* what;
        std::vector<Placed> extra;
        bool marked;
        const char* offered;  // the king's cells
    };
    const std::vector<Case> cases = {
        {"both sides free", {}, false, "c1 d1 d2 e2 f1 f2 g1"},
        {"king marked in check", {{K::Rook, B, "e8"}}, true, "d1 d2 f1 f2"},
        {"passing an attacked cell", {{K::Rook, B, "f8"}}, false, "c1 d1 d2 e2"},
        {"landing on an attacked cell", {{K::Rook, B, "c8"}}, false, "d1 d2 e2 f1 f2 g1"},
        {"b1 attacked does not matter", {{K::Rook, B, "b8"}}, false, "c1 d1 d2 e2 f1 f2 g1"},
        {"a piece between", {{K::Knight, W, "b1"}}, false, "d1 d2 e2 f1 f2 g1"},
        {"an enemy between (that also covers e2)", {{K::Knight, B, "g1"}}, false, "c1 d1 d2 f1 f2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Placed> all = {{K::King, W, "e1"}, {K::King, B, "h6"}, {K::Rook, W, "a1"}, {K::Rook, W, "h1"}};
        all.insert(all.end(), c.extra.begin(), c.extra.end());
        ChessRules r = Position(all, c.marked);
        EXPECT_EQ(Names(r.CheckPathing(r.whiteKing)), c.offered);
    }
    // a moved rook or king gives up castling
    ChessRules rook = Position({{K::King, W, "e1"}, {K::King, B, "h6"}, {K::Rook, W, "a1", true}, {K::Rook, W, "h1"}});
    EXPECT_EQ(Names(rook.CheckPathing(rook.whiteKing)), "d1 d2 e2 f1 f2 g1");
    ChessRules king = Position({{K::King, W, "e1", true}, {K::King, B, "h6"}, {K::Rook, W, "a1"}, {K::Rook, W, "h1"}});
    EXPECT_EQ(Names(king.CheckPathing(king.whiteKing)), "d1 d2 e2 f1 f2");
    // only a rook castles, and only with a king on its start cell
    ChessRules knight = Position({{K::King, W, "e1"}, {K::King, B, "h6"}, {K::Knight, W, "h1"}});
    EXPECT_EQ(Names(knight.CheckPathing(knight.whiteKing)), "d1 d2 e2 f1 f2");
    ChessRules aside = Position({{K::King, W, "b1"}, {K::King, B, "h6"}, {K::Rook, W, "h1"}});
    EXPECT_EQ(Names(aside.CheckPathing(aside.whiteKing)), "a1 a2 b2 c1 c2");
}

TEST(FlatChessRules, CastlingMovesTheRookAndAMateByCastlingIsAMate) {
    ChessRules r = Position({{K::King, W, "e1"}, {K::Rook, W, "h1"}, {K::King, B, "f8"}, {K::Rook, B, "e8"}, {K::Rook, B, "g8"},
                             {K::Pawn, B, "e7"}, {K::Pawn, B, "g7"}});
    const int rook = r.At(Sq("h1"));
    const MoveReport m = Play(r, "e1", "g1");
    EXPECT_EQ(m.rook, rook);
    EXPECT_EQ(r.At(Sq("f1")), rook);
    EXPECT_EQ(r.At(Sq("h1")), -1);
    EXPECT_TRUE(m.check);
    EXPECT_EQ(m.state, GameState::WHITE_WIN);
    EXPECT_TRUE(r.pieces[r.blackKing].isCheck);

    ChessRules q = Position({{K::King, B, "e8"}, {K::Rook, B, "a8"}, {K::King, W, "h1"}});
    const MoveReport long_ = Play(q, "e8", "c8");
    EXPECT_EQ(q.At(Sq("d8")), long_.rook);
    EXPECT_EQ(long_.state, GameState::INGAME);
}

TEST(FlatChessRules, EnPassantOnlyRightAfterTheDoubleStep) {
    ChessRules r;
    r.SetUp();
    Play(r, "e2", "e4");
    ASSERT_TRUE(r.enPassantCell.has_value());
    EXPECT_EQ(*r.enPassantCell, Sq("e3"));
    EXPECT_EQ(r.GetState(r.At(Sq("g8")), Sq("e3")), CellState::PASSANT);
    // the mark lasts one move
    ChessRules next = r;
    Play(next, "b8", "c6");
    EXPECT_FALSE(next.enPassantCell.has_value());
    EXPECT_EQ(next.enPassant[4][2], -1);

    // black pawn d4 takes e3, removing e4; a knight onto e3 takes nothing; later the chance is gone
    ChessRules e = Position({{K::King, W, "a1"}, {K::King, B, "h8"}, {K::Pawn, W, "e2"}, {K::Pawn, B, "d4"}, {K::Knight, B, "g4"}});
    Play(e, "e2", "e4");
    ChessRules n = e;
    const int e4 = n.At(Sq("e4"));
    const MoveReport kn = Play(n, "g4", "e3");
    EXPECT_EQ(kn.killed, -1);
    EXPECT_EQ(n.At(Sq("e4")), e4);
    EXPECT_TRUE(n.pieces[e4].alive);
    ChessRules p = e;
    const MoveReport ep = Play(p, "d4", "e3");
    EXPECT_EQ(ep.killed, e4);
    EXPECT_EQ(p.At(Sq("e4")), -1);
    EXPECT_FALSE(p.pieces[e4].alive);
    ChessRules late = e;
    Play(late, "g4", "h6");
    Play(late, "a1", "a2");
    EXPECT_FALSE(Offers(late, "d4", "e3"));
}

TEST(FlatChessRules, EnPassantTrialLiftsTheTakenPawn) {
    // the double step gives check: taking that pawn en passant answers it
    ChessRules check = Position({{K::King, W, "a1"}, {K::King, B, "f5"}, {K::Pawn, W, "e2"}, {K::Pawn, B, "d4"}});
    const MoveReport m = Play(check, "e2", "e4");
    EXPECT_TRUE(m.check);
    EXPECT_TRUE(Offers(check, "d4", "e3"));
    // taking en passant would bare the king along the rank: refused
    ChessRules rank = Position({{K::King, W, "h1"}, {K::King, B, "a4"}, {K::Pawn, W, "e2"}, {K::Pawn, B, "d4"}, {K::Rook, W, "h4"}});
    Play(rank, "e2", "e4");
    EXPECT_FALSE(Offers(rank, "d4", "e3"));
    EXPECT_TRUE(Offers(rank, "d4", "d3"));
}

TEST(FlatChessRules, PromotionGivesAQueenAndAPromotionMateIsAMate) {
    ChessRules r = Position({{K::King, W, "a1"}, {K::King, B, "h8"}, {K::Pawn, B, "g7"}, {K::Pawn, B, "h7"}, {K::Pawn, W, "b7"}});
    const int pawn = r.At(Sq("b7"));
    const MoveReport m = Play(r, "b7", "b8");
    ASSERT_NE(m.queen, -1);
    EXPECT_FALSE(r.pieces[pawn].alive);
    EXPECT_EQ(r.pieces[m.queen].kind, PieceKind::Queen);
    EXPECT_EQ(r.At(Sq("b8")), m.queen);
    EXPECT_TRUE(m.check);
    EXPECT_EQ(m.state, GameState::WHITE_WIN);
    // a black pawn promotes on row 0, capturing
    ChessRules b = Position({{K::King, W, "h3"}, {K::King, B, "h8"}, {K::Pawn, B, "b2"}, {K::Rook, W, "c1"}});
    const MoveReport take = Play(b, "b2", "c1");
    EXPECT_NE(take.killed, -1);
    ASSERT_NE(take.queen, -1);
    EXPECT_FALSE(b.pieces[take.queen].isWhite);
    EXPECT_EQ(take.state, GameState::INGAME);
}

TEST(FlatChessRules, MateAndStalemate) {
    ChessRules fool;
    fool.SetUp();
    Play(fool, "f2", "f3");
    Play(fool, "e7", "e5");
    Play(fool, "g2", "g4");
    const MoveReport mate = Play(fool, "d8", "h4");
    EXPECT_EQ(mate.state, GameState::BLACK_WIN);
    EXPECT_EQ(mate.sound, "check");
    EXPECT_TRUE(fool.pieces[fool.whiteKing].isCheck);

    ChessRules pat = Position({{K::King, B, "h8"}, {K::King, W, "f7"}, {K::Queen, W, "g5"}});
    const MoveReport s = Play(pat, "g5", "g6");
    EXPECT_FALSE(s.check);
    EXPECT_EQ(s.state, GameState::PAT);
    EXPECT_STREQ(GameStateName(s.state), "PAT");
}

TEST(FlatChessRules, MarksAndSounds) {
    ChessRules r;
    r.SetUp();
    EXPECT_EQ(Play(r, "e2", "e4").sound, "move");
    EXPECT_EQ(Play(r, "d7", "d5").sound, "move");
    EXPECT_EQ(Play(r, "e4", "d5").sound, "pick");
    Play(r, "e7", "e6");
    const MoveReport check = Play(r, "f1", "b5");
    EXPECT_TRUE(check.check);
    EXPECT_TRUE(r.pieces[r.blackKing].isCheck);
    // the mark goes at the start of black's own move
    Play(r, "c7", "c6");
    EXPECT_FALSE(r.pieces[r.blackKing].isCheck);
}
