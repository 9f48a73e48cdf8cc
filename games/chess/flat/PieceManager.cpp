/*
 * Runs a match on screen: it creates and places the pieces, passes the turn, plays the computer's
 * replies, announces the result and rebuilds the position on restart. The rules object holds the
 * position and decides what is legal; a screen piece is tied to it by ruleId, its index in
 * pieceOfRule, and SyncCells copies the rules' occupancy to the cells through that table. The
 * board's cells must exist before Setup, which GameManagerChess::Start ensures. gameState, IATurn
 * and started decide when pieces become interactive. The menu's static choices of mode and time
 * are read when a match is set up.
 */
#include "games/chess/flat/PieceManager.h"

#include <set>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Tasks.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/chess/flat/BoardChess.h"
#include "games/chess/flat/Clocks.h"
#include "games/chess/flat/IA.h"
#include "games/chess/flat/Pieces.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::FlatChess {

// The position in this list is meaningful twice: the first eight are the pawns by column and the
// next eight the back row by column, so index 11, the queen, goes to column 3 (d). The index is
// also the base of the rule id, so the order has to agree with the numbering in the rules.
const std::vector<std::string>& PieceManager::pieceOrder() {
    static const std::vector<std::string> order = {"P", "P", "P", "P", "P", "P", "P", "P", "R", "KN", "B", "Q", "K", "B", "KN", "R"};
    return order;
}

const std::map<std::string, int>& PieceManager::coordA() {
    static const std::map<std::string, int> m = {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}, {"f", 5}, {"g", 6}, {"h", 7}};
    return m;
}
const std::map<std::string, int>& PieceManager::coordB() {
    static const std::map<std::string, int> m = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}, {"6", 5}, {"7", 6}, {"8", 7}};
    return m;
}
// Reverse of coordA. Lookups go through at, which throws for an index outside 0 to 7, so callers
// must pass a coordinate on the board.
const std::map<int, std::string>& PieceManager::posA() {
    static const std::map<int, std::string> m = {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}, {5, "f"}, {6, "g"}, {7, "h"}};
    return m;
}
const std::map<int, std::string>& PieceManager::posB() {
    static const std::map<int, std::string> m = {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}, {6, "7"}, {7, "8"}};
    return m;
}

void PieceManager::Awake() { Instances = this; }

void PieceManager::OnDestroy() {
    // The pointer is cleared only by its current holder, so a manager that has already taken over
    // stays registered.
    if (Instances.get() == this) Instances = nullptr;
}

engine::Color PieceManager::HexToColor(const std::string& hex) { return SceneKit::HexColor(hex, engine::Color::white(), "Chess"); }

// An id that is negative or past the table gives null, so the rules' values can be passed in
// unchecked; SyncCells relies on this to empty cells.
BasePiece* PieceManager::PieceOfRule(int id) const {
    if (id < 0 || id >= static_cast<int>(pieceOfRule.size())) return nullptr;
    return pieceOfRule[id].get();
}

King* PieceManager::getKing(bool isWhite) const { return isWhite ? whiteKing.get() : blackKing.get(); }

void PieceManager::PlaySound(const std::string& name) {
    if (!audio) return;
    audio->SetClip(engine::AudioClip::Load("Sounds/basic/" + name));
    Orvex::AudioAgent::PlaySoundIfAllowed(audio);
}

std::vector<engine::Ref<BasePiece>> PieceManager::CreatePieces(bool isWhite, BoardChess* board) {
    std::vector<engine::Ref<BasePiece>> result;
    auto* boardRect = board ? dynamic_cast<engine::RectTransform*>(board->transform()) : nullptr;
    // One board square less the padding, so pieces follow the board's size; without a board
    // rectangle they are 100 by 100.
    const engine::Vector2 size = boardRect ? engine::Vector2{boardRect->rect().width / board->Column() - BasePiece::CellPadding(),
                                                             boardRect->rect().height / board->Row() - BasePiece::CellPadding()}
                                           : engine::Vector2{100, 100};
    for (size_t i = 0; i < pieceOrder().size(); ++i) {
        engine::GameObject* go = engine::Instantiate(piecePrefab, transform());
        if (!go) {
            engine::Log::Error("Chess: no piece template");
            return result;
        }
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalRotation(engine::Quaternion::identity());
        if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) rt->SetSizeDelta(size);
        const std::string& name = pieceOrder()[i];
        BasePiece* piece = nullptr;
        if (name == "P") piece = go->AddComponent<Pawn>();
        else if (name == "R") piece = go->AddComponent<Rook>();
        else if (name == "KN") piece = go->AddComponent<Knight>();
        else if (name == "B") piece = go->AddComponent<Bishop>();
        else if (name == "Q") piece = go->AddComponent<Queen>();
        else piece = go->AddComponent<King>();
        go->SetName(std::string(isWhite ? "White " : "Black ") + piece->PictureName());
        // White takes ids 0 to 15 and black 16 to 31: the queen at index 11 is 11 for white and 27
        // for black.
        piece->ruleId = static_cast<int>(i) + (isWhite ? 0 : 16);
        if (static_cast<int>(pieceOfRule.size()) <= piece->ruleId) pieceOfRule.resize(piece->ruleId + 1);
        pieceOfRule[piece->ruleId] = piece;
        result.emplace_back(piece);
        if (auto* king = dynamic_cast<King*>(piece)) (isWhite ? whiteKing : blackKing) = king;
        // Setup runs last, when the piece already has its id and can be found through PieceOfRule.
        piece->Setup(isWhite, this);
    }
    return result;
}

