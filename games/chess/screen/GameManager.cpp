/*
 * Runs a chess game on screen: it sets up the position and the two players, carries each chosen
 * move to everything that must know it, and reports the result to the hub. A player hands its move
 * to OnMoveChosen, which advances both boards, updates the view and then calls NotifyPlayerToMove
 * to judge the position and wake the other side. The shown board and the search board must hold
 * the same position between moves, and engine players work on the search board only. Results
 * travel through a delay and, if the count-down is still running, wait until it ends. The clocks
 * and the export of the game as PGN text stand beside this loop.
 */
#include "games/chess/screen/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "framework/scheduling/Commons.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/PGNCreator.h"
#include "games/chess/engine/Search.h"
#include "games/chess/screen/BoardUI.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/PlayersTurn.h"
#include "hub/widgets/SceneKit.h"

#ifndef GH_CHESS_PGN_PASTE_ADDRESS
#define GH_CHESS_PGN_PASTE_ADDRESS ""
#endif

namespace Chess::Game {

using Hub = MultiplayerGames::GameManager;
using Seat = MultiplayerGames::Player;

// ---- clock ----

void Clock::Start() {
    secondsRemaining = static_cast<float>(startSeconds);
}

// Cuts off rather than rounds: 75.9 s reads 01:15. At or below the threshold the tenths follow in
// a smaller size, so 9.47 s reads 00:09 and then .4.
std::string Clock::TimeText(float seconds, int lowTimeThreshold, int decimalFontSize) {
    const int minutes = static_cast<int>(seconds / 60);
    const int secs = static_cast<int>(seconds - 60.f * static_cast<float>(minutes));
    std::string text = engine::fmt::Format("{0:00}:{1:00}", minutes, secs);
    if (seconds <= static_cast<float>(lowTimeThreshold)) {
        const float fraction = seconds - std::floor(seconds);
        // A fraction just under 1 can become 10 when multiplied in float, which would print two
        // digits; the cap keeps it at 9.
        const int tenths = std::min(9, static_cast<int>(fraction * 10));
        text += engine::fmt::Format("<size={0}>.{1}</size>", decimalFontSize, tenths);
    }
    return text;
}

engine::Color Clock::TimeColour(float seconds, int lowTimeThreshold, engine::Color lowTimeCol, bool isTurnToMove,
                                float inactiveAlpha) {
    // Whole seconds are compared here, so with a threshold of 10 the colour changes just below 11
    // s, whereas the tenths in TimeText begin at 10.
    engine::Color c = static_cast<int>(seconds) <= lowTimeThreshold ? lowTimeCol : engine::Color::white();
    if (!isTurnToMove) c.a = inactiveAlpha;
    return c;
}

void Clock::Update() {
    // Time is taken off even when no label is attached, and it stops at zero.
    if (isTurnToMove) secondsRemaining = std::max(0.f, secondsRemaining - engine::Time::deltaTime);
    if (!timerUI) return;
    const int decimalSize = static_cast<int>(std::lround(static_cast<float>(timerUI->fontSize) * decimalFontSizeMultiplier));
    timerUI->text = TimeText(secondsRemaining, lowTimeThreshold, decimalSize);
    timerUI->color = TimeColour(secondsRemaining, lowTimeThreshold, lowTimeCol, isTurnToMove, inactiveAlpha);
}

// ---- screen ----

GameManager::GameManager() : pgnPasteAddress(GH_CHESS_PGN_PASTE_ADDRESS) {}

GameManager::~GameManager() {
    // the players' workers use the boards: stop them first
    whitePlayer.reset();
    // An engine player was given references to the search board, the settings and the timers, all
    // held by this object, so both players go before any member is destroyed.
    blackPlayer.reset();
}

void GameManager::OnDestroy() {
    // A plain pointer to one of the two players below, so it is cleared before they are freed.
    playerToMove = nullptr;
    whitePlayer.reset();
    blackPlayer.reset();
}

engine::Color GameManager::HexToColor(const std::string& hex) { return MultiplayerGames::SceneKit::HexColor(hex, engine::Color::white(), "Chess"); }

void GameManager::Start() {
    // The count-down ends later, when this component may be gone; the Ref lets the callback find
    // that out.
    engine::Ref<GameManager> self(this);
    MultiplayerGames::UICountDown::StartCountdown([self] {
        if (self) self->OnCountdownEnded();
    });
    if (useClocks) {
        if (whiteClock) whiteClock->isTurnToMove = false;
        if (blackClock) blackClock->isTurnToMove = false;
    }
    // Looked up before NewGame, which draws the position only if it has a board view.
    boardUI = engine::FindObjectOfType<BoardUI>();
    gameMoves.clear();
    board_ = Board();
    searchBoard = Board();
    aiSettings.diagnostics = SearchDiagnostics{};
    NewGame(whitePlayerType, blackPlayerType);
}

void GameManager::OnCountdownEnded() {
    // Set before a held result is declared, otherwise Declare would put it back on hold.
    countdownEnded_ = true;
    Hub::StartGame(true);
    // a result found during the count-down could not be declared before
    if (pendingResult_) {
        const Result result = *pendingResult_;
        pendingResult_.reset();
        Declare(result);
    }
}

// The order matters: players are removed, boards are loaded, the view is redrawn, and only then
// are new players created and the first one told to move.
void GameManager::NewGame(PlayerType whiteType, PlayerType blackType) {
    // the old engine players stop and their workers end before the search board changes
    playerToMove = nullptr;
    whitePlayer.reset();
    blackPlayer.reset();
    gameMoves.clear();
    bool loaded = false;
    if (loadCustomPosition) {
        // Both boards must accept the custom position. If either refuses, both are given the start
        // position, so they cannot differ.
        loaded = board_.LoadPosition(customPosition) && searchBoard.LoadPosition(customPosition);
        if (!loaded) engine::Log::Error("Chess: the custom position is refused; the game starts from the start position");
    }
    if (!loaded) {
        board_.LoadStartPosition();
        searchBoard.LoadStartPosition();
    }
    // the export replays the moves from here
    startFen_ = FenUtility::CurrentFen(board_);
    if (onPositionLoaded) onPositionLoaded();
    if (boardUI) {
        // Forgets the previous game's last move before the squares are recoloured, or its
        // highlight would show on the new position.
        boardUI->lastMadeMove = Move::InvalidMove();
        boardUI->UpdatePosition(board_);
        boardUI->ResetSquareColours(true);
    }
    CreatePlayer(whitePlayer, whiteType, board_);
    CreatePlayer(blackPlayer, blackType, board_);
    gameResult = Result::Playing;
    // Reporting Playing clears the result text. The state is worked out again in
    // NotifyPlayerToMove, since a custom position may already be finished.
    PrintGameResult(Result::Playing);
    NotifyPlayerToMove();
}

// The perspective is changed before the game is set up, so the new position is drawn the right way
// round from the start.
void GameManager::NewGame(bool humanPlaysWhite) {
    if (boardUI) {
        boardUI->whiteIsBottom = humanPlaysWhite;
        boardUI->ResetSquarePositions();
    }
    NewGame(humanPlaysWhite ? PlayerType::Human : PlayerType::AI, humanPlaysWhite ? PlayerType::AI : PlayerType::Human);
}

void GameManager::NewComputerVersusComputerGame() {
    if (boardUI) {
        boardUI->whiteIsBottom = true;
        boardUI->ResetSquarePositions();
    }
    NewGame(PlayerType::AI, PlayerType::AI);
}

void GameManager::QuitGame() {
    engine::Application::Quit();
}

// The old player's callback is removed before the player is destroyed, so it cannot deliver a move
// into the new game while it shuts down.
void GameManager::CreatePlayer(std::unique_ptr<Player>& player, PlayerType type, Board& shownBoard) {
    if (player) player->onMoveChosen = nullptr;
    player.reset();
    // A person works with the shown board. An engine gets the search board, where it can try moves
    // without the display or the rule checks seeing them.
    if (type == PlayerType::Human) player = std::make_unique<HumanPlayer>(shownBoard);
    else player = std::make_unique<AIPlayer>(searchBoard, aiSettings, aiTimers);
    // Capturing this directly works because the manager owns the players and they are destroyed
    // before it.
    player->onMoveChosen = [this](Move move) { OnMoveChosen(move); };
}

void GameManager::OnMoveChosen(Move move) {
    // Read first, while playerToMove is still the one who moved; NotifyPlayerToMove at the end
    // switches it to the opponent.
    const bool animateMove = dynamic_cast<AIPlayer*>(playerToMove) != nullptr;
    board_.MakeMove(move);
    // The same move goes to both boards, so the next search starts from the position on screen.
    searchBoard.MakeMove(move);
    gameMoves.push_back(move);
    if (onMoveMade) onMoveMade(move);
    if (boardUI) boardUI->OnMoveMade(board_, move, animateMove);
    NotifyPlayerToMove();
}

// Judges the position before waking anyone: when the game is over no player is notified, and
// Update stops driving the players because gameResult is no longer Playing.
void GameManager::NotifyPlayerToMove() {
    gameResult = GetGameState(board_);
    PrintGameResult(gameResult);
    if (gameResult != Result::Playing) {
        engine::Log::Info("Game Over");
        return;
    }
    const bool whiteToMove = board_.WhiteToMove;
    playerToMove = whiteToMove ? whitePlayer.get() : blackPlayer.get();
    playerToMove->NotifyTurnToMove();

    const Seat seat = whiteToMove ? Seat::PLAYER_1 : Seat::PLAYER_2;
    if (MultiplayerGames::UIPlayersTurn::instance) MultiplayerGames::UIPlayersTurn::instance->Animate(seat, true);
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Color to = HexToColor(whiteToMove ? kWhiteToMoveColour : kBlackToMoveColour);
        // A tint still running from the last turn is ended first, or two tweens would write the
        // same background colour.
        if (cameraTint_) cameraTint_->Kill();
        cameraTint_ = engine::tween::Property(
            cam, [cam] { return cam->backgroundColor; }, [cam](engine::Color c) { cam->backgroundColor = c; }, to,
            kCameraTintTime);
    }
}

