/*
 * Gives the pool balls their contacts and their way into a pocket, and lets a player or the
 * computer shoot the white one. The base class handles what all balls share and leaves to
 * _OnHoleEnter what a potted ball means: coloured and black balls are destroyed, the white one
 * waits to be put back. A turn starts in NextTurn or NextMachinesTurn, and both paths end by
 * setting the white ball's velocity and then calling PoolLM::Shoot, which waits for rest and opens
 * the next turn.
 */
#include "games/sports/pool/Balls.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "framework/layout/Followers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/sports/pool/PoolLM.h"
#include "games/sports/pool/rules/PoolRules.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Pool {

namespace {

// Also the delay before a potted ball is destroyed, so it goes just as its shrinking ends. The
// slide is shorter, so the ball is over the pocket before it has vanished.
constexpr float kPotShrinkTime = 0.5f;
constexpr float kPotSlideTime = 0.2f;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

// ---- every ball ----

void GeneralBall::Awake() {
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // the shadow waits a frame, so that a ball made with the scene finds the level manager
    StartCoroutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        GenerateShadow();
    });
}

void GeneralBall::GenerateShadow() {
    PoolLM* lm = PoolLM::instance.get();
    if (!lm || !lm->shadow) return;
    engine::GameObject* s = engine::Instantiate(lm->shadow, transform(), false);
    if (!s) return;
    // Made under the ball to get its place, then detached with its world position kept, so the
    // ball's rotation and scale no longer reach it. The hook keeps the distance measured here, and
    // whatever scales the ball must scale the shadow too.
    s->transform()->SetParent(nullptr, true);
    auto* follow = s->AddComponent<Orvex::PositionHook>();
    follow->updateEveryFrame = true;
    follow->target = transform();
    follow->delta = s->transform()->position() - transform()->position();
    hook = s->transform();
}

// Changes only this ball's velocity, through ContactBlend, with a normal that runs from the
// contact point to the ball's centre. Kinematic balls, already potted, keep theirs; the sound
// plays in any case.
void GeneralBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Orvex::AudioAgent::PlaySoundIfAllowed(collisionSound);
    engine::Rigidbody2D* rb = rigidbody2D.get();
    if (!rb || rb->isKinematic() || collision.contactCount() == 0) return;
    const engine::Vector2 v = rb->velocity();
    const engine::Vector2 n = (Flat(transform()->position()) - collision.GetContact(0).point).normalized();
    // a cushion has no body: the ball's own speed stands in for it
    const float s = collision.rigidbody ? collision.rigidbody->velocity().magnitude() : v.magnitude();
    rb->SetVelocity(ContactBlend(v, n, s));
}

void GeneralBall::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Goal")) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(goalSound);
    // Stopped first, or its remaining speed would work against the slide into the pocket.
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    const engine::Vector3 pocket = other->transform()->position();
    engine::DOScale(transform(), 0, kPotShrinkTime);
    engine::DOMove(transform(), {pocket.x, pocket.y, transform()->position().z}, kPotSlideTime);
    if (engine::Transform* shadow = hook.get()) engine::DOScale(shadow, 0, kPotShrinkTime);
    _OnHoleEnter();
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(pocket, -1);
    Orvex::AudioAgent::VibrateIfAllowed();
}

// A kinematic body is not pushed by other balls while it sinks. The ball lives on for half a
// second and may touch a pocket trigger again, so `reported` keeps it from being counted twice.
void BallController::_OnHoleEnter() {
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::Destroy(gameObject(), kPotShrinkTime);
    if (!reported)
        if (PoolLM* lm = PoolLM::instance.get()) lm->EnterHole(isRed);
    reported = true;
}

void BlackBall::_OnHoleEnter() {
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::Destroy(gameObject(), kPotShrinkTime);
    if (!reported)
        if (PoolLM* lm = PoolLM::instance.get()) lm->BlackBallEntersHole();
    reported = true;
}

// ---- the white ball ----

