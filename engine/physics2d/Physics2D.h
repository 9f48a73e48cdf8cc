#pragma once
// 2D bodies, colliders, contacts and queries over Box2D.
//
// Bodies follow their transforms: a transform moved or tweened between steps moves its body
// before the next step; after a step, dynamic and kinematic bodies write their pose back.
// A collider belongs to the nearest Rigidbody2D on its object or an ancestor; without one it
// sits on a static body of its own.
//
// Contacts between two non-dynamic bodies (which Box2D never makes) come from an overlap pass
// after each step, by this rule:
//   - at least one of the two is a kinematic Rigidbody2D (two static colliders never touch);
//   - a trigger on either side gives trigger callbacks;
//   - two solid colliders give collision callbacks (points and normal, no response) only when
//     a kinematic body of the pair has `useFullKinematicContacts` on; otherwise nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/LayerMask.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class Collider2D;

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
};

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

// Bit flags for Rigidbody2D::SetConstraints.
struct RigidbodyConstraints2D {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 1;
    static constexpr int FreezePositionY = 2;
    static constexpr int FreezePosition = 3;
    static constexpr int FreezeRotation = 4;
    static constexpr int FreezeAll = 7;
};

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // points away from `collider` (the other one), towards `otherCollider`
    float separation = 0;
    Vector2 relativeVelocity;
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
};

// What a receiver learns of a collision: `collider` is the other one, `otherCollider` its own.
class Collision2D {
public:
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the other's body; null when it has none
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body
    GameObject* gameObject = nullptr;       // the other's object
    Transform* transform = nullptr;
    // The other's velocity minus the receiver's, both as before the step (zero without a body).
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint2D GetContact(int i) const { return i >= 0 && i < contactCount() ? contacts[i] : ContactPoint2D{}; }
};

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D t);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    float mass() const { return mass_; }
    void SetMass(float m);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float g);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    int constraints() const { return constraints_; }
    void SetConstraints(int c);
    bool freezeRotation() const { return (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0; }
    void SetFreezeRotation(bool f) { SetConstraints(f ? constraints_ | RigidbodyConstraints2D::FreezeRotation : constraints_ & ~RigidbodyConstraints2D::FreezeRotation); }
    bool simulated() const { return simulated_; }
    void SetSimulated(bool s);
    CollisionDetectionMode2D collisionDetectionMode() const { return ccd_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D m);
    // Kinematic bodies also report collisions with kinematic and static solids.
    bool useFullKinematicContacts = false;

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degPerSec);
    Vector2 position() const;
    void SetPosition(Vector2 p);  // teleport
    float rotation() const;       // degrees
    void SetRotation(float deg);  // teleport

    // Reaches `p` at the end of the next step, moving with velocity delta / dt for that step.
    // A dynamic body feels no gravity or drag in that step and then has its old velocity back.
    void MovePosition(Vector2 p);
    void MoveRotation(float deg);
    void AddForce(Vector2 f, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float t, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();

    // Colliders (collisions and triggers) touching this body as of the last step.
    int GetContacts(std::vector<Collider2D*>& out) const;
    // Points of its solid contacts as of the last step, as its collision callbacks got them.
    int GetContacts(std::vector<ContactPoint2D>& out) const;
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(int mask = kAllLayers) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;
    void ApplySettings();
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    int constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;
    CollisionDetectionMode2D ccd_ = CollisionDetectionMode2D::Discrete;
    Vector2 velocity_;
    float angularVelocity_ = 0;  // deg/s, kept while no body exists

    b2Body* body_ = nullptr;
    unsigned long long syncedVersion_ = ~0ull;
    // The transform's version before and after the last write-back: a collider on the body's
    // own transform that was in sync before it has nothing to redo for it.
    unsigned long long writeBackFrom_ = ~0ull, writeBackTo_ = ~0ull;
    float syncedAngle_ = 0;  // degrees last written to or read from the transform
    bool hasMove_ = false, hasRotate_ = false;
    Vector2 moveTarget_;
    float rotateTarget_ = 0;
    Vector2 savedVelocity_;
    float savedAngular_ = 0;
    Vector2 frozenPos_;
    float frozenAngle_ = 0;
    bool massDirty_ = true;
    Vector2 preStepVelocity_;
};

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool t);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void SetSharedMaterial(const PhysicsMaterial2D& m);
    float friction() const { return material_.friction; }
    float bounciness() const { return material_.bounciness; }

    // The body this collider moves with; null when it is static on its own.
    Rigidbody2D* attachedRigidbody() const;
    // World bounds (zero size at the transform when the collider is not in the world).
    Bounds bounds() const;
    bool OverlapPoint(Vector2 p) const;

    // As the body's, for this collider alone.
    int GetContacts(std::vector<Collider2D*>& out) const;
    int GetContacts(std::vector<ContactPoint2D>& out) const;
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(int mask = kAllLayers) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    struct Shape {
        bool circle = false;
        Vector2 center;              // circle centre (collider-local, offset applied)
        float radius = 0;
        std::vector<Vector2> points;  // convex polygon (collider-local, offset applied)
    };
    // The collider's shapes in its own transform's local space.
    virtual std::vector<Shape> LocalShapes() const = 0;
    // Scale the circle radius follows.
    static float CircleScale(Vector3 lossy);
    void MarkShapeDirty();

