#pragma once
// Helpers shared by the chess engine tests.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/Move.h"
#include "games/chess/engine/MoveGenerator.h"

namespace chesstest {

inline const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";

Chess::Board FromFen(const std::string& fen);
// The move from `from` to `to` (square names) among the legal ones, with that flag when given.
Chess::Move Find(Chess::Board& board, const std::string& from, const std::string& to, int flag = -1);
std::vector<std::string> Names(const Chess::MoveList& moves);
// A seeded random legal game of up to `plies` plies, played on the board.
std::vector<Chess::Move> RandomGame(Chess::Board& board, engine::Rng& rng, int plies);

}  // namespace chesstest
