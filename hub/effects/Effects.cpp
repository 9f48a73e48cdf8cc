/*
 * Shows short pooled effects at a point and holds small components that vary, place or animate
 * objects. CommonEffectRandomizer::Start makes sure there are templates and asks ObjectPooler for
 * a pool of each; the ShowEffectAt overloads end in Show, which takes a copy at once and switches
 * it on after the delay. Switching on runs OnEnable of CommonEffectee or ParticleEffectee, which
 * plays the effect and arranges for the object to be switched off again. The variance components
 * make their random change once, in Start.
 */
#include "hub/effects/Effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/animation/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "framework/scheduling/Watchers.h"
#include "engine/core/Screen.h"
#include "framework/base/Contemplator.h"
#include "framework/utils/Supporter.h"

namespace MultiplayerGames {

namespace {
// Above the boards and pieces of every game.
constexpr int kEffectOrder = 40;

engine::GameObject* FadingSprite(const std::string& name, engine::SpritePtr sprite, float minSize, float maxSize) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = kEffectOrder;
    auto* fx = go->AddComponent<CommonEffectee>();
    fx->minSize = minSize;
    fx->maxSize = maxSize;
    return go;
}
}  // namespace

const std::vector<std::string>& CommonEffectRandomizer::SharedEffectPaths() {
    static const std::vector<std::string> paths = {"Effects/Burst", "Effects/StarPop", "Effects/Ring"};
    return paths;
}

void CommonEffectRandomizer::RegisterSharedEffects() {
    const auto& paths = SharedEffectPaths();
    // The first path stands for all three, since they are registered together; a second randomizer
    // then registers nothing anew.
    if (engine::Templates::Has(paths[0])) return;
    engine::Templates::Register(paths[0], [] {
        engine::GameObject* go = engine::GameObject::Create("Burst");
        // switched off while set up, so that its first run starts when the pool hands it out
        go->SetActive(false);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->main.duration = 0.6f;
        ps->main.loop = false;
        ps->main.startLifetime = engine::MinMaxCurve(0.3f, 0.55f);
        ps->main.startSpeed = engine::MinMaxCurve(2.5f, 5.f);
        ps->main.startSize = engine::MinMaxCurve(0.12f, 0.28f);
        ps->main.startColor = engine::Color(1, 0.85f, 0.35f, 1);
        ps->emission.rateOverTime = 0;
        // The 24 particles leave in one burst at the start and live 0.55 s at most, so they are
        // gone before ParticleEffectee switches the object off at 0.6 s.
        ps->emission.SetBursts({{0, 24, 1, 0.01f}});
        ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
        ps->shape.radius = 0.1f;
        ps->sprite = engine::Sprites::Shape(engine::ShapeKind::Circle, engine::Color::white());
        ps->sortingOrder = kEffectOrder;
        go->AddComponent<ParticleEffectee>();
        go->SetActive(true);
        return go;
    });
    engine::Templates::Register(paths[1], [] {
        return FadingSprite("StarPop", engine::Sprites::Shape(engine::ShapeKind::Star, engine::Color(1, 0.9f, 0.3f, 1)), 0.6f, 1.5f);
    });
    engine::Templates::Register(paths[2], [] {
        return FadingSprite("Ring", engine::Sprites::Shape(engine::ShapeKind::Ring, engine::Color::white()), 1.f, 2.f);
    });
}

void CommonEffectRandomizer::Start() {
    if (effects.empty()) {
        RegisterSharedEffects();
        for (const std::string& path : SharedEffectPaths()) effects.emplace_back(engine::Templates::Get(path));
    }
    if (effects.empty()) return;
    // Keys are stored in the order of effects, so an effect's index is also its pool's index.
    // initialized is set only with at least one key, which the random overloads rely on when they
    // call Range.
    poolingKeys.clear();
    for (const auto& t : effects) poolingKeys.push_back(Orvex::ObjectPooler::PoolWithinScene(t, kCopies));
    initialized = true;
}

void CommonEffectRandomizer::Show(engine::Vector3 pos, const engine::Vector3* dir, int index, float delay) {
    if (!initialized || index < 0 || index >= static_cast<int>(poolingKeys.size())) return;
    // The copy is taken from the pool at once, not after the delay, so the lambda keeps a Ref and
    // checks it: the object may be destroyed while the call waits.
    engine::GameObject* copy = Orvex::ObjectPooler::GetNextGameObject(poolingKeys[static_cast<size_t>(index)]);
    if (!copy) return;
    engine::Ref<engine::GameObject> ref(copy);
    const bool turned = dir != nullptr;
    // The vector is copied because dir points at a parameter of ShowEffectAt, which is gone when a
    // delayed run begins.
    const engine::Vector3 d = dir ? *dir : engine::Vector3{};
    Orvex::LWatcher::Schedule(
        [ref, pos, turned, d] {
            if (!ref) return;
            ref->SetActive(true);
            ref->transform()->SetPosition(pos);
            if (turned) ref->transform()->SetRotation(engine::Quaternion::Euler(0, 0, GameSupporter::ZRotate(d, 0)));
        },
        delay);
}

