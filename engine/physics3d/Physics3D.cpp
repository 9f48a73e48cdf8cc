#include "engine/physics3d/Physics3D.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <new>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/physicscommon/Contacts.h"
#include "engine/physicscommon/LayerMatrix.h"

namespace engine {

namespace {
btVector3 B(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion B(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion Q(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
constexpr int kBodyTag = 1, kColliderTag = 2;
// An object whose contacts are all of one collider carries that collider's id and what the
// contact rules ask of it, so that gathering contacts needs no look at the colliders.
constexpr int kOneCollider = 1, kTriggerPart = 2, kDynamicPart = 4, kOnBody = 8;
constexpr int kAwake = 16;  // a body awake as its step began
// and its collider's combine rules (its friction and bounciness are the object's own)
constexpr int kFrictionRuleShift = 8, kBounceRuleShift = 10, kRules = 15 << kFrictionRuleShift;
// Bullet clamps a fast body's motion at the first thing a sphere swept along it meets, but only
// for bodies of one convex shape; ours are compounds. This world does the same sweep for them
// before Bullet integrates, and lets the body move only up to that point (its velocity kept, so
// the contact in the next step takes it), as Bullet does for its own.
//
// A kinematic body moved over a step also strikes with the velocity and turn rate of that move
// (Sweeping), not with what Bullet works out from where it stood at the last (sub-)step.
class SweepingWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    struct Mover {
        btRigidBody* b;
        btVector3 v, w;
    };
    btAlignedObjectArray<Mover> movers;
    bool sweeps = true;  // some body has a motion threshold

protected:
    void saveKinematicState(btScalar timeStep) override {
        btDiscreteDynamicsWorld::saveKinematicState(timeStep);
        for (int i = 0; i < movers.size(); ++i) {
            movers[i].b->setLinearVelocity(movers[i].v);
            movers[i].b->setAngularVelocity(movers[i].w);
            movers[i].b->setInterpolationLinearVelocity(movers[i].v);
            movers[i].b->setInterpolationAngularVelocity(movers[i].w);
        }
    }

    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        btCollisionObject* me;
        btOverlappingPairCache* pairs;
        Sweep(btCollisionObject* self, const btVector3& from, const btVector3& to, btOverlappingPairCache* cache)
            : ClosestConvexResultCallback(from, to), me(self), pairs(cache) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (proxy->m_clientObject == me || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
            btOverlapFilterCallback* filter = pairs->getOverlapFilterCallback();
            return !filter || filter->needBroadphaseCollision(me->getBroadphaseHandle(), proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
            if (r.m_hitCollisionObject == me || !r.m_hitCollisionObject->hasContactResponse()) return 1;
            // a surface it moves away from (or only grazes) does not stop it
            const btVector3 n = normalInWorld ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            if (n.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
        }
    };
    void integrateTransforms(btScalar timeStep) override {
        held_.clear();
        for (int i = 0; sweeps && i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* b = m_nonStaticRigidBodies[i];
            if (!b->isActive() || b->isStaticOrKinematicObject() || b->getCcdMotionThreshold() <= 0 || b->getCollisionShape()->isConvex())
                continue;
            btTransform predicted;
            b->predictIntegratedTransform(timeStep, predicted);
            const btVector3 from = b->getWorldTransform().getOrigin(), to = predicted.getOrigin();
            if ((to - from).length2() <= b->getCcdSquareMotionThreshold()) continue;
            btSphereShape sphere(b->getCcdSweptSphereRadius());
            Sweep sweep(b, from, to, getBroadphase()->getOverlappingPairCache());
            sweep.m_collisionFilterGroup = b->getBroadphaseHandle()->m_collisionFilterGroup;
            sweep.m_collisionFilterMask = b->getBroadphaseHandle()->m_collisionFilterMask;
            btTransform a(b->getWorldTransform().getBasis(), from), z(b->getWorldTransform().getBasis(), to);
            convexSweepTest(&sphere, a, z, sweep, getDispatchInfo().m_allowedCcdPenetration);
            if (!sweep.hasHit() || sweep.m_closestHitFraction >= 1) continue;
            held_.push_back({b, b->getLinearVelocity(), b->getAngularVelocity()});
            b->setLinearVelocity(b->getLinearVelocity() * sweep.m_closestHitFraction);
            b->setAngularVelocity(b->getAngularVelocity() * sweep.m_closestHitFraction);
        }
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        for (int i = 0; i < held_.size(); ++i) {
            held_[i].b->setLinearVelocity(held_[i].v);
            held_[i].b->setAngularVelocity(held_[i].w);
        }
    }

private:
    struct HeldVelocity {
        btRigidBody* b;
        btVector3 v, w;
    };
    btAlignedObjectArray<HeldVelocity> held_;
};

// A growable array of plain records whose append is inlined where gathering calls it (a vector's
// is not, in a function that size). What is appended may be one of its own elements.
template <typename T>
class Appendable {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }
    void reserve(size_t n) {
        if (n > cap_) Grow(n);
    }
    const T* data() const { return data_.get(); }
    const T* begin() const { return data_.get(); }
    const T* end() const { return data_.get() + size_; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T& back() { return data_[size_ - 1]; }
    [[gnu::always_inline]] void push_back(const T& v) {
        if (size_ == cap_) [[unlikely]] {
            const T copy = v;
            Grow(2 * cap_ + 64);
            data_[size_++] = copy;
            return;
        }
        data_[size_++] = v;
    }
    void swap(Appendable& o) noexcept {
        data_.swap(o.data_);
        std::swap(size_, o.size_);
        std::swap(cap_, o.cap_);
    }

private:
    void Grow(size_t n) {
        std::unique_ptr<T[]> d(new T[n]);
        std::copy(begin(), end(), d.get());
        data_.swap(d);
        cap_ = n;
    }
    std::unique_ptr<T[]> data_;
    size_t size_ = 0, cap_ = 0;
};

constexpr physics::ContactCallbacks<Collider, Collision> kCallbacks{
    {&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit},
    {&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit}};
}  // namespace

class Physics3DWorld : public btOverlapFilterCallback {
public:
    static Physics3DWorld& Get() {
        static Physics3DWorld* w = new Physics3DWorld;  // never freed: outlives components at exit
        return *w;
    }
    struct PointState {
        Vector3 point;
        Vector3 normal;  // away from b, towards a
        float separation = 0;
    };
    // the two colliders' ids, the lower one first (in the high half)
    using Key = unsigned long long;
    static Key KeyOf(int lo, int hi) { return static_cast<Key>(static_cast<unsigned>(lo)) << 32 | static_cast<unsigned>(hi); }
    // A touching pair's points lie in one flat array with those of the other pairs of its step
    // (`pairPoints`), so that gathering writes them one after another rather than each pair to a
    // block of its own; an event's pair carries a copy of its own, as it may be delivered after
    // another step.
    struct PairState {
        Ref<Collider> a, b;
        Key key;
        bool trigger = false;
        unsigned first = 0, count = 0;  // in `pairPoints`
    };
    struct EventPair : PairState {
        std::vector<PointState> points;
    };
    using Stage = physics::Stage;
    using Event = physics::ContactEvent<EventPair>;

    // Beside each manifold, whether it may hold points: most of a pile's manifolds are empty
    // (boxes near each other, not touching), and gathering contacts then reads only the others.
    // A manifold is marked as it is made and as its first point comes (Bullet's contact started
    // callback, set only while this world steps); gathering unmarks one it finds empty.
    class Dispatcher : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;
        std::vector<unsigned char> mayHavePoints;  // by the manifold's index
        btPersistentManifold* getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) override {
            btPersistentManifold* m = btCollisionDispatcher::getNewManifold(b0, b1);
            mayHavePoints.resize(static_cast<size_t>(getNumManifolds()), 0);
            mayHavePoints[static_cast<size_t>(m->m_index1a)] = 1;
            return m;
        }
        void releaseManifold(btPersistentManifold* m) override {
            const size_t at = static_cast<size_t>(m->m_index1a);
            btCollisionDispatcher::releaseManifold(m);  // the last manifold takes its place
            mayHavePoints[at] = mayHavePoints.back();
            mayHavePoints.pop_back();
        }
    };
    struct Sim {
        btDefaultCollisionConfiguration config;
        Dispatcher dispatcher{&config};
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        SweepingWorld world{&dispatcher, &broadphase, &solver, &config};
    };
    // Built on first use, so that a program which puts nothing in the world (the home screen)
    // never builds one.
    class LazySim {
    public:
        explicit LazySim(Physics3DWorld* owner) : owner_(owner) {}
        Sim* operator->() {
            if (!sim_) Build();
            return sim_.get();
        }
        bool built() const { return sim_ != nullptr; }
        void Build() {
            sim_ = std::make_unique<Sim>();
            sim_->world.getPairCache()->setOverlapFilterCallback(owner_);
            sim_->world.setGravity({0, 0, 0});
        }

    private:
        Physics3DWorld* owner_;
        std::unique_ptr<Sim> sim_;
    };
    LazySim sim{this};
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<btRigidBody*> rigid;  // each body's, in the order of `bodies`
    std::vector<Rigidbody*> moves;  // bodies in the world told to move, in the order told
    std::vector<Rigidbody*> moving;  // those moving over this step
    unsigned long long steps = 0;
    // The colliders a step looks at: a part on its body's own object changes only by a change
    // of its own (which sets `rescan`) or of the world's bodies (`epoch`), so it is left out
    // until then; the others follow their transforms.
    std::vector<Collider*> watched;
    bool rescan = true;
    unsigned long long scannedEpoch = 0;
    btVector3 lastGravity{0, 0, 0};  // as handed to the bodies at the last step
    unsigned long long epoch = 1;
    physics::LayerMatrix matrix;
    std::vector<PairState> pairs;  // touching as of the last step, sorted by key
    Appendable<PointState> pairPoints, nextPoints;  // of `pairs`, and of the step being gathered
    std::vector<Event> pending;
    // a step's findings, kept between steps so that gathering allocates little
    // a run of one manifold's points between the same two colliders, copied to `nextPoints` as
    // the manifold is read (its manifold is kept for a new pair's colliders)
    struct Hit {
        Key key;
        int seq;  // the order found
        Collider *a, *b;
        bool trigger;
        const btPersistentManifold* manifold;
        bool flip;  // a is the manifold's body1
        int first, count;  // in `nextPoints`
    };
    Appendable<Hit> hits;
    std::vector<int> marked;  // the manifolds that may hold points, in the dispatcher's order
    // `hits` by key (and in the order found among equal keys)
    std::vector<std::pair<Key, unsigned>> order, orderScratch, orderKept, orderNew;
    // the last gathering's hits in that order, each by its key and manifold
    std::vector<std::pair<Key, int>> lastOrder;
    std::vector<unsigned> hitAt;  // by manifold: the index in `hits` of its last hit
    std::vector<unsigned char> placed;  // by hit: in `orderKept`
    std::vector<Key> hitKeys;  // the keys `order` was made from, in the order found
    std::vector<PairState> found, merged;
    // Room for bodies in blocks, so that they lie together (as a program's own array of them
    // would) rather than among the objects made with them; a freed one is used again first.
    class BodyStore {
    public:
        void* Take() {
            if (free_.empty()) {
                constexpr size_t kBlock = 128;
                blocks_.push_back(std::unique_ptr<Slot[]>(new Slot[kBlock]));
                for (size_t i = kBlock; i-- > 0;) free_.push_back(&blocks_.back()[i]);
            }
            void* p = free_.back();
            free_.pop_back();
            return p;
        }
        void Give(void* p) { free_.push_back(static_cast<Slot*>(p)); }

    private:
        struct alignas(alignof(btRigidBody) > 16 ? alignof(btRigidBody) : 16) Slot {
            unsigned char bytes[sizeof(btRigidBody)];
        };
        std::vector<std::unique_ptr<Slot[]>> blocks_;
        std::vector<Slot*> free_;
    };
    BodyStore bodyStore;
    // Colliders without a body sleep as Bullet's own static bodies do, so that a sleeping body on
    // one costs no narrow phase; one just added or moved is awake for the next step, for the
    // contacts it makes or breaks with sleeping bodies.
    std::vector<Collider*> roused;
    bool lastWhole = false;  // the last step was one part
    bool installed = false;

    Physics3DWorld() { gContactAddedCallback = &MixMaterials; }
    // A new Bullet world: its broadphase tree, pair cache and solver shuffle keep the history of
    // what was in it, which would make the same scene play out differently after another one.
    // What it keeps from step to step goes too: the ids its pairs are known by start again after a
    // reset of the runtime, and a pair kept from before would stand for the new colliders of the
    // same ids.
    void StartOver() {
        hits.clear();
        pairs.clear();
        merged.clear();
        found.clear();
        pairPoints.clear();
        nextPoints.clear();
        order.clear();
        orderKept.clear();
        orderNew.clear();
        lastOrder.clear();
        hitKeys.clear();
        lastWhole = false;
        sim.Build();
    }
    // called as the last body or collider leaves
    void StartOverIfEmpty() {
        if (colliders.empty() && sim->world.getNumCollisionObjects() == 0) StartOver();
    }

    // ---- materials: each contact point mixes the two colliders' own materials
    static float Combine(PhysicMaterialCombine ra, PhysicMaterialCombine rb, float a, float b) {
        switch (std::max(ra, rb)) {
            case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
            case PhysicMaterialCombine::Minimum: return std::min(a, b);
            case PhysicMaterialCombine::Multiply: return a * b;
            case PhysicMaterialCombine::Maximum: return std::max(a, b);
        }
        return (a + b) * 0.5f;
    }
    // The side of a contact that knows its collider: a mesh's triangle knows none, its mesh does.
    static const btCollisionObjectWrapper* Known(const btCollisionObjectWrapper* w) {
        while (w && !w->getCollisionShape()->getUserPointer()) w = w->m_parent;
        return w;
    }
    // A side's material. An object of one collider keeps it where Bullet reads its own friction
    // (so mixing costs no look at the collider); a part is found from the shape that knows its
    // collider, and its index in the body's compound is put back in the point, where a mesh
    // part's triangles put their own.
    struct Mix {
        float friction, bounce;
        PhysicMaterialCombine frictionRule, bounceRule;
    };
    static bool MaterialOf(const btCollisionObjectWrapper* w, int& index, Mix& mix) {
        const btCollisionObject* o = w->getCollisionObject();
        const int flags = o->getUserIndex3();
        if ((flags & kOneCollider) && (o->getUserIndex() == kBodyTag || o->getUserIndex() == kColliderTag)) {
            mix = {o->getFriction(), o->getRestitution(), static_cast<PhysicMaterialCombine>(flags >> kFrictionRuleShift & 3),
                   static_cast<PhysicMaterialCombine>(flags >> kBounceRuleShift & 3)};
            return true;
        }
        const btCollisionObjectWrapper* k = Known(w);
        if (!k) return false;
        if (k->m_parent) index = k->m_index;
        const PhysicMaterial& m = static_cast<const Collider*>(k->getCollisionShape()->getUserPointer())->material_;
        mix = {m.dynamicFriction, m.bounciness, m.frictionCombine, m.bounceCombine};
        return true;
    }
    // Keeps a collider's material on the object that is all of it (see MaterialOf).
    static int KeepMaterial(btCollisionObject* o, const Collider* c) {
        o->setFriction(c->material_.dynamicFriction);
        o->setRestitution(c->material_.bounciness);
        return static_cast<int>(c->material_.frictionCombine) << kFrictionRuleShift | static_cast<int>(c->material_.bounceCombine) << kBounceRuleShift;
    }
    static bool MixMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int,
                             int) {
        Mix a, b;
        if (!MaterialOf(w0, cp.m_index0, a) || !MaterialOf(w1, cp.m_index1, b)) return false;
        cp.m_combinedFriction = Combine(a.frictionRule, b.frictionRule, a.friction, b.friction);
        cp.m_combinedRestitution = Combine(a.bounceRule, b.bounceRule, a.bounce, b.bounce);
        return true;
    }
    // Two objects each all of one collider are mixed by Bullet's own combiners, given the rules
    // while this world steps: they need no call a point. A compound asks for MixMaterials, which
    // comes after and finds each point's part.
    static PhysicMaterialCombine Rule(int flags, int shift) { return static_cast<PhysicMaterialCombine>(flags >> shift & 3); }
    // Both sides averaging (the default) is the rule of nearly every point: it is told without
    // the choice of the larger rule.
    static btScalar Combined(int fa, int fb, int shift, float a, float b) {
        static_assert(static_cast<int>(PhysicMaterialCombine::Average) == 0);
        if (!((fa | fb) >> shift & 3)) return (a + b) * 0.5f;
        return Combine(Rule(fa, shift), Rule(fb, shift), a, b);
    }
    static btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
        const int fa = a->getUserIndex3(), fb = b->getUserIndex3();
        if (!(fa & fb & kOneCollider)) return btManifoldResult::calculateCombinedFriction(a, b);
        return Combined(fa, fb, kFrictionRuleShift, a->getFriction(), b->getFriction());
    }
    static btScalar CombinedBounce(const btCollisionObject* a, const btCollisionObject* b) {
        const int fa = a->getUserIndex3(), fb = b->getUserIndex3();
        if (!(fa & fb & kOneCollider)) return btManifoldResult::calculateCombinedRestitution(a, b);
        return Combined(fa, fb, kBounceRuleShift, a->getRestitution(), b->getRestitution());
    }
    // Every shape in the world knows its collider (a body's compound knows none: its children
    // do), so a contact finds its colliders without a look at the bodies.
    static Collider* PartOf(const btCollisionObject* o, int index) {
        const btCollisionShape* s = o->getCollisionShape();
        if (!s->isCompound()) {
            if (s->getUserPointer()) return static_cast<Collider*>(s->getUserPointer());
            // a shared shape: its body is all of one collider
            const Rigidbody* rb = BodyOf(o);
            return rb && rb->parts_.size() == 1 ? rb->parts_[0] : nullptr;
        }
        const auto* compound = static_cast<const btCompoundShape*>(s);
        if (index < 0 || index >= compound->getNumChildShapes()) return nullptr;
        return static_cast<Collider*>(compound->getChildShape(index)->getUserPointer());
    }

