/*
 * Plays tic-tac-toe against a remote opponent or a local substitute, always showing the local
 * player as X. Taps, incoming moves and bot moves all meet in Move(row, column), which places the
 * mark, checks the board, flips the turn and restarts the turn timer through UpdateUI. That method
 * sends nothing itself: the tap handler and the Move overload for a Point send after it succeeds.
 * The room supplies readiness and the shown result, while decided blocks play between a finished
 * board and that result.
 */
#include "games/online/tic_tac_toe/TTTOnlineManager.h"

#include "games/online/tic_tac_toe/BoardPieces.h"
#include "games/online/tic_tac_toe/rules/Lines.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/room/GameOverOnline.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"
#include "services/online/SocketManagerVexa.h"

namespace MultiplayerGames {

using nlohmann::json;
using Orvex::Contemplator;
using Orvex::LogTypes;

// A field that is missing or of the wrong type keeps its default, so a bad position stays at -1,
// which is off the board. A number such as 1.0 is not an integer here and is passed over too.
TTTOnlineManager::Data TTTOnlineManager::Data::FromJson(const json& data) {
    Data d;
    if (!data.is_object()) return d;
    if (auto it = data.find("posX"); it != data.end() && it->is_number_integer()) d.posX = it->get<int>();
    if (auto it = data.find("posY"); it != data.end() && it->is_number_integer()) d.posY = it->get<int>();
    if (auto it = data.find("isReady"); it != data.end() && it->is_boolean()) d.isReady = it->get<bool>();
    return d;
}

Online::RoomGameTable TTTOnlineManager::RoomTable() {
    Online::RoomGameTable t;
    t.game = "TicTacToe";
    t.moveFields = {"posX", "posY"};
    t.moveFieldAbsent = -1;
    t.moveNeedsAllFields = true;
    // The readiness message uses the same position fields as a move; -1 lies outside 0..2, so it
    // cannot name a cell.
    t.readinessData = {{"posX", -1}, {"posY", -1}, {"isReady", true}};
    t.readinessOnce = false;
    t.firstMover = Online::FirstMoverRule::LargerIdStarts;
    t.notReadyResult = Online::RoomResult::CantConnect();
    return t;
}

void TTTOnlineManager::Start() {
    IsOnlineMode::Instances()->isOnlineMode = true;
    room.connectSever = connectSever;
    room.gameOverOnline = gameOverOnline;
    Online::RoomCallbacks cb;
    engine::Ref<TTTOnlineManager> self(this);
    cb.onMove = [self](const json& data) {
        if (self) self->OnOpponentMove(data);
    };
    cb.onRoomEnding = [self] {
        if (self) self->HideCountdown();
    };
    cb.onResult = [self](const Online::RoomResult&) {
        if (!self) return;
        self->HideCountdown();
        // Without this the timer would run on after the result and could still play for the local
        // side or report the opponent as having quit.
        if (self->countdownCoroutine) self->StopCoroutine(self->countdownCoroutine);
        self->countdownCoroutine = nullptr;
    };
    room.Configure(this, RoomTable(), std::move(cb));
    // The first mover has to be settled before the count-down ends, because its callback shows the
    // turn and decides whether the substitute opens.
    HandleTurn(room.Start());

    UICountDown::StartCountdown([self] {
        if (!self) return;
        GameManager::StartGame(true);
        self->UpdateUI();
        self->room.OnCountdownEnded();
        // the substitute's first move counts from here: one due during the count-down would be lost
        if (self->room.isFakeOnline && !self->isPlayer1sTurn) self->ScheduleSubstitute();
    });

    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    TicTacToe::ReadBoardGeometry(colliders.get(), line.get(), positions, lineLength);
}

void TTTOnlineManager::HandleTurn(Online::Mover first) {
    if (room.isShowedResult) return;
    isPlayer1sTurn = first == Online::Mover::Local;
}

void TTTOnlineManager::Update() {
#ifdef GH_DEVELOPMENT_BUILD
    if (engine::Input::GetKeyDown(engine::KeyCode::Backslash)) Orvex::Commons::WaitEndFrame(this, [] { Contemplator::Log("aaaaaa"); });
#endif
    PlayHumansPart();
}

void TTTOnlineManager::PlayHumansPart() {
    if (!GameManager::IsPlaying() || GameManager::levelMode != LevelMode::ONLINE_PLAYER) return;
    // decided covers the short wait before the result is shown, when the room does not yet report
    // one.
    if (!isPlayer1sTurn || decided) return;
    // a press acts once: a held finger does not go on placing marks
    if (const auto press = SceneKit::PressedThisFrame()) ClickOnScreen(*press);
}

void TTTOnlineManager::ClickOnScreen(engine::Vector2 screen) {
    if (!room.isReadyPlay || !isPlayer1sTurn) return;
    const auto k = TicTacToe::CellUnderPress(screen, kCellTag);
    // only a move that placed a mark goes to the opponent
    if (k && Move(*k / 3, *k % 3)) HandlePosToSocket(*k / 3, *k % 3);
}

void TTTOnlineManager::OnOpponentMove(const json& data) {
    // Accepts only an integer from 0 to 2, so 3, the string "1" or an absent field fails. These
    // checks come before the values are used as array indices.
    auto onBoard = [&data](const char* field) {
        auto it = data.find(field);
        return it != data.end() && it->is_number_integer() && *it >= 0 && *it <= 2;
    };
    if (!data.is_object() || !onBoard("posX") || !onBoard("posY")) {
        Contemplator::Log("TicTacToe: a move that is not a cell of the board: dropped " + Online::Excerpt(data), LogTypes::WARNING);
        return;
    }
    const Data d = Data::FromJson(data);
    // Move places the mark of the side to move, so a message arriving in the local turn would put
    // down an X for the local player.
    if (decided || isPlayer1sTurn) {
        Contemplator::Log("TicTacToe: a move at (" + std::to_string(d.posX) + ", " + std::to_string(d.posY) +
                              ") outside the opponent's turn: dropped",
                          LogTypes::WARNING);
        return;
    }
    if (boardValues[static_cast<size_t>(d.posX)][static_cast<size_t>(d.posY)] != Trit::E) {
        Contemplator::Log("TicTacToe: a move at (" + std::to_string(d.posX) + ", " + std::to_string(d.posY) +
                              "), a cell already taken: dropped",
                          LogTypes::WARNING);
        return;
    }
    // This overload does not send, so the opponent's move is not echoed back.
    Move(d.posX, d.posY);
}

// The row travels as posX and the column as posY: the bottom-middle cell of a top-down grid, (2,
// 1), goes out as posX 2, posY 1.
void TTTOnlineManager::HandlePosToSocket(int row, int column) { room.Send({{"posX", row}, {"posY", column}}); }

// True means a mark was placed, and callers rely on that to decide whether to send the move. A
// refused move leaves the board, the count and the turn as they were.
bool TTTOnlineManager::Move(int row, int column) {
    if (!room.isReadyPlay || decided) return false;
    if (row < 0 || row > 2 || column < 0 || column > 2) return false;
    if (boardValues[static_cast<size_t>(row)][static_cast<size_t>(column)] != Trit::E) return false;
    if (isPlayer1sTurn)
        PutXIn(row, column);
    else
        PutOIn(row, column);
    --remainingCount;
    CheckWinner();
    // A deciding move still returns true so that the caller sends it, but the turn is not flipped
    // and the timer is not restarted.
    if (decided) return true;
    isPlayer1sTurn = !isPlayer1sTurn;
    // Each local move that leaves the game open queues the substitute's reply.
    if (room.isFakeOnline && !isPlayer1sTurn) ScheduleSubstitute();
    UpdateUI();
    return true;
}

// Used when the bot has chosen the cell. Against a real opponent this is a move made for the
// silent local player, so it must be sent like a tap.
void TTTOnlineManager::Move(TicTacToe::Point p) {
    if (!room.isReadyPlay || room.isShowedResult) return;
    if (Move(p.x, p.y) && !room.isFakeOnline) HandlePosToSocket(p.x, p.y);
}

// The random wait of 3.5 to 6 seconds is followed by the short step in PlayMachinesPart before the
// mark appears.
void TTTOnlineManager::ScheduleSubstitute() {
    engine::Ref<TTTOnlineManager> self(this);
    Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->PlayMachinesPart();
    }, engine::Random::Range(kMachineDelayMin, kMachineDelayMax));
}

