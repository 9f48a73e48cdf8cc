/*
 * Runs a two-seat game of cutting food with katanas on a shared table. A tap or the computer's
 * timer starts a swing; the katana's trigger calls Cut, which scores, moves the item to the cut
 * pieces and raises the cut event. ListOfCutFruit then clears the piece, puts a new item on the
 * table and asks ListObject to roll it. The flag isRandomComplete links these steps: it is true
 * only while an item is ready, and Cut clears it so that one item counts once.
 */
#include "games/reflex/katana/FruitMasterManager.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "games/reflex/common/SushiTable.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

namespace {
engine::Animation* KatanaOf(const std::array<engine::Ref<engine::Transform>, 1>& stick) {
    return stick[0] ? stick[0]->GetComponent<engine::Animation>() : nullptr;
}
bool Swinging(const std::array<engine::Ref<engine::Transform>, 1>& stick) {
    engine::Animation* a = KatanaOf(stick);
    return a && a->isPlaying();
}
}  // namespace

void FruitMasterManager::Start() {
    Instances = this;
    // Despite their names these flags are true when a side may act; Block sets one to false for
    // the length of the stun.
    isStunPlayer1 = isStunPlayer2 = isStunPlayer = true;
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    // The game is started before the count-down, so IsPlaying alone does not hold back taps.
    // canGetFood does that, and it turns true when the count-down ends.
    GameManager::StartGame(true);
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    if (playWithBot) {
        // ChoiceAiMove uses both values, so this call comes before the coroutine starts.
        SushiTable::SetStrength(sushiMissingRatio, currentSpeed);
        engine::Ref<FruitMasterManager> self(this);
        StartCoroutine([self]() -> engine::Routine {
            if (self) co_await self->ChoiceAiMove();
        });
    }
    engine::Ref<FruitMasterManager> self(this);
    UICountDown::StartCountdown([self] {
        if (self) self->canGetFood = true;
    });
}

bool FruitMasterManager::CanAct() const { return GameManager::IsPlaying() && canGetFood && !isOver; }

void FruitMasterManager::Update() {
    if ((engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0) && CanAct())
        SushiTable::ForEachPress([this](float x, float y) { RaycastKatana(x, y); });
    if (playWithBot && wailtFood && CanAct()) {
        // The timer keeps running while the computer is stunned. If the delay runs out in that
        // time, the strike comes as soon as isStunPlayer is true again, and a new delay of 1 to 3
        // s is drawn.
        timer += engine::Time::deltaTime;
        if (timer >= delay && isStunPlayer) {
            AiRandomGet();
            delay = engine::Random::Range(1.f, 3.f);
            timer = 0;
        }
    }
}

void FruitMasterManager::RaycastKatana(float x, float y) {
    // each half's tap zone is on the katanas' layer; anything else a ray meets does not count
    const std::optional<float> hitY = SushiTable::HitY(x, y, stickLayer);
    if (!hitY) return;
    // A positive hit height means the upper katana; zero and below mean the lower one.
    if (*hitY > 0) {
        // against the computer the upper katana is the computer's
        if (isStunPlayer1 && !playWithBot) P1Swing();
    } else if (isStunPlayer2) {
        P2Swing();
    }
}

void FruitMasterManager::Swing(engine::Transform* stick, const engine::AnimationClipPtr& fruit, const engine::AnimationClipPtr& bomb) {
    ListObject* items = ListObject::Instances.get();
    // After a cut there is nothing to strike until the next roll, so the swing is dropped rather
    // than kept for later.
    if (!items || !items->isRandomComplete || !stick) return;
    auto* a = stick->GetComponent<engine::Animation>();
    if (!a || a->isPlaying()) return;
    // The clip depends on what lies on the table now, so it has to be set before Play. The score
    // does not come from here but from the trigger the moving katana meets.
    a->clip = ListObject::IsBomb(items->randomIndex) ? bomb : fruit;
    a->Play();
}

void FruitMasterManager::P1Swing() { Swing(p1Stick[0].get(), katanaBlue, katanaBlueBomb); }
void FruitMasterManager::P2Swing() { Swing(p2Stick[0].get(), katanaRed, katanaRedBomb); }

// In a game against the computer the upper side is held back through isStunPlayer, the flag Update
// and ChoiceAiMove check before a strike. The chosen member is kept as a pointer, so the timeout
// gives back the same flag it took.
void FruitMasterManager::Block(bool player1) {
    // the side that cut the bomb waits: its taps, or the computer's strikes
    bool FruitMasterManager::*flag = player1 ? (playWithBot ? &FruitMasterManager::isStunPlayer : &FruitMasterManager::isStunPlayer1)
                                             : &FruitMasterManager::isStunPlayer2;
    this->*flag = false;
    engine::Ref<FruitMasterManager> self(this);
    Orvex::Commons::SetTimeout(this, [self, flag] {
        if (self) self.get()->*flag = true;
    }, kStunSeconds);
}

