#pragma once
// The chess screen's board view: 64 coloured squares and one piece sprite per square, highlights
// for the selected piece, its legal targets and the last move, the slide of the engine's moves and
// a switchable perspective. One world unit per square, the board centred on the origin; squares at
// depth 0, resting sprites at -0.1, a dragged or sliding sprite at -0.2 (the camera looks along +z).
//
// Beside it: ArrowMesh builds flat arrow meshes, and ArrowDrawer lets a person draw arrows with
// the secondary button (cleared by the next primary press).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/Move.h"
#include "games/chess/engine/MoveGenerator.h"

namespace Chess::Game {

struct SquareColours {
    engine::Color normal;
    engine::Color legal;
    engine::Color selected;
    engine::Color moveFromHighlight;
    engine::Color moveToHighlight;
};

struct BoardTheme {
    SquareColours lightSquares;
    SquareColours darkSquares;
};

struct PieceSprites {
    engine::SpritePtr pawn, rook, knight, bishop, queen, king;
    // 0..5: pawn, rook, knight, bishop, queen, king
    engine::SpritePtr operator[](int index) const;
};

struct PieceTheme {
    PieceSprites whitePieces;
    PieceSprites blackPieces;
    // The sprite of a piece code; none for an empty square (another non-zero type is logged).
    engine::SpritePtr GetPieceSprite(int piece) const;
};

class BoardUI : public engine::Component {
public:
    static constexpr float pieceDepth = -0.1f;
    static constexpr float pieceDragDepth = -0.2f;
    static constexpr float moveAnimDuration = 0.15f;
    // Piece sprites are drawn at this scale of their own size.
    static constexpr float pieceScale = 0.3f;
    // A refused move: the piece slides back to its square (from where it was dropped), then
    // shakes sideways, so the refusal is seen wherever the piece was.
    static constexpr float refusalReturnTime = 0.15f;
    static constexpr float refusalShakeTime = 0.3f;
    static constexpr float refusalShakeUnits = 0.12f;

    PieceTheme pieceTheme;
    BoardTheme boardTheme;
    bool showLegalMoves = true;
    bool whiteIsBottom = true;
    // Squares' drawing order; the sprites draw above them.
    int squareSortingOrder = 0;
    int pieceSortingOrder = 1;

    std::array<std::array<engine::Ref<engine::MeshRenderer>, 8>, 8> squareRenderers;       // [file][rank]
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, 8>, 8> squarePieceRenderers;  // [file][rank]
    Move lastMadeMove;
    MoveGenerator moveGenerator;

    BoardUI() = default;
    BoardUI(const BoardUI&) = delete;
    BoardUI& operator=(const BoardUI&) = delete;

    void Awake() override;

    void UpdatePosition(const Board& board);
    // The move becomes the last move; the engine's moves slide, a person's appear at once.
    void OnMoveMade(const Board& board, Move move, bool animate = false);
    void ResetSquareColours(bool highlight = true);
    void SetSquareColour(Coord square, engine::Color lightCol, engine::Color darkCol);
    void HighlightMove(Move move);
    void HighlightLegalMoves(Board& board, Coord fromSquare);
    void SelectSquare(Coord coord);
    void DeselectSquare(Coord coord);
    void DragPiece(Coord pieceCoord, engine::Vector2 mousePos);
    void ResetPiecePosition(Coord pieceCoord);
    // The piece on the square was refused its move: it returns visibly to its square.
    void ReturnRefusedPiece(Coord pieceCoord);
    // A refused piece is on its way back.
    bool IsReturningRefusedPiece() const { return refusing_; }
    // Whether the world point lies on a square, and which (for the current perspective).
    bool TryGetSquareUnderMouse(engine::Vector2 mouseWorld, Coord& selectedCoord) const;
    engine::Vector3 PositionFromCoord(int file, int rank, float depth = 0) const;
    engine::Vector3 PositionFromCoord(Coord coord, float depth = 0) const;
    void SetPerspective(bool whitePOV);
    void ResetSquarePositions();

    // A slide is running.
    bool IsAnimating() const { return animating_; }
    engine::Color SquareColour(Coord coord) const;

private:
    void CreateBoardUI();
    engine::Routine AnimateMove(Move move, const Board* board);
    void StopAnimation();
    engine::Routine AnimateRefusal(Coord pieceCoord);
    void StopRefusal();
    bool animating_ = false;
    engine::Coroutine animation_;
    bool refusing_ = false;
    Coord refusedSquare_;
    engine::Coroutine refusal_;
};

struct ArrowMesh {
    // Fills the mesh (replacing what it held) with a flat arrow in the z = 0 plane.
    static void CreateArrowMesh(engine::Mesh& mesh, engine::Vector2 start, engine::Vector2 end, float lineWidth,
                                float headSize, bool flatHead = true);
};

class ArrowDrawer : public engine::Component {
public:
    engine::Color arrowColA;
    engine::Color arrowColB;
    float lineWidth = 0.18f;
    float headSize = 0.2f;
    engine::MaterialPtr material;
    int sortingOrder = 2;

    std::vector<engine::Ref<engine::GameObject>> activeArrows;
    engine::Ref<BoardUI> boardUI;
    engine::Ref<engine::Camera> cam;
    bool isDrawing = false;
    Coord startCoord;

    ArrowDrawer() = default;
    ArrowDrawer(const ArrowDrawer&) = delete;
    ArrowDrawer& operator=(const ArrowDrawer&) = delete;

    void Start() override;
    void Update() override;
    engine::GameObject* CreateArrow(engine::Vector2 start, engine::Vector2 end, engine::Color color);
    void ClearArrows();
};

}  // namespace Chess::Game
