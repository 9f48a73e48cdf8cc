// chess-book GAMES BOOK [MAX_PLY] [MIN_COUNT]: builds the opening book text from a file of games
// (one PGN move text per line). The packaged book is made with the defaults from
// resources/chess/Games.txt; rebuild it whenever the key numbers change.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "games/chess/engine/Book.h"

namespace {
constexpr int kDefaultMaxPly = 16;
constexpr int kDefaultMinCount = 1;
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: chess-book GAMES BOOK [MAX_PLY=%d] [MIN_COUNT=%d]\n", kDefaultMaxPly, kDefaultMinCount);
        return 2;
    }
    const int maxPly = argc > 3 ? std::atoi(argv[3]) : kDefaultMaxPly;
    const int minCount = argc > 4 ? std::atoi(argv[4]) : kDefaultMinCount;
    // the numbers come from their seed; keep the user's store untouched
    engine::Prefs::OpenInMemory();

    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "chess-book: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream games;
    games << in.rdbuf();

    engine::LogCapture log(true);
    const std::string book = Chess::BookCreator::CreateBook(games.str(), maxPly, minCount);
    for (const auto& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Error) {
            std::fprintf(stderr, "chess-book: a game has a move that is not legal; no book written\n");
            return 1;
        }
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << book;
    if (!out) {
        std::fprintf(stderr, "chess-book: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
