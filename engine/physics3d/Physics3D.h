#pragma once
// 3D bodies, colliders, contacts and queries over Bullet.
//
// A Rigidbody carries the solid colliders on its object and below it (one compound shape,
// filtered by the body object's layer); triggers and colliders without a body are objects of
// their own that follow their transforms. Contact rule: collisions need a dynamic body on one
// side; triggers need a Rigidbody (dynamic or kinematic) on one side.
// Queries (rays, spheres) are exact geometry over the colliders, as of the current transforms.
// Each solid collider keeps its own material, also as a part of a body's compound shape.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/LayerMask.h"

class btRigidBody;
class btCollisionObject;
class btCompoundShape;
class btCollisionShape;

namespace engine {

class Rigidbody;
class Collider;
class Mesh;

enum class ColliderShape { Box, Sphere, Capsule, Cylinder, Mesh };

// How two colliders' values mix; of two different rules the later one listed wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// The solver has one friction: contacts use `dynamicFriction`.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic };

struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 2;
    static constexpr int FreezePositionY = 4;
    static constexpr int FreezePositionZ = 8;
    static constexpr int FreezePosition = 14;
    static constexpr int FreezeRotationX = 16;
    static constexpr int FreezeRotationY = 32;
    static constexpr int FreezeRotationZ = 64;
    static constexpr int FreezeRotation = 112;
    static constexpr int FreezeAll = 126;
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // away from the other collider
    float separation = 0;  // negative while they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

class Collision {
public:
    Collider* collider = nullptr;  // the other one
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 relativeVelocity;  // the other's velocity minus the receiver's, before the step
    std::vector<ContactPoint> contacts;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int i) const { return i >= 0 && i < contactCount() ? contacts[i] : ContactPoint{}; }
};

class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float m);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool g);
    bool isKinematic() const { return kinematic_; }
    void SetIsKinematic(bool k);
    int constraints() const { return constraints_; }
    void SetConstraints(int c);
    bool freezeRotation() const { return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation; }
    void SetFreezeRotation(bool f);
    // Mass-normalised kinetic energy below which the body may sleep.
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float t);
    CollisionDetectionMode collisionDetectionMode() const { return ccd_; }
    void SetCollisionDetectionMode(CollisionDetectionMode m);

    Vector3 velocity() const;  // zero while asleep
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 w);
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    // Reaches the pose at the end of the next step. A dynamic body moves there with velocity
    // delta / dt for that step (without gravity or drag, so it arrives unless something blocks
    // it) and then has its old velocity back; a turn beyond 45 degrees is made at once.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);
    // Force and Acceleration act over the next step; Impulse and VelocityChange at once.
    // Frozen axes stay frozen.
    void AddForce(Vector3 f, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 t, ForceMode mode = ForceMode::Force);
    // A sleeping body stays where it is until woken (by a call that moves it, or a contact
    // with an awake body).
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // Solid contacts of all its parts as of the last step; normals point away from the other.
    int GetContacts(std::vector<ContactPoint>& out) const;
    // Whether any of its colliders touches `other` (collision or trigger) as of the last step.
    bool IsTouching(const Collider* other) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics3DWorld;
    friend class Collider;
    // What the step's passes over every body read and write comes first, side by side: a pile's
    // bodies lie apart in memory, and each line of one is a wait.
    bool useGravity_ = true, kinematic_ = false;
    bool hasMove_ = false, hasRotate_ = false;
    bool shapeDirty_ = true;
    CollisionDetectionMode ccd_ = CollisionDetectionMode::Discrete;
    Transform* tf_ = nullptr;  // its object's
    // Bodies live side by side in the world's store, which the step walks through.
    struct BodyRelease {
        void operator()(btRigidBody* b) const;
    };
    std::unique_ptr<btRigidBody, BodyRelease> body_;
    std::unique_ptr<btCompoundShape> shape_;
    unsigned long long syncedVersion_ = ~0ull;
    Vector3 preStepVelocity_;
    unsigned long long preStepAt_ = 0;  // the step that took it: one asleep as it began has none
    float mass_ = 1, drag_ = 0, angularDrag_ = 0.05f, sleepThreshold_ = 0.005f;
    int constraints_ = 0;
    Vector3 velocity_, angularVelocity_;
    std::vector<Collider*> parts_;  // compound children, in order
    Vector3 shapeScale_;  // its object's scale as its parts were made
    Vector3 moveTarget_;
    Quaternion rotateTarget_;
    Vector3 savedVelocity_, savedAngular_;  // kept over a dynamic body's move step
};

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& o);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool t);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    const PhysicMaterial& sharedMaterial() const { return material_; }
    void SetSharedMaterial(const PhysicMaterial& m);
    Rigidbody* attachedRigidbody() const;
    Bounds bounds() const;

    // Exact ray test against this collider (false when the origin is inside it).
    bool Raycast(Vector3 origin, Vector3 dir, float maxDistance, float& distance, Vector3& normal) const;
    bool ContainsPoint(Vector3 p) const;
    bool OverlapsSphere(Vector3 c, float r) const;

    // Colliders touching this one (collisions and triggers) as of the last step.
    int GetContacts(std::vector<Collider*>& out) const;
    // Its solid contact points as of the last step; normals point away from the other.
    int GetContacts(std::vector<ContactPoint>& out) const;
    bool IsTouching(const Collider* other) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual ColliderShape shape() const { return IsSphere() ? ColliderShape::Sphere : ColliderShape::Box; }

