#pragma once
// The Chinese chess scene component: sets up the 32 pieces, lets the side to move drag one of
// its pieces to another point, plays the move when the rules of its kind allow it, takes, and
// ends the game when a general is taken. Blue (the first seat, rows 0 to 4) moves first.
//
// Gating: the game starts for the hub when the board is set up (the frame after the scene
// starts); there is no count-down, so presses count from then on, while the hub's game is
// playing (not paused, not over). A press on the hub's interface (its dialogs, buttons) never
// reaches the board. No check rule: a move may leave one's own general attacked, and only taking
// a general ends the game.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "games/chess/chinese/ChessPiece.h"
#include "games/chess/chinese/rules/BoardRules.h"

namespace MultiplayerGames::ChineseChess {

class Board : public engine::Component, public BoardRules {
public:
    static constexpr float kPointerDistance = 10;
    static constexpr float kHorseDragDistance = 172.45f;
    static constexpr float kDragDistance = 177.75f;
    static constexpr float kTintTime = 0.3f;
    static constexpr engine::Color kBlueTint{0.52f, 0.64f, 0.74f, 1};
    static constexpr engine::Color kRedTint{0.71f, 0.57f, 0.55f, 1};

    // The set-up board, once it has started.
    static inline engine::Ref<Board> Instance;

    Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    std::array<std::array<engine::Ref<ChessPiece>, kColumns>, kRows> pieces;
    engine::Prefab chariotRed, horseRed, elephantRed, advisorRed, generalRed, cannonRed, soldierRed;
    engine::Prefab chariotBlue, horseBlue, elephantBlue, advisorBlue, generalBlue, cannonBlue, soldierBlue;
    engine::Vector3 mousePosition;
    // (row, column) of the point nearest the pointer.
    engine::Vector2 boardPosition;
    engine::Ref<ChessPiece> selectedPiece;
    BoardCell startDrag;
    bool dragging = false;
    engine::Vector3 dragOrigin;
    bool moveCompleted = false;
    float cellWidth = 1;
    engine::Ref<engine::SpriteRenderer> background;

    // Schedules the set-up for the next frame.
    void Start() override;
    void Update() override;

    engine::Vector3 GetCellPosition(int row, int column) const;
    // The nearest point to a world position, halves going to the even neighbour.
    engine::Vector2 GetBoardPosition(float x, float y) const;

    // Plays the dragged piece from `start` to `end` when the rules allow it, else puts it back.
    void TryMove(BoardCell start, BoardCell end);
    void MovePiece(ChessPiece* piece, BoardCell end);

private:
    void SetUp();
    void PlacePieces();
    void ShowTurn();
    void Lift(ChessPiece* piece, bool up);
    const engine::Prefab& TemplateOf(Kind kind, bool red) const;

    engine::TweenPtr tint_;
};

}  // namespace MultiplayerGames::ChineseChess
