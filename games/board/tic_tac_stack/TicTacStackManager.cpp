/*
 * Carries a match from the end of the countdown to its result. A person's taps pass the gates in
 * OnPersonSetType and OnPersonCellClick, then SetType holds the chosen piece until OnCellClick
 * places it; the computer goes through AIMove instead. Both paths end in Tick, which changes
 * board, stock and turn together, then tests for a line, then for a draw, and only then prepares
 * the next turn. The side to move is never stored: it follows from whether turnCount is even
 * (positive) or odd (negative). Once isGameOver is set, taps, ticks and delayed steps do nothing.
 */
#include "games/board/tic_tac_stack/TicTacStackManager.h"

#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/CameraTweens.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

namespace {

// DrawLine compares cells as a whole array, so the order of the indexes counts: {2, 1, 0} would
// not match {0, 1, 2}.
struct BarPlacement {
    std::array<int, 3> cells;
    engine::Vector2 position;
    float rotation;
    bool diagonal;
};

// Where the winning bar lies over each line.
constexpr BarPlacement kBars[] = {
    {{0, 1, 2}, {0, 300}, 90, false},  {{3, 4, 5}, {0, 40}, 90, false},  {{6, 7, 8}, {0, -220}, 90, false},
    {{0, 3, 6}, {-255, 40}, 0, false}, {{1, 4, 7}, {0, 40}, 0, false},   {{2, 5, 8}, {260, 40}, 0, false},
    {{0, 4, 8}, {0, 40}, 45, true},    {{2, 4, 6}, {0, 40}, 135, true},
};
// Used for the two diagonals only; rows and columns keep the size the bar already has.
constexpr engine::Vector2 kDiagonalBarSize{100, 950};

// Gives null for a null cell, a missing child or a child without an image, so the caller needs a
// single check.
engine::Image* PieceOf(const engine::Button* cell) {
    engine::Transform* piece = cell ? cell->transform()->Find("Piece") : nullptr;
    return piece ? piece->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

engine::Color TicTacStackManager::HexToColor(const std::string& hex) { return SceneKit::HexColor(hex, engine::Color::white(), "TicTacStack"); }

void TicTacStackManager::Awake() {
    if (line) line->gameObject()->SetActive(false);
    engine::Ref<TicTacStackManager> self(this);
    // The component may be gone when the countdown ends, so the callback tests its handle first.
    UICountDown::StartCountdown([self] {
        if (self) self->OnCountdownEnded();
    });
}

void TicTacStackManager::Update() {
#ifdef GH_DEVELOPMENT_BUILD
    if (playWithBot && !isGameOver && engine::Input::GetKeyDown(engine::KeyCode::A)) AIMove();
#endif
}

void TicTacStackManager::OnCountdownEnded() {
    GameManager::StartGame(true);
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Must run before the labels and the tint, which read the stock and the starting side it sets.
    Init();
    UpdateTypeLeftCount();
    TintCamera(turnCount == 1 ? kNegativeColorHex : kPositiveColorHex);
    // Tick schedules the computer's later moves, but no Tick precedes an opening move, so that one
    // is scheduled here.
    if (turnCount == 0 && playWithBot) {
        if (camera) camera->backgroundColor = HexToColor(kPositiveColorHex);
        ScheduleComputerMove(kComputerDelay);
    }
}

void TicTacStackManager::Init() {
    // The upper bound is excluded, so this gives 0 (positive side opens) or 1 (negative side
    // opens).
    turnCount = engine::Random::Range(0, 2);
    engine::Ref<TicTacStackManager> self(this);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        // Captured by value, so each listener keeps its own cell number; an empty entry is skipped
        // without shifting the numbers after it.
        const int index = static_cast<int>(i);
        cells[i]->onClick.AddListener([self, index] {
            if (self) self->OnPersonCellClick(index);
        });
    }
    gridCell.fill(0);
    typeLeft = TicTacStack::FullStock();
}

void TicTacStackManager::OnPersonSetType(int size) {
    if (!GameManager::IsPlaying() || isGameOver) return;
    if (playWithBot && size > 0) return;  // the computer's pieces
    SetType(size);
}

void TicTacStackManager::OnPersonCellClick(int cell) {
    if (!GameManager::IsPlaying() || isGameOver || IsComputerTurn()) return;
    OnCellClick(cell);
}

// Both rows lose their highlight first, so at most one button is lit afterwards. Size 0 clears the
// selection.
void TicTacStackManager::SetType(int size) {
    for (auto* list : {&typeBtnNegative, &typeBtnPositive})
        for (auto& image : *list)
            if (image) image->color = image->color.WithAlpha(0);
    // Signs differ when the piece belongs to the other side: on the negative turn, size 2 gives -2
    // and is refused. Size 0 gives zero and passes on to the clearing step.
    if (Turn() * static_cast<float>(size) < 0) return;
    if (size == 0) {
        currentType = 0;
        return;
    }
    // Looked up with find so that an unknown size adds no entry to the stock.
    const auto it = typeLeft.find(size);
    if (it == typeLeft.end() || it->second <= 0) return;
    currentType = size;
    auto& buttons = size > 0 ? typeBtnNegative : typeBtnPositive;
    const size_t index = static_cast<size_t>(std::abs(size) - 1);
    if (index < buttons.size() && buttons[index]) buttons[index]->color = engine::Color::white();
}

void TicTacStackManager::OnCellClick(int cell) {
    if (cell < 0 || cell > 8) {
        engine::Log::Error("TicTacStack: no cell " + std::to_string(cell));
        return;
    }
    if (currentType == 0) return;
    if (ValidateOnTick(currentType, cell, gridCell)) Tick(currentType, cell);
    // The selection is dropped even when the placement was refused, so an illegal tap costs the
    // choice but not the turn.
    SetType(0);
}

// A side of 0 stands for the side to move.
bool TicTacStackManager::ValidateOnTick(int size, int cell, const TicTacStack::Board& board, int side) const {
    return TicTacStack::ValidateOnTick(size, cell, board, side == 0 ? TurnSide() : side, typeLeft);
}

bool TicTacStackManager::ValidateOnTickAI(int size, int cell, const TicTacStack::Board& board, int side) const {
    return TicTacStack::ValidateOnTickAI(size, cell, board, side == 0 ? TurnSide() : side, typeLeft);
}

// Checks ranges only; stock, side and fit must already have been validated by the caller, as
// OnCellClick and the computer's evaluation do.
void TicTacStackManager::Tick(int size, int cell) {
    if (isGameOver || cell < 0 || cell > 8 || size == 0 || std::abs(size) > 3) return;
    // Overwrites any smaller piece there; the covered piece is not remembered and does not return
    // to the stock.
    gridCell[static_cast<size_t>(cell)] = size;
    engine::Log::Info("Tick " + std::to_string(size) + " at " + std::to_string(cell));
    --typeLeft[size];
    UpdateTypeLeftCount();
    const size_t index = static_cast<size_t>(std::abs(size) - 1);
    const auto& sprites = size > 0 ? negativeSprite : posSprite;
    if (static_cast<size_t>(cell) < cells.size()) {
        if (engine::Image* piece = PieceOf(cells[static_cast<size_t>(cell)].get())) {
            piece->sprite = index < sprites.size() ? sprites[index] : nullptr;
            piece->color = engine::Color::white();
            // Sizes 1, 2 and 3 are drawn at scales 0.5, 0.7 and 0.9.
            const float scale = 0.5f + 0.2f * static_cast<float>(index);
            piece->transform()->SetLocalScale({scale, scale, 1});
        }
    }
    // From here on TurnSide means the next player, which the draw test, the tint and the computer
    // check below rely on.
    ++turnCount;
    const int result = CheckWinCondition(gridCell);
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
    // Tested before the draw, so a placement that completes a line wins even if it leaves the
    // other side without a move.
    if (result != 0) {
        engine::Log::Info("Line found: " + std::to_string(result));
        DrawLine();
        isGameOver = true;
        if (result > 0)
            GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, kResultDelay, false);
        else
            GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, kResultDelay, false);
        if (audioSource) audioSource->SetVolume(0);
        return;
    }
    if (!TicTacStack::HasLegalPlacement(TurnSide(), gridCell, typeLeft)) {
        DeclareDraw();
        return;
    }
    engine::Ref<TicTacStackManager> self(this);
    After(kTintDelay, [self] { self->TintCamera(self->TurnSide() < 0 ? kNegativeColorHex : kPositiveColorHex); });
    // The computer moves 0.5 + 0.5 = 1 second after the placement; the tint starts at 0.5 and ends
    // at 0.75, so the background has settled by then.
    if (IsComputerTurn()) ScheduleComputerMove(kTintDelay + kComputerDelay);
}

