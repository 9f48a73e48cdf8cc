/*
 * Plays two-seat Ludo through an online room, with the local player as Blue and the opponent as
 * Green. Local rolls and moves go out through SendRoll and SendMove; the opponent's arrive in
 * OnOpponentData, are checked against the turn and the last roll, and are replayed on the green
 * pieces. When room.isFakeOnline is set, AIManagerOnlineLudo plays Green on this device. Turn
 * changes pass through OnChangeTurn, at most one per counted roll, and SetHand then moves the
 * pointer and restarts the turn timer. Delayed steps test isShowedResult, so play stops once a
 * result is shown.
 */
#include "games/online/ludo/LudoGameManagerOnline.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Graphic.h"
#include "framework/base/Contemplator.h"
#include "framework/encoder/ByteEncoder.h"
#include "framework/scheduling/Commons.h"
#include "games/online/ludo/LudoGameManager.h"
#include "games/online/room/GameOverOnline.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/SceneKit.h"
#include "services/online/SocketManagerVexa.h"

namespace MultiplayerGames::Ludo {

using nlohmann::json;
using Orvex::Contemplator;
using Orvex::LogTypes;

namespace {

// Returns -1 for a token that is not in the list; a receiving device skips records with a negative
// id.
int IndexOf(const std::vector<engine::Ref<Dice>>& tokens, const Dice* d) {
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].get() == d) return static_cast<int>(i);
    return -1;
}

}  // namespace

Online::RoomGameTable LudoGameManagerOnline::RoomTable() {
    Online::RoomGameTable t;
    t.game = "Ludo";
    // A message of this game carries exactly one of these two fields; OnOpponentData tells a roll
    // from a move by which one is present.
    t.moveFields = {kDiceField, kPieceField};
    t.readinessData = json{{"isReady", true}};
    t.readinessOnce = true;
    t.firstMover = Online::FirstMoverRule::SmallerIdStarts;
    t.notReadyResult = Online::RoomResult::CantConnect();
    return t;
}

std::string LudoGameManagerOnline::EncodePiece(int id, int step) {
    // The move travels as a list with a single record, the form ReceivePiece decodes. When
    // encoding fails, the text is empty.
    const auto bytes = Orvex::ByteEncoder::ToBytes(std::vector<SerializedPieceData>{{id, step}});
    return bytes ? Orvex::ByteEncoder::ToUnSafeBase64(*bytes) : std::string();
}

void LudoGameManagerOnline::Awake() {
    Instance = this;
    onlineInstance_ = this;
}

void LudoGameManagerOnline::OnDestroy() {
    // Cleared only while it still points here, so destroying an old manager does not drop a newer
    // one that has already taken the place.
    if (onlineInstance_.get() == this) onlineInstance_ = nullptr;
}

void LudoGameManagerOnline::Start() {
    Instance = this;
    onlineInstance_ = this;
    IsOnlineMode::Instances()->isOnlineMode = true;
    Player2 = DieAt(listPlayer.get(), 1);
    Player3 = DieAt(listPlayer.get(), 2);
    Player4 = DieAt(listPlayer.get(), 3);
    room.connectSever = connectSever;
    room.gameOverOnline = gameOverOnline;
    Online::RoomCallbacks cb;
    engine::Ref<LudoGameManagerOnline> self(this);
    cb.onMove = [self](const json& data) {
        if (self) self->OnOpponentData(data);
    };
    cb.onRoomEnding = [self] {
        if (self && self->txtCountdown) self->txtCountdown->gameObject()->SetActive(false);
    };
    cb.onResult = [self](const Online::RoomResult&) {
        if (!self) return;
        // Without this the turn timer could run out after the game is decided and play for Blue.
        self->StopCountdown();
        if (self->txtCountdown) self->txtCountdown->gameObject()->SetActive(false);
    };
    // The callbacks must be in place before room.Start(), which also tells who moves first.
    room.Configure(this, RoomTable(), std::move(cb));
    const Online::Mover first = room.Start();
    SetLudoMode();
    // The first mover counts only in a valid room; otherwise the turn fields keep the values they
    // had.
    if (room.roomValid) HandleTurn(first);
    canRoll = true;
    engine::sdk::Sdk::Analytics().LogEvent("play_game", {{"ludo", int64_t{1}}});
    UICountDown::StartCountdown([self] {
        if (!self) return;
        GameManager::StartGame(true);
        if (self->yourTurn) {
            engine::Color c = self->yourTurn->color;
            c.a = 0;
            self->yourTurn->color = c;
        }
        self->canMoveOnTurn = false;
        self->canRoll = true;
        self->room.OnCountdownEnded();
        // Tested again after the room has been told that the countdown ended: with a result on
        // show, neither the pointer nor the turn timer may start.
        if (self->room.isShowedResult) return;
        self->SetHand();
    });
}

