/*
 * Plays out the visible game, from a press to the next side's turn. A press on a pawn selects it,
 * and a press on an empty square tries a move; a valid one reparents the pawn, animates it and,
 * after a timed wait, continues a capture sequence or ends the turn. Ending the turn switches
 * sides, tests for a stuck side or a draw, and then lets the computer press its own move through
 * the same path. The hub's playing state, isAllowClick and isPawnMoving together hold back input
 * while a move is under way.
 */
#include "games/board/checkers/TurnHandler.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/checkers/BoardVisuals.h"
#include "games/board/checkers/CPUPlayer.h"
#include "games/board/checkers/rules/CheckersSettings.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames::Checkers {

// ---- presses ----

void TileClickDetector::Start() {
    if (!pawnMover) pawnMover = GetComponentInParent<PawnMover>();
}

void TileClickDetector::ClickTile() {
    TurnHandler* turns = TurnHandler::Instances.get();
    if (!turns || !turns->isAllowClick || !GameManager::IsPlaying() || !pawnMover) return;
    auto* tile = GetComponent<TileProperties>();
    if (!tile) return;
    if (tile->IsOccupied())
        pawnMover->PawnClicked(tile->GetPawn());
    else
        pawnMover->TileClicked(gameObject());
}

// The pawn is reparented with each move, so the press goes to the tile it belongs to now.
void PawnClickDetector::OnPointerDown(engine::PointerEventData&) {
    engine::Transform* parent = transform()->parent();
    if (auto* tile = parent ? parent->gameObject()->GetComponent<TileClickDetector>() : nullptr) tile->ClickTile();
}

// ---- moves ----

void PawnMover::Awake() {
    validator_ = GetComponent<PawnMoveValidator>();
    moveChecker_ = GetComponent<MoveChecker>();
    promotionChecker_ = GetComponent<PromotionChecker>();
    turnHandler_ = GetComponent<TurnHandler>();
}

void PawnMover::Start() { cpuPlayer_ = GetComponent<CPUPlayer>(); }

// AIManager disables the component in a game without the computer, so finding it is not enough.
bool PawnMover::CPUPlays() const { return cpuPlayer_ && cpuPlayer_->enabled(); }

void PawnMover::PawnClicked(engine::GameObject* pawn) {
    IPawnProperties* p = PawnOf(pawn);
    if (!p || !turnHandler_ || !moveChecker_) return;
    // During a capture sequence the selection is locked to the capturing pawn, so the computer's
    // From press is dropped here and its To press does the work.
    if (isPawnMoving || p->GetPawnColor() != turnHandler_->turn || isMoveMulticapturing) return;
    if (!moveChecker_->PawnHasAnyMove(pawn)) return;
    // Capturing is compulsory: while some pawn of this side can capture, those that can't are
    // refused.
    if (moveChecker_->PawnsHaveCapturingMove(turnHandler_->turn) && !moveChecker_->PawnHasCapturingMove(pawn)) return;
    if (lastClickedPawn.get() == pawn) {
        p->RemovePawnSelection();
        lastClickedPawn.reset();
        return;
    }
    if (IPawnProperties* old = PawnOf(lastClickedPawn.get())) old->RemovePawnSelection();
    lastClickedPawn = pawn;
    p->AddPawnSelection();
}

void PawnMover::TileClicked(engine::GameObject* tile) {
    if (!lastClickedPawn || isPawnMoving || !validator_ || !moveChecker_) return;
    lastClickedTile = tile;
    engine::GameObject* pawn = lastClickedPawn.get();
    // A plain move is accepted only if this pawn has no capture, so a pending capture can't be
    // sidestepped.
    if (!moveChecker_->PawnHasCapturingMove(pawn) && validator_->IsValidMove(pawn, tile))
        MakeMove(tile, false);
    else if (validator_->IsCapturingMove(pawn, tile))
        MakeMove(tile, true);
}

// Only white's moves are sent, and before the pawn is reparented, so that its tile index still
// names the square it leaves.
void PawnMover::SendMoveToCPU(engine::GameObject* tile) {
    IPawnProperties* p = PawnOf(lastClickedPawn.get());
    auto* target = tile->GetComponent<TileProperties>();
    if (!CPUPlays() || !p || !target || p->GetPawnColor() != PawnColor::White) return;
    cpuPlayer_->DoPlayerMove(Move{p->GetTileIndex(), target->GetTileIndex()});
}