void CommonEffectRandomizer::ShowEffectAt(engine::Vector3 pos, int index, float delay) { Show(pos, nullptr, index, delay); }
void CommonEffectRandomizer::ShowEffectAt(engine::Vector3 pos, engine::Vector3 dir, int index, float delay) {
    Show(pos, &dir, index, delay);
}
void CommonEffectRandomizer::ShowEffectAt(engine::Vector3 pos, float delay) {
    if (!initialized) return;
    Show(pos, nullptr, engine::Random::Range(0, static_cast<int>(poolingKeys.size())), delay);
}
void CommonEffectRandomizer::ShowEffectAt(engine::Vector3 pos, int mn, int mx, float delay) {
    if (!initialized) return;
    const int n = static_cast<int>(poolingKeys.size());
    // The range is cut to the existing effects: 1 to 9 with three effects becomes 1 to 3. Nothing
    // is shown when no range is left, as for 5 to 9, which becomes 3 to 3.
    mn = std::clamp(mn, 0, n);
    mx = std::clamp(mx, 0, n);
    if (mn < mx) Show(pos, nullptr, engine::Random::Range(mn, mx), delay);
}
void CommonEffectRandomizer::ShowEffectAt(engine::Vector3 pos, engine::Vector3 dir, float delay) {
    if (!initialized) return;
    Show(pos, &dir, engine::Random::Range(0, static_cast<int>(poolingKeys.size())), delay);
}
void CommonEffectRandomizer::ShowEffectAt(engine::Vector3 pos, engine::Vector3 dir, int mn, int mx, float delay) {
    if (!initialized) return;
    const int n = static_cast<int>(poolingKeys.size());
    mn = std::clamp(mn, 0, n);
    mx = std::clamp(mx, 0, n);
    if (mn < mx) Show(pos, &dir, engine::Random::Range(mn, mx), delay);
}

void CommonEffectee::Awake() { spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>(); }

// Runs each time the object is switched on, so colour and scale are put back here, not in Awake.
// One random duration drives both the colour and the scale, so they end together.
void CommonEffectee::OnEnable() {
    engine::SpriteRenderer* sr = spriteRenderer.get();
    if (sr) sr->color = initColor;
    const float duration = engine::Random::Range(minTime, maxTime);
    engine::Ref<engine::GameObject> self(gameObject());
    if (sr) {
        fade_ = engine::DOColor(sr, endColor, duration)->SetEase(engine::Ease::OutSine)->OnComplete([self] {
            if (self) self->SetActive(false);
        });
    } else {
        Orvex::LWatcher::Schedule([self] { if (self) self->SetActive(false); }, duration);
    }
    transform()->SetLocalScale(engine::Vector3::zero());
    engine::DOScale(transform(), engine::Random::Range(minSize, maxSize), duration);
}

void CommonEffectee::OnDisable() {
    // An object switched off before its fade ends must not keep the old fade running: its
    // OnComplete would switch off the next run.
    if (fade_) fade_->Kill();
    fade_.reset();
}

void ParticleEffectee::Awake() { particleSystem = gameObject()->GetComponent<engine::ParticleSystem>(); }

void ParticleEffectee::OnEnable() {
    engine::ParticleSystem* ps = particleSystem.get();
    if (!ps) return;
    ps->Play();
    engine::Ref<engine::GameObject> self(gameObject());
    Orvex::LWatcher::Schedule([self] { if (self) self->SetActive(false); }, ps->main.duration);
}

void AnimationParameterRandomizer::Start() {
    auto* animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator || !animator->runtimeAnimatorController()) return;
    engine::Ref<engine::Animator> target(animator);
    for (const auto& p : animator->runtimeAnimatorController()->parameters()) {
        const std::string name = p.name;
        if (name == "randomFloat")
            Orvex::LWatcher::RunMeEveryNFrames([target, name] { target.get()->SetFloat(name, engine::Random::Range(0.f, 1000.f)); }, 1, true);
        else if (name == "randomInt")
            Orvex::LWatcher::RunMeEveryNFrames([target, name] { target.get()->SetInteger(name, engine::Random::Range(0, 1000)); }, 1, true);
        else if (name == "randomBool")
            Orvex::LWatcher::RunMeEveryNFrames([target, name] { target.get()->SetBool(name, Orvex::Supporter::RandomBool(0.5f)); }, 1, true);
    }
}

namespace {
float Spread() { return engine::Random::Range(-1.f, 1.f); }
}  // namespace

void ExistenceVariance::Start() {
    if (!Orvex::Supporter::RandomBool(appearProbability)) engine::Destroy(gameObject());
}

void PositionVariance::Start() {
    transform()->SetPosition(transform()->position() + engine::Vector3{Spread() * delta.x, Spread() * delta.y, Spread() * delta.z});
}