void LudoGameManagerOnline::SetLudoMode() {
    ShowSeatDice(*this, false, true, false);
    // Green's die, child 2, and its tokens are closed to taps, so a touch on this device cannot
    // play the opponent's side.
    if (listPlayer && listPlayer->transform()->childCount() > 2)
        SetTapArea(listPlayer->transform()->GetChild(2)->gameObject()->GetComponent<PlayerDice>(), false);
    for (const auto& d : listOpponentPiece) SetTapArea(d.get(), false);
}

void LudoGameManagerOnline::HandleTurn(Online::Mover first) {
    idRedPlayer = room.opponentId;
    if (first == Online::Mover::Local) {
        color = DiceColor::Blue;
        isPlayer1sTurn = true;
        return;
    }
    color = DiceColor::Green;
    isPlayer1sTurn = false;
    canSpawnStartPos = false;
    // A live peer sends its first roll as a message. Only the substitute has to be started from
    // here, after a random wait, and the result is tested again when that wait ends.
    if (room.isFakeOnline && opponentDice) {
        engine::Ref<LudoGameManagerOnline> self(this);
        Orvex::Commons::SetTimeout(
            this,
            [self] {
                if (!self || !self->opponentDice || self->room.isShowedResult) return;
                if (auto* ai = self->opponentDice->gameObject()->GetComponent<AIManagerOnlineLudo>()) ai->IE_OnRoll(self->color);
            },
            engine::Random::Range(kSubstituteFirstRollMin, kSubstituteFirstRollMax));
    }
}

void LudoGameManagerOnline::Update() {
    if (!canClick || isMoving || !GameManager::IsPlaying() || room.isShowedResult) return;
    if (const auto press = SceneKit::PressedThisFrame()) TapAt(*press);
}

void LudoGameManagerOnline::TapAt(engine::Vector2 screen) {
    if (!canClick || isMoving) return;
    engine::Collider2D* hit = ColliderAtScreen(screen);
    // A disabled collider counts as no hit and does not start the click pause.
    if (!hit || !hit->enabled()) return;
    canClick = false;
    engine::Ref<LudoGameManagerOnline> self(this);
    Orvex::Commons::SetTimeout(this, [self] { if (self) self->ResetClick(); }, kClickPause);
    const bool token = hit->gameObject()->GetComponent<Dice>() != nullptr;
    // HandleTap itself clears the bring-out permission only on a bring-out. Online, an ordinary
    // token move uses it up as well, while a roll of the die leaves it.
    if (HandleTap(*this, hit->gameObject()) && token) canSpawnStartPos = false;
}

// This only opens tap areas: a false argument leaves that group as it is and does not close it.
// Child 0 of the list is the local die.
void LudoGameManagerOnline::SetLocalTapAreas(bool die, bool tokens) {
    if (die && listPlayer && listPlayer->transform()->childCount() > 0)
        SetTapArea(listPlayer->transform()->GetChild(0)->gameObject()->GetComponent<PlayerDice>(), true);
    if (tokens)
        for (const auto& d : listDiceBlueAi) SetTapArea(d.get(), true);
}