    static Rigidbody* BodyOf(const btCollisionObject* o) {
        return o->getUserIndex() == kBodyTag ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
    }
    static Collider* ColliderOf(const btCollisionObject* o) {
        return o->getUserIndex() == kColliderTag ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
    }
    static bool HasOwner(const btCollisionObject* o) { return o->getUserIndex() == kBodyTag || (o->getUserIndex3() & kOnBody); }
    static Rigidbody* OwnerOf(const btCollisionObject* o) {
        if (Rigidbody* rb = BodyOf(o)) return rb;
        Collider* c = ColliderOf(o);
        return c ? c->rb_ : nullptr;
    }
    // Each object stands in the broadphase with its layer's bit as its group and the layers that
    // layer collides with as its mask, so a new pair's layers need no look at the objects.
    void AddToWorld(btCollisionObject* o, const GameObject* g) {
        const int layer = g->layer() & 31;
        const int group = static_cast<int>(1u << layer), mask = matrix.Mask(layer);
        if (auto* b = btRigidBody::upcast(o)) sim->world.addRigidBody(b, group, mask);
        else sim->world.addCollisionObject(o, group, mask);
    }
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // two bodies (most pairs): different ones
        if (a->getUserIndex() == kBodyTag && b->getUserIndex() == kBodyTag) return a->getUserPointer() != b->getUserPointer();
        const bool ownedA = HasOwner(a), ownedB = HasOwner(b);
        // a body's own triggers never touch its own parts
        if (!ownedA && !ownedB) return false;
        return !(ownedA && ownedB) || OwnerOf(a) != OwnerOf(b);
    }

    // ---- membership
    void AddBody(Rigidbody* rb) {
        rb->shape_ = std::make_unique<btCompoundShape>();
        btRigidBody::btRigidBodyConstructionInfo info(rb->kinematic_ ? 0 : rb->mass_, nullptr, rb->shape_.get());
        rb->body_.reset(new (bodyStore.Take()) btRigidBody(info));
        rb->body_->setUserIndex(kBodyTag);
        rb->body_->setUserPointer(rb);
        rb->body_->setFlags(rb->body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        Transform* t = rb->tf_ = rb->transform();
        btTransform x(B(t->rotation()), B(t->position()));
        rb->body_->setWorldTransform(x);
        rb->body_->setInterpolationWorldTransform(x);
        rb->syncedVersion_ = t->version();
        rb->shapeDirty_ = true;
        ApplySettings(rb);
        // a body asleep at its first step is passed over, so it takes its gravity now
        if (rb->useGravity_ && !rb->kinematic_) rb->body_->setGravity(B(Physics::gravity));
        rb->body_->setLinearVelocity(B(rb->velocity_));
        rb->body_->setAngularVelocity(B(rb->angularVelocity_));
        // it joins the Bullet world with its shape, at the next step: after the colliders of
        // their own made before it, in the order the bodies came
        bodies.push_back(rb);
        rigid.push_back(rb->body_.get());
        if ((rb->hasMove_ || rb->hasRotate_) && std::find(moves.begin(), moves.end(), rb) == moves.end()) moves.push_back(rb);
        ++epoch;
    }
    void RemoveBody(Rigidbody* rb) {
        if (!rb->body_) return;
        rb->velocity_ = V(rb->body_->getLinearVelocity());
        rb->angularVelocity_ = V(rb->body_->getAngularVelocity());
        for (Collider* c : colliders)
            if (c->rb_ == rb) Detach(c);
        if (rb->body_->isInWorld()) sim->world.removeRigidBody(rb->body_.get());
        rigid.erase(std::remove(rigid.begin(), rigid.end(), rb->body_.get()), rigid.end());
        moves.erase(std::remove(moves.begin(), moves.end(), rb), moves.end());
        rb->body_.reset();
        ReleaseParts(rb);
        rb->shape_.reset();
        bodies.erase(std::remove(bodies.begin(), bodies.end(), rb), bodies.end());
        ++epoch;
        StartOverIfEmpty();
    }
    static void SetDamping(Rigidbody* rb) {
        float dt = std::max(Time::fixedDeltaTime, 1e-4f);
        auto damp = [dt](float d) { return std::clamp(1.f - std::pow(1.f + dt * d, -1.f / dt), 0.f, 1.f); };
        rb->body_->setDamping(damp(rb->drag_), damp(rb->angularDrag_));
    }
    void ApplySettings(Rigidbody* rb) {
        btRigidBody* b = rb->body_.get();
        if (!b) return;
        bool inWorld = b->isInWorld();
        if (inWorld) sim->world.removeRigidBody(b);
        int flags = b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (rb->kinematic_) {
            b->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            b->setActivationState(DISABLE_DEACTIVATION);
            b->setMassProps(0, {0, 0, 0});
            // without this the world inertia of a body that was dynamic stays, and whatever it
            // strikes turns it back in the solver instead of being pushed
            b->updateInertiaTensor();
            b->setLinearVelocity({0, 0, 0});
            b->setAngularVelocity({0, 0, 0});
        } else {
            b->setCollisionFlags(flags);
            b->forceActivationState(ACTIVE_TAG);
            btVector3 inertia(0, 0, 0);
            if (rb->shape_->getNumChildShapes() > 0) rb->shape_->calculateLocalInertia(rb->mass_, inertia);
            else inertia = {rb->mass_ * 0.1f, rb->mass_ * 0.1f, rb->mass_ * 0.1f};
            b->setMassProps(rb->mass_, inertia);
            b->updateInertiaTensor();
        }
        SetDamping(rb);
        int c = rb->constraints_;
        b->setLinearFactor({c & RigidbodyConstraints::FreezePositionX ? 0.f : 1.f, c & RigidbodyConstraints::FreezePositionY ? 0.f : 1.f,
                            c & RigidbodyConstraints::FreezePositionZ ? 0.f : 1.f});
        b->setAngularFactor({c & RigidbodyConstraints::FreezeRotationX ? 0.f : 1.f, c & RigidbodyConstraints::FreezeRotationY ? 0.f : 1.f,
                             c & RigidbodyConstraints::FreezeRotationZ ? 0.f : 1.f});
        float s = std::sqrt(2 * std::max(rb->sleepThreshold_, 0.f));
        b->setSleepingThresholds(s, s);
        if (rb->ccd_ != CollisionDetectionMode::Discrete && !rb->kinematic_) {
            // a sphere as thick as the body at its thinnest is swept along any move longer than
            // its radius: it meets what the body would pass through
            btVector3 mn, mx;
            b->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
            const btVector3 e = mx - mn;
            float r = std::max(1e-3f, 0.5f * std::min({e.x(), e.y(), e.z()}));
            b->setCcdMotionThreshold(r);
            b->setCcdSweptSphereRadius(r);
        } else {
            b->setCcdMotionThreshold(0);
        }
        // the parts of a compound are told apart per contact point
        const bool one = b->getCollisionShape() != rb->shape_.get();
        b->setUserIndex3(one ? kOneCollider | kOnBody | (rb->kinematic_ ? 0 : kDynamicPart) | (b->getUserIndex3() & kRules) : 0);
        if (inWorld) AddToWorld(b, rb->gameObject());
    }
    void AddCollider(Collider* c) {
        if (c->inWorld_) return;
        c->inWorld_ = true;
        c->tf_ = c->transform();
        c->syncedEpoch_ = ~0ull;
        colliders.push_back(c);
        rescan = true;
    }
    void RemoveCollider(Collider* c, bool dispatch) {
        if (!c->inWorld_) return;
        // a part's shape is held by its body's compound (or is the body's own shape) and goes
        // with the collider: the body takes the parts it has left at once
        const bool part = c->rb_ && std::find(c->rb_->parts_.begin(), c->rb_->parts_.end(), c) != c->rb_->parts_.end();
        Rigidbody* holder = part && c->rb_->body_ ? c->rb_ : nullptr;
        Detach(c);
        c->inWorld_ = false;
        colliders.erase(std::remove(colliders.begin(), colliders.end(), c), colliders.end());
        watched.erase(std::remove(watched.begin(), watched.end(), c), watched.end());
        if (holder) {
            SyncBody(holder);
            RebuildCompound(holder);
        }
        std::vector<Event> exits;
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (physics::Involves(*it, c)) {
                exits.push_back({Stage::Exit, {*it, {}}});
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
        if (dispatch) pending.insert(pending.end(), exits.begin(), exits.end());
        StartOverIfEmpty();
    }
    void FlushFor(Collider* c) { Dispatch(physics::TakeEventsOf(pending, c)); }
    void Detach(Collider* c) {
        if (c->own_) {
            roused.erase(std::remove(roused.begin(), roused.end(), c), roused.end());
            sim->world.removeCollisionObject(c->own_.get());
            c->own_.reset();
            c->ownShape_.reset();
        }
        if (c->rb_) {
            // its shape stays in the body's compound until the body is rebuilt
            std::vector<Collider*>& parts = c->rb_->parts_;
            parts.erase(std::remove(parts.begin(), parts.end(), c), parts.end());
            c->rb_->shapeDirty_ = true;
        }
        c->partShape_ = nullptr;
        c->rb_ = nullptr;
        c->syncedEpoch_ = ~0ull;
        c->syncedVersion_ = ~0ull;
        rescan = true;
    }

    // ---- shapes
    // A triangle mesh shape that keeps its triangles.
    struct TriangleShape : btBvhTriangleMeshShape {
        std::unique_ptr<btTriangleMesh> data;
        explicit TriangleShape(std::unique_ptr<btTriangleMesh> m) : btBvhTriangleMeshShape(m.get(), true), data(std::move(m)) {}
    };
    static std::unique_ptr<btCollisionShape> MakeShape(const Collider* c) {
        std::unique_ptr<btCollisionShape> shape = BuildShape(c);
        shape->setUserPointer(const_cast<Collider*>(c));
        return shape;
    }
    static std::unique_ptr<btCollisionShape> BuildShape(const Collider* c) {
        switch (c->shape()) {
            case ColliderShape::Sphere: return std::make_unique<btSphereShape>(Size(c).x());
            case ColliderShape::Box: break;
            case ColliderShape::Capsule:
            case ColliderShape::Cylinder: return MakeRound(static_cast<const CapsuleCollider*>(c), Abs(c->transform()->lossyScale()));
            case ColliderShape::Mesh: return MakeMesh(static_cast<const MeshCollider*>(c), Abs(c->transform()->lossyScale()));
        }
        return std::make_unique<btBoxShape>(Size(c));
    }
    // A box's half extents or a ball's radius (in x), scaled.
    static btVector3 Size(const Collider* c) {
        Vector3 s = Abs(c->transform()->lossyScale());
        Vector3 h = c->LocalHalfExtents();
        if (c->shape() == ColliderShape::Sphere) {
            const float r = std::max(1e-4f, h.x * std::max({s.x, s.y, s.z}));
            return {r, r, r};
        }
        return {std::max(1e-4f, h.x * s.x), std::max(1e-4f, h.y * s.y), std::max(1e-4f, h.z * s.z)};
    }
    // Boxes and balls of one size that are each all of their body share one shape, as a program
    // of its own would make them: the narrow phase then reads one shape for all of them rather
    // than one a body, out of cache. A shared shape knows no collider (PartOf finds it from the
    // body); a part of a compound, or a shape of its own object, is the collider's own.
    class SharedShapes {
    public:
        btCollisionShape* Take(const Collider* c) {
            const ColliderShape kind = c->shape();
            const btVector3 size = Size(c);
            const Key key{static_cast<float>(kind), size.x(), size.y(), size.z()};
            Entry& e = byKey_[key];
            if (!e.shape) {
                if (kind == ColliderShape::Sphere) e.shape = std::make_unique<btSphereShape>(size.x());
                else e.shape = std::make_unique<btBoxShape>(size);
                e.shape->setUserIndex(kShared);
                keyOf_[e.shape.get()] = key;
            }
            ++e.users;
            return e.shape.get();
        }
        static bool Shareable(const Collider* c) { return c->shape() == ColliderShape::Box || c->shape() == ColliderShape::Sphere; }
        // A part's shape as the part lets it go: a shared one goes with its last user.
        void Give(btCollisionShape* s) {
            if (!s || s->getUserIndex() != kShared) {
                delete s;
                return;
            }
            const auto k = keyOf_.find(s);
            const auto e = byKey_.find(k->second);
            if (--e->second.users > 0) return;
            keyOf_.erase(k);
            byKey_.erase(e);
        }

    private:
        static constexpr int kShared = 1;
        using Key = std::array<float, 4>;
        struct Entry {
            std::unique_ptr<btCollisionShape> shape;
            int users = 0;
        };
        std::map<Key, Entry> byKey_;
        std::map<const btCollisionShape*, Key> keyOf_;
    };
    SharedShapes sharedShapes;
    static std::unique_ptr<btCollisionShape> MakeRound(const CapsuleCollider* c, Vector3 s) {
        int d = c->direction();
        float along = s[d], across = std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
        float r = std::max(1e-4f, c->radius() * across);
        float len = std::max(1e-4f, c->height() * along);
        if (c->shape() == ColliderShape::Capsule) {
            float mid = std::max(0.f, len - 2 * r);  // a capsule shorter than its width is a ball
            if (d == 0) return std::make_unique<btCapsuleShapeX>(r, mid);
            if (d == 2) return std::make_unique<btCapsuleShapeZ>(r, mid);
            return std::make_unique<btCapsuleShape>(r, mid);
        }
        btVector3 half(r, r, r);
        half[d] = len * 0.5f;
        if (d == 0) return std::make_unique<btCylinderShapeX>(half);
        if (d == 2) return std::make_unique<btCylinderShapeZ>(half);
        return std::make_unique<btCylinderShape>(half);
    }
    static std::unique_ptr<btCollisionShape> MakeMesh(const MeshCollider* c, Vector3 s) {
        const Mesh& m = *c->sharedMesh();
        auto at = [&](int i) { return B(Vector3::Scale(m.vertices[static_cast<size_t>(i)], s)); };
        bool hull = c->convex() || BodyIsDynamic(c);
        if (!c->convex() && hull) Log::Warning("A mesh collider on a dynamic body must be convex; it takes its mesh's hull");
        int nv = m.vertexCount();
        size_t nt = m.triangles.size() / 3;
        bool ok = nv >= (hull ? 4 : 3) && (hull || nt > 0);
        for (int i : m.triangles) ok = ok && i >= 0 && i < nv;
        if (!ok) {
            Log::Error("Mesh collider: the mesh '" + m.name + "' has too few vertices or a bad triangle; used a small box");
            return std::make_unique<btBoxShape>(btVector3(1e-3f, 1e-3f, 1e-3f));
        }
        if (hull) {
            auto shape = std::make_unique<btConvexHullShape>();
            for (int i = 0; i < nv; ++i) shape->addPoint(at(i), false);
            shape->recalcLocalAabb();
            shape->optimizeConvexHull();
            btVector3 mn, mx;
            shape->getAabb(btTransform::getIdentity(), mn, mx);
            btVector3 e = mx - mn;
            shape->setMargin(std::clamp(0.02f * std::min({e.x(), e.y(), e.z()}), 1e-4f, 0.04f));
            return shape;
        }
        auto data = std::make_unique<btTriangleMesh>();
        for (size_t t = 0; t < nt; ++t) data->addTriangle(at(m.triangles[3 * t]), at(m.triangles[3 * t + 1]), at(m.triangles[3 * t + 2]), false);
        return std::make_unique<TriangleShape>(std::move(data));
    }
    // The shape a collider of its own stands in the world with, while it still fits the
    // collider's size (null otherwise): queries borrow it rather than build one.
    static const btCollisionShape* LiveShape(const Collider* c) {
        if (!c->own_ || !c->ownShape_ || c->dirty_ || c->transform()->lossyScale() != c->ownShapeScale_) return nullptr;
        return c->ownShape_.get();
    }
    static bool BodyIsDynamic(const Collider* c) {
        Rigidbody* rb = FindBody(c);
        return rb && !rb->kinematic_ && !c->isTrigger_;
    }
    static btTransform WorldPose(const Collider* c) {
        const Transform* t = c->transform();
        return btTransform(B(t->rotation()), B(t->TransformPoint(c->center_)));
    }
    static Rigidbody* FindBody(const Collider* c) {
        for (const Transform* t = c->transform(); t; t = t->parent())
            for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
                if (rb->body_) return rb;
        return nullptr;
    }

    static void SyncBody(Rigidbody* rb) {
        Transform* t = rb->tf_;
        if (t->version() == rb->syncedVersion_) return;
        btTransform x(B(t->rotation()), B(t->position()));
        rb->body_->setWorldTransform(x);
        if (!rb->kinematic_) rb->body_->setInterpolationWorldTransform(x);
        rb->body_->activate(true);
        rb->syncedVersion_ = t->version();
        // a rescale of its object (or above it) reshapes its parts; parts below it also see it
        // as a move in the body, but those on its own object never move in it
        if (t->lossyScale() != rb->shapeScale_) rb->shapeDirty_ = true;
    }
    // The passes over every body read its step fields and its transform, which lie apart from its
    // Bullet body and from each other: a pile's are asked for some bodies ahead. (Inlined by force:
    // the compiler takes a function of prefetches alone for one that does nothing, and drops it.)
    static constexpr size_t kBodiesAhead = 4;
    [[gnu::always_inline]] void PrefetchAhead(size_t i) const {
        if (i + 2 * kBodiesAhead < bodies.size()) {
            const Rigidbody* rb = bodies[i + 2 * kBodiesAhead];
            __builtin_prefetch(&rb->useGravity_);
            __builtin_prefetch(&rb->preStepAt_);
        }
        if (i + kBodiesAhead < bodies.size()) bodies[i + kBodiesAhead]->tf_->PrefetchPose();
    }
    static bool OnItsBodysObject(const Collider* c) { return c->rb_ && !c->own_ && c->tf_ == c->rb_->tf_; }
    void Sync() {
        for (size_t i = 0; i < bodies.size(); ++i) {
            PrefetchAhead(i);
            Rigidbody* rb = bodies[i];
            if (rb->tf_->version() != rb->syncedVersion_) SyncBody(rb);
        }
        if (rescan || scannedEpoch != epoch) {
            rescan = false;
            scannedEpoch = epoch;
            watched.clear();
            for (Collider* c : colliders) {
                SyncCollider(c);
                if (!OnItsBodysObject(c)) watched.push_back(c);
            }
        } else {
            for (Collider* c : watched) SyncCollider(c);
        }
        for (Rigidbody* rb : bodies)
            if (rb->shapeDirty_) RebuildCompound(rb);
    }
    void SyncCollider(Collider* c) {
        unsigned long long v = c->tf_->version();
        if (c->syncedEpoch_ != epoch || c->dirty_) {
            Rigidbody* rb = FindBody(c);
            if (rb != c->rb_ || c->dirty_) {
                Detach(c);
                c->rb_ = rb;
                if (rb) rb->shapeDirty_ = true;
            }
            c->syncedEpoch_ = epoch;
            if (!rb || c->isTrigger_) {
                if (!c->own_) {
                    c->ownShape_ = MakeShape(c);
                    c->ownShapeScale_ = c->transform()->lossyScale();
                    c->own_ = std::make_unique<btCollisionObject>();
                    c->own_->setCollisionShape(c->ownShape_.get());
                    c->own_->setUserIndex(kColliderTag);
                    c->own_->setUserPointer(c);
                    c->own_->setUserIndex2(c->GetInstanceID());
                    c->own_->setUserIndex3(kOneCollider | (c->isTrigger_ ? kTriggerPart : 0) | (rb ? kOnBody : 0) | KeepMaterial(c->own_.get(), c));
                    int flags = 0;
                    if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
                    if (rb) {
                        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
                        c->own_->setActivationState(DISABLE_DEACTIVATION);
                    } else {
                        flags |= btCollisionObject::CF_STATIC_OBJECT;
                    }
                    c->own_->setCollisionFlags(flags);
                    c->own_->setWorldTransform(WorldPose(c));
                    AddToWorld(c->own_.get(), c->gameObject());
                    if (!rb) Rouse(c);
                    c->syncedVersion_ = v;
                }
            }
            c->dirty_ = false;
        }
        if (v == c->syncedVersion_) return;
        c->syncedVersion_ = v;
        if (c->own_) {
            // a mesh's tree is costly to build: a collider that only moved (a sliding hoop) keeps it
            const Vector3 scale = c->transform()->lossyScale();
            if (scale != c->ownShapeScale_) {
                c->ownShape_ = MakeShape(c);
                c->ownShapeScale_ = scale;
                c->own_->setCollisionShape(c->ownShape_.get());
            }
            c->own_->setWorldTransform(WorldPose(c));
            sim->world.updateSingleAabb(c->own_.get());
            if (!c->rb_) Rouse(c);
        } else if (c->rb_) {
            // a part moved relative to its body (a body's own write-back is not such a move; a
            // part on the body's own object never moves in it)
            const Transform* body = c->rb_->tf_;
            if (c->tf_ != body && c->rb_->syncedVersion_ == body->version()) c->rb_->shapeDirty_ = true;
        }
    }
    void Rouse(Collider* c) {
        c->own_->setActivationState(ACTIVE_TAG);
        roused.push_back(c);
    }
    void LetStaticsSleep() {
        for (Collider* c : roused)
            if (c->own_) c->own_->setActivationState(ISLAND_SLEEPING);
        roused.clear();
    }
    // A part's pose in its body. One on the body's own object is not turned in it at all (nor
    // moved, without a centre of its own): the round trip through the world pose would tilt it by
    // a rounding error, and with it the compound's bounds and so the body's inertia.
    static btTransform PartPose(const Rigidbody* rb, const Collider* c, const btTransform& inverseBody) {
        const btTransform x = inverseBody * WorldPose(c);
        if (c->transform() != rb->transform()) return x;
        return btTransform(btQuaternion::getIdentity(), c->center_ == Vector3::zero() ? btVector3(0, 0, 0) : x.getOrigin());
    }
    // A body's compound holds its parts' shapes: they go with it (a part that has gone to
    // another body meanwhile has left this one's list, and its new shape is not touched).
    void ReleaseParts(Rigidbody* rb) {
        for (Collider* c : rb->parts_) c->partShape_ = nullptr;
        rb->parts_.clear();
        while (rb->shape_->getNumChildShapes() > 0) {
            const int last = rb->shape_->getNumChildShapes() - 1;
            btCollisionShape* s = rb->shape_->getChildShape(last);
            rb->shape_->removeChildShapeByIndex(last);
            sharedShapes.Give(s);
        }
    }
    // Wakes the dynamic bodies whose bounds meet an object's as it leaves the world: their pairs
    // with it go, and one asleep on it would stay where it was, though the object comes back
    // smaller or elsewhere.
    void WakeNeighbours(const btCollisionObject* o) {
        struct Waker : btBroadphaseAabbCallback {
            const btCollisionObject* self;
            explicit Waker(const btCollisionObject* s) : self(s) {}
            bool process(const btBroadphaseProxy* p) override {
                auto* other = static_cast<btCollisionObject*>(p->m_clientObject);
                if (other != self && !other->isStaticOrKinematicObject()) other->activate();
                return true;
            }
        } waker(o);
        const btBroadphaseProxy* p = o->getBroadphaseHandle();
        sim->broadphase.aabbTest(p->m_aabbMin, p->m_aabbMax, waker);
    }
    void RebuildCompound(Rigidbody* rb) {
        rb->shapeDirty_ = false;
        // out of the world first: its pairs' algorithms were made for the shapes about to go
        if (rb->body_->isInWorld()) {
            WakeNeighbours(rb->body_.get());
            sim->world.removeRigidBody(rb->body_.get());
        }
        rb->body_->setCollisionShape(rb->shape_.get());
        ReleaseParts(rb);
        rb->shapeScale_ = rb->tf_->lossyScale();
        for (Collider* c : colliders)
            if (c->rb_ == rb && !c->isTrigger_) rb->parts_.push_back(c);
        // a body of one collider on its own object collides through that collider's shape: a
        // compound around it costs the narrow phase much and serves nothing (the mass and
        // inertia still come from the compound)
        const bool single = rb->parts_.size() == 1 && rb->parts_[0]->transform() == rb->transform() && rb->parts_[0]->center_ == Vector3::zero();
        btTransform inv = rb->body_->getWorldTransform().inverse();
        for (Collider* c : rb->parts_) {
            c->partShape_ = single && SharedShapes::Shareable(c) ? sharedShapes.Take(c) : MakeShape(c).release();
            rb->shape_->addChildShape(PartPose(rb, c, inv), c->partShape_);
        }
        rb->shape_->recalculateLocalAabb();
        rb->body_->setCollisionShape(single ? rb->parts_[0]->partShape_ : static_cast<btCollisionShape*>(rb->shape_.get()));
        rb->body_->setUserIndex2(single ? rb->parts_[0]->GetInstanceID() : 0);
        rb->body_->setUserIndex3(single ? KeepMaterial(rb->body_.get(), rb->parts_[0]) : 0);
        const int flags = rb->body_->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        rb->body_->setCollisionFlags(single ? flags : flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        ApplySettings(rb);
        AddToWorld(rb->body_.get(), rb->gameObject());
    }

    // ---- step
    static void Started(btPersistentManifold* const& m) {
        Get().sim->dispatcher.mayHavePoints[static_cast<size_t>(m->m_index1a)] = 1;
    }
    void StepBullet(float dt) {
        // only for this world's points: another world in the process keeps Bullet's own
        const ContactStartedCallback started = gContactStartedCallback;
        const CalculateCombinedCallback friction = gCalculateCombinedFrictionCallback, bounce = gCalculateCombinedRestitutionCallback;
        gContactStartedCallback = &Started;
        gCalculateCombinedFrictionCallback = &CombinedFriction;
        gCalculateCombinedRestitutionCallback = &CombinedBounce;
        sim->world.stepSimulation(dt, 0);
        gContactStartedCallback = started;
        gCalculateCombinedFrictionCallback = friction;
        gCalculateCombinedRestitutionCallback = bounce;
    }
    void Step(float dt) {
        // nothing was ever in the world: there is nothing to step or to report
        if (!sim.built() && colliders.empty() && bodies.empty()) return;
        Sync();
        sim->world.movers.clear();
        sim->world.sweeps = false;
        moving.clear();
        ++steps;
        // A sleeping body is passed over: its gravity is as the last step left it unless the
        // world's changed, and it starts the step at rest (a move is made below, from `moves`).
        const btVector3 worldGravity = B(Physics::gravity);
        const bool gravityChanged = worldGravity != lastGravity;
        lastGravity = worldGravity;
        int n = 1;
        bool kinematicMoves = false;
        for (size_t i = 0; i < rigid.size(); ++i) {
            btRigidBody* b = rigid[i];
            sim->world.sweeps = sim->world.sweeps || b->getCcdMotionThreshold() > 0;
            if (!b->isActive() && !gravityChanged) {
                if (b->getUserIndex3() & kAwake) b->setUserIndex3(b->getUserIndex3() & ~kAwake);
                continue;
            }
            Rigidbody* rb = bodies[i];
            const btVector3 gravity = rb->useGravity_ && !rb->kinematic_ ? worldGravity : btVector3(0, 0, 0);
            if (b->getGravity() != gravity) b->setGravity(gravity);
            rb->preStepVelocity_ = V(b->getLinearVelocity());
            rb->preStepAt_ = steps;
            if (rb->hasMove_ || rb->hasRotate_) continue;
            b->setUserIndex3((b->getUserIndex3() & ~kAwake) | (b->isActive() ? kAwake : 0));
            n = std::max(n, ContinuousParts(rb, dt));
        }
        // the bodies told to move (all in the world: one leaving it leaves `moves`)
        moving.swap(moves);
        for (Rigidbody* rb : moving) {
            kinematicMoves = kinematicMoves || rb->kinematic_;
            if (rb->kinematic_) BeginKinematicMove(rb, dt);
            else BeginMove(rb, dt);
            // after the move, which wakes it
            btRigidBody* b = rb->body_.get();
            b->setUserIndex3((b->getUserIndex3() & ~kAwake) | (b->isActive() ? kAwake : 0));
            n = std::max(n, ContinuousParts(rb, dt));
        }
        // a kinematic move's parts look at the dynamic bodies where their own moves left them
        if (kinematicMoves)
            for (const Rigidbody* rb : moving)
                if (rb->kinematic_) n = std::max(n, static_cast<int>(std::min(KinematicParts(rb), static_cast<float>(kMaxSubSteps))));
        // the last step but one's pairs, their storage used again
        std::vector<PairState>& now = merged;
        nextPoints.clear();
        bool first = true;
        if (n == 1 && kinematicMoves) {
            for (Rigidbody* rb : moving)
                if (rb->kinematic_) rb->body_->setWorldTransform(KinematicTarget(rb));
        }
        if (n == 1) {
            StepBullet(dt);
            Gather(now, true, lastWhole);
        } else {
            // fast continuous bodies: short enough steps that none passes through a wall or a
            // trigger; forces act in each of them and kinematic moves are spread over them
            struct Held {
                btRigidBody* b;
                btVector3 force, torque;
                btTransform from, to;
                bool kinematicMove;
            };
            std::vector<Held> held;
            held.reserve(bodies.size());
            for (Rigidbody* rb : bodies) {
                btRigidBody* b = rb->body_.get();
                bool km = rb->kinematic_ && (rb->hasMove_ || rb->hasRotate_);
                held.push_back({b, b->getTotalForce(), b->getTotalTorque(), b->getWorldTransform(), km ? KinematicTarget(rb) : b->getWorldTransform(), km});
            }
            float h = dt / static_cast<float>(n);
            for (int i = 0; i < n; ++i) {
                for (Held& e : held) {
                    if (i > 0 && !e.kinematicMove) {
                        e.b->applyCentralForce(e.force);
                        e.b->applyTorque(e.torque);
                    }
                    if (e.kinematicMove) {
                        btTransform x;
                        float f = static_cast<float>(i + 1) / static_cast<float>(n);
                        x.setOrigin(e.from.getOrigin().lerp(e.to.getOrigin(), f));
                        x.setRotation(e.from.getRotation().slerp(e.to.getRotation(), f));
                        e.b->setWorldTransform(x);
                    }
                }
                StepBullet(h);
                Gather(now, first);
                first = false;
            }
        }
        sim->world.movers.clear();
        // a step in parts keeps the pairs of every part, not only those its manifolds now hold
        lastWhole = n == 1;
        LetStaticsSleep();
        QueueChanges(now);
        pairs.swap(now);
        pairPoints.swap(nextPoints);
        for (Rigidbody* rb : moving) {
            if (!rb->kinematic_) EndMove(rb);
            rb->hasMove_ = rb->hasRotate_ = false;
        }
        // only awake bodies move (a kinematic one never sleeps)
        for (size_t i = 0; i < rigid.size(); ++i) {
            PrefetchAhead(i);
            const btRigidBody* b = rigid[i];
            if (!b->isActive()) continue;
            Rigidbody* rb = bodies[i];
            const btTransform& x = b->getWorldTransform();
            Transform* t = rb->tf_;
            const bool compound = b->getCollisionShape() == rb->shape_.get();
            if (compound) HoldParts(rb);
            if (rb->kinematic_) {
                rb->syncedVersion_ = ~0ull;  // its transform follows the move below
                if (V(x.getOrigin()) != t->position()) t->SetPosition(V(x.getOrigin()));
                if (Q(x.getRotation()) != t->rotation()) t->SetRotation(Q(x.getRotation()));
            } else {
                t->SetPositionAndRotation(V(x.getOrigin()), Q(x.getRotation()));
            }
            rb->syncedVersion_ = t->version();
            if (compound) ReleaseHeldParts(rb);
        }
    }
    // A body's write-back carries the parts below its object with it, not in it: those in step
    // with their transforms before it stay so, rather than read as moved and rebuild the body
    // (which would wake it every step).
    static constexpr unsigned long long kHeld = ~1ull;
    static void HoldParts(const Rigidbody* rb) {
        for (Collider* c : rb->parts_)
            if (c->tf_ != rb->tf_ && c->syncedVersion_ == c->tf_->version()) c->syncedVersion_ = kHeld;
    }
    static void ReleaseHeldParts(const Rigidbody* rb) {
        for (Collider* c : rb->parts_)
            if (c->syncedVersion_ == kHeld) c->syncedVersion_ = c->tf_->version();
    }

    // Where a kinematic body's move ends.
    static btTransform KinematicTarget(const Rigidbody* rb) {
        btTransform x = rb->body_->getWorldTransform();
        if (rb->hasMove_) x.setOrigin(B(rb->moveTarget_));
        if (rb->hasRotate_) x.setRotation(B(rb->rotateTarget_).normalized());
        return x;
    }
    // A kinematic body's move is a sweep over the step: it gets the velocity and the turn rate
    // that cover the move in it, so what it strikes is pushed at the striker's speed.
    void BeginKinematicMove(Rigidbody* rb, float dt) {
        btRigidBody* b = rb->body_.get();
        const btTransform from = b->getWorldTransform(), to = KinematicTarget(rb);
        btVector3 v(0, 0, 0), w(0, 0, 0);
        btTransformUtil::calculateVelocity(from, to, dt, v, w);
        sim->world.movers.push_back({b, v, w});
    }
    // How far a kinematic move carries the body's farthest point, and how thin it and the
    // thinnest dynamic body in the way of that move are: a move in parts shorter than half of
    // both together never leaves one on the far side of the other.
    float KinematicParts(const Rigidbody* rb) const {
        const btRigidBody* b = rb->body_.get();
        if (rb->shape_->getNumChildShapes() == 0) return 1;
        const btTransform from = b->getWorldTransform(), to = KinematicTarget(rb);
        btVector3 mn, mx;
        rb->shape_->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 size = mx - mn;
        const float reach = std::max(mn.length(), mx.length());
        btQuaternion turn = to.getRotation() * from.getRotation().inverse();
        if (turn.getW() < 0) turn = -turn;
        const float travel = (to.getOrigin() - from.getOrigin()).length() + turn.getAngle() * reach;
        if (travel <= 1e-6f) return 1;
        // what the move sweeps over
        btVector3 amn, amx, bmn, bmx;
        rb->shape_->getAabb(from, amn, amx);
        rb->shape_->getAabb(to, bmn, bmx);
        amn.setMin(bmn);
        amx.setMax(bmx);
        const btVector3 grow(reach, reach, reach);
        if (turn.getAngle() > 1e-6f) {
            amn -= grow;
            amx += grow;
        }
        float other = -1;
        for (const Rigidbody* d : bodies) {
            if (d->kinematic_ || d->shape_->getNumChildShapes() == 0) continue;
            btVector3 dmn, dmx;
            d->body_->getCollisionShape()->getAabb(d->body_->getWorldTransform(), dmn, dmx);
            if (!TestAabbAgainstAabb2(amn, amx, dmn, dmx)) continue;
            const btVector3 e = dmx - dmn;
            const float t = std::min({e.x(), e.y(), e.z()});
            other = other < 0 ? t : std::min(other, t);
        }
        if (other < 0) return 1;
        const float thin = std::max(1e-3f, std::min({size.x(), size.y(), size.z()}) + other);
        return std::ceil(travel / (0.25f * thin));
    }

    // How many equal parts this step needs so that no continuous body moves further in one
    // than a quarter of its thickness, and no kinematic move steps over what it strikes
    // (KinematicParts).
    static constexpr int kMaxSubSteps = 32;
    static int ContinuousParts(const Rigidbody* rb, float dt) {
        if (rb->ccd_ == CollisionDetectionMode::Discrete || rb->kinematic_) return 1;
        const btRigidBody* b = rb->body_.get();
        if (!b->isActive() || rb->shape_->getNumChildShapes() == 0) return 1;
        btVector3 v = b->getLinearVelocity() + b->getGravity() * dt;
        float travel = v.length() * dt;
        if (rb->hasMove_) travel = std::max(travel, (B(rb->moveTarget_) - b->getWorldTransform().getOrigin()).length());
        btVector3 mn, mx;
        rb->shape_->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 size = mx - mn;
        float thick = std::max(1e-3f, std::min({size.x(), size.y(), size.z()}));
        float parts = std::ceil(travel / (0.25f * thick));
        return parts > 1 ? static_cast<int>(std::min(parts, static_cast<float>(kMaxSubSteps))) : 1;
    }

    // A dynamic body's move: the velocity that covers the distance in this one step, with
    // nothing else acting on the body's own motion meanwhile.
    static void BeginMove(Rigidbody* rb, float dt) {
        btRigidBody* b = rb->body_.get();
        btTransform x = b->getWorldTransform();
        rb->savedVelocity_ = V(b->getLinearVelocity());
        rb->savedAngular_ = V(b->getAngularVelocity());
        if (rb->hasMove_) b->setLinearVelocity((B(rb->moveTarget_) - x.getOrigin()) / dt * b->getLinearFactor());
        if (rb->hasRotate_) {
            btQuaternion d = B(rb->rotateTarget_).normalized() * x.getRotation().inverse();
            if (d.getW() < 0) d = -d;  // the short way round
            btScalar angle = d.getAngle();
            btVector3 w(0, 0, 0);
            if (angle > 1e-6f) w = d.getAxis() * (angle / dt);
            if (angle > btScalar(0.5) * SIMD_HALF_PI) {
                // more than the solver turns in one step
                x.setRotation(B(rb->rotateTarget_).normalized());
                b->setWorldTransform(x);
                b->setInterpolationWorldTransform(x);
                w = {0, 0, 0};
            }
            b->setAngularVelocity(w * b->getAngularFactor());
        }
        if (rb->hasMove_) b->setGravity({0, 0, 0});
        b->setDamping(rb->hasMove_ ? 0 : b->getLinearDamping(), rb->hasRotate_ ? 0 : b->getAngularDamping());
        if (rb->hasRotate_) b->setFlags(b->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        b->activate(true);
    }
    static void EndMove(Rigidbody* rb) {
        btRigidBody* b = rb->body_.get();
        if (rb->hasMove_) b->setLinearVelocity(B(rb->savedVelocity_));
        if (rb->hasRotate_) b->setAngularVelocity(B(rb->savedAngular_));
        SetDamping(rb);
        if (rb->hasRotate_) b->setFlags(b->getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    }

    static constexpr int kAhead = 4;
    // a manifold's objects and count, which lie at its end, after its points
    static void PrefetchEnd(const btPersistentManifold* m) {
        const char* end = reinterpret_cast<const char*>(m) + sizeof(btPersistentManifold);
        __builtin_prefetch(end - 40);
        __builtin_prefetch(end - 24);
    }
    // an object's flags and ids (its user indices), which gathering reads of both objects of each
    // manifold
    struct FlagsAt : btCollisionObject {
        static size_t Offset() {
            static const size_t at = [] {
                const FlagsAt probe;
                return static_cast<size_t>(reinterpret_cast<const char*>(&probe.m_userIndex3) - reinterpret_cast<const char*>(&probe));
            }();
            return at;
        }
    };
    static void PrefetchFlags(const btCollisionObject* o) { __builtin_prefetch(reinterpret_cast<const char*>(o) + FlagsAt::Offset()); }
    static constexpr int kKept = -1;  // a hit's `first` when its manifold is as the last step left it
    static constexpr float kTouching = 0.01f;  // a point this far apart or nearer is a contact
    static bool Dynamic(const Collider* c) { return c->rb_ && !c->rb_->kinematic_ && !c->isTrigger_; }

    // Adds this (sub-)step's touching pairs to `now` (sorted by key); a pair's points are the
    // latest ones.
    // Whether the step's narrow phase may have changed what an object touches: not for a body
    // asleep all through it, nor for a collider of its own asleep.
    static bool MayHaveMoved(const btCollisionObject* o, int flags) {
        return o->getUserIndex() == kBodyTag ? (flags & kAwake) != 0 : o->isActive();
    }
    // `still`: a whole step of one part, whose manifolds between two objects that were asleep all
    // through it are as the last step left them, and so are their pairs.
    void Gather(std::vector<PairState>& now, bool first, bool still = false) {
        hits.clear();
        std::vector<unsigned char>& marks = sim->dispatcher.mayHavePoints;
        // about half are marked: written through, not branched on
        marked.resize(marks.size());
        size_t count = 0;
        for (size_t i = 0; i < marks.size(); ++i) {
            marked[count] = static_cast<int>(i);
            count += marks[i] != 0;
        }
        marked.resize(count);
        for (size_t at = 0; at < count; ++at) {
            const int i = marked[at];
            btPersistentManifold* m = sim->dispatcher.getManifoldByIndexInternal(i);
            // the manifolds lie apart in memory: the ones ahead are asked for meanwhile, first
            // their counts and objects, then the points of those with points
            if (at + 2 * kAhead < count) PrefetchEnd(sim->dispatcher.getManifoldByIndexInternal(marked[at + 2 * kAhead]));
            if (at + kAhead < count) {
                const btPersistentManifold* ahead = sim->dispatcher.getManifoldByIndexInternal(marked[at + kAhead]);
                PrefetchFlags(ahead->getBody0());
                PrefetchFlags(ahead->getBody1());
                for (int j = 0; j < ahead->getNumContacts(); ++j) {
                    __builtin_prefetch(&ahead->getContactPoint(j).m_positionWorldOnB);
                    __builtin_prefetch(&ahead->getContactPoint(j).m_distance1);
                }
            }
            const int points = m->getNumContacts();
            if (points == 0) {
                marks[static_cast<size_t>(i)] = 0;
                continue;
            }
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            const int f0 = o0->getUserIndex3(), f1 = o1->getUserIndex3();
            if (f0 & f1 & kOneCollider) {
                // one collider on each side: the pair is worked out once, its points read later
                // (and its colliders looked up only if it is new)
                const int id0 = o0->getUserIndex2(), id1 = o1->getUserIndex2();
                if (id0 == id1) continue;
                const bool trigger = (f0 | f1) & kTriggerPart;
                if (!((f0 | f1) & (trigger ? kOnBody : kDynamicPart))) continue;
                const bool flip = id0 > id1;
                if (still && !MayHaveMoved(o0, f0) && !MayHaveMoved(o1, f1)) {
                    hits.push_back({flip ? KeyOf(id1, id0) : KeyOf(id0, id1), i, nullptr, nullptr, trigger, m, flip, kKept, 0});
                    continue;
                }
                // its points are copied now, while they are at hand (a trigger's are not kept)
                const int from = static_cast<int>(nextPoints.size());
                int near = 0;
                for (int j = 0; j < points; ++j) {
                    const btManifoldPoint& pt = m->getContactPoint(j);
                    if (pt.getDistance() > kTouching) continue;
                    ++near;
                    if (!trigger) nextPoints.push_back({V(pt.getPositionWorldOnB()), flip ? -V(pt.m_normalWorldOnB) : V(pt.m_normalWorldOnB), pt.getDistance()});
                }
                if (near == 0) continue;
                hits.push_back({flip ? KeyOf(id1, id0) : KeyOf(id0, id1), i, nullptr, nullptr, trigger, m, flip, from, trigger ? 0 : near});
                continue;
            }
            for (int j = 0; j < points; ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                if (pt.getDistance() > kTouching) continue;
                Collider* ca = PartOf(m->getBody0(), pt.m_index0);
                Collider* cb = PartOf(m->getBody1(), pt.m_index1);
                if (!ca || !cb || ca == cb) continue;
                bool trigger = ca->isTrigger_ || cb->isTrigger_;
                if (trigger ? !(ca->rb_ || cb->rb_) : !(Dynamic(ca) || Dynamic(cb))) continue;
                bool flip = ca->GetInstanceID() > cb->GetInstanceID();
                Key k = flip ? KeyOf(cb->GetInstanceID(), ca->GetInstanceID()) : KeyOf(ca->GetInstanceID(), cb->GetInstanceID());
                // the normal on body1 points towards body0: away from b when a is body0
                if (hits.empty() || hits.back().seq != i || hits.back().key != k)
                    hits.push_back({k, i, flip ? cb : ca, flip ? ca : cb, trigger, nullptr, flip, static_cast<int>(nextPoints.size()), 0});
                nextPoints.push_back({V(pt.getPositionWorldOnB()), flip ? -V(pt.m_normalWorldOnB) : V(pt.m_normalWorldOnB), pt.getDistance()});
                ++hits.back().count;
            }
        }
        OrderHits(marks.size());
        // the first part of a step fills `now` itself, over its old entries
        std::vector<PairState>& to = first ? now : found;
        size_t used = 0, before = 0;
        // A pair's points stay where its manifold's were copied; those of the pairs kept as they
        // were, and of a pair of several runs apart, are copied on after them (room for the kept
        // ones is made first, so that their runs of a few points each never grow the array).
        if (still) nextPoints.reserve(nextPoints.size() + pairPoints.size());
        auto copy = [this](const Appendable<PointState>& from, size_t at, size_t n) {
            for (size_t k = 0; k < n; ++k) nextPoints.push_back(from[at + k]);
        };
        for (size_t i = 0; i < order.size(); ++i) {
            const Hit& h = hits[order[i].second];
            if (h.first == kKept) {
                // as it was: a pair then is one now, with its points (its references a swap again)
                while (before < pairs.size() && pairs[before].key < h.key) ++before;
                if (before == pairs.size() || pairs[before].key != h.key || pairs[before].trigger != h.trigger) continue;
                if (used == to.size()) to.emplace_back();
                PairState& ps = to[used++];
                PairState& was = pairs[before];
                std::swap(ps.a, was.a);
                std::swap(ps.b, was.b);
                ps.key = h.key;
                ps.trigger = h.trigger;
                ps.first = static_cast<unsigned>(nextPoints.size());
                ps.count = was.count;
                copy(pairPoints, was.first, was.count);
                continue;
            }
            if (i == 0 || order[i - 1].first != h.key) {
                if (used == to.size()) to.emplace_back();
                PairState& ps = to[used++];
                // A pair that touched in the last step as it does now takes over its references
                // (a swap: no count changes); only the events below read that entry, and of a
                // kept pair only its key and kind. An entry left from the step before that names
                // the same live colliders by the same key (ids are not reused while the world
                // lives) unless it was moved out as an exit, which leaves its references empty.
                while (first && before < pairs.size() && pairs[before].key < h.key) ++before;
                PairState* last = first && before < pairs.size() && pairs[before].key == h.key ? &pairs[before] : nullptr;
                if (last && last->trigger == h.trigger) {
                    std::swap(ps.a, last->a);
                    std::swap(ps.b, last->b);
                } else if (ps.key != h.key || !ps.a.LifeHandle() || !ps.b.LifeHandle()) {
                    Collider* a = h.a;
                    Collider* b = h.b;
                    if (!a) {
                        a = PartOf(h.manifold->getBody0(), 0);
                        b = PartOf(h.manifold->getBody1(), 0);
                        if (h.flip) std::swap(a, b);
                    }
                    ps.a = a;
                    ps.b = b;
                }
                ps.key = h.key;
                ps.trigger = h.trigger;
                ps.first = static_cast<unsigned>(nextPoints.size());
                ps.count = 0;
            }
            if (h.trigger) continue;
            PairState& ps = to[used - 1];
            const auto at = static_cast<unsigned>(h.first);
            if (ps.count == 0) {
                ps.first = at;
            } else if (ps.first + ps.count != at) {
                // a later run of the pair, not next to its earlier ones: all of them go to the end
                if (ps.first + ps.count != nextPoints.size()) {
                    const unsigned moved = static_cast<unsigned>(nextPoints.size());
                    copy(nextPoints, ps.first, ps.count);
                    ps.first = moved;
                }
                copy(nextPoints, at, static_cast<size_t>(h.count));
            }
            ps.count += static_cast<unsigned>(h.count);
        }
        if (first) {
            now.resize(used);
            return;
        }
        // a later part of a split step: its pairs join those of the parts before
        std::vector<PairState> joined;
        joined.reserve(now.size() + used);
        size_t i = 0, j = 0;
        while (i < now.size() || j < used) {
            if (j == used || (i < now.size() && now[i].key < found[j].key)) joined.push_back(std::move(now[i++]));
            else if (i == now.size() || found[j].key < now[i].key) joined.push_back(found[j++]);
            else {
                joined.push_back(found[j++]);
                ++i;
            }
        }
        now.swap(joined);
    }

    // Puts `hits` in `order`: by key, the points of a pair in the order found. A manifold keeps
    // its place between steps, and most hold the pair they held in the last one: those are taken
    // in the order the last step made (checked as they are taken), and only the others are sorted
    // and merged in, so a pile at rest sorts next to nothing.
    void OrderHits(size_t manifolds) {
        // the very pairs of the last time, in the same order: so is their order by key
        bool same = hits.size() == hitKeys.size();
        for (size_t i = 0; same && i < hits.size(); ++i) same = hits[i].key == hitKeys[i];
        if (same) return;
        hitKeys.resize(hits.size());
        for (size_t i = 0; i < hits.size(); ++i) hitKeys[i] = hits[i].key;
        hitAt.resize(manifolds);
        for (size_t i = 0; i < hits.size(); ++i) hitAt[static_cast<size_t>(hits[i].seq)] = static_cast<unsigned>(i);
        placed.assign(hits.size(), 0);
        orderKept.clear();
        bool inOrder = true;
        for (const auto& [key, seq] : lastOrder) {
            if (static_cast<size_t>(seq) >= manifolds) continue;
            const unsigned h = hitAt[static_cast<size_t>(seq)];
            if (h >= hits.size() || placed[h] || hits[h].seq != seq || hits[h].key != key) continue;
            inOrder = inOrder && (orderKept.empty() || orderKept.back() < std::pair<Key, unsigned>(key, h));
            orderKept.push_back({key, h});
            placed[h] = 1;
        }
        orderNew.clear();
        if (!inOrder) {
            orderKept.clear();
            placed.assign(hits.size(), 0);
        }
        for (size_t i = 0; i < hits.size(); ++i)
            if (!placed[i]) orderNew.push_back({hits[i].key, static_cast<unsigned>(i)});
        if (orderNew.empty()) {
            order.swap(orderKept);
        } else {
            SortByKey(orderNew, orderScratch);
            order.resize(orderKept.size() + orderNew.size());
            std::merge(orderKept.begin(), orderKept.end(), orderNew.begin(), orderNew.end(), order.begin());
        }
        lastOrder.resize(order.size());
        for (size_t i = 0; i < order.size(); ++i) lastOrder[i] = {order[i].first, hits[order[i].second].seq};
    }

    // Sorts entries made in the order found by key, keeping that order among equal keys (as a
    // sort of key and place would): by the bytes in which the keys differ, least first. Ids are
    // small, so that is about four passes, a quarter of the time a comparison sort takes over a
    // pile's 1,300 contacts; a few hundred or fewer (found nearly in order) sort quicker by
    // comparison.
    static void SortByKey(std::vector<std::pair<Key, unsigned>>& v, std::vector<std::pair<Key, unsigned>>& scratch) {
        if (v.size() < 256) {
            std::sort(v.begin(), v.end());
            return;
        }
        Key differ = 0;
        for (const auto& e : v) differ |= e.first ^ v[0].first;
        scratch.resize(v.size());
        for (int shift = 0; shift < 64; shift += 8) {
            if (((differ >> shift) & 0xff) == 0) continue;
            size_t starts[256] = {};
            for (const auto& e : v) ++starts[(e.first >> shift) & 0xff];
            size_t at = 0;
            for (size_t& n : starts) at += std::exchange(n, at);
            for (const auto& e : v) scratch[starts[(e.first >> shift) & 0xff]++] = e;
            v.swap(scratch);
        }
    }

    // Whether a component of the receivers (the collider's object and its body's) has its own
    // `hook` callback. Most contacts stay for many steps and most objects have no stay callback,
    // so a stay no one hears is not even queued; an enter or exit no one hears is passed over.
    static bool Hears(HookBits hook, const Collider* c) {
        if (!c) return false;
        HookBits hooks = c->gameObject()->hooks();
        if (c->rb_ && c->rb_->gameObject() != c->gameObject()) hooks |= c->rb_->gameObject()->hooks();
        return hooks & hook;
    }
    static bool HearsStay(bool trigger, const Collider* c) { return Hears(trigger ? kHookTriggerStay : kHookCollisionStay, c); }
    // The step's events from the pairs touching after it and before it (`pairs`), both sorted by
    // key: enter for a new pair, stay for a kept one someone listens to, exit for a gone one. A
    // pair that turned trigger or solid exits and enters again.
    void QueueChanges(const std::vector<PairState>& after) {
        // no component anywhere has a stay callback: no pair needs a look at its objects
        const bool staysHeard = World::Get().hooksSeen & (kHookCollisionStay | kHookTriggerStay);
        size_t j = 0;
        for (const PairState& ps : after) {
            while (j < pairs.size() && pairs[j].key < ps.key) ++j;
            if (j == pairs.size() || pairs[j].key != ps.key) {
                Queue(Stage::Enter, ps);
            } else if (pairs[j].trigger != ps.trigger) {
                pending.push_back({Stage::Exit, {pairs[j], {}}});
                Queue(Stage::Enter, ps);
            } else if (staysHeard && (HearsStay(ps.trigger, ps.a.Raw()) || HearsStay(ps.trigger, ps.b.Raw()))) {
                Queue(Stage::Stay, ps);
            }
        }
        size_t i = 0;
        for (PairState& old : pairs) {
            while (i < after.size() && after[i].key < old.key) ++i;
            if (i == after.size() || after[i].key != old.key) pending.push_back({Stage::Exit, {std::move(old), {}}});
        }
    }

    // An enter or stay event of a pair of the step just gathered, with a copy of its points.
    void Queue(Stage st, const PairState& ps) {
        pending.push_back({st, {ps, std::vector<PointState>(nextPoints.begin() + ps.first, nextPoints.begin() + ps.first + ps.count)}});
    }
    // A pair's points as seen from one side (a when `selfIsA`).
    static void AppendPoints(std::vector<ContactPoint>& out, const PairState& ps, bool selfIsA, const PointState* points, size_t count) {
        Collider* self = selfIsA ? ps.a.get() : ps.b.get();
        Collider* other = selfIsA ? ps.b.get() : ps.a.get();
        for (size_t i = 0; i < count; ++i) {
            const PointState& p = points[i];
            out.push_back({p.point, selfIsA ? p.normal : -p.normal, p.separation, self, other});
        }
    }
    // ... of a pair touching as of the last step
    static void AppendPoints(std::vector<ContactPoint>& out, const PairState& ps, bool selfIsA) {
        AppendPoints(out, ps, selfIsA, Get().pairPoints.data() + ps.first, ps.count);
    }

    // A body asleep as the step began was at rest.
    static Vector3 Vel(const Collider* c) {
        return c->rb_ && c->rb_->body_ && c->rb_->preStepAt_ == Get().steps ? c->rb_->preStepVelocity_ : Vector3{};
    }

    // what one delivery builds, kept for the next
    struct Scratch {
        Collision col;
        std::vector<Ref<Component>> receivers;
    };
    physics::NestedScratch<Scratch> scratch;
    void Deliver(Stage st, bool trigger, Collider* self, Collider* other, const EventPair& ps, bool selfIsA) {
        const physics::NestedScratch<Scratch>::Level sc(scratch);
        Collision& col = sc->col;
        if (!trigger) {
            col.collider = other;
            col.rigidbody = other->rb_;
            col.gameObject = other->gameObject();
            col.transform = other->transform();
            col.relativeVelocity = Vel(other) - Vel(self);
            col.contacts.clear();
            if (st != Stage::Exit) AppendPoints(col.contacts, ps, selfIsA, ps.points.data(), ps.points.size());
        }
        physics::Notify<kCallbacks>(st, trigger, self->gameObject(), self->rb_ ? self->rb_->gameObject() : nullptr, other, col,
                                    sc->receivers);
    }
    static HookBits HookOf(Stage st, bool trigger) {
        switch (st) {
            case Stage::Enter: return trigger ? kHookTriggerEnter : kHookCollisionEnter;
            case Stage::Stay: return trigger ? kHookTriggerStay : kHookCollisionStay;
            case Stage::Exit: return trigger ? kHookTriggerExit : kHookCollisionExit;
        }
        return 0;
    }
    void Dispatch(const std::vector<Event>& events) {
        // most of a busy step's events are enters and exits no callback of either side would get
        auto unheard = [](const Event& ev) {
            const HookBits hook = HookOf(ev.stage, ev.pair.trigger);
            return !Hears(hook, ev.pair.a.get()) && !Hears(hook, ev.pair.b.get());
        };
        physics::DispatchEach(events, [this](auto&&... args) { Deliver(args...); }, unheard);
    }
    void DispatchPending() {
        physics::DispatchPending(pending, [this](const std::vector<Event>& ev) { Dispatch(ev); });
    }

    bool Accept(const Collider* c, int mask) const {
        if (c->isTrigger_ && !Physics::queriesHitTriggers) return false;
        return (mask >> (c->gameObject()->layer() & 31)) & 1;
    }
};

// ---------------------------------------------------------------- Rigidbody

void Rigidbody::BodyRelease::operator()(btRigidBody* b) const {
    b->~btRigidBody();
    Physics3DWorld::Get().bodyStore.Give(b);
}

Rigidbody::Rigidbody() = default;
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      useGravity_(o.useGravity_),
      kinematic_(o.kinematic_),
      ccd_(o.ccd_),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      sleepThreshold_(o.sleepThreshold_),
      constraints_(o.constraints_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}
Rigidbody::~Rigidbody() { Physics3DWorld::Get().RemoveBody(this); }
void Rigidbody::OnEnable() {
    if (!body_) Physics3DWorld::Get().AddBody(this);
}
void Rigidbody::OnDisable() { Physics3DWorld::Get().RemoveBody(this); }

void Rigidbody::SetMass(float m) {
    if (!(m > 0)) {
        Log::Warning("A Rigidbody mass must be positive; kept the old mass");
        return;
    }
    mass_ = m;
    Physics3DWorld::Get().ApplySettings(this);
}
void Rigidbody::SetDrag(float d) { drag_ = std::max(0.f, d); Physics3DWorld::Get().ApplySettings(this); }
void Rigidbody::SetAngularDrag(float d) { angularDrag_ = std::max(0.f, d); Physics3DWorld::Get().ApplySettings(this); }
void Rigidbody::SetUseGravity(bool g) {
    useGravity_ = g;
    WakeUp();
}
void Rigidbody::SetIsKinematic(bool k) {
    if (k == kinematic_) return;
    kinematic_ = k;
    Physics3DWorld::Get().ApplySettings(this);
    ++Physics3DWorld::Get().epoch;  // contact rules depend on it
}
void Rigidbody::SetConstraints(int c) { constraints_ = c & RigidbodyConstraints::FreezeAll; Physics3DWorld::Get().ApplySettings(this); }
void Rigidbody::SetFreezeRotation(bool f) {
    SetConstraints(f ? constraints_ | RigidbodyConstraints::FreezeRotation : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}
void Rigidbody::SetSleepThreshold(float t) { sleepThreshold_ = std::max(0.f, t); Physics3DWorld::Get().ApplySettings(this); }
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) { ccd_ = m; Physics3DWorld::Get().ApplySettings(this); }

Vector3 Rigidbody::velocity() const {
    if (!body_) return velocity_;
    if (!body_->isActive()) return {};
    return V(body_->getLinearVelocity());
}
void Rigidbody::SetVelocity(Vector3 v) {
    velocity_ = v;
    if (body_ && !kinematic_) {
        body_->setLinearVelocity(B(v) * body_->getLinearFactor());
        body_->activate(true);
    }
}
Vector3 Rigidbody::angularVelocity() const {
    if (!body_) return angularVelocity_;
    if (!body_->isActive()) return {};
    return V(body_->getAngularVelocity());
}
void Rigidbody::SetAngularVelocity(Vector3 w) {
    angularVelocity_ = w;
    if (body_ && !kinematic_) {
        body_->setAngularVelocity(B(w) * body_->getAngularFactor());
        body_->activate(true);
    }
}
Vector3 Rigidbody::position() const { return body_ ? V(body_->getWorldTransform().getOrigin()) : transform()->position(); }
void Rigidbody::SetPosition(Vector3 p) { transform()->SetPosition(p); }
Quaternion Rigidbody::rotation() const { return body_ ? Q(body_->getWorldTransform().getRotation()) : transform()->rotation(); }
void Rigidbody::SetRotation(Quaternion q) { transform()->SetRotation(q); }
// The world keeps the bodies told to move, so that its step need not look at the others.
void Rigidbody::MovePosition(Vector3 p) {
    if (!hasMove_ && !hasRotate_ && body_) Physics3DWorld::Get().moves.push_back(this);
    hasMove_ = true;
    moveTarget_ = p;
}
void Rigidbody::MoveRotation(Quaternion q) {
    if (!hasMove_ && !hasRotate_ && body_) Physics3DWorld::Get().moves.push_back(this);
    hasRotate_ = true;
    rotateTarget_ = q;
}
void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    if (!body_ || kinematic_) return;
    body_->activate(true);
    const btVector3& axes = body_->getLinearFactor();
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(B(f)); break;
        case ForceMode::Acceleration: body_->applyCentralForce(B(f * mass_)); break;
        case ForceMode::Impulse: body_->setLinearVelocity(body_->getLinearVelocity() + B(f / mass_) * axes); break;
        case ForceMode::VelocityChange: body_->setLinearVelocity(body_->getLinearVelocity() + B(f) * axes); break;
    }
}
void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
    if (!body_ || kinematic_) return;
    body_->activate(true);
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(B(t)); break;
        case ForceMode::Acceleration: {
            // the torque that gives this angular acceleration: world inertia times it
            Physics3DWorld::Get().Sync();  // the inertia of colliders added since the last step
            btMatrix3x3 r = body_->getWorldTransform().getBasis();
            btVector3 local = body_->getLocalInertia() * (r.transpose() * B(t));
            body_->applyTorque(r * local);
            break;
        }
        case ForceMode::Impulse:
            Physics3DWorld::Get().Sync();
            body_->applyTorqueImpulse(B(t));
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + B(t) * body_->getAngularFactor());
            break;
    }
}
int Rigidbody::GetContacts(std::vector<ContactPoint>& out) const {
    out.clear();
    for (auto& ps : Physics3DWorld::Get().pairs) {
        if (!ps.a || !ps.b || ps.trigger) continue;
        bool selfA = ps.a->rb_ == this;
        if (selfA || ps.b->rb_ == this) Physics3DWorld::AppendPoints(out, ps, selfA);
    }
    return static_cast<int>(out.size());
}
bool Rigidbody::IsTouching(const Collider* other) const {
    if (!other) return false;
    for (auto& ps : Physics3DWorld::Get().pairs) {
        if (!ps.a || !ps.b) continue;
        if ((ps.a->rb_ == this && ps.b.get() == other) || (ps.b->rb_ == this && ps.a.get() == other)) return true;
    }
    return false;
}
bool Rigidbody::IsSleeping() const { return body_ && !body_->isActive(); }
void Rigidbody::Sleep() {
    if (body_ && !kinematic_) {
        body_->setLinearVelocity({0, 0, 0});
        body_->setAngularVelocity({0, 0, 0});
        body_->setActivationState(ISLAND_SLEEPING);
    }
}
void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

