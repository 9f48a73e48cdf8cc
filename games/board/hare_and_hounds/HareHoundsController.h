#pragma once
// The hare and hounds scene component: the side-choice panel, taps on the points, the turn,
// the computer's averaging search, the move slide, the result and the end animations.
//
// Gating: the panel and the points answer a person only while the hub's game is playing and
// the game is not over; against the computer, taps during the computer's turn are refused
// (its move takes its own path). A computer move that falls due while the game is paused waits
// for play to resume.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "games/board/hare_and_hounds/PosHareHound.h"
#include "games/board/hare_and_hounds/rules/HareHoundsRules.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace MultiplayerGames::HareAndHounds {

class HareHoundsController : public engine::Component {
public:
    static constexpr int kBotDepth = 5;
    static constexpr int kDebugBotDepth = 4;
    // The computer answers after a wait drawn from this range (real seconds).
    static constexpr float kBotWaitMin = 1.0f;
    static constexpr float kBotWaitMax = 1.5f;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kTintTime = 0.25f;
    static constexpr float kPanelFadeTime = 0.25f;
    static constexpr float kResultDelay = 1.0f;
    static constexpr float kEndAnimationDelay = 0.5f;
    static constexpr float kHareRunTime = 1.0f;
    static constexpr float kHareRunDistance = 1000;
    // The running hare has faded out once it has covered this share of its run (the board's edge).
    static constexpr float kHareFadeShare = 0.5f;
    static constexpr float kHoundsPulseScale = 1.5f;
    static constexpr float kHoundsPulseTime = 0.25f;
    static constexpr const char* kPlayerOneColorHex = "6DB6F0";
    static constexpr const char* kPlayerTwoColorHex = "F07F6D";
    static constexpr const char* kTurnPrefix = "Turn: ";

    Board boardData{};
    std::vector<engine::Ref<PosHareHound>> posVisualizer;
    MovableList movableList;
    int turn = kHounds;
    int turnCount = 0;
    bool isClickWolf = false;
    int boardType = 0;
    bool playWithBot = false;
    bool isGameOver = false;
    int selectingIndex = -1;
    int fromData = -1;
    int toData = -1;
    // [board type][0 hare, 1 hound][0 normal, 1 selected]
    std::array<std::array<std::array<engine::SpritePtr, 2>, 2>, 2> characterStates;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Image> tabSelect;
    engine::Ref<engine::Text> turnCountTxt;
    engine::Ref<engine::Text> turnCountTxt1;
    engine::Ref<engine::AudioSource> move, hareWin, houndsWin;
    // Set once a side has been chosen; the points wait for it.
    bool sideChosen = false;

    void Awake() override;
    void Update() override;

    void SetupGame();
    // Side-choice button: 0 takes the hounds, anything else the hare.
    void OnClickTab(int id);
    // A person's tap on a point.
    void OnClickTo(int point);
    bool ValidateMove(int from, int to, int side, const Board& board) const;
    // On `board`, or on the live board (recorded as the last move) when none is given.
    void PerformMove(int from, int to, Board* board = nullptr);
    int CheckWinCondition(const Board& board) const;
    std::vector<Int3> PerformBestMove(int depth, int side, const Board& board) const;
    // The computer plays one move for the side to move.
    void BotMove(int depth);
    void SyncView();
    void HandleChangeColor(int side);
    void HandleHareWin();
    void HandleWolfWin();

    // The seat that plays `side` (1 hounds, -1 hare).
    Player SeatOf(int side) const;
    bool IsComputerSide(int side) const;
    int IndexOf(const PosHareHound* point) const;

private:
    void OnCountdownEnded();
    // Steps 1 to 5 of a move, by a person or the computer.
    void PlayMove(int from, int to);
    void ScheduleBotMove();
    void EndGame(int result);
    void TintCamera(const char* hex);
    void WriteTurnCount();
    const engine::SpritePtr& SpriteOf(int value, int state) const;
};

}  // namespace MultiplayerGames::HareAndHounds