// The tests run in order of precedence. A side without moves is mated or stalemated before any
// draw rule is looked at, so a mate on the hundredth half-move still wins.
GameManager::Result GameManager::GetGameState(Board& board) {
    MoveGenerator moveGenerator;
    MoveList moves;
    moveGenerator.GenerateMoves(board, moves);
    if (moves.Empty()) {
        if (moveGenerator.InCheck()) return board.WhiteToMove ? Result::WhiteIsMated : Result::BlackIsMated;
        return Result::Stalemate;
    }
    // The counter is in half-moves: 100 of them are fifty moves by each side.
    if (board.fiftyMoveCounter > 99) return Result::FiftyMoveRule;
    const auto& history = board.RepetitionPositionHistory;
    // Positions are compared by their Zobrist key, and the third entry equal to the current one
    // ends the game.
    if (std::count(history.begin(), history.end(), board.ZobristKey) == 3) return Result::Repetition;

    const int W = Board::WhiteIndex;
    const int B = Board::BlackIndex;
    const int heavyAndPawns = board.pawns[W].Count() + board.pawns[B].Count() + board.rooks[W].Count() +
                              board.rooks[B].Count() + board.queens[W].Count() + board.queens[B].Count();
    if (heavyAndPawns == 0) {
        const int whiteMinors = board.knights[W].Count() + board.bishops[W].Count();
        const int blackMinors = board.knights[B].Count() + board.bishops[B].Count();
        // no mate can be forced with a single minor piece, nor with a knight against a bishop
        const bool knightAgainstBishop = whiteMinors == 1 && blackMinors == 1 &&
                                         board.knights[W].Count() + board.knights[B].Count() == 1;
        // Bare kings or one minor piece in all give a draw, and so does one knight against one
        // bishop. A bishop each makes the knight count 0 and a knight each makes it 2, so those
        // games go on, as does a pair of minors against a bare king.
        if (whiteMinors + blackMinors <= 1 || knightAgainstBishop) return Result::InsufficientMaterial;
    }
    return Result::Playing;
}

