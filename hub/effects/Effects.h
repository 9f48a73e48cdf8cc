#pragma once
// One-shot effects the games show on hits, catches and captures: a scene singleton pools the
// effect templates and shows one at a point (a chosen one or a random one, at once or after a
// delay); each effect switches itself off when it has played, which returns it to its pool.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/base/UBehavior.h"
#include "framework/pooling/ObjectPooler.h"

namespace engine {
class SpriteRenderer;
}

namespace MultiplayerGames {

class CommonEffectRandomizer : public Orvex::UBehavior<CommonEffectRandomizer> {
public:
    static constexpr int kCopies = 20;
    std::vector<Orvex::PoolTemplate> effects;
    std::vector<std::string> poolingKeys;
    bool initialized = false;

    void Start() override;

    void ShowEffectAt(engine::Vector3 pos, int index, float delay);
    void ShowEffectAt(engine::Vector3 pos, engine::Vector3 dir, int index, float delay);
    void ShowEffectAt(engine::Vector3 pos, float delay);
    void ShowEffectAt(engine::Vector3 pos, int minIndexInclusive, int maxIndexExclusive, float delay);
    void ShowEffectAt(engine::Vector3 pos, engine::Vector3 dir, float delay);
    void ShowEffectAt(engine::Vector3 pos, engine::Vector3 dir, int minIndexInclusive, int maxIndexExclusive, float delay);

private:
    void Show(engine::Vector3 pos, const engine::Vector3* dir, int index, float delay);
};

// On an effect template: grows to a random size while its picture fades out, then switches off.
class CommonEffectee : public engine::Component {
public:
    float minSize = 0.6f, maxSize = 1.5f, minTime = 0.3f, maxTime = 0.7f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    static constexpr engine::Color initColor{1, 1, 1, 1};
    static constexpr engine::Color endColor{1, 1, 1, 0};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenPtr fade_;
};

class GameSupporter {
public:
    // Degrees about z that turn a sprite's up axis toward `direction`; `fallback` for no direction.
    static float ZRotate(engine::Vector3 direction, float fallback);
    static engine::Vector3 Perpendicular(engine::Vector3 dir) { return {-dir.y, dir.x, dir.z}; }
};

}  // namespace MultiplayerGames
