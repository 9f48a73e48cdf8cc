/*
 * Runs a column-drop game from the count-down to the result. Update is the gate for each frame: it
 * gives the side to drop a hovering piece from SpawnPiece, then a press or the computer starts
 * dropPiece. That coroutine enters the move in field, animates a copy of the piece, starts Settle
 * for the bounce and Won for the result, and passes the turn last. These steps overlap, so the
 * flags isLoading, isDropping, isCheckingForWinner and gameOver tell Update what it may do
 * meanwhile.
 */
#include "games/board/connect_four/BoardController.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/connect_four/SceneValues.h"
#include "games/board/connect_four/rules/MonteCarloSearchTree.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::ConnectFour {

bool BoardController::IsMachineControlled() { return GameManager::levelMode == LevelMode::VS_COMPUTER; }

void BoardController::Start() {
    Instances = this;
    // the empty grid shows through the count-down; its rules, and the side that drops first, are
    // drawn at its end
    BuildGrid();
    // The count-down can outlast this component, so the callback holds a checked reference instead
    // of using this directly.
    engine::Ref<BoardController> self(this);
    UICountDown::StartCountdown([self] {
        if (!self) return;
        GameManager::StartGame(true);
        // The win length has to be settled before CreateField, which passes it to the new Field.
        self->numPiecesToWin = PiecesToWinOnGrid(self->numRows, self->numColumns, self->numPiecesToWin);
        self->CreateField();
    });
}

void BoardController::CreateField() {
    isLoading = true;
    // the grid already shown is kept while it is empty and of the size asked for
    if (!gameObjectField || gridRows_ != numRows || gridColumns_ != numColumns ||
        gameObjectField->transform()->childCount() != numRows * numColumns)
        BuildGrid();
    // Replaces the rules of an earlier round, if there was one. Update does nothing while field is
    // empty or isLoading is true, so play can begin only after this point.
    field.emplace(numRows, numColumns, numPiecesToWin, allowDiagonally);
    isLoading = false;
    gameOver = false;
}

void BoardController::BuildGrid() {
    while (engine::GameObject* old = engine::GameObject::Find("Field")) engine::DestroyImmediate(old);
    engine::GameObject* holder = engine::GameObject::Create("Field");
    holder->transform()->SetPosition({0, 0, 0});
    gameObjectField = holder;
    gridRows_ = numRows;
    gridColumns_ = numColumns;

    for (int c = 0; c < numColumns; ++c) {
        for (int r = 0; r < numRows; ++r) {
            // Rows count downwards, so cell (c, r) lies at x = c, y = -r. dropPiece,
            // CheckForWinner and DrawLine use the same mapping and must change together with it.
            engine::Vector3 at{static_cast<float>(c), static_cast<float>(-r), -9};
            engine::Instantiate(pieceField, at, engine::Quaternion{}, holder->transform());
        }
    }

    if (engine::Camera* main = engine::Camera::main()) {
        engine::Vector3 p = main->transform()->position();
        // Cell centres run from 0 to numColumns - 1, so the middle of a 4 x 4 grid is (1.5, -1.5).
        // The camera keeps its own depth.
        main->transform()->SetPosition({(numColumns - 1) * 0.5f, -(numRows - 1) * 0.5f, p.z});
    }
}

void BoardController::Update() {
    // no drop, hovering or search while the hub's game is paused or not yet playing; where the
    // pointer was then is where it rests, not where the person aims
    if (!GameManager::IsPlaying()) {
        pointerAtPlay_ = engine::Input::mousePosition();
        return;
    }
    if (isLoading || isCheckingForWinner || gameOver || !field) return;
    if (field->isPlayersTurn) {
        SetBackground(kBlueBackground);
        PersonsControl();
        return;
    }
    SetBackground(kRedBackground);
    if (!IsMachineControlled()) {
        PersonsControl();
        return;
    }
    // The computer needs two passes: one frame spawns the piece over the column found, a later one
    // drops it. The piece can appear while the last one is still settling, and then waits for
    // isDropping to clear.
    if (!gameObjectTurn) {
        gameObjectTurn = SpawnPiece();
    } else if (!isDropping) {
        StartCoroutine(dropPiece(gameObjectTurn));
    }
}

void BoardController::PersonsControl() {
    if (!gameObjectTurn) {
        gameObjectTurn = SpawnPiece();
        return;
    }
    // Keeps the piece above the grid: with four columns x stays within 0 to 3, however far out the
    // pointer is.
    const float x = engine::Mathf::Clamp(AimWorldX(), 0.f, static_cast<float>(numColumns - 1));
    const float y = gameObjectField ? gameObjectField->transform()->position().y + 1 : 1;
    gameObjectTurn->transform()->SetPosition({x, y, 0});
    // The next piece already hovers and follows the pointer while the last one settles, but a
    // press counts only once isDropping is false.
    if (engine::Input::GetMouseButtonDown(0) && !mouseButtonPressed && !isDropping) {
        mouseButtonPressed = true;
        StartCoroutine(dropPiece(gameObjectTurn));
    } else {
        mouseButtonPressed = false;
    }
}