void FruitMasterManager::Cut(engine::GameObject* item, bool byPlayer1) {
    ListObject* items = ListObject::Instances.get();
    if (!item || !items || !items->isRandomComplete) return;
    const bool fruit = item->CompareTag("Fruit");
    if (!fruit && !item->CompareTag("block")) return;
    // The flag and the tag are both changed before anything else happens, so a second trigger on
    // the same item returns at the checks above and cannot score again.
    items->isRandomComplete = false;
    item->SetTag("Untagged");
    const Player seat = byPlayer1 ? Player::PLAYER_1 : Player::PLAYER_2;
    engine::Ref<FruitMasterManager> self(this);
    // The score is read when the timeout fires, not when it is set, so the board shows the latest
    // value even if it has changed in between. The bomb effect, if there is one, is hidden at the
    // same moment.
    auto writeLater = [this, self, seat, byPlayer1](engine::Ref<engine::GameObject> effect) {
        Orvex::Commons::SetTimeout(this, [self, seat, byPlayer1, effect] {
            if (!self) return;
            if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(seat, byPlayer1 ? self->p1Score : self->p2Score);
            if (effect) effect->SetActive(false);
        }, kScoreDelay);
    };
    if (fruit) {
        Orvex::AudioAgent::PlaySoundIfAllowed(audioSource.get());
        // The item must be under listOfCutFruit before RaiseCutFruit is called, because OnCut
        // returns at once when its holder has no children.
        if (listOfCutFruit) item->transform()->SetParent(listOfCutFruit.get(), true);
        if (auto* f = item->GetComponent<Fruit>()) f->ShowCut(items->randomIndex, byPlayer1);
        const int score = byPlayer1 ? ++p1Score : ++p2Score;
        writeLater(nullptr);
        if (score < winScore) {
            ListOfCutFruit::RaiseCutFruit();
            ShakeCamera();
            return;
        }
        GameManager::DeclareGamesWinner(seat, p1Score, p2Score, 0, 0, -1, false);
        Orvex::AudioAgent::VibrateIfAllowed();
        // From here CanAct and AiRandomGet refuse further strikes. The cut event is still raised
        // below, so the last piece is cleared like the others.
        isOver = true;
        StopTable();
        ListOfCutFruit::RaiseCutFruit();
        ShakeCamera();
        return;
    }
    Block(byPlayer1);
    Orvex::AudioAgent::PlaySoundIfAllowed(failAudio.get());
    // The effects of both sides are taken from the component on the upper katana, so without that
    // stick neither side shows one.
    auto* katana = p1Stick[0] ? p1Stick[0]->gameObject()->GetComponentInChildren<KatanaFruitMaster>() : nullptr;
    engine::Ref<engine::GameObject> effect = katana ? (byPlayer1 ? katana->efPlayer1 : katana->efPlayer2) : nullptr;
    if (effect) effect->SetActive(true);
    if (listOfCutFruit) item->transform()->SetParent(listOfCutFruit.get(), true);
    int& score = byPlayer1 ? p1Score : p2Score;
    // A bomb costs one point but never goes below zero: 3 becomes 2, and 0 stays 0.
    score = std::max(0, score - 1);
    writeLater(effect);
    ListOfCutFruit::RaiseCutFruit();
}

void FruitMasterManager::ShakeCamera() { SushiTable::ShakeCamera(shakeTween, this); }

void FruitMasterManager::StopTable() {
    if (spinTable) engine::DOKill(spinTable.get());
}

void FruitMasterManager::SetRandomDelay() { delay = engine::Random::Range(1.f, 3.f); }

engine::Routine FruitMasterManager::ChoiceAiMove() {
    engine::Ref<FruitMasterManager> self(this);
    co_await engine::WaitForSeconds{engine::Random::Range(minSpeed, currentSpeed)};
    if (!self) co_return;
    // The draw picks between one strike now and the repeated strikes in Update, which wait for
    // wailtFood.
    if (Orvex::Supporter::RandomBool(self->sushiMissingRatio)) {
        if (self->isStunPlayer) self->AiRandomGet();
    } else {
        self->wailtFood = true;
    }
}

void FruitMasterManager::AiRandomGet() {
    ListObject* items = ListObject::Instances.get();
    if (isOver || !items || !items->isRandomComplete) return;
    // The integer range leaves out its upper end, so this draws 1 or 2 and the computer leaves a
    // bomb alone about half the time.
    if (ListObject::IsBomb(items->randomIndex) && engine::Random::Range(1, 3) == 1) return;
    if (Swinging(p1Stick)) return;
    Swing(p1Stick[0].get(), katanaBlue, katanaBlueBomb);
}

// ---- the items ----

void ListObject::Start() {
    Instances = this;
    Roll();
}

void ListObject::Update() {
    // An item left uncut changes by itself once timeThreshold has passed. RollNow resets the clock
    // too, so a fresh item gets its full time.
    timeSinceLastChange += engine::Time::deltaTime;
    if (timeSinceLastChange >= timeThreshold) {
        Roll();
        timeSinceLastChange = 0;
    }
}

