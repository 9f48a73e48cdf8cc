/*
 * Moves one frog and reports what it eats. A button press reaches OnScreenClick, which runs the
 * stored act; the level manager sets that act, decides where the leap goes and calls JumpToLentil
 * or JumpAndSink. Both refuse while a leap is under way or the game isn't playing, and then
 * actOnComplete is not called. In a leap the frog has no parent; landing makes it a child of the
 * pad, so that the pad's spin turns it.
 */
#include "games/action/frogs_fight/Fighter.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/frogs_fight/Dragonfly.h"
#include "games/action/frogs_fight/FrogsFightLM.h"
#include "games/action/frogs_fight/Lentil.h"
#include "games/action/frogs_fight/SceneValues.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/PlayingCanvas.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames::FrogsFight {

void Fighter::Awake() {
    // Only empty references are looked up, so ones set beforehand stay.
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    engine::Ref<Fighter> self(this);
    listener_ = PlayingCanvas::onClick.AddListener([self](bool isBlue) {
        if (self) self->OnScreenClick(isBlue);
    });
}

void Fighter::OnDestroy() {
    if (listener_ >= 0) PlayingCanvas::onClick.RemoveListener(listener_);
    listener_ = -1;
}

void Fighter::SetJumping(bool v) {
    // Only the change from resting to leaping switches the button off. Landing doesn't bring it
    // back: a leap takes 0.3 s, the button's timer 2 s.
    if (v && !jumping_) {
        PlayingCanvas* canvas = PlayingCanvas::Instances.get();
        UIPauseButton* pause = canvas ? canvas->GetComponentInChildren<UIPauseButton>(true) : nullptr;
        if (engine::Button* button = pause ? pause->GetComponent<engine::Button>() : nullptr) {
            button->SetEnabled(false);
            // the profile outlives the scene, so its timer may fire after the button is gone
            engine::Ref<engine::Button> weak(button);
            engine::Component* owner = GameHManager::Instances ? static_cast<engine::Component*>(GameHManager::Instances.get()) : this;
            Orvex::Commons::SetTimeout(owner, [weak] {
                if (weak) weak->SetEnabled(true);
            }, kPauseOffTime);
        }
    }
    jumping_ = v;
}

void Fighter::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(kBaitTag)) return;
    // Whether the frog is jumping isn't tested, so it also eats what it touches in mid-leap.
    if (Dragonfly* fly = other->GetComponentInParent<Dragonfly>()) fly->Deactivate();
    if (FrogsFightLM* lm = FrogsFightLM::instance.get()) lm->IncreaseScore(isPlayer2);
}

void Fighter::JumpToLentil(engine::GameObject* newHome, std::function<void()> actOnComplete) {
    if (!newHome || jumping_ || !GameManager::IsPlaying()) return;
    SetJumping(true);
    // Leaving the pad with the world pose kept stops the pad's spin from dragging the frog off its
    // line.
    transform()->SetParent(nullptr, true);
    Orvex::AudioAgent::PlaySoundIfAllowed(jumpSound);
    const engine::Vector3 to = newHome->transform()->position();
    transform()->SetEulerAngles({0, 0, GameSupporter::ZRotate(to - transform()->position(), 0)});
    if (Lentil* pad = newHome->GetComponent<Lentil>()) pad->Animate();
    engine::Ref<Fighter> self(this);
    engine::Ref<engine::GameObject> home(newHome);
    engine::DOMove(transform(), to, kLeapTime)->OnComplete([self, home, actOnComplete = std::move(actOnComplete)] {
        if (!self) return;
        if (home) self->transform()->SetParent(home->transform(), true);
        // The frog is on its pad and no longer jumping before the callback runs, so whatever the
        // callback starts finds it landed.
        self->SetJumping(false);
        if (actOnComplete) actOnComplete();
    });
    if (animator) animator->Play(kJumpState, -1, 0);
}

void Fighter::JumpAndSink(engine::Vector3 direction, std::function<void()> actOnComplete) {
    if (jumping_ || !GameManager::IsPlaying()) return;
    SetJumping(true);
    transform()->SetParent(nullptr, true);
    Orvex::AudioAgent::PlaySoundIfAllowed(jumpSound);
    // Normalizing makes the distance independent of the direction's length: {0, 3, 0} carries the
    // frog 1.5 units up. The timer below, not this tween, ends the leap.
    engine::DOMove(transform(), transform()->position() + direction.normalized() * kFallLength, kLeapTime);
    if (animator) animator->Play(kJumpState, -1, 0);
    engine::Ref<Fighter> self(this);
    Orvex::Commons::SetTimeout(this, [self, actOnComplete = std::move(actOnComplete)] {
        if (!self) return;
        self->Sink();
        self->SetJumping(false);
        if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(self->transform()->position(), 0, -1);
        if (actOnComplete) actOnComplete();
    }, kLeapTime);
}

// Leaves the frog transparent and at scale 0; FrogsFightLM::ResetFrog puts both back.
void Fighter::Sink() {
    Orvex::AudioAgent::PlaySoundIfAllowed(sinkSound);
    if (spriteRenderer) engine::DOColor(spriteRenderer.get(), {1, 1, 1, 0}, kSinkTime);
    engine::DOScale(transform(), 0.f, kSinkTime);
}

void Fighter::OnScreenClick(bool isBlue) {
    // The blue button belongs to the frog whose isPlayer2 is false, so equal flags mean the press
    // was for the other frog. Against the computer red is given no act, and its button does
    // nothing.
    if (isBlue == isPlayer2) return;
    if (act) act();
}

}  // namespace MultiplayerGames::FrogsFight
