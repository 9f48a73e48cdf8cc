#pragma once
// The enumerations shared by the whole game collection. Their values are fixed: stored data and
// the catalogue's mode masks use them (a LevelMode value is its bit number in a mode mask).
namespace MultiplayerGames {

enum class LevelMode : int {
    VS_COMPUTER = 1,
    TWO_PLAYER = 5,
    THREE_PLAYER = 8,
    FOUR_PLAYER = 10,
    ONLINE_PLAYER = 11,
};

enum class LevelState : int {
    INITIAL = 0,
    PAUSED = 1,
    OVER = 2,
    PLAYING = 3,
};

enum class AIDifficulty : int {
    EASY = 0,
    MEDIUM = 1,
    HARD = 2,
};

// A seat (PLAYER_1 blue, PLAYER_2 red, PLAYER_3 yellow, PLAYER_4 green). PLAYER_5 is no seat:
// as a winner it means that a round ended with nobody winning (a tie).
enum class Player : int {
    PLAYER_1 = 0,
    PLAYER_2 = 1,
    PLAYER_3 = 2,
    PLAYER_4 = 3,
    PLAYER_5 = 4,
};

// The bit of a mode in a catalogue mode mask.
constexpr int ModeBit(LevelMode m) { return 1 << static_cast<int>(m); }
constexpr bool MaskHasMode(int mask, LevelMode m) { return (mask & ModeBit(m)) != 0; }

}  // namespace MultiplayerGames