// ---------------------------------------------------------------- Collider

Collider::Collider() = default;
Collider::Collider(const Collider& o) : Component(o), isTrigger_(o.isTrigger_), center_(o.center_), material_(o.material_) {}
Collider::~Collider() {
    Physics3DWorld::Get().RemoveCollider(this, false);
}
void Collider::OnEnable() { Physics3DWorld::Get().AddCollider(this); }
void Collider::OnDisable() { Physics3DWorld::Get().RemoveCollider(this, true); }
void Collider::OnDestroy() { Physics3DWorld::Get().FlushFor(this); }
void Collider::MarkDirty() {
    dirty_ = true;
    Physics3DWorld::Get().rescan = true;
    if (rb_) rb_->shapeDirty_ = true;
}
void Collider::SetIsTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    MarkDirty();
}
void Collider::SetCenter(Vector3 c) { center_ = c; MarkDirty(); }
void Collider::SetSharedMaterial(const PhysicMaterial& m) { material_ = m; MarkDirty(); }
Rigidbody* Collider::attachedRigidbody() const { return Physics3DWorld::FindBody(this); }

namespace {
struct Oriented {
    Vector3 c;
    Quaternion q;
    Vector3 h;  // half extents (box) or radius in x (sphere)
    bool sphere;
};
}  // namespace