// Declares after kResultDelay instead of at once. The result is captured by value, and the Ref
// covers the case that the manager is gone when the timer fires.
void GameManager::PrintGameResult(Result result) {
    engine::Ref<GameManager> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self, result] {
            if (self) self->Declare(result);
        },
        kResultDelay);
}

// Playing only clears the text and needs no count-down. A finished game is held until
// OnCountdownEnded has started the hub's game, then comes through here again.
void GameManager::Declare(Result result) {
    if (result == Result::Playing) {
        if (resultUI) resultUI->text.clear();
        return;
    }
    if (!countdownEnded_) {
        pendingResult_ = result;
        return;
    }
    switch (result) {
        // White sits in the PLAYER_1 seat, so a mated White means PLAYER_2 wins. This must agree
        // with the seats used in NotifyPlayerToMove.
        case Result::WhiteIsMated: Hub::DeclareGamesWinner(Seat::PLAYER_2, 0, 1, 0, 0, -1, false); break;
        case Result::BlackIsMated: Hub::DeclareGamesWinner(Seat::PLAYER_1, 1, 0, 0, 0, -1, false); break;
        default: Hub::DeclareGamesDraw(0, 0, 0, 0, -1, false); break;
    }
}

// A book move takes precedence over any score, and a mate score is shown as a distance in plies.
// Other scores are divided by 100, so 135 becomes 1.35, or -1.35 with negateEval; the flag does
// not affect the other two forms.
std::string GameManager::DiagnosticsText(const SearchDiagnostics& d, const std::array<engine::Color, 4>& c,
                                         bool negateEval) {
    std::string evalText;
    if (d.isBook) {
        evalText = "Book";
    } else if (Search::IsMateScore(d.eval)) {
        evalText = engine::fmt::Format("mate in {0} ply", Search::NumPlyToMateFromScore(d.eval));
    } else {
        double eval = d.eval / 100.0;
        if (negateEval) eval = -eval;
        evalText = engine::fmt::Number(eval, "00.00");
    }
    std::string text = "<color=#" + c[3].ToHexRGB() + ">Version 1.0\n";
    text += engine::fmt::Format("<color=#{0}>Depth Searched: {1}", c[0].ToHexRGB(), d.lastCompletedDepth);
    text += "\n<color=#" + c[1].ToHexRGB() + ">Eval: " + evalText;
    text += "\n<color=#" + c[2].ToHexRGB() + ">Move: " + d.moveVal;
    return text;
}

