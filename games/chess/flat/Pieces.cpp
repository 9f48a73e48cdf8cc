/*
 * Turns taps and drags on a piece into moves and keeps the scene in step with the rules board. A
 * tap or drag start asks the rules for the reachable cells and lights their outlines; a drop on
 * one of them sets targetCell and runs PlayMove. There the rules judge the move first, and their
 * report then drives the captures, the castling rook, the promotion, the check mark and the end of
 * the game. Pieces and cells point at each other, so each step that moves a piece updates both
 * sides.
 */
#include "games/chess/flat/Pieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/scheduling/Commons.h"
#include "games/chess/flat/BoardChess.h"
#include "games/chess/flat/IA.h"
#include "games/chess/flat/PiecePictures.h"
#include "games/chess/flat/PieceManager.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::FlatChess {

PieceManager* BasePiece::GetPieceManager() const { return pieceManager.get(); }

engine::Image* BasePiece::Picture() const {
    engine::Transform* t = transform();
    if (t->childCount() == 0) return nullptr;
    return t->GetChild(0)->gameObject()->GetComponent<engine::Image>();
}

// With a theme both sides share one picture, such as "Images/wood/king", and differ by tint;
// without one, black's king is "Images/basic/kingRed".
std::string BasePiece::PicturePath() const {
    const Theme* theme = pieceManager ? pieceManager->theme.get() : nullptr;
    if (theme) return "Images/" + theme->spriteFolder + "/" + PictureName();
    return std::string("Images/basic/") + PictureName() + (isWhite ? "" : "Red");
}

void BasePiece::LoadPicture() {
    engine::Image* picture = Picture();
    if (!picture) return;
    picture->sprite = LoadPiecePicture(PicturePath());
    const Theme* theme = pieceManager ? pieceManager->theme.get() : nullptr;
    const engine::Color tint = theme ? (isWhite ? theme->whitePiece : theme->blackPiece) : engine::Color(1, 1, 1, 1);
    // The current alpha is kept, so reloading the picture does not make a faded piece jump to full
    // opacity.
    picture->color = tint.WithAlpha(picture->color.a);
}

void BasePiece::Setup(bool white, PieceManager* manager) {
    inDrag = false;
    pieceManager = manager;
    isWhite = white;
    hasMoved = false;
    rt = dynamic_cast<engine::RectTransform*>(transform());
    engine::Image* picture = Picture();
    // Only pieces set up without a theme are entered in the manager's blue and red lists.
    if (manager && !manager->theme) (white ? manager->listBluePiece : manager->listRedPiece).emplace_back(transform());
    LoadPicture();
    if (picture) {
        // fades in from clear
        picture->color = picture->color.WithAlpha(0);
        engine::DOFade(picture, 1, kFadeTime);
    }
}

void Bishop::Setup(bool white, PieceManager* manager) {
    movement = {0, 0, 7};
    BasePiece::Setup(white, manager);
}
void Rook::Setup(bool white, PieceManager* manager) {
    movement = {7, 7, 0};
    BasePiece::Setup(white, manager);
}
void Queen::Setup(bool white, PieceManager* manager) {
    movement = {7, 7, 7};
    BasePiece::Setup(white, manager);
}
void Knight::Setup(bool white, PieceManager* manager) {
    movement = {1, 1, 1};
    BasePiece::Setup(white, manager);
}
void Pawn::Setup(bool white, PieceManager* manager) {
    // The forward step carries the side's direction: y grows for white and shrinks for black.
    movement = white ? Movement{0, 1, 1} : Movement{0, -1, -1};
    BasePiece::Setup(white, manager);
    hasMoved = false;
}
void King::Setup(bool white, PieceManager* manager) {
    movement = {1, 1, 1};
    BasePiece::Setup(white, manager);
    isCheck = false;
}

void BasePiece::PlaceInit(Cell* cell) {
    if (!cell) return;
    currentCell = originalCell = cell;
    cell->currentPiece = this;
    transform()->SetPosition(cell->transform()->position());
    gameObject()->SetActive(true);
}