void WhiteBall::Start() {
    blackBall = Orvex::TransformUtility::FindFirstChildWithName(transform(), "EightthBall");
    dragSlider = Orvex::TransformUtility::FindFirstChildWithName(transform(), "DragSlider");
    projector = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Projector");
    halo = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Halo");
    // The bar's full height is the drag length that ShotPower measures against: a picture 1.6
    // units high has extents of 0.8 and gives 1.6. Without a picture the default of 1 stays.
    if (engine::Transform* bar = dragSlider.get())
        if (auto* sr = bar->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(); sr && sr->sprite)
            dragSliderOrgY = sr->sprite->bounds().extents.y * 2;
    if (engine::Transform* line = projector.get()) projectorSprite = line->gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    orgPos = transform()->position();
    DisableGuide();
}

// Neither destroyed nor made kinematic, since this ball returns; the flag tells BackOnTable to
// fetch it at the next turn.
void WhiteBall::_OnHoleEnter() {
    onField = false;
    if (PoolLM* lm = PoolLM::instance.get()) lm->WhileBallEntersHole();
}

void WhiteBall::BackOnTable() {
    if (onField) return;
    // An unfinished shrink or slide would go on changing the ball after it is put back, so the
    // tweens end before position and scale are set.
    engine::DOTween::Kill(transform());
    transform()->SetPosition(orgPos);
    transform()->SetLocalScale({1, 1, 1});
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) {
        rb->SetPosition(Flat(orgPos));
        rb->SetVelocity({0, 0});
    }
    // its shadow shrank with it in the pocket and comes back with it
    if (engine::Transform* shadow = hook.get()) {
        engine::DOTween::Kill(shadow);
        shadow->SetLocalScale({1, 1, 1});
    }
    onField = true;
}

void WhiteBall::NextTurn() {
    moveAllowed = true;
    touching = false;
    BackOnTable();
    AnimateHalo();
}

// Leaves moveAllowed alone: it is false since the last shot, so Update ignores fingers while the
// computer aims.
void WhiteBall::NextMachinesTurn() {
    BackOnTable();
    AnimateHalo();
    engine::Rng& rng = engine::Random::Shared();
    const float wait = DrawComputerWait(rng);
    const engine::Vector3 at = transform()->position();
    // Candidate shots are the straight directions to the red balls left on the table. Destroyed
    // balls have empty references, and the white's own body has no BallController, so both drop
    // out. With no red left the black is the target.
    std::vector<engine::Vector3> aims;
    if (PoolLM* lm = PoolLM::instance.get())
        for (const auto& body : lm->balls)
            if (engine::Rigidbody2D* rb = body.get())
                if (auto* ball = rb->GetComponent<BallController>(); ball && ball->isRed)
                    aims.push_back((rb->transform()->position() - at).normalized());
    engine::Vector3 aim;
    if (!aims.empty())
        aim = aims[static_cast<size_t>(rng.Range(0, static_cast<int>(aims.size())))];
    else if (engine::Transform* black = blackBall.get())
        aim = (black->position() - at).normalized();
    aim.z = 0;
    const engine::Vector3 start{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f), 0};
    if (machine_) StopCoroutine(machine_);
    machine_ = StartCoroutine(NavigateMachinesGuide(start, aim, wait));
}

// Swings the guide from `start` to `aim` during the first second, a quarter of the way at 0.25 s,
// then holds it until `duration` is over. The drawn power only shapes the guide; the shot leaves
// along `aim` at kShotSpeed.
engine::Routine WhiteBall::NavigateMachinesGuide(engine::Vector3 start, engine::Vector3 aim, float duration) {
    const float power = engine::Random::Range(0.7f, 1.f);
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime;
        EnableGuide(start + (aim - start) * std::min(elapsed, 1.f), power);
        co_await engine::NextFrame{};
    }
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) rb->SetVelocity(Flat(aim) * kShotSpeed);
    if (PoolLM* lm = PoolLM::instance.get()) lm->Shoot();
    DisableGuide();
}

bool WhiteBall::DetectTouch(engine::Vector2& point) const {
    const int n = engine::Input::touchCount();
    if (n > 0) {
        // Several fingers count as one at their mean: (100, 200) and (300, 400) give (200, 300).
        engine::Vector2 sum;
        for (int i = 0; i < n; ++i) sum = sum + engine::Input::GetTouch(i).position;
        point = sum / static_cast<float>(n);
        return true;
    }
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        point = {m.x, m.y};
        return true;
    }
    point = {0, 0};
    return false;
}

