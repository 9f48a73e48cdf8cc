/*
 * Runs the duel as a chain of delayed steps. After the count-down StartRound brings in a fruit,
 * RequestAKnife hands out a knife, and a press or the computer's timer leads to ThrowCurrent; a
 * hit then asks for the next knife, and a miss ends the round. turnEnded blocks presses from a
 * throw until the next knife is ready. duel_ owns turn and scores, and the public fields are
 * copies refreshed after it changes. The two coroutine fields hold the pending steps so that they
 * can be cancelled or checked.
 */
#include "games/action/knife_thrower/KnifeThrowerLevelController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/knife_thrower/FruitController.h"
#include "games/action/knife_thrower/SceneValues.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/PlayersTurn.h"

namespace MultiplayerGames::KnifeThrower {

namespace {

// The argument true includes inactive children, so a template that is switched off still yields
// its picture.
engine::SpriteRenderer* PictureOf(const engine::Ref<engine::GameObject>& knife) {
    return knife ? knife->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

}  // namespace

void KnifeThrowerLevelController::Start() {
    // The sprites are saved before HandleSkinGame replaces them, as OnDestroy puts them back.
    if (auto* r = PictureOf(blueKnifePrefab)) defaultBlue = r->sprite;
    if (auto* r = PictureOf(redKnifePrefab)) defaultRed = r->sprite;
    // These refer to the same objects, not to copies, so a skin set through them changes the
    // template itself.
    redKnifePrefabTemp = redKnifePrefab;
    blueKnifePrefabTemp = blueKnifePrefab;
    // Has to run before the pools are filled: the copies take whatever sprite the template wears
    // at that moment.
    HandleSkinGame();

    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    Orvex::ObjectPooler::PoolWithinScene(Orvex::PoolTemplate(redKnifePrefabTemp.get()), kRedPool, kKnivesPerPool);
    Orvex::ObjectPooler::PoolWithinScene(Orvex::PoolTemplate(blueKnifePrefabTemp.get()), kBluePool, kKnivesPerPool);
    for (const char* pool : {kRedPool, kBluePool}) {
        for (size_t i = 0; i < Orvex::ObjectPooler::PoolSize(pool); ++i) {
            engine::GameObject* copy = Orvex::ObjectPooler::GetNextGameObject(pool);
            if (auto* knife = copy ? copy->GetComponent<Knife>() : nullptr) {
                // The parent at this point is the pool's holder. It is stored before Reset, which
                // attaches the knife to poolHolder.
                knife->poolHolder = copy->transform()->parent();
                // The seat doesn't matter yet, because RequestAKnife resets the knife again for
                // whoever throws it.
                knife->Reset(Player::PLAYER_2);
            }
        }
    }

    engine::Ref<KnifeThrowerLevelController> self(this);
    UICountDown::StartCountdown([self] {
        GameManager::StartGame(true);
        if (self) self->StartRound();
    });
}

void KnifeThrowerLevelController::OnDestroy() {
    // a replay must not find this game's skins on the templates
    if (auto* r = PictureOf(blueKnifePrefab)) r->sprite = defaultBlue;
    if (auto* r = PictureOf(redKnifePrefab)) r->sprite = defaultRed;
}

void KnifeThrowerLevelController::HandleSkinGame() {
    for (const auto& e : WornSkinsOfActiveScene()) {
        // Slot 0 is blue and slot 1 is red; a skin in another slot is passed over.
        engine::SpriteRenderer* r = e.slot == 0 ? PictureOf(blueKnifePrefabTemp) : e.slot == 1 ? PictureOf(redKnifePrefabTemp) : nullptr;
        if (r) r->sprite = e.sprite;
    }
}

bool KnifeThrowerLevelController::TwoPlayer() const { return GameManager::levelMode == LevelMode::TWO_PLAYER; }

void KnifeThrowerLevelController::StartRound() {
    // EndRound returns early while this handle is set, so it must be emptied or the new round
    // could not end.
    startRoundCoroutine = {};
    StopCoroutine(knifeCoroutine);
    knifeCoroutine = {};
    // The old fruit goes first, since ActivateFruit overwrites currentFruit and nothing would then
    // slide the old one out.
    DeactivateFruit();
    ActivateFruit();
    duel_.StartRound();
    isPlayer1sTurn = duel_.isPlayer1sTurn;
    engine::Ref<KnifeThrowerLevelController> self(this);
    knifeCoroutine = Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->RequestAKnife();
    }, kFirstKnifeDelay);
}

void KnifeThrowerLevelController::DeactivateFruit() {
    if (currentFruit) {
        engine::GameObject* fruit = currentFruit.get();
        // Cleared now so that the next fruit can take the field while this one is still sliding;
        // the callback keeps its own reference.
        currentFruit = nullptr;
        engine::Ref<engine::GameObject> leaving(fruit);
        // the stuck knives slide out with it and go back to their pools as it goes
        engine::DOMove(fruit->transform(), {-kFruitSlideX, 0, 0}, kSlideTime)->OnComplete([leaving] {
            if (!leaving) return;
            if (auto* f = leaving->GetComponent<FruitController>()) f->Deactivate();
            engine::Destroy(leaving.get());
        });
        // Turning stops at once, but the full Deactivate waits for the end of the slide, because
        // it would take the knives off in plain view.
        if (auto* f = fruit->GetComponent<FruitController>()) {
            f->StopCoroutine(f->c);
            if (f->rigidbody) f->rigidbody->SetAngularVelocity(0);
        }
    }
    // After a miss this is the knife that missed. It isn't a child of the fruit, so it needs a
    // slide of its own and is then just switched off for reuse.
    if (currentKnife) {
        Knife* knife = currentKnife.get();
        currentKnife = nullptr;
        engine::Ref<Knife> leaving(knife);
        engine::DOMoveX(knife->transform(), -kFruitSlideX, kSlideTime)->OnComplete([leaving] {
            if (leaving) leaving->gameObject()->SetActive(false);
        });
    }
}

