#pragma once
// Position, rotation and scale, local and world, with the parent/child hierarchy.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& o);
    ~Transform() override;

    // World space.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    // Both at once, as one change.
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    // Local space.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    // The angles last set are read back as set (270 stays 270) while the rotation is unchanged.
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 e);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void SetUp(Vector3 u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
    void SetRight(Vector3 r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    enum class Space { Self, World };
    void Translate(Vector3 d, Space s = Space::Self);
    void Rotate(Vector3 eulers, Space s = Space::Self);
    void Rotate(Vector3 axis, float angle, Space s = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 target, Vector3 up = Vector3::up());
    void LookAt(const Transform* target) { LookAt(target->position()); }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path "a/b/c" below this transform.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* p) const;
    void DetachChildren();

    // Bumped on every change of this transform or an ancestor; physics and UI sync on it.
    unsigned long long version() const { return parent_ ? VersionWithAncestors() : version_; }
    bool hasChanged = false;
    // Asks for the memory a move writes (its local pose, version and table of calls), for a pass
    // over many transforms to ask some ahead of the one it is at. Inlined by force, as a function
    // of prefetches alone is otherwise taken for one without effect and dropped.
    [[gnu::always_inline]] void PrefetchPose() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&localPosition_);
        __builtin_prefetch(&version_);
    }

    // Copies the local values (not the hierarchy) from another transform.
    void CopyLocalFrom(const Transform& o);

protected:
    virtual void OnLocalChanged() {}
    // A reparent that keeps the local values: a layout transform re-places itself from them.
    virtual void OnParentSetKeepingLocal() {}

private:
    friend class GameObject;
    friend class World;
    void Touch();
    unsigned long long VersionWithAncestors() const;
    // what a move writes and a version check reads, together
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    bool hasEulerHint_ = false;
    Transform* parent_ = nullptr;
    unsigned long long version_ = 0;
    Vector3 localScale_{1, 1, 1};
    Vector3 eulerHint_{};
    std::vector<Transform*> children_;
};

}  // namespace engine