void PieceManager::PlacePieces(const std::string& pawnRow, const std::string& royaltyRow, const std::vector<engine::Ref<BasePiece>>& pieces,
                               BoardChess* board) {
    if (!board) return;
    // Slot x is the pawn of column x and slot x + 8 the back-row piece behind it. The size check
    // ends the loop early when piece creation broke off. Row texts are one-based, so "7" becomes y
    // = 6.
    for (int x = 0; x < board->Column() && x + 8 < static_cast<int>(pieces.size()); ++x) {
        if (pieces[x]) pieces[x]->PlaceInit(board->CellAt({x, coordB().at(pawnRow)}));
        if (pieces[x + 8]) pieces[x + 8]->PlaceInit(board->CellAt({x, coordB().at(royaltyRow)}));
    }
}

void PieceManager::SetInteractive(const std::vector<engine::Ref<BasePiece>>& pieces, bool state) {
    for (const auto& p : pieces) {
        if (!p) continue;
        // A drag under way is cancelled before the flag changes, so a piece is not left hanging
        // off its cell when the turn or the game ends under the player's finger.
        if (p->inDrag) p->CancelDrag();
        p->interactive = state;
    }
}

void PieceManager::SetPassThrough(bool whiteTurn) {
    // waiting pieces let taps through to their cells, so tapping an enemy piece captures it
    for (const auto* side : {&whitePieces, &blackPieces})
        for (const auto& p : *side)
            if (p)
                if (engine::Image* picture = p->Picture()) picture->raycastTarget = p->isWhite == whiteTurn;
}

void PieceManager::TintBackdrop(bool whiteTurn) {
    engine::Transform* parent = transform()->parent();
    engine::Transform* first = parent && parent->childCount() > 0 ? parent->GetChild(0) : nullptr;
    engine::Image* backdrop = first ? first->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!backdrop) return;
    // The running fade is stopped first; two tweens on one image would pull its colour in
    // different directions when turns follow quickly.
    if (backdropTween_) backdropTween_->Kill();
    backdropTween_ = engine::DOColor(backdrop, HexToColor(whiteTurn ? kWhiteTurnHex : kBlackTurnHex), kBackdropTime);
}

// Pieces are registered by rule id while the rules stand at their starting position. The table is
// merely cleared here, so on a restart DestroyPieces has to run first or the old objects would
// stay in the scene. Both sides end up locked; the callers unlock white.
void PieceManager::CreateAndPlace() {
    rules.SetUp();
    pieceOfRule.clear();
    whitePieces = CreatePieces(true, chessBoard.get());
    blackPieces = CreatePieces(false, chessBoard.get());
    PlacePieces("2", "1", whitePieces, chessBoard.get());
    PlacePieces("7", "8", blackPieces, chessBoard.get());
    SetInteractive(whitePieces, false);
    SetInteractive(blackPieces, false);
    enPassantCell = nullptr;
    SetPassThrough(true);
}

void PieceManager::Setup(BoardChess* board) {
    if (!audio) audio = gameObject()->AddComponent<engine::AudioSource>();
    chessBoard = board;
    gameState = GameState::INGAME;
    isKingAlive = true;
    CreateAndPlace();
    if (clockManager) clockManager->Setup(whiteTime, blackTime, this);
    if (IAmode) {
        if (stockfish) stockfish->currentState = IA::InitializeDefaultBoard();
        if (clockManager && clockManager->displayWhite) clockManager->displayWhite->text = "Joueur";
    }
    // The countdown may end before or after this point. If it already has, white is unlocked here;
    // otherwise OnCountdownEnded does it.
    if (started) SetInteractive(whitePieces, true);
}