void RotationVariance::Start() {
    const engine::Vector3 e = transform()->eulerAngles();
    // Brings an angle into 0 to 360 before the offset is added: -30 becomes 330 and 370 becomes
    // 10.
    auto wrap = [](float a) { return a - 360.f * std::floor(a / 360.f); };
    transform()->SetRotation(engine::Quaternion::Euler(wrap(e.x) + Spread() * delta.x, wrap(e.y) + Spread() * delta.y,
                                                       wrap(e.z) + Spread() * delta.z));
}

// One draw for all axes keeps the proportions; a delta of 0.2 gives factors from 0.8 to 1.2.
void ScaleVariance::Start() { transform()->SetLocalScale(transform()->localScale() * (1 + Spread() * delta)); }

void SpriteFloatSetter::Awake() {
    // A negative order places at once; zero or more hands the wait in frames to Start. Only one of
    // the two paths runs, which matters because Place overwrites variance with its converted
    // value.
    if (order < 0) Place();
}

void SpriteFloatSetter::Start() {
    if (order < 0) return;
    engine::Ref<SpriteFloatSetter> self(this);
    Orvex::LWatcher::ScheduleFrames([self] { if (self) self->Place(); }, order);
}

void SpriteFloatSetter::Place() {
    auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!sr || !sr->sprite) return;
    const engine::Bounds b = sr->bounds();
    const float ex = b.extents.x, ey = b.extents.y;
    const auto [W, H] = Orvex::Supporter::GetCameraOrthographicSize();
    // Both forms end in world units. In a view 10 wide, 5 percent gives 0.5, and 50 pixels on a
    // screen 1000 wide give 0.5 as well.
    if (percentage) variance = {W * variance.x / 100, H * variance.y / 100};
    else variance = {W * variance.x / static_cast<float>(engine::Screen::width), H * variance.y / static_cast<float>(engine::Screen::height)};
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 anchor{(screenAnchor.x - 0.5f) * W, (screenAnchor.y - 0.5f) * H, here.z};
    const engine::Sprite& sp = *sr->sprite;
    const engine::Bounds local = sp.bounds();
    // The pivot as a fraction of the sprite's size: pixel 50 at 100 pixels per unit in a sprite 1
    // unit wide gives 0.5. A sprite without width falls back to 0.5, which avoids a division by
    // zero.
    const float px = local.extents.x > 0 ? sp.pivot().x / (2 * local.extents.x) / sp.pixelsPerUnit() : 0.5f;
    const float py = local.extents.y > 0 ? sp.pivot().y / (2 * local.extents.y) / sp.pixelsPerUnit() : 0.5f;
    Orvex::Contemplator::Log(std::to_string(anchor.x) + "," + std::to_string(anchor.y) + "," + std::to_string(anchor.z) + " " +
                             std::to_string(px) + " " + std::to_string(py) + " " + std::to_string(variance.x) + "," +
                             std::to_string(variance.y));
    // The last term moves the sprite so that its spriteAnchor point, not its pivot, meets the
    // padded anchor: with ex 1, px 0.5 and spriteAnchor.x 0 it moves right by 1, so the left edge
    // lies there.
    transform()->SetPosition({anchor.x + variance.x * paddingMultiplier.x + 2 * ex * (px - spriteAnchor.x),
                              anchor.y + variance.y * paddingMultiplier.y + 2 * ey * (py - spriteAnchor.y), here.z});
}

void Navigator::Start() {
    engine::Transform* t = transform();
    const int n = t->childCount();
    vertex.assign(static_cast<size_t>(n), engine::Vector3{});
    // The children serve only as markers for points: their positions are saved and the objects
    // removed. Going down keeps the remaining indices right while children are destroyed.
    for (int i = n - 1; i >= 0; --i) {
        vertex[static_cast<size_t>(i)] = t->GetChild(i)->position();
        engine::Destroy(t->GetChild(i)->gameObject());
    }
}

int Navigator::GetNearestVertexByEuclidean(engine::Vector3 point) const {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < vertex.size(); ++i) {
        const float d = (vertex[i] - point).magnitude();
        // With equal distances the lower index stays; without vertices the result is -1, which
        // callers must test.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

float GameSupporter::ZRotate(engine::Vector3 direction, float fallback) {
    const float len = direction.magnitude();
    const engine::Vector3 d = len > 0.00001f ? direction / len : engine::Vector3{};
    if (d.magnitude() < 0.01f) return fallback;
    float a = std::acos(std::clamp(d.x / d.magnitude(), -1.0f, 1.0f));
    // acos gives only 0 to 180 degrees, so the sign of y picks the half. Adding 270 measures the
    // turn from straight up: up gives 90 + 270 = 360, a full turn, right gives 270 and down gives
    // 180.
    if (!(d.y > 0)) a = -a;
    return a * 57.29578f + 270;
}

}  // namespace MultiplayerGames