static Oriented Geometry(const Collider* c, bool sphere, Vector3 local) {
    const Transform* t = c->transform();
    Vector3 s = Abs(t->lossyScale());
    Oriented o{t->TransformPoint(c->center()), t->rotation(), Vector3::Scale(local, s), sphere};
    if (sphere) o.h = Vector3(local.x * std::max({s.x, s.y, s.z}), 0, 0);
    return o;
}

namespace {
// Rounded and mesh shapes are queried through the physics library's own geometry.
bool Generic(const Collider* c) { return c->shape() != ColliderShape::Box && c->shape() != ColliderShape::Sphere; }
// A mesh's tree is costly to build, so a collider's live shape is borrowed when it has one.
struct Probe {
    std::unique_ptr<btCollisionShape> made;
    const btCollisionShape* shape;
    btCollisionObject object;
    explicit Probe(const Collider* c) : shape(Physics3DWorld::LiveShape(c)) {
        if (!shape) {
            made = Physics3DWorld::MakeShape(c);
            shape = made.get();
        }
        object.setCollisionShape(const_cast<btCollisionShape*>(shape));
        object.setWorldTransform(Physics3DWorld::WorldPose(c));
    }
    const btConvexShape* convex() const { return shape->isConvex() ? static_cast<const btConvexShape*>(shape) : nullptr; }
};
// Negative inside; `inflate` grows the point into a ball.
btScalar ConvexDistance(const Probe& p, Vector3 at, float inflate) {
    btGjkEpaSolver2::sResults r;
    return btGjkEpaSolver2::SignedDistance(B(at), inflate, p.convex(), p.object.getWorldTransform(), r);
}
}  // namespace