engine::GameObject* BoardController::SpawnPiece() {
    float x = AimWorldX();
    if (!field->isPlayersTurn && IsMachineControlled()) {
        int column = -1;
        // On an empty grid the computer opens with a random column and skips the search.
        if (field->piecesNumber == 0) {
            column = field->GetRandomMove();
        } else {
            try {
                column = SearchColumn(*field, parallelProcesses, MCTS_Iterations, log_column);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("The column search failed: ") + e.what());
            }
            // a search that gives nothing (no iterations, a failed job) still lets Red play
            if (column < 0) column = field->GetRandomMove();
        }
        x = static_cast<float>(column);
    }
    x = engine::Mathf::Clamp(x, 0.f, static_cast<float>(numColumns - 1));
    const float y = gameObjectField ? gameObjectField->transform()->position().y + 1 : 1;
    const engine::Prefab& prefab = field->isPlayersTurn ? pieceBlue : pieceRed;
    engine::GameObject* piece = engine::Instantiate(prefab, engine::Vector3{x, y, 0}, engine::Quaternion{});
    AnnounceTurn();
    return piece;
}

// Takes a hovering piece through its whole turn. The move is entered in the rules first, which
// yields the landing row; the animation then only shows a result that is already fixed.
engine::Routine BoardController::dropPiece(engine::Ref<engine::GameObject> piece) {
    if (!piece || !field) co_return;
    isDropping = true;
    engine::Vector3 start = piece->transform()->position();
    const int column = engine::Mathf::RoundToInt(start.x);  // halves to the even column
    start.x = static_cast<float>(column);

    const int row = field->DropInColumn(column);
    if (row == -1) {
        // a full column: the hovering piece stays and the same side drops again
        isDropping = false;
        co_return;
    }
    const engine::Vector3 end{static_cast<float>(column), static_cast<float>(-row), start.z};

    engine::InstantiateOptions copyAt;
    copyAt.hasPose = true;
    copyAt.position = start;
    engine::Ref<engine::GameObject> g(engine::Instantiate(piece.get(), copyAt));
    // The copy falls while the original is merely hidden. As long as the original exists
    // gameObjectTurn stays set, so Update does not spawn another piece during the fall.
    if (auto* picture = piece->GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);

    const float distance = engine::Vector3::Distance(start, end);
    float t = 0;
    while (t < 1) {
        // From one unit above the grid the distance to row r is r + 1, so the last factor is
        // numRows - r. With 4 rows and dropTime 4, the bottom row takes 1 / 4 s and the top row 1
        // / 16 s.
        t += engine::Time::deltaTime * dropTime * (numRows - distance + 1);
        if (g) g->transform()->SetPosition(engine::Vector3::Lerp(start, end, t));
        co_await engine::NextFrame{};
    }

    if (g) {
        // Landed pieces become children of the grid. They go when the grid is destroyed, and they
        // raise the child count by which CreateField tells a used grid from an empty one.
        if (gameObjectField) g->transform()->SetParent(gameObjectField->transform(), true);
        Orvex::AudioAgent::PlaySoundIfAllowed(hitAudio);
        StartCoroutine(Settle(g));
        if (collide) {
            const engine::Vector3 at = g->transform()->position() - engine::Vector3{0, 0.4f, 0};
            if (engine::GameObject* fx = engine::Instantiate(collide, at, engine::Quaternion{})) engine::Destroy(fx, 0.2f);
        }
    } else {
        // Settle normally clears this flag. With the copy gone Settle is not started, and no
        // further drop would be possible.
        isDropping = false;
    }
    // at once, so the win test's rays cannot meet the hovering piece above the grid
    if (piece) engine::DestroyImmediate(piece.get());
    StartCoroutine(Won());

    while (isCheckingForWinner) co_await engine::NextFrame{};
    // The turn passes only here, after the check, because Won and CheckForWinner read
    // isPlayersTurn as the side that just dropped.
    if (field) field->isPlayersTurn = !field->isPlayersTurn;
}

// Lifts the piece 0.4 units in 0.2 s, lowers it in 0.2 s and waits 0.5 s, so the next drop is held
// back for about 0.9 s. The flag is cleared even if the piece disappears on the way.
engine::Routine BoardController::Settle(engine::Ref<engine::GameObject> piece) {
    const float y = piece->transform()->position().y;
    engine::TweenPtr up = engine::DOMoveY(piece->transform(), y + 0.4f, 0.2f)->SetEase(engine::Ease::InOutQuad);
    co_await up;
    if (piece) {
        engine::TweenPtr down = engine::DOMoveY(piece->transform(), y, 0.2f)->SetEase(engine::Ease::InOutQuad);
        co_await down;
    }
    co_await engine::WaitForSeconds{0.5f};
    isDropping = false;
}