void GameManager::LogAIDiagnostics() {
    if (!aiDiagnosticsUI) return;
    // The sign is flipped only while an engine is to move as Black.
    const bool negate = dynamic_cast<AIPlayer*>(playerToMove) != nullptr && !board_.WhiteToMove;
    aiDiagnosticsUI->text = DiagnosticsText(aiSettings.diagnostics, colors, negate);
}

void GameManager::Update() {
    const Result resultAtFrameStart = gameResult;
    if (resultAtFrameStart == Result::Playing) {
        LogAIDiagnostics();
        if (playerToMove) playerToMove->Update();
        if (useClocks) {
            // Read after the player's update, so a move made during that call switches the clocks
            // in the same frame.
            if (whiteClock) whiteClock->isTurnToMove = board_.WhiteToMove;
            if (blackClock) blackClock->isTurnToMove = !board_.WhiteToMove;
        }
    }
    // Outside the check for a running game, so a finished game can still be exported.
    if (engine::Input::GetKeyDown(engine::KeyCode::E)) ExportGame();
#ifdef GH_DEVELOPMENT_BUILD
    // the scene's controls: a new game as White or as Black, the engine against itself, quit
    if (engine::Input::GetKeyDown(engine::KeyCode::N)) NewGame(true);
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) NewGame(false);
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) NewComputerVersusComputerGame();
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) QuitGame();
#endif
}

// Leaves letters, digits and - _ . ~ as they are and writes each other byte as % and two hex
// digits: a space (32) becomes %20 and a line break (10) becomes %0A. Characters of several bytes
// are escaped byte by byte.
std::string GameManager::EscapeQueryValue(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Where char is signed, bytes from 128 up are negative; without the cast the shift below
        // would give a negative index into hex.
        const auto u = static_cast<unsigned char>(ch);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_' ||
            u == '.' || u == '~') {
            out += ch;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

std::string GameManager::PasteAddress(const std::string& base, const std::string& pgn) {
    // Accepts only a base that begins with the https scheme, in lower case, and has something
    // after those 8 characters. An empty return means refused.
    if (base.rfind("https://", 0) != 0 || base.size() <= 8) return "";
    std::string root = base;
    while (!root.empty() && root.back() == '/') root.pop_back();
    return root + "/paste?pgn=" + EscapeQueryValue(pgn);
}

void GameManager::ExportGame() {
    // The moves are replayed from the FEN stored when the game was set up, not from the present
    // board.
    const std::string pgn = PGNCreator::CreatePGN(gameMoves, startFen_);
    if (!pgnPasteAddress.empty()) {
        const std::string address = PasteAddress(pgnPasteAddress, pgn);
        if (address.empty()) engine::Log::Error("Chess: the PGN paste page's address is not an https address; not opened");
        else engine::Platform::OpenURL(address);
    }
    // Reached in every case, so the text is on the clipboard even if the page's address was
    // refused or none is set.
    engine::Clipboard::Set(pgn);
}

}  // namespace Chess::Game