void PieceManager::OnCountdownEnded() {
    started = true;
    GameManager::StartGame(true);
    if (gameState == GameState::INGAME && !IATurn) SetInteractive(whitePieces, true);
}

void PieceManager::DestroyPieces() {
    // The walk goes over pieceOfRule rather than the two side lists, because a captured piece or a
    // promoted queen is reached through its id as well.
    for (auto& p : pieceOfRule)
        if (p) engine::Destroy(p->gameObject());
    pieceOfRule.clear();
    whitePieces.clear();
    blackPieces.clear();
    listBluePiece.clear();
    listRedPiece.clear();
    selectedPiece = nullptr;
}

void PieceManager::ResetGame() {
    // A restart is refused while the computer is thinking: its coroutine would otherwise wake up
    // and play an answer to the old position on the new board.
    if (IATurn) return;
    gameState = GameState::INGAME;
    if (chessBoard)
        for (auto& column : chessBoard->allCells)
            for (auto& cell : column) {
                if (!cell) continue;
                if (cell->outlineImage) cell->outlineImage->gameObject()->SetActive(false);
                cell->currentPiece = nullptr;
                cell->enPassant = nullptr;
            }
    // the old pieces, taken ones included, go for good
    DestroyPieces();
    CreateAndPlace();
    isKingAlive = true;
    if (clockManager) {
        clockManager->Setup(whiteTime, blackTime, this);
        clockManager->isWhiteTurn = true;
    }
    if (IAmode) {
        if (stockfish) stockfish->currentState = IA::InitializeDefaultBoard();
        if (clockManager && clockManager->displayWhite) clockManager->displayWhite->text = "Joueur";
    }
    if (started) SetInteractive(whitePieces, true);
}

void PieceManager::SyncCells() {
    if (!chessBoard) return;
    // The marker is cleared first and set again only if the rules still name an en passant pawn,
    // so an expired chance disappears. The cast of a null piece is null, which clears the other
    // cells too.
    enPassantCell = nullptr;
    for (int x = 0; x < chessBoard->Column(); ++x)
        for (int y = 0; y < chessBoard->Row(); ++y) {
            Cell* cell = chessBoard->CellAt({x, y});
            if (!cell) continue;
            cell->currentPiece = PieceOfRule(rules.board[x][y]);
            cell->enPassant = dynamic_cast<Pawn*>(PieceOfRule(rules.enPassant[x][y]));
            if (cell->enPassant) enPassantCell = cell;
        }
}

void PieceManager::SetTurn(bool isWhiteTurn) {
    // With the computer playing, a turn change means its reply is due: both sides are locked until
    // the coroutine hands the move back to white. The clocks stay unstarted in this mode.
    if (IAmode) {
        if (clockManager) clockManager->isWhiteTurn = isWhiteTurn;
        if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(isWhiteTurn ? Player::PLAYER_1 : Player::PLAYER_2, true);
        TintBackdrop(isWhiteTurn);
        SetInteractive(whitePieces, false);
        SetInteractive(blackPieces, false);
        StartCoroutine(showIAMoveRoutine());
        return;
    }
    if (!isKingAlive) return;
    SetInteractive(whitePieces, isWhiteTurn);
    SetInteractive(blackPieces, !isWhiteTurn);
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(isWhiteTurn ? Player::PLAYER_1 : Player::PLAYER_2, true);
    TintBackdrop(isWhiteTurn);
    SetPassThrough(isWhiteTurn);
    if (clockManager) {
        // The clocks start with the first turn change, so white's opening move costs no time and
        // black's clock is the first to run.
        if (!clockManager->launched) clockManager->StartClocks();
        clockManager->setTurn(isWhiteTurn);
    }
}

