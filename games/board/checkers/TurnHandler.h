#pragma once
// Turns, input and moves on the visible board: presses on tiles and pawns, selection, the move
// and capture animations, continued captures, the capture counters, the background colour of the
// side to move, and the result through the hub's game contract.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"
#include "games/board/checkers/rules/Board.h"
#include "games/board/checkers/rules/MoveRules.h"

namespace MultiplayerGames::Checkers {

class CPUPlayer;
class PawnMover;

class TileClickDetector : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<PawnMover> pawnMover;
    void Start() override;
    void OnPointerDown(engine::PointerEventData&) override { ClickTile(); }
    // A press on the tile (the computer presses through here too); only while the game plays.
    void ClickTile();
};

class PawnClickDetector : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override;
};

class PawnMover : public engine::Component {
public:
    static constexpr float kMoveTime = 0.45f;
    static constexpr float kFadeTime = 0.35f;
    static constexpr float kPlainMoveWait = 1.0f;
    static constexpr float kCaptureWait = 0.75f;

    engine::Ref<engine::Component> move;        // audio source of a plain move
    engine::Ref<engine::Component> pickupCoin;  // audio source of a capture
    engine::Ref<engine::GameObject> lastClickedPawn;
    engine::Ref<engine::GameObject> lastClickedTile;
    bool isPawnMoving = false;
    bool isMoveMulticapturing = false;
    // A pawn was crowned (the stand-alone game plays its sound).
    engine::UIEvent<> onPromotion;

    void Awake() override;
    void Start() override;
    void PawnClicked(engine::GameObject* pawn);
    void TileClicked(engine::GameObject* tile);

private:
    void MakeMove(engine::GameObject* tile, bool capture);
    void SendMoveToCPU(engine::GameObject* tile);
    engine::Routine AnimatePawnMove(engine::Ref<engine::GameObject> pawn, engine::Ref<engine::GameObject> tile);
    engine::Routine AnimatePawnCapture(engine::Ref<engine::GameObject> pawn, engine::Ref<engine::GameObject> tile,
                                       engine::Ref<engine::GameObject> captured);
    void RemoveCapturedPawn(engine::GameObject* captured);
    void Promote(engine::GameObject* pawn);
    void MulticaptureOrEndTurn();
    void Multicapture();
    void EndTurn();
    void ClearSelection();
    bool CPUPlays() const;

    PawnMoveValidator* validator_ = nullptr;
    MoveChecker* moveChecker_ = nullptr;
    PromotionChecker* promotionChecker_ = nullptr;
    class TurnHandler* turnHandler_ = nullptr;
    CPUPlayer* cpuPlayer_ = nullptr;
};

class TurnHandler : public engine::Component {
public:
    static inline const engine::Color kWhiteBackground{0, 0.647f, 0.961f, 1};
    static inline const engine::Color kBlackBackground{0.847f, 0.227f, 0.102f, 1};
    static constexpr float kResultDelay = 1.0f;

    static inline engine::Ref<TurnHandler> Instances;

    PawnColor StartingPawnColor = PawnColor::White;
    PawnColor turn = PawnColor::White;
    int whitePawnCount = 0;
    int blackPawnCount = 0;
    // Pawns each side starts with: ceil(n * rows / 2).
    int startingPawnCount = 0;
    engine::Ref<engine::Text> bluetxt;
    engine::Ref<engine::Text> redtxt;
    bool isGameVsCPU = false;
    engine::Ref<CPUPlayer> cpuPlayer;
    engine::Ref<engine::Camera> camera;
    bool isAllowClick = false;
    // The side to move (after every change), and the winner of a result this board declared:
    // the stand-alone game shows its turn text and game-over panel from these.
    engine::UIEvent<PawnColor> onTurnChanged;
    engine::UIEvent<PawnColor> onGameWon;
    engine::UIEvent<> onGameDrawn;

    // Turns in a row (both sides counted) in which nothing was taken and no man moved; at
    // kDrawMoves (40 a side) the game is drawn.
    static constexpr int kDrawMoves = 80;
    int movesWithoutProgress = 0;
    // The move under way takes a pawn or moves a man: the count starts again after it.
    void NoteProgress() { progressThisTurn_ = true; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void NextTurn();
    void DecrementPawnCount(engine::GameObject* pawn);
    // The side to move gives up: the other side wins after the result delay.
    void Forfeit();

private:
    void OnCountdownEnded();
    void SetBackground(PawnColor side);
    void UpdateCounters();
    void CheckVictory();
    void Win(PawnColor winner, float delay);
    // A side without a legal move at its turn loses, as a forfeit.
    bool ForfeitWhenStuck();
    // kDrawMoves turns without progress draw the game (true when this call declared it).
    bool DrawWhenStale();

    bool progressThisTurn_ = false;
};

}  // namespace MultiplayerGames::Checkers
