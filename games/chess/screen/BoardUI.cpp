/*
 * Draws a chess position as 64 coloured quads, each with its own piece renderer, and keeps that
 * picture in step with a Board that it reads but does not play moves on. Renderers belong to
 * squares, not to pieces: a move is shown by changing which sprite each square carries, and a
 * slide or drag only borrows a renderer for a while. Two coroutines, the slide of a move and the
 * return of a refused piece, write sprite positions over several frames, so code that places
 * pieces itself first stops the one that would interfere. World positions and square coordinates
 * are converted in one pair of methods that both obey whiteIsBottom. The arrow code at the end
 * uses that pair to turn presses of the secondary button into meshes laid over the board.
 */
#include "games/chess/screen/BoardUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "games/chess/engine/Piece.h"

namespace Chess::Game {

engine::SpritePtr PieceSprites::operator[](int index) const {
    switch (index) {
        case 0: return pawn;
        case 1: return rook;
        case 2: return knight;
        case 3: return bishop;
        case 4: return queen;
        case 5: return king;
        default: return nullptr;
    }
}

engine::SpritePtr PieceTheme::GetPieceSprite(int piece) const {
    // An empty square also lands on one of the two sets here, which does not matter because the
    // switch below then returns no sprite.
    const PieceSprites& set = Piece::IsColour(piece, Piece::White) ? whitePieces : blackPieces;
    switch (Piece::PieceType(piece)) {
        case Piece::King: return set.king;
        case Piece::Pawn: return set.pawn;
        case Piece::Knight: return set.knight;
        case Piece::Bishop: return set.bishop;
        case Piece::Rook: return set.rook;
        case Piece::Queen: return set.queen;
        default:
            if (piece != Piece::None) engine::Log::Info(std::to_string(piece));
            return nullptr;
    }
}

void BoardUI::Awake() {
    CreateBoardUI();
}

// Builds the squares once; the other methods only recolour, move or re-sprite what is stored here.
// Both arrays are indexed [file][rank], although the loops run rank first.
void BoardUI::CreateBoardUI() {
    for (int rank = 0; rank < 8; rank++) {
        for (int file = 0; file < 8; file++) {
            engine::GameObject* square = engine::CreatePrimitive(engine::PrimitiveType::Quad, transform());
            square->SetName(BoardRepresentation::SquareNameFromCoordinate(file, rank));
            square->transform()->SetPosition(PositionFromCoord(file, rank, 0));
            auto* renderer = square->GetComponent<engine::MeshRenderer>();
            // Each square gets a material of its own, since SetSquareColour writes the colour into
            // the material and a shared one would recolour other squares too.
            renderer->SetMaterial(std::make_shared<engine::Material>("Unlit/Color"));
            renderer->sortingOrder = squareSortingOrder;
            squareRenderers[file][rank] = renderer;

            engine::GameObject* piece = engine::GameObject::Create("Piece", square->transform());
            piece->transform()->SetPosition(PositionFromCoord(file, rank, pieceDepth));
            piece->transform()->SetLocalScale({pieceScale, pieceScale, pieceScale});
            auto* sprite = piece->AddComponent<engine::SpriteRenderer>();
            sprite->sortingOrder = pieceSortingOrder;
            squarePieceRenderers[file][rank] = sprite;
        }
    }
    ResetSquareColours(true);
}

// Redraws all 64 squares from the board instead of applying a single move, so captures, castling
// and promotion need no special case. A running refusal is stopped first, because its coroutine
// would go on moving a sprite that has just been placed.
void BoardUI::UpdatePosition(const Board& board) {
    StopRefusal();
    for (int rank = 0; rank < 8; rank++) {
        for (int file = 0; file < 8; file++) {
            const Coord coord(file, rank);
            auto& sprite = squarePieceRenderers[file][rank];
            if (!sprite) continue;
            sprite->sprite = pieceTheme.GetPieceSprite(board.Square[BoardRepresentation::IndexFromCoord(coord)]);
            // The position is written as well as the sprite, since a drag or a slide may have left
            // the renderer away from its square.
            sprite->transform()->SetPosition(PositionFromCoord(coord, pieceDepth));
        }
    }
}

// Expects a board on which the move has already been made. Without animation the new position is
// drawn at once; with it, the sprites keep showing the old position until the slide ends. The
// slide keeps a pointer to the board, so the board must outlive it.
void BoardUI::OnMoveMade(const Board& board, Move move, bool animate) {
    StopAnimation();
    // Stored before any recolouring, because ResetSquareColours reads it to mark the last move.
    lastMadeMove = move;
    if (animate) {
        animating_ = true;
        animation_ = StartCoroutine(AnimateMove(move, &board));
    } else {
        UpdatePosition(board);
        ResetSquareColours(true);
    }
}

// Ends the coroutine and lowers the flag but leaves the sprite where the slide had brought it;
// placing the pieces is up to the caller.
void BoardUI::StopAnimation() {
    if (!animating_) return;
    StopCoroutine(animation_);
    animating_ = false;
}

// Moves the start square's renderer to the target over moveAnimDuration, then redraws from the
// board. Progress t is a fraction of the duration: with frames of 0.1 s and a duration of 0.15 s
// it goes 0.67, then 1.33, which the clamp turns into 1, so the sprite never overshoots the
// target.
engine::Routine BoardUI::AnimateMove(Move move, const Board* board) {
    const Coord startCoord = BoardRepresentation::CoordFromIndex(move.StartSquare());
    const Coord targetCoord = BoardRepresentation::CoordFromIndex(move.TargetSquare());
    // Held as a Ref and tested again after each wait, because the object may be destroyed while
    // the coroutine is suspended.
    engine::Ref<engine::SpriteRenderer> sprite = squarePieceRenderers[startCoord.fileIndex][startCoord.rankIndex];
    // in front of the resting pieces it passes over
    const engine::Vector3 startPos = PositionFromCoord(startCoord, pieceDragDepth);
    const engine::Vector3 targetPos = PositionFromCoord(targetCoord, pieceDragDepth);
    // Only the start square is marked during the slide; the target gets its colour from
    // ResetSquareColours at the end.
    SetSquareColour(startCoord, boardTheme.lightSquares.moveFromHighlight, boardTheme.darkSquares.moveFromHighlight);
    float t = 0;
    while (t <= 1) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime / moveAnimDuration;
        if (sprite) sprite->transform()->SetPosition(engine::Vector3::Lerp(startPos, targetPos, std::clamp(t, 0.f, 1.f)));
    }
    animating_ = false;
    // The redraw gives the target square's own renderer the moved piece and sends the travelling
    // renderer back over the start square. Both happen in the same frame, so the piece does not
    // appear to jump.
    UpdatePosition(*board);
    ResetSquareColours(true);
    if (sprite) sprite->transform()->SetPosition(PositionFromCoord(startCoord, pieceDepth));
}