engine::Routine PieceManager::showIAMoveRoutine() {
    // Holds off ResetGame and the unlocking in OnCountdownEnded while the reply is pending. Each
    // way out of the coroutine has to clear it, or restarting would stay blocked.
    IATurn = true;
    std::set<std::pair<int, int>> legal;
    for (const LegalMove& m : rules.LegalMoves(false)) {
        const AICell from = AIText::CellOf(rules.pieces[m.piece].cell), to = AIText::CellOf(m.to);
        // A square is packed into one number as row * 8 + column, so row 6, column 4 becomes 52.
        // The set of origin and target pairs lets the worker test legality without touching the
        // live rules.
        legal.insert({from.row * 8 + from.column, to.row * 8 + to.column});
    }
    // Five plies can take longer than a frame: the search runs on a worker over copies while the
    // 2 s pause runs here, and its answer is taken up on the main thread once the pause is over.
    // In real time it has long finished by then; a run faster than real time (headless) waits
    // for it at that point, so the answer shows on the same frame in every run.
    engine::Task<std::optional<AIMove>> search;
    if (stockfish) {
        // Board and set are captured by value for the worker. The inner filter may refer to the
        // set because it is used within the call, while the worker's copy is alive.
        search = engine::Tasks::Run([board = stockfish->currentState, legal] {
            return IA::FindBestMove(board, [&legal](const AIMove& m) {
                return legal.count({m.from.row * 8 + m.from.column, m.to.row * 8 + m.to.column}) > 0;
            });
        });
    }
    co_await engine::WaitForSeconds{kComputerDelay};
    search.Wait();
    std::string text = "none";
    if (stockfish && search.valid()) {
        // A failed search is treated like one without an answer, so the fallback below still finds
        // a move if there is one.
        text = stockfish->RecordBestMove(search.Failed() ? std::nullopt : search.Get());
        // the search prefers none of the legal moves only when every one scores as badly as can
        // be; then any legal move will do
        if (text == "none" && !legal.empty()) {
            const auto [from, to] = *legal.begin();
            // Unpacks the pair: 52 gives row 52 / 8 = 6 and column 52 % 8 = 4. RecordBestMove
            // changed nothing when it returned "none", so this move has to be applied to the
            // computer board here.
            const AIMove m{{from / 8, from % 8}, {to / 8, to % 8}};
            IA::ApplyMoveToState(stockfish->currentState, m.from, m.to);
            text = AIText::ConvertToAlgebraicNotation(m);
        }
    }
    AIMove move;
    if (text == "none" || !AIText::ParseAlgebraicNotation(text, move) || !chessBoard) {
        // a side without legal moves has lost or drawn before its turn; nothing to play
        engine::Log::Error("Chess: the computer has no move");
        IATurn = false;
        co_return;
    }
    Cell* origin = chessBoard->CellAt(AIText::CoordOf(move.from));
    Cell* target = chessBoard->CellAt(AIText::CoordOf(move.to));
    BasePiece* piece = origin ? origin->currentPiece.get() : nullptr;
    if (!piece || !target) {
        engine::Log::Error("Chess: the computer's move " + text + " starts from an empty cell");
        IATurn = false;
        co_return;
    }
    // The suffix serves the log line alone; the move itself is carried by targetCell, and the text
    // is not parsed again.
    if (dynamic_cast<Pawn*>(piece) && (target->boardPosition.y == 0 || target->boardPosition.y == 7)) text += "q";
    engine::Log::Info(text);
    piece->targetCell = target;
    piece->Move();
    IATurn = false;
    // The move just played may have ended the game. White must then stay locked, so the hand-over
    // below is skipped.
    if (gameState != GameState::INGAME) co_return;
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(Player::PLAYER_1, true);
    TintBackdrop(true);
    SetInteractive(whitePieces, true);
    SetPassThrough(true);
    // The field is set directly because setTurn could start a clock, and none runs against the
    // computer.
    if (clockManager) clockManager->isWhiteTurn = true;
}

// Callers set gameState before calling, since the winner is taken from it. The pieces and clocks
// stop at once, while the announcement waits for kResultDelay; a state that is not a win or a draw
// announces nothing.
void PieceManager::ShowResult() {
    PlaySound("end");
    SetInteractive(whitePieces, false);
    SetInteractive(blackPieces, false);
    if (clockManager) clockManager->StopClocks();
    // the result as it stands now: a restart meanwhile does not change it
    const GameState result = gameState;
    Orvex::Commons::SetTimeout(
        this,
        [result] {
            switch (result) {
                case GameState::BLACK_WIN: GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, -1, false); break;
                case GameState::WHITE_WIN: GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, -1, false); break;
                case GameState::PAT: GameManager::DeclareGamesDraw(0, 0, 0, 0, -1, false); break;
                default: break;
            }
        },
        kResultDelay);
}

