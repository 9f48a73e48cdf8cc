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
class ParticleSystem;
class SpriteRenderer;
}

namespace MultiplayerGames {

class CommonEffectRandomizer : public Orvex::UBehavior<CommonEffectRandomizer> {
public:
    static constexpr int kCopies = 20;
    // The shared effects a scene's randomiser shows when it brings no list of its own: a particle
    // burst, a fading star pop and a ring. Registered as templates on first use.
    static const std::vector<std::string>& SharedEffectPaths();
    static void RegisterSharedEffects();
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

// On a particle effect template: plays its run each time it is switched on, then switches off.
class ParticleEffectee : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;

    void Awake() override;
    void OnEnable() override;
};

// Feeds the sibling animator's "randomFloat", "randomInt" and "randomBool" fresh values every frame.
class AnimationParameterRandomizer : public engine::Component {
public:
    void Start() override;
};

// Removes its object when it starts, unless a draw says it stays (with `appearProbability`).
class ExistenceVariance : public engine::Component {
public:
    float appearProbability = 1;
    void Start() override;
};

// Moves its object once, by up to `delta` each way on each axis.
class PositionVariance : public engine::Component {
public:
    engine::Vector3 delta;
    void Start() override;
};

// Turns its object once, by up to `delta` degrees each way about each axis.
class RotationVariance : public engine::Component {
public:
    engine::Vector3 delta;
    void Start() override;
};

// Scales its object once by a factor in [1 - delta, 1 + delta].
class ScaleVariance : public engine::Component {
public:
    float delta = 0;
    void Start() override;
};

// Places a sprite against the screen: its point at `spriteAnchor` lands on the screen point
// `screenAnchor` (fractions of the view), moved by `variance` (pixels, or per cent of the view
// with `percentage`) times `paddingMultiplier`. A negative `order` places it at creation, else
// `order` frames after it starts.
class SpriteFloatSetter : public engine::Component {
public:
    int order = 0;
    engine::Vector2 variance;
    bool percentage = false;
    engine::Vector2 paddingMultiplier{1, 1};
    engine::Vector2 screenAnchor{0.5f, 0.5f};
    engine::Vector2 spriteAnchor{0.5f, 0.5f};

    void Awake() override;
    void Start() override;
    void Place();
};

// Waypoints taken from its children when it starts, with a nearest-waypoint query.
class Navigator : public engine::Component {
public:
    std::vector<engine::Vector3> vertex;
    void Start() override;
    // The index of the nearest waypoint (the first of equally near ones); -1 when there are none.
    int GetNearestVertexByEuclidean(engine::Vector3 point) const;
};

class GameSupporter {
public:
    // Degrees about z that turn a sprite's up axis toward `direction`; `fallback` for no direction.
    static float ZRotate(engine::Vector3 direction, float fallback);
    static engine::Vector3 Perpendicular(engine::Vector3 dir) { return {-dir.y, dir.x, dir.z}; }
};

}  // namespace MultiplayerGames
