/*
 * Turns mouse input or an engine search into a chosen move and passes it on through ChoseMove. The
 * human side is a three-state machine advanced once per Update: a press selects a piece, a release
 * or second click places it, and the target is checked against freshly generated legal moves. The
 * engine side starts a book delay or a search when told it is its turn; the result is stored under
 * m_, and a later Update takes it out. That mutex also guards searching_ and closing_, which the
 * timers, the worker and the destructor use to end in order.
 */
#include "games/chess/screen/Players.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/PGNCreator.h"
#include "games/chess/engine/Piece.h"
#include "games/chess/screen/BoardUI.h"
#include "hub/widgets/PlayersTurn.h"

namespace Chess::Game {

// ---- a person at the board ----

HumanPlayer::HumanPlayer(Board& b) : board(&b) {
    boardUI = engine::FindObjectOfType<BoardUI>();
    cam = engine::Camera::main();
}

void HumanPlayer::HandleInput() {
    if (!cam) {
        engine::Log::Error("Camera is not assigned or found!");
        return;
    }
    if (!boardUI) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // Clamping keeps a drag that leaves the window at its edge: on a 1080 wide screen, x = 1200
    // becomes 1080.
    const float x = std::clamp(mouse.x, 0.f, static_cast<float>(engine::Screen::width));
    const float y = std::clamp(mouse.y, 0.f, static_cast<float>(engine::Screen::height));
    const engine::Vector3 world = cam->ScreenToWorldPoint({x, y, 0});
    const engine::Vector2 mousePos{world.x, world.y};

    switch (currentState) {
        case InputState::DraggingPiece:
            boardUI->DragPiece(selectedPieceSquare, mousePos);
            if (engine::Input::GetMouseButtonUp(0)) HandlePiecePlacement(mousePos);
            break;
        case InputState::PieceSelected:
            if (engine::Input::GetMouseButton(0)) HandlePiecePlacement(mousePos);
            break;
        case InputState::None: HandlePieceSelection(mousePos); break;
    }
    // Runs after the switch, so a right press also undoes a selection made in this same frame.
    if (engine::Input::GetMouseButtonDown(1)) CancelPieceSelection();
}

void HumanPlayer::HandlePieceSelection(engine::Vector2 mousePos) {
    // Needs the press itself, not a held button; otherwise the click that drops a piece would pick
    // it up again on the next frame.
    if (!engine::Input::GetMouseButtonDown(0)) return;
    Coord square;
    if (!boardUI->TryGetSquareUnderMouse(mousePos, square)) return;
    const int index = BoardRepresentation::IndexFromCoord(square);
    // Empty squares and the opponent's pieces are ignored, so selectedPieceSquare is set only to a
    // piece of the side to move.
    if (!Piece::IsColour(board->Square[index], board->ColourToMove)) return;
    boardUI->HighlightLegalMoves(*board, square);
    boardUI->SelectSquare(square);
    selectedPieceSquare = square;
    currentState = InputState::DraggingPiece;
}

void HumanPlayer::HandlePiecePlacement(engine::Vector2 mousePos) {
    Coord targetSquare;
    if (!boardUI->TryGetSquareUnderMouse(mousePos, targetSquare)) {
        CancelPieceSelection();
        return;
    }
    if (targetSquare == selectedPieceSquare) {
        boardUI->ResetPiecePosition(selectedPieceSquare);
        if (currentState == InputState::DraggingPiece) {
            // a press and release on a piece keeps it selected for click-to-move
            currentState = InputState::PieceSelected;
        } else {
            // a second click on the piece drops it
            currentState = InputState::None;
            boardUI->ResetSquareColours(true);
        }
        return;
    }
    const int targetIndex = BoardRepresentation::IndexFromCoord(targetSquare);
    // Another own piece is never a target. On a click the button went down this frame, so
    // HandlePieceSelection picks the new piece at once; at the end of a drag it did not, so the
    // old selection is just cancelled.
    if (Piece::IsColour(board->Square[targetIndex], board->ColourToMove)) {
        CancelPieceSelection();
        HandlePieceSelection(mousePos);
        return;
    }
    TryMakeMove(selectedPieceSquare, targetSquare);
}

void HumanPlayer::TryMakeMove(Coord startSquare, Coord targetSquare) {
    const int start = BoardRepresentation::IndexFromCoord(startSquare);
    const int target = BoardRepresentation::IndexFromCoord(targetSquare);
    MoveGenerator generator;
    MoveList moves;
    generator.GenerateMoves(*board, moves);
    const bool alt = engine::Input::GetKey(engine::KeyCode::LeftAlt);
    for (const Move move : moves) {
        if (move.StartSquare() != start || move.TargetSquare() != target) continue;
        if (move.IsPromotion()) {
            const bool queen = move.MoveFlag() == Move::Flag::PromoteToQueen;
            // Skips the promotion that does not fit the key. Without Alt, queen = true differs
            // from alt = false and is kept, while a knight gives false == false and is skipped;
            // with Alt the two swap.
            if (alt == queen) continue;
        }
        currentState = InputState::None;
        ChoseMove(move);
        return;
    }
    RefuseMove(startSquare);
}

void HumanPlayer::RefuseMove(Coord startSquare) {
    // not silently: the piece goes back where all can see it, and the mover's banner says why
    currentState = InputState::None;
    boardUI->ResetSquareColours(true);
    boardUI->ReturnRefusedPiece(startSquare);
    if (auto* banner = MultiplayerGames::UIPlayersTurn::instance.get()) {
        banner->Notify(board->WhiteToMove ? MultiplayerGames::Player::PLAYER_1 : MultiplayerGames::Player::PLAYER_2,
                       refusalText);
    }
}

void HumanPlayer::CancelPieceSelection() {
    // With nothing selected, selectedPieceSquare may be left over from an earlier move, so it must
    // not be used.
    if (currentState == InputState::None) return;
    currentState = InputState::None;
    boardUI->ResetSquareColours(true);
    boardUI->ResetPiecePosition(selectedPieceSquare);
}

// ---- the engine ----

AIPlayer::AIPlayer(Board& b, AISettings& s, TimerStarter timers)
    : search(b, s), settings(&s), board(&b), timers_(std::move(timers)) {
    // The settings can outlive this player. The weak pointer expires with life_, so an abort
    // requested after that does nothing.
    std::weak_ptr<int> life = life_;
    settings->requestAbortSearch = [this, life] {
        if (life.lock()) TimeOutThreadedSearch(cancelSearchTimer);
    };
    search.onSearchComplete = [this](Move move) { OnSearchComplete(move); };
    book = BookCreator::LoadBookFromResource(settings->book);
}

AIPlayer::~AIPlayer() {
    {
        std::lock_guard lock(m_);
        closing_ = true;
    }
    cv_.notify_all();
    // a stop asked before the worker began its search would be forgotten: ask until it reports
    while (Searching()) {
        search.EndSearch();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    JoinThreads();
}

// Call without holding m_: the threads waited for take it themselves before they can finish.
void AIPlayer::JoinThreads() {
    if (searchThread_.joinable()) searchThread_.join();
    for (auto& t : timerThreads_) {
        if (t.joinable()) t.join();
    }
    timerThreads_.clear();
}

bool AIPlayer::Searching() const {
    std::lock_guard lock(m_);
    return searching_;
}

void AIPlayer::NotifyTurnToMove() {
    bookMove_ = false;
    {
        std::lock_guard lock(m_);
        moveFound_ = false;
        searchAgain_ = false;
    }
    Move bookMove = Move::InvalidMove();
    // The limit is inclusive: with maxBookPly 10, plyCount 10 may still use the book and 11
    // searches.
    if (settings->useBook && board->plyCount <= settings->maxBookPly && book.HasPosition(board->ZobristKey))
        bookMove = LegalBookMove(book.GetRandomBookMoveWeighted(board->ZobristKey));

    if (bookMove.IsInvalid()) {
        if (settings->useThreading) StartThreadedSearch();
        else StartSearch();
        return;
    }
    bookMove_ = true;
    bookDiagnostics_ = SearchDiagnostics{};
    bookDiagnostics_.isBook = true;
    // The notation is built from the position before the move, so it must be taken while the board
    // is unchanged.
    bookDiagnostics_.moveVal = PGNCreator::NotationFromMove(FenUtility::CurrentFen(*board), bookMove);
    settings->diagnostics = bookDiagnostics_;
    StartTimer(bookMoveDelayMillis, engine::CancellationToken(), [this, bookMove] { HandOver(bookMove); });
}

Move AIPlayer::LegalBookMove(Move bookMove) {
    // the book names squares and a promotion; the flag (a double push, say) is the generator's
    MoveGenerator generator;
    MoveList moves;
    generator.GenerateMoves(*board, moves);
    for (const Move move : moves) {
        if (move.StartSquare() == bookMove.StartSquare() && move.TargetSquare() == bookMove.TargetSquare() &&
            move.PromotionPieceType() == bookMove.PromotionPieceType())
            return move;
    }
    engine::Log::Warning("Chess: the book move " + bookMove.Name() + " is not legal here; searching instead");
    return Move::InvalidMove();
}

void AIPlayer::StartSearch() {
    {
        std::lock_guard lock(m_);
        // Set before the search starts, because OnSearchComplete clears it; set afterwards, it
        // could stay true and keep the destructor waiting. The lock is released first, since that
        // callback takes it too.
        searching_ = true;
    }
    search.StartSearch();
}

void AIPlayer::StartThreadedSearch() {
    // The old worker must be joined before searchThread_ is assigned: assigning over a joinable
    // std::thread ends the program.
    JoinThreads();
    std::optional<engine::CancellationToken> token;
    if (!settings->endlessSearchMode) token = engine::CancellationToken();
    {
        std::lock_guard lock(m_);
        searching_ = true;
        // Stored before the worker exists, so even a search that finishes at once cancels its own
        // token. In endless mode this clears the previous token and no timer is started.
        cancelSearchTimer = token;
    }
    searchThread_ = std::thread([this] { search.StartSearch(); });
    if (token) StartTimer(settings->searchTimeMillis, *token, [this, token] { TimeOutThreadedSearch(token); });
}

void AIPlayer::StartTimer(int millis, engine::CancellationToken token, std::function<void()> done) {
    if (timers_) {
        std::weak_ptr<int> life = life_;
        timers_(millis, token, [life, done] {
            if (life.lock()) done();
        });
        return;
    }
    timerThreads_.emplace_back([this, millis, token, done] {
        {
            std::unique_lock lock(m_);
            // The condition is tested before waiting, so a cancellation that came earlier is not
            // missed. The lock is dropped before done runs, because done takes m_ again.
            cv_.wait_for(lock, std::chrono::milliseconds(millis),
                         [&] { return closing_ || token.IsCancellationRequested(); });
            if (closing_) return;
        }
        done();
    });
}

void AIPlayer::TimeOutThreadedSearch(const std::optional<engine::CancellationToken>& token) {
    // Only this search's own token counts: a later search has a token of its own. The search is
    // asked to stop only once its first depth is complete (before that it would have no move),
    // and asked again until it reports, in case the request came before it had begun.
    std::unique_lock lock(m_);
    while (!closing_ && searching_ && !(token && token->IsCancellationRequested())) {
        if (search.Diagnostics().lastCompletedDepth >= 1) search.EndSearch();
        // Waiting releases m_, which lets OnSearchComplete in to clear searching_ and end this
        // loop.
        cv_.wait_for(lock, std::chrono::milliseconds(1));
    }
}

void AIPlayer::OnSearchComplete(Move move) {
    {
        std::lock_guard lock(m_);
        // Ends the timer's wait early: a search done after 300 of 1000 ms does not leave its timer
        // sleeping for the other 700.
        if (cancelSearchTimer) cancelSearchTimer->Cancel();
        searching_ = false;
        if (move.IsInvalid()) {
            // stopped before its first depth: never a move for the screen
            if (!closing_) searchAgain_ = true;
        } else if (!closing_) {
            move_ = move;
            moveFound_ = true;
        }
    }
    cv_.notify_all();
}

void AIPlayer::HandOver(Move move) {
    std::lock_guard lock(m_);
    if (closing_) return;
    move_ = move;
    moveFound_ = true;
}

void AIPlayer::Update() {
    bool found = false;
    bool again = false;
    Move move;
    {
        // Both flags are taken and cleared in one step, so each result is acted on once. The work
        // follows after unlocking, as restarting a search locks m_ again.
        std::lock_guard lock(m_);
        if (moveFound_) {
            found = true;
            moveFound_ = false;
            move = move_;
        }
        again = searchAgain_;
        searchAgain_ = false;
    }
    // the label shows the search of the player to move
    settings->diagnostics = bookMove_ ? bookDiagnostics_ : search.Diagnostics();
    if (again) {
        if (settings->useThreading) StartThreadedSearch();
        else StartSearch();
    }
    // Comes last, so no member is touched after the screen's callback has run.
    if (found) ChoseMove(move);
}

}  // namespace Chess::Game