void TicTacStackManager::DeclareDraw() {
    isGameOver = true;
    GameManager::DeclareGamesDraw(0, 0, 0, 0, kResultDelay, false);
    if (audioSource) audioSource->SetVolume(0);
}

// Keeps the line's cells for DrawLine, so it must run first; without a line the stored cells stay
// as they were.
int TicTacStackManager::CheckWinCondition(const TicTacStack::Board& board) {
    std::array<int, 3> found{-1, -1, -1};
    const int result = TicTacStack::CheckWinCondition(board, &found);
    if (result != 0) {
        ax = found[0];
        bx = found[1];
        cx = found[2];
    }
    return result;
}

void TicTacStackManager::AIMove() {
    // only ever on the positive side's turn: on the other side's it would find no move
    if (isGameOver || TurnSide() < 0) return;
    const TicTacStack::ComputerChoice choice = TicTacStack::EvaluateComputerMoves(gridCell, typeLeft, TurnSide());
    if (choice.win) {
        engine::Log::Info("AIWin");
        Tick(choice.win->size, choice.win->cell);
        return;
    }
    // Empty only when no placement is legal.
    if (choice.chosenFrom.empty()) {
        DeclareDraw();
        return;
    }
    // Picks at random among equally rated moves, so the computer does not always answer a position
    // the same way.
    const auto& pick = choice.chosenFrom[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choice.chosenFrom.size())))];
    Tick(pick.size, pick.cell);
}

