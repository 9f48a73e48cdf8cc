/*
 * Two viewers that play moves on a Board and mirror each change to a BoardUI found in the scene.
 * BookViewer loads its book in Start and creates the human player, whose chosen moves come back
 * through OnMoveChosen; after each move and on every frame DrawBookMoves looks the position up by
 * its Zobrist key and lays out arrows from a reused pool. GameViewer turns its PGN text into a
 * move list once in Start, then plays one move per key press. When no BoardUI is found, the board
 * state still advances and only the display is skipped.
 */
#include "games/chess/tools/Viewers.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/mesh/MeshRenderer.h"
#include "games/chess/engine/PGNCreator.h"

namespace Chess {

void BookViewer::Start() {
    moves.clear();
    arrowObjects.clear();
    board = Board();
    const auto start = std::chrono::steady_clock::now();
    book = BookCreator::LoadBookFromFile(bookFile);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("Book loaded: " + std::to_string(ms) + " ms.");
    board.LoadStartPosition();
    boardUI = engine::FindObjectOfType<Game::BoardUI>();
    if (boardUI) boardUI->UpdatePosition(board);
    // Created after the start position is loaded, because the player is handed this board here and
    // asked for a move right below.
    player = std::make_unique<Game::HumanPlayer>(board);
    player->onMoveChosen = [this](Move move) { OnMoveChosen(move); };
    player->NotifyTurnToMove();
    DrawBookMoves();
}

void BookViewer::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::U) && !moves.empty()) {
        // UnmakeMove needs the very move that was made last, which is why the moves are kept as a
        // stack.
        const Move last = moves.back();
        moves.pop_back();
        board.UnmakeMove(last);
        if (boardUI) {
            boardUI->UpdatePosition(board);
            if (!moves.empty()) {
                boardUI->lastMadeMove = moves.back();
                boardUI->ResetSquareColours(true);
            } else {
                boardUI->ResetSquareColours(false);
            }
        }
    }
    DrawBookMoves();
    if (player) player->Update();
}

void BookViewer::OnMoveChosen(Move move) {
    board.MakeMove(move);
    moves.push_back(move);
    if (boardUI) {
        boardUI->lastMadeMove = move;
        boardUI->UpdatePosition(board);
        boardUI->ResetSquareColours(true);
    }
    DrawBookMoves();
}

int BookViewer::ActiveArrows() const {
    int n = 0;
    for (const auto& a : arrowObjects) n += a && a->activeSelf() ? 1 : 0;
    return n;
}

void BookViewer::DrawBookMoves() {
    // All arrows are hidden first, so a position without a book entry, or with fewer book moves
    // than the last one, leaves no stale arrow on the board.
    for (auto& a : arrowObjects) {
        if (a) a->SetActive(false);
    }
    arrowIndex = 0;
    if (!boardUI || !book.HasPosition(board.ZobristKey)) return;
    const auto& bookMoves = book.GetBookPosition(board.ZobristKey).Moves();
    int minCount = 2147483647;
    int maxCount = 0;
    for (const auto& [value, count] : bookMoves) {
        minCount = std::min(minCount, count);
        maxCount = std::max(maxCount, count);
    }
    for (const auto& [value, count] : bookMoves) {
        // t places a move between the rarest (0) and the most played (1): counts of 10, 30 and 50
        // give 0, 0.5 and 1. When all counts are equal, as with a single book move, the division
        // would be by zero, so t is 1.
        const float t = minCount == maxCount
                            ? 1.f
                            : std::clamp(static_cast<float>(count - minCount) / static_cast<float>(maxCount - minCount), 0.f, 1.f);
        const engine::Color color = rarestCol + (mostCommonCol - rarestCol) * t;
        const Move move(value);
        const engine::Vector3 a = boardUI->PositionFromCoord(BoardRepresentation::CoordFromIndex(move.StartSquare()));
        const engine::Vector3 b = boardUI->PositionFromCoord(BoardRepresentation::CoordFromIndex(move.TargetSquare()));
        DrawArrow({a.x, a.y}, {b.x, b.y}, -1 - t, color);
    }
}

// Takes the pooled arrow at arrowIndex and creates one only when that slot does not exist or its
// reference is empty, so redrawing every frame does not pile up objects.
void BookViewer::DrawArrow(engine::Vector2 start, engine::Vector2 end, float depth, engine::Color color) {
    engine::GameObject* go = nullptr;
    if (arrowIndex < arrowObjects.size() && arrowObjects[arrowIndex]) {
        go = arrowObjects[arrowIndex].get();
    } else {
        go = engine::GameObject::Create("Arrow", transform());
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        // Each arrow gets a material of its own, since the colour set below would otherwise change
        // every arrow sharing it.
        renderer->SetMaterial(arrowMaterial ? std::make_shared<engine::Material>(*arrowMaterial)
                                            : std::make_shared<engine::Material>("Unlit/Color"));
        renderer->sortingOrder = 2;
        go->AddComponent<engine::MeshFilter>()->SetMesh(std::make_shared<engine::Mesh>());
        if (arrowIndex < arrowObjects.size()) arrowObjects[arrowIndex] = go;
        else arrowObjects.emplace_back(go);
    }
    go->transform()->SetPosition({0, 0, depth});
    go->SetActive(true);
    go->GetComponent<engine::MeshRenderer>()->material()->color = color;
    Game::ArrowMesh::CreateArrowMesh(*go->GetComponent<engine::MeshFilter>()->mesh(), start, end, arrowWidth, arrowHeadSize,
                                     true);
    arrowIndex++;
}

void GameViewer::Start() {
    gameMoves = PGNLoader::MovesFromPGN(pgn, 2147483647);
    board = Board();
    board.LoadStartPosition();
    boardUI = engine::FindObjectOfType<Game::BoardUI>();
    if (boardUI) boardUI->UpdatePosition(board);
}

void GameViewer::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space) || moveIndex >= gameMoves.size()) return;
    const Move move = gameMoves[moveIndex];
    board.MakeMove(move);
    if (boardUI) {
        boardUI->lastMadeMove = move;
        boardUI->UpdatePosition(board);
        boardUI->ResetSquareColours(true);
    }
    moveIndex++;
}

}  // namespace Chess