// Paints every square in its normal colour first and the last move on top, which also wipes
// selection and legal-move marks. Before the first move of a game lastMadeMove is invalid and
// nothing is highlighted.
void BoardUI::ResetSquareColours(bool highlight) {
    for (int rank = 0; rank < 8; rank++) {
        for (int file = 0; file < 8; file++)
            SetSquareColour(Coord(file, rank), boardTheme.lightSquares.normal, boardTheme.darkSquares.normal);
    }
    if (highlight && !lastMadeMove.IsInvalid()) HighlightMove(lastMadeMove);
}

void BoardUI::SetSquareColour(Coord square, engine::Color lightCol, engine::Color darkCol) {
    auto& renderer = squareRenderers[square.fileIndex][square.rankIndex];
    if (renderer) renderer->material()->color = square.IsLightSquare() ? lightCol : darkCol;
}

engine::Color BoardUI::SquareColour(Coord coord) const {
    const auto& renderer = squareRenderers[coord.fileIndex][coord.rankIndex];
    return renderer ? renderer->GetColor() : engine::Color::clear();
}

void BoardUI::HighlightMove(Move move) {
    SetSquareColour(BoardRepresentation::CoordFromIndex(move.StartSquare()), boardTheme.lightSquares.moveFromHighlight,
                    boardTheme.darkSquares.moveFromHighlight);
    SetSquareColour(BoardRepresentation::CoordFromIndex(move.TargetSquare()), boardTheme.lightSquares.moveToHighlight,
                    boardTheme.darkSquares.moveToHighlight);
}

