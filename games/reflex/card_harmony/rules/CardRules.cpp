/*
 * Plays the game on slot numbers alone, with all state held in a Table. Hit drives a whole turn
 * through what is showing, what is still in play and the one waiting card. After a Miss both cards
 * stay face up and cannot be hit again until the caller passes them to TurnBack. ComputerChoice
 * only reads the table and leaves the hits to its caller.
 */
#include "games/reflex/card_harmony/rules/CardRules.h"

#include <iterator>

namespace MultiplayerGames::CardHarmony {

int CardRules::ShuffleSlots(int n, engine::Rng& rng, const std::function<void(int from, int to)>& move) {
    if (n <= 0) return 0;
    int moves = 0;
    // The limit is drawn again at each check: 10 moves are certain, an 11th follows with chance
    // 4/5, then 3/5, 2/5 and 1/5, and 14 is the most.
    while (moves < rng.RangeInclusive(10, 14)) {
        const int from = rng.Range(0, n);
        const int to = rng.Range(0, n);
        if (move) move(from, to);
        ++moves;
    }
    return moves;
}

CardRules::Table::Table(std::vector<int> slotTypes) : types(std::move(slotTypes)), showing(types.size(), false) {
    for (int i = 0; i < static_cast<int>(types.size()); ++i)
        if (types[static_cast<size_t>(i)] >= 0) onTheTable.insert(i);
}

CardRules::HitResult CardRules::Table::Hit(int slot) {
    if (slot < 0 || slot >= static_cast<int>(types.size()) || showing[static_cast<size_t>(slot)] || !onTheTable.count(slot))
        return HitResult::Ignored;
    showing[static_cast<size_t>(slot)] = true;
    if (card1Index < 0) {
        card1Index = slot;
        return HitResult::First;
    }
    const int first = card1Index;
    card1Index = -1;
    if (types[static_cast<size_t>(first)] == types[static_cast<size_t>(slot)]) {
        ++(isPlayer2sTurn ? p2Score : p1Score);
        onTheTable.erase(first);
        onTheTable.erase(slot);
        return HitResult::Pair;
    }
    isPlayer2sTurn = !isPlayer2sTurn;
    return HitResult::Miss;
}

void CardRules::Table::TurnBack(int a, int b) {
    for (int s : {a, b})
        if (s >= 0 && s < static_cast<int>(showing.size())) showing[static_cast<size_t>(s)] = false;
}

CardRules::Choice CardRules::ComputerChoice(const Table& table, engine::Rng& rng) {
    Choice c;
    const std::vector<int> slots(table.onTheTable.begin(), table.onTheTable.end());
    const int m = static_cast<int>(slots.size());
    if (m < 2) return c;
    const int k = rng.Range(0, m);
    c.first = slots[static_cast<size_t>(k)];
    if (rng.NextFloat01Closed() < kMemory) {
        for (int s : slots) {
            if (s != c.first && table.types[static_cast<size_t>(s)] == table.types[static_cast<size_t>(c.first)]) {
                c.second = s;
                c.aimed = true;
                return c;
            }
        }
    }
    // Draws from the longer side of k, which is never empty as m is at least 2: with m = 8, k = 3
    // draws from 4 to 7 and k = 4 from 0 to 3.
    const int at = k < m - k - 1 ? rng.RangeInclusive(k + 1, m - 1) : rng.RangeInclusive(0, k - 1);
    c.second = slots[static_cast<size_t>(at)];
    return c;
}

}  // namespace MultiplayerGames::CardHarmony