void PawnMover::MakeMove(engine::GameObject* tile, bool capture) {
    // read before the search runs: the capture check just made named the pawn jumped over
    engine::Ref<engine::GameObject> captured = capture ? validator_->pawnToCapture : nullptr;
    SendMoveToCPU(tile);
    engine::Ref<engine::GameObject> pawn = lastClickedPawn;
    IPawnProperties* moving = PawnOf(pawn.get());
    // Captures and moves by uncrowned pawns count as progress. The test comes before Promote, so
    // the move that crowns a pawn still counts.
    if (turnHandler_ && (capture || (moving && !moving->GetIsKing()))) turnHandler_->NoteProgress();
    pawn->transform()->SetParent(tile->transform(), true);
    if (capture)
        StartCoroutine(AnimatePawnCapture(pawn, tile, captured));
    else
        StartCoroutine(AnimatePawnMove(pawn, tile));
    if (IPawnProperties* p = PawnOf(pawn.get())) p->RemovePawnSelection();
}

engine::Routine PawnMover::AnimatePawnMove(engine::Ref<engine::GameObject> pawn, engine::Ref<engine::GameObject> tile) {
    // isPawnMoving is released once the animation ends, but isAllowClick stays false through the
    // wait until NextTurn, so no press slips in between.
    if (turnHandler_) turnHandler_->isAllowClick = false;
    isPawnMoving = true;
    Orvex::AudioAgent::PlaySoundIfAllowed(move);
    if (pawn && tile) co_await engine::DOMove(pawn->transform(), tile->transform()->position(), kMoveTime);
    Promote(pawn.get());
    isPawnMoving = false;
    engine::Ref<PawnMover> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (self) self->EndTurn();
        },
        kPlainMoveWait);
}

engine::Routine PawnMover::AnimatePawnCapture(engine::Ref<engine::GameObject> pawn, engine::Ref<engine::GameObject> tile,
                                              engine::Ref<engine::GameObject> captured) {
    if (turnHandler_) turnHandler_->isAllowClick = false;
    isPawnMoving = true;
    Orvex::AudioAgent::PlaySoundIfAllowed(pickupCoin);
    if (pawn && tile) co_await engine::DOMove(pawn->transform(), tile->transform()->position(), kMoveTime);
    RemoveCapturedPawn(captured.get());
    co_await engine::NextFrame{};
    Promote(pawn.get());
    isPawnMoving = false;
    engine::Ref<PawnMover> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (self) self->MulticaptureOrEndTurn();
        },
        kCaptureWait);
}

void PawnMover::RemoveCapturedPawn(engine::GameObject* captured) {
    if (!captured) return;
    if (turnHandler_) turnHandler_->DecrementPawnCount(captured);
    engine::Ref<engine::GameObject> ref(captured);
    // the pawn fades with its crown and marker
    std::vector<engine::SpriteRenderer*> sprites = captured->GetComponentsInChildren<engine::SpriteRenderer>();
    if (sprites.empty()) {
        engine::Destroy(captured);
        return;
    }
    // All the sprites fade, but only the first one's tween destroys the object, so that happens
    // once.
    for (size_t i = 1; i < sprites.size(); ++i) engine::DOFade(sprites[i], 0, kFadeTime);
    engine::DOFade(sprites.front(), 0, kFadeTime)->OnComplete([ref] {
        if (ref) engine::Destroy(ref);
    });
}

void PawnMover::Promote(engine::GameObject* pawn) {
    IPawnProperties* p = PawnOf(pawn);
    if (!p || !promotionChecker_) return;
    // The earlier state is kept so that onPromotion fires for the crowning move only, not whenever
    // a king moves.
    const bool wasKing = p->GetIsKing();
    promotionChecker_->CheckPromotion(pawn);
    if (!wasKing && p->GetIsKing()) onPromotion.Invoke();
}

void PawnMover::MulticaptureOrEndTurn() {
    // Promotion has already been checked, so a pawn crowned by this capture is a king when tested
    // for another.
    if (lastClickedPawn && moveChecker_ && moveChecker_->PawnHasCapturingMove(lastClickedPawn.get()))
        Multicapture();
    else
        EndTurn();
}

// The pawn stays selected, so only a destination press is needed. Its marker, taken off by
// MakeMove, returns only in a game without the computer. IsPlaying is tested because the last
// capture may have decided the game.
void PawnMover::Multicapture() {
    isMoveMulticapturing = true;
    if (turnHandler_) turnHandler_->isAllowClick = true;
    IPawnProperties* p = PawnOf(lastClickedPawn.get());
    if (p && !(turnHandler_ && turnHandler_->isGameVsCPU)) p->AddPawnSelection();
    if (p && CPUPlays() && p->GetPawnColor() == PawnColor::Black && GameManager::IsPlaying()) cpuPlayer_->DoCPUMove();
}

void PawnMover::ClearSelection() {
    lastClickedPawn.reset();
    lastClickedTile.reset();
}

void PawnMover::EndTurn() {
    // Both resets must precede NextTurn, which may call the computer at once: with
    // isMoveMulticapturing still true, its From press would be ignored.
    ClearSelection();
    isMoveMulticapturing = false;
    if (turnHandler_) turnHandler_->NextTurn();
}

// ---- turns ----

