/*
 * Runs the tournament as a loop over static state, advanced one step by each call from a screen or
 * a result. SetDifficulty draws the list and zeroes the index, NextGameInTournament loads the game
 * at that index and raises it, and PrepareForNextGame stores the winner one place below the index
 * or steps back for a replay. Scores are counted from the winners whenever asked for, so winners
 * and index must stay in step.
 */
#include "hub/tournament/TournamentManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/base/Contemplator.h"
#include "framework/sceneflow/SceneManager.h"
#include "hub/catalogue/CatalogueCheck.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "services/ads/AdsValtor.h"

namespace MultiplayerGames {
namespace {

constexpr const char* kProgressScene = "TournamentProgress";
constexpr const char* kEndScene = "TournamentEnd";
// More than this many wins of five decide the tournament.
constexpr int kWinsToDecide = 2;

bool Admissible(int position) {
    for (int skipped : TournamentManager::kSkippedAgainstComputer)
        if (position == skipped) return false;
    return true;
}

// One of `pool`, taken out of it so it is never drawn twice.
int TakeOne(std::vector<int>& pool) {
    // The pool must not be empty, as there would be no element to pick or erase.
    const int i = engine::Random::Range(0, static_cast<int>(pool.size()));
    const int v = pool[static_cast<size_t>(i)];
    pool.erase(pool.begin() + i);
    return v;
}

int Count(Player p) {
    // Entries from the index on may be left from an earlier tournament, as SetDifficulty does not
    // clear winners. The clamp keeps the end of the count inside the array.
    const int n = std::clamp(TournamentManager::tournamentGameIndex, 0, TournamentManager::gameCount);
    return static_cast<int>(std::count(TournamentManager::winners.begin(), TournamentManager::winners.begin() + n, p));
}

void LoadProgress() { Orvex::SceneManager::LoadScene(kProgressScene, false, true, 0, 0, 0.5f, 0.5f); }

}  // namespace

void TournamentManager::SetTournamentMode(LevelMode mode) { tournamentMode = mode; }

void TournamentManager::SetDifficulty(AIDifficulty aIDifficulty) {
    GameManager::ChangeAIDifficulty(aIDifficulty);
    // The draw reads tournamentMode, so the mode must be set first. A failed draw returns before
    // the flag and index change.
    if (!RegenerateGameList()) return;
    inTournamentMode = true;
    tournamentGameIndex = 0;
    LoadProgress();
}

int TournamentManager::GetPlayer1sScore() { return Count(Player::PLAYER_1); }
int TournamentManager::GetPlayer2sScore() { return Count(Player::PLAYER_2); }

int TournamentManager::AdmissibleGameCount() {
    int count = 0;
    for (int i = 0; i < GameInfo::GetGameCountTournament(); ++i) count += Admissible(i) ? 1 : 0;
    return count;
}

bool TournamentManager::RegenerateGameList() {
    const int n = GameInfo::GetGameCountTournament();
    // Five admissible positions mean n is at least 5, so q below is at least 1 and no band is
    // empty.
    if (!CanStart()) {
        // a short list would loop for ever or read past its end
        Orvex::Contemplator::E("TournamentManager: the tournament list has", n,
                               "games, too few for a tournament of", gameCount);
        return false;
    }
    // With 23 games q is 4 and r is 3: band 0 covers positions 0 to 6, and the others hold four
    // each, starting at 7, 11, 15 and 19.
    const int q = n / gameCount, r = n % gameCount;
    if (tournamentMode == LevelMode::VS_COMPUTER) {
        std::vector<int> band, rest;
        for (int i = 0; i < n; ++i) {
            if (!Admissible(i)) continue;
            (i < q + r ? band : rest).push_back(i);
        }
        // The pool is chosen again for each pick. With 9 games band holds 1 to 4, so the fifth
        // pick comes from rest.
        for (int k = 0; k < gameCount; ++k) games[static_cast<size_t>(k)] = TakeOne(band.empty() ? rest : band);
    } else {
        games[0] = engine::Random::Range(0, q + r);
        for (int k = 1; k < gameCount; ++k) games[static_cast<size_t>(k)] = r + q * k + engine::Random::Range(0, q);
    }
    std::string joined;
    for (int k = 0; k < gameCount; ++k) joined += (k ? ", " : "") + std::to_string(games[static_cast<size_t>(k)]);
    Orvex::Contemplator::Log(joined);
    return true;
}

void TournamentManager::NextGameInTournament() {
    if (tournamentGameIndex > gameCount - 1) {
        EndTournament();
        return;
    }
    const int index = std::max(tournamentGameIndex, 0);
    const std::string name = GameInfo::GetGameNameTournament(games[static_cast<size_t>(index)]);
    GameManager::ChangeLevelName(name);
    GameManager::ChangeLevelMode(tournamentMode);
    Orvex::Contemplator::Log(tournamentGameIndex, name);
    // chess against the computer has a scene of its own
    Orvex::SceneManager::LoadScene(hub::SceneOfEntry(name, tournamentMode), true, true, 0, Orvex::SceneManager::kDefault,
                                   Orvex::SceneManager::kDefault, 0.5f);
    // Raised after the position was read: playing games[0] leaves 1, and its result goes to
    // winners[0].
    tournamentGameIndex = index + 1;
}

void TournamentManager::EndTournamentGame(Player winner) {
    // The index counts from 1 here, so the advert follows games one, three and five, replays
    // included. The winner is captured by value because the callback may run after this method has
    // returned.
    if (tournamentGameIndex % 2 == 1) {
        Orvex::AdsValtor::ShowInterstitial(nullptr, [winner] { PrepareForNextGame(winner); });
        return;
    }
    PrepareForNextGame(winner);
}

void TournamentManager::PrepareForNextGame(Player winner) {
    // Outside 1 to 5, index - 1 would miss the winners array.
    if (tournamentGameIndex < 1 || tournamentGameIndex > gameCount) {
        Orvex::Contemplator::E("TournamentManager: no game", tournamentGameIndex, "is being played");
        return;
    }
    if (winner == Player::PLAYER_1 || winner == Player::PLAYER_2) {
        winners[static_cast<size_t>(tournamentGameIndex - 1)] = winner;
    } else {
        // a draw, or a seat other than blue and red: the same position again from a new list
        if (!RegenerateGameList()) {
            EndTournament();
            return;
        }
        // NextGameInTournament will raise it again: a draw in game 3 leaves 2, and games[2] of the
        // new list is played. Earlier winners stay.
        tournamentGameIndex -= 1;
    }
    if (tournamentGameIndex > gameCount - 1 || GetPlayer1sScore() > kWinsToDecide || GetPlayer2sScore() > kWinsToDecide) {
        EndTournament();
        return;
    }
    LoadProgress();
}

void TournamentManager::EndTournament() {
    // Index and winners are kept, so the final scores can still be read after the end.
    inTournamentMode = false;
    Orvex::SceneManager::LoadScene(kEndScene, true, true, 0, 0, 0.5f, 0.5f);
}

void TournamentManager::Reset() {
    games = {};
    winners = {};
    inTournamentMode = false;
    tournamentGameIndex = 4;
    tournamentMode = static_cast<LevelMode>(0);
}

}  // namespace MultiplayerGames
