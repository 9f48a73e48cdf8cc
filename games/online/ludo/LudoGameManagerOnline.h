#pragma once
// Ludo between two devices: the local player is Blue at the bottom, the opponent Green at the
// top, on each device from its own side (each device's Blue is the other's Green, a half turn
// of the board). Rolls travel as the face index, moves as one token record by index; the room
// protocol runs through `room`. A 15 s turn timer plays a silent local turn and ends a silent
// opponent's match; AIManagerOnlineLudo plays Green for the substitute opponent.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/online/ludo/LudoPieces.h"
#include "games/online/room/OnlineRoom.h"

namespace engine {
class Text;
}

namespace MultiplayerGames {
class GameOverOnline;
}

namespace MultiplayerGames::Ludo {

class LudoGameManagerOnline : public LudoManagerBase {
public:
    static constexpr float kClickPause = 3;
    static constexpr float kTurnChangeDelay = 1.5f;  // real time
    static constexpr float kMoveReplayDelay = 0.5f;  // real time
    static constexpr float kRollAckEnable = 3;
    static constexpr float kMoveAckEnable = 2.5f;
    static constexpr int kTurnSeconds = 15;
    static constexpr float kQuitWait = 25;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kBannerHold = 2;
    static constexpr float kSubstituteFirstRollMin = 1;
    static constexpr float kSubstituteFirstRollMax = 3;
    static constexpr const char* kDiceField = "base64NumberOfDice";
    static constexpr const char* kPieceField = "base64DataPiece";

    static inline engine::Ref<LudoGameManagerOnline> Instance;

    engine::Ref<engine::GameObject> connectSever;
    bool isPlayer1sTurn = true;
    int idRedPlayer = 0;
    engine::Ref<engine::Text> yourTurn;
    engine::Ref<engine::Text> txtCountdown;
    engine::Ref<PlayerDice> opponentDice;
    std::vector<engine::Ref<Dice>> listOpponentPiece;
    int step = 0;
    engine::Ref<GameOverOnline> gameOverOnline;
    float lastTurnTime = -3;
    int countdownValue = kTurnSeconds;
    engine::Coroutine countdown;
    Online::OnlineRoom room;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void HandleTurn(Online::Mover first);
    void CheckStateIngame() { room.CheckStateIngame(); }
    void HandleOutRoom() { room.HandleOutRoom(); }
    void HandleResultOnline(const Online::RoomResult& result) { room.HandleResultOnline(result); }
    void OnChangeTurn() override;
    void SetHand();
    void SetLudoMode();
    void ResetClick() { canClick = true; }
    void HandleStartCountdown(bool isRolled);
    void StopCountdown();
    void ColorWon(DiceColor c) override;
    // An opponent's "game:play" move-class data, after the room's sender and order checks.
    void OnOpponentData(const nlohmann::json& data);
    void TapAt(engine::Vector2 screen);

    bool IsOnline() const override { return true; }
    float PassDelay() const override { return 0.55f; }
    void SendMove(Dice& d, int step) override;
    void SendRoll(PlayerDice& die, int face) override;
    void OnRollStarted(PlayerDice& die) override;
    void OnRollAllowsMove(PlayerDice& die) override;
    void OnSixMayBringOut(PlayerDice& die) override;
    void OnSingleTokenMoveScheduled(Dice& d) override;
    void OnTokensMayMove(const std::vector<Dice*>& tokens) override;
    void OnRollResolved(PlayerDice& die) override;
    bool RefusesTapsOf(DiceColor c) const override { return c != DiceColor::Blue; }

    static Online::RoomGameTable RoomTable();
    // The move text of one record, as the other device reads it.
    static std::string EncodePiece(int id, int step);

    // The local die (child 0 of listPlayer) and the Blue tokens' tap areas.
    void SetLocalTapAreas(bool die, bool tokens);
    // The face of the opponent's last roll not yet used by a move (0: none).
    int pendingRoll = 0;

private:
    // The opponent's rolls in its current turn: one, and one more after each six.
    bool opponentRolledThisTurn_ = false;
    bool opponentLastRollSix_ = false;
    void ApplyTurnChange();
    void FadeYourTurn();
    engine::Routine TurnTimer(bool isRolled);
    void ReceiveRoll(const nlohmann::json& value);
    void ReceivePiece(const nlohmann::json& value);
    int turnChangeRoll_ = -1;
};

// The computer of the online game: on the Green die for the substitute opponent, and on the
// local Blue die for a silent local player.
class AIManagerOnlineLudo : public engine::Component {
public:
    static constexpr float kMoveDelay = 2.5f;
    static constexpr float kRollAgainAfterBringOut = 2.5f;
    static constexpr float kRollAgainAfterSix = 3.5f;

    engine::Ref<LudoGameManagerOnline> ludoManager;
    DiceColor diceColor = DiceColor::None;

    void IE_OnRoll(DiceColor c);
    void HandleAfterRollDice();
    void SpawnDice(const std::vector<engine::Ref<Dice>>& tokens);
    void Spawn(Dice& token);

private:
    void GreenRoutine();
    void Apply(const ComputerChoice& choice, const std::vector<engine::Ref<Dice>>& tokens, int v);
};

}  // namespace MultiplayerGames::Ludo
