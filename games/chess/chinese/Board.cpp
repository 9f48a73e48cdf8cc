/*
 * Turns the pointer into moves on the board. Each frame the pointer's place becomes a row and
 * column; a press picks up a piece of the side to move, the piece follows the pointer, and a
 * release passes both cells to the rules, which decide whether it moves or goes back. The scene's
 * pieces and the rules' points are parallel grids that must change together. Set-up runs one frame
 * after the start, and presses are ignored until it has set Instance.
 */
#include "games/chess/chinese/Board.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/EventSystem.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/chess/chinese/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::ChineseChess {

namespace {

// The primary pointer this frame: the first touch, else the mouse.
struct Pointer {
    bool pressed = false;
    bool released = false;
    engine::Vector2 screen;
    // Stays -1 for the mouse; a touch brings its own finger id.
    int id = -1;
};

// Only the first touch is read, so further fingers are ignored. Both flags are true just in the
// frame of the change, and a cancelled touch counts as a release so that a drag cannot stay open.
Pointer ReadPointer() {
    Pointer p;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        p.pressed = t.phase == engine::TouchPhase::Began;
        p.released = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        p.screen = t.position;
        p.id = t.fingerId;
        return p;
    }
    const engine::Vector3 m = engine::Input::mousePosition();
    p.pressed = engine::Input::GetMouseButtonDown(0);
    p.released = engine::Input::GetMouseButtonUp(0);
    p.screen = {m.x, m.y};
    return p;
}

}  // namespace

void Board::Start() {
    // The reference lets the delayed call notice that the board was destroyed in the meantime and
    // do nothing.
    engine::Ref<Board> self(this);
    Orvex::LWatcher::ScheduleNextFrame([self] {
        if (self) self->SetUp();
    });
}

void Board::SetUp() {
    engine::Transform* topLeft = Orvex::TransformUtility::FindFirstChildWithName(transform(), "TopLeft");
    engine::Transform* bottomRight = Orvex::TransformUtility::FindFirstChildWithName(transform(), "BottomRight");
    // Ten rows have nine gaps, so markers at y = 4.5 and y = -4.5 give a cell of 1. Only the
    // height is measured, and columns use the same spacing. This must come before PlacePieces,
    // which positions by cellWidth.
    if (topLeft && bottomRight && topLeft->position().y > bottomRight->position().y)
        cellWidth = (topLeft->position().y - bottomRight->position().y) / 9;
    else
        engine::Log::Error("ChineseChess: the board's markers TopLeft and BottomRight are missing; one unit per cell");
    Instance = this;
    GameManager::StartGame(true);
    ShowTurn();
    PlacePieces();
}

const engine::Prefab& Board::TemplateOf(Kind kind, bool red) const {
    switch (kind) {
        case Kind::Chariot: return red ? chariotRed : chariotBlue;
        case Kind::Horse: return red ? horseRed : horseBlue;
        case Kind::Elephant: return red ? elephantRed : elephantBlue;
        case Kind::Advisor: return red ? advisorRed : advisorBlue;
        case Kind::General: return red ? generalRed : generalBlue;
        case Kind::Cannon: return red ? cannonRed : cannonBlue;
        case Kind::Soldier:
        case Kind::None: break;
    }
    return red ? soldierRed : soldierBlue;
}

void Board::PlacePieces() {
    points = {};
    for (const StartPiece& s : StartPieces()) {
        engine::GameObject* go = engine::Instantiate(TemplateOf(s.kind, s.red), transform());
        if (!go) {
            engine::Log::Error(std::string("ChineseChess: no template for the ") + (s.red ? "red " : "blue ") + NameOf(s.kind));
            continue;
        }
        auto* piece = go->AddComponent<ChessPiece>(NameOf(s.kind), s.red, s.row, s.column);
        go->transform()->SetPosition(GetCellPosition(s.row, s.column));
        // A piece's place is held three times: in its component, in this grid and in the rules'
        // grid below. MovePiece updates all three.
        pieces[s.row][s.column] = piece;
        points[s.row][s.column] = {s.kind, s.red};
    }
}

// Rows run along y and columns along x, centred on the world origin. With a cell of 1, row 0 and
// column 0 give (-4, -4.5).
engine::Vector3 Board::GetCellPosition(int row, int column) const {
    return {(static_cast<float>(column) - 4) * cellWidth, (static_cast<float>(row) - 4.5f) * cellWidth, 0};
}

// The inverse of GetCellPosition, with the row in x and the column in y. With a cell of 1, the
// point (0.4, -1.3) gives row 3, column 4. The result can lie off the board, so callers check the
// bounds.
engine::Vector2 Board::GetBoardPosition(float x, float y) const {
    // nearbyint rounds halves to the even neighbour
    return {std::nearbyint(y / cellWidth + 4.5f), std::nearbyint(x / cellWidth + 4)};
}

