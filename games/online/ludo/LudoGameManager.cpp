/*
 * Runs Ludo turns on one device and holds the tap, pointer and seat helpers that work on any
 * LudoManagerBase. A press goes from Update through TapAt to HandleTap, which starts a roll, a
 * move or a bring-out; OnChangeTurn later picks the next colour and, against the computer, has
 * AIManager roll. The flags canClick, canRoll, canMoveOnTurn and canSpawnStartPos are the gates
 * between these steps. Roll and computer move are tied by timing alone: MoveRoutine reads the face
 * from diceCount after a fixed delay. Delayed callbacks hold a Ref to their owner and test it
 * before use.
 */
#include "games/online/ludo/LudoGameManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/SceneKit.h"

namespace MultiplayerGames::Ludo {

PlayerDice* DieAt(engine::GameObject* list, int child) {
    if (!list || list->transform()->childCount() <= child) return nullptr;
    return list->transform()->GetChild(child)->gameObject()->GetComponent<PlayerDice>();
}

engine::Collider2D* ColliderAtScreen(engine::Vector2 screen) {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera there is no world point to test, so the tap counts as a miss.
    if (!cam) return nullptr;
    const engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return engine::Physics2D::OverlapPoint({world.x, world.y});
}

void PlaceTurnPointer(LudoManagerBase& m) {
    for (const auto& die : m.listPlayerdice) {
        if (!die) continue;
        const bool onTurn = die->color == m.color;
        engine::GameObject* overlay = nullptr;
        // The overlay is the first child of the die's image; a die whose image has no child simply
        // gets no overlay change.
        if (die->imgDice && die->imgDice->transform()->childCount() > 0)
            overlay = die->imgDice->transform()->GetChild(0)->gameObject();
        if (engine::GameObject* hand = die->hand.get()) {
            engine::Transform* t = hand->transform();
            if (onTurn) {
                hand->SetActive(true);
                // The hand returns to posX and its old tween is killed before a new one starts.
                // Otherwise a second call in the same turn would begin in mid-swing and stack
                // another endless loop on the transform.
                t->SetLocalPosition({die->posX, 0, 0});
                engine::DOKill(t);
                engine::DOLocalMoveX(t, die->posX + LudoGameManager::kHandSwing, LudoGameManager::kHandSwingTime)
                    ->SetLoops(-1, engine::LoopType::Yoyo)
                    ->SetEase(engine::Ease::Linear);
            } else {
                // The swing loops without end, so it has to be killed when the hand is hidden.
                engine::DOKill(t);
                hand->SetActive(false);
            }
        }
        if (overlay) overlay->SetActive(!onTurn);
    }
}

bool HandleTap(LudoManagerBase& m, engine::GameObject* hit) {
    if (!hit) return false;
    if (Dice* token = hit->GetComponent<Dice>()) {
        // A refused token ends the tap here; the code does not go on to look for a die on the same
        // object.
        if (token->color != m.color || m.RefusesTapsOf(token->color)) return false;
        if (token->canMove && m.canMoveOnTurn) {
            token->StartMove(m.diceCount);
            return true;
        }
        // Reached only when an ordinary move is not possible. A bring-out needs the token's own
        // canSpawn, position 0 and the manager's permission, and it uses that permission up, so
        // the next one has to wait until the flag is set again.
        if (token->canSpawn && m.canSpawnStartPos && token->pos == 0 && m.canMoveOnTurn) {
            token->JumpStartPos();
            m.canSpawnStartPos = false;
            return true;
        }
        return false;
    }
    PlayerDice* die = hit->GetComponent<PlayerDice>();
    // The collider that was hit may belong to a child of the die, so the parents are searched too.
    if (!die) die = hit->GetComponentInParent<PlayerDice>();
    if (die && die->color == m.color && m.canRoll && !m.RefusesTapsOf(die->color) && !die->IsRolling()) {
        die->RollDice();
        // Further taps on the die do nothing until a turn change sets canRoll again.
        m.canRoll = false;
        return true;
    }
    return false;
}

void ShowSeatDice(LudoManagerBase& m, bool red, bool green, bool yellow) {
    if (m.Player2) m.Player2->gameObject()->SetActive(red);
    if (m.Player3) m.Player3->gameObject()->SetActive(green);
    if (m.Player4) m.Player4->gameObject()->SetActive(yellow);
}

// ---- the one-device manager ----

void LudoGameManager::Awake() {
    Instance = this;
    offlineInstance_ = this;
}

void LudoGameManager::Start() {
    Instance = this;
    offlineInstance_ = this;
    // Children 1 to 3 are the red, green and yellow dice that a mode can hide. Child 0 is not
    // looked up, as Blue plays in every mode. SetLudoMode below needs these three filled, because
    // it skips a null one.
    Player2 = DieAt(listPlayer.get(), 1);
    Player3 = DieAt(listPlayer.get(), 2);
    Player4 = DieAt(listPlayer.get(), 3);
    SetLudoMode();
    engine::sdk::Sdk::Analytics().LogEvent("play_game", {{"ludo", int64_t{1}}});
    engine::Ref<LudoGameManager> self(this);
    UICountDown::StartCountdown([self] {
        if (self) self->BeginPlay();
    });
}

void LudoGameManager::BeginPlay() {
    GameManager::StartGame(true);
    // No token answers a tap before the first roll; only the die is open when play begins.
    canMoveOnTurn = false;
    color = DiceColor::Blue;
    canRoll = true;
    SetHand();
}

void LudoGameManager::SetLudoMode() {
    switch (GameManager::levelMode) {
        // The two-seat modes differ in the opponent: the computer plays Green, a second person
        // plays Red.
        case LevelMode::VS_COMPUTER: ShowSeatDice(*this, false, true, false); break;
        case LevelMode::TWO_PLAYER: ShowSeatDice(*this, true, false, false); break;
        case LevelMode::THREE_PLAYER: ShowSeatDice(*this, true, true, false); break;
        default: ShowSeatDice(*this, true, true, true); break;
    }
}

bool LudoGameManager::RefusesTapsOf(DiceColor c) const {
    // the computer's die and tokens are its own
    return GameManager::levelMode == LevelMode::VS_COMPUTER && c == DiceColor::Green;
}

void LudoGameManager::Update() {
    if (!canClick || !GameManager::IsPlaying()) return;
    if (const auto press = SceneKit::PressedThisFrame()) TapAt(*press);
}

void LudoGameManager::TapAt(engine::Vector2 screen) {
    if (!canClick) return;
    engine::Collider2D* hit = ColliderAtScreen(screen);
    if (!hit) return;
    // The pause starts on any collider that is hit, before it is known whether the tap does
    // anything. A tap that hits nothing has already returned and costs no pause.
    canClick = false;
    engine::Ref<LudoGameManager> self(this);
    Orvex::Commons::SetTimeout(this, [self] { if (self) self->ResetClick(); }, kClickPause);
    HandleTap(*this, hit->gameObject());
}

void LudoGameManager::ResetClick() { canClick = true; }

void LudoGameManager::OnChangeTurn() {
    const LevelMode mode = GameManager::levelMode;
    // Kept because color is overwritten on the next line, while the checks below need the colour
    // that rolled.
    const DiceColor before = color;
    color = NextColor(mode, color, diceCount);
    const std::vector<DiceColor> seats = SeatsOf(mode);
    // A six by a colour seated in this mode allows a bring-out; any other face takes the
    // permission away.
    canSpawnStartPos = diceCount == kSix && std::find(seats.begin(), seats.end(), before) != seats.end();
    // Only the change from Blue to Green starts the computer here. When Green plays on after a
    // six, AIManager schedules its own next roll, and starting it here as well would roll twice.
    if (mode == LevelMode::VS_COMPUTER && before == DiceColor::Blue && color == DiceColor::Green) {
        engine::Ref<LudoGameManager> self(this);
        // Waiting for the end of the frame lets the pointer and canRoll below be set before the
        // computer rolls.
        Orvex::Commons::WaitEndFrame(this, [self] {
            if (!self || !self->Player3 || !GameManager::IsPlaying()) return;
            if (auto* ai = self->Player3->gameObject()->GetComponent<AIManager>()) ai->IE_OnRoll(self->color);
        });
    }
    SetHand();
    canRoll = true;
}

void LudoGameManager::SetHand() { PlaceTurnPointer(*this); }

void LudoGameManager::ColorWon(DiceColor c) {
    switch (c) {
        case DiceColor::Blue: GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, kResultDelay, false); break;
        case DiceColor::Red: GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, kResultDelay, false); break;
        // The result numbers follow the player order, not the dice members: Yellow is PLAYER_3 and
        // Green PLAYER_4, although the green die is held in Player3 and the yellow one in Player4.
        case DiceColor::Yellow: GameManager::DeclareGamesWinner(Player::PLAYER_3, 0, 0, 1, 0, kResultDelay, false); break;
        case DiceColor::Green: GameManager::DeclareGamesWinner(Player::PLAYER_4, 0, 0, 0, 1, kResultDelay, false); break;
        case DiceColor::None: break;
    }
}

