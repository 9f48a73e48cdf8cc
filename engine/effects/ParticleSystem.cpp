/*
 * Runs a pool of particles through birth, motion and death, then turns the survivors into
 * screen-space quads. LateUpdate and Simulate both go through Advance, which moves and removes the
 * old particles before it emits new ones. Births from the rate, from bursts and from Emit all end
 * in EmitOne. Three flags steer a run: playing_ and runEnded_ decide whether Advance emits, while
 * paused_ freezes motion as well. Drawing reads the particles without changing them.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kMinDuration = 0.05f;  // a shorter run would loop without end inside one frame
}  // namespace

Color ParticleSystem::Particle::GetCurrentColor(const ParticleSystem& ps) const {
    if (!ps.colorOverLifetime.enabled) return startColor;
    // A particle aged 1 s of a 4 s life reads the gradient at 0.25; a life of zero reads its end,
    // which avoids dividing by zero.
    float t = startLifetime > 0 ? Mathf::Clamp01(age() / startLifetime) : 1.f;
    return startColor * ps.colorOverLifetime.color.Evaluate(t);
}

float ParticleSystem::Particle::GetCurrentSize(const ParticleSystem& ps) const {
    if (!ps.sizeOverLifetime.enabled || ps.sizeOverLifetime.size.keys().empty()) return startSize;
    float t = startLifetime > 0 ? Mathf::Clamp01(age() / startLifetime) : 1.f;
    return startSize * ps.sizeOverLifetime.size.Evaluate(t);
}

ParticleSystem::ParticleSystem() { rng_.Seed(0x9E3779B9u ^ static_cast<uint32_t>(GetInstanceID())); }

// The settings are listed by hand, so a new settings field must be added here or copies will
// silently get its default. The seed comes from the copy's own id, not from the source's
// generator.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o), main(o.main), emission(o.emission), shape(o.shape), colorOverLifetime(o.colorOverLifetime),
      sizeOverLifetime(o.sizeOverLifetime), sprite(o.sprite) {
    rng_.Seed(0x9E3779B9u ^ static_cast<uint32_t>(GetInstanceID()));
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    // This system goes first and is then skipped in the component list, so f runs on it only once.
    // Without a game object there are no children to look up.
    f(*this);
    if (!withChildren || !gameObject()) return;
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // Resuming keeps time_ and rateDebt_, so the run goes on where it stood. The return leaves
        // only this lambda call; the remaining systems are still visited.
        if (ps.paused_) {
            ps.paused_ = false;
            return;
        }
        // A running emission is not restarted. A run that has ended but still has live particles
        // is, because isEmitting is false once runEnded_ is set.
        if (ps.isEmitting()) return;
        ps.playing_ = true;
        ps.runEnded_ = false;
        ps.time_ = 0;
        ps.rateDebt_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        ps.playing_ = false;
        ps.paused_ = false;
        // Particles left alive keep moving, since Advance checks only paused_ before it moves
        // them.
        ps.time_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // An idle, empty system must not become paused: the next Play would then only clear the
        // flag and start no run.
        if (ps.playing_ || !ps.particles_.empty()) ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::LateUpdate() { Advance(Time::deltaTime); }

void ParticleSystem::Simulate(float seconds) { Advance(seconds); }

Vector3 ParticleSystem::Gravity() const {
    Vector3 g(0, -kGravity * main.gravityModifier, 0);
    // Local particles store their velocity in the object's axes, so world-down has to be turned
    // into those axes for them to fall downwards under a rotated object.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && gameObject()) g = transform()->InverseTransformDirection(g);
    return g;
}

void ParticleSystem::EmitOne() {
    // Particles over the limit are dropped, not queued: with 990 alive and a limit of 1000,
    // Emit(50) adds 10.
    if (particleCount() >= main.maxParticles) return;
    Vector3 pos, dir{0, 0, 1};
    if (shape.enabled) {
        float th = 2 * Mathf::PI * rng_.NextFloat01Open();
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Cone: {
                // The square root spreads points evenly over the disc's area. A draw of 0.25 gives
                // r = 0.5, so a quarter of the points land in the inner half radius, which is a
                // quarter of the area.
                float r = std::sqrt(rng_.NextFloat01Closed());
                Vector2 d(r * std::cos(th), r * std::sin(th));
                float a = Mathf::Clamp(shape.angle, 0.f, 90.f) * Mathf::Deg2Rad;
                pos = Vector3(d.x, d.y, 0) * shape.radius;
                // the farther from the centre, the wider the heading, up to the cone's angle
                dir = Vector3(d.x * std::sin(a), d.y * std::sin(a), std::cos(a)).normalized();
                if (dir.sqrMagnitude() == 0) dir = {0, 0, 1};
                break;
            }
            case ParticleSystemShapeType::Circle: {
                dir = {std::cos(th), std::sin(th), 0};
                pos = dir * (shape.radius * std::sqrt(rng_.NextFloat01Closed()));
                break;
            }
            case ParticleSystemShapeType::Sphere: {
                // An even z with a matching circle radius s covers the sphere's surface evenly;
                // the max keeps rounding from giving the root a negative value.
                float z = 2 * rng_.NextFloat01Closed() - 1, s = std::sqrt(std::max(0.f, 1 - z * z));
                dir = {s * std::cos(th), s * std::sin(th), z};
                // The cube root does for volume what the square root does for area: a draw of
                // 0.125 gives half the radius.
                pos = dir * (shape.radius * std::cbrt(rng_.NextFloat01Closed()));
                break;
            }
        }
    }
    Particle p;
    p.position = pos;
    p.velocity = dir * main.startSpeed.Draw(rng_);
    p.startLifetime = p.remainingLifetime = std::max(1e-4f, main.startLifetime.Draw(rng_));
    p.startSize = main.startSize.Draw(rng_);
    p.startColor = main.startColor.Draw(rng_);
    // World particles are converted once, at birth, and no longer follow the object; local ones
    // are converted each time they are drawn.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World && gameObject()) {
        p.position = transform()->TransformPoint(p.position);
        p.velocity = transform()->TransformDirection(p.velocity);
    }
    particles_.push_back(p);
}

void ParticleSystem::RunBursts(float from, float to) {
    for (const Burst& b : emission.bursts) {
        int cycles = std::max(1, b.cycleCount);
        for (int k = 0; k < cycles; ++k) {
            // The window includes its start and excludes its end, so a burst on the edge between
            // two steps fires once. Time 1 with 3 cycles every 0.5 s fires at 1, 1.5 and 2.
            float at = b.time + static_cast<float>(k) * std::max(0.f, b.repeatInterval);
            if (at >= from && at < to) Emit(b.count);
        }
    }
}

void ParticleSystem::Advance(float dt) {
    if (paused_ || dt <= 0) return;
    Vector3 g = Gravity();
    // Moving comes before emission, so particles born in this call keep their full life and
    // starting place until the next one.
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.remainingLifetime <= 0; }),
                     particles_.end());
    if (playing_ && !runEnded_) {
        float duration = std::max(kMinDuration, main.duration);
        float left = dt;
        while (left > 0) {
            // A step never crosses the end of the run. With duration 1, time_ 0.9 and dt 0.3, a
            // looping system takes 0.1, wraps to 0, then takes 0.2.
            float step = std::min(left, duration - time_);
            float from = time_, to = time_ + step;
            if (emission.enabled) {
                rateDebt_ += static_cast<double>(std::max(0.f, emission.rateOverTime.Draw(rng_))) * step;
                // The fraction is carried over: at 10 a second and 0.016 s frames the debt grows
                // by 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
                int n = static_cast<int>(std::floor(rateDebt_ + 1e-4));  // sums of frame steps fall just short
                rateDebt_ -= n;
                Emit(n);
                RunBursts(from, to);
            }
            time_ = to;
            left -= step;
            if (time_ >= duration - 1e-6f) {
                if (!main.loop) {
                    runEnded_ = true;
                    break;
                }
                time_ = 0;
            }
        }
    }
    // Stands outside the block above because that block is skipped once the run has ended, while
    // the last particles may die many frames later.
    if (playing_ && runEnded_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::bounds() const {
    Bounds b(transform()->position(), Vector3::zero());
    bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    for (const auto& p : particles_) b.Encapsulate(local ? transform()->TransformPoint(p.position) : p.position);
    return b;
}

void ParticleSystem::BuildGeometry(const Camera& cam, std::vector<DrawVertex>& v, std::vector<int>& idx) const {
    v.clear();
    idx.clear();
    if (particles_.empty()) return;
    Projector pj(cam);
    SpritePtr pic = sprite ? sprite : Sprites::Shape(ShapeKind::Circle, Color::white());
    Rect uv(0, 0, 1, 1);
    if (pic->texture() && pic->texture()->width() > 0 && pic->texture()->height() > 0) {
        float tw = static_cast<float>(pic->texture()->width()), th = static_cast<float>(pic->texture()->height());
        Rect r = pic->rect();
        // Pixels become fractions of the texture: a rect 64 wide at x = 64 in a 256 wide texture
        // spans 0.25 to 0.5.
        uv = Rect(r.x / tw, r.y / th, r.width / tw, r.height / th);
    }
    float aspect = pic->rect().height > 0 ? pic->rect().width / pic->rect().height : 1.f;
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 ls = transform()->lossyScale();
    // One factor serves both axes so that the picture keeps its proportions: a scale of (2, 4)
    // gives 3.
    float scale = (std::fabs(ls.x) + std::fabs(ls.y)) / 2;
    bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    for (const auto& p : particles_) {
        Vector3 c = pj.ToCamera(local ? m.MultiplyPoint3x4(p.position) : p.position);
        if (!pj.Visible(c)) continue;
        Vector2 centre = pj.ToScreen(c);
        // The particle's size is its height, and the width follows the picture: size 1 at 100
        // pixels per unit with aspect 2 gives h = 50 and w = 100.
        float h = 0.5f * p.GetCurrentSize(*this) * scale * pj.PixelsPerUnit(c.z), w = h * aspect;
        Color col = p.GetCurrentColor(*this);
        // Taken from the vertex count, not the particle's index, because particles that are not
        // visible add no vertices.
        int b = static_cast<int>(v.size());
        v.push_back({centre + Vector2(-w, -h), col, {uv.xMin(), uv.yMin()}});
        v.push_back({centre + Vector2(w, -h), col, {uv.xMax(), uv.yMin()}});
        v.push_back({centre + Vector2(w, h), col, {uv.xMax(), uv.yMax()}});
        v.push_back({centre + Vector2(-w, h), col, {uv.xMin(), uv.yMax()}});
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
}

void ParticleSystem::Draw(const Camera& cam) {
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    BuildGeometry(cam, v, idx);
    if (idx.empty()) return;
    SpritePtr pic = sprite ? sprite : Sprites::Shape(ShapeKind::Circle, Color::white());
    Graphics::DrawTriangles(pic->texture().get(), v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

ParticleSystem* AddOneShotBurst(GameObject* go, const OneShotBurst& b) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 0.3f;
    ps->main.loop = false;
    ps->main.playOnAwake = b.playOnAwake;
    ps->main.startLifetime = b.life;
    ps->main.startSpeed = b.speed;
    ps->main.startSize = b.size;
    ps->main.startColor = b.color;
    ps->main.gravityModifier = b.gravity;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = 0;
    // With the rate at zero this burst is the run's only emission. Being at time 0, it fires in
    // the first step that Advance takes.
    ps->emission.SetBursts({{0, b.count, 1, 0.01f}});
    ps->shape.shapeType = b.shape;
    ps->shape.radius = b.radius;
    ps->sortingOrder = b.order;
    return ps;
}

}  // namespace engine
