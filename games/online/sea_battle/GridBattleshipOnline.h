#pragma once
// The grid sea battle against another device, or against the substitute opponent. The local
// player always holds blue; both devices place at once under a 20 s timer, tell the room when
// they save, then send their fleets and take turns by the room code (the lower id first). Each
// device plays every shot against its own copy of both fleets, so only the shots travel.
#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "games/online/room/OnlineRoom.h"
#include "games/online/sea_battle/GridBattleship.h"
#include "games/online/sea_battle/OnlineLink.h"

namespace engine {
class Text;
}

namespace MultiplayerGames {
class GameOverOnline;
}

namespace MultiplayerGames::SeaBattle {

class GridBattleshipOnline : public GridBattleship, public BattleshipOnlineLink {
public:
    static inline engine::Ref<GridBattleshipOnline> Instances;

    static constexpr int kPlacementSeconds = 20;
    static constexpr float kSaveAfterTimeout = 0.5f;   // real time, after "0"
    static constexpr float kStatusAfterTimeout = 5;    // real time, after "0"
    static constexpr int kAttackSeconds = 15;
    static constexpr float kTurnBannerSeconds = 2;
    static constexpr float kBannerFade = 0.5f;
    static constexpr int kQuitCount = 10;             // logged seconds after "0" before the quit
    static constexpr float kWaitingFire = 2.5f;       // after a shell lands
    static constexpr float kSubstituteMin = 1, kSubstituteMax = 5;
    static constexpr float kSubstituteAfterHit = 0.75f;
    static constexpr float kResultDelay = 0.5f;       // real time, after the deciding hit
    // How long a saved device waits for the opponent's save before the room's quit rule: the
    // opponent's own placement time with its automatic save, and a margin.
    static constexpr float kPrepareWaitSeconds = 30;
    // A shot's acknowledgement that has not come back "ok" by then is resent under its number.
    static constexpr float kAckTimeout = 3;

    // One element of an incoming message ({"user": {"id"}, "data": {...}}).
    struct User {
        int id = 0;
    };
    struct Data {
        std::string base64Data;
        bool isReady = false;
        bool isPrepareAttack = true;
        std::string base64DataCell;
        static Data FromJson(const nlohmann::json& data);
    };
    struct StatusResponseReceive {
        User user;
        Data data;
    };
    struct StatusResponse {
        std::string status;
    };

    bool isPlayer1sTurn = false;
    bool isPrepare = true;
    int idRedPlayer = 0;
    engine::Coroutine countdownCoroutine, countdownCoroutineAttack;
    engine::Ref<engine::Text> roomID, countdown, waitingPopup;
    engine::Ref<engine::GameObject> waitRedPlayer;
    engine::Ref<GameOverOnline> gameOverOnline;
    bool isWaitingFire = false;
    // Set on the main thread before a shot is sent; the acknowledgement clears it.
    std::atomic<bool> isWaittingResponseSocket{false};
    // The room protocol; its isReadyPlay, isCallReadyPlay and isShowedResult are this game's.
    Online::OnlineRoom room;
    // The opponent's fleet has been checked and applied to the red ships.
    bool fleetApplied = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void HandleTurn(Online::Mover first);
    engine::Routine StartCountdown(int seconds);
    void CheckStateIngame() { room.CheckStateIngame(); }
    void OnClickSave() override;
    void OnClickRandomBlue() override;
    void HandlePrepareAttack();
    void HandleDataToSocket();
    void HandleGetDataOnline();
    void OnClickRandomRed();
    void HandleAnimationSearching();
    engine::Routine AnimateText();

    void SwitchToAttackPhase() override;
    void HandleTurnBlueAttack() override;
    void HandleTurnRedAttack() override;
    void HandleCallStartCountdownInAttackPhase();
    engine::Routine StartCountdownInAttackPhase(int seconds);
    void HandldeBotTurnAttack() override;
    void HandleShowResult() override;
    void HandleResultOnline(const std::string& title, const std::string& blueScore, const std::string& redScore,
                            bool isActiveBlueCrown, bool isActiveRedCrown);
    void HandleOutRoom() { room.HandleOutRoom(); }
    static engine::GameObject* FindChildWithName(engine::Transform* holder, const std::string& name);
    static engine::Color HexToColor(const std::string& text);

    // The opponent's fleet, as it arrives: checked, then applied; false (and the match ended as a
    // connection failure) for a fleet that cannot be played against.
    bool ApplyFleet(const std::string& base64Data);
    // The room's table for the sea battle.
    static Online::RoomGameTable RoomTable();

    // the cells' and shells' view of this manager
    bool IsPlayer1sTurn() const override { return isPlayer1sTurn; }
    bool LocalShotBlocked() const override { return isWaitingFire || isWaittingResponseSocket || !fleetApplied; }
    bool ShotsOver() const override { return room.isShowedResult; }
    bool AnyShellFlying() const override { return FlyingShell() != nullptr; }
    bool PlayingReceivedShot() const override { return playingReceived_; }
    void HandleDataFireToSocket(engine::GameObject* cell) override;
    BulletBattleShip* ShellOf(bool local) const override;
    bool Hits(bool local, Cell c) const override;
    void OnShotStarted() override { ++shotsInPlay_; }
    void OnShellLanded(bool local) override;
    void OnShotOutcome(bool local, bool hit) override;

private:
    void OnMove(const nlohmann::json& data);
    void OnReadiness(const nlohmann::json& data);
    void OnCountdownEnded();
    void ReceiveShot(const std::string& cellName);
    void PlayReceivedShot(engine::GameObject* cell);
    void OnShotAck(bool ok);
    void WatchShot(int attempt);
    void ResendShot();
    void HideCountdown();
    void StopTimers();
    void EndTest(bool local);
    bool saved_ = false;
    bool opponentSaved_ = false;
    bool playingReceived_ = false;
    int shotsInPlay_ = 0;
    int shotSeq_ = 0;      // the local shot waiting for its "ok", 0 when none
    int shotAttempt_ = 0;  // its latest sending, so a late time-out of an earlier one does nothing
    std::deque<engine::Ref<engine::GameObject>> pendingShots_;
    static constexpr size_t kMaxPendingShots = 100;  // the grid's cells: an honest peer never has more
};

}  // namespace MultiplayerGames::SeaBattle