// ---- messages ----

void LudoGameManagerOnline::SendMove(Dice& d, int moveStep) {
    // The tokens are closed until the move is acknowledged, so no second move can be tapped while
    // the first is on its way.
    for (const auto& b : listDiceBlueAi) SetTapArea(b.get(), false);
    const std::string text = EncodePiece(IndexOf(listDiceBlueAi, &d), moveStep);
    engine::Ref<LudoGameManagerOnline> self(this);
    // The tokens open again a short while after a good acknowledgement; a failed one opens nothing
    // here.
    const int sent = room.Send(json{{kPieceField, text}}, [self](bool ok) {
        if (!self || !ok) return;
        Orvex::Commons::SetTimeout(self.get(), [self] { if (self) self->SetLocalTapAreas(false, true); }, kMoveAckEnable);
    });
    // nothing went out (no socket, or the substitute's room): no acknowledgement will come
    if (sent == 0) SetLocalTapAreas(false, true);
}

void LudoGameManagerOnline::SendRoll(PlayerDice&, int face) {
    // The substitute plays on this device and reads the face from diceCount, so there is nobody to
    // send the roll to.
    if (room.isFakeOnline) return;
    engine::Ref<LudoGameManagerOnline> self(this);
    // The receiver adds one to this number, so a sent 5 counts as a six there.
    const int sent = room.Send(json{{kDiceField, std::to_string(face)}}, [self](bool ok) {
        if (!self || !ok) return;
        Orvex::Commons::SetTimeout(self.get(), [self] { if (self) self->SetLocalTapAreas(true, false); }, kRollAckEnable);
    });
    if (sent == 0) SetLocalTapAreas(true, false);
}

void LudoGameManagerOnline::OnOpponentData(const json& data) {
    if (!data.is_object()) return;
    const bool dice = data.contains(kDiceField), piece = data.contains(kPieceField);
    if (dice == piece) {  // both (or neither): not a move of this game
        Contemplator::Log("Ludo: a message with " + std::string(dice ? "both a roll and a move" : "neither roll nor move") +
                              ": dropped " + Online::Excerpt(data),
                          LogTypes::WARNING);
        return;
    }
    if (room.isShowedResult) return;
    if (dice)
        ReceiveRoll(data[kDiceField]);
    else
        ReceivePiece(data[kPieceField]);
}

void LudoGameManagerOnline::ReceiveRoll(const json& value) {
    // A value that is not text takes the same path as text that names no face: both end as an
    // empty optional and are dropped.
    const std::optional<int> face = value.is_string() ? ParseFaceIndex(value.get<std::string>()) : std::nullopt;
    if (!face) {
        Contemplator::Log("Ludo: a roll of " + value.dump() + " is no face: dropped", LogTypes::WARNING);
        return;
    }
    if (color != DiceColor::Green) {
        Contemplator::Log("Ludo: a roll outside the opponent's turn: dropped", LogTypes::WARNING);
        return;
    }
    // one roll a turn, and another only after a six: a peer may not roll until it likes the face
    if (opponentRolledThisTurn_ && !opponentLastRollSix_) {
        Contemplator::Log("Ludo: a second roll in the opponent's turn after a " + std::to_string(pendingRoll) + ": dropped",
                          LogTypes::WARNING);
        return;
    }
    // Together these two flags limit the rolls. Index 5 is a six, so one more roll is accepted; if
    // index 2 follows, the second flag turns false and a third roll is dropped. ApplyTurnChange
    // clears the first flag when the turn next goes to Green.
    opponentRolledThisTurn_ = true;
    opponentLastRollSix_ = *face + 1 == kSix;
    step = *face;
    Contemplator::Log("Step:" + std::to_string(step));
    pendingRoll = step + 1;
    // the move can land before the replay shows the face: its turn change must see this roll
    diceCount = pendingRoll;
    // The opponent's rolls must be counted too, since OnChangeTurn allows one turn change per
    // value of rollsSeen and would otherwise refuse this one as a repeat.
    ++rollsSeen;
    if (opponentDice) opponentDice->HandleCallHandleDiceOnline(step);
}

