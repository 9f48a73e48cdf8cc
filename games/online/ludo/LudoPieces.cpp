/*
 * Carries a Ludo turn from the die's tumble to a token's landing. A roll yields a face index,
 * which leads either to a pass or to a token move; the token hops cell by cell, the landing cell
 * sends tokens home and restacks the rest, and the manager is then asked to change the turn. The
 * steps meet in the manager returned by Current(), whose flags, such as rollUsed and
 * canMoveOnTurn, say what the current roll still permits. Online, rolls and moves also go out
 * through that manager, while ReplayRoutine plays a face it is given instead of drawing one.
 */
#include "games/online/ludo/LudoPieces.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/online/ludo/LudoGameManager.h"
#include "games/online/ludo/SceneValues.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Ludo {

namespace {

// Null tokens are skipped, so the result can be shorter than the input and its indexes need not
// match the token list.
std::vector<TokenState> StatesOf(const std::vector<engine::Ref<Dice>>& tokens) {
    std::vector<TokenState> out;
    for (const auto& d : tokens)
        if (d) out.push_back(d->State());
    return out;
}

void SetOrder(Dice& d, int order) {
    if (auto* sr = d.gameObject()->GetComponent<engine::SpriteRenderer>()) sr->sortingOrder = order;
}

}  // namespace

// Accepts a null owner and does nothing when the object has no collider, so callers need not check
// either.
void SetTapArea(engine::Component* owner, bool on) {
    if (!owner) return;
    if (auto* c = owner->gameObject()->GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}

// ---- manager ----

LudoManagerBase* LudoManagerBase::Current() {
    // The online manager wins when both instances are set. The result may be null, which is why
    // callers test it, often again after a wait.
    if (onlineInstance_) return onlineInstance_.get();
    return offlineInstance_.get();
}

// Tokens still waiting in base: JumpStartPos takes a token out and GoToSpawnPos puts it back. The
// roll code compares this list's size with kTokensPerColor, so membership has to stay exact.
// DiceColor::None falls to the Blue list.
std::vector<engine::Ref<Dice>>& LudoManagerBase::BaseList(DiceColor c) {
    switch (c) {
        case DiceColor::Red: return listDiceRed;
        case DiceColor::Green: return listDiceGreen;
        case DiceColor::Yellow: return listDiceYellow;
        default: return listDiceBlue;
    }
}

// The colour's tokens wherever they stand, unlike BaseList: leaving base or being sent home does
// not change this list. It feeds the move checks and ResetAllDice.
std::vector<engine::Ref<Dice>>& LudoManagerBase::AllTokens(DiceColor c) {
    switch (c) {
        case DiceColor::Red: return listDiceRedAi;
        case DiceColor::Green: return listDiceGreenAi;
        case DiceColor::Yellow: return listDiceYellowAi;
        default: return listDiceBlueAi;
    }
}

std::vector<TokenState> LudoManagerBase::States(DiceColor c) { return StatesOf(AllTokens(c)); }

// Returns a non-owning pointer to the first die of that colour, or null if there is none.
PlayerDice* LudoManagerBase::DieOf(DiceColor c) const {
    for (const auto& d : listPlayerdice)
        if (d && d->color == c) return d.get();
    return nullptr;
}

// Stops running tweens on the tokens, including the endless pulse of AnimCanSpawn. Call it before
// starting a token's new jump, since it would kill that jump too.
void LudoManagerBase::ResetAllDice() {
    for (DiceColor c : kClockwise)
        for (const auto& d : AllTokens(c))
            if (d) engine::DOKill(d->transform());
}

// ---- cell ----

void Note::Awake() {
    listDice.reserve(4);
    if (listPos.empty())
        for (auto* p : gameObject()->GetComponentsInChildren<PosNote>(true)) listPos.emplace_back(p);
}

// Must run while the manager's color is still the moving side, because StaysOnLanding judges each
// token against the mover. FinishTurn and JumpStartPos therefore call it before OnChangeTurn.
void Note::CheckList() {
    LudoManagerBase* m = LudoManagerBase::Current();
    const DiceColor mover = m ? m->color : DiceColor::None;
    std::vector<engine::Ref<Dice>> stay;
    std::vector<Dice*> home;
    for (const auto& d : listDice) {
        if (!d) continue;
        if (StaysOnLanding(d->State(), mover))
            stay.push_back(d);
        else
            home.push_back(d.get());
    }
    // The list is replaced before anyone is sent home, so the tokens leaving are no longer part of
    // this cell when UpdatePos restacks it.
    listDice = stay;
    for (Dice* d : home) d->GoToSpawnPos();
    UpdatePos();
}

// Drops dead references, scales the tokens for the size of the stack, then after kSlotDelay
// spreads them over the cell's slots.
void Note::UpdatePos() {
    listDice.erase(std::remove_if(listDice.begin(), listDice.end(), [](const auto& d) { return !d; }), listDice.end());
    if (auto scale = StackScale(static_cast<int>(listDice.size())))
        for (const auto& d : listDice) d->transform()->SetLocalScale(engine::Vector3::one() * *scale);
    engine::Ref<Note> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            // Checked again when the timer fires, because tokens may have left during the delay. A
            // lone token stays where it landed; tokens beyond the number of slots also keep their
            // position.
            if (!self || self->listDice.size() < 2) return;
            for (size_t i = 0; i < self->listDice.size() && i < self->listPos.size(); ++i) {
                Dice* d = self->listDice[i].get();
                if (!d || !self->listPos[i]) continue;
                // A tween still running would write its own position over the slot position.
                engine::DOKill(d->transform());
                d->transform()->SetPosition(self->listPos[i]->transform()->position());
            }
        },
        kSlotDelay);
}

