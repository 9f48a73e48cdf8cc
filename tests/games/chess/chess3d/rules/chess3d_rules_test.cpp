// The 3D chess rules: move counts and perft, agreement with the chess engine over random games,
// pins, castling and its refusals, en passant only after a double step, promotion, the end events.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "games/chess/chess3d/rules/ChessGame.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/MoveGenerator.h"

using namespace MultiplayerGames::Chess3D;

namespace {

// A game set up from a piece list on an empty board (Blue moves unless told otherwise).
struct Layout {
    struct P {
        PType t;
        PSide s;
        int x, y;
        bool moved = false;
    };
    std::vector<P> pieces;
};

std::unique_ptr<ChessGame> Position(const Layout& s, PSide toMove = PSide::Blue) {
    auto g = std::make_unique<ChessGame>(100, true);
    g->PieceList.clear();
    g->Gameboard = {};
    for (const auto& p : s.pieces) {
        Piece* piece = g->CreatePiece(p.t, p.s);
        piece->firstmove = !p.moved;
        g->Gameboard[p.x][p.y] = piece;
    }
    g->turn = toMove;
    g->UpdateSide(toMove);
    return g;
}

std::set<std::pair<int, int>> Targets(ChessGame& g, Point from) {
    std::set<std::pair<int, int>> out;
    if (!g.SelectPiece(from)) return out;
    const auto moves = g.GetSelectedMoves();
    for (Point p : *moves) out.insert({p.x, p.y});
    return out;
}

bool Play(ChessGame& g, Point from, Point to) { return g.SelectPiece(from) && g.MakeMove(to); }

TEST(Chess3DRulesTest, StartPositionAndPerft) {
    ChessGame g(100, true);
    int blue = 0, red = 0;
    for (Piece* p : ChessGame::getPieces(g.Gameboard, PSide::Blue)) blue += static_cast<int>(p->myMoves.size());
    for (Piece* p : ChessGame::getPieces(g.Gameboard, PSide::Red)) red += static_cast<int>(p->myMoves.size());
    EXPECT_EQ(blue, 20);
    EXPECT_EQ(red, 0);
    const long long expected[] = {20, 400, 8902, 197281};
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(g.Perft(d), expected[d - 1]) << "depth " << d;
    // the king is on x 4, the queen on x 3 (the standard set, not a mirror)
    EXPECT_EQ(g.GetPiece({4, 0})->myType, PType::King);
    EXPECT_EQ(g.GetPiece({3, 7})->myType, PType::Queen);
}

// Random games against the chess engine's generator (queen-only promotion).
TEST(Chess3DRulesTest, LegalMovesEqualTheEngineOverRandomGames) {
    Chess::MoveGenerator gen;
    gen.promotionsToGenerate = Chess::MoveGenerator::PromotionMode::QueenOnly;
    engine::Rng rng(11);
    int positions = 0;
    for (int game = 0; game < 40; ++game) {
        ChessGame g(100, true);
        for (int ply = 0; ply < 120 && g.active; ++ply) {
            Chess::Board board;
            ASSERT_TRUE(board.LoadPosition(g.Fen())) << g.Fen();
            std::set<std::pair<int, int>> engineMoves;
            for (const Chess::Move& m : gen.GenerateMoves(board)) engineMoves.insert({m.StartSquare(), m.TargetSquare()});
            std::set<std::pair<int, int>> ours;
            std::vector<std::pair<Point, Point>> list;
            for (Piece* p : ChessGame::getPieces(g.Gameboard, g.turn)) {
                const Point from = p->GetLocation(g.Gameboard);
                for (const Move& m : p->myMoves) {
                    ours.insert({from.y * 8 + from.x, m.movPoint.y * 8 + m.movPoint.x});
                    list.push_back({from, m.movPoint});
                }
            }
            ASSERT_EQ(ours, engineMoves) << g.Fen();
            ++positions;
            if (list.empty()) break;
            const auto [from, to] = list[static_cast<size_t>(rng.Range(0, static_cast<int>(list.size())))];
            ASSERT_TRUE(Play(g, from, to));
        }
    }
    EXPECT_GT(positions, 2000);
}

TEST(Chess3DRulesTest, PinsKeepOnlyMovesAlongThePin) {
    // Blue king e1; its bishop e2, pinned by a red rook on e8, keeps no move; its rook d2, pinned
    // on the diagonal from a5, keeps none.
    auto g = Position({{{PType::King, PSide::Blue, 4, 0}, {PType::Bishop, PSide::Blue, 4, 1}, {PType::Rook, PSide::Red, 4, 7},
                        {PType::Rook, PSide::Blue, 3, 1}, {PType::Bishop, PSide::Red, 0, 4}, {PType::King, PSide::Red, 0, 7},
                        {PType::Rook, PSide::Red, 7, 1}}});
    EXPECT_TRUE(Targets(*g, {4, 1}).empty());
    EXPECT_TRUE(Targets(*g, {3, 1}).empty());
    // the king never steps onto a covered square: f2 is on the red rook's rank
    EXPECT_EQ(Targets(*g, {4, 0}), (std::set<std::pair<int, int>>{{3, 0}, {5, 0}}));
    // a queen pinned on a file keeps the file, up to and including the pinning rook
    auto q = Position({{{PType::King, PSide::Blue, 4, 0}, {PType::Queen, PSide::Blue, 4, 2}, {PType::Rook, PSide::Red, 4, 6},
                        {PType::King, PSide::Red, 0, 7}}});
    EXPECT_EQ(Targets(*q, {4, 2}), (std::set<std::pair<int, int>>{{4, 1}, {4, 3}, {4, 4}, {4, 5}, {4, 6}}));
}

struct CastleCase {
    const char* name;
    Layout extra;
    bool kingSide, queenSide;
};

TEST(Chess3DRulesTest, CastlingOffersAndRefusals) {
    const Layout base{{{PType::King, PSide::Blue, 4, 0}, {PType::Rook, PSide::Blue, 0, 0}, {PType::Rook, PSide::Blue, 7, 0},
                      {PType::King, PSide::Red, 4, 7}}};
    const CastleCase cases[] = {
        {"both open", {}, true, true},
        {"a square occupied", {{{PType::Knight, PSide::Blue, 1, 0}}}, true, false},
        {"in check", {{{PType::Rook, PSide::Red, 4, 5}}}, false, false},
        {"crossing square attacked", {{{PType::Rook, PSide::Red, 5, 5}}}, false, true},
        {"a pawn's diagonal on the crossing square", {{{PType::Pawn, PSide::Red, 6, 1}}}, false, true},
        // a square the king does not cross may be attacked, the one next to the rook included
        {"an attacked square next to the rook", {{{PType::Rook, PSide::Red, 1, 5}}}, true, true},
        {"a pawn covering the square next to the rook", {{{PType::Pawn, PSide::Red, 0, 1, true}}}, true, true},
        {"landing square attacked", {{{PType::Rook, PSide::Red, 6, 5}}}, false, true},
    };
    for (const auto& c : cases) {
        Layout s = base;
        for (auto p : c.extra.pieces) s.pieces.push_back(p);
        auto g = Position(s);
        const auto king = Targets(*g, {4, 0});
        EXPECT_EQ(king.count({6, 0}) == 1, c.kingSide) << c.name;
        EXPECT_EQ(king.count({2, 0}) == 1, c.queenSide) << c.name << " " << g->Fen();
    }
    // king or rook moved, even back
    for (Point moved : {Point{4, 0}, Point{7, 0}}) {
        Layout s = base;
        for (auto& p : s.pieces)
            if (p.x == moved.x && p.y == moved.y && p.s == PSide::Blue) p.moved = true;
        auto g = Position(s);
        EXPECT_FALSE(Targets(*g, {4, 0}).count({6, 0}));
    }
    // castling both ways puts the rook on the crossed square
    for (bool kingSide : {true, false}) {
        auto g = Position(base);
        ASSERT_TRUE(Play(*g, {4, 0}, {kingSide ? 6 : 2, 0}));
        EXPECT_EQ(g->GetPiece({kingSide ? 5 : 3, 0})->myType, PType::Rook);
        EXPECT_EQ(g->GetPiece({kingSide ? 7 : 0, 0}), nullptr);
    }
}

TEST(Chess3DRulesTest, EnPassantOnlyRightAfterADoubleStep) {
    ChessGame g(100, true);
    ASSERT_TRUE(Play(g, {4, 1}, {4, 3}));  // e4
    ASSERT_TRUE(Play(g, {0, 6}, {0, 5}));  // a6
    ASSERT_TRUE(Play(g, {4, 3}, {4, 4}));  // e5
    ASSERT_TRUE(Play(g, {3, 6}, {3, 4}));  // d5: double step beside e5
    EXPECT_TRUE(Targets(g, {4, 4}).count({3, 5}));
    ASSERT_TRUE(Play(g, {4, 4}, {3, 5}));  // exd6 en passant
    EXPECT_EQ(g.GetPiece({3, 4}), nullptr);
    EXPECT_EQ(g.TakenList.size(), 1u);

    // a pawn that arrived beside by a single step gives no en passant
    ChessGame h(100, true);
    ASSERT_TRUE(Play(h, {4, 1}, {4, 3}));  // e4
    ASSERT_TRUE(Play(h, {3, 6}, {3, 5}));  // d6
    ASSERT_TRUE(Play(h, {4, 3}, {4, 4}));  // e5
    ASSERT_TRUE(Play(h, {3, 5}, {3, 4}));  // d5, single step
    EXPECT_FALSE(Targets(h, {4, 4}).count({3, 5}));
    // and the chance is gone one move later
    ChessGame k(100, true);
    ASSERT_TRUE(Play(k, {4, 1}, {4, 3}));
    ASSERT_TRUE(Play(k, {0, 6}, {0, 5}));
    ASSERT_TRUE(Play(k, {4, 3}, {4, 4}));
    ASSERT_TRUE(Play(k, {3, 6}, {3, 4}));
    ASSERT_TRUE(Play(k, {0, 1}, {0, 2}));
    ASSERT_TRUE(Play(k, {0, 5}, {0, 4}));
    EXPECT_FALSE(Targets(k, {4, 4}).count({3, 5}));
}

TEST(Chess3DRulesTest, PromotionChecksMatesAndStalemates) {
    // a capturing promotion becomes a queen
    auto g = Position({{{PType::King, PSide::Blue, 4, 0}, {PType::Pawn, PSide::Blue, 1, 6, true}, {PType::Rook, PSide::Red, 0, 7},
                        {PType::King, PSide::Red, 7, 5}}});
    std::vector<Point> promoted;
    g->OnPromotion.Add([&](Point p) { promoted.push_back(p); });
    ASSERT_TRUE(Play(*g, {1, 6}, {0, 7}));
    EXPECT_EQ(g->GetPiece({0, 7})->myType, PType::Queen);
    EXPECT_EQ(promoted, std::vector<Point>{Point(0, 7)});

    // check with moves left, then mate
    auto m = Position({{{PType::King, PSide::Blue, 4, 0}, {PType::Rook, PSide::Blue, 0, 1, true}, {PType::Rook, PSide::Blue, 1, 2, true},
                        {PType::King, PSide::Red, 7, 7}}});
    std::vector<std::pair<PSide, ChessGame::EndGames>> checks, ends;
    m->OnCheck.Add([&](PSide s, ChessGame::EndGames e) { checks.push_back({s, e}); });
    m->OnEndGame.Add([&](PSide s, ChessGame::EndGames e) { ends.push_back({s, e}); });
    ASSERT_TRUE(Play(*m, {0, 1}, {0, 7}));  // Ra8+
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].first, PSide::Red);
    ASSERT_TRUE(Play(*m, {7, 7}, {7, 6}));  // Kh7
    ASSERT_TRUE(Play(*m, {1, 2}, {1, 6}));  // Rb7+ ... Kh8? h6, g6 free: not mate yet
    EXPECT_TRUE(ends.empty());

    auto mate = Position({{{PType::King, PSide::Blue, 4, 0}, {PType::Rook, PSide::Blue, 0, 1, true}, {PType::Rook, PSide::Blue, 1, 6, true},
                           {PType::King, PSide::Red, 7, 7}}});
    mate->OnEndGame.Add([&](PSide s, ChessGame::EndGames e) { ends.push_back({s, e}); });
    ASSERT_TRUE(Play(*mate, {0, 1}, {0, 7}));  // Ra8#
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], std::make_pair(PSide::Red, ChessGame::EndGames::Checkmate));
    EXPECT_FALSE(mate->active);

    ends.clear();
    auto stale = Position({{{PType::King, PSide::Blue, 5, 6}, {PType::Queen, PSide::Blue, 6, 4, true}, {PType::King, PSide::Red, 7, 7}}});
    stale->OnEndGame.Add([&](PSide s, ChessGame::EndGames e) { ends.push_back({s, e}); });
    ASSERT_TRUE(Play(*stale, {6, 4}, {6, 5}));  // Qg6: no move, no check
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], std::make_pair(PSide::Red, ChessGame::EndGames::Stalemate));
}

