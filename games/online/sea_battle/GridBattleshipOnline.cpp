/*
 * Plays one online match of the grid battle: the local player is blue, the opponent red, and a
 * room object carries the messages between them. The person places a fleet against a countdown and
 * saves it. Once the opponent reports the same, the own fleet is sent and the attack starts. A
 * shot goes out as the name of the cell it hits. A received shot runs through the same cell click
 * as a local one, and its outcome decides whose turn follows. When the room turns out to have no
 * real opponent, a random red fleet and random shots stand in for one. A shown result stops the
 * timers, and most steps test for it before they act.
 */
#include "games/online/sea_battle/GridBattleshipOnline.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/base/Contemplator.h"
#include "framework/encoder/ByteEncoder.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/room/GameOverOnline.h"
#include "games/online/sea_battle/BulletBattleShip.h"
#include "games/online/sea_battle/CellShipBattle.h"
#include "games/online/sea_battle/ShipShipBattle.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"
#include "services/online/APICenter.h"
#include "services/online/ApiConnector.h"
#include "services/online/SocketManagerVexa.h"

namespace MultiplayerGames::SeaBattle {

using nlohmann::json;
using Orvex::Contemplator;
using Orvex::LogTypes;

// Reads a message field by field. A field that is missing or has the wrong type keeps its default
// instead of failing the whole message, and a value that is not an object gives all defaults.
// OnMove relies on this: a number sent as base64DataCell counts as no shot at all.
GridBattleshipOnline::Data GridBattleshipOnline::Data::FromJson(const json& data) {
    Data d;
    if (!data.is_object()) return d;
    if (auto it = data.find("base64Data"); it != data.end() && it->is_string()) d.base64Data = it->get<std::string>();
    if (auto it = data.find("isReady"); it != data.end() && it->is_boolean()) d.isReady = it->get<bool>();
    if (auto it = data.find("isPrepareAttack"); it != data.end() && it->is_boolean()) d.isPrepareAttack = it->get<bool>();
    if (auto it = data.find("base64DataCell"); it != data.end() && it->is_string()) d.base64DataCell = it->get<std::string>();
    return d;
}

// The two move fields are the ones OnMove tells apart, a fleet and a shot, so a new kind of move
// has to be added both here and there.
Online::RoomGameTable GridBattleshipOnline::RoomTable() {
    Online::RoomGameTable t;
    t.game = "BattleShip";
    t.moveFields = {"base64Data", "base64DataCell"};
    t.readinessOnce = true;
    t.joinSetsCallReady = true;
    t.firstMover = Online::FirstMoverRule::SmallerIdStarts;
    t.notReadyResult = Online::RoomResult::OpponentQuit();
    t.notReadyWinNeedsOwnJoin = true;
    return t;
}

void GridBattleshipOnline::Awake() {
    GridBattleship::Awake();
    Instances = this;
    active = this;
}

// Each pointer is cleared only while it still names this object, so a board that registered itself
// in the meantime keeps its entry.
void GridBattleshipOnline::OnDestroy() {
    GridBattleship::OnDestroy();
    if (active == this) active = nullptr;
    if (Instances.get() == this) Instances = nullptr;
}

void GridBattleshipOnline::Start() {
    Instances = this;
    active = this;
    isPrepare = true;
    IsOnlineMode::Instances()->isOnlineMode = true;
    room.gameOverOnline = gameOverOnline;
    Online::RoomCallbacks cb;
    // The callbacks and timers hold this Ref and test it before each use, because they can run
    // after the board is gone.
    engine::Ref<GridBattleshipOnline> self(this);
    cb.onMove = [self](const json& data) {
        if (self) self->OnMove(data);
    };
    cb.onReadiness = [self](const json& data) {
        if (self) self->OnReadiness(data);
    };
    cb.onRoomEnding = [self] {
        if (self) self->HideCountdown();
    };
    cb.onResult = [self](const Online::RoomResult&) {
        if (self) self->StopTimers();
    };
    // a shot still being played may end the match with its own result first
    cb.holdDeparture = [self] { return self && (self->shotsInPlay_ > 0 || !self->pendingShots_.empty()); };
    room.Configure(this, RoomTable(), std::move(cb));
    // The first mover is fixed here, long before the attack; SwitchToAttackPhase later reads
    // isPlayer1sTurn to open the right turn.
    HandleTurn(room.Start());
    idRedPlayer = room.opponentId;

    SetActive(btnRandomBlue, false);
    if (roomID) roomID->SetText(room.roomId);
    // Blocks Update, and with it placement, until OnCountdownEnded clears it.
    isIntroduce = true;
    UICountDown::StartCountdown([self] {
        if (self) self->OnCountdownEnded();
    });

    ResetPlacementPanels();
    SetActive(waitRedPlayer, false);
    if (bgListShipRed) bgListShipRed->gameObject()->SetActive(false);
    for (const auto& go : listShipRed) SetActive(go, false);
}

// Blue is the local player on both devices, so the same match has isPlayer1sTurn true on one side
// and false on the other.
void GridBattleshipOnline::HandleTurn(Online::Mover first) {
    if (room.isShowedResult) return;
    isPlayer1sTurn = first == Online::Mover::Local;
    isBlueTurnAttack = isPlayer1sTurn;
}

void GridBattleshipOnline::OnCountdownEnded() {
    isIntroduce = false;
    SetActive(btnRandomBlue, true);
    GameManager::StartGame(true);
    if (countdownCoroutine) StopCoroutine(countdownCoroutine);
    countdownCoroutine = StartCoroutine(StartCountdown(kPlacementSeconds));
    room.OnCountdownEnded();
    // Decided only after the room has handled the end of the countdown. From here playWithBot
    // selects the substitute's path in OnClickSave, in the outcomes and in the turns.
    if (room.isFakeOnline) playWithBot = true;
}

// Runs one of two modes. Until the fleet is saved, input goes to placement and the method returns;
// afterwards it first plays at most one waiting shot per frame and then looks for a tap. Between
// saving and the start of the attack neither mode does anything.
void GridBattleshipOnline::Update() {
    if (isIntroduce) return;
    const engine::Vector3 m = engine::Input::mousePosition();
    const engine::Vector2 world = ScreenToWorld({m.x, m.y});
    if (!saved_ && !attackBegun_) {
        // from the time-out on the fleet is the random one about to be saved; nothing is placed
        // during the count-down
        if (!isAttackPhase && GameManager::IsPlaying()) PlacementInput(world);
        return;
    }
    // a shot that came while a shell flew or an outcome was due is played once the board is still
    if (attackBegun_ && !pendingShots_.empty() && !AnyShellFlying() && shotsInPlay_ == 0 && !room.isShowedResult) {
        // Taken off the queue before it is played, so a shot refused by PlayReceivedShot is not
        // offered again on the next frame.
        engine::Ref<engine::GameObject> next = pendingShots_.front();
        pendingShots_.pop_front();
        if (next) PlayReceivedShot(next.get());
    }
    // The tap needs both flags: the turn passes to the local player at once, while isAttackPhase
    // is also set when the turn's tint ends.
    if (attackBegun_ && isPlayer1sTurn && isAttackPhase && !isPrepare && engine::Input::GetMouseButtonUp(0)) TapCell(world);
}

// Shows the seconds left and closes placement at zero. Called with 3 it shows 3 at once, then 2, 1
// and 0 a second apart, so it runs three seconds in all. An earlier save stops this coroutine and
// the steps after the loop do not run.
engine::Routine GridBattleshipOnline::StartCountdown(int seconds) {
    if (countdown) {
        countdown->gameObject()->SetActive(true);
        countdown->SetText(std::to_string(seconds));
    }
    for (int left = seconds - 1; left >= 0; --left) {
        co_await engine::WaitForSeconds{1};
        if (countdown) countdown->SetText(std::to_string(left));
    }
    // the time is up: whatever is in hand is dropped, and the fleet is saved; a fleet the person
    // already laid out whole (a RANDOM pressed a moment ago among them) stays as it is, so a save
    // that comes just after "0" saves what is on the board
    isAttackPhase = true;
    // Dropping the held ship comes before the validity test, so the test sees the ship where it
    // was put down and not in mid-drag.
    EndDrag();
    if (!CheckListShip() || !CheckListShipIsValidPos()) OnClickRandomBlue();
    engine::Ref<GridBattleshipOnline> self(this);
    // The person may still press save during this delay; whichever call comes second is turned
    // away by saved_.
    Orvex::Commons::SetTimeout(this, [self] { if (self) self->OnClickSave(); }, kSaveAfterTimeout);
    Orvex::Commons::SetTimeout(this, [self] { if (self) self->HandleGetDataOnline(); }, kStatusAfterTimeout);
}

// After a save the layout must not change any more, since the opponent is sent the ships as they
// stand on the board.
void GridBattleshipOnline::OnClickRandomBlue() {
    if (saved_ || attackBegun_) return;
    RandomLayout(true);
    MoveTray(bgListShipBlue.get());
    ShowSaveButtons(true);
}

// The red ships are laid out and then hidden at once, so the substitute's fleet exists for the hit
// tests without being seen.
void GridBattleshipOnline::OnClickRandomRed() {
    RandomLayout(false);
    for (const auto& go : listShipRed) SetActive(go, false);
}

// Closes placement once and starts the wait for the other side. Against the substitute that wait
// is a random delay. Against a real opponent it lasts until the room is ready and the opponent has
// saved, and then the fleet is sent and the attack opens. saved_ is set first, so the button and
// the time-out cannot both get through.
void GridBattleshipOnline::OnClickSave() {
    if (saved_ || attackBegun_ || room.isShowedResult) return;
    saved_ = true;
    if (countdownCoroutine) StopCoroutine(countdownCoroutine);
    countdownCoroutine = nullptr;
    Orvex::AudioAgent::PlaySoundIfAllowed(drop);
    HideCountdown();
    // the saved fleet stays as it is
    SetParentActive(btnSaveBlue, false);
    // the emptied tray would otherwise linger under the name plate until the attack
    if (bgListShipBlue) bgListShipBlue->gameObject()->SetActive(false);
    HighlightOff();
    draggedObject = nullptr;
    engine::Ref<GridBattleshipOnline> self(this);
    if (playWithBot) {
        SetActive(waitRedPlayer, true);
        HandleAnimationSearching();
        CreateGridRed();
        OnClickRandomRed();
        // Marks red as complete, so a fleet that still came in as a move would be dropped by
        // ApplyFleet instead of replacing this one.
        fleetApplied = true;
        Orvex::Commons::SetTimeout(this, [self] {
            if (!self || self->room.isShowedResult) return;
            self->isPrepare = false;
            self->SwitchToAttackPhase();
            SetActive(self->waitRedPlayer, false);
        }, engine::Random::Range(kSubstituteMin, kSubstituteMax));
        return;
    }
    HandlePrepareAttack();
    SetActive(waitRedPlayer, true);
    HandleAnimationSearching();
    // The condition also turns true when the board is gone or a result is showing. That only ends
    // the wait: the action tests the same two things again and then does nothing. The red grid is
    // made before the attack opens, because the first turn needs cells to fire at.
    Orvex::Commons::WaitUntil(this, [self] {
        if (!self || self->room.isShowedResult) return;
        if (self->countdownCoroutine) self->StopCoroutine(self->countdownCoroutine);
        SetActive(self->waitRedPlayer, false);
        self->CreateGridRed();
        self->HandleDataToSocket();
        self->SwitchToAttackPhase();
    }, [self] { return !self || self->room.isShowedResult || (self->room.isReadyPlay && !self->isPrepare); });
    // an opponent that never saves is treated as gone, by the room's rule
    Orvex::Commons::SetTimeout(this, [self] {
        if (self && !self->attackBegun_ && !self->room.isShowedResult) self->room.DeclareOpponentQuit();
    }, kPrepareWaitSeconds);
}

// The flag reads the other way round from its use: false means this side has finished preparing,
// and it is what clears isPrepare on the opponent's device.
void GridBattleshipOnline::HandlePrepareAttack() { room.Send({{"isPrepareAttack", false}}); }

void GridBattleshipOnline::OnReadiness(const json& data) {
    const Data d = Data::FromJson(data);
    // once the opponent has saved it stays saved: a later readiness (a re-join) changes nothing
    if (opponentSaved_) return;
    isPrepare = d.isPrepareAttack;
    if (!isPrepare) opponentSaved_ = true;
    Contemplator::Log(std::string("isPrepare: ") + (isPrepare ? "True" : "False"));
}

// Sends each own ship's serialized record as Base64 text in one move. ApplyFleet undoes the same
// steps in reverse on the other device, so the record type and both encodings have to match on the
// two sides.
void GridBattleshipOnline::HandleDataToSocket() {
    if (bgListShipRed) bgListShipRed->gameObject()->SetActive(false);
    std::vector<SerializedShipData> records;
    for (const auto& go : listShip)
        if (auto* s = ShipShipBattle::Of(go.get())) records.push_back(s->GetSerializedData());
    const auto bytes = Orvex::ByteEncoder::ToBytes(records);
    if (!bytes) {
        Contemplator::Log("BattleShip: the own fleet could not be written", LogTypes::ERROR);
        return;
    }
    room.Send({{"base64Data", Orvex::ByteEncoder::ToUnSafeBase64(*bytes)}});
}

void GridBattleshipOnline::OnMove(const json& data) {
    Contemplator::Log("ReceiveDataShipSucess");
    Contemplator::Log("Datta " + Online::Excerpt(data));
    const Data d = Data::FromJson(data);
    const bool fleet = !d.base64Data.empty(), shot = !d.base64DataCell.empty();
    // Equal flags mean neither or both: two empty fields give false and false, a message with both
    // gives true and true, and each is dropped. Past this test exactly one of the two is set.
    if (fleet == shot) {
        // empty or non-text fields, or a fleet and a shot in one message
        Contemplator::Log("BattleShip: neither one fleet nor one shot: dropped " + Online::Excerpt(data), LogTypes::WARNING);
        return;
    }
    if (fleet)
        ApplyFleet(d.base64Data);
    else
        ReceiveShot(d.base64DataCell);
}

// Decodes the opponent's fleet and puts it on the hidden red ships, matching records to ships by
// object name. Every check runs before the first ship is touched, so a refused fleet leaves the
// board as it was. A refusal ends the match with the cannot-connect result, while a second fleet
// is only logged and ignored.
bool GridBattleshipOnline::ApplyFleet(const std::string& base64Data) {
    if (fleetApplied) {
        Contemplator::Log("BattleShip: a second fleet from the opponent: dropped", LogTypes::WARNING);
        return false;
    }
    auto fail = [this](const std::string& why) {
        Contemplator::Log("BattleShip: the opponent's fleet is refused: " + why, LogTypes::ERROR);
        room.HandleResultOnline(Online::RoomResult::CantConnect());
        return false;
    };
    const auto bytes = Orvex::ByteEncoder::FromUnSafeBase64(base64Data);
    if (!bytes) return fail("not Base64");
    const auto records = Orvex::ByteEncoder::FromBytes<std::vector<SerializedShipData>>(*bytes);
    if (!records) return fail("not a fleet");
    // The names of the red ships in the scene are what the received records are checked against,
    // so renaming a ship on one device only breaks the exchange.
    std::vector<std::string> names;
    for (const auto& go : listShipRed)
        if (go) names.push_back(go->name());
    if (auto why = CheckReceivedFleet(*records, names)) return fail(*why);
    for (const auto& go : listShipRed) {
        ShipShipBattle* s = ShipShipBattle::Of(go.get());
        if (!s) continue;
        auto it = std::find_if(records->begin(), records->end(), [&go](const SerializedShipData& r) { return r.name == go->name(); });
        if (it == records->end()) continue;
        std::vector<Cell> cells;
        for (const SerializedCell& c : it->listCell) cells.push_back({c.x, c.y});
        s->ChangeListCell(cells);
        s->IsDraged = true;
        go->transform()->SetLocalPosition({it->pos.x, it->pos.y, it->pos.z});
        go->transform()->SetRotation(engine::Quaternion::Euler(it->rot.x, it->rot.y, it->rot.z));
        Contemplator::Log("HandleDataShipComplete!");
    }
    fleetApplied = true;
    return true;
}

// Looks at direct children only and returns the first with that name, so cell names must be unique
// within a grid. Gives null for a null holder or an unknown name.
engine::GameObject* GridBattleshipOnline::FindChildWithName(engine::Transform* holder, const std::string& name) {
    if (!holder) return nullptr;
    for (engine::Transform* child : holder->children())
        if (child->gameObject()->name() == name) return child->gameObject();
    return nullptr;
}

// Finds the named cell on the own blue grid, then plays the shot or queues it. It also queues when
// other shots are already waiting, even if the board is still, so shots are played in the order
// they came.
void GridBattleshipOnline::ReceiveShot(const std::string& cellName) {
    engine::GameObject* cellGo = FindChildWithName(listCell.get(), cellName);
    if (!cellGo) {
        Contemplator::Log("BattleShip: a shot at " + Online::Excerpt(cellName) + ", no such cell: dropped", LogTypes::WARNING);
        return;
    }
    // a shot that arrives before this side's attack phase has begun waits for it, like one that
    // arrives while a shell flies: dropping it would lose it for good (it was acknowledged)
    if (!attackBegun_ || AnyShellFlying() || shotsInPlay_ > 0 || !pendingShots_.empty()) {
        if (pendingShots_.size() >= kMaxPendingShots) {
            Contemplator::Log("BattleShip: more shots waiting than the grid has cells: dropped", LogTypes::WARNING);
            return;
        }
        // The turn is not tested yet: a shot ahead of this one may still change it, so
        // PlayReceivedShot judges it when it is played.
        pendingShots_.emplace_back(cellGo);
        return;
    }
    PlayReceivedShot(cellGo);
}

void GridBattleshipOnline::PlayReceivedShot(engine::GameObject* cellGo) {
    if (!attackBegun_ || isPlayer1sTurn) {
        Contemplator::Log("BattleShip: a shot outside the opponent's turn: dropped", LogTypes::WARNING);
        return;
    }
    auto* c = cellGo->GetComponent<CellShipBattle>();
    if (!c) return;
    // True only while the click below runs, which marks that click as the opponent's shot and not
    // a local tap.
    playingReceived_ = true;
    c->OnClickCell(cellGo);
    playingReceived_ = false;
    Contemplator::Log("OnClickCell!");
}

// Sends the fired cell's name and keeps watch until it is acknowledged. shotSeq_ holds the number
// of the shot still unanswered, and 0 means that none is.
void GridBattleshipOnline::HandleDataFireToSocket(engine::GameObject* cellGo) {
    if (!cellGo) return;
    // the substitute's room hears nothing, so nothing waits for an answer there
    if (room.isFakeOnline || !SocketManagerVexa::Instances()->socket) return;
    isWaittingResponseSocket = true;
    engine::Ref<GridBattleshipOnline> self(this);
    const int seq = room.Send({{"base64DataCell", cellGo->name()}}, [self](bool ok) {
        if (self) self->OnShotAck(ok);
    });
    shotSeq_ = seq;
    if (seq == 0) {
        isWaittingResponseSocket = false;
        return;
    }
    // Every sending gets a fresh attempt number, which makes any timer still running for an
    // earlier sending harmless.
    WatchShot(++shotAttempt_);
}

void GridBattleshipOnline::OnShotAck(bool ok) {
    // Several sendings of one shot can each be answered; once the first success has set this to 0,
    // later answers change nothing.
    if (shotSeq_ == 0) return;
    if (ok) {
        // any sending of it that got through will do
        isWaittingResponseSocket = false;
        shotSeq_ = 0;
    }
    // a refusal is tried again when the running time-out ends, not at once, so a room that
    // keeps refusing is not flooded
}

// Starts one time-out for one sending. Say attempt 4 is acknowledged and the next shot starts
// attempt 5 before the timer of 4 ends: shotSeq_ is non-zero again, but 4 no longer equals
// shotAttempt_, so the old timer does not resend the new shot early.
void GridBattleshipOnline::WatchShot(int attempt) {
    engine::Ref<GridBattleshipOnline> self(this);
    Orvex::Commons::SetTimeout(this, [self, attempt] {
        if (!self || self->shotSeq_ == 0 || attempt != self->shotAttempt_) return;
        Contemplator::Log("BattleShip: no answer for shot " + std::to_string(self->shotSeq_) + ": resending", LogTypes::WARNING);
        self->ResendShot();
    }, kAckTimeout);
}

// Sends again under the same sequence number and starts a new watch. The cycle ends when an
// acknowledgement clears shotSeq_ or a result is showing.
void GridBattleshipOnline::ResendShot() {
    if (room.isShowedResult || shotSeq_ == 0) return;
    room.Resend(shotSeq_);
    WatchShot(++shotAttempt_);
}

BulletBattleShip* GridBattleshipOnline::ShellOf(bool local) const { return local ? bulletBlue.get() : bulletRed.get(); }

// A local shot is tested against the red fleet and a received one against the own fleet, so each
// device works out the outcome from the ships it holds.
bool GridBattleshipOnline::Hits(bool local, Cell c) const {
    for (const auto& go : local ? listShipRed : listShip)
        if (auto* s = ShipShipBattle::Of(go.get()); s && ShipCovers(s->listCell, c)) return true;
    return false;
}

void GridBattleshipOnline::OnShellLanded(bool) {
    // either shell: after the opponent's miss the local player's turn waits as after its own shot
    isWaitingFire = true;
    engine::Ref<GridBattleshipOnline> self(this);
    Orvex::Commons::SetTimeout(this, [self] { if (self) self->isWaitingFire = false; }, kWaitingFire);
}

// Applies the outcome of a shot by either side. A hit keeps the turn and restarts its countdown,
// and the shot stays counted in shotsInPlay_ until EndTest has looked for a win. A miss releases
// the shot at once and passes the turn: local true makes isPlayer1sTurn false and opens red's
// turn.
void GridBattleshipOnline::OnShotOutcome(bool local, bool hit) {
    engine::Ref<GridBattleshipOnline> self(this);
    if (room.isShowedResult) {
        // With a result already showing the shot is only taken off the count; the floor of 0
        // matters because the end of a match resets the count to 0 outright.
        shotsInPlay_ = std::max(0, shotsInPlay_ - 1);
        return;
    }
    if (hit) {
        Orvex::AudioAgent::PlaySoundIfAllowed(explore);
        if (playWithBot) {
            if (local)
                HandleCallStartCountdownInAttackPhase();
            else
                Orvex::Commons::SetTimeout(this, [self] { if (self) self->HandleTurnRedAttack(); }, kSubstituteAfterHit);
        } else {
            HandleCallStartCountdownInAttackPhase();
        }
        isBlueTurnAttack = local;
        CheckShowShip();
        Orvex::Commons::SetTimeout(this, [self, local] { if (self) self->EndTest(local); }, CellShipBattle::kEndCheckDelay);
        return;
    }
    shotsInPlay_ = std::max(0, shotsInPlay_ - 1);
    Orvex::AudioAgent::PlaySoundIfAllowed(hitWater);
    isPlayer1sTurn = !local;
    isBlueTurnAttack = isPlayer1sTurn;
    if (local)
        HandleTurnRedAttack();
    else
        HandleTurnBlueAttack();
}

// A hit does not change the turn, so the side whose turn it is is also the side whose shots may
// have finished the fleet.
void GridBattleshipOnline::HandleShowResult() { EndTest(isPlayer1sTurn); }

// Tests the fleet that was fired at: red's ships against the shots on the red grid after a local
// hit, the own ones after the opponent's. If ships remain, the shot is released here, which lets
// Update play the next waiting one.
void GridBattleshipOnline::EndTest(bool local) {
    engine::Ref<GridBattleshipOnline> self(this);
    const bool over = local ? AllSunk(FleetCells(false), ShotsOf(false)) : AllSunk(FleetCells(true), ShotsOf(true));
    if (!over) {
        shotsInPlay_ = std::max(0, shotsInPlay_ - 1);
        return;
    }
    // the shot stays "in play" until its result shows, so a departure heard meanwhile waits
    Orvex::Commons::SetTimeout(this, [self, local] {
        if (!self) return;
        if (local)
            self->HandleResultOnline("YOU WIN", "1", "0", true, false);
        else
            self->HandleResultOnline("YOU LOSE", "0", "1", false, true);
        self->shotsInPlay_ = 0;
    }, kResultDelay);
}

void GridBattleshipOnline::HandleResultOnline(const std::string& title, const std::string& blueScore,
                                              const std::string& redScore, bool isActiveBlueCrown, bool isActiveRedCrown) {
    room.HandleResultOnline({title, blueScore, redScore, isActiveBlueCrown, isActiveRedCrown});
}

void GridBattleshipOnline::StopTimers() {
    HideCountdown();
    if (countdownCoroutineAttack) StopCoroutine(countdownCoroutineAttack);
    countdownCoroutineAttack = nullptr;
    if (countdownCoroutine) StopCoroutine(countdownCoroutine);
    countdownCoroutine = nullptr;
    // Waiting shots are thrown away with the timers, so none is played after the result.
    pendingShots_.clear();
}

void GridBattleshipOnline::HideCountdown() {
    if (countdown) countdown->gameObject()->SetActive(false);
}

// Opens the attack once for both kinds of match. The own ships stay on the board but fade to
// kFaintAlpha, the red ones are hidden, and the first turn goes to the side chosen in Start.
void GridBattleshipOnline::SwitchToAttackPhase() {
    if (attackBegun_ || room.isShowedResult) return;
    ShowAttackPanels();
    if (countdown) countdown->gameObject()->SetActive(true);
    if (bgListShipBlue) bgListShipBlue->gameObject()->SetActive(false);
    if (bgListShipRed) bgListShipRed->gameObject()->SetActive(false);
    for (const auto& go : listShip)
        if (auto* sr = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr) engine::DOFade(sr, kFaintAlpha, 0.05f);
    for (const auto& go : listShipRed) SetActive(go, false);
    if (isPlayer1sTurn)
        HandleTurnBlueAttack();
    else
        HandleTurnRedAttack();
}

void GridBattleshipOnline::HandleCallStartCountdownInAttackPhase() {
    if (room.isShowedResult) return;
    // Only one turn countdown runs at a time. Every new turn, and a hit that keeps the turn,
    // replaces it and so starts the full time again.
    if (countdownCoroutineAttack) StopCoroutine(countdownCoroutineAttack);
    countdownCoroutineAttack = StartCoroutine(StartCountdownInAttackPhase(kAttackSeconds));
}

void GridBattleshipOnline::HandleTurnBlueAttack() {
    // Set before the countdown starts, since the countdown picks its banner text and its action at
    // zero from this flag; the assignment after the tint repeats it.
    isPlayer1sTurn = true;
    HandleCallStartCountdownInAttackPhase();
    room.SetOpponentsTurn(false);
    engine::Ref<GridBattleshipOnline> self(this);
    TintTurn(true, [self] {
        if (!self) return;
        self->isAttackPhase = true;
        self->isPlayer1sTurn = true;
        self->isBlueTurnAttack = true;
    });
}

void GridBattleshipOnline::HandleTurnRedAttack() {
    isPlayer1sTurn = false;
    HandleCallStartCountdownInAttackPhase();
    room.SetOpponentsTurn(true);
    engine::Ref<GridBattleshipOnline> self(this);
    TintTurn(false, [self] {
        if (!self) return;
        self->isAttackPhase = true;
        self->isPlayer1sTurn = false;
        self->isBlueTurnAttack = false;
    });
    if (playWithBot)
        Orvex::Commons::SetTimeout(this, [self] {
            // The turn is tested again after the delay, because it may have gone back to the local
            // player meanwhile.
            if (self && !self->isPlayer1sTurn) self->HandldeBotTurnAttack();
        }, engine::Random::Range(kSubstituteMin, kSubstituteMax));
}

// Shows whose turn it is, fades that out, counts the seconds down and then deals with a side that
// did not fire. A new turn or a hit stops this coroutine, so its later parts are reached only when
// no outcome came.
engine::Routine GridBattleshipOnline::StartCountdownInAttackPhase(int seconds) {
    engine::Text* label = countdown.get();
    if (label) {
        label->gameObject()->SetActive(true);
        label->SetText(isPlayer1sTurn ? "Your's Turn" : "Opponent's Turn");
        label->color.a = 1;
    }
    co_await engine::WaitForSeconds{kTurnBannerSeconds};
    if (label) engine::DOFade(label, 0, kBannerFade);
    co_await engine::WaitForSeconds{kBannerFade};
    if (label) {
        // The fade takes as long as the wait before it, so its last step may still be due; without
        // ending it, it could overwrite the alpha set on the next line.
        engine::DOKill(label);
        label->color.a = 1;
        label->SetText(std::to_string(seconds));
    }
    for (int left = seconds - 1; left >= 0; --left) {
        co_await engine::WaitForSeconds{1};
        if (label) label->SetText(std::to_string(left));
    }
    // At zero a random shot is fired for the local player, or for either side when the substitute
    // plays. On a real opponent's turn nothing is fired, because that shot has to come from the
    // other device.
    if (isPlayer1sTurn || playWithBot) HandldeBotTurnAttack();
    // The loop includes both ends. With a kQuitCount of 5 it would wait six seconds, the next wait
    // adds one and the time-out one more, so the opponent would be declared gone eight seconds
    // after zero.
    for (int i = 0; i <= kQuitCount; ++i) {
        co_await engine::WaitForSeconds{1};
        Contemplator::Log(std::to_string(i));
    }
    co_await engine::WaitForSeconds{1};
    if (room.isShowedResult) co_return;
    engine::Ref<GridBattleshipOnline> self(this);
    Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->room.DeclareOpponentQuit();
    }, 1);
}