// Counts only tokens that FinishTurn has added to listDiceEndGame; the colour wins once
// kTokensPerColor of them are there.
void Note::CheckEndGame(DiceColor c) {
    if (listDiceEndGame.size() < kTokensPerColor) return;
    if (LudoManagerBase* m = LudoManagerBase::Current()) m->ColorWon(c);
}

// ---- token ----

void Dice::Awake() {
    isDiceStart = true;
    // GoToSpawnPos returns the token to this position, so it has to be its base place when Awake
    // runs.
    startPos = transform()->position();
    canMove = false;
    canSpawn = true;
}

void Dice::StartMove(int step) {
    LudoManagerBase* m = LudoManagerBase::Current();
    if (!m) return;
    // the die's own single-token move and the computer can both ask for one roll
    if (hopping_ || m->rollUsed) {
        engine::Log::Info("Ludo: a second move for one roll is ignored (" + gameObject()->name() + ")");
        return;
    }
    // The move is sent before the hop starts, with step as a count of cells, not a face index.
    if (m->IsOnline()) HandleDataPieceToSocket(step);
    HandleMovePieces(step);
}

void Dice::HandleMovePieces(int step) {
    LudoManagerBase* m = LudoManagerBase::Current();
    if (!m || hopping_ || !canMove || step < 1) return;
    // The last cell must be reached exactly. With 57 cells the last index is 56: from pos 53 a
    // step of 3 lands on it, while a step of 4 would give 57 and is not hopped.
    if (pos + step <= static_cast<int>(notes.size()) - 1) {
        m->canMoveOnTurn = false;
        // Claims the roll before the first hop, so a second StartMove for the same roll is turned
        // away.
        m->rollUsed = true;
        StartCoroutine(Hop(step));
        return;
    }
    // never past the home cell: the turn passes only when no token of the colour can move
    if (CheckConditionDice(m->AllTokens(color), step)) m->OnChangeTurn();
}

// Moves one cell per jump and waits for each landing before the next. hopping_ stays true
// throughout and blocks another move of this token.
engine::Routine Dice::Hop(int step) {
    LudoManagerBase* m = LudoManagerBase::Current();
    if (m && m->IsOnline()) m->isMoving = true;
    hopping_ = true;
    isDiceStart = false;
    canMove = false;
    canSpawn = false;
    // The token leaves its old cell first, so the delayed slot placement there cannot pull it back
    // in mid-hop.
    if (Note* from = notes[static_cast<size_t>(pos)].get()) {
        auto& list = from->listDice;
        list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& d) { return d.get() == this; }),
                   list.end());
        from->UpdatePos();
    }
    SetOrder(*this, SceneValues::kHoppingTokenOrder);
    for (int i = 0; i < step; ++i) {
        // pos advances before each jump: from pos 10 a step of 3 visits 11, 12 and 13. A null cell
        // is counted without a jump.
        ++pos;
        canJump = false;
        if (LudoManagerBase* now = LudoManagerBase::Current()) Orvex::AudioAgent::PlaySoundIfAllowed(now->diceJump);
        Note* to = notes[static_cast<size_t>(pos)].get();
        engine::Ref<Dice> self(this);
        auto landed = [self] {
            if (self) self->canJump = true;
        };
        // Landing is signalled on kill as well as on completion; otherwise a DOKill from elsewhere
        // would leave the loop below waiting forever.
        if (to)
            engine::DOJump(transform(), to->transform()->position(), jumPower, 1, kHopTime)->OnComplete(landed)->OnKill(landed);
        else
            canJump = true;
        while (!canJump) co_await engine::NextFrame{};
    }
    SetOrder(*this, SceneValues::kTokenOrder);
    hopping_ = false;
    FinishTurn();
}