// ---- the computer ----

void AIManager::IE_OnRoll(DiceColor c) {
    if (!GameManager::IsPlaying()) return;
    if (auto* die = gameObject()->GetComponent<PlayerDice>()) die->RollDice();
    // Blue gets the roll but no automatic move. For the others the move waits kMoveDelay, 2.5
    // seconds, and diceCount must hold the new face by then.
    if (c == DiceColor::Red || c == DiceColor::Green || c == DiceColor::Yellow) {
        engine::Ref<AIManager> self(this);
        Orvex::Commons::SetTimeout(this, [self, c] { if (self) self->MoveRoutine(c); }, kMoveDelay);
    }
}

void AIManager::MoveRoutine(DiceColor c) {
    LudoManagerBase* m = ludoManager ? static_cast<LudoManagerBase*>(ludoManager.get()) : LudoManagerBase::Current();
    if (!m || !GameManager::IsPlaying()) return;
    const int v = m->diceCount;
    auto& tokens = m->AllTokens(c);
    const ComputerChoice choice =
        ChooseComputerMove(m->States(c), v, true, [](int n) { return engine::Random::Range(0, n); });
    engine::Ref<AIManager> self(this);
    // m is a raw pointer that may be stale when the delay ends, so it is compared with the current
    // manager before it is used.
    auto rollAgain = [self, m] {
        if (self && LudoManagerBase::Current() == m) self->IE_OnRoll(m->color);
    };
    switch (choice.kind) {
        case ComputerChoice::Kind::BringOut: {
            Dice* token = tokens[static_cast<size_t>(choice.token)].get();
            if (!token) return;
            engine::Log::Info("Spawning dice: " + token->gameObject()->name());
            token->JumpStartPos();
            Orvex::Commons::SetTimeout(this, rollAgain, kRollAgainAfterBringOut);
            break;
        }
        case ComputerChoice::Kind::Move:
            if (Dice* token = tokens[static_cast<size_t>(choice.token)].get()) token->StartMove(v);
            // The next roll waits 3.5 seconds after a move, but only 0.5 seconds after a
            // bring-out.
            if (choice.rollsAgainAfter) Orvex::Commons::SetTimeout(this, rollAgain, kRollAgainAfterSix);
            break;
        case ComputerChoice::Kind::PassTurn:
            engine::Log::Info(kNoMoveLog);
            changedTurn = true;
            m->OnChangeTurn();
            Orvex::Commons::SetTimeout(this, [self] { if (self) self->changedTurn = false; }, kChangedTurnClear);
            break;
        case ComputerChoice::Kind::Nothing: break;
    }
}

// ---- scene ----

void LudoScene::Start() {
    engine::Ref<LudoScene> self(this);
    // after every other component's start, so the pause button's own handlers are in place
    Orvex::Commons::WaitEndFrame(this, [self] {
        if (!self || !self->btnPause) return;
        // This drops only the handlers registered by now; one added after this frame would still
        // run.
        self->btnPause->onClick.RemoveAllListeners();
        self->btnPause->onClick.AddListener([] {});
    });
}

}  // namespace MultiplayerGames::Ludo
