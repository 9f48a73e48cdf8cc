#pragma once
// The best-of-five tournament between blue and red, against the computer or between two people.
// All its state is static and lives for the whole run: scene loads do not touch it.
//
// The road: the introduction sets tournamentMode, the difficulty screen calls SetDifficulty
// (which draws five games and shows the progress screen), the progress screen calls
// NextGameInTournament, the game's result banner calls EndTournamentGame, and the first side to
// three wins (or the end of the fifth game) ends it on the end screen.
//
// The draw: the tournament list (GameInfo) is split into five bands, band 0 taking the rest of
// the division. Two players get one game per band in list order; the computer gets five
// different games of band 0, never positions 0 and 16, topped up from the rest of the list when
// band 0 has fewer than five of them. A list with fewer than five admissible positions starts
// no tournament (CanStart).
#include <array>

#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames {

class TournamentManager {
public:
    TournamentManager() = delete;

    static constexpr int gameCount = 5;
    // Positions in the tournament list of the five games, in playing order.
    static inline std::array<int, gameCount> games{};
    // The winner of each position; only entries below tournamentGameIndex count.
    static inline std::array<Player, gameCount> winners{};
    static inline bool inTournamentMode = false;
    // The current game counted from 1 while it is played; the next position while the progress
    // screen shows.
    static inline int tournamentGameIndex = 4;
    // VS_COMPUTER or TWO_PLAYER; 0 before the introduction has set it.
    static inline LevelMode tournamentMode = static_cast<LevelMode>(0);

    // Positions the computer draw leaves out.
    static constexpr int kSkippedAgainstComputer[] = {0, 16};

    static void SetTournamentMode(LevelMode mode);
    // Sets the level of the computer players (it stays set afterwards) and starts the tournament;
    // with too few games it logs an error and starts nothing.
    static void SetDifficulty(AIDifficulty aIDifficulty);
    static int GetPlayer1sScore();
    static int GetPlayer2sScore();
    static void NextGameInTournament();
    // After a game's banner: PLAYER_1 or PLAYER_2 won; anything else replays the position.
    static void EndTournamentGame(Player winner);
    static void EndTournament();

    // Positions a computer draw may use (the list without 0 and 16).
    static int AdmissibleGameCount();
    // Enough games for a tournament in either mode.
    static bool CanStart() { return AdmissibleGameCount() >= gameCount; }

    // Back to the state before the first tournament (tests).
    static void Reset();

private:
    static bool RegenerateGameList();
    static void PrepareForNextGame(Player winner);
};

}  // namespace MultiplayerGames
