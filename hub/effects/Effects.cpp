#include "hub/effects/Effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Watchers.h"

namespace MultiplayerGames {

void CommonEffectRandomizer::Start() {
    if (effects.empty()) return;
    poolingKeys.clear();
    for (const auto& t : effects) poolingKeys.push_back(Orvex::ObjectPooler::PoolWithinScene(t, kCopies));
    initialized = true;
}

void CommonEffectRandomizer::Show(engine::Vector3 pos, const engine::Vector3* dir, int index, float delay) {
    if (!initialized || index < 0 || index >= static_cast<int>(poolingKeys.size())) return;
    engine::GameObject* copy = Orvex::ObjectPooler::GetNextGameObject(poolingKeys[static_cast<size_t>(index)]);
    if (!copy) return;
    engine::Ref<engine::GameObject> ref(copy);
    const bool turned = dir != nullptr;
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
    if (fade_) fade_->Kill();
    fade_.reset();
}

float GameSupporter::ZRotate(engine::Vector3 direction, float fallback) {
    const float len = direction.magnitude();
    const engine::Vector3 d = len > 0.00001f ? direction / len : engine::Vector3{};
    if (d.magnitude() < 0.01f) return fallback;
    float a = std::acos(std::clamp(d.x / d.magnitude(), -1.0f, 1.0f));
    if (!(d.y > 0)) a = -a;
    return a * 57.29578f + 270;
}

}  // namespace MultiplayerGames