void TurnHandler::Awake() {
    Instances = this;
    engine::Ref<TurnHandler> self(this);
    UICountDown::StartCountdown([self] {
        if (self) self->OnCountdownEnded();
    });
}

void TurnHandler::OnDestroy() {
    // A newer handler may have taken the slot, and the old one must not clear it.
    if (Instances.Raw() == this) Instances.reset();
}

void TurnHandler::Start() {
    auto* tiles = GetComponent<ITilesGenerator>();
    const int n = tiles ? tiles->BoardSize() : CheckersSettings::BoardSize();
    auto* pawns = GetComponent<PawnsGenerator>();
    const int rows = pawns ? pawns->PawnRows : CheckersSettings::PawnRows(n);
    startingPawnCount = BoardLayout::StartingPawnCount(n, rows);
    whitePawnCount = blackPawnCount = startingPawnCount;
    cpuPlayer = GetComponent<CPUPlayer>();
    UpdateCounters();
}

void TurnHandler::OnCountdownEnded() {
    // This comes first because ForfeitWhenStuck below does nothing unless the hub reports that the
    // game is playing.
    GameManager::StartGame(true);
    turn = StartingPawnColor;
    isGameVsCPU = GameManager::levelMode == LevelMode::VS_COMPUTER;
    isAllowClick = true;
    SetBackground(PawnColor::White);
    onTurnChanged.Invoke(turn);
    ForfeitWhenStuck();
}

void TurnHandler::Update() {
    // the developer's shortcut to a result
    if (engine::Application::isDevelopmentBuild && engine::Input::GetKeyDown(engine::KeyCode::A)) Win(PawnColor::White, 0);
}

void TurnHandler::SetBackground(PawnColor side) {
    if (camera) camera->backgroundColor = side == PawnColor::White ? kWhiteBackground : kBlackBackground;
}

void TurnHandler::NextTurn() {
    isAllowClick = true;
    turn = Opposite(turn);
    SetBackground(turn);
    // One turn is one side's move, with a whole capture sequence counted once. After a capture the
    // count is 0; two plain king moves, one by each side, then make it 2.
    movesWithoutProgress = progressThisTurn_ ? 0 : movesWithoutProgress + 1;
    progressThisTurn_ = false;
    // a turn passed after the result is announced to nobody
    if (GameManager::IsPlaying()) onTurnChanged.Invoke(turn);
    // a side without a move has lost, even at the end of a long stretch without progress
    if (ForfeitWhenStuck() || DrawWhenStale()) return;
    if (isGameVsCPU && turn == PawnColor::Black && GameManager::IsPlaying()) {
        if (cpuPlayer) cpuPlayer->DoCPUMove();
        SetBackground(PawnColor::Black);
    }
}

bool TurnHandler::ForfeitWhenStuck() {
    auto* checker = GetComponent<MoveChecker>();
    if (!checker || !GameManager::IsPlaying() || checker->PawnsHaveAnyMove(turn)) return false;
    Forfeit();
    return true;
}

bool TurnHandler::DrawWhenStale() {
    if (movesWithoutProgress < kDrawMoves || !GameManager::IsPlaying()) return false;
    GameManager::DeclareGamesDraw(0, 0, 0, 0, kResultDelay, false);
    onGameDrawn.Invoke();
    return true;
}

void TurnHandler::DecrementPawnCount(engine::GameObject* pawn) {
    IPawnProperties* p = PawnOf(pawn);
    if (!p) return;
    // The conditional yields the counter itself, so the decrement changes the chosen member.
    --(p->GetPawnColor() == PawnColor::White ? whitePawnCount : blackPawnCount);
    UpdateCounters();
    CheckVictory();
}

void TurnHandler::UpdateCounters() {
    // The labels show losses, not pawns left: with 12 at the start and 9 black pawns remaining,
    // bluetxt reads 3.
    if (bluetxt) bluetxt->SetText(std::to_string(startingPawnCount - blackPawnCount));
    if (redtxt) redtxt->SetText(std::to_string(startingPawnCount - whitePawnCount));
}

void TurnHandler::CheckVictory() {
    if (whitePawnCount == 0)
        Win(PawnColor::Black, kResultDelay);
    else if (blackPawnCount == 0)
        Win(PawnColor::White, kResultDelay);
}

// The side to move loses, so a forfeit on black's turn makes white the winner.
void TurnHandler::Forfeit() { Win(Opposite(turn), kResultDelay); }

void TurnHandler::Win(PawnColor winner, float delay) {
    // Read before the result is declared, since declaring it may end play; a win reported after
    // the end raises no second onGameWon.
    const bool counts = GameManager::IsPlaying();
    if (winner == PawnColor::White)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, delay, false);
    else
        GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, delay, false);
    if (counts) onGameWon.Invoke(winner);
}

}  // namespace MultiplayerGames::Checkers
