#pragma once
// The flat chess board: 8 x 8 screen cells built from the cell template. A cell shows its
// highlight frame when offered, takes taps (completing a chosen piece's move, or a capture by
// tapping the enemy piece standing on it) and asks the rules for its state.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "games/chess/flat/rules/ChessRules.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace MultiplayerGames::FlatChess {

class BasePiece;
class BoardChess;
class Pawn;

class Cell : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> outlineImage;
    Coord boardPosition;
    engine::Ref<BoardChess> board;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<BasePiece> currentPiece;
    engine::Ref<Pawn> enPassant;

    void Setup(Coord position, BoardChess* owner);
    // The piece standing here is killed, hidden at once (RemovePiece) or after the slide
    // (RemovePieceClick).
    void RemovePiece();
    void RemovePieceClick();
    CellState GetState(BasePiece* piece);
    bool Contains(engine::Vector2 screen) const;
    void OnPointerClick(engine::PointerEventData& e) override;
};

class BoardChess : public engine::Component {
public:
    engine::Prefab CellObject;
    engine::SpritePtr whiteCellSprite, blackCellSprite;
    int row = 8, column = 8;
    // [x][y]
    std::vector<std::vector<engine::Ref<Cell>>> allCells;

    int Row() const { return row; }
    int Column() const { return column; }
    void Create();
    Cell* CellAt(Coord c) const;
};

}  // namespace MultiplayerGames::FlatChess
