#pragma once
// The persistent holder of the player's profile and the hub's shared state: coins, name, region
// and flag, the online opponent's name and flag, the per-scene play timer, the theme music, the
// rate-us keys, the feedback cool-down, and the main-thread queue through which network threads
// hand work to the main loop. One live holder, kept across scenes.
//
// The profile sits below the online client and the hub: it reaches them through hooks that they
// set (OnlineClient by the online client's registration; the label hooks by the hub's screens).
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "services/profile/DataFlag.h"

namespace MultiplayerGames {

class ItemShop;

class GameHManager : public engine::Component {
public:
    static constexpr const char* COIN_KEY = "Coin";
    static constexpr const char* IsShowDialogKey = "isShowDialog";
    static constexpr const char* CountOpenRateUsKey = "countOpenRateUs";
    static constexpr const char* RegionNameKey = "RegionName";

    // The live holder; none until the first holder starts.
    static inline engine::Ref<GameHManager> Instances;

    // What the profile uses of the online client; empty members mean offline.
    struct OnlineClient {
        std::function<bool()> loginAttemptEnded;  // the first login attempt has ended
        std::function<std::string()> userId;      // decimal, empty before a successful login
        // A user update of one text member ("name", "lang"), run as a request on `runner`.
        std::function<void(engine::Component* runner, const std::string& member, const std::string& value)> updateUser;
        std::function<void(const std::string& text)> sendReport;
    };
    static inline OnlineClient online;

    // Set by the hub's screens while they exist; each shows the text or picture it is given.
    static inline std::function<void(const std::string&)> shopCoinLabel;      // the coin shop's balance
    static inline std::function<void(const std::string&)> gameOverCoinLabel;  // the game-over dialog's balance
    static inline std::function<void(const std::string&)> homeNameLabel;      // the home tab's name
    static inline std::function<void(const engine::SpritePtr&)> homeFlagImage;  // the home tab's flag

    bool isTabAllActive = false;
    bool isTabOnlineActive = false;
    std::string nameBluePlayer;
    std::string nameRedPlayer;
    engine::SpritePtr spriteBluePlayer;
    engine::SpritePtr spriteRedPlayer;
    // Flags the matchmaking cycles through; entry 32 is the flag of a player who has none.
    std::vector<engine::SpritePtr> quocKySprite;
    DataFlag dataFlag;
    bool isShowedInter = false;
    bool isShowedInterWhenGameStart = false;
    // Scrollbar values of the home lists: 1 is the top, where a fresh run starts.
    float valueScrollTabNew = 1;
    float valueScrollTabNewOld = 1;
    float valueScrollTabAll = 1;
    float valueScrollTabAllOld = 1;
    bool isSceneGame = false;
    engine::Ref<ItemShop> itemShop;
    // Game time spent in the current scene, restarted at each scene load.
    float timerPlayGame = 0;
    bool isShowedReward = false;
    engine::Ref<engine::Component> themeAudio;      // an audio source; none when no music is shipped
    engine::Ref<engine::Component> tapButtonAudio;  // played through AudioAgent by every button
    int timeSendFeedback = 0;                       // seconds left of the feedback cool-down

    // Hands an action to the main thread: callable from any thread; it runs at the live holder's
    // next per-frame step.
    static void ExecuteOnMainThread(std::function<void()> action);
    // Runs queued actions, oldest first, including those queued while draining. A failing action
    // ends this frame's drain; the rest run next frame.
    static void DrainMainThreadQueue();
    // Drops every queued action.
    static void ClearMainThreadQueue();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // 0 while the balance is unknown (CoinUnknown).
    static int GetCoin();
    // True when the stored "Coin" row cannot be read: it is left in the file, and adding,
    // spending and resetting are refused (logged) so that nothing writes over it.
    static bool CoinUnknown();
    void AddCoin(int amount);
    bool SubtractCoin(int amount);
    void ResetCoin();

    // The flag of the first catalogue entry with exactly this code; none (with a warning) else.
    engine::SpritePtr GetFlagSprite(const std::string& regionCode) const;
    void UpdateRegionUser(const std::string& region);
    void UpdatePlayerNameUser(const std::string& name);

    void OpenRateUsDialog();
    static int GetOpenRateUsCount();
    static bool GetIsShowDialog();
    void SetIsShowDialogTrue();
    void SetShowRateUsDialog(int value);
    void InitializeDefaults();

    // Starts a cool-down of `seconds` seconds of game time on the holder.
    void ResetCooldown(int seconds);

    // The scenes in which the theme music plays.
    static bool IsMenuScene(const std::string& sceneName);

private:
    void RegionStep();
    void OnSceneLoaded(const std::string& sceneName);
    void ApplyThemeMusic(const std::string& sceneName);

    int sceneLoadedListener_ = -1;
    engine::Coroutine timerRoutine_;
    static inline std::mutex queueLock_;
    static inline std::deque<std::function<void()>> executeQueue_;
};

}  // namespace MultiplayerGames
