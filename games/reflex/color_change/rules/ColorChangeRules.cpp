/*
 * Maps runner names to seats, head counts to seatings and scores to a winner, as plain functions
 * that keep no state. Both name lookups walk the same seat table and return nothing for an unknown
 * name.
 */
#include "games/reflex/color_change/rules/ColorChangeRules.h"

namespace MultiplayerGames::ColorChange {

std::optional<int> ColorChangeRules::PaintingSeat(const std::string& runnerName) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const SeatNames& s = kSeatNames[static_cast<size_t>(seat)];
        // For "BlueAI" the bot test is skipped at seat 0 and no later seat matches, so the result
        // is empty, while ScoringSeat returns 0 for it.
        if (runnerName == s.playerName || (seat != 0 && runnerName == s.botName)) return seat;
    }
    return std::nullopt;
}

std::optional<int> ColorChangeRules::ScoringSeat(const std::string& runnerName) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const SeatNames& s = kSeatNames[static_cast<size_t>(seat)];
        if (runnerName == s.playerName || runnerName == s.botName) return seat;
    }
    return std::nullopt;
}

ColorChangeRules::Seating ColorChangeRules::SeatsFor(int people) {
    switch (people) {
        case 1: return {{0}, {1, 2, 3}};
        case 2: return {{0, 1}, {2, 3}};
        // three people leave seat 2 to the computer
        case 3: return {{0, 1, 3}, {2}};
        case 4: return {{0, 1, 2, 3}, {}};
        default: return {};
    }
}

int ColorChangeRules::Winner(const std::array<int, kSeats>& scores) {
    int winner = 0, best = 0;
    for (int seat = 0; seat < kSeats; ++seat)
        if (scores[static_cast<size_t>(seat)] > best) {
            best = scores[static_cast<size_t>(seat)];
            winner = seat;
        }
    return winner;
}

}  // namespace MultiplayerGames::ColorChange
