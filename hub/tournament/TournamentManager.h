#pragma once
// The best-of-five tournament. For now only its flag, which the game contract and the home
// button read.
namespace MultiplayerGames {

class TournamentManager {
public:
    static inline bool inTournamentMode = false;
};

}  // namespace MultiplayerGames
