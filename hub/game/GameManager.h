#pragma once
// The game contract: the static game state that every game and hub screen shares.
//
// What a game does, in order:
//   1. When its scene has set up: UICountDown::StartCountdown([] { GameManager::StartGame(true); });
//   2. Reads GameManager::levelMode (VS_COMPUTER: the person plays PLAYER_1, the computer the
//      rest; TWO/THREE/FOUR_PLAYER: that many people) and, if it has strengths, aIDifficulty().
//   3. Lets input, movement, timers and computer players act only while IsPlaying().
//   4. Reports turns and scores to the shared widgets.
//   5. Ends once with DeclareGamesWinner or DeclareGamesDraw (scores of seats 1..4; 0 for seats a
//      game does not have).
//
// Misuse is harmless: a declaration outside PLAYING (before StartGame, while paused, or after an
// earlier declaration) only sets isShowResult and is otherwise ignored, so only the first one
// of a game counts. State changes only through the operations below; scene loads do not touch it.
//
// What follows an accepted declaration is reached through hooks that later modules set: the
// game-over dialog (showGameOverDialog) and, inside a tournament, its short result banner
// (inTournamentMode / showTournamentBanner). A positive delay runs the dialog hook that many
// seconds of scaled game time later on the scene scheduler, so a scene change drops it.
//
// Tests observe: lastResult() (the accepted declaration), declarations() (the latest
// kDeclarationRecord attempts, accepted or not, in order: a game that goes on declaring behind its
// result keeps a bounded record), presentedCount() (how many results reached the dialog or banner step).
// Main thread only.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames {

// A declared result as it reaches the game-over dialog.
struct GameResult {
    bool isDraw = false;
    Player winner = Player::PLAYER_5;  // meaningful only when !isDraw
    std::array<int, 4> scores{};       // seats PLAYER_1..PLAYER_4
    float delay = -1;
    bool force4Player = false;
    // The mode when the dialog step runs (after the delay, so it may differ from the mode at
    // the declaration).
    LevelMode levelMode = LevelMode::VS_COMPUTER;
};

// One call of DeclareGamesWinner / DeclareGamesDraw.
struct DeclarationAttempt {
    bool isDraw = false;
    Player winner = Player::PLAYER_5;
    std::array<int, 4> scores{};
    float delay = -1;
    bool force4Player = false;
    LevelState stateBefore = LevelState::INITIAL;
    bool accepted = false;  // the state was PLAYING
};

// The tournament's short result banner: "BLUE WINS" in blue, or "DRAW" in blue; `handOn` is the
// seat passed to the tournament when the banner has gone (PLAYER_3 for a draw).
struct TournamentBanner {
    std::string text;
    engine::Color color;
    Player handOn = Player::PLAYER_1;
};

class GameManager {
public:
    GameManager() = delete;

    // Mode of the game being played; read and written by anyone (ChangeLevelMode also resets
    // the state).
    static inline LevelMode levelMode = LevelMode::VS_COMPUTER;
    static LevelState levelState() { return levelState_; }
    static AIDifficulty aIDifficulty() { return aIDifficulty_; }
    // The game being played: its catalogue name, which is its scene name.
    static inline std::string levelName = "TicTacToe";
    static inline std::string levelDisplayName = "Tic Tac Toe";
    // A result was declared and the game-over dialog has not been destroyed since (the dialog
    // clears it).
    static inline bool isShowResult = false;

    // Sets levelName and its display form from the catalogue; the state is not touched.
    static void ChangeLevelName(const std::string& levelName);
    // Each of these three resets the state to INITIAL.
    static void ChangeLevelMode(LevelMode levelMode);
    static void ChangeAIDifficulty(AIDifficulty aIDifficulty);
    static void InitializeNewGame();

    // PLAYING, whatever the state was; dismisses the loading indicator when asked and shows the
    // banner ad.
    static void StartGame(bool dismissLoadingIndicator = true);
    static void PauseGame();   // PAUSED, whatever the state was
    static void ResumeGame();  // PLAYING, whatever the state was (after OVER a declaration counts again)
    static bool IsPlaying();
    // Back from the pause dialog: a PAUSED game returns to the state the pause found (a game
    // still counting down stays INITIAL, a finished one OVER); any other state is kept.
    static void ReturnFromPause(LevelState found);

    // Ends the game with `winner` (PLAYER_5: a tie). Acts only while PLAYING: OVER, banner ad
    // hidden, a blue or red win counted, then the tournament banner or the game-over dialog
    // (after `delay` seconds of game time when positive). `force4Player`: the result board shows
    // four seats whatever the mode.
    static void DeclareGamesWinner(Player winner, int p1Score, int p2Score, int p3Score, int p4Score,
                                   float delay = -1, bool force4Player = false);
    // The same without a winner and without counting a win.
    static void DeclareGamesDraw(int p1Score, int p2Score, int p3Score, int p4Score, float delay = -1,
                                 bool force4Player = false);

    // Hooks set by later modules. Unset: that step does nothing (the result is still recorded).
    static inline std::function<void(const GameResult&)> showGameOverDialog;
    static inline std::function<bool()> inTournamentMode;
    static inline std::function<void(const TournamentBanner&)> showTournamentBanner;

    // The two banner ad unit ids used during play: the settings "play_banner_unit_id_1" and
    // "play_banner_unit_id_2", read when play starts, these values when not set.
    static constexpr const char* kPlayBannerUnitIDSettings[2] = {"play_banner_unit_id_1", "play_banner_unit_id_2"};
    static constexpr const char* kDefaultPlayBannerUnitIDs[2] = {"banner_play_bottom", "banner_play_bottom_alt"};
    static std::array<std::string, 2> PlayBannerUnitIDs();
    // The message that closes the loading indicators.
    static constexpr const char* kLoadingIndicatorDismissChannel = "LoadingIndicatorDismissChannel";
    static constexpr const char* kLoadingIndicatorDismissMessage = "Dismiss";

    // Observation (tests, the headless driver).
    static const std::optional<GameResult>& lastResult() { return lastResult_; }
    static constexpr std::size_t kDeclarationRecord = 256;
    static const std::vector<DeclarationAttempt>& declarations() { return declarations_; }
    static int presentedCount() { return presentedCount_; }
    // Back to the initial values with empty records; hooks are kept (modules set them once).
    static void Reset();

private:
    static void Declare(bool isDraw, Player winner, const std::array<int, 4>& scores, float delay, bool force4Player);
    static void Present(GameResult result);

    static inline LevelState levelState_ = LevelState::INITIAL;
    static inline AIDifficulty aIDifficulty_ = AIDifficulty::HARD;
    static inline std::optional<GameResult> lastResult_;
    static inline std::vector<DeclarationAttempt> declarations_;
    static inline int presentedCount_ = 0;
};

// Win totals over every game and mode, kept in the settings store ("SettingKey" category).
class GlobalScoreSystem {
public:
    GlobalScoreSystem() = delete;
    static constexpr const char* kBlueKey = "GSS_BlueScore";
    static constexpr const char* kRedKey = "GSS_RedScore";
    // +1 to blue for PLAYER_1, to red for PLAYER_2; any other value changes nothing.
    static void ReportWinner(Player player);
    static int GetBlueScore();
    static int GetRedScore();

private:
    static void EnsureDeclared();
};

}  // namespace MultiplayerGames