void LudoGameManagerOnline::ReceivePiece(const json& value) {
    if (!value.is_string()) {
        Contemplator::Log("Ludo: a move that is not text: dropped", LogTypes::WARNING);
        return;
    }
    // Decoding has two stages, text to bytes and bytes to records; a failure in either drops the
    // whole message before any token is touched.
    const auto bytes = Orvex::ByteEncoder::FromUnSafeBase64(value.get<std::string>());
    if (!bytes) {
        Contemplator::Log("Ludo: a move that is not Base64: dropped", LogTypes::WARNING);
        return;
    }
    const auto records = Orvex::ByteEncoder::FromBytes<std::vector<SerializedPieceData>>(*bytes);
    if (!records) {
        Contemplator::Log("Ludo: a move whose bytes are no move list: dropped", LogTypes::WARNING);
        return;
    }
    // Records are judged one by one, so a bad one is skipped and the next is still looked at. The
    // first accepted record spends the roll, and a later one in the same message is checked
    // against a roll of 0.
    for (const SerializedPieceData& r : *records) {
        if (r.id < 0 || r.step < 0) continue;  // the echo of our own bring-out
        bool ok = IsValidPieceRecord(r.id, r.step) && color == DiceColor::Green;
        // The record must pass the check above first, because its id is used as an index here.
        Dice* token = ok ? listDiceGreenAi[static_cast<size_t>(r.id)].get() : nullptr;
        // This asks about the whole side, as the roll rule depends on whether any green token can
        // still be brought out; the chosen token's own flags are tested below.
        const bool inBase = std::any_of(listDiceGreenAi.begin(), listDiceGreenAi.end(),
                                        [](const auto& d) { return d && d->canSpawn; });
        ok = ok && token && MoveFitsRoll(r.step, pendingRoll, inBase) &&
             (r.step == kBringOutStep ? token->canSpawn : token->canMove);
        if (!ok) {
            Contemplator::Log("Ludo: a move of token " + std::to_string(r.id) + " by " + std::to_string(r.step) +
                                  " that does not fit the opponent's turn and roll: dropped",
                              LogTypes::WARNING);
            continue;
        }
        // The roll is spent at once, not when the delayed replay runs, so a repeated message
        // cannot play the same roll twice.
        pendingRoll = 0;
        engine::Ref<Dice> target(token);
        const int moveStep = r.step;
        Orvex::Commons::SetTimeout(
            this,
            [target, moveStep] {
                if (!target) return;
                if (moveStep == kBringOutStep)
                    target->JumpStartPos();
                else
                    target->HandleMovePieces(moveStep);
            },
            kMoveReplayDelay);
        Contemplator::Log("MovePiece!");
    }
}

// ---- rolls of this device's dice ----

void LudoGameManagerOnline::OnRollStarted(PlayerDice&) {
    // The local die and tokens are closed when a roll starts. Opening them again is left to later
    // steps such as the acknowledgement in SendRoll or OnRollResolved.
    if (listPlayer && listPlayer->transform()->childCount() > 0)
        SetTapArea(listPlayer->transform()->GetChild(0)->gameObject()->GetComponent<PlayerDice>(), false);
    for (const auto& d : listDiceBlueAi) SetTapArea(d.get(), false);
}

// The timer starts afresh with isRolled set, so if it runs out for Blue a token is chosen instead
// of the die being rolled again.
void LudoGameManagerOnline::OnRollAllowsMove(PlayerDice&) { HandleStartCountdown(true); }

