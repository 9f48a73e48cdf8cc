#pragma once
// Card harmony's rules without a scene: the slots' shuffle, a turn's cards (a pair keeps the
// turn, a miss passes it), the score to 4 and the computer's choice of two cards.
#include <functional>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace MultiplayerGames::CardHarmony {

inline constexpr int kWinPairs = 4;

class CardRules {
public:
    // The deal's shuffle: moves a random slot (of n) to a random place while the move count is
    // below a fresh draw from 10 to 14, calling `move(from, to)` each time; returns the moves.
    static int ShuffleSlots(int n, engine::Rng& rng, const std::function<void(int from, int to)>& move);

    enum class HitResult { Ignored, First, Pair, Miss };

    // The table as the turns see it: each slot's picture, what is face up and whose turn it is.
    struct Table {
        std::vector<int> types;         // per slot; -1 for a slot without a card
        std::vector<bool> showing;      // face up, or taken
        std::set<int> onTheTable;       // slots still in play, in order
        bool isPlayer2sTurn = false;
        int card1Index = -1;
        int p1Score = 0, p2Score = 0;

        explicit Table(std::vector<int> slotTypes);
        // Turns a card over: nothing on a face-up card; the turn's first card waits for the
        // second; a second of the same picture is a pair for the seat to play (both slots leave
        // the table and the seat plays on); any other is a miss and the turn passes. The miss's
        // cards are turned back by TurnBack.
        HitResult Hit(int slot);
        void TurnBack(int a, int b);
        bool Won() const { return p1Score >= kWinPairs || p2Score >= kWinPairs; }
    };

    // The computer's two cards from the slots in play (at least two): a random first; with
    // probability 0.15 its true partner (the first other slot in play of its picture), else, or
    // without one, a random other card from the side of the first's position with room.
    struct Choice {
        int first = -1, second = -1;
        bool aimed = false;  // the second was picked as the partner
    };
    static constexpr float kMemory = 0.15f;
    static Choice ComputerChoice(const Table& table, engine::Rng& rng);
};

}  // namespace MultiplayerGames::CardHarmony
