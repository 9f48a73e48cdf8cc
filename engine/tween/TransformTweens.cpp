/*
 * Builds the tweens that move, turn, scale, punch, shake or jump a Transform or walk it along a
 * path. The public functions check the transform, directly or in a helper, make a tween object and
 * pass it to Start, which binds and registers it. Plain values go through ValueTween; the classes
 * here handle what a straight blend cannot, reading the start state in Capture and writing the
 * state for a given progress in Apply, so a capture has to come first. The transform is held as a
 * raw pointer, which relies on the binding made in Start.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

using V3Get = std::function<Vector3()>;
using V3Set = std::function<void(Vector3)>;

bool Usable(const Transform* t) { return t && t->IsAlive(); }

// Both steps are needed: SetTarget lets DOKill find the tween and ends it with the transform, and
// Add gets it updated.
TweenPtr Start(const TweenPtr& tw, Transform* t) {
    tw->SetTarget(t);
    TweenManager::Add(tw);
    return tw;
}

V3Get PositionGet(Transform* t, bool local) {
    if (local) return [t] { return t->localPosition(); };
    return [t] { return t->position(); };
}
V3Set PositionSet(Transform* t, bool local) {
    if (local) return [t](Vector3 v) { t->SetLocalPosition(v); };
    return [t](Vector3 v) { t->SetPosition(v); };
}

Vector3 Round(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// The shortest way round for an angle difference in degrees: 350 becomes -10, -270 becomes 90 and
// 540 becomes 180. Exactly 180 and -180 keep their sign.
float WrapDelta(float d) {
    d = std::fmod(d, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

TweenPtr MoveAxis(const char* what, Transform* t, int axis, bool local, float to, float duration, bool snapping) {
    if (!Usable(t)) return tween::MissingTarget(what);
    V3Get get = PositionGet(t, local);
    V3Set set = PositionSet(t, local);
    auto tw = std::make_shared<ValueTween<float>>([get, axis] { return get()[axis]; },
                                                  [get, set, axis](float v) {
                                                      // Reads the vector again at each step and replaces
                                                      // one component, so tweens of different axes of the
                                                      // same transform can run together.
                                                      Vector3 p = get();
                                                      p[axis] = v;
                                                      set(p);
                                                  },
                                                  to, duration, snapping);
    return Start(tw, t);
}

TweenPtr Move(const char* what, Transform* t, bool local, Vector3 to, float duration, bool snapping) {
    if (!Usable(t)) return tween::MissingTarget(what);
    return Start(std::make_shared<ValueTween<Vector3>>(PositionGet(t, local), PositionSet(t, local), to, duration, snapping), t);
}

// ---- rotation

class RotateTween : public Tween {
public:
    RotateTween(Transform* t, Vector3 end, float duration, RotateMode mode, bool local)
        : t_(t), end_(end), mode_(mode), local_(local) {
        SetDuration(duration);
    }

protected:
    // True for the modes that blend Euler angles towards a target; in the others end_ is an amount
    // of rotation added to the start.
    bool EulerMode() const { return mode_ == RotateMode::Fast || mode_ == RotateMode::FastBeyond360; }
    Vector3 Euler() const { return local_ ? t_->localEulerAngles() : t_->eulerAngles(); }
    void SetChange(Vector3 from, Vector3 to) {
        startE_ = from;
        changeE_ = to - from;
        // Fast takes the short way on each axis: from 350 to 10 the change of -340 becomes 20.
        // FastBeyond360 keeps the full change, so 0 to 720 makes two turns.
        if (mode_ == RotateMode::Fast)
            for (int i = 0; i < 3; ++i) changeE_[i] = WrapDelta(changeE_[i]);
    }
    bool Capture() override {
        if (EulerMode()) {
            Vector3 s = Euler();
            // end_ stays as given; only the start and the change are derived from it, so another
            // capture would begin from the angles of that moment.
            SetChange(s, relative_ ? s + end_ : end_);
        } else {
            startQ_ = local_ ? t_->localRotation() : t_->rotation();
        }
        return true;
    }
    // Swaps the roles: the tween starts at end_ and arrives at the present angles. The additive
    // modes have no target angles to swap, so they report false. Apply(0, 0) puts the transform
    // into the starting pose at once.
    bool CaptureFrom(bool relative) override {
        if (!EulerMode()) return false;
        Vector3 current = Euler();
        SetChange(relative ? current + end_ : end_, current);
        Apply(0, 0);
        return true;
    }
    void Apply(float eased, int increments) override {
        // Each increment adds one whole change on top of the eased part: with a change of 90,
        // eased 0.5 and increments 2 give 225 degrees from the start.
        const float x = eased + static_cast<float>(increments);
        if (EulerMode()) {
            Vector3 e = startE_ + changeE_ * x;
            if (local_)
                t_->SetLocalEulerAngles(e);
            else
                t_->SetEulerAngles(e);
            return;
        }
        // Scales the angles before building the quaternion, so a turn of more than 360 degrees is
        // really travelled; blending two quaternions would lose the full turns.
        Quaternion add = Quaternion::Euler(end_ * x);
        if (mode_ == RotateMode::LocalAxisAdd) {
            // Multiplying on the right turns about the transform's own axes; on the left, as
            // below, about the fixed ones.
            Quaternion q = startQ_ * add;
            if (local_)
                t_->SetLocalRotation(q);
            else
                t_->SetRotation(q);
        } else if (!local_) {
            t_->SetRotation(add * startQ_);
        } else {
            // startQ_ is in the parent's space, while add turns about world axes. The wanted world
            // rotation is add * p * startQ_, and the inverse of p brings it back to a local one.
            // The parent is read at each step, so it may turn during the tween.
            Quaternion p = t_->parent() ? t_->parent()->rotation() : Quaternion::identity();
            t_->SetLocalRotation(Quaternion::Inverse(p) * add * p * startQ_);
        }
    }

private:
    Transform* t_;
    Vector3 end_;
    RotateMode mode_;
    bool local_;
    Vector3 startE_, changeE_;
    Quaternion startQ_;
};

TweenPtr Rotate(const char* what, Transform* t, bool local, Vector3 to, float duration, RotateMode mode) {
    if (!Usable(t)) return tween::MissingTarget(what);
    return Start(std::make_shared<RotateTween>(t, to, duration, mode, local), t);
}

class LookAtTween : public Tween {
public:
    LookAtTween(Transform* t, Vector3 towards, float duration, AxisConstraint axis, Vector3 up)
        : t_(t), towards_(towards), axis_(axis), up_(up) {
        SetDuration(duration);
    }

protected:
    bool Capture() override {
        start_ = t_->rotation();
        // Taken once, so the goal does not follow if the transform moves while it turns.
        Vector3 dir = towards_ - t_->position();
        // A point at the transform's own position gives no direction, so the present rotation is
        // kept.
        end_ = dir.sqrMagnitude() < 1e-12f ? start_ : Quaternion::LookRotation(dir, up_);
        if (axis_ != AxisConstraint::None) {
            Vector3 s = start_.eulerAngles(), e = end_.eulerAngles();
            // keep is the one Euler angle taken from the look rotation; the other two go back to
            // their starting values.
            int keep = axis_ == AxisConstraint::X ? 0 : (axis_ == AxisConstraint::Y ? 1 : 2);
            for (int i = 0; i < 3; ++i)
                if (i != keep) e[i] = s[i];
            end_ = Quaternion::Euler(e);
        }
        return true;
    }
    // Unclamped, so an ease that overshoots turns past the goal and comes back.
    void Apply(float eased, int) override { t_->SetRotation(Quaternion::SlerpUnclamped(start_, end_, eased)); }

private:
    Transform* t_;
    Vector3 towards_;
    AxisConstraint axis_;
    Vector3 up_;
    Quaternion start_, end_;
};

// ---- tweens of a Vector3 read and written through a getter and a setter

class AccessorTween : public Tween {
protected:
    AccessorTween(V3Get g, V3Set s) : get_(std::move(g)), set_(std::move(s)) {}
    // Lets go of whatever the two functions captured. Calling get_ or set_ after this would throw
    // std::bad_function_call.
    void ReleaseCallables() override {
        Tween::ReleaseCallables();
        get_ = nullptr;
        set_ = nullptr;
    }
    V3Get get_;
    V3Set set_;
};

// ---- punches and shakes: a polyline of offsets from the start value, walked by the ease

class OffsetTween : public AccessorTween {
public:
    OffsetTween(V3Get g, V3Set s, std::vector<Vector3> points, float duration, bool snapping)
        : AccessorTween(std::move(g), std::move(s)), points_(std::move(points)), snapping_(snapping) {
        SetDuration(duration);
    }

protected:
    bool Capture() override {
        // Offsets are added to this captured value, not to the current one, so they do not pile
        // up; a change made by other code during the tween is overwritten.
        start_ = get_();
        return true;
    }
    void Apply(float eased, int) override {
        const int n = static_cast<int>(points_.size()) - 1;
        Vector3 off;
        if (n >= 1) {
            // With 5 points n is 4, and eased 0.6 gives f = 2.4: 0.4 of the way from point 2 to
            // point 3. The clamp keeps overshooting eases inside the list, and the min keeps k + 1
            // valid at eased 1.
            float f = std::clamp(eased, 0.f, 1.f) * n;
            int k = std::min(static_cast<int>(f), n - 1);
            off = Vector3::LerpUnclamped(points_[k], points_[k + 1], f - k);
        }
        Vector3 v = start_ + off;
        set_(snapping_ ? Round(v) : v);
    }

private:
    std::vector<Vector3> points_;
    bool snapping_;
    Vector3 start_;
};

// vibrato counts segments per second: 10 over 0.5 seconds gives 5. The lower limit of 2 leaves at
// least one point between the ends and keeps the divisor n - 1 in the callers above zero; the
// upper one bounds the size of the list.
int Segments(int vibrato, float duration) {
    long n = std::lround(static_cast<double>(std::max(0, vibrato)) * std::max(0.f, duration));
    return static_cast<int>(std::clamp(n, 2L, 10000L));
}

std::vector<Vector3> PunchPoints(Vector3 punch, float duration, int vibrato, float elasticity) {
    const int n = Segments(vibrato, duration);
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    // Points 0 and n are not written below and keep the default, no offset, so the walk leaves
    // from the start value and returns to it.
    std::vector<Vector3> pts(n + 1);
    for (int i = 1; i < n; ++i) {
        // Falls from 1 at the first swing to 1 / (n - 1) at the last. A punch of 1 with n = 5 and
        // elasticity 0.5 gives 0, 1, -0.375, 0.5, -0.125, 0; with elasticity 0 the even points
        // stay at the start value.
        float decay = 1 - static_cast<float>(i - 1) / static_cast<float>(n - 1);
        pts[i] = punch * (decay * (i % 2 == 1 ? 1.f : -elasticity));
    }
    return pts;
}

// `planar`: a number strength on a position, shaken in x and y only.
std::vector<Vector3> ShakePoints(Vector3 strength, bool planar, float duration, int vibrato, float randomness, bool fadeOut) {
    const int n = Segments(vibrato, duration);
    randomness = std::clamp(randomness, 0.f, 180.f);
    if (planar) strength.z = 0;
    // Axes with no strength are left out, so the swing keeps to the line or plane of the remaining
    // ones.
    int axes[3], dims = 0;
    for (int i = 0; i < 3; ++i)
        if (strength[i] != 0) axes[dims++] = i;
    std::vector<Vector3> pts(n + 1);
    if (dims == 0) return pts;
    Rng& rng = Random::Shared();
    // A single axis starts at angle 0, where the cosine is 1, so its first swing has the full
    // strength.
    float angle = dims == 1 ? 0.f : rng.Range(0.f, 360.f);
    Vector3 dir;
    if (dims == 3) {
        // A uniform z with a uniform angle spreads the directions evenly over the sphere. The max
        // keeps the argument of the root from going negative.
        float z = rng.Range(-1.f, 1.f), phi = rng.Range(0.f, 360.f) * Mathf::Deg2Rad, r = std::sqrt(std::max(0.f, 1 - z * z));
        dir = {r * std::cos(phi), r * std::sin(phi), z};
    }
    for (int i = 1; i < n; ++i) {
        float decay = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(n - 1) : 1.f;
        Vector3 off;
        if (dims == 3) {
            off = Vector3::Scale(dir, strength) * decay;
            // next: the opposite direction, turned about a random axis square to it
            Vector3 helper = std::fabs(dir.y) < 0.9f ? Vector3::up() : Vector3::right();
            // Crossing parallel vectors gives zero, which has no direction, so helper is picked to
            // be well out of line with dir.
            Vector3 side = Vector3::Cross(dir, helper).normalized();
            side = Quaternion::AngleAxis(rng.Range(0.f, 360.f), dir) * side;
            dir = (Quaternion::AngleAxis(rng.Range(-randomness, randomness), side) * -dir).normalized();
        } else {
            float rad = angle * Mathf::Deg2Rad;
            off[axes[0]] = std::cos(rad) * strength[axes[0]] * decay;
            if (dims == 2) off[axes[1]] = std::sin(rad) * strength[axes[1]] * decay;
            // Half a turn puts the next swing on the opposite side. Randomness 0 gives a plain
            // back and forth, 180 lets it point anywhere.
            angle += 180 + rng.Range(-randomness, randomness);
        }
        pts[i] = off;
    }
    return pts;
}

V3Get EulerGet(Transform* t) {
    return [t] { return t->localEulerAngles(); };
}
V3Set EulerSet(Transform* t) {
    return [t](Vector3 v) { t->SetLocalEulerAngles(v); };
}
V3Get ScaleGet(Transform* t) {
    return [t] { return t->localScale(); };
}
V3Set ScaleSet(Transform* t) {
    return [t](Vector3 v) { t->SetLocalScale(v); };
}

// The points are made only for a usable target: a missing one draws no random numbers.
TweenPtr Punch(const char* what, Transform* t, V3Get get, V3Set set, Vector3 punch, float d, int vibrato, float elasticity,
               bool snapping) {
    if (!Usable(t)) return tween::MissingTarget(what);
    return Start(std::make_shared<OffsetTween>(std::move(get), std::move(set), PunchPoints(punch, d, vibrato, elasticity), d, snapping),
                 t);
}
TweenPtr Shake(const char* what, Transform* t, V3Get get, V3Set set, Vector3 strength, bool planar, float d, int vibrato,
               float randomness, bool fadeOut, bool snapping) {
    if (!Usable(t)) return tween::MissingTarget(what);
    return Start(std::make_shared<OffsetTween>(std::move(get), std::move(set),
                                               ShakePoints(strength, planar, d, vibrato, randomness, fadeOut), d, snapping),
                 t);
}

// ---- jumps

class JumpTween : public AccessorTween {
public:
    JumpTween(V3Get g, V3Set s, Vector3 end, float power, int jumps, float duration, bool snapping)
        : AccessorTween(std::move(g), std::move(s)), end_(end), power_(power), jumps_(std::max(1, jumps)), snapping_(snapping) {
        SetDuration(duration);
    }

protected:
    bool Capture() override {
        start_ = get_();
        if (relative_) end_ = start_ + end_;
        return true;
    }
    void Apply(float eased, int increments) override {
        // Increments move the straight line on by whole lengths, while the arc below depends on
        // eased alone and keeps its height.
        Vector3 v = start_ + (end_ - start_) * (eased + static_cast<float>(increments));
        // With 2 jumps, eased 0.25 gives u = 0.5 and hop 0.5, where 4 * hop * (1 - hop) is 1 and
        // the height is power_. At eased 0.5 and 1 hop is 0, so each jump lands on the line.
        float u = std::clamp(eased, 0.f, 1.f) * static_cast<float>(jumps_);
        float hop = u - std::floor(u);
        v.y += power_ * 4 * hop * (1 - hop);
        set_(snapping_ ? Round(v) : v);
    }

private:
    Vector3 end_;
    float power_;
    int jumps_;
    bool snapping_;
    Vector3 start_;
};

// ---- paths

class PathTween : public AccessorTween {
public:
    PathTween(V3Get g, V3Set s, std::vector<Vector3> waypoints, float duration, PathType type, int resolution)
        : AccessorTween(std::move(g), std::move(s)), waypoints_(std::move(waypoints)), type_(type), resolution_(resolution) {
        SetDuration(duration);
    }

protected:
    bool Capture() override {
        const Vector3 start = get_();
        std::vector<Vector3> points;
        // Relative waypoints are offsets from the start, not from one another: from x = 5,
        // waypoints 1 and 2 become 6 and 7.
        for (Vector3 w : waypoints_) points.push_back(relative_ ? start + w : w);
        curve_ = PathCurve(start, points, type_, resolution_);
        return true;
    }
    // Before a capture the curve is empty and the current value is written back. At clamps its
    // argument, so overshooting eases stop at the ends of the path.
    void Apply(float eased, int) override { set_(curve_.Empty() ? get_() : curve_.At(eased)); }

private:
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    PathCurve curve_;
};

}  // namespace

// The name is passed on for the log line about a missing target; the flag picks local or world
// space, and in the axis versions 0, 1 and 2 mean x, y and z.
TweenPtr DOMove(Transform* t, Vector3 to, float d, bool snap) { return Move("DOMove", t, false, to, d, snap); }
TweenPtr DOMoveX(Transform* t, float to, float d, bool snap) { return MoveAxis("DOMoveX", t, 0, false, to, d, snap); }
TweenPtr DOMoveY(Transform* t, float to, float d, bool snap) { return MoveAxis("DOMoveY", t, 1, false, to, d, snap); }
TweenPtr DOMoveZ(Transform* t, float to, float d, bool snap) { return MoveAxis("DOMoveZ", t, 2, false, to, d, snap); }
TweenPtr DOLocalMove(Transform* t, Vector3 to, float d, bool snap) { return Move("DOLocalMove", t, true, to, d, snap); }
TweenPtr DOLocalMoveX(Transform* t, float to, float d, bool snap) { return MoveAxis("DOLocalMoveX", t, 0, true, to, d, snap); }
TweenPtr DOLocalMoveY(Transform* t, float to, float d, bool snap) { return MoveAxis("DOLocalMoveY", t, 1, true, to, d, snap); }
TweenPtr DOLocalMoveZ(Transform* t, float to, float d, bool snap) { return MoveAxis("DOLocalMoveZ", t, 2, true, to, d, snap); }

TweenPtr DORotate(Transform* t, Vector3 to, float d, RotateMode mode) { return Rotate("DORotate", t, false, to, d, mode); }
TweenPtr DOLocalRotate(Transform* t, Vector3 to, float d, RotateMode mode) {
    return Rotate("DOLocalRotate", t, true, to, d, mode);
}

TweenPtr DOLookAt(Transform* t, Vector3 towards, float d, AxisConstraint axis, Vector3 up) {
    if (!Usable(t)) return tween::MissingTarget("DOLookAt");
    return Start(std::make_shared<LookAtTween>(t, towards, d, axis, up), t);
}

TweenPtr DOScale(Transform* t, Vector3 to, float d) {
    if (!Usable(t)) return tween::MissingTarget("DOScale");
    return Start(std::make_shared<ValueTween<Vector3>>(ScaleGet(t), ScaleSet(t), to, d), t);
}
TweenPtr DOScale(Transform* t, float to, float d) { return DOScale(t, Vector3(to, to, to), d); }

namespace {
TweenPtr ScaleAxis(const char* what, Transform* t, int axis, float to, float d) {
    if (!Usable(t)) return tween::MissingTarget(what);
    auto tw = std::make_shared<ValueTween<float>>([t, axis] { return t->localScale()[axis]; },
                                                  [t, axis](float v) {
                                                      // As in MoveAxis, the other components are read
                                                      // afresh, so DOScaleX and DOScaleY can overlap.
                                                      Vector3 s = t->localScale();
                                                      s[axis] = v;
                                                      t->SetLocalScale(s);
                                                  },
                                                  to, d);
    return Start(tw, t);
}
}  // namespace

TweenPtr DOScaleX(Transform* t, float to, float d) { return ScaleAxis("DOScaleX", t, 0, to, d); }
TweenPtr DOScaleY(Transform* t, float to, float d) { return ScaleAxis("DOScaleY", t, 1, to, d); }

TweenPtr DOPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity, bool snapping) {
    // Building the getter and setter only copies the pointer, so t is not dereferenced before
    // Punch has checked it. The shakes below rely on the same order.
    return Punch("DOPunchPosition", t, PositionGet(t, true), PositionSet(t, true), punch, d, vibrato, elasticity, snapping);
}
TweenPtr DOPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch("DOPunchScale", t, ScaleGet(t), ScaleSet(t), punch, d, vibrato, elasticity, false);
}
TweenPtr DOPunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch("DOPunchRotation", t, EulerGet(t), EulerSet(t), punch, d, vibrato, elasticity, false);
}

TweenPtr DOShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    // A single number shakes x and y only; the Vector3 overload with three equal values moves z
    // too.
    return Shake("DOShakePosition", t, PositionGet(t, true), PositionSet(t, true), {strength, strength, strength}, true, d, vibrato,
                 randomness, fadeOut, snapping);
}
TweenPtr DOShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    return Shake("DOShakePosition", t, PositionGet(t, true), PositionSet(t, true), strength, false, d, vibrato, randomness, fadeOut,
                 snapping);
}
TweenPtr DOShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    // Unlike the position version, a single number here acts on all three axes.
    return DOShakeRotation(t, d, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
TweenPtr DOShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake("DOShakeRotation", t, EulerGet(t), EulerSet(t), strength, false, d, vibrato, randomness, fadeOut, false);
}
TweenPtr DOShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeScale(t, d, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
TweenPtr DOShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake("DOShakeScale", t, ScaleGet(t), ScaleSet(t), strength, false, d, vibrato, randomness, fadeOut, false);
}

TweenPtr DOJump(Transform* t, Vector3 to, float power, int jumps, float d, bool snapping) {
    if (!Usable(t)) return tween::MissingTarget("DOJump");
    return Start(std::make_shared<JumpTween>(PositionGet(t, false), PositionSet(t, false), to, power, jumps, d, snapping), t);
}
TweenPtr DOLocalJump(Transform* t, Vector3 to, float power, int jumps, float d, bool snapping) {
    if (!Usable(t)) return tween::MissingTarget("DOLocalJump");
    // The hop is added to local y, so under a tilted parent it rises along the parent's up axis.
    return Start(std::make_shared<JumpTween>(PositionGet(t, true), PositionSet(t, true), to, power, jumps, d, snapping), t);
}

TweenPtr DOPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, PathMode, int resolution) {
    if (!Usable(t)) return tween::MissingTarget("DOPath");
    return Start(std::make_shared<PathTween>(PositionGet(t, false), PositionSet(t, false), std::move(waypoints), d, type, resolution), t);
}
TweenPtr DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, PathMode, int resolution) {
    if (!Usable(t)) return tween::MissingTarget("DOLocalPath");
    // The start is read in the same space as the waypoints, here the parent's, so the two can be
    // joined into one curve.
    return Start(std::make_shared<PathTween>(PositionGet(t, true), PositionSet(t, true), std::move(waypoints), d, type, resolution), t);
}

}  // namespace engine