// Settles the landing in a fixed order: stop tweens, join the cell, send tokens home, change the
// turn, then handle the home cell.
void Dice::FinishTurn() {
    LudoManagerBase* m = LudoManagerBase::Current();
    if (!m) return;
    if (m->IsOnline()) m->isMoving = false;
    m->ResetAllDice();
    Note* note = notes[static_cast<size_t>(pos)].get();
    if (!note) return;
    note->listDice.emplace_back(this);
    note->CheckList();
    m->canMoveOnTurn = false;
    m->OnChangeTurn();
    if (!note->isNoteEnd) {
        canMove = true;
        return;
    }
    // A token on the end cell keeps canMove false and is not offered for later rolls. It is
    // counted before CheckEndGame so that the last arrival completes the set.
    note->listDiceEndGame.emplace_back(this);
    canMove = false;
    Orvex::AudioAgent::PlaySoundIfAllowed(m->ting);
    note->CheckEndGame(color);
}

// Brings a base token onto cell 0 and uses up the roll. The message carries kBringOutStep in place
// of a cell count, and a token whose canSpawn is false is ignored.
void Dice::JumpStartPos() {
    LudoManagerBase* m = LudoManagerBase::Current();
    if (!m || !canSpawn || notes.empty() || !notes.front()) return;
    if (m->IsOnline()) HandleDataPieceToSocket(kBringOutStep);
    isDiceStart = true;
    m->ResetAllDice();
    engine::DOJump(transform(), notes.front()->transform()->position(), jumPower, 1, kHopTime);
    Orvex::AudioAgent::PlaySoundIfAllowed(m->diceRoll);
    canMove = true;
    canSpawn = false;
    auto& base = m->BaseList(color);
    base.erase(std::remove_if(base.begin(), base.end(), [this](const auto& d) { return d.get() == this; }), base.end());
    pos = 0;
    notes.front()->listDice.emplace_back(this);
    notes.front()->CheckList();
    m->canMoveOnTurn = false;
    m->rollUsed = true;
    m->OnChangeTurn();
}

void Dice::GoToSpawnPos() {
    LudoManagerBase* m = LudoManagerBase::Current();
    isDiceStart = true;
    engine::DOKill(transform());
    engine::DOJump(transform(), startPos, jumPower, 1, kHopTime);
    if (m) {
        auto& base = m->BaseList(color);
        // Guards against a duplicate entry, which would make the base look full too early and pass
        // turns wrongly.
        if (std::none_of(base.begin(), base.end(), [this](const auto& d) { return d.get() == this; }))
            base.emplace_back(this);
    }
    engine::DOScale(transform(), SceneValues::kTokenBaseScale, kHopTime);
    pos = 0;
    canMove = false;
    canSpawn = true;
    if (m) Orvex::AudioAgent::PlaySoundIfAllowed(m->diceRoll);
}

bool Dice::CheckConditionDice(const std::vector<engine::Ref<Dice>>& tokens, int step) {
    return Ludo::CheckConditionDice(StatesOf(tokens), step);
}

// The pulse loops until something kills the transform's tweens; setting the transform as target is
// what lets DOKill find the sequence.
void Dice::AnimCanSpawn(bool isStart) {
    if (!isStart) return;
    engine::Transform* t = transform();
    auto pulse = engine::DOTween::Sequence();
    pulse->Append(engine::DOScale(t, kPulseHigh, kPulseTime));
    pulse->Append(engine::DOScale(t, SceneValues::kTokenBaseScale, kPulseTime));
    pulse->SetLoops(-1, engine::LoopType::Restart);
    pulse->SetTarget(t);
}

