#pragma once
// Tic-tac-toe online: each device plays X (blue, bottom) for its own player and shows the other as
// O (red, top). The room protocol runs through `room`; positions travel as (row, column), so a
// move lands on the same cell on both devices. A 15 s turn timer plays for a silent local player
// and ends a silent opponent's turn in a quit result. Against the substitute opponent the bot
// plays O with delays that pass for a person's.
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/base/UBehavior.h"
#include "games/online/room/OnlineRoom.h"
#include "games/online/tic_tac_toe/rules/ScoreTable.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class GameOverOnline;

class TTTOnlineManager : public Orvex::UBehavior<TTTOnlineManager> {
public:
    using Trit = TTTOnlineTrit;

    static constexpr float kMachineDelayMin = 3.5f;  // real time, the substitute's think
    static constexpr float kMachineDelayMax = 6;
    static constexpr float kMachineStep = 0.1f;      // game time, before the bot's move lands
    static constexpr int kTurnSeconds = 15;
    static constexpr int kQuitWaitSeconds = 12;      // after "0", before a silent opponent quits
    static constexpr float kResultDelay = 0.5f;      // real time, after a decided board
    static constexpr float kMarkScale = 2;
    static constexpr float kMarkGrowTime = 0.3f;
    static constexpr float kLineGrowTime = 0.4f;
    static constexpr float kLineFactor = 1.2f;
    static constexpr const char* kCellTag = "Collider";

    // One element of an incoming "game:play" ({"user": {"id"}, "data": {...}}).
    struct User {
        int id = 0;
    };
    struct Data {
        int posX = -1;  // row
        int posY = -1;  // column
        bool isReady = false;
        static Data FromJson(const nlohmann::json& data);
    };
    struct StatusResponseReceive {
        User user;
        Data data;
    };
    struct StatusResponse {
        std::string status;
    };

    bool isPlayer1sTurn = true;
    OnlineBoardValues boardValues{};
    engine::Ref<engine::GameObject> letterX, letterO, line;
    engine::Ref<engine::GameObject> connectSever;
    std::array<engine::Vector3, 9> positions{};
    engine::Ref<engine::Transform> colliders;
    engine::Ref<engine::Transform> assetContainer;
    float lineLength = 1;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<GameOverOnline> gameOverOnline;
    engine::Ref<engine::Text> countdown;
    int remainingCount = 9;
    engine::Coroutine countdownCoroutine;
    // The room protocol; its isReadyPlay and isShowedResult are this game's room state.
    Online::OnlineRoom room;
    // From the moment CheckWinner declares a result: no more moves or taps.
    bool decided = false;

    void Start() override;
    void Update() override;

    // Who moves first, from the room name (the larger id).
    void HandleTurn(Online::Mover first);
    void CheckStateIngame() { room.CheckStateIngame(); }
    // Places the mark of the side to move; whether it did.
    bool Move(int row, int column);
    // A bot's move: placed for the side to move, and sent unless the opponent is the substitute.
    void Move(TicTacToe::Point p);
    void PutXIn(int row, int column);
    void PutOIn(int row, int column);
    void CheckWinner();
    void DeclareWinner(Trit value);
    void HandleResultOnline(const std::string& title, const std::string& blueScore, const std::string& redScore,
                            bool blueCrown, bool redCrown);
    void SpawnLine(engine::Vector3 p1, engine::Vector3 p2, int code);
    void UpdateUI();
    engine::Routine StartCountdown();
    void PlayMachinesPart();
    void HandlePosToSocket(int row, int column);
    void HandleOutRoom() { room.HandleOutRoom(); }
    // The press of a finger or the mouse at a screen point.
    void ClickOnScreen(engine::Vector2 screen);

    // The room's table for tic-tac-toe.
    static Online::RoomGameTable RoomTable();

private:
    void PlayHumansPart();
    void OnOpponentMove(const nlohmann::json& data);
    void ScheduleSubstitute();
    void Put(engine::GameObject* templ, int row, int column);
    void HideCountdown();
};

}  // namespace MultiplayerGames