void PieceManager::PawnPromotion(Pawn* pawn, Cell* cell, int queenRuleId) {
    if (!pawn || !cell) return;
    const bool white = pawn->isWhite;
    // The pawn is put on the cell first so that RemovePiece kills it and leaves the cell empty for
    // the queen, whatever the cell referred to before.
    cell->currentPiece = pawn;
    cell->RemovePiece();
    engine::GameObject* go = engine::Instantiate(piecePrefab, transform());
    if (!go) return;
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalRotation(engine::Quaternion::identity());
    if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform()))
        if (pawn->rt) rt->SetSizeDelta(pawn->rt->sizeDelta());
    go->SetName(std::string(white ? "White " : "Black ") + "queen");
    auto* queen = go->AddComponent<Queen>();
    queen->ruleId = queenRuleId;
    // The queen brings a rule id of its own, which may lie past the 32 starting ones, so the table
    // grows when needed.
    if (static_cast<int>(pieceOfRule.size()) <= queenRuleId) pieceOfRule.resize(queenRuleId + 1);
    pieceOfRule[queenRuleId] = queen;
    queen->Setup(white, this);
    queen->hasMoved = true;
    // The queen takes over the pawn's interactivity, and below its tap setting, so it fits the
    // turn state already in force; the next turn change then treats it like the rest of its side.
    queen->interactive = pawn->interactive;
    queen->PlaceInit(cell);
    if (engine::Image* picture = queen->Picture())
        if (engine::Image* old = pawn->Picture()) picture->raycastTarget = old->raycastTarget;
    auto& side = white ? whitePieces : blackPieces;
    // The pawn leaves the side list, the colour list and the id table before its object is
    // destroyed, so later loops over them do not meet it.
    std::erase_if(side, [pawn](const engine::Ref<BasePiece>& p) { return p.get() == pawn; });
    side.emplace_back(queen);
    std::erase_if(white ? listBluePiece : listRedPiece, [pawn](const engine::Ref<engine::Transform>& t) { return t.get() == pawn->transform(); });
    pieceOfRule[pawn->ruleId] = nullptr;
    engine::Destroy(pawn->gameObject());
}

void PieceManager::ApplyTheme(Theme* t) {
    // The theme is stored before the pieces reload their pictures, and also when there is no board
    // yet.
    theme = t;
    if (!t || !chessBoard) return;
    for (int x = 0; x < chessBoard->Column(); ++x)
        for (int y = 0; y < chessBoard->Row(); ++y) {
            Cell* cell = chessBoard->CellAt({x, y});
            if (!cell) continue;
            if (auto* image = cell->GetComponent<engine::Image>()) {
                // An odd sum of coordinates is a light square: a1 gives 0 and is dark, b1 gives 1
                // and is light.
                image->color = (x + y) % 2 == 1 ? t->whiteCell : t->blackCell;
                image->sprite = t->textureSprite;
            }
            if (BasePiece* p = cell->currentPiece.get()) p->LoadPicture();
        }
}

void Theme::ChangeTheme() {
    if (gm && gm->pieceManager) gm->pieceManager->ApplyTheme(this);
}

void GameManagerChess::Start() {
    if (!board || !pieceManager) {
        engine::Log::Error("Chess: the game needs its board and piece manager");
        return;
    }
    // Create comes first because Setup places the pieces on the cells it makes.
    board->Create();
    pieceManager->Setup(board.get());
}

void GameManagerChess::Reload() {
    if (pieceManager) pieceManager->ResetGame();
}

void GameManagerChess::Reverse() {
    if (!board) return;
    engine::Transform* t = board->transform();
    // Half turns about x and y together equal a half turn within the screen plane, so a second
    // call restores the view. Pieces are children of the manager, not of the board, and do not
    // turn with it; the loop puts them back on their moved cells.
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(180, 180, 0));
    for (auto& column : board->allCells)
        for (auto& cell : column)
            if (cell && cell->currentPiece) cell->currentPiece->PlaceInit(cell.get());
}

void GameManagerChess::BackMenu() { engine::SceneManager::LoadScene(0); }

void MainMenuChess::Start() {
    UICountDown::StartCountdown([] {
        // Without a piece manager in the scene the hub's game still has to start, so it is started
        // directly.
        if (PieceManager::Instances) PieceManager::Instances->OnCountdownEnded();
        else GameManager::StartGame(true);
    });
}

void MainMenuChess::PlayGame() {
    // Both sides get the same time. The values are static, so they must be chosen before
    // PieceManager::Setup hands them to the clocks.
    PieceManager::whiteTime = PieceManager::blackTime = PieceManager::kTwoPlayerTime;
    PieceManager::IAmode = false;
}

void MainMenuChess::PlayIA() {
    // The times are left as they are, since the clocks do not count down in this mode.
    PieceManager::IAmode = true;
    PieceManager::isIAWithe = false;
}

}  // namespace MultiplayerGames::FlatChess
