/*
 * Finds the hand's sprite and particles once in Awake, then plays the reveal as chained tweens on
 * its own transform. Animate works from the resting place stored in home_, and the sprite methods
 * do nothing if no "Hand" renderer was found.
 */
#include "games/reflex/rock_paper_scissors/HandController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/utils/TransformUtility.h"
#include "games/reflex/rock_paper_scissors/rules/RoundRules.h"

namespace MultiplayerGames::RockPaperScissors {

void HandController::Awake() {
    if (engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Hand", true))
        hand_ = t->gameObject()->GetComponent<engine::SpriteRenderer>();
    for (int i = 0; i < transform()->childCount() && !particles_; ++i)
        particles_ = transform()->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>();
    // Taken once, before any tween, so repeated reveals cannot make the hand drift.
    home_ = transform()->position();
}

void HandController::Animate(int selection) {
    engine::Transform* t = transform();
    // Stops leftover tweens before the reset below; otherwise they could pull the hand away again.
    engine::DOKill(t);
    t->SetPosition(home_);
    t->SetLocalScale(engine::Vector3::one());
    engine::Ref<HandController> self(this);
    engine::DOScale(t, kGrowScale, kGrowSeconds)->OnComplete([self] {
        if (self) engine::DOScale(self->transform(), 1, kGrowSeconds);
    });
    // The sign appears at 0.8 s, at full reach; the hand waits 2.2 s and is home again at about
    // 3.8 s.
    engine::DOMove(t, home_ + t->up() * kReach, kReachSeconds)->OnComplete([self, selection] {
        if (!self) return;
        self->ChangeSprite(selection);
        engine::DOMove(self->transform(), self->home_, kReachSeconds)->SetDelay(kShowSeconds);
    });
}

void HandController::ChangeSprite(int selection) {
    engine::SpriteRenderer* r = hand_.get();
    if (!r) return;
    // Anything but scissors or paper gives rock, so kNoChoice shows the waiting fist.
    r->sprite = selection == kScissors ? S : selection == kPaper ? P : R;
}

void HandController::GreyOut() {
    if (engine::SpriteRenderer* r = hand_.get()) r->color = kGrey;
}

void HandController::Whiten() {
    if (engine::SpriteRenderer* r = hand_.get()) r->color = engine::Color::white();
}

void HandController::ActivateParticle() {
    if (engine::ParticleSystem* p = particles_.get()) p->Play();
}

}  // namespace MultiplayerGames::RockPaperScissors