void TTTOnlineManager::Put(engine::GameObject* templ, int row, int column) {
    // Row and column fold back into the cell index: (2, 1) gives 3 * 2 + 1 = 7.
    TicTacToe::PlaceMark(templ, positions[static_cast<size_t>(3 * row + column)], assetContainer.get(), audioSource.get(),
                         kMarkScale, kMarkGrowTime);
}

void TTTOnlineManager::PutXIn(int row, int column) {
    if (!room.isReadyPlay) return;
    boardValues[static_cast<size_t>(row)][static_cast<size_t>(column)] = Trit::X;
    Put(letterX.get(), row, column);
}

void TTTOnlineManager::PutOIn(int row, int column) {
    if (!room.isReadyPlay) return;
    boardValues[static_cast<size_t>(row)][static_cast<size_t>(column)] = Trit::O;
    Put(letterO.get(), row, column);
}

// Serves both sides: the turn timer calls it for a silent local player, and ScheduleSubstitute
// calls it for O.
void TTTOnlineManager::PlayMachinesPart() {
    if (!room.isReadyPlay || room.isShowedResult || decided) return;
    engine::Ref<TTTOnlineManager> self(this);
    // Remembers whose move was asked for, so that a tap landing within the delay cancels the bot's
    // move.
    const bool forLocal = isPlayer1sTurn;
    Orvex::LWatcher::Schedule(
        [self, forLocal] {
            // the turn may have passed meanwhile: the bot never plays the other side's mark
            if (!self || self->isPlayer1sTurn != forLocal) return;
            // A Point selects the overload that also sends; the room state and decided are checked
            // again on the way.
            self->Move(TTTAIPlayer::Move(self->boardValues));
        },
        kMachineStep);
}