// Generates the moves of the side to move and keeps those that start on the given square, so a
// square without such moves marks nothing. Moves that share a target just paint it again.
void BoardUI::HighlightLegalMoves(Board& board, Coord fromSquare) {
    if (!showLegalMoves) return;
    MoveList moves;
    moveGenerator.GenerateMoves(board, moves);
    const int from = BoardRepresentation::IndexFromCoord(fromSquare);
    for (const Move move : moves) {
        if (move.StartSquare() != from) continue;
        SetSquareColour(BoardRepresentation::CoordFromIndex(move.TargetSquare()), boardTheme.lightSquares.legal,
                        boardTheme.darkSquares.legal);
    }
}

void BoardUI::SelectSquare(Coord coord) {
    SetSquareColour(coord, boardTheme.lightSquares.selected, boardTheme.darkSquares.selected);
}

// The square itself is not needed: selecting a piece may also have coloured its targets anywhere
// on the board, so all squares are reset.
void BoardUI::DeselectSquare(Coord) {
    ResetSquareColours(true);
}

// The mouse position is in world units. A refusal running on this same square is ended first, or
// its coroutine would pull the sprite away from the pointer; one on another square carries on.
void BoardUI::DragPiece(Coord pieceCoord, engine::Vector2 mousePos) {
    if (refusing_ && refusedSquare_ == pieceCoord) StopRefusal();
    auto& sprite = squarePieceRenderers[pieceCoord.fileIndex][pieceCoord.rankIndex];
    if (sprite) sprite->transform()->SetPosition({mousePos.x, mousePos.y, pieceDragDepth});
}

void BoardUI::ResetPiecePosition(Coord pieceCoord) {
    if (refusing_ && refusedSquare_ == pieceCoord) StopRefusal();
    auto& sprite = squarePieceRenderers[pieceCoord.fileIndex][pieceCoord.rankIndex];
    if (sprite) sprite->transform()->SetPosition(PositionFromCoord(pieceCoord, pieceDepth));
}

// Starts from wherever the sprite is now, so the piece must not be put back with
// ResetPiecePosition beforehand. One refusal is tracked at a time, and an earlier one is cut short
// with its piece set home.
void BoardUI::ReturnRefusedPiece(Coord pieceCoord) {
    StopRefusal();
    // Flag and square are set before the coroutine starts, because the routine lowers the flag
    // itself and may do so at once when the square has no renderer.
    refusing_ = true;
    refusedSquare_ = pieceCoord;
    refusal_ = StartCoroutine(AnimateRefusal(pieceCoord));
}

// Unlike StopAnimation this also puts the sprite back on its square, so an interrupted return or
// shake leaves no piece out of place.
void BoardUI::StopRefusal() {
    if (!refusing_) return;
    refusing_ = false;
    StopCoroutine(refusal_);
    auto& sprite = squarePieceRenderers[refusedSquare_.fileIndex][refusedSquare_.rankIndex];
    if (sprite) sprite->transform()->SetPosition(PositionFromCoord(refusedSquare_, pieceDepth));
}

