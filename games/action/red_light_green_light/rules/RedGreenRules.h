#pragma once
// Red light green light's rules without a scene: who steers which runner, the light's green time
// and song pitch, the computer's goal shuffle, and the rounds' points.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::RedGreenRules {

inline constexpr int kRunners = 2;
inline constexpr int kRounds = 3;
// the green time is the song's length times a draw from this range
inline constexpr float kGreenMin = 0.7f, kGreenMax = 1.3f;
// the light blinks this long before it turns red
inline constexpr float kBlinkBefore = 1.5f;
inline constexpr int kBlinks = 15;
// the light waits this long (a uniform draw) before each green
inline constexpr float kWaitMin = 2, kWaitMax = 4;

// Per slot, whether the computer steers it in `mode`; nothing for a mode without a table.
std::optional<std::array<bool, kRunners>> MachineSlots(LevelMode mode);

// The green time for a draw `u` from [kGreenMin, kGreenMax] and a song `songLength` long, and the
// pitch that makes the song end exactly then.
float GreenTime(float u, float songLength);
float Pitch(float songLength, float greenTime);
// When the warning blink starts.
float BlinkStart(float greenTime);

// The swaps a shuffle of `n` goals makes: for each i in order, j from `draw(n)` (0 to n - 1).
std::vector<std::pair<int, int>> ShuffleSwaps(int n, const std::function<int(int)>& draw);

// The points of a game: one per round, to blue when blue finished or red died, else to red.
class Rounds {
public:
    struct Point {
        Player side;
        bool last;  // the third point: the game's result is due
    };
    // A finish (`isFinish`) or a death of the runner `isPlayer1` names; nothing while the round
    // has given its point already.
    std::optional<Point> Give(bool isPlayer1, bool isFinish);
    // Scoring opens again for the next round.
    void Reopen() { scored_ = false; }

    bool scored() const { return scored_; }
    int turnCount() const { return turnCount_; }
    int scoreBlue() const { return scoreBlue_; }
    int scoreRed() const { return scoreRed_; }
    // Red on a tie; three points never tie.
    Player Winner() const { return scoreRed_ >= scoreBlue_ ? Player::PLAYER_2 : Player::PLAYER_1; }

private:
    bool scored_ = false;
    int turnCount_ = 0;
    int scoreBlue_ = 0;
    int scoreRed_ = 0;
};

}  // namespace MultiplayerGames::RedGreenRules