Bounds Collider::bounds() const {
    if (Generic(this)) {
        Probe p(this);
        btVector3 mn, mx;
        p.shape->getAabb(p.object.getWorldTransform(), mn, mx);
        return Bounds(V((mn + mx) * 0.5f), V(mx - mn));
    }
    Oriented o = Geometry(this, IsSphere(), LocalHalfExtents());
    if (o.sphere) return Bounds(o.c, Vector3::one() * (2 * o.h.x));
    Vector3 ax = o.q * Vector3::right(), ay = o.q * Vector3::up(), az = o.q * Vector3::forward();
    Vector3 e = Abs(ax) * o.h.x + Abs(ay) * o.h.y + Abs(az) * o.h.z;
    return Bounds(o.c, e * 2);
}

bool Collider::ContainsPoint(Vector3 p) const {
    if (Generic(this)) {
        Probe probe(this);
        return probe.convex() && ConvexDistance(probe, p, 0) < 0;  // an open mesh has no inside
    }
    Oriented o = Geometry(this, IsSphere(), LocalHalfExtents());
    if (o.sphere) return (p - o.c).sqrMagnitude() < o.h.x * o.h.x;
    Vector3 l = Quaternion::Inverse(o.q) * (p - o.c);
    return std::fabs(l.x) < o.h.x && std::fabs(l.y) < o.h.y && std::fabs(l.z) < o.h.z;
}

