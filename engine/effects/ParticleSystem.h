#pragma once
// A simple particle system: the main settings, emission over time and in bursts, an emitter
// shape, colour and size over each particle's life. It simulates in LateUpdate on scaled time and
// draws its particles as camera-facing pictures (a round dot unless `sprite` is set).
//
// Play starts a run (or resumes a paused one); a run lasts `main.duration` and starts again when
// `main.loop`. Stop ends the emission (by default the particles live out their lives). isPlaying
// holds from Play until Stop, or until a run that does not loop has ended and its last particle
// has died. Emit(n) adds particles at once, playing or not. Each system draws from its own random
// source, so effects never change the game's random sequence.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Random.h"
#include "engine/effects/Curves.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
// Cone: from a disc of `radius` in the local x-y plane, spreading up to `angle` degrees about +z.
// Circle: from a disc in the local x-y plane, outwards. Sphere: from a ball, outwards.
enum class ParticleSystemShapeType { Cone, Circle, Sphere };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        MinMaxCurve startLifetime = 5;
        MinMaxCurve startSpeed = 5;
        MinMaxCurve startSize = 1;
        MinMaxGradient startColor = Color::white();
        float gravityModifier = 0;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        // Plays each time the object is enabled.
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct Burst {
        float time = 0;
        int count = 30;
        int cycleCount = 1;
        float repeatInterval = 0.01f;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10;  // particles a second
        std::vector<Burst> bursts;
        void SetBursts(std::vector<Burst> b) { bursts = std::move(b); }
        int burstCount() const { return static_cast<int>(bursts.size()); }
    };
    struct ShapeModule {
        bool enabled = true;  // off: every particle starts at the centre heading along +z
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25;
        float radius = 1;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;  // multiplies the start colour
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size;  // multiplies the start size (a curve without keys: 1)
    };
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float startLifetime = 1;
        float remainingLifetime = 1;
        float startSize = 1;
        Color startColor = Color::white();
        float age() const { return startLifetime - remainingLifetime; }
        Color GetCurrentColor(const ParticleSystem& ps) const;
        float GetCurrentSize(const ParticleSystem& ps) const;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    SpritePtr sprite;

    ParticleSystem();
    // A copy has the settings, not the particles or the run.
    ParticleSystem(const ParticleSystem& o);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Runs the simulation forward by `seconds` now (LateUpdate does it every frame).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !paused_ && !runEnded_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current run.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Bounds bounds() const override;
    void Draw(const Camera& cam) override;
    // The particles' quads (four vertices each, six indices) for a camera.
    void BuildGeometry(const Camera& cam, std::vector<DrawVertex>& v, std::vector<int>& idx) const;

private:
    template <class F>
    void ForEach(bool withChildren, F f);
    void EmitOne();
    void Advance(float dt);
    void RunBursts(float from, float to);
    Vector3 Gravity() const;

    std::vector<Particle> particles_;
    Rng rng_;
    bool playing_ = false, paused_ = false, runEnded_ = false;
    float time_ = 0;
    double rateDebt_ = 0;
};

// A puff for a hit, a cheer or smoke: one burst of `count` particles in world space, not looping,
// from a shape of `radius`, drawn at `order`.
struct OneShotBurst {
    Color color = Color::white();
    int count = 10;
    float speed = 1, size = 0.1f, life = 0.5f;
    ParticleSystemShapeType shape = ParticleSystemShapeType::Circle;
    float radius = 0.1f;
    float gravity = 0;
    bool playOnAwake = true;
    int order = 0;
};
ParticleSystem* AddOneShotBurst(GameObject* go, const OneShotBurst& burst);

}  // namespace engine