void KnifeThrowerLevelController::ActivateFruit() {
    if (fruits.empty()) {
        engine::Log::Error("KnifeThrower: no fruit to play with");
        return;
    }
    const engine::Prefab& pick = fruits[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fruits.size())))];
    engine::GameObject* fruit = engine::Instantiate(pick, {0, 0, 0}, engine::Quaternion::identity(), transform());
    if (!fruit) return;
    currentFruit = fruit;
    if (auto* f = fruit->GetComponent<FruitController>()) f->Activate();
    fruit->SetActive(true);
    // Enters from the side opposite to the one the old fruit leaves by, and in the same time, so
    // the two move as one.
    fruit->transform()->SetPosition({kFruitSlideX, 0, 0});
    engine::DOMove(fruit->transform(), {0, 0, 0}, kSlideTime);
}

void KnifeThrowerLevelController::RequestAKnife() {
    knifeCoroutine = {};
    const bool blue = isPlayer1sTurn;
    engine::GameObject* copy = Orvex::ObjectPooler::GetNextGameObject(blue ? kBluePool : kRedPool);
    Knife* knife = copy ? copy->GetComponent<Knife>() : nullptr;
    if (!knife) {
        engine::Log::Error("KnifeThrower: the knife pool is empty");
        return;
    }
    ++knivesHandedOut[blue ? 0 : 1];
    copy->SetActive(true);
    currentKnife = knife;
    knife->Reset(blue ? Player::PLAYER_1 : Player::PLAYER_2);
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(blue ? Player::PLAYER_1 : Player::PLAYER_2, true);
    // The computer's throw waits in knifeCoroutine like the other steps, so StartRound and
    // EndRound cancel it too.
    if (!blue && GameManager::levelMode == LevelMode::VS_COMPUTER) {
        engine::Ref<KnifeThrowerLevelController> self(this);
        knifeCoroutine = Orvex::Commons::SetTimeout(this, [self] {
            if (self) self->ComputerThrow();
        }, engine::Random::Range(kComputerDelayMin, kComputerDelayMax));
    }
    // Comes last, so that a press can't throw before the knife is current and in position.
    turnEnded = false;
}

void KnifeThrowerLevelController::Update() {
    if (!GameManager::IsPlaying()) return;
    // A held press arrives here every frame, and turnEnded limits it to one throw per knife. The
    // mouse is read only when there is no touch, so a touch also reported as a mouse press isn't
    // handled twice.
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        PointerDown(p.x, p.y);
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 p = engine::Input::mousePosition();
        PointerDown(p.x, p.y);
    }
}

void KnifeThrowerLevelController::PointerDown(float, float y) {
    if (turnEnded) return;
    // Only the height counts. An empty result means that this press throws nothing in the current
    // turn.
    const auto seat = ThrowerAt(y, engine::Screen::height, isPlayer1sTurn, TwoPlayer());
    if (!seat) return;
    ThrowCurrent(*seat == Seat::Blue);
}

void KnifeThrowerLevelController::ThrowCurrent(bool blue) {
    // Set before the knife flies, so the next frame's press finds the turn closed.
    turnEnded = true;
    if (currentKnife) {
        engine::Ref<KnifeThrowerLevelController> self(this);
        // The colour is captured at the throw, because the turn may have passed on by the time a
        // callback runs. For EndRound it names the loser: the one who missed.
        currentKnife->Throw([self, blue] { if (self) self->OnHit(blue); },
                            [self, blue] { if (self) self->EndRound(blue); });
    }
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
}

void KnifeThrowerLevelController::ComputerThrow() {
    knifeCoroutine = {};
    ThrowCurrent(false);
}

void KnifeThrowerLevelController::OnHit(bool) {
    duel_.Hit();
    // Refreshed before the delay starts, since RequestAKnife chooses pool and seat from this copy.
    isPlayer1sTurn = duel_.isPlayer1sTurn;
    engine::Ref<KnifeThrowerLevelController> self(this);
    knifeCoroutine = Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->RequestAKnife();
    }, kNextKnifeDelay);
}

void KnifeThrowerLevelController::EndRound(bool isPlayer1Losing) {
    // A next round already waiting means that this one is settled, and a second call would score
    // it twice.
    if (startRoundCoroutine) return;
    StopCoroutine(knifeCoroutine);
    knifeCoroutine = {};
    // True gives the round to red. At 2 to 2, a miss by blue makes it 2 to 3 and red is the
    // winner; at 1 to 1 there is no winner yet and another round is scheduled.
    const auto winner = duel_.EndRound(isPlayer1Losing);
    player1Score = duel_.player1Score;
    player2Score = duel_.player2Score;
    if (UIScoreboard::instance) {
        UIScoreboard::instance->UpdateScore(Player::PLAYER_1, player1Score);
        UIScoreboard::instance->UpdateScore(Player::PLAYER_2, player2Score);
    }
    // Returns without scheduling a round, so play stops at the result.
    if (winner) {
        GameManager::DeclareGamesWinner(*winner == Seat::Blue ? Player::PLAYER_1 : Player::PLAYER_2, player1Score, player2Score, 0,
                                        0, kResultDelay, false);
        Orvex::AudioAgent::VibrateIfAllowed();
        return;
    }
    engine::Ref<KnifeThrowerLevelController> self(this);
    startRoundCoroutine = Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->StartRound();
    }, kNextRoundDelay);
}

}  // namespace MultiplayerGames::KnifeThrower