// Fires for whichever side has the turn, not just the substitute: on the local player's turn the
// target is the red grid, otherwise the own one.
void GridBattleshipOnline::HandldeBotTurnAttack() {
    if (room.isShowedResult || !attackBegun_) return;
    engine::Transform* holder = isPlayer1sTurn ? listCellRed.get() : listCell.get();
    if (holder) FireAtUntriedCell(holder);
}

// Asks the server whether the opponent is online and writes the answer to the log; the match
// itself does not depend on it. Without an access token or an opponent id no request is made.
void GridBattleshipOnline::HandleGetDataOnline() {
    ApiConnector* client = ApiConnector::Instance();
    if (!client->accessTokenApi || idRedPlayer == 0) return;
    RequestFormData data;
    // the opponent's device id is not ours to ask for
    data.uri = ApiConnector::BaseAddress() + "/api/v1/users/" + std::to_string(idRedPlayer) +
               "?fields=id,name,is_online,status,matched_id,room_id";
    data.method = "GET";
    data.AddHeader("AuthorizationApi", client->accessTokenApi);
    data.AddHeader("Accept", "application/json");
    data.callback = [](const engine::HttpResponse& r) {
        if (r.status != 200) {
            Contemplator::Log("Error: " + r.error, LogTypes::ERROR);
            return;
        }
        // With exceptions switched off, a body that is not JSON gives a discarded value, which
        // fails the is_object test below and ends in the logged error.
        const json reply = json::parse(r.body, nullptr, false);
        const json* online = nullptr;
        if (reply.is_object())
            if (auto d = reply.find("data"); d != reply.end() && d->is_object())
                if (auto o = d->find("is_online"); o != d->end() && o->is_number_integer()) online = &*o;
        if (!online) {
            Contemplator::Log("Error: the opponent's status has no is_online", LogTypes::ERROR);
            return;
        }
        const int isOnline = online->get<int>();
        Contemplator::Log("is_online: " + std::to_string(isOnline));
        if (isOnline == 1) Contemplator::Log("User is online.");
    };
    APICenter::Request(this, std::move(data));
}

