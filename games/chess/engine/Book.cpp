/*
 * Builds, reads and draws moves from a table of position keys with counted moves. Game texts are
 * replayed on a board to gather the counts, which are written out as one line per position; the
 * loader parses that same format back into a table. Lookups go through a hash map, while a
 * separate key list fixes the order in which positions are written. The random picks expect a key
 * that is present, so a caller asks for its presence first.
 */
#include "games/chess/engine/Book.h"

#include <charconv>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Resources.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/PGNCreator.h"

namespace Chess {

namespace {

std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Succeeds only when the whole trimmed text is one number that fits T. from_chars reports overflow
// through ec, and the check on p rejects leftovers: for uint16_t both "70000" and "12x" fail.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    s = Trim(s);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Lines up to the end or the first empty one.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // An empty line ends the walk even when more text follows. The carriage return is cut off
        // first, so a blank line with a Windows ending stops it too.
        if (line.empty()) return;
        f(line);
        start = end + 1;
    }
}

}  // namespace

void BookPosition::AddMove(Move move, int numTimesPlayed) {
    // A move already listed gains the count and keeps its place, so each move value occurs once
    // per position.
    for (auto& [value, count] : numTimesMovePlayed) {
        if (value == move.Value()) {
            count += numTimesPlayed;
            return;
        }
    }
    numTimesMovePlayed.emplace_back(move.Value(), numTimesPlayed);
}

bool Book::HasPosition(uint64_t positionKey) const {
    return bookPositions.contains(positionKey);
}

// The map's at() throws std::out_of_range for an absent key.
const BookPosition& Book::GetBookPosition(uint64_t positionKey) const {
    return bookPositions.at(positionKey);
}

void Book::Add(uint64_t positionKey, Move move) {
    Add(positionKey, move, 1);
}

void Book::Add(uint64_t positionKey, Move move, int numTimesPlayed) {
    auto [it, added] = bookPositions.try_emplace(positionKey);
    // A key enters the list only when the map first gains it, so the list holds each key once and
    // its size equals the number of positions.
    if (added) order_.push_back(positionKey);
    it->second.AddMove(move, numTimesPlayed);
}

void Book::SmoothWeights(std::vector<float>& weights, float strength) {
    // An empty list would make the mean 0 / 0.
    if (weights.empty()) return;
    float sum = 0;
    for (float w : weights) sum += w;
    const float avg = sum / static_cast<float>(weights.size());
    // The sum stays the same apart from rounding, as each weight moves towards the mean. With
    // strength 0.5, weights 10 and 30 have mean 20 and become 15 and 25.
    for (float& w : weights) w += (avg - w) * strength;
}

Move Book::GetRandomBookMoveWeighted(uint64_t positionKey) const {
    const auto& moves = GetBookPosition(positionKey).Moves();
    std::vector<float> weights;
    weights.reserve(moves.size());
    for (const auto& entry : moves) weights.push_back(static_cast<float>(entry.second));
    SmoothWeights(weights, 0.5f);

    float sum = 0;
    for (float w : weights) sum += w;
    std::vector<float> cumulative(weights.size());
    float running = 0;
    for (size_t i = 0; i < weights.size(); i++) {
        running += weights[i];
        // Each entry is the share of the total up to and including that move. Weights 15 and 25
        // give 0.375 and 1, so a draw of 0.5 passes the first move and takes the second.
        cumulative[i] = running / sum;
    }

    const float r = engine::Random::HalfOpen();
    for (size_t i = 0; i < moves.size(); i++) {
        if (r <= cumulative[i]) return Move(moves[i].first);
    }
    return Move(moves.front().first);
}

Move Book::GetRandomBookMove(uint64_t positionKey) const {
    const auto& moves = GetBookPosition(positionKey).Moves();
    // The result indexes the list directly, so the upper bound has to be exclusive.
    const int index = engine::Random::Range(0, static_cast<int>(moves.size()));
    return Move(moves[static_cast<size_t>(index)].first);
}

Book BookCreator::LoadBookFromFile(std::string_view text) {
    Book book;
    int lineNumber = 0;
    ForEachLine(text, [&](std::string_view line) {
        lineNumber++;
        auto skip = [&](const char* why) {
            engine::Log::Warning("Chess: book line " + std::to_string(lineNumber) + " skipped (" + why + "): \"" +
                                 std::string(line) + "\"");
        };
        const size_t colon = line.find(':');
        uint64_t key = 0;
        if (colon == std::string_view::npos || !ParseNumber(line.substr(0, colon), key)) return skip("no key");

        // Entries are gathered here first and added only once the whole line has parsed, so a bad
        // entry near the end leaves nothing of its line in the book.
        std::vector<std::pair<uint16_t, int>> entries;
        std::string_view rest = Trim(line.substr(colon + 1));
        while (true) {
            const size_t comma = rest.find(',');
            const std::string_view entry = Trim(rest.substr(0, comma));
            // Blank entries are passed over, so a trailing or doubled comma does not spoil the
            // line.
            if (!entry.empty()) {
                const size_t space = entry.find(' ');
                uint16_t moveValue = 0;
                int count = 0;
                if (space == std::string_view::npos || !ParseNumber(entry.substr(0, space), moveValue)) {
                    return skip("bad move");
                }
                std::string_view countText = Trim(entry.substr(space + 1));
                // The length test comes first: it keeps front(), back() and the subtraction of the
                // two brackets valid.
                if (countText.size() < 2 || countText.front() != '(' || countText.back() != ')' ||
                    !ParseNumber(countText.substr(1, countText.size() - 2), count) || count < 1) {
                    return skip("bad count");
                }
                entries.emplace_back(moveValue, count);
            }
            if (comma == std::string_view::npos) break;
            rest = rest.substr(comma + 1);
        }
        // A key that appears on several lines has its counts added together.
        for (const auto& [moveValue, count] : entries) book.Add(key, Move(moveValue), count);
    });
    return book;
}

Book BookCreator::LoadBookFromResource(const std::string& resourceName) {
    const auto text = engine::Resources::LoadText(resourceName);
    if (!text) return Book();
    return LoadBookFromFile(*text);
}

std::string BookCreator::CreateBook(std::string_view gamesFile, int maxPlyToRecord, int minMovePlayCount) {
    const auto start = std::chrono::steady_clock::now();
    Book book;
    ForEachLine(gamesFile, [&](std::string_view line) {
        const std::vector<Move> moves = PGNLoader::MovesFromPGN(std::string(line), maxPlyToRecord);
        Board board;
        board.LoadStartPosition();
        for (const Move move : moves) {
            // The key is taken before the move is made, so the move is filed under the position it
            // was played from.
            book.Add(board.ZobristKey, move);
            board.MakeMove(move);
        }
    });

    std::string text;
    for (const uint64_t key : book.Keys()) {
        std::string entries;
        for (const auto& [moveValue, count] : book.GetBookPosition(key).Moves()) {
            // A position whose moves all fall below the threshold leaves its entries empty and
            // gets no line.
            if (count < minMovePlayCount) continue;
            if (!entries.empty()) entries += ',';
            // Each entry brings its own leading space, giving lines such as "5: 796 (12), 405
            // (10)".
            entries += " " + std::to_string(moveValue) + " (" + std::to_string(count) + ")";
        }
        if (!entries.empty()) text += std::to_string(key) + ":" + entries + "\n";
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("Created book: " + std::to_string(ms) + " ms.");
    return text;
}

}  // namespace Chess