TEST(Chess3DRulesTest, BadMovesChangeNothing) {
    ChessGame g(100, true);
    EXPECT_FALSE(g.MakeMove({4, 3}));  // nothing selected
    EXPECT_FALSE(g.SelectPiece({4, 6}));  // Red's piece on Blue's turn
    EXPECT_FALSE(g.SelectPiece({4, 4}));  // empty
    ASSERT_TRUE(g.SelectPiece({4, 1}));
    EXPECT_FALSE(g.MakeMove({4, 4}));  // not a target
    EXPECT_EQ(g.Turn(), PSide::Blue);
    EXPECT_EQ(g.turn_count, 1);
    EXPECT_EQ(g.SelectedPiece(), g.GetPiece({4, 1}));
    // many moves without pawns or captures end nothing
    auto k = Position({{{PType::King, PSide::Blue, 0, 0}, {PType::King, PSide::Red, 7, 7}}});
    for (int i = 0; i < 120; ++i) {
        const PSide s = k->Turn();
        const Point at = ChessGame::getKing(k->Gameboard, s);
        const Point to{at.x == 0 || at.x == 7 ? (s == PSide::Blue ? 1 : 6) : (s == PSide::Blue ? 0 : 7), at.y};
        ASSERT_TRUE(Play(*k, at, to));
    }
    EXPECT_TRUE(k->active);
    EXPECT_TRUE(k->CanDraw());
}

}  // namespace