void ListObject::Roll() {
    engine::Ref<ListObject> self(this);
    // The roll waits for the next frame, so a caller such as Clear can add an item and ask for its
    // roll in one go.
    Orvex::LWatcher::ScheduleNextFrame([self] {
        if (self) self->RollNow();
    });
}

void ListObject::RollNow() {
    if (transform()->childCount() == 0 || sprites.empty()) return;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* item = transform()->GetChild(i);
        int index = randomIndex;
        // Drawing again until the index differs keeps the same picture from coming twice in a row:
        // after 2 with four sprites, only 0, 1 or 3 can follow. With a single sprite the loop
        // would never end, hence the other branch.
        if (sprites.size() > 1)
            while (index == randomIndex) index = engine::Random::Range(0, static_cast<int>(sprites.size()));
        else
            index = 0;
        randomIndex = index;
        engine::Transform* picture = item->childCount() > 0 ? item->GetChild(0) : item;
        if (auto* sr = picture->GetComponent<engine::SpriteRenderer>()) sr->sprite = sprites[static_cast<size_t>(index)];
        isSpwanBomb = IsBomb(index);
        // Cut reads this tag to tell fruit from bomb, so it is set together with the picture. With
        // several children, randomIndex keeps the value of the last one.
        item->gameObject()->SetTag(isSpwanBomb ? "block" : "Fruit");
    }
    isRandomComplete = true;
    timeSinceLastChange = 0;
}

// ---- the cut pieces ----

void ListOfCutFruit::RaiseCutFruit() {
    // The calls go through a copy, so a handler that adds or clears handlers does not disturb the
    // loop.
    const auto handlers = onCutFruit;
    for (const auto& h : handlers)
        if (h) h();
}

void ListOfCutFruit::OnEnable() {
    engine::Ref<ListOfCutFruit> self(this);
    onCutFruit.push_back([self] {
        if (self) self->OnCut();
    });
}

void ListOfCutFruit::OnDisable() {
    // handlers of gone holders do nothing; drop them all with the last one
    onCutFruit.clear();
}

void ListOfCutFruit::OnCut() {
    // One piece is cleared at a time; a cut raised while Clear still waits to destroy the last
    // piece is ignored.
    if (transform()->childCount() == 0 || isWaitingDestroy) return;
    isWaitingDestroy = true;
    ListObject* items = ListObject::Instances.get();
    // Without a ListObject the index is -1 and the picture stays as it is. Indices from 3 up keep
    // theirs as well, but the piece is still cleared.
    const int index = items ? items->randomIndex : -1;
    if (index >= 0 && index < 3 && index < static_cast<int>(sprites.size())) {
        engine::Transform* piece = transform()->GetChild(0);
        engine::Transform* picture = piece->childCount() > 0 ? piece->GetChild(0) : piece;
        if (auto* sr = picture->GetComponent<engine::SpriteRenderer>()) sr->sprite = sprites[static_cast<size_t>(index)];
    }
    StartCoroutine(Clear());
}

engine::Routine ListOfCutFruit::Clear() {
    engine::Ref<ListOfCutFruit> self(this);
    // The piece stays for 0.5 s, and the next item follows 2 to 3.5 s later, so about 2.5 to 4 s
    // after the cut. The holder is tested again after each wait because it may be gone by then.
    co_await engine::WaitForSeconds{0.5f};
    if (!self) co_return;
    if (self->transform()->childCount() > 0) engine::Destroy(self->transform()->GetChild(0)->gameObject());
    self->isWaitingDestroy = false;
    co_await engine::WaitForSeconds{engine::Random::Range(2.f, 3.5f)};
    if (!self || !self->itemHolder) co_return;
    engine::Instantiate(self->fruitOrBomb, self->itemHolder.get());
    // This roll gives the new item its picture and tag and sets isRandomComplete, which lets
    // katanas swing again.
    if (ListObject::Instances) ListObject::Instances->Roll();
}

// ---- katanas and fruit ----

void KatanaFruitMaster::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !FruitMasterManager::Instances) return;
    // The katana does not judge what it met; Cut ignores objects that are tagged neither "Fruit"
    // nor "block".
    FruitMasterManager::Instances->Cut(other->gameObject(), isPlayer1);
}

void Fruit::ShowCut(int index, bool byPlayer1) {
    engine::Transform* picture = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (picture && index >= 0 && index < static_cast<int>(sprites.size()))
        if (auto* sr = picture->GetComponent<engine::SpriteRenderer>()) sr->sprite = sprites[static_cast<size_t>(index)];
    if (!flyFruit) return;
    flyFruit->SetActive(true);
    // The sign sends the flying half away from the cutter: down for the upper player, up for the
    // lower one, by 4.1 to 8.2 units in local space.
    const float r = byPlayer1 ? -engine::Random::Range(4.1f, 8.2f) : engine::Random::Range(4.1f, 8.2f);
    engine::DOLocalMoveY(flyFruit->transform(), r, 0.2f);
    engine::DOLocalRotate(flyFruit->transform(), {0, 0, static_cast<float>(engine::Random::RangeInclusive(0, 359))}, 0.2f);
}

}  // namespace MultiplayerGames