void Board::Update() {
    engine::Camera* cam = engine::Camera::main();
    const Pointer pointer = ReadPointer();
    if (cam) {
        mousePosition = cam->ScreenToWorldPoint({pointer.screen.x, pointer.screen.y, kPointerDistance});
        boardPosition = GetBoardPosition(mousePosition.x, mousePosition.y);
    }
    if (dragging && selectedPiece && cam) {
        // This depth only affects where the dragged piece is drawn. The target cell still comes
        // from the point at kPointerDistance above.
        const float distance = selectedPiece->type == "horse" ? kHorseDragDistance : kDragDistance;
        selectedPiece->transform()->SetPosition(cam->ScreenToWorldPoint({pointer.screen.x, pointer.screen.y, distance}));
    }
    if (!Instance) return;  // not set up yet
    // Without the dragging test, a second press could overwrite the start cell and lift another
    // piece while the first is still held.
    if (pointer.pressed && !dragging && GameManager::IsPlaying() && !engine::EventSystem::IsPointerOverGameObject(pointer.id)) {
        const int row = static_cast<int>(boardPosition.x), column = static_cast<int>(boardPosition.y);
        ChessPiece* piece = isInBounds(row, column) ? pieces[row][column].get() : nullptr;
        // Red belongs to the second player, so the piece's colour flag can be compared directly
        // with the turn flag.
        if (piece && piece->red == isPlayer2Turn) {
            selectedPiece = piece;
            startDrag = {row, column};
            dragging = true;
            dragOrigin = piece->transform()->position();
            Lift(piece, true);
        }
    }
    if (pointer.released && selectedPiece && selectedPiece->red == isPlayer2Turn) {
        // a drop while the game is paused or over puts the piece back
        const BoardCell end = GameManager::IsPlaying() ? BoardCell{static_cast<int>(boardPosition.x), static_cast<int>(boardPosition.y)}
                                                       : BoardCell{-1, -1};
        // The cell (-1, -1) fails the bounds check in TryMove, which is how a drop outside play
        // becomes a return to the start.
        TryMove(startDrag, end);
        // Must run before selectedPiece is cleared, or the piece would keep its raised sorting
        // order.
        Lift(selectedPiece.get(), false);
        dragging = false;
        selectedPiece = nullptr;
        if (moveCompleted) ShowTurn();
    }
}

// Shifts every renderer by the same amount, so the parts of a piece keep their order among
// themselves. Each lift needs exactly one matching drop.
void Board::Lift(ChessPiece* piece, bool up) {
    if (!piece) return;
    for (engine::Renderer* r : piece->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        r->sortingOrder += up ? SceneValues::kDragLift : -SceneValues::kDragLift;
}

void Board::TryMove(BoardCell start, BoardCell end) {
    ChessPiece* piece = isInBounds(start.row, start.column) ? pieces[start.row][start.column].get() : nullptr;
    if (!piece) {
        moveCompleted = false;
        return;
    }
    // Undoes the drag first whatever the outcome; a legal move then places the piece on its new
    // cell.
    piece->transform()->SetPosition(dragOrigin);
    if (isInBounds(end.row, end.column) && isValidMove(start.row, start.column, end.row, end.column, piece->type)) {
        MovePiece(piece, end);
        moveCompleted = true;
        isPlayer2Turn = !isPlayer2Turn;
    } else {
        moveCompleted = false;
    }
}

void Board::MovePiece(ChessPiece* piece, BoardCell end) {
    if (!piece || !isInBounds(end.row, end.column)) return;
    piece->transform()->SetPosition(GetCellPosition(end.row, end.column));
    // Excluding the piece itself keeps a move onto its own cell from hiding it.
    if (ChessPiece* taken = pieces[end.row][end.column].get(); taken && taken != piece) {
        taken->SetBoardPosition(-1, -1);
        taken->gameObject()->SetActive(false);
        // The winner is the side that did the taking: a taken red general means player 1 wins. The
        // grids are still updated afterwards.
        if (taken->type == "general") {
            if (taken->red)
                GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, -1, false);
            else
                GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, -1, false);
            Orvex::AudioAgent::VibrateIfAllowed();
        }
    }
    const BoardCell from = piece->GetBoardPosition();
    if (isInBounds(from.row, from.column)) {
        // The old cell is cleared before the new one is written. If both are the same cell, the
        // reverse order would erase the piece.
        pieces[from.row][from.column] = nullptr;
        points[from.row][from.column] = {};
    }
    piece->SetBoardPosition(end.row, end.column);
    pieces[end.row][end.column] = piece;
    points[end.row][end.column] = {KindOf(piece->type), piece->red};
}

void Board::ShowTurn() {
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(isPlayer2Turn ? Player::PLAYER_2 : Player::PLAYER_1, true);
    if (!background) return;
    // Stops a tint still running from the last turn, so that two tweens do not drive the same
    // colour.
    if (tint_) tint_->Kill();
    tint_ = engine::DOColor(background.get(), isPlayer2Turn ? kRedTint : kBlueTint, kTintTime);
}

}  // namespace MultiplayerGames::ChineseChess