void Dice::HandleDataPieceToSocket(int step) {
    if (LudoManagerBase* m = LudoManagerBase::Current()) m->SendMove(*this, step);
}

// ---- die ----

void PlayerDice::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    if (animator) animator->SetEnabled(false);
}

// An index outside the sprite list leaves the current picture unchanged.
void PlayerDice::ShowFace(int face) {
    if (diceSpr && face >= 0 && face < static_cast<int>(listDice.size()))
        diceSpr->sprite = listDice[static_cast<size_t>(face)];
}

void PlayerDice::ShowTumbleFace(int k) {
    // Strides through the sprites so that neighbouring frames differ: with six sprites, k = 0, 1,
    // 2, 3 shows faces 1, 5, 3, 1.
    if (!listDice.empty()) ShowFace((k * 4 + 1) % static_cast<int>(listDice.size()));
}

void PlayerDice::RollDice() {
    LudoManagerBase* m = LudoManagerBase::Current();
    if (!m) return;
    if (m->IsOnline()) m->OnRollStarted(*this);
    ++m->rollsSeen;
    if (animator) animator->SetEnabled(true);
    // The routine needs an active object, so an inactive die stops here, after the roll has been
    // counted.
    if (!gameObject()->activeInHierarchy()) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(m->diceRoll);
    StartCoroutine(RollRoutine());
}

engine::Routine PlayerDice::RollRoutine() {
    rolling_ = true;
    if (animator) animator->Play(kRollState, -1, 0);
    // Real time, so the length of the tumble does not depend on the time scale.
    co_await engine::WaitForSecondsRealtime{clipLength + 0.1f};
    if (animator) animator->SetEnabled(false);
    const int faces = std::max(1, static_cast<int>(listDice.size()));
    int r = engine::Random::Range(0, faces);
    // Queued faces replace the random one, front first, and are clamped to the sprite range: with
    // six sprites a queued 9 becomes 5.
    if (!nextFaces.empty()) {
        r = std::clamp(nextFaces.front(), 0, faces - 1);
        nextFaces.pop_front();
    }
    LudoManagerBase* m = LudoManagerBase::Current();
    rolling_ = false;
    if (!m) co_return;
    if (m->IsOnline()) m->SendRoll(*this, r);
    ShowFace(r);
    engine::Log::Info(gameObject()->name() + " " + std::to_string(r));
    step = r;
    if (!m->IsOnline() && !ludoManager) ludoManager = m;
    // r is a zero-based face and diceCount the pips: face 3 means 4 cells.
    m->diceCount = r + 1;
    // Opens the new roll for one move; HandleMovePieces and JumpStartPos close it again.
    m->rollUsed = false;
    const float w = m->PassDelay();
    // With the whole colour in base, only the top face can bring a token out, so faces 0 to 4 pass
    // after a pause that leaves the result visible.
    if (r <= 4 && m->BaseList(m->color).size() == kTokensPerColor) {
        co_await engine::WaitForSeconds{w};
        if (LudoManagerBase* now = LudoManagerBase::Current()) now->OnChangeTurn();
        co_return;
    }
    if (!CheckCanMoveDice(r)) {
        co_await engine::WaitForSeconds{w};
        auto* ai = gameObject()->GetComponent<AIManager>();
        // The computer may already have passed the turn, and changedTurn prevents a second pass. A
        // Blue die passes regardless.
        if (LudoManagerBase* now = LudoManagerBase::Current(); now && ((ai && !ai->changedTurn) || color == DiceColor::Blue))
            now->OnChangeTurn();
        co_return;
    }
    const bool online = m->IsOnline();
    if (online) m->OnRollAllowsMove(*this);
    // On the top face nothing moves by itself here, since the player may choose between a base
    // token and one on the track. Only tokens with canSpawn pulse.
    if (r == kFaces - 1) {
        m->canSpawnStartPos = true;
        for (const auto& d : listBall)
            if (d) d->AnimCanSpawn(d->canSpawn);
        m->canClick = true;
        if (online) m->OnSixMayBringOut(*this);
    } else {
        m->canSpawnStartPos = false;
        std::vector<Dice*> movable;
        for (const auto& d : listBall)
            if (d && d->canMove) movable.push_back(d.get());
        // A lone movable token moves by itself online, and offline only for a non-Blue colour
        // against the computer. canMove does not test the distance; HandleMovePieces does that
        // when the move starts.
        const bool single = movable.size() == 1 &&
                            (online || (GameManager::levelMode == LevelMode::VS_COMPUTER && m->color != DiceColor::Blue));
        if (single) {
            engine::Ref<Dice> token(movable.front());
            if (online) m->OnSingleTokenMoveScheduled(*movable.front());
            // Copied for the timer, which fires after this routine has ended; the Ref lets it
            // notice a token that is gone.
            const int value = r + 1;
            Orvex::Commons::SetTimeout(
                m, [token, value] { if (token) token->StartMove(value); }, 1.5f);
        } else if (online && movable.size() > 1) {
            m->OnTokensMayMove(movable);
        }
    }
    m->canMoveOnTurn = true;
    m->canRoll = false;
    if (animator) animator->SetEnabled(false);
    if (online) m->OnRollResolved(*this);
}

