/*
 * Lays out the board's screen cells from a template and turns taps on them into moves of the
 * selected piece. Create fills allCells column by column, and Setup ties a cell to its coordinates
 * and its board. On a tap, the cell asks the piece manager for the selected piece, finds which of
 * that piece's highlighted cells was hit, stores it as the target and starts the move. Cells know
 * no chess rules: GetState hands the question to the manager's rules by piece id and coordinate.
 */
#include "games/chess/flat/BoardChess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/scheduling/Commons.h"
#include "games/chess/flat/IA.h"
#include "games/chess/flat/PieceManager.h"
#include "games/chess/flat/Pieces.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::FlatChess {

void Cell::Setup(Coord position, BoardChess* owner) {
    boardPosition = position;
    board = owner;
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (outlineImage) outlineImage->gameObject()->SetActive(false);
    enPassant = nullptr;
}

void Cell::RemovePiece() {
    if (BasePiece* p = currentPiece.get()) p->Kill(false);
    currentPiece = nullptr;
}

void Cell::RemovePieceClick() {
    if (BasePiece* p = currentPiece.get()) {
        p->Kill(true);
        engine::Ref<BasePiece> killed(p);
        // The cell gives up the piece at once so the capturer can take its place, while the
        // picture stays until the slide is over. The reference is tested again when the timer
        // fires, because a restart may destroy the piece in between.
        Orvex::Commons::SetTimeout(
            p,
            [killed] {
                if (killed) killed->DisableVisual();
            },
            BasePiece::kSlideTime);
    }
    currentPiece = nullptr;
}

CellState Cell::GetState(BasePiece* piece) {
    PieceManager* pm = piece ? piece->GetPieceManager() : nullptr;
    if (!pm || piece->ruleId < 0) return CellState::NONE;
    return pm->rules.GetState(piece->ruleId, boardPosition);
}

bool Cell::Contains(engine::Vector2 screen) const {
    return rectTransform &&
           engine::RectTransformUtility::RectangleContainsScreenPoint(rectTransform.get(), screen,
                                                                       engine::RectTransformUtility::EventCamera(gameObject()));
}

void Cell::OnPointerClick(engine::PointerEventData& e) {
    PieceManager* pm = PieceManager::Instances.get();
    BasePiece* selected = pm ? pm->selectedPiece.get() : nullptr;
    if (!selected) return;
    Cell* target = nullptr;
    // The hit is looked up by screen position among the offered cells, so a tap anywhere else
    // leaves the target null and merely drops the highlights.
    for (const auto& c : selected->highlightedCells)
        if (c && c->Contains(e.position)) {
            target = c.get();
            break;
        }
    selected->targetCell = target;
    if (target && pm->gameState == GameState::INGAME && selected->interactive && GameManager::IsPlaying()) {
        if (PieceManager::IAmode && pm->stockfish) {
            const Coord from = selected->currentCell ? selected->currentCell->boardPosition : Coord{};
            // The text is built from the origin before the piece moves: from {4, 1} to {4, 3} it
            // reads "e2e4".
            pm->stockfish->setIAmove(PieceManager::posA().at(from.x) + PieceManager::posB().at(from.y) +
                                     PieceManager::posA().at(target->boardPosition.x) + PieceManager::posB().at(target->boardPosition.y));
        }
        selected->MoveCLick();
    }
    selected->ClearCellsHighlight();
}

void BoardChess::Create() {
    auto* self = dynamic_cast<engine::RectTransform*>(transform());
    if (!self) {
        engine::Log::Error("Chess: the board needs a rectangle");
        return;
    }
    const engine::Vector2 size{self->rect().width, self->rect().height};
    allCells.clear();
    for (int x = 0; x < column; ++x) {
        allCells.emplace_back();
        for (int y = 0; y < row; ++y) {
            engine::GameObject* go = engine::Instantiate(CellObject, transform());
            Cell* cell = go ? go->GetComponent<Cell>() : nullptr;
            if (!cell) {
                engine::Log::Error("Chess: the cell template has no cell");
                // The empty slot keeps allCells[x][y] in line with the coordinates when a cell
                // could not be made.
                allCells.back().emplace_back(nullptr);
                continue;
            }
            go->SetName("Cell " + std::string(1, static_cast<char>('a' + x)) + std::to_string(y + 1));
            if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) {
                // The half step puts the cell's middle in its square: on a board 800 wide, column
                // 0 lies at 50 and column 7 at 750.
                rt->SetAnchoredPosition({size.x / column * (x + 0.5f), size.y / row * (y + 0.5f)});
                rt->SetSizeDelta({size.x / column, size.y / row});
            }
            allCells.back().emplace_back(cell);
            cell->Setup({x, y}, this);
        }
    }
    // a1 is a dark cell
    for (int x = 0; x < column; ++x)
        for (int y = 0; y < row; ++y)
            if ((x + y) % 2 == 0 && allCells[x][y])
                if (auto* image = allCells[x][y]->GetComponent<engine::Image>()) image->sprite = blackCellSprite;
}

Cell* BoardChess::CellAt(Coord c) const {
    // The limits come from what was built, so asking before Create gives null.
    if (c.x < 0 || c.y < 0 || c.x >= static_cast<int>(allCells.size()) || c.y >= static_cast<int>(allCells[c.x].size())) return nullptr;
    return allCells[c.x][c.y].get();
}

}  // namespace MultiplayerGames::FlatChess
