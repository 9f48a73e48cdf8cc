#pragma once
// The opening book: for each position key, the moves played there and how often. Positions and
// moves keep the order they were added in; picks and the written text follow it.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "games/chess/engine/Move.h"

namespace Chess {

class BookPosition {
public:
    void AddMove(Move move, int numTimesPlayed = 1);
    // (move value, play count) in the order the moves were added
    const std::vector<std::pair<uint16_t, int>>& Moves() const { return numTimesMovePlayed; }

    std::vector<std::pair<uint16_t, int>> numTimesMovePlayed;
};

class Book {
public:
    bool HasPosition(uint64_t positionKey) const;
    // The key must be present.
    const BookPosition& GetBookPosition(uint64_t positionKey) const;
    void Add(uint64_t positionKey, Move move);
    void Add(uint64_t positionKey, Move move, int numTimesPlayed);

    // A move of the position, more often the more it was played (weights smoothed towards their
    // mean by half); draws from the runtime's shared random. The key must be present.
    Move GetRandomBookMoveWeighted(uint64_t positionKey) const;
    // Any move of the position with equal chances.
    Move GetRandomBookMove(uint64_t positionKey) const;
    // Moves each weight `strength` of the way towards the mean.
    static void SmoothWeights(std::vector<float>& weights, float strength = 0.1f);

    size_t Count() const { return order_.size(); }
    // keys in the order they were added
    const std::vector<uint64_t>& Keys() const { return order_; }

private:
    std::unordered_map<uint64_t, BookPosition> bookPositions;
    std::vector<uint64_t> order_;
};

class BookCreator {
public:
    // The book from its text: "key: move (count), move (count)" per line up to the first empty
    // one. A malformed line is skipped with a warning.
    static Book LoadBookFromFile(std::string_view text);
    // The packaged book resource of that name; an empty book (and a logged error) when missing.
    static Book LoadBookFromResource(const std::string& resourceName);

    // Builds the book text from games (one PGN move text per line), recording the first
    // `maxPlyToRecord` plies of each and writing moves played at least `minMovePlayCount` times.
    static std::string CreateBook(std::string_view gamesFile, int maxPlyToRecord, int minMovePlayCount = 10);
};

}  // namespace Chess