bool Collider::OverlapsSphere(Vector3 c, float r) const {
    if (Generic(this)) {
        Probe probe(this);
        if (probe.convex()) return ConvexDistance(probe, c, r) <= 0;
        btSphereShape ball(std::max(r, 1e-4f));
        btCollisionObject other;
        other.setCollisionShape(&ball);
        other.setWorldTransform(btTransform(btQuaternion::getIdentity(), B(c)));
        struct Any : btCollisionWorld::ContactResultCallback {
            bool hit = false;
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                                     int) override {
                if (cp.getDistance() <= 0) hit = true;
                return 0;
            }
        } any;
        Physics3DWorld::Get().sim->world.contactPairTest(&other, &probe.object, any);
        return any.hit;
    }
    Oriented o = Geometry(this, IsSphere(), LocalHalfExtents());
    if (o.sphere) return (c - o.c).magnitude() <= r + o.h.x;
    Vector3 l = Quaternion::Inverse(o.q) * (c - o.c);
    Vector3 cl{std::clamp(l.x, -o.h.x, o.h.x), std::clamp(l.y, -o.h.y, o.h.y), std::clamp(l.z, -o.h.z, o.h.z)};
    return (l - cl).sqrMagnitude() <= r * r;
}

bool Collider::Raycast(Vector3 origin, Vector3 dir, float maxDistance, float& distance, Vector3& normal) const {
    dir = dir.normalized();
    if (dir.sqrMagnitude() < 0.5f || ContainsPoint(origin)) return false;
    if (Generic(this)) {
        if (!(maxDistance > 0)) return false;
        Probe probe(this);
        // no further than the far side of its bounds: long rays lose precision
        btVector3 mn, mx;
        probe.shape->getAabb(probe.object.getWorldTransform(), mn, mx);
        float reach = std::min(maxDistance, (B(origin) - (mn + mx) * 0.5f).length() + (mx - mn).length() * 0.5f + 1e-3f);
        btVector3 from = B(origin), to = B(origin + dir * reach);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
                                        &probe.object, probe.shape, probe.object.getWorldTransform(), cb);
        if (!cb.hasHit()) return false;
        distance = cb.m_closestHitFraction * reach;
        normal = V(cb.m_hitNormalWorld.normalized());
        if (Vector3::Dot(normal, dir) > 0) normal = -normal;  // triangles hit from behind
        return true;
    }
    Oriented o = Geometry(this, IsSphere(), LocalHalfExtents());
    if (o.sphere) {
        Vector3 m = origin - o.c;
        float b = Vector3::Dot(m, dir), cc = m.sqrMagnitude() - o.h.x * o.h.x;
        float disc = b * b - cc;
        if (disc < 0) return false;
        float t = -b - std::sqrt(disc);
        if (t < 0 || t > maxDistance) return false;
        distance = t;
        normal = (origin + dir * t - o.c).normalized();
        return true;
    }
    Quaternion inv = Quaternion::Inverse(o.q);
    Vector3 lo = inv * (origin - o.c), ld = inv * dir;
    float tmin = 0, tmax = maxDistance;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ld[i]) < 1e-9f) {
            if (std::fabs(lo[i]) > o.h[i]) return false;
            continue;
        }
        float t1 = (-o.h[i] - lo[i]) / ld[i], t2 = (o.h[i] - lo[i]) / ld[i];
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0) return false;
    Vector3 n;
    n[axis] = sign;
    distance = tmin;
    normal = o.q * n;
    return true;
}

