#pragma once
// The knife duel without a scene: whose press throws, the turn passing on a hit, the round lost
// on a miss, the point to the loser's opponent and the game won at three.
#include <optional>

namespace MultiplayerGames::KnifeThrower {

enum class Seat { Blue, Red };

// The seat a press at height `y` (pixels, y up) throws for: the lower half is blue's, the upper
// half red's (a person's only in a two-player game), halves split at the whole-number middle
// line, which throws for nobody. None when it is not that seat's turn.
std::optional<Seat> ThrowerAt(float y, int screenHeight, bool isPlayer1sTurn, bool twoPlayer);

// A throw's outcome is reported once: the first report counts, later contacts and the miss
// timer are ignored.
class ThrowReport {
public:
    bool First() {
        if (reported_) return false;
        reported_ = true;
        return true;
    }
    bool reported() const { return reported_; }
    void Reset() { reported_ = false; }

private:
    bool reported_ = false;
};

class KnifeDuel {
public:
    static constexpr int kWinningScore = 3;

    bool isPlayer1sTurn = true;
    int player1Score = 0;
    int player2Score = 0;

    // Blue opens every round.
    void StartRound() { isPlayer1sTurn = true; }
    // A knife that stuck passes the turn.
    void Hit() { isPlayer1sTurn = !isPlayer1sTurn; }
    // A miss ends the round: the loser's opponent scores. The winner once someone has three.
    std::optional<Seat> EndRound(bool isPlayer1Losing);
};

}  // namespace MultiplayerGames::KnifeThrower
