#pragma once
// The flat chess pieces: each takes taps and drags, asks the rules for its cells, shows them and
// plays its move on the board (sound, slide, capture, castling's rook, en passant, promotion,
// check mark), then hands the turn over through the manager.
//
// Gating: a piece acts only while it is switched on (its side to move, after the count-down) and
// the hub's game is playing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "games/chess/flat/rules/ChessRules.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace MultiplayerGames::FlatChess {

class Cell;
class PieceManager;

struct Movement {
    int x = 1, y = 1, z = 1;
};

class BasePiece : public engine::Component,
                  public engine::IPointerClickHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    static constexpr int cellPadding = 10;
    static int CellPadding() { return cellPadding; }
    static constexpr float kFadeTime = 0.15f;
    static constexpr float kSlideTime = 0.2f;

    bool isWhite = true;
    bool hasMoved = false;
    engine::Ref<Cell> originalCell, currentCell;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<PieceManager> pieceManager;
    Movement movement;
    std::vector<engine::Ref<Cell>> highlightedCells, attackedCells;
    engine::Ref<Cell> targetCell;
    bool inDrag = false;
    // The piece's id on the manager's rules board.
    int ruleId = -1;
    // Pointer handling switched on by the manager.
    bool interactive = false;

    PieceManager* GetPieceManager() const;
    Cell* TargetCell() const { return targetCell.get(); }
    // The first child picture: what the piece looks like and where it takes pointer hits.
    engine::Image* Picture() const;
    // The picture's name: "king", "pawn", ...
    virtual const char* PictureName() const = 0;

    virtual void Setup(bool white, PieceManager* manager);
    // Fills highlightedCells with the cells the rules offer.
    virtual void CheckPathing();
    virtual void Kill(bool delayVisual = false);
    virtual void Move();
    virtual void MoveCLick();

    void PlaceInit(Cell* cell);
    void ShowCellsHighlight();
    void ClearCellsHighlight();
    void ClearAttackedCell() { attackedCells.clear(); }
    void DisableVisual();
    // Loads the picture for the manager's theme (or the basic set).
    void LoadPicture();

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    // Ends a drag as if released (the manager switching the piece off).
    void CancelDrag();

protected:
    void PlayMove(bool slide);
    bool CanAct() const;
    Cell* HighlightedUnder(engine::Vector2 screen) const;
    std::string PicturePath() const;
};

class Bishop : public BasePiece {
public:
    const char* PictureName() const override { return "bishop"; }
    void Setup(bool white, PieceManager* manager) override;
};
class Rook : public BasePiece {
public:
    const char* PictureName() const override { return "rook"; }
    void Setup(bool white, PieceManager* manager) override;
};
class Queen : public BasePiece {
public:
    const char* PictureName() const override { return "queen"; }
    void Setup(bool white, PieceManager* manager) override;
};
class Knight : public BasePiece {
public:
    const char* PictureName() const override { return "knight"; }
    void Setup(bool white, PieceManager* manager) override;
};
class Pawn : public BasePiece {
public:
    const char* PictureName() const override { return "pawn"; }
    void Setup(bool white, PieceManager* manager) override;
};
class King : public BasePiece {
public:
    static constexpr engine::Color kCheckColor{1, 0.5f, 0.2f, 0.5f};
    bool isCheck = false;
    const char* PictureName() const override { return "king"; }
    void Setup(bool white, PieceManager* manager) override;
    void Kill(bool delayVisual = false) override;
    // Marks the king's cell as attacked, or clears the mark.
    void setCheck(bool state);
};

}  // namespace MultiplayerGames::FlatChess