// Besides answering, it sets canRoll when the top face finds no legal move, so calling it has a
// side effect.
bool PlayerDice::CheckCanMoveDice(int face) {
    if (Ludo::CheckCanMoveDice(StatesOf(listBall), face)) return true;
    if (face == kFaces - 1)
        if (LudoManagerBase* m = LudoManagerBase::Current()) m->canRoll = true;
    return false;
}

void PlayerDice::HandleDataFireToSocket() {
    if (LudoManagerBase* m = LudoManagerBase::Current()) m->SendRoll(*this, step);
}

void PlayerDice::HandleCallHandleDiceOnline(int face) { StartCoroutine(ReplayRoutine(face)); }

// Follows RollRoutine with a given face: nothing is drawn or sent, and no token move is scheduled.
engine::Routine PlayerDice::ReplayRoutine(int face) {
    rolling_ = true;
    if (animator) {
        animator->SetEnabled(true);
        animator->Play(kRollState, -1, 0);
    }
    co_await engine::WaitForSecondsRealtime{clipLength + 0.1f};
    if (animator) animator->SetEnabled(false);
    rolling_ = false;
    ShowFace(face);
    engine::Log::Info(gameObject()->name() + " " + std::to_string(face));
    step = face;
    LudoManagerBase* m = LudoManagerBase::Current();
    if (!m) co_return;
    m->diceCount = face + 1;
    // Shorter than the 0.55 s PassDelay of the online manager, so a replayed pass waits less than
    // a rolled one.
    const float w = 0.35f;
    if (face <= 4 && m->BaseList(m->color).size() == kTokensPerColor) {
        co_await engine::WaitForSeconds{w};
        if (LudoManagerBase* now = LudoManagerBase::Current()) now->OnChangeTurn();
        co_return;
    }
    if (!CheckCanMoveDice(face)) {
        co_await engine::WaitForSeconds{w};
        auto* ai = gameObject()->GetComponent<AIManager>();
        if (LudoManagerBase* now = LudoManagerBase::Current(); now && ((ai && !ai->changedTurn) || color == DiceColor::Blue))
            now->OnChangeTurn();
        co_return;
    }
    if (face == kFaces - 1) {
        m->canClick = true;
        m->canSpawnStartPos = true;
        for (const auto& d : listBall)
            if (d) d->AnimCanSpawn(d->canSpawn);
    } else {
        m->canSpawnStartPos = false;
    }
    m->canMoveOnTurn = true;
    m->canRoll = false;
    if (animator) animator->SetEnabled(false);
}

// ---- board ----

void LudoBoard::UpdatePosDice() {
    // Pairs tokens and slots by index and stops at the shorter list; a null token still uses up
    // its slot, so the others keep theirs.
    auto place = [](const std::vector<engine::Ref<Dice>>& tokens, const std::vector<engine::Vector3>& slots) {
        for (size_t i = 0; i < tokens.size() && i < slots.size(); ++i)
            if (tokens[i]) tokens[i]->transform()->SetPosition(slots[i]);
    };
    place(listDiceBlueSpawn, listPosSpawnBlue);
    place(listDiceGreenSpawn, listPosSpawnGreen);
    place(listDiceRedSpawn, listPosSpawnRed);
    place(listDiceYellowSpawn, listPosSpawnYellow);
}

}  // namespace MultiplayerGames::Ludo
