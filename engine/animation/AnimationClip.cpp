/*
 * Holds a clip's keyed curves and turns a moment in time into changes on a tree of objects. The
 * setters split vectors and colours into one number curve per axis or channel, stored by object
 * path and property. Sample evaluates the curves into a pose, which is plain data and touches no
 * object; poses can be blended with each other before Apply finds each path under a root and
 * writes the values. SampleAnimation does both steps at once for a single clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Properties that are on or off have no value in between, so Blend picks one side for them.
bool IsSwitch(AnimatedProperty p) { return p == AnimatedProperty::ColliderEnabled; }

// An empty path means the root itself. A path that leads nowhere gives null, and Apply then skips
// that value, so a clip can be played on an object that lacks some of its children.
GameObject* Target(GameObject* root, const std::string& path) {
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Takes one number out of each key with `get` and keeps the key times, so the curves made from one
// list share their times.
template <typename T, typename F>
std::vector<std::pair<float, float>> Axis(const std::vector<std::pair<float, T>>& keys, F get) {
    std::vector<std::pair<float, float>> out;
    for (auto& [t, v] : keys) out.emplace_back(t, get(v));
    return out;
}

// Writes one number. Where the target property is a vector, it is read whole, one axis is changed
// and it is written back, so axes without a curve keep their present value and the curves of one
// vector can be applied one after another.
void ApplyValue(GameObject* go, AnimatedProperty p, float v) {
    using P = AnimatedProperty;
    Transform* tr = go->transform();
    switch (p) {
        case P::LocalPositionX: case P::LocalPositionY: case P::LocalPositionZ: {
            Vector3 pos = tr->localPosition();
            float& c = p == P::LocalPositionX ? pos.x : p == P::LocalPositionY ? pos.y : pos.z;
            if (c == v) break;  // untouched transforms keep physics and layout from re-syncing
            c = v;
            tr->SetLocalPosition(pos);
            break;
        }
        case P::LocalEulerX: case P::LocalEulerY: case P::LocalEulerZ: {
            Vector3 e = tr->localEulerAngles();
            float& c = p == P::LocalEulerX ? e.x : p == P::LocalEulerY ? e.y : e.z;
            if (c == v) break;
            c = v;
            tr->SetLocalEulerAngles(e);
            break;
        }
        case P::LocalScaleX: case P::LocalScaleY: case P::LocalScaleZ: {
            Vector3 s = tr->localScale();
            float& c = p == P::LocalScaleX ? s.x : p == P::LocalScaleY ? s.y : s.z;
            if (c == v) break;
            c = v;
            tr->SetLocalScale(s);
            break;
        }
        case P::ColorR: case P::ColorG: case P::ColorB: case P::ColorA: {
            auto* sr = go->GetComponent<SpriteRenderer>();
            if (!sr) break;
            (p == P::ColorR ? sr->color.r : p == P::ColorG ? sr->color.g : p == P::ColorB ? sr->color.b : sr->color.a) = v;
            break;
        }
        case P::BoxSizeX: case P::BoxSizeY: {
            // Box size needs a BoxCollider2D, while the offset and the enabled flag below work on
            // any Collider2D. An object without the component is left alone.
            auto* box = go->GetComponent<BoxCollider2D>();
            if (!box) break;
            Vector2 s = box->size();
            float& c = p == P::BoxSizeX ? s.x : s.y;
            if (c == v) break;
            c = v;
            box->SetSize(s);
            break;
        }
        case P::ColliderOffsetX: case P::ColliderOffsetY: {
            auto* c = go->GetComponent<Collider2D>();
            if (!c) break;
            Vector2 o = c->offset();
            float& axis = p == P::ColliderOffsetX ? o.x : o.y;
            if (axis == v) break;
            axis = v;
            c->SetOffset(o);
            break;
        }
        case P::ColliderEnabled: {
            auto* c = go->GetComponent<Collider2D>();
            // The flag travels as a number, 1 for on and 0 for off, and counts as on above 0.5.
            // The setter is called only when the state really changes.
            if (c && c->enabled() != (v > 0.5f)) c->SetEnabled(v > 0.5f);
            break;
        }
    }
}

}  // namespace

// Moves this pose towards `to` by the weight w, held to 0..1. A value in both poses is
// interpolated: 2 towards 6 at 0.25 gives 3. A value found only here stays as it is, and one found
// only in `to` is taken over in full whatever the weight.
void AnimationPose::Blend(const AnimationPose& to, float w) {
    w = std::clamp(w, 0.f, 1.f);
    for (const auto& b : to.values) {
        auto it = std::find_if(values.begin(), values.end(),
                               [&](const Value& a) { return a.path == b.path && a.property == b.property; });
        if (it == values.end()) values.push_back(b);
        else if (IsSwitch(b.property)) it->value = w < 0.5f ? it->value : b.value;
        else it->value += (b.value - it->value) * w;
    }
    for (const auto& b : to.sprites) {
        auto it = std::find_if(sprites.begin(), sprites.end(), [&](const SpriteValue& a) { return a.path == b.path; });
        // Pictures cannot be mixed, so the other pose's sprite takes over from a weight of 0.5,
        // the same point at which switches change.
        if (it == sprites.end()) sprites.push_back(b);
        else if (w >= 0.5f) it->sprite = b.sprite;
    }
}

void AnimationPose::Apply(GameObject* root) const {
    // The root may have been destroyed since the pose was sampled.
    if (!IsAlive(root)) return;
    for (const auto& v : values)
        if (GameObject* go = Target(root, v.path)) ApplyValue(go, v.property, v.value);
    for (const auto& s : sprites)
        if (GameObject* go = Target(root, s.path))
            if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->sprite = s.sprite;
}

// There is at most one curve for a path and property: a second call replaces the first. Blend
// relies on this, as it changes only the first match it finds.
void AnimationClip::SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
    for (auto& c : curves_)
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    curves_.push_back({path, property, std::move(curve)});
}

void AnimationClip::SetSpriteCurve(const std::string& path, std::vector<std::pair<float, SpritePtr>> keys) {
    // Sample walks the keys in order and keeps the last one reached, so they must be sorted by
    // time. The stable sort leaves keys of equal time in the order given, and the later of them is
    // the one shown.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& c : spriteCurves_)
        if (c.path == path) {
            c.keys = std::move(keys);
            return;
        }
    spriteCurves_.push_back({path, std::move(keys)});
}

// Replaces the curves of all three axes, so a clip meant to move only x still writes y and z from
// its keys. To leave an axis alone, set the others singly through SetCurve.
void AnimationClip::SetLocalPosition(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys) {
    SetCurve(path, AnimatedProperty::LocalPositionX, AnimationCurve::Linear(Axis(keys, [](Vector3 v) { return v.x; })));
    SetCurve(path, AnimatedProperty::LocalPositionY, AnimationCurve::Linear(Axis(keys, [](Vector3 v) { return v.y; })));
    SetCurve(path, AnimatedProperty::LocalPositionZ, AnimationCurve::Linear(Axis(keys, [](Vector3 v) { return v.z; })));
}

void AnimationClip::SetLocalEulerAngles(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys) {
    SetCurve(path, AnimatedProperty::LocalEulerX, AnimationCurve::Linear(Axis(keys, [](Vector3 v) { return v.x; })));
    SetCurve(path, AnimatedProperty::LocalEulerY, AnimationCurve::Linear(Axis(keys, [](Vector3 v) { return v.y; })));
    SetCurve(path, AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(Axis(keys, [](Vector3 v) { return v.z; })));
}

void AnimationClip::SetLocalScale(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys) {
    SetCurve(path, AnimatedProperty::LocalScaleX, AnimationCurve::Linear(Axis(keys, [](Vector3 v) { return v.x; })));
    SetCurve(path, AnimatedProperty::LocalScaleY, AnimationCurve::Linear(Axis(keys, [](Vector3 v) { return v.y; })));
    SetCurve(path, AnimatedProperty::LocalScaleZ, AnimationCurve::Linear(Axis(keys, [](Vector3 v) { return v.z; })));
}

// Alpha is keyed together with the colour, so a fade set earlier on the same path is replaced.
void AnimationClip::SetColor(const std::string& path, const std::vector<std::pair<float, Color>>& keys) {
    SetCurve(path, AnimatedProperty::ColorR, AnimationCurve::Linear(Axis(keys, [](Color c) { return c.r; })));
    SetCurve(path, AnimatedProperty::ColorG, AnimationCurve::Linear(Axis(keys, [](Color c) { return c.g; })));
    SetCurve(path, AnimatedProperty::ColorB, AnimationCurve::Linear(Axis(keys, [](Color c) { return c.b; })));
    SetCurve(path, AnimatedProperty::ColorA, AnimationCurve::Linear(Axis(keys, [](Color c) { return c.a; })));
}

void AnimationClip::SetBoxSize(const std::string& path, const std::vector<std::pair<float, Vector2>>& keys) {
    SetCurve(path, AnimatedProperty::BoxSizeX, AnimationCurve::Linear(Axis(keys, [](Vector2 v) { return v.x; })));
    SetCurve(path, AnimatedProperty::BoxSizeY, AnimationCurve::Linear(Axis(keys, [](Vector2 v) { return v.y; })));
}

void AnimationClip::SetColliderOffset(const std::string& path, const std::vector<std::pair<float, Vector2>>& keys) {
    SetCurve(path, AnimatedProperty::ColliderOffsetX, AnimationCurve::Linear(Axis(keys, [](Vector2 v) { return v.x; })));
    SetCurve(path, AnimatedProperty::ColliderOffsetY, AnimationCurve::Linear(Axis(keys, [](Vector2 v) { return v.y; })));
}

void AnimationClip::SetColliderEnabled(const std::string& path, const std::vector<std::pair<float, bool>>& keys) {
    // Steps instead of Linear, since the value is a switch and not an amount.
    SetCurve(path, AnimatedProperty::ColliderEnabled, AnimationCurve::Steps(Axis(keys, [](bool b) { return b ? 1.f : 0.f; })));
}

// Events and a fixed length stay. Without a fixed length, the clip then lasts until its last
// event.
void AnimationClip::ClearCurves() {
    curves_.clear();
    spriteCurves_.clear();
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // Inserting after events of equal time keeps the list sorted and lets those events stay in the
    // order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time, [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

float AnimationClip::length() const {
    // A length of zero or more was set explicitly and wins; a negative one means it is worked out
    // from the content.
    if (length_ >= 0) return length_;
    float len = 0;
    for (auto& c : curves_) len = std::max(len, c.curve.lastTime());
    for (auto& c : spriteCurves_)
        if (!c.keys.empty()) len = std::max(len, c.keys.back().first);
    // An event after the last key makes the clip longer: with keys up to 1 and an event at 1.5 the
    // length is 1.5.
    for (auto& e : events_) len = std::max(len, e.time);
    return len;
}

// The time is used as given, so wrapping for loops is up to the caller. Whatever `out` held before
// is dropped.
void AnimationClip::Sample(float time, AnimationPose& out) const {
    out.values.clear();
    out.sprites.clear();
    for (auto& c : curves_) out.values.push_back({c.path, c.property, c.curve.Evaluate(time)});
    for (auto& c : spriteCurves_) {
        if (c.keys.empty()) continue;
        // Before the first key its sprite already shows. With keys at 0.2 and 0.5, time 0.1 gives
        // the first sprite and 0.5 the second.
        SpritePtr s = c.keys.front().second;
        for (auto& [t, sp] : c.keys)
            if (t <= time) s = sp;
        out.sprites.push_back({c.path, s});
    }
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    AnimationPose pose;
    Sample(time, pose);
    pose.Apply(root);
}

}  // namespace engine
