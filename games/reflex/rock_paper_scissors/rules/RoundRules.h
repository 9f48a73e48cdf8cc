#pragma once
// A round of rock paper scissors judged from the two seats' choices: 0 rock, 1 paper,
// 2 scissors, -1 none. Each sign beats the one before it, so red wins when its sign is blue's
// plus one (mod 3). A seat that chose loses nothing to one that did not.
namespace MultiplayerGames::RockPaperScissors {

inline constexpr int kRock = 0;
inline constexpr int kPaper = 1;
inline constexpr int kScissors = 2;
inline constexpr int kNoChoice = -1;
inline constexpr int kSigns = 3;
inline constexpr int kWinScore = 5;

enum class RoundOutcome { BlueWins, RedWins, Replay };

class RoundRules {
public:
    static RoundOutcome Judge(int blue, int red);
    // The sign after `sign` in the computer's cycle.
    static int Next(int sign) { return (sign + 1) % kSigns; }
    static bool Chose(int sign) { return sign >= 0 && sign < kSigns; }
};

}  // namespace MultiplayerGames::RockPaperScissors
