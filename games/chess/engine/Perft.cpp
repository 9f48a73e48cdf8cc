/*
 * Counts the positions a move generator reaches to a given depth and reads the text that such
 * counts are compared with. The search walks the move tree on one shared board and generator,
 * undoing each move before trying the next. The divide runs the same search below each root move,
 * so its counts add up to the full search at that depth. The parsers split the text into views and
 * copy only the names and FENs they return.
 */
#include "games/chess/engine/Perft.h"

#include <charconv>

#include "games/chess/engine/BoardRepresentation.h"

namespace Chess::Testing {

namespace {

// The result points into the caller's buffer, so that buffer must outlive it.
std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars skips no leading blanks, hence the trim. The whole field must be used up, so "12x"
// fails, as do empty text and a number too large for T. `out` counts only when the result is true.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    s = Trim(s);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Empty text gives one empty line, and a final newline gives an empty last line. A carriage return
// stays in the line for the callers to trim.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::string PerftUtility::MoveName(Move move) {
    std::string name = BoardRepresentation::SquareNameFromIndex(move.StartSquare()) +
                       BoardRepresentation::SquareNameFromIndex(move.TargetSquare());
    switch (move.MoveFlag()) {
        case Move::Flag::PromoteToQueen: name += 'q'; break;
        case Move::Flag::PromoteToKnight: name += 'n'; break;
        case Move::Flag::PromoteToRook: name += 'r'; break;
        case Move::Flag::PromoteToBishop: name += 'b'; break;
        default: break;
    }
    return name;
}

uint64_t PerftUtility::Search(Board& board, MoveGenerator& moveGenerator, int depth) {
    // Each level needs its own list, because deeper calls reuse the generator while this loop is
    // still running.
    MoveList moves;
    moveGenerator.GenerateMoves(board, moves);
    // The last ply is counted from the list without making its moves. From the start position
    // depth 1 gives 20 and depth 2 adds up twenty lists to 400. Depth 0 is treated like 1.
    if (depth <= 1) return static_cast<uint64_t>(moves.Count());
    uint64_t numLocalNodes = 0;
    for (const Move move : moves) {
        board.MakeMove(move);
        numLocalNodes += Search(board, moveGenerator, depth - 1);
        board.UnmakeMove(move);
    }
    return numLocalNodes;
}

std::vector<std::pair<std::string, uint64_t>> PerftUtility::SearchDivide(Board& board, MoveGenerator& moveGenerator,
                                                                         int depth) {
    std::vector<std::pair<std::string, uint64_t>> results;
    MoveList moves;
    moveGenerator.GenerateMoves(board, moves);
    for (const Move move : moves) {
        // At depth 1 each root move is itself one leaf, and Search is not called, since it would
        // count the replies.
        uint64_t count = 1;
        if (depth > 1) {
            board.MakeMove(move);
            count = Search(board, moveGenerator, depth - 1);
            board.UnmakeMove(move);
        }
        results.emplace_back(MoveName(move), count);
    }
    return results;
}

std::vector<PerftUtility::Test> PerftUtility::ParseSuite(std::string_view text) {
    std::vector<Test> tests;
    const size_t open = text.find('{');
    if (open == std::string_view::npos) return tests;
    const size_t close = text.find('}', open + 1);
    const std::string_view body =
        text.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    for (std::string_view line : Lines(body)) {
        line = Trim(line);
        std::vector<std::string_view> fields;
        size_t start = 0;
        while (true) {
            const size_t comma = line.find(',', start);
            fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        // Exactly two commas are required, so a blank line or one with a trailing comma after the
        // FEN is skipped.
        if (fields.size() != 3) continue;
        Test test;
        if (!ParseNumber(fields[0], test.depth) || !ParseNumber(fields[1], test.expectedNodeCount)) continue;
        test.fen = std::string(Trim(fields[2]));
        tests.push_back(std::move(test));
    }
    return tests;
}

std::vector<std::pair<std::string, uint64_t>> PerftUtility::ParseExpectedResults(std::string_view text) {
    std::vector<std::pair<std::string, uint64_t>> results;
    for (std::string_view line : Lines(text)) {
        if (Trim(line).empty()) continue;
        // The first colon separates name and count, so "e2e4: 600" gives "e2e4" and 600.
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        uint64_t count = 0;
        if (!ParseNumber(line.substr(colon + 1), count)) continue;
        results.emplace_back(std::string(Trim(line.substr(0, colon))), count);
    }
    return results;
}

}  // namespace Chess::Testing