protected:
    // Box half extents or sphere radius in the collider's local space (before scale); other
    // shapes give their local bounding half extents.
    virtual bool IsSphere() const = 0;
    virtual Vector3 LocalHalfExtents() const = 0;  // sphere: (r, r, r)
    void MarkDirty();

private:
    friend class Physics3DWorld;
    friend class Rigidbody;
    bool isTrigger_ = false;
    Vector3 center_;
    PhysicMaterial material_;
    bool inWorld_ = false;
    Transform* tf_ = nullptr;  // its object's, kept for the step's pass over the colliders
    Rigidbody* rb_ = nullptr;
    std::unique_ptr<btCollisionObject> own_;  // when not a part of a body's compound
    std::unique_ptr<btCollisionShape> ownShape_;
    btCollisionShape* partShape_ = nullptr;  // its shape in its body's compound, which holds it
    Vector3 ownShapeScale_;  // the scale `ownShape_` was made at: a move alone keeps the shape
    unsigned long long syncedVersion_ = ~0ull;
    unsigned long long syncedEpoch_ = ~0ull;
    bool dirty_ = true;
};

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; MarkDirty(); }

protected:
    bool IsSphere() const override { return false; }
    Vector3 LocalHalfExtents() const override { return size_ * 0.5f; }

private:
    Vector3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; MarkDirty(); }

protected:
    bool IsSphere() const override { return true; }
    Vector3 LocalHalfExtents() const override { return {radius_, radius_, radius_}; }

private:
    float radius_ = 0.5f;
};

// A round shape about one local axis (0 x, 1 y, 2 z): `height` is its whole length, the ends
// included. Scale: the axis scales the height, the larger other scale the radius.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; MarkDirty(); }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; MarkDirty(); }
    int direction() const { return direction_; }
    void SetDirection(int d) { direction_ = d < 0 || d > 2 ? 1 : d; MarkDirty(); }
    ColliderShape shape() const override { return ColliderShape::Capsule; }

protected:
    bool IsSphere() const override { return false; }
    Vector3 LocalHalfExtents() const override;
    float radius_ = 0.5f, height_ = 2;
    int direction_ = 1;
};

// Flat-ended, as the cylinder primitive (2 high and 1 across about y by default).
class CylinderCollider : public CapsuleCollider {
public:
    ColliderShape shape() const override { return ColliderShape::Cylinder; }

protected:
    Vector3 LocalHalfExtents() const override;
};

// A mesh's own shape. Convex: the hull of its vertices, for any body. Not convex: its
// triangles exactly (a hoop's rim, a ramp), for colliders without a dynamic body; on a dynamic
// body it takes the hull, with a warning. Without a mesh it is a box of `size`.
class MeshCollider : public BoxCollider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); MarkDirty(); }
    bool convex() const { return convex_; }
    void SetConvex(bool c) { convex_ = c; MarkDirty(); }
    ColliderShape shape() const override { return mesh_ ? ColliderShape::Mesh : ColliderShape::Box; }

protected:
    Vector3 LocalHalfExtents() const override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

class Physics {
public:
    static inline Vector3 gravity{0, -9.81f, 0};  // read before every step
    static inline bool queriesHitTriggers = true;

    static void Install();
    static void ResetSettings();
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // Rays that start inside a collider do not hit it.
    static bool Raycast(Vector3 origin, Vector3 dir, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 dir, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 dir, float maxDistance = Mathf::Infinity,
                                              int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider*> OverlapSphere(Vector3 c, float r, int layerMask = kAllLayers);
    // The object of the first collider along the ray, or null (for pointer events).
    static GameObject* PickRay(Vector3 origin, Vector3 dir, int layerMask = kDefaultRaycastLayers);

    // An upright capsule (`centre`, total `height`, `radius`) swept along `motion` through the
    // solid colliders (triggers and the colliders of `ignore` and its children left out): the
    // share of the motion it travels before it first touches one, and that contact's normal.
    struct CapsuleSweep {
        bool hit = false;
        float fraction = 1;
        Vector3 normal;
        Collider* collider = nullptr;
    };
    static CapsuleSweep SweepCapsule(Vector3 centre, float height, float radius, Vector3 motion,
                                     const GameObject* ignore = nullptr, int layerMask = kDefaultRaycastLayers);

    // One step of `dt` with its contact callbacks.
    static void Simulate(float dt);
};

}  // namespace engine