Vector3 CapsuleCollider::LocalHalfExtents() const {
    Vector3 h{radius_, radius_, radius_};
    h[direction_] = std::max(radius_, height_ * 0.5f);
    return h;
}
Vector3 CylinderCollider::LocalHalfExtents() const {
    Vector3 h{radius_, radius_, radius_};
    h[direction_] = height_ * 0.5f;
    return h;
}
Vector3 MeshCollider::LocalHalfExtents() const {
    if (!mesh_) return BoxCollider::LocalHalfExtents();
    Vector3 h;
    for (Vector3 v : mesh_->vertices) h = Vector3::Max(h, Abs(v));
    return h;
}

int Collider::GetContacts(std::vector<Collider*>& out) const {
    out.clear();
    for (auto& ps : Physics3DWorld::Get().pairs) {
        if (!ps.a || !ps.b) continue;
        if (ps.a.get() == this) out.push_back(ps.b.get());
        else if (ps.b.get() == this) out.push_back(ps.a.get());
    }
    return static_cast<int>(out.size());
}
int Collider::GetContacts(std::vector<ContactPoint>& out) const {
    out.clear();
    for (auto& ps : Physics3DWorld::Get().pairs) {
        if (!ps.a || !ps.b || ps.trigger) continue;
        if (ps.a.get() == this || ps.b.get() == this) Physics3DWorld::AppendPoints(out, ps, ps.a.get() == this);
    }
    return static_cast<int>(out.size());
}
bool Collider::IsTouching(const Collider* other) const {
    if (!other) return false;
    for (auto& ps : Physics3DWorld::Get().pairs)
        if (ps.a && ps.b && ((ps.a.get() == this && ps.b.get() == other) || (ps.b.get() == this && ps.a.get() == other))) return true;
    return false;
}