void LudoGameManagerOnline::OnSixMayBringOut(PlayerDice& die) {
    // The colour of the die decides which side opens. Green opens only the tokens that can still
    // be brought out, Blue opens its whole set.
    if (die.color == DiceColor::Green) {
        for (const auto& d : listDiceGreenAi)
            if (d && d->canSpawn) SetTapArea(d.get(), true);
    } else if (die.color == DiceColor::Blue) {
        SetLocalTapAreas(false, true);
    }
}

void LudoGameManagerOnline::OnSingleTokenMoveScheduled(Dice& d) {
    // The token is about to move by itself. An open tap area or a running timer could move it a
    // second time.
    SetTapArea(&d, false);
    StopCountdown();
}

void LudoGameManagerOnline::OnTokensMayMove(const std::vector<Dice*>& tokens) {
    for (Dice* d : tokens) SetTapArea(d, true);
}

void LudoGameManagerOnline::OnRollResolved(PlayerDice&) { SetLocalTapAreas(false, true); }

// ---- turns ----

void LudoGameManagerOnline::OnChangeTurn() {
    // one turn change per roll: the die's pass and the computer's can both ask for one roll,
    // and both devices see the same rolls, so they change turns alike
    if (turnChangeRoll_ == rollsSeen) {
        Contemplator::Log("Cần chờ 3 giây trước khi gọi lại OnChangeTurn.");
        return;
    }
    // Recorded before the delay, so a second request during the wait is refused as well. With
    // rollsSeen at 7, the first call stores 7 and further calls are turned away until the count
    // reaches 8.
    turnChangeRoll_ = rollsSeen;
    lastTurnTime = static_cast<float>(engine::Time::time);
    Contemplator::Log("Dice Count:" + std::to_string(diceCount));
    engine::Ref<LudoGameManagerOnline> self(this);
    Orvex::Commons::SetTimeout(this, [self] { if (self) self->ApplyTurnChange(); }, kTurnChangeDelay);
}

void LudoGameManagerOnline::ApplyTurnChange() {
    if (room.isShowedResult) return;
    const bool fake = room.isFakeOnline;
    // A six keeps the colour and allows a bring-out. Blue gets the die and the banner again, while
    // Green's next roll comes from the peer's message or from the substitute's own timer.
    if (diceCount == kSix) {
        canSpawnStartPos = true;
        if (color == DiceColor::Blue) {
            SetLocalTapAreas(true, false);
            FadeYourTurn();
        }
    } else if (color == DiceColor::Blue) {
        color = DiceColor::Green;
        // A new opponent turn begins here, so ReceiveRoll accepts a first roll again, whatever the
        // last one was.
        opponentRolledThisTurn_ = false;
        isPlayer1sTurn = false;
        // A live peer rolls on its own device. The substitute is started at the end of the frame,
        // after SetHand below has moved the pointer and restarted the timer.
        if (fake) {
            engine::Ref<LudoGameManagerOnline> self(this);
            Orvex::Commons::WaitEndFrame(this, [self] {
                if (!self || !self->opponentDice || self->room.isShowedResult) return;
                if (auto* ai = self->opponentDice->gameObject()->GetComponent<AIManagerOnlineLudo>()) ai->IE_OnRoll(self->color);
            });
            SetTapArea(opponentDice.get(), true);
        }
        canSpawnStartPos = false;
    } else if (color == DiceColor::Green) {
        color = DiceColor::Blue;
        isPlayer1sTurn = true;
        canRoll = true;
        FadeYourTurn();
        // the local die comes back on every Blue turn, whatever became of its last acknowledgement
        SetLocalTapAreas(true, false);
        canSpawnStartPos = false;
    }
    SetHand();
    canRoll = true;
}