private:
    friend class Physics2DWorld;
    friend class Rigidbody2D;
    bool isTrigger_ = false;
    Vector2 offset_;
    PhysicsMaterial2D material_;

    b2Body* body_ = nullptr;      // the body its fixtures live on
    b2Body* ownStatic_ = nullptr; // its own static body when it has no Rigidbody2D
    Rigidbody2D* rb_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    unsigned long long syncedVersion_ = ~0ull;
    unsigned long long syncedEpoch_ = ~0ull;
    bool shapeDirty_ = true;
    float sig_[8] = {};  // pose relative to the body and scale when the fixtures were made
    bool inWorld_ = false;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; MarkShapeDirty(); }

protected:
    std::vector<Shape> LocalShapes() const override;

private:
    Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; MarkShapeDirty(); }

protected:
    std::vector<Shape> LocalShapes() const override;

private:
    float radius_ = 0.5f;
};

// A simple polygon (convex or not; concave ones are split into triangles).
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> pts) { points_ = std::move(pts); MarkShapeDirty(); }

protected:
    std::vector<Shape> LocalShapes() const override;

private:
    std::vector<Vector2> points_;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    Vector2 centroid;
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

class Physics2D {
public:
    // Read before every step.
    static inline Vector2 gravity{0, -9.81f};
    static inline bool queriesHitTriggers = true;
    static inline int velocityIterations = 8;
    static inline int positionIterations = 3;

    // Hooks the world into the runtime (simulate per fixed step, contacts after it, layer
    // changes). Safe to call more than once.
    static void Install();
    // Default gravity, matrix and flags (for a fresh run).
    static void ResetSettings();

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Layers that layer `l` collides with.
    static int GetLayerCollisionMask(int l);

    // Ordered by distance. A zero direction makes a point query at the origin. Rays that start
    // inside a collider do not hit it. Lengths beyond the world are clamped to it.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 dir, float distance = Mathf::Infinity,
                                int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 dir, float distance = Mathf::Infinity,
                                                int layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 p, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 p, int layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 c, float r, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 c, float r, int layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 c, Vector2 size, float angleDeg, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 c, Vector2 size, float angleDeg,
                                                  int layerMask = kDefaultRaycastLayers);
    static bool IsTouching(const Collider2D* a, const Collider2D* b);

    // The object of the top collider at a world point (the smallest z: nearest to a camera
    // looking along +z), or null.
    static GameObject* PickAtWorldPoint(Vector2 p, int layerMask = kDefaultRaycastLayers);

    // For a collider its transform moves (a tweened bar, a sliding wall, a spinning blade):
    // gives `go` a kinematic body with full kinematic contacts, so it touches static colliders
    // and bodies of any kind. An existing body is kept (and returned). In development builds a
    // collider without a body that is moved by its transform logs a warning, once.
    static Rigidbody2D* AddKinematicBody(GameObject* go);
    // Moves transforms into bodies now (queries do this themselves).
    static void SyncTransforms();
    // One step of `dt` seconds with its contact callbacks (what each fixed step does).
    static void Simulate(float dt);
};

}  // namespace engine