void TicTacStackManager::DrawLine() {
    if (!line) return;
    for (const BarPlacement& bar : kBars) {
        if (bar.cells != std::array<int, 3>{ax, bx, cx}) continue;
        engine::RectTransform* rt = line->rectTransform();
        rt->SetAnchoredPosition(bar.position);
        rt->SetLocalRotation(engine::Quaternion::Euler(0, 0, bar.rotation));
        if (bar.diagonal) rt->SetSizeDelta(kDiagonalBarSize);
        line->gameObject()->SetActive(true);
        return;
    }
}

// Unlike the pictures and buttons, the labels are not crossed: negativeTypeCount[0] shows the
// stock of size -1 and posTypeCount[0] that of size 1.
void TicTacStackManager::UpdateTypeLeftCount() {
    for (int i = 0; i < 3; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (k < negativeTypeCount.size() && negativeTypeCount[k]) negativeTypeCount[k]->SetText(std::to_string(typeLeft[-(i + 1)]));
        if (k < posTypeCount.size() && posTypeCount[k]) posTypeCount[k]->SetText(std::to_string(typeLeft[i + 1]));
    }
}

void TicTacStackManager::TintCamera(const char* hex) {
    if (camera) engine::DOColor(camera.get(), HexToColor(hex), kTintTime);
}

void TicTacStackManager::ScheduleComputerMove(float delay) {
    engine::Ref<TicTacStackManager> self(this);
    After(delay, [self] { self->AIMove(); });
}

// Steps may use the component unchecked, because the handle is tested just before they run.
void TicTacStackManager::After(float delay, std::function<void()> step) {
    engine::Ref<TicTacStackManager> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self, step] {
            if (!self) return;
            auto run = [self, step] {
                // The result is checked when the step runs, not when it is scheduled, so a match
                // that ends during the delay or a pause drops it.
                if (self && !self->isGameOver) step();
            };
            // a step that falls due during a pause runs when play resumes
            if (GameManager::IsPlaying())
                run();
            else
                Orvex::Commons::WaitUntil(self.get(), run, [] { return GameManager::IsPlaying(); });
        },
        delay);
}

}  // namespace MultiplayerGames