void LudoGameManagerOnline::FadeYourTurn() {
    engine::Text* t = yourTurn.get();
    if (!t) return;
    // A fade left over from an earlier turn is killed first, as two running at once would both
    // drive the alpha.
    engine::DOKill(static_cast<engine::IColorTarget*>(t));
    engine::Ref<engine::Text> ref(t);
    // The banner fades in, holds and fades out. The text may be gone when the first fade ends, so
    // the second goes through a Ref.
    engine::DOFade(t, 1, kFadeTime)->OnComplete([ref] {
        if (ref) engine::DOFade(ref.get(), 0, kFadeTime)->SetDelay(kBannerHold);
    });
}

void LudoGameManagerOnline::SetHand() {
    PlaceTurnPointer(*this);
    room.SetOpponentsTurn(color == DiceColor::Green);
    // The side on turn has not rolled yet, so its timer starts with isRolled false.
    HandleStartCountdown(false);
}

void LudoGameManagerOnline::StopCountdown() {
    if (countdown) StopCoroutine(countdown);
    countdown = nullptr;
}

void LudoGameManagerOnline::HandleStartCountdown(bool isRolled) {
    // The old timer is stopped before the result is tested: at most one runs at a time, and a
    // finished game is left with none.
    StopCountdown();
    if (room.isShowedResult) return;
    countdown = StartCoroutine(TurnTimer(isRolled));
}

engine::Routine LudoGameManagerOnline::TurnTimer(bool isRolled) {
    // The count drops by one each second and the loop ends when it falls below zero. A start of 3
    // shows 3, 2, 1 and 0, then breaks after the fourth second.
    countdownValue = kTurnSeconds;
    if (txtCountdown) txtCountdown->SetText(std::to_string(countdownValue));
    while (true) {
        co_await engine::WaitForSeconds{1};
        --countdownValue;
        if (countdownValue < 0) break;
        if (txtCountdown) txtCountdown->SetText(std::to_string(countdownValue));
    }
    if (txtCountdown) txtCountdown->SetText("0");
    // When Blue runs out of time, the computer on the local die acts for the player: it picks a
    // token if the die was already rolled and rolls it otherwise. When Green runs out, only the
    // wait below follows.
    if (color == DiceColor::Blue && listPlayer && listPlayer->transform()->childCount() > 0) {
        for (const auto& d : listDiceBlueAi) SetTapArea(d.get(), false);
        if (auto* ai = listPlayer->transform()->GetChild(0)->gameObject()->GetComponent<AIManagerOnlineLudo>()) {
            if (isRolled) {
                ai->HandleAfterRollDice();
            } else {
                // For Blue this call only rolls; no token is chosen by it.
                ai->IE_OnRoll(color);
                canRoll = false;
            }
        }
    }
    // A roll that allows a move, or a turn change, restarts the timer and ends this coroutine
    // during the wait. The step below is therefore reached only when no such restart came.
    co_await engine::WaitForSeconds{kQuitWait};
    engine::Ref<LudoGameManagerOnline> self(this);
    Orvex::Commons::SetTimeout(this, [self] { if (self) self->room.DeclareOpponentQuit(); }, Online::kRoomResultDelay);
}

void LudoGameManagerOnline::ColorWon(DiceColor c) {
    // The texts are from the local player's view, and that player is Blue on each device. Red and
    // Yellow have no seat online, so they give no result.
    if (c == DiceColor::Blue) HandleResultOnline({"YOU WIN", "1", "0", true, false});
    if (c == DiceColor::Green) HandleResultOnline({"YOU LOSE", "0", "1", false, true});
}

// ---- the online computer ----

void AIManagerOnlineLudo::IE_OnRoll(DiceColor c) {
    LudoGameManagerOnline* m = ludoManager.get();
    if (!m || m->room.isShowedResult) return;
    if (auto* die = gameObject()->GetComponent<PlayerDice>()) die->RollDice();
    // For Blue this roll stands in for a player who ran out of time and ends here; only Green goes
    // on to move by itself.
    if (c != DiceColor::Green) return;
    // Spawn and Apply read this mark to decide whether another roll is scheduled.
    diceColor = DiceColor::Green;
    engine::Ref<AIManagerOnlineLudo> self(this);
    Orvex::Commons::SetTimeout(this, [self] { if (self) self->GreenRoutine(); }, kMoveDelay);
}