void TTTOnlineManager::UpdateUI() {
    if (room.isShowedResult) return;
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(isPlayer1sTurn ? Player::PLAYER_1 : Player::PLAYER_2, true);
    room.SetOpponentsTurn(!isPlayer1sTurn);
    // The previous turn's timer must stop first, or two would run side by side and the older one
    // could act in the wrong turn.
    if (countdownCoroutine) StopCoroutine(countdownCoroutine);
    countdownCoroutine = StartCoroutine(StartCountdown());
}

// One turn's timer, replaced by UpdateUI whenever a move passes the turn. It shows 15 at once and
// 0 after 15 seconds, when the bot steps in if the local player is to move. If the opponent is to
// move, 12 more seconds pass and then a 1 second timeout, so the quit is declared about 28 seconds
// into the turn.
engine::Routine TTTOnlineManager::StartCountdown() {
    if (countdown) {
        countdown->gameObject()->SetActive(true);
        countdown->SetText(std::to_string(kTurnSeconds));
    }
    // Starts at 14 because 15 is already on screen.
    for (int left = kTurnSeconds - 1; left >= 0; --left) {
        co_await engine::WaitForSeconds{1};
        if (countdown) countdown->SetText(std::to_string(left));
    }
    // The bot's move normally ends this coroutine, since passing the turn starts a new timer.
    if (isPlayer1sTurn) PlayMachinesPart();
    for (int i = 0; i < kQuitWaitSeconds; ++i) {
        co_await engine::WaitForSeconds{1};
        if (i <= 10) Contemplator::Log(std::to_string(i));
    }
    if (!isPlayer1sTurn) {
        engine::Ref<TTTOnlineManager> self(this);
        Orvex::Commons::SetTimeout(this, [self] {
            if (self) self->room.DeclareOpponentQuit();
        }, 1);
    }
}

// Several lines can be completed by one mark, and each gets its own strike. DeclareWinner only
// schedules the result, so SpawnLine still finds the room without one and draws.
void TTTOnlineManager::CheckWinner() {
    TicTacToe::ForEachFullLine(boardValues, [this](Trit v, int from, int to, int code) {
        DeclareWinner(v);
        SpawnLine(positions[static_cast<size_t>(from)], positions[static_cast<size_t>(to)], code);
    });
    if (remainingCount == 0) DeclareWinner(Trit::E);
}

void TTTOnlineManager::DeclareWinner(Trit value) {
    if (room.isShowedResult) return;
    // Set at once rather than in the timeout, so no tap, message or bot move can change the
    // finished board during the delay.
    decided = true;
    engine::Ref<TTTOnlineManager> self(this);
    // The half second leaves the last mark and the strike visible before the result appears.
    Orvex::Commons::SetTimeout(this, [self, value] {
        if (!self) return;
        self->HideCountdown();
        if (value == Trit::X)
            self->HandleResultOnline("YOU WIN", "1", "0", true, false);
        else if (value == Trit::O)
            self->HandleResultOnline("YOU LOSE", "0", "1", false, true);
        else
            self->HandleResultOnline("DRAW", "0", "0", false, false);
        Orvex::AudioAgent::VibrateIfAllowed();
    }, kResultDelay);
}

void TTTOnlineManager::HandleResultOnline(const std::string& title, const std::string& blueScore, const std::string& redScore,
                                          bool blueCrown, bool redCrown) {
    room.HandleResultOnline({title, blueScore, redScore, blueCrown, redCrown});
}

void TTTOnlineManager::SpawnLine(engine::Vector3 p1, engine::Vector3 p2, int code) {
    if (room.isShowedResult) return;
    // The strike is 1.2 times the distance between the outer cells' centres: 4.4 units apart gives
    // 5.28, so it reaches past both marks.
    TicTacToe::SpawnStrike(line.get(), p1, p2, code, kLineFactor, lineLength, kLineGrowTime);
}

// Hides the text only; the coroutine keeps running unless it is stopped separately.
void TTTOnlineManager::HideCountdown() {
    if (countdown) countdown->gameObject()->SetActive(false);
}

}  // namespace MultiplayerGames
