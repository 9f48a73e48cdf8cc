// chess-perft FEN DEPTH [--divide]: leaf counts of the legal move generator, with time and
// nodes per second; divide lines ("e7e8q: N") diff against another generator's output.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/Perft.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: chess-perft FEN DEPTH [--divide]\n");
        return 2;
    }
    const std::string fen = argv[1];
    const int depth = std::atoi(argv[2]);
    const bool divide = argc > 3 && std::string(argv[3]) == "--divide";
    if (depth < 1) {
        std::fprintf(stderr, "chess-perft: DEPTH must be 1 or more\n");
        return 2;
    }
    // Keys play no part in counting; keep the user's store untouched.
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Prefs::OpenInMemory();

    Chess::Board board;
    if (!board.LoadPosition(fen)) return 1;
    Chess::MoveGenerator generator;
    const auto start = std::chrono::steady_clock::now();
    uint64_t nodes = 0;
    if (divide) {
        for (const auto& [name, count] : Chess::Testing::PerftUtility::SearchDivide(board, generator, depth)) {
            std::printf("%s: %llu\n", name.c_str(), static_cast<unsigned long long>(count));
            nodes += count;
        }
    } else {
        nodes = Chess::Testing::PerftUtility::Search(board, generator, depth);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Num nodes: %llu at depth: %d in %.0f ms (%.1f M nodes/s)\n", static_cast<unsigned long long>(nodes),
                depth, seconds * 1000.0, seconds > 0 ? static_cast<double>(nodes) / seconds / 1e6 : 0.0);
    return 0;
}