void AIManagerOnlineLudo::GreenRoutine() {
    LudoGameManagerOnline* m = ludoManager.get();
    if (!m || m->room.isShowedResult) return;
    const int v = m->diceCount;
    const ComputerChoice choice =
        ChooseComputerMove(m->States(DiceColor::Green), v, true, [](int n) { return engine::Random::Range(0, n); });
    if (choice.kind == ComputerChoice::Kind::PassTurn) {
        Contemplator::Log(kNoMoveLog);
        m->OnChangeTurn();
        return;
    }
    Apply(choice, m->listDiceGreenAi, v);
}

void AIManagerOnlineLudo::HandleAfterRollDice() {
    LudoGameManagerOnline* m = ludoManager.get();
    if (!m || m->room.isShowedResult) return;
    const int v = m->diceCount;
    const ComputerChoice choice =
        ChooseComputerMove(m->States(DiceColor::Blue), v, false, [](int n) { return engine::Random::Range(0, n); });
    // Unlike GreenRoutine, this path only logs that nothing can move and asks for no turn change.
    if (choice.kind == ComputerChoice::Kind::PassTurn) {
        Contemplator::Log(kNoMoveLog);
        return;
    }
    Apply(choice, m->listDiceBlueAi, v);
}

void AIManagerOnlineLudo::SpawnDice(const std::vector<engine::Ref<Dice>>& tokens) {
    LudoGameManagerOnline* m = ludoManager.get();
    if (!m) return;
    std::vector<TokenState> states;
    for (const auto& d : tokens)
        if (d) states.push_back(d->State());
    // The choice is made as if a six had been rolled, whatever diceCount holds.
    Apply(ChooseComputerMove(states, kSix, false, [](int n) { return engine::Random::Range(0, n); }), tokens, kSix);
}

void AIManagerOnlineLudo::Spawn(Dice& token) {
    Contemplator::Log("Spawning dice: " + token.gameObject()->name());
    token.JumpStartPos();
    // The turn goes on after a bring-out. Green schedules its next roll here, while Blue's is left
    // to the player.
    if (diceColor != DiceColor::Green) return;
    engine::Ref<AIManagerOnlineLudo> self(this);
    Orvex::Commons::SetTimeout(this, [self] {
        if (self && self->ludoManager) self->IE_OnRoll(self->ludoManager->color);
    }, kRollAgainAfterBringOut);
}

void AIManagerOnlineLudo::Apply(const ComputerChoice& choice, const std::vector<engine::Ref<Dice>>& tokens, int v) {
    // An index outside the list, negative ones included, is dropped before it is used.
    if (choice.token < 0 || choice.token >= static_cast<int>(tokens.size())) return;
    Dice* token = tokens[static_cast<size_t>(choice.token)].get();
    if (!token) return;
    if (choice.kind == ComputerChoice::Kind::BringOut) {
        Spawn(*token);
        return;
    }
    // Of the remaining kinds only a move needs work; passing the turn is up to the callers.
    if (choice.kind != ComputerChoice::Kind::Move) return;
    token->StartMove(v);
    // a six keeps the turn: the substitute rolls again, as the one-device computer does
    if (choice.rollsAgainAfter && diceColor == DiceColor::Green) {
        engine::Ref<AIManagerOnlineLudo> self(this);
        Orvex::Commons::SetTimeout(this, [self] {
            if (self && self->ludoManager) self->IE_OnRoll(self->ludoManager->color);
        }, kRollAgainAfterSix);
    }
}

}  // namespace MultiplayerGames::Ludo
