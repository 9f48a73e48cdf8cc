/*
 * Runs a tic-tac-toe match on one device, against a second person or a bot. After the count-down,
 * Update passes presses through ClickOnScreen to Move, which places the mark, checks for a result
 * and hands over the turn. The bot enters through the same Move after a delay, so both sides share
 * one set of checks. The board, the free-cell count and the turn flag change together there.
 */
#include "games/online/tic_tac_toe/TTTLevelManager.h"

#include "games/online/tic_tac_toe/BoardPieces.h"
#include "games/online/tic_tac_toe/rules/Lines.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::TicTacToe {

namespace {

engine::SpriteRenderer* FirstChildRenderer(engine::GameObject* go) {
    if (!go || go->transform()->childCount() == 0) return nullptr;
    return go->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
}

}  // namespace

// Every mode other than TWO_PLAYER gives O to the bot.
bool TTTLevelManager::ComputerPlaysO() const { return GameManager::levelMode != LevelMode::TWO_PLAYER; }

void TTTLevelManager::Start() {
    // The default sprites must be saved before HandleSkinGame overwrites them, since OnDestroy
    // puts them back.
    if (auto* r = FirstChildRenderer(letterX.get())) defaultBlue = r->sprite;
    if (auto* r = FirstChildRenderer(letterO.get())) defaultRed = r->sprite;
    letterXTemp = letterX;
    letterOTemp = letterO;
    HandleSkinGame();
    // The callback runs later, so it tests self in case the manager has been destroyed by then.
    engine::Ref<TTTLevelManager> self(this);
    UICountDown::StartCountdown([self] {
        if (!self) return;
        GameManager::StartGame(true);
        self->UpdateUI();
    });
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    ReadBoardGeometry(colliders.get(), line.get(), positions, lineLength);
}

void TTTLevelManager::OnDestroy() {
    // the mark templates may be shared: a skin must not outlive the scene
    if (auto* r = FirstChildRenderer(letterX.get())) r->sprite = defaultBlue;
    if (auto* r = FirstChildRenderer(letterO.get())) r->sprite = defaultRed;
}

void TTTLevelManager::HandleSkinGame() {
    for (const auto& e : WornSkinsOfActiveScene()) {
        // Slot 0 dresses X and slot 1 dresses O; any other slot gives null, which
        // FirstChildRenderer turns into no renderer, so the entry is skipped.
        engine::GameObject* templ = e.slot == 0 ? letterXTemp.get() : e.slot == 1 ? letterOTemp.get() : nullptr;
        if (auto* r = FirstChildRenderer(templ)) r->sprite = e.sprite;
    }
}

void TTTLevelManager::Update() { PlayHumansPart(); }

void TTTLevelManager::PlayHumansPart() {
    if (!GameManager::IsPlaying()) return;
    if (ComputerPlaysO() && !isPlayer1sTurn) return;
    // a press acts once: a finger held down (and moved) does not play the other side's mark
    if (const auto press = SceneKit::PressedThisFrame()) ClickOnScreen(*press);
}

void TTTLevelManager::ClickOnScreen(engine::Vector2 screen) {
    // Cells are numbered row by row: k = 5 becomes row 1, column 2.
    if (const auto k = CellUnderPress(screen, kCellTag)) Move(*k / 3, *k % 3);
}

// Plays the cell for whichever side has the turn. A cell off the board or already taken is ignored
// without using up the turn.
void TTTLevelManager::Move(int row, int column) {
    if (row < 0 || row > 2 || column < 0 || column > 2) return;
    if (boardValues[static_cast<size_t>(row)][static_cast<size_t>(column)] != Trit::E) return;
    // Kept because isPlayer1sTurn is flipped before the bot check below.
    const bool moverWasX = isPlayer1sTurn;
    if (isPlayer1sTurn)
        PutXIn(row, column);
    else
        PutOIn(row, column);
    // Counts the free cells and must drop before CheckWinner, which reads 0 as a full board.
    --remainingCount;
    CheckWinner();
    // When the game is no longer playing, the turn stays put and no bot move is queued.
    if (!GameManager::IsPlaying()) return;
    isPlayer1sTurn = !isPlayer1sTurn;
    // Only a move by X wakes the bot; otherwise its own O would schedule another one.
    if (ComputerPlaysO() && moverWasX) PlayMachinesPart();
    UpdateUI();
}

void TTTLevelManager::Put(engine::GameObject* templ, int row, int column) {
    PlaceMark(templ, positions[static_cast<size_t>(3 * row + column)], assetContainer.get(), audioSource.get(), kMarkScale,
              kMarkGrowTime);
}

void TTTLevelManager::PutXIn(int row, int column) {
    boardValues[static_cast<size_t>(row)][static_cast<size_t>(column)] = Trit::X;
    Put(letterXTemp.get(), row, column);
}

void TTTLevelManager::PutOIn(int row, int column) {
    boardValues[static_cast<size_t>(row)][static_cast<size_t>(column)] = Trit::O;
    Put(letterOTemp.get(), row, column);
}

void TTTLevelManager::PlayMachinesPart() {
    engine::Ref<TTTLevelManager> self(this);
    Orvex::LWatcher::Schedule(
        [self] {
            // The game may have ended or the scene gone during the delay, so both are tested again
            // before the bot picks a cell from the current board.
            if (!self || !GameManager::IsPlaying()) return;
            self->Move(TTTAIPlayer::Move(self->boardValues));
        },
        kComputerDelay);
}

void TTTLevelManager::UpdateUI() {
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(isPlayer1sTurn ? Player::PLAYER_1 : Player::PLAYER_2, true);
}

// One mark can complete two lines at once, and the callback then runs for each, so both get a
// strike. The from and to values are cell indices into positions.
void TTTLevelManager::CheckWinner() {
    ForEachFullLine(boardValues, [this](Trit v, int from, int to, int code) {
        DeclareWinner(v);
        SpawnLine(positions[static_cast<size_t>(from)], positions[static_cast<size_t>(to)], code);
    });
    if (remainingCount == 0) DeclareWinner(Trit::E);
}

// Trit::E, the empty cell's value, stands for a draw here.
void TTTLevelManager::DeclareWinner(Trit value) {
    if (value == Trit::X)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, kResultDelay, false);
    else if (value == Trit::O)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, kResultDelay, false);
    else
        GameManager::DeclareGamesDraw(0, 0, 0, 0, kResultDelay, false);
    Orvex::AudioAgent::VibrateIfAllowed();
}

void TTTLevelManager::SpawnLine(engine::Vector3 p1, engine::Vector3 p2, int code) {
    // The factor 0.45 makes the strike a little under half the distance between the outer cells'
    // centres: 4.4 units apart gives 1.98.
    SpawnStrike(line.get(), p1, p2, code, 0.45f, lineLength, kLineGrowTime);
}

}  // namespace MultiplayerGames::TicTacToe