// Empties the list without hiding outlines, so cells already lit must go through
// ClearCellsHighlight first or they would stay lit. Colours are set here, but the outlines appear
// only in ShowCellsHighlight.
void BasePiece::CheckPathing() {
    highlightedCells.clear();
    PieceManager* pm = pieceManager.get();
    if (!pm || !pm->chessBoard || ruleId < 0) return;
    for (const Coord& c : pm->rules.CheckPathing(ruleId)) {
        Cell* cell = pm->chessBoard->CellAt(c);
        if (!cell) continue;
        // A pawn's en passant target is an empty cell, so At gives -1 there and the rules'
        // enPassant table has to be asked as well for the cell to show red.
        const bool capture = pm->rules.At(c) != -1 || (pm->rules.pieces[ruleId].kind == PieceKind::Pawn && pm->rules.enPassant[c.x][c.y] != -1);
        if (cell->outlineImage) cell->outlineImage->color = capture ? engine::Color(1, 0, 0, 0.5f) : engine::Color(0, 1, 0, 0.5f);
        highlightedCells.emplace_back(cell);
    }
}

void BasePiece::ShowCellsHighlight() {
    for (auto& c : highlightedCells)
        if (c && c->outlineImage) c->outlineImage->gameObject()->SetActive(true);
}

void BasePiece::ClearCellsHighlight() {
    for (auto& c : highlightedCells)
        if (c && c->outlineImage) c->outlineImage->gameObject()->SetActive(false);
    highlightedCells.clear();
}

void BasePiece::DisableVisual() { gameObject()->SetActive(false); }

void BasePiece::Kill(bool delayVisual) {
    // The cell is released only if it still points at this piece, so a piece that has since taken
    // the cell is not wiped from it.
    if (currentCell && currentCell->currentPiece.get() == this) currentCell->currentPiece = nullptr;
    if (!delayVisual) DisableVisual();
}

void King::Kill(bool delayVisual) {
    BasePiece::Kill(delayVisual);
    if (pieceManager) pieceManager->isKingAlive = false;
}

// Works on the cell the king stands on at the time of the call, so a mark must be cleared before
// the king moves away.
void King::setCheck(bool state) {
    isCheck = state;
    Cell* cell = currentCell.get();
    if (!cell || !cell->outlineImage) return;
    cell->outlineImage->color = state ? kCheckColor : engine::Color(1, 0, 0, 0);
    cell->outlineImage->gameObject()->SetActive(state);
}

void BasePiece::Move() { PlayMove(false); }
void BasePiece::MoveCLick() { PlayMove(true); }

// Shared by Move, which jumps to the target, and MoveCLick, which slides there. It needs
// targetCell and a valid ruleId, and leaves the scene untouched when the rules reject the move.
void BasePiece::PlayMove(bool slide) {
    PieceManager* pm = pieceManager.get();
    Cell* target = targetCell.get();
    if (!pm || !target || ruleId < 0 || !pm->chessBoard) return;
    const MoveReport r = pm->rules.Move(ruleId, target->boardPosition);
    if (!r.valid) return;
    // Done before currentCell changes; afterwards a moving king would clear its new cell and leave
    // the old one marked.
    if (King* own = pm->getKing(isWhite); own && own->isCheck) own->setCheck(false);
    auto place = [slide](BasePiece* p, Cell* to) {
        if (slide)
            engine::DOMove(p->transform(), to->transform()->position(), kSlideTime);
        else
            p->transform()->SetPosition(to->transform()->position());
    };
    // Captures come before the mover is written into the target, while that cell still holds its
    // old occupant. In en passant the victim stands elsewhere: a white pawn going from (4,4) to
    // (3,5) takes the one on (3,4), so the victim's own cell is emptied.
    if (BasePiece* killed = pm->PieceOfRule(r.killed)) {
        if (killed->currentCell.get() == target)
            slide ? target->RemovePieceClick() : target->RemovePiece();
        else if (Cell* cell = killed->currentCell.get())
            slide ? cell->RemovePieceClick() : cell->RemovePiece();
    }
    if (BasePiece* rook = pm->PieceOfRule(r.rook)) {
        Cell* to = pm->chessBoard->CellAt(r.rookTo);
        // The rook leaves its old cell before entering the new one, so the two cells never both
        // claim it.
        if (rook->currentCell && rook->currentCell->currentPiece.get() == rook) rook->currentCell->currentPiece = nullptr;
        if (to) {
            to->currentPiece = rook;
            rook->currentCell = to;
            rook->hasMoved = true;
            place(rook, to);
        }
    }
    if (currentCell && currentCell->currentPiece.get() == this) currentCell->currentPiece = nullptr;
    target->currentPiece = this;
    currentCell = target;
    place(this, target);
    targetCell = nullptr;
    hasMoved = true;
    if (PieceManager::IAmode && pm->stockfish) pm->stockfish->MirrorExtras(r, pm->rules);
    // A queen id of -1 means no promotion. This runs after the pawn has been put on the target,
    // the cell handed on for the new queen.
    if (r.queen != -1)
        if (auto* pawn = dynamic_cast<Pawn*>(this)) pm->PawnPromotion(pawn, target, r.queen);
    pm->SyncCells();
    if (r.check)
        if (King* other = pm->getKing(!isWhite)) other->setCheck(true);
    const bool white = isWhite;
    if (r.state == GameState::INGAME) {
        pm->PlaySound(r.sound);
        // While IATurn is set the turn is not handed over here.
        if (!pm->IATurn && pm->gameState == GameState::INGAME) pm->SetTurn(!white);
        return;
    }
    // The end state is stored before the result is shown, and from then on CanAct refuses new taps
    // and drags.
    pm->gameState = r.state;
    engine::Log::Info(GameStateName(r.state));
    pm->ShowResult();
}