// Works as press, drag and release over successive frames: a press only clears the aim, each later
// frame with the finger down renews it, and the first frame without a finger shoots.
void WhiteBall::Update() {
    // a held game (the pause dialog) neither aims nor shoots
    if (!moveAllowed || !GameManager::IsPlaying()) return;
    engine::Vector2 screen;
    if (DetectTouch(screen)) {
        if (!touching) {
            // a press on a button (the pause button) is the button's, not a shot
            if (engine::EventSystem::RaycastUI(screen).isValid()) return;
            touching = true;
            f = 0;
            dir = {};
            return;
        }
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        const engine::Vector2 finger = Flat(cam->ScreenToWorldPoint({screen.x, screen.y, kTouchDepth}));
        const engine::Vector2 ball = Flat(transform()->position());
        f = ShotPower(engine::Vector2::Distance(finger, ball), dragSliderOrgY);
        const engine::Vector2 d = AimDirection(finger, ball);
        dir = {d.x, d.y, 0};
        EnableGuide(dir, f);
        return;
    }
    // No finger position exists any more in this frame, so the shot uses the aim and power of the
    // last drag frame; f = 0.5 gives half of kShotSpeed. The velocity is set before Shoot because
    // the wait it starts looks at the balls' speeds.
    if (touching) {
        touching = false;
        if (engine::Rigidbody2D* rb = rigidbody2D.get()) rb->SetVelocity(Flat(dir) * (kShotSpeed * f));
        moveAllowed = false;
        if (PoolLM* lm = PoolLM::instance.get()) lm->Shoot();
    }
    DisableGuide();
}

void WhiteBall::EnableGuide(engine::Vector3 direction, float power) {
    const float angle = GameSupporter::ZRotate(direction, 0);
    if (engine::Transform* bar = dragSlider.get()) {
        engine::Vector3 s = bar->localScale();
        bar->SetLocalScale({s.x, power, s.z});
        bar->SetEulerAngles({0, 0, angle});
    }
    engine::Transform* line = projector.get();
    if (!line) return;
    line->SetEulerAngles({0, 0, angle});
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(Flat(transform()->position()), Flat(direction).normalized(),
                                                                engine::Mathf::Infinity, engine::LayerMask::GetMask({"Hint"}));
    // The line ends at what the ray meets: a hit 1.85 units away gives 1.85 / 3.7 = 0.5. Without a
    // hit it keeps its full length.
    line->SetLocalScale(hit ? engine::Vector3{1, hit.distance / projectorLength, 1} : engine::Vector3{1, 1, 1});
    if (engine::SpriteRenderer* sr = projectorSprite.get()) sr->color = {1, 1, 1, power};
}

void WhiteBall::DisableGuide() {
    // Hidden by scale alone. The bar keeps its x of 1 because EnableGuide reuses it, while the
    // line's scale is rewritten whole.
    if (engine::Transform* bar = dragSlider.get()) bar->SetLocalScale({1, 0, 1});
    if (engine::Transform* line = projector.get()) line->SetLocalScale({0, 0, 0});
}

void WhiteBall::AnimateHalo() {
    engine::Transform* h = halo.get();
    if (!h) return;
    engine::DOTween::Kill(h);
    h->SetLocalScale({0.3f, 0.3f, 0.3f});
    // Grows to 0.5, makes four legs between 0.5 and 0.7 that end at 0.5 again, then shrinks away:
    // 0.1 + 4 x 0.3 + 0.2 = 1.5 seconds.
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOScale(h, 0.5f, 0.1f))
        ->Append(engine::DOScale(h, 0.7f, 0.3f)->SetLoops(4, engine::LoopType::Yoyo))
        ->Append(engine::DOScale(h, 0, 0.2f));
    // Ties the sequence to the halo, so that the Kill above finds it when the next turn begins
    // early.
    seq->SetTarget(h);
}

}  // namespace MultiplayerGames::Pool
