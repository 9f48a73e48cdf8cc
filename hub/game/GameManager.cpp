/*
 * Holds the state machine of the running game as static data and turns the first declaration made
 * while PLAYING into one recorded, counted and presented result. Both public declaration calls
 * meet in Declare, which logs the attempt, closes the game, and then goes to the tournament banner
 * or to Present, at once or through the scheduler. StartGame or ResumeGame must have set PLAYING
 * before a declaration can pass. The score functions below keep the blue and red win totals in the
 * settings store, where Declare adds to them.
 */
#include "hub/game/GameManager.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/platform/Settings.h"
#include "framework/base/MessageQueue.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/GameSettingManager.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/theme/Theme.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/AdsValtor.h"

namespace MultiplayerGames {
namespace {

// The unsigned char parameter matters: std::toupper is undefined for negative values, which plain
// char can give for non-ASCII bytes.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

void GameManager::ChangeLevelName(const std::string& name) {
    levelName = name;
    levelDisplayName = GameInfo::GetGameDisplayName(name);
}

// After a change in mid-game, IsPlaying() is false and declarations are refused until StartGame
// runs again; assigning levelMode directly leaves the state alone.
void GameManager::ChangeLevelMode(LevelMode mode) {
    levelMode = mode;
    levelState_ = LevelState::INITIAL;
}

void GameManager::ChangeAIDifficulty(AIDifficulty difficulty) {
    aIDifficulty_ = difficulty;
    levelState_ = LevelState::INITIAL;
}

void GameManager::InitializeNewGame() { levelState_ = LevelState::INITIAL; }

void GameManager::StartGame(bool dismissLoadingIndicator) {
    // Set before the message and the banner, so code that runs in response to either already finds
    // IsPlaying() true.
    levelState_ = LevelState::PLAYING;
    if (dismissLoadingIndicator) {
        Orvex::MessageQueue::PushMessage(kLoadingIndicatorDismissChannel, kLoadingIndicatorDismissMessage);
    }
    const auto unitIDs = PlayBannerUnitIDs();
    std::vector<std::string> ids(unitIDs.begin(), unitIDs.end());
    Orvex::AdsValtor::ShowBanner(Orvex::AdsHandler::SelectiveUnitIDChooseAdMethod(ids).AsChooser());
}

std::array<std::string, 2> GameManager::PlayBannerUnitIDs() {
    return {engine::Settings::Get(kPlayBannerUnitIDSettings[0], kDefaultPlayBannerUnitIDs[0]),
            engine::Settings::Get(kPlayBannerUnitIDSettings[1], kDefaultPlayBannerUnitIDs[1])};
}

void GameManager::PauseGame() { levelState_ = LevelState::PAUSED; }
void GameManager::ResumeGame() { levelState_ = LevelState::PLAYING; }
bool GameManager::IsPlaying() { return levelState_ == LevelState::PLAYING; }
// The caller has to read levelState() before PauseGame, which overwrites it without keeping the
// old value.
void GameManager::ReturnFromPause(LevelState found) {
    if (levelState_ == LevelState::PAUSED) levelState_ = found;
}

// PLAYER_5 is not turned into a draw: isDraw stays false, so the hooks receive a winner result
// whose winner is PLAYER_5.
void GameManager::DeclareGamesWinner(Player winner, int p1Score, int p2Score, int p3Score, int p4Score, float delay,
                                     bool force4Player) {
    Declare(false, winner, {p1Score, p2Score, p3Score, p4Score}, delay, force4Player);
}

void GameManager::DeclareGamesDraw(int p1Score, int p2Score, int p3Score, int p4Score, float delay, bool force4Player) {
    Declare(true, Player::PLAYER_5, {p1Score, p2Score, p3Score, p4Score}, delay, force4Player);
}

void GameManager::Declare(bool isDraw, Player winner, const std::array<int, 4>& scores, float delay,
                          bool force4Player) {
    isShowResult = true;
    // Taken before the state moves to OVER, so stateBefore and accepted describe what the call
    // found.
    DeclarationAttempt attempt{isDraw, winner, scores, delay, force4Player, levelState_, levelState_ == LevelState::PLAYING};
    declarations_.push_back(attempt);
    // The 257th attempt pushes out the oldest one.
    if (declarations_.size() > kDeclarationRecord) declarations_.erase(declarations_.begin());
    if (!attempt.accepted) return;

    // OVER comes before the hooks, so a hook that declares again is logged but refused.
    levelState_ = LevelState::OVER;
    Orvex::AdsValtor::HideBanner();
    if (!isDraw) GlobalScoreSystem::ReportWinner(winner);

    GameResult result{isDraw, winner, scores, delay, force4Player, levelMode};
    lastResult_ = result;

    if (inTournamentMode && inTournamentMode()) {
        // the tournament shows its own short banner; delay and force4Player do not apply
        TournamentBanner banner = isDraw
            ? TournamentBanner{"DRAW", Theme::GetColor(Player::PLAYER_1), Player::PLAYER_3}
            : TournamentBanner{Upper(Theme::GetPlayerName(winner)) + " WINS", Theme::GetColor(winner), winner};
        // Counted even when no banner hook is set, and before the hook runs, so the hook sees its
        // own result included.
        ++presentedCount_;
        if (showTournamentBanner) showTournamentBanner(banner);
        return;
    }
    // Zero and the default -1 both present at once. The lambda holds its own copy of the result,
    // since the local one is gone when the delay ends.
    if (delay > 0) {
        // on the scene scheduler: a scene change before then drops the dialog
        Orvex::LWatcher::Schedule([result] { Present(result); }, delay);
        return;
    }
    Present(result);
}

void GameManager::Present(GameResult result) {
    result.levelMode = levelMode;  // the mode as it is when the dialog opens
    // Keeps lastResult() equal to what the dialog receives: a game declared in TWO_PLAYER whose
    // mode changes to VS_COMPUTER during the delay shows VS_COMPUTER in both. The check covers a
    // Reset() in between, which empties the record.
    if (lastResult_) lastResult_->levelMode = levelMode;
    ++presentedCount_;
    if (showGameOverDialog) showGameOverDialog(result);
}

// These values repeat the initialisers in the header, so a changed default has to be changed in
// both places. Stored win totals are left as they are.
void GameManager::Reset() {
    levelMode = LevelMode::VS_COMPUTER;
    levelState_ = LevelState::INITIAL;
    aIDifficulty_ = AIDifficulty::HARD;
    levelName = "TicTacToe";
    levelDisplayName = "Tic Tac Toe";
    isShowResult = false;
    lastResult_.reset();
    declarations_.clear();
    presentedCount_ = 0;
}

// --- GlobalScoreSystem ---

namespace {
// Differs from the store's generation until the first declaration, provided the store does not
// itself report -1.
int declaredGeneration = -1;
}

void GlobalScoreSystem::EnsureDeclared() {
    // the settings store forgets declarations on a new session; declare again then
    int g = Orvex::GameSettingManager::Generation();
    if (g == declaredGeneration) return;
    declaredGeneration = g;
    Orvex::GameSettingManager::DeclareSettingKey(kBlueKey, 0);
    Orvex::GameSettingManager::DeclareSettingKey(kRedKey, 0);
}

void GlobalScoreSystem::ReportWinner(Player player) {
    // Seats 3 and 4 and a tie get no key and leave the store untouched.
    const char* key = player == Player::PLAYER_1 ? kBlueKey : player == Player::PLAYER_2 ? kRedKey : nullptr;
    if (!key) return;
    EnsureDeclared();
    int now = Orvex::GameSettingManager::GetSettingValueInInt(key, 0);
    Orvex::GameSettingManager::SetSettingKeyInInt(key, now + 1);
}

int GlobalScoreSystem::GetBlueScore() {
    // A total may be read before any win is reported in a session, so the getters declare the keys
    // too.
    EnsureDeclared();
    return Orvex::GameSettingManager::GetSettingValueInInt(kBlueKey, 0);
}

int GlobalScoreSystem::GetRedScore() {
    EnsureDeclared();
    return Orvex::GameSettingManager::GetSettingValueInInt(kRedKey, 0);
}

}  // namespace MultiplayerGames