engine::Routine BoardUI::AnimateRefusal(Coord pieceCoord) {
    engine::Ref<engine::SpriteRenderer> sprite = squarePieceRenderers[pieceCoord.fileIndex][pieceCoord.rankIndex];
    if (!sprite) {
        refusing_ = false;
        co_return;
    }
    const engine::Vector3 home = PositionFromCoord(pieceCoord, pieceDepth);
    // in front of the pieces it passes over on the way back
    engine::Vector3 from = sprite->transform()->position();
    // Both ends of the return path lie at drag depth, so the interpolation changes only x and y.
    from.z = pieceDragDepth;
    const engine::Vector3 to{home.x, home.y, pieceDragDepth};
    float t = 0;
    while (t < 1) {
        co_await engine::NextFrame{};
        if (!sprite) co_return;
        // Capped at 1 so that the last step lands exactly on the square before the shake begins.
        t = std::min(1.f, t + engine::Time::deltaTime / refusalReturnTime);
        sprite->transform()->SetPosition(engine::Vector3::Lerp(from, to, t));
    }
    // two swings either side, dying away
    float elapsed = 0;
    while (elapsed < refusalShakeTime) {
        co_await engine::NextFrame{};
        if (!sprite) co_return;
        elapsed = std::min(refusalShakeTime, elapsed + engine::Time::deltaTime);
        const float phase = elapsed / refusalShakeTime;
        // The sine runs through two full periods while the factor (1 - phase) shrinks to zero.
        // With 0.12 units the peaks are about +0.105 at phase 0.125, -0.075 at 0.375, +0.045 at
        // 0.625 and -0.015 at 0.875, and the offset is back at zero at the end.
        const float offset = refusalShakeUnits * (1 - phase) * std::sin(phase * 4 * 3.14159265f);
        sprite->transform()->SetPosition({home.x + offset, home.y, pieceDragDepth});
    }
    sprite->transform()->SetPosition(home);
    refusing_ = false;
}

// Inverse of PositionFromCoord. The board spans -4 to 4 on both axes, so the point (0.3, -3.6)
// gives file 4, rank 0 with White at the bottom, and file 3, rank 7 with Black there.
bool BoardUI::TryGetSquareUnderMouse(engine::Vector2 mouseWorld, Coord& selectedCoord) const {
    // floor, not truncation: a point just left of or below the board is off it
    int file = static_cast<int>(std::floor(mouseWorld.x + 4));
    int rank = static_cast<int>(std::floor(mouseWorld.y + 4));
    if (!whiteIsBottom) {
        file = 7 - file;
        rank = 7 - rank;
    }
    // Written even when the point is off the board, so callers must check the return value before
    // using it as an index.
    selectedCoord = Coord(file, rank);
    return file >= 0 && file < 8 && rank >= 0 && rank < 8;
}

// Returns the centre of a square: file 0 is at x = -3.5 and file 7 at 3.5. For Black both axes are
// negated, which turns the board by half a turn instead of mirroring it.
engine::Vector3 BoardUI::PositionFromCoord(int file, int rank, float depth) const {
    if (whiteIsBottom) return {static_cast<float>(file) - 3.5f, static_cast<float>(rank) - 3.5f, depth};
    return {3.5f - static_cast<float>(file), 3.5f - static_cast<float>(rank), depth};
}

engine::Vector3 BoardUI::PositionFromCoord(Coord coord, float depth) const {
    return PositionFromCoord(coord.fileIndex, coord.rankIndex, depth);
}

void BoardUI::SetPerspective(bool whitePOV) {
    whiteIsBottom = whitePOV;
    ResetSquarePositions();
}

// Needed after each change of whiteIsBottom. Both coroutines are stopped first because they hold
// end points worked out for the former perspective.
void BoardUI::ResetSquarePositions() {
    StopAnimation();
    StopRefusal();
    for (int rank = 0; rank < 8; rank++) {
        for (int file = 0; file < 8; file++) {
            // The piece object was created under its square's transform, so the square is placed
            // first and the piece afterwards at its own depth.
            if (auto& square = squareRenderers[file][rank]) square->transform()->SetPosition(PositionFromCoord(file, rank, 0));
            if (auto& sprite = squarePieceRenderers[file][rank])
                sprite->transform()->SetPosition(PositionFromCoord(file, rank, pieceDepth));
        }
    }
    if (!lastMadeMove.IsInvalid()) HighlightMove(lastMadeMove);
}

