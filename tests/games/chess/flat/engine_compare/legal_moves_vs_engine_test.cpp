// The flat chess legal moves equal the chess engine's (queen promotions only) after every move of
// many seeded random games. The engine's generator is only the reference here.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/flat/rules/ChessRules.h"

using namespace MultiplayerGames::FlatChess;

namespace {

// Numbers squares as the engine does, a1 = 0 to h8 = 63: e2 is 1 * 8 + 4 = 12.
int Square(Coord c) { return c.y * 8 + c.x; }

// Sets of from and to squares make the comparison independent of the order in which each generator
// lists its moves.
std::set<std::pair<int, int>> FlatMoves(ChessRules& r, bool white) {
    std::set<std::pair<int, int>> s;
    for (const LegalMove& m : r.LegalMoves(white)) s.insert({Square(r.pieces[m.piece].cell), Square(m.to)});
    return s;
}

}  // namespace

TEST(FlatChessVersusEngine, LegalMovesAgreeAlongRandomGames) {
    // One seeded generator runs through all games, so they differ from each other but repeat from
    // run to run.
    std::mt19937 rng(11);
    for (int game = 0; game < 40; ++game) {
        ChessRules flat;
        flat.SetUp();
        Chess::Board engine;
        engine.LoadStartPosition();
        Chess::MoveGenerator generator;
        generator.promotionsToGenerate = Chess::MoveGenerator::PromotionMode::QueenOnly;
        bool white = true;
        for (int ply = 0; ply < 120 && flat.gameState == GameState::INGAME; ++ply) {
            const auto engineMoves = generator.GenerateMoves(engine);
            std::set<std::pair<int, int>> expected;
            for (const auto& m : engineMoves) expected.insert({m.StartSquare(), m.TargetSquare()});
            ASSERT_EQ(FlatMoves(flat, white), expected) << "game " << game << " ply " << ply;
            // Mate or stalemate. The empty lists have already been compared, and picking from none
            // would give the distribution the invalid range 0 to -1.
            if (engineMoves.Empty()) break;
            const auto pick = engineMoves[std::uniform_int_distribution<int>(0, engineMoves.Count() - 1)(rng)];
            const int from = pick.StartSquare(), target = pick.TargetSquare();
            // Splits the square number again: 28 gives x = 4, y = 3, which is e4.
            flat.Move(flat.At(Coord{from % 8, from / 8}), Coord{target % 8, target / 8});
            engine.MakeMove(pick);
            white = !white;
        }
    }
}