// Meant to run once per label: the animation leaves the label's alpha at 0, and glyphs made by a
// second run would copy that and be invisible.
void GridBattleshipOnline::HandleAnimationSearching() {
    if (!waitingPopup) return;
    StartCoroutine(AnimateText());
}

engine::Routine GridBattleshipOnline::AnimateText() {
    engine::Text* label = waitingPopup.get();
    if (!label) co_return;
    // one label per character, laid over the text, so each can rise on its own
    engine::Transform* row = label->transform();
    std::vector<engine::RectTransform*> glyphs;
    const std::string text = label->text;
    const float advance = label->fontSize * 0.62f;
    // Centres the row on the label. With a font size of 50 the advance is 31, so five characters
    // start at -62 and sit at -62, -31, 0, 31 and 62.
    const float start = -advance * (static_cast<float>(text.size()) - 1) / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>("Glyph" + std::to_string(i), row);
        auto* rt = static_cast<engine::RectTransform*>(g->transform());
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta({advance * 1.4f, static_cast<float>(label->fontSize) * 1.4f});
        rt->SetAnchoredPosition({start + advance * static_cast<float>(i), 0});
        auto* t = g->AddComponent<engine::Text>();
        t->text = std::string(1, text[i]);
        t->fontSize = label->fontSize;
        t->color = label->color;
        t->alignment = engine::TextAnchor::MiddleCenter;
        t->raycastTarget = false;
        glyphs.push_back(rt);
    }
    // Hides the label itself but keeps it as the glyphs' parent. It has to come after the loop
    // above, which copies the label's colour with its alpha.
    label->color.a = 0;
    // Spreads a pass over about 1.5 seconds: ten characters give a step of 0.15. The lower bound
    // of 1 avoids dividing by zero for an empty text.
    const float wait = 1.5f / static_cast<float>(std::max<size_t>(text.size(), 1));
    bool anyVisible = std::any_of(text.begin(), text.end(), [](char ch) { return !std::isspace(static_cast<unsigned char>(ch)); });
    while (true) {
        // Blank characters are skipped below without waiting, so an empty or all-blank text would
        // make the outer loop spin without ever yielding. This wait keeps the coroutine giving
        // control back.
        if (!anyVisible) {
            co_await engine::WaitForSeconds{1.5f};
            continue;
        }
        for (size_t i = 0; i < glyphs.size(); ++i) {
            if (std::isspace(static_cast<unsigned char>(text[i]))) continue;
            engine::RectTransform* rt = glyphs[i];
            const engine::Vector2 base = rt->anchoredPosition();
            auto seq = engine::DOTween::Sequence();
            seq->Append(engine::DOAnchorPos(rt, base + engine::Vector2{0, 25}, 0.25f))->Append(engine::DOAnchorPos(rt, base, 0.25f));
            seq->SetTarget(rt);
            co_await engine::WaitForSeconds{wait};
        }
    }
}

engine::Color GridBattleshipOnline::HexToColor(const std::string& text) { return GameOverOnline::HexToColor(text); }

}  // namespace MultiplayerGames::SeaBattle