void ArrowMesh::CreateArrowMesh(engine::Mesh& mesh, engine::Vector2 start, engine::Vector2 end, float lineWidth,
                                float headSize, bool flatHead) {
    const engine::Vector2 d = end - start;
    const float length = d.magnitude();
    // When start and end coincide, as when the button is released on the square where it was
    // pressed, the direction becomes zero instead of a division by zero, and all vertices fall on
    // one point.
    const engine::Vector2 u = length > 0.00001f ? d / length : engine::Vector2{0, 0};
    const engine::Vector2 n{u.y, -u.x};
    const engine::Vector2 w = n * (lineWidth / 2);
    const float headLength = 2 * lineWidth + headSize;
    const engine::Vector2 headBase = end - u * headLength;
    const float k = flatHead ? 0.f : 0.35f;
    const engine::Vector2 wingLine = headBase - u * (k * headLength);
    const auto v3 = [](engine::Vector2 p) { return engine::Vector3{p.x, p.y, 0}; };
    mesh.Clear();
    mesh.vertices = {v3(start - w),  v3(start + w),  v3(headBase - w), v3(headBase + w),
                     v3(end),        v3(wingLine - n * (headLength / 2)), v3(wingLine + n * (headLength / 2))};
    // Two triangles form the shaft and three the head. All run clockwise with x to the right and y
    // up, so they face the same way; keep that order when changing vertices.
    mesh.triangles = {0, 2, 1, 1, 2, 3, 2, 5, 4, 2, 4, 3, 3, 4, 6};
    mesh.RecalculateBounds();
}

void ArrowDrawer::Start() {
    activeArrows.clear();
    if (!boardUI) boardUI = engine::FindObjectOfType<BoardUI>();
    cam = engine::Camera::main();
}

void ArrowDrawer::Update() {
    if (!cam || !boardUI) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector3 world = cam->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    const engine::Vector2 point{world.x, world.y};
    // A press off the board leaves isDrawing false, so the matching release draws nothing.
    if (engine::Input::GetMouseButtonDown(1)) isDrawing = boardUI->TryGetSquareUnderMouse(point, startCoord);
    Coord endCoord;
    if (isDrawing && engine::Input::GetMouseButtonUp(1) && boardUI->TryGetSquareUnderMouse(point, endCoord)) {
        isDrawing = false;
        const engine::Color color = engine::Input::GetKey(engine::KeyCode::LeftShift) ? arrowColB : arrowColA;
        const engine::Vector3 a = boardUI->PositionFromCoord(startCoord);
        const engine::Vector3 b = boardUI->PositionFromCoord(endCoord);
        CreateArrow({a.x, a.y}, {b.x, b.y}, color);
    }
    if (engine::Input::GetMouseButtonDown(0)) ClearArrows();
}

engine::GameObject* ArrowDrawer::CreateArrow(engine::Vector2 start, engine::Vector2 end, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create("Arrow", transform());
    // Each further arrow lies 0.1 nearer the camera (-1, -1.1, -1.2), which keeps crossing arrows
    // at distinct depths. The count is read before this arrow is added.
    go->transform()->SetPosition({0, 0, -1 - 0.1f * static_cast<float>(activeArrows.size())});
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // The configured material is copied, so colouring this arrow changes neither the template nor
    // the other arrows.
    renderer->SetMaterial(material ? std::make_shared<engine::Material>(*material)
                                   : std::make_shared<engine::Material>("Unlit/Color"));
    renderer->material()->color = color;
    renderer->sortingOrder = sortingOrder;
    auto* filter = go->AddComponent<engine::MeshFilter>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Arrow";
    ArrowMesh::CreateArrowMesh(*mesh, start, end, lineWidth, headSize, true);
    filter->SetMesh(mesh);
    activeArrows.emplace_back(go);
    return go;
}

void ArrowDrawer::ClearArrows() {
    for (auto it = activeArrows.rbegin(); it != activeArrows.rend(); ++it) engine::Destroy(it->get());
    activeArrows.clear();
}

}  // namespace Chess::Game
