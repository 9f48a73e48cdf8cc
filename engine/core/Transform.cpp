/*
 * Stores only the local pose and the parent and child links; world values are worked out on each
 * call by walking up the parents. World setters convert their input into the parent's space and
 * store the local result. Pose and parent changes end in Touch, which stamps a new version for
 * code that watches for movement. Changes of parent also bump GameObject::hierarchyEpoch.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Shared by all transforms, so a new stamp is higher than every earlier one and versions can be
// compared across a hierarchy.
unsigned long long g_version = 0;
}

// Copies the local pose but no links, so the copy starts without parent or children. An override
// of OnLocalChanged does not run from here, as the derived part is not built yet.
Transform::Transform(const Transform& o) : Component(o) { CopyLocalFrom(o); }

Transform::~Transform() {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    // The children become roots and keep their local values, which from now on are read as world
    // values.
    for (Transform* c : children_) c->parent_ = nullptr;
    ++GameObject::hierarchyEpoch;
}

void Transform::CopyLocalFrom(const Transform& o) {
    localPosition_ = o.localPosition_;
    localRotation_ = o.localRotation_;
    localScale_ = o.localScale_;
    eulerHint_ = o.eulerHint_;
    hasEulerHint_ = o.hasEulerHint_;
    Touch();
}

void Transform::Touch() {
    version_ = ++g_version;
    hasChanged = true;
    OnLocalChanged();
}

// The newest stamp on the path to the root. With 5 here and 9 on the parent it gives 9, and a
// later move of either gives a higher number.
unsigned long long Transform::VersionWithAncestors() const {
    unsigned long long v = version_;
    for (Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix stands on the left, so a point passes through this transform's own pose
    // first.
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q for the local rotation.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    localRotation_ = Quaternion::Normalize(localRotation_);
    // The stored angles no longer describe the rotation; if kept, localEulerAngles would return
    // them.
    hasEulerHint_ = false;
    Touch();
}

// Ends in a single Touch, so watchers see one new version instead of two.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = Quaternion::Normalize(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
    hasEulerHint_ = false;
    Touch();
}

// Multiplies the scales axis by axis and leaves rotation out: x scales of 2 and 3 give 6. Under a
// rotated, unevenly scaled parent this is only an approximation of the matrix.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = Quaternion::Normalize(q);
    hasEulerHint_ = false;
    Touch();
}
Vector3 Transform::localEulerAngles() const {
    if (hasEulerHint_) return eulerHint_;
    return localRotation_.eulerAngles();
}
void Transform::SetLocalEulerAngles(Vector3 e) {
    localRotation_ = Quaternion::Euler(e);
    eulerHint_ = e;
    hasEulerHint_ = true;
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

Vector3 Transform::TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }

void Transform::Translate(Vector3 d, Space s) {
    // TransformDirection rotates without scaling, so the distance moved is the length of d in
    // world units.
    SetPosition(position() + (s == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(Vector3 e, Space s) {
    Quaternion q = Quaternion::Euler(e);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (s == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space s) {
    if (s == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Swings the offset from the point, then turns the object by the same angle. At (1, 0, 0), half a
// turn about y through the origin leads to (-1, 0, 0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 upv) {
    Vector3 d = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, upv));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (p && (p == this || p->IsChildOf(this))) return;  // no cycles
    // The world pose and the active state depend on the ancestors, so they are read before the
    // links change.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    bool wasActive = gameObject() && gameObject()->activeInHierarchy();
    parent_ = p;
    ++GameObject::hierarchyEpoch;
    if (p) {
        p->children_.push_back(this);
        // a child belongs to its parent's scene
        if (gameObject() && p->gameObject()) gameObject()->sceneHandle_ = p->gameObject()->sceneHandle_;
    }
    if (worldPositionStays) {
        localPosition_ = p ? p->InverseTransformPoint(wp) : wp;
        localRotation_ = p ? Quaternion::Normalize(Quaternion::Inverse(p->rotation()) * wr) : wr;
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // Divides the parent's scale out: a world scale of 6 under a parent of 3 becomes 2. An
        // axis where the parent is 0 takes the world value to avoid dividing by zero.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
        hasEulerHint_ = false;
    } else {
        OnParentSetKeepingLocal();
    }
    Touch();
    if (gameObject()) {
        bool nowActive = gameObject()->activeInHierarchy();
        // Sent after the links and pose are final, and before the components hear of the new
        // parent.
        if (wasActive != nowActive) World::Get().ActiveChanged(gameObject(), nowActive);
        for (auto& c : gameObject()->components()) c->OnTransformParentChanged();
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

// Roots have no shared child list, so their index is the number of roots of the same scene that
// come earlier in the world's object list.
int Transform::GetSiblingIndex() const {
    if (!parent_) {
        int i = 0;
        for (auto& o : World::Get().objects()) {
            if (o->transform() == this) return i;
            if (!o->transform()->parent_ && o->scene() == gameObject()->scene()) ++i;
        }
        return 0;
    }
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // Clamped after the removal, so i counts places among the other siblings. Moving A to 2 in A,
    // B, C gives B, C, A.
    i = std::clamp(i, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + i, this);
    Touch();
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    // The size is one past the last valid place here; SetSiblingIndex clamps it.
    SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject() && c->gameObject()->IsAlive() && c->gameObject()->name() == head) {
            if (slash == std::string::npos) return c;
            // A failed search below this child goes on to the next sibling of the same name. For
            // "a/b", each living child "a" is tried until one has a "b".
            if (Transform* r = c->Find(path.substr(slash + 1))) return r;
        }
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, which would upset a loop over the list itself.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
