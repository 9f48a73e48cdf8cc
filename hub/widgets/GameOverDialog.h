#pragma once
// The dialog that closes every game played on one device: the result board for two or four
// seats, the winner's title and crown, coins for the time played (three times as many after a
// rewarded video), replay, home and a random next game. Opened by the game contract's
// showGameOverDialog hook through UIManager::ShowGameOverDialog ("UI/GameOverPrefab").
//
// The reward is paid at most once per dialog: the claim on leaving (HandleShowReward) or the
// tripled reward, never both; a late rewarded answer after the claim pays nothing. Coins are
// credited the moment they are owed; the count-up only shows them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "hub/game/GameManager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace MultiplayerGames {

class SelectRandomGame;

// A pile of coins that fly to the coin icon.
class CoinReward : public engine::Component {
public:
    static constexpr int kDefaultCoins = 13;
    engine::Ref<engine::GameObject> pileOfCoins;
    engine::Ref<engine::GameObject> iconCoin;
    engine::Ref<engine::Text> counter;
    std::vector<engine::Vector3> initialPos;
    std::vector<engine::Quaternion> initialRotation;
    int coinsAmount = 0;
    engine::Ref<engine::Component> audioCoin;

    void Start() override;
    void CountCoins();
    // Adds the stored "BPrize" and 50 to the stored "CountDollar"; nothing calls it.
    engine::Routine CountDollars();
};

// The stored blue and red win totals.
class PublicScoreboard : public engine::Component {
public:
    void Start() override;
};

class GameOverDialog : public engine::Component {
public:
    static constexpr int kSortingOrder = 99;
    static constexpr float kCrownDelay = 0.7f;
    static constexpr float kCrownGrowTime = 0.1f;
    static constexpr float kClaimDelay = 1;        // real time
    static constexpr float kCountUpTime = 1.75f;   // real time
    static constexpr float kUnavailableTime = 3;   // real time

    engine::Ref<SelectRandomGame> selectRandomGame;
    engine::Ref<engine::GameObject> p1Crown, p2Crown, p3Crown, p4Crown;
    engine::Ref<engine::Text> winnerTitle;
    engine::Ref<engine::Text> p1Score, p2Score, p3Score, p4Score;
    std::vector<engine::Ref<engine::Text>> txtRewardCoin;
    std::vector<engine::Ref<engine::Button>> listButtonReward;
    std::vector<engine::Ref<engine::Image>> ListSpriteRenderersIcon, ListSpriteRenderersLogo;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<CoinReward> coinReward2P, coinReward4P;
    static inline engine::Ref<GameOverDialog> Instance;
    engine::SpritePtr spriteBorder, spriteIcon, spriteLogo;
    std::vector<engine::Ref<engine::Button>> reloadScence, backHomeScence, viewReward;
    engine::Ref<engine::GameObject> unavailableAds;
    int coinToAdd = 0;
    bool hasRewardBeenClaimed = false;
    engine::Coroutine showUnavailableAds;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowWinning(Player player, int p1S, int p2S, int p3S, int p4S, bool force4Player, LevelMode levelMode);
    void ShowDraw(int p1S, int p2S, int p3S, int p4S, bool force4Player, LevelMode levelMode);
    void HandleTimeRange(float time);
    void HandleShowReward();
    void OnClickViewReward();
    void HandleWhenUnavailableAds();
    static int ExtractNumber(const std::string& input);
    // The reward for a time played, in seconds.
    static int RewardFor(float time);

    // The replay, home and rewarded-video buttons react or not (the next-game panel with replay
    // and home).
    void SetButtonsInteractable(bool reload, bool home, bool video);
    // One way out wins: the first of replay, home and the next-game panel takes it (and locks
    // the others); false while another was taken or a rewarded video is being paid.
    bool TakeWayOut();
    // The base claim was made (or the dialog is leaving): a rewarded answer pays nothing more.
    bool baseRewardClaimed() const { return baseRewardClaimed_; }
    // Opens the dialog for an accepted result (the game contract's hook).
    static void Present(const GameResult& result);

private:
    static bool UseTwoSeatBoard(int p3S, int p4S, bool force4Player, LevelMode levelMode);
    void SetUpBoard(bool twoSeats);
    void WriteScores(int p1S, int p2S, int p3S, int p4S);
    void Claim(int multiplier);
    void ShowCountUp(engine::Component* runner, int from, int paid, std::function<void()> done);
    bool baseRewardClaimed_ = false;
    bool wayOutTaken_ = false;
    bool videoClaimRunning_ = false;
    bool twoSeats_ = true;
    float playTime_ = 0;
};

}  // namespace MultiplayerGames