bool BasePiece::CanAct() const {
    const PieceManager* pm = pieceManager.get();
    return interactive && pm && pm->started && pm->gameState == GameState::INGAME && GameManager::IsPlaying();
}

// Looks only at the cells offered to this piece, so a drop anywhere else gives null and counts as
// no move.
Cell* BasePiece::HighlightedUnder(engine::Vector2 screen) const {
    for (const auto& c : highlightedCells)
        if (c && c->Contains(screen)) return c.get();
    return nullptr;
}

void BasePiece::OnPointerClick(engine::PointerEventData&) {
    if (!CanAct()) return;
    PieceManager* pm = pieceManager.get();
    // Another piece's highlights are cleared first, so that the cells of two selected pieces are
    // not lit together.
    if (BasePiece* other = pm->selectedPiece.get(); other && other != this) {
        other->ClearCellsHighlight();
        other->inDrag = false;
        pm->selectedPiece = nullptr;
    }
    pm->selectedPiece = this;
    // A second tap on a piece whose cells are already lit keeps them as they are.
    if (highlightedCells.empty()) {
        inDrag = false;
        CheckPathing();
        ShowCellsHighlight();
        transform()->SetAsLastSibling();
    }
}

void BasePiece::OnBeginDrag(engine::PointerEventData& e) {
    if (!CanAct()) return;
    PieceManager* pm = pieceManager.get();
    // This also covers the dragged piece itself when a tap had selected it: CheckPathing would
    // otherwise forget its lit cells without hiding them.
    if (BasePiece* selected = pm->selectedPiece.get()) {
        selected->ClearCellsHighlight();
        pm->selectedPiece = nullptr;
    }
    inDrag = true;
    CheckPathing();
    ShowCellsHighlight();
    transform()->SetPosition({e.position.x, e.position.y, transform()->position().z});
    transform()->SetAsLastSibling();
}

void BasePiece::OnDrag(engine::PointerEventData& e) {
    if (!inDrag) return;
    transform()->SetPosition(transform()->position() + engine::Vector3(e.delta.x, e.delta.y, 0));
}

void BasePiece::OnEndDrag(engine::PointerEventData& e) {
    if (!inDrag) return;
    targetCell = nullptr;
    inDrag = false;
    PieceManager* pm = pieceManager.get();
    Cell* target = HighlightedUnder(e.position);
    // The state is checked again because the game may have ended or stopped playing during the
    // drag; the piece then returns to its cell.
    if (!target || !pm || pm->gameState != GameState::INGAME || !GameManager::IsPlaying()) {
        if (currentCell) transform()->SetPosition(currentCell->transform()->position());
    } else {
        if (PieceManager::IAmode && pm->stockfish && currentCell) {
            // Built before Move, which overwrites currentCell. The text is the start square
            // followed by the target square, with "q" added when a pawn reaches row 0 or 7, as in
            // a step from y 6 to y 7.
            std::string text = PieceManager::posA().at(currentCell->boardPosition.x) + PieceManager::posB().at(currentCell->boardPosition.y) +
                               PieceManager::posA().at(target->boardPosition.x) + PieceManager::posB().at(target->boardPosition.y);
            if (dynamic_cast<Pawn*>(this) && (target->boardPosition.y == 7 || target->boardPosition.y == 0)) text += "q";
            engine::Log::Info(text);
            pm->stockfish->setIAmove(text);
        }
        targetCell = target;
        Move();
    }
    ClearCellsHighlight();
}

// Puts the piece back without trying a move. With inDrag cleared, a later OnDrag or OnEndDrag for
// the same gesture returns at once; highlights from a mere tap are left alone.
void BasePiece::CancelDrag() {
    if (!inDrag) return;
    inDrag = false;
    targetCell = nullptr;
    if (currentCell) transform()->SetPosition(currentCell->transform()->position());
    ClearCellsHighlight();
}

}  // namespace MultiplayerGames::FlatChess