engine::Routine BoardController::Won() {
    isCheckingForWinner = true;
    gameOver = CheckForWinner();
    if (gameOver) {
        const bool blue = field->isPlayersTurn;
        GameManager::DeclareGamesWinner(blue ? Player::PLAYER_1 : Player::PLAYER_2, blue ? 1 : 0, blue ? 0 : 1, 0, 0, 1,
                                        false);
        ShowScores(blue ? 1 : 0, blue ? 0 : 1);
    } else if (field->IsFull()) {
        // A full grid without a line also ends the game, with no point for either side. The line
        // is tested first, so a last piece that completes one still wins.
        gameOver = true;
        GameManager::DeclareGamesWinner(Player::PLAYER_5, 0, 0, 0, 0, 1, false);
    }
    isCheckingForWinner = false;
    co_await engine::NextFrame{};
}

bool BoardController::CheckForWinner() {
    engine::Log::Info("CheckWinner");
    if (!field) return false;
    field->winningPieces.clear();
    const bool blue = field->isPlayersTurn;
    // Each side's pieces have their own physics layer, so a ray with this mask passes over the
    // other colour.
    const int mask = 1 << (blue ? SceneValues::kBlueLayer : SceneValues::kRedLayer);
    const Field::Piece colour = blue ? Field::Blue : Field::Red;
    const int n = field->numPiecesToWin;
    const float straight = static_cast<float>(n - 1);
    const float diagonal = straight * std::sqrt(2.f);
    const float unit = 1 / std::sqrt(2.f);
    // Each ray in world space, its length and its step in (column, row); up is towards row 0.
    struct Ray {
        engine::Vector2 direction;
        float length;
        int dc, dr;
        bool isDiagonal;
    };
    // Four directions are enough, since a line is found from one of its ends: a row from the left,
    // a column from below, a diagonal from its lower end. For n = 4 the straight rays are 3 long
    // and the diagonal ones about 4.24.
    const Ray rays[] = {
        {{1, 0}, straight, 1, 0, false},
        {{0, 1}, straight, 0, -1, false},
        {{-unit, unit}, diagonal, -1, -1, true},
        {{unit, unit}, diagonal, 1, -1, true},
    };
    for (int c = 0; c < field->numColumns; ++c) {
        for (int r = 0; r < field->numRows; ++r) {
            if (field->At(c, r) != colour) continue;
            const engine::Vector2 origin{static_cast<float>(c), static_cast<float>(-r)};
            for (const Ray& ray : rays) {
                if (ray.isDiagonal && !field->allowDiagonally) continue;
                // the ray skips the piece it starts in: the hits are the pieces of the next n - 1 cells
                const auto hits = engine::Physics2D::RaycastAll(origin, ray.direction, ray.length, mask);
                // For n = 4 a line needs exactly 3 hits besides the starting piece; a gap or a
                // piece of the other colour leaves fewer.
                if (static_cast<int>(hits.size()) != n - 1) continue;
                // From column 0, row 3 the up-right ray gives (0, 3), (1, 2), (2, 1), (3, 0).
                // DrawLine reads this list, so it must be filled first.
                for (int k = 0; k < n; ++k) field->winningPieces.emplace_back(c + k * ray.dc, r + k * ray.dr);
                DrawLine();
                return true;
            }
        }
    }
    return false;
}

void BoardController::DrawLine() {
    if (Instances) Orvex::AudioAgent::PlaySoundIfAllowed(Instances->underlineAudio);
    if (!lineRenderer) return;
    std::vector<engine::Vector3> points;
    for (const auto& [c, r] : field->winningPieces)
        points.push_back({static_cast<float>(c), static_cast<float>(-r), 0});
    lineRenderer->SetPositions(points);
}

void BoardController::SetBackground(engine::Color c) {
    if (camera) camera->backgroundColor = c;
}

void BoardController::ShowScores(int blue, int red) {
    if (!UIScoreboard::instance) return;
    UIScoreboard::instance->UpdateScore(Player::PLAYER_1, blue);
    UIScoreboard::instance->UpdateScore(Player::PLAYER_2, red);
}

void BoardController::AnnounceTurn() {
    // the background already shows the side to drop, set every frame, so the banner leaves it be
    if (UIPlayersTurn::instance)
        UIPlayersTurn::instance->Animate(field->isPlayersTurn ? Player::PLAYER_1 : Player::PLAYER_2, false);
}

float BoardController::AimWorldX() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (!pointerAims_) {
        // Covers the case that Update has not noted a resting place yet: the first position seen
        // then counts as rest.
        if (!pointerAtPlay_) pointerAtPlay_ = pointer;
        // a press begun in the count-down and let go now neither moves nor aims
        pointerAims_ = engine::Input::GetMouseButtonDown(0) || (pointer - *pointerAtPlay_).sqrMagnitude() > 0;
    }
    // Once the pointer aims it goes on aiming for this component's life. Until then the middle is
    // used: 1.5 with four columns, which dropPiece rounds to column 2.
    return pointerAims_ ? PointerWorldX() : static_cast<float>(numColumns - 1) * 0.5f;
}

float BoardController::PointerWorldX() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return 0;
    return cam->ScreenToWorldPoint(engine::Input::mousePosition()).x;
}

}  // namespace MultiplayerGames::ConnectFour
