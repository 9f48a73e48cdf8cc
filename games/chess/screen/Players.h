#pragma once
// The two kinds of player of the chess screen. The screen tells the player whose turn it is,
// runs that player's per-frame step while it is its turn, and receives the chosen move through
// onMoveChosen.
//
// HumanPlayer turns pointer input on the board view into a legal move: press on an own piece and
// drag it, or click it and then click the target; the left Alt key promotes to a knight, else to a
// queen. A move the rules refuse sends the piece visibly back and says so on the turn banner.
//
// AIPlayer plays a book move 250 ms after its turn begins, or searches on a worker thread of its
// own while a timer asks the search to stop after searchTimeMillis. The found move reaches the main
// loop through one locked hand-over, picked up in the per-frame step. The search board is the
// screen's own copy, which the screen changes only between searches.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Object.h"
#include "engine/core/Tasks.h"
#include "engine/render/Camera.h"
#include "games/chess/engine/AISettings.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/Book.h"
#include "games/chess/engine/Move.h"
#include "games/chess/engine/Search.h"

namespace Chess::Game {

class BoardUI;

class Player {
public:
    virtual ~Player() = default;
    std::function<void(Move)> onMoveChosen;

    virtual void Update() = 0;
    virtual void NotifyTurnToMove() = 0;

protected:
    virtual void ChoseMove(Move move) {
        if (onMoveChosen) onMoveChosen(move);
    }
};

class HumanPlayer : public Player {
public:
    enum class InputState { None = 0, PieceSelected = 1, DraggingPiece = 2 };
    // Flashed on the mover's turn banner when a move onto the board is not legal.
    static constexpr const char* refusalText = "NOT A LEGAL MOVE";

    InputState currentState = InputState::None;
    engine::Ref<BoardUI> boardUI;
    engine::Ref<engine::Camera> cam;
    Coord selectedPieceSquare;
    Board* board;

    explicit HumanPlayer(Board& board);
    void NotifyTurnToMove() override {}
    void Update() override { HandleInput(); }

private:
    void HandleInput();
    void HandlePieceSelection(engine::Vector2 mousePos);
    void HandlePiecePlacement(engine::Vector2 mousePos);
    void TryMakeMove(Coord startSquare, Coord targetSquare);
    void RefuseMove(Coord startSquare);
    void CancelPieceSelection();
};

class AIPlayer : public Player {
public:
    static constexpr int bookMoveDelayMillis = 250;
    // Starts a one-shot delay: after `millis` ms, or as soon as the token is cancelled, `done`
    // runs (on any thread). Tests replace it to fire the delays themselves.
    using TimerStarter = std::function<void(int millis, engine::CancellationToken token, std::function<void()> done)>;

    AIPlayer(Board& board, AISettings& settings, TimerStarter timers = {});
    // Stops a running search and waits for its worker; a pending move is dropped.
    ~AIPlayer() override;
    AIPlayer(const AIPlayer&) = delete;
    AIPlayer& operator=(const AIPlayer&) = delete;

    void Update() override;
    void NotifyTurnToMove() override;
    void PlayBookMove(Move move) { HandOver(move); }

    // The token of the latest timed search; none before the first.
    std::optional<engine::CancellationToken> cancelSearchTimer;
    Search search;
    AISettings* settings;
    Board* board;
    Book book;

    // A search runs on the worker.
    bool Searching() const;

private:
    void StartSearch();
    void StartThreadedSearch();
    void TimeOutThreadedSearch(const std::optional<engine::CancellationToken>& token);
    void OnSearchComplete(Move move);
    void HandOver(Move move);
    void StartTimer(int millis, engine::CancellationToken token, std::function<void()> done);
    void JoinThreads();
    // The legal move of the book move's squares and promotion, or the invalid move.
    Move LegalBookMove(Move bookMove);

    TimerStarter timers_;
    // Guards the hand-over, the tokens' cancellation and closing_.
    mutable std::mutex m_;
    std::condition_variable cv_;
    bool moveFound_ = false;
    bool searchAgain_ = false;
    bool searching_ = false;
    bool closing_ = false;
    Move move_;
    bool bookMove_ = false;
    SearchDiagnostics bookDiagnostics_;
    std::thread searchThread_;
    std::vector<std::thread> timerThreads_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Chess::Game
