/*
 * Turns touches, mouse presses or a timer into a hippo's lunge, and its collisions into points.
 * Update and MachineMoves both go through Animate, which sets two flags: animating blocks a new
 * lunge until the hippo is home, and collecting lets OnCollisionEnter2D eat balls. A bite changes
 * the score through the level manager, shows a pooled pop-up and switches the ball off for later
 * reuse.
 */
#include "games/reflex/happy_hippos/HippoController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BodyTweens2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/happy_hippos/HappyHipposLM.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::HappyHippos {

void HippoController::Start() {
    isPlayer2 = gameObject()->CompareTag("Player2");
    // Only the top hippo can be played by the computer; the bottom one takes input in every mode.
    isMachineControlled = isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER;
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) normalSprite = spriteRenderer->sprite;
    if (transform()->childCount() > 0) animRenderer = transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>();
    if (animRenderer) animRenderer->color = transparentWhite;
    body_ = engine::Physics2D::AddKinematicBody(gameObject());
    orgPos = transform()->position();
    // The up axis carries the hippo's rotation, so one formula serves both seats: from y -5.7 the
    // bottom hippo reaches -4.0, and the top one, turned by 180 degrees, goes from 5.7 to 4.0.
    destPos = orgPos + transform()->up() * kLungeLength;
    if (isMachineControlled) MachineMoves();
}

bool HippoController::OnMyHalf(engine::Vector2 screen) const {
    bool top = screen.y > 0.5f * static_cast<float>(engine::Screen::height);
    // With a height of 1000, y = 500 gives top = false, which matches the hippo whose isPlayer2 is
    // false.
    return top == isPlayer2;
}

void HippoController::Update() {
    if (!GameManager::IsPlaying() || isMachineControlled || animating) return;
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        for (const engine::Touch& t : touches) {
            if (OnMyHalf(t.position)) {
                Animate();
                return;
            }
        }
        // While touches exist the mouse is not read, so a touch on the other half cannot count a
        // second time as a mouse press.
        return;
    }
    if (engine::Input::GetMouseButton(0)) {
        engine::Vector3 m = engine::Input::mousePosition();
        if (OnMyHalf({m.x, m.y})) Animate();
    }
}

void HippoController::Animate() {
    // MachineMoves calls this without checking the game state, so the guard has to be here as well
    // as in Update.
    if (!GameManager::IsPlaying() || animating) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(waterSound);
    collecting = true;
    animating = true;
    if (spriteRenderer) spriteRenderer->sprite = aggressiveSprite;

    engine::Ref<HippoController> self(this);
    if (animRenderer) engine::DOColor(animRenderer.get(), white, 0.15f);
    // Growing and shrinking take 0.15 s each, and collecting ends with the second tween. The move
    // below runs on its own, so animating outlasts collecting.
    engine::DOScale(transform(), 1.2f, 0.15f)->OnComplete([self] {
        if (!self) return;
        engine::DOScale(self->transform(), 1.f, 0.15f)->OnComplete([self] {
            if (self) self->collecting = false;
        });
    });
    // The way out and the way back take 0.3 s each, so animating is cleared about 0.6 s after the
    // start.
    auto arrive = [self] {
        if (!self) return;
        if (self->animRenderer) engine::DOColor(self->animRenderer.get(), self->transparentWhite, 1);
        auto back = [self] {
            if (!self) return;
            if (self->spriteRenderer) self->spriteRenderer->sprite = self->normalSprite;
            self->animating = false;
        };
        if (self->body_)
            engine::DOMove(self->body_.get(), {self->orgPos.x, self->orgPos.y}, 0.3f)->OnComplete(back);
        else
            engine::DOMove(self->transform(), self->orgPos, 0.3f)->OnComplete(back);
    };
    if (body_)
        engine::DOMove(body_.get(), {destPos.x, destPos.y}, 0.3f)->OnComplete(arrive);
    else
        engine::DOMove(transform(), destPos, 0.3f)->OnComplete(arrive);
}

void HippoController::MachineMoves() {
    Animate();
    engine::Ref<HippoController> self(this);
    // The next call is scheduled whether or not Animate did anything, which keeps the chain alive
    // through the count-down. A delay shorter than a running lunge just meets the animating guard.
    Orvex::LWatcher::Schedule([self] { if (self) self->MachineMoves(); }, engine::Random::Range(0.5f, 1.5f));
}

void HippoController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collecting || !collision.gameObject) return;
    engine::GameObject* ball = collision.gameObject;
    bool red = ball->CompareTag("Red");
    if (!red && !ball->CompareTag("Blue")) return;
    HappyHipposLM* lm = HappyHipposLM::instance.get();
    // Red belongs to the top hippo and blue to the bottom one: a blue ball at the bottom gives
    // false == false, so it is its own and earns 2; a red ball there costs 1.
    bool own = red == isPlayer2;
    std::string pool;
    if (own) {
        pool = red ? HappyHipposLM::kRedNotifier : HappyHipposLM::kBlueNotifier;
        if (lm) lm->IncreaseTheScore(isPlayer2, 2);
    } else {
        pool = isPlayer2 ? HappyHipposLM::kP2GreyNotifier : HappyHipposLM::kP1GreyNotifier;
        if (lm) lm->IncreaseTheScore(isPlayer2, -1);
    }
    PopScoreUp(ball->transform()->position(), pool);
    ball->SetActive(false);
    Orvex::AudioAgent::PlaySoundIfAllowed(popSound);
}

void HippoController::PopScoreUp(engine::Vector3 position, const std::string& poolName) {
    engine::GameObject* pop = Orvex::ObjectPooler::GetNextGameObject(poolName);
    if (!pop) return;
    auto* sr = pop->GetComponent<engine::SpriteRenderer>();
    // A pop-up can come back from the pool while its last tweens still run. The rise works on the
    // transform and the fade on the renderer, so both targets are cleared before reuse.
    engine::DOKill(pop->transform());
    if (sr) engine::DOTween::Kill(sr);
    pop->transform()->SetPosition(position);
    pop->SetActive(true);
    if (!sr) return;
    engine::Color c = sr->color;
    c.a = 0;
    sr->color = c;
    engine::Ref<engine::GameObject> popRef(pop);
    engine::Ref<engine::SpriteRenderer> srRef(sr);
    // The pop-up fades in for 0.3 s, then rises half a unit while fading out for 0.5 s, and is
    // switched off only after that.
    engine::DOFade(sr, 1, 0.3f)->OnComplete([popRef, srRef] {
        if (!popRef || !srRef) return;
        engine::Transform* t = popRef->transform();
        engine::DOMove(t, t->position() + t->up() * 0.5f, 0.5f);
        engine::DOFade(srRef.get(), 0, 0.5f)->OnComplete([popRef] {
            if (popRef) popRef->SetActive(false);
        });
    });
}

}  // namespace MultiplayerGames::HappyHippos