// ---------------------------------------------------------------- queries and settings

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 dir, float maxDistance, int mask) {
    std::vector<RaycastHit> out;
    auto& w = Physics3DWorld::Get();
    for (Collider* c : w.colliders) {
        if (!w.Accept(c, mask)) continue;
        RaycastHit h;
        if (!c->Raycast(origin, dir, maxDistance, h.distance, h.normal)) continue;
        h.collider = c;
        h.point = origin + dir.normalized() * h.distance;
        out.push_back(h);
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}
bool Physics::Raycast(Vector3 origin, Vector3 dir, RaycastHit& hit, float maxDistance, int mask) {
    auto all = RaycastAll(origin, dir, maxDistance, mask);
    if (all.empty()) return false;
    hit = all[0];
    return true;
}
bool Physics::Raycast(Vector3 origin, Vector3 dir, float maxDistance, int mask) {
    RaycastHit h;
    return Raycast(origin, dir, h, maxDistance, mask);
}
std::vector<Collider*> Physics::OverlapSphere(Vector3 c, float r, int mask) {
    std::vector<Collider*> out;
    auto& w = Physics3DWorld::Get();
    for (Collider* col : w.colliders)
        if (w.Accept(col, mask) && col->OverlapsSphere(c, r)) out.push_back(col);
    return out;
}
GameObject* Physics::PickRay(Vector3 origin, Vector3 dir, int mask) {
    RaycastHit h;
    return Raycast(origin, dir, h, Mathf::Infinity, mask) ? h.collider->gameObject() : nullptr;
}

namespace {
// The nearest solid hit of a sweep, leaving out triggers, one object's own colliders and layers
// outside the mask.
struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
    SolidSweep(const btVector3& from, const btVector3& to, const GameObject* ignore, int mask)
        : ClosestConvexResultCallback(from, to), ignore_(ignore), mask_(mask) {}
    // the objects' broadphase groups are their layers, which `mask_` filters below
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const Collider* c = Physics3DWorld::PartOf(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!c || c->isTrigger() || !((1 << (c->gameObject()->layer() & 31)) & mask_)) return 1;
        for (const Transform* t = c->transform(); t; t = t->parent())
            if (ignore_ && t->gameObject() == ignore_) return 1;
        hitCollider = const_cast<Collider*>(c);
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    Collider* hitCollider = nullptr;

private:
    const GameObject* ignore_;
    int mask_;
};
}  // namespace

Physics::CapsuleSweep Physics::SweepCapsule(Vector3 centre, float height, float radius, Vector3 motion,
                                            const GameObject* ignore, int mask) {
    CapsuleSweep out;
    if (!(radius > 0) || motion.sqrMagnitude() < 1e-12f) return out;
    auto& w = Physics3DWorld::Get();
    w.Sync();
    btCapsuleShape shape(radius, std::max(0.f, height - 2 * radius));
    const btTransform from(btQuaternion::getIdentity(), B(centre));
    const btTransform to(btQuaternion::getIdentity(), B(centre + motion));
    SolidSweep cb(from.getOrigin(), to.getOrigin(), ignore, mask);
    w.sim->world.convexSweepTest(&shape, from, to, cb);
    if (!cb.hasHit() || !cb.hitCollider) return out;
    out.hit = true;
    out.fraction = cb.m_closestHitFraction;
    out.normal = V(cb.m_hitNormalWorld).normalized();
    out.collider = cb.hitCollider;
    return out;
}

namespace {
void (*g_prevLayerHook)(GameObject*, int) = nullptr;
void OnLayer(GameObject* g, int old) {
    auto& w = Physics3DWorld::Get();
    for (Collider* c : w.colliders)
        if (c->gameObject() == g || (c->attachedRigidbody() && c->attachedRigidbody()->gameObject() == g)) c->SetCenter(c->center());
    if (g_prevLayerHook) g_prevLayerHook(g, old);
}
}  // namespace

void Physics::Install() {
    auto& w = Physics3DWorld::Get();
    if (w.installed) return;
    w.installed = true;
    Runtime::AddHook(Phase::FixedStep, [] { Physics3DWorld::Get().Step(Time::fixedDeltaTime); }, 1);
    Runtime::AddHook(Phase::AfterFixed, [] { Physics3DWorld::Get().DispatchPending(); }, 1);
    g_prevLayerHook = GameObject::onLayerChanged;
    GameObject::onLayerChanged = &OnLayer;
}
void Physics::ResetSettings() {
    gravity = {0, -9.81f, 0};
    queriesHitTriggers = true;
    auto& w = Physics3DWorld::Get();
    const bool ignored = !w.matrix.CollidesAll();
    w.matrix.Reset();
    // the objects stand in the broadphase with their layers' masks: they take the new ones
    if (ignored)
        for (Collider* c : w.colliders) c->SetCenter(c->center());
    w.pending.clear();
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    auto& w = Physics3DWorld::Get();
    if (!w.matrix.SetIgnore(a, b, ignore)) return;
    // existing broadphase pairs are re-filtered by re-adding the objects
    for (Collider* c : w.colliders) c->SetCenter(c->center());
}
bool Physics::GetIgnoreLayerCollision(int a, int b) { return Physics3DWorld::Get().matrix.Ignored(a, b); }
void Physics::Simulate(float dt) {
    if (!(dt > 0)) return;
    auto& w = Physics3DWorld::Get();
    w.Step(dt);
    w.DispatchPending();
}

}  // namespace engine
