/*
 * Mirrors enabled bodies and colliders into one Box2D world, steps it, and turns its contacts into
 * enter, stay and exit callbacks. A step takes in transforms the game moved, applies queued moves,
 * runs Box2D, writes the poses back and then gathers the touching pairs. The gather only queues
 * events; a separate dispatch sends them, so callbacks do not run inside the step. Transform
 * version numbers tell the game's own moves from the step's write-back. Shape queries and rays
 * sync transforms before they look. Components and transforms hold degrees, Box2D radians, and the
 * shared world has no lock.
 */
#include "engine/physics2d/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physicscommon/Contacts.h"
#include "engine/physicscommon/LayerMatrix.h"

namespace engine {

namespace {
b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
Vector2 V(b2Vec2 v) { return {v.x, v.y}; }
// In degrees; it is converted with Deg2Rad before it reaches Box2D.
float ZAngle(const Transform* t) { return t->rotation().eulerAngles().z; }
constexpr physics::ContactCallbacks<Collider2D, Collision2D> kCallbacks{
    {&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D, &Component::OnTriggerExit2D},
    {&Component::OnCollisionEnter2D, &Component::OnCollisionStay2D, &Component::OnCollisionExit2D}};
}  // namespace

// ---------------------------------------------------------------- world

class Physics2DWorld : public b2ContactFilter, public b2ContactListener {
public:
    static Physics2DWorld& Get() {
        // never freed: components may outlive static destruction at exit
        static Physics2DWorld* w = new Physics2DWorld;
        return *w;
    }

    // Both ids packed, lower first: ordered as the pair of ids.
    using Key = unsigned long long;
    // A collider a pair or an event names. The world forgets a collider before its memory goes
    // (see Forget), so a plain pointer stays valid; a destroyed one reads as absent, as a Ref
    // would, without a shared count to keep per pair and step.
    struct ColliderSlot {
        Collider2D* p = nullptr;
        ColliderSlot() = default;
        ColliderSlot(Collider2D* c) : p(c) {}
        Collider2D* get() const { return p && p->IsAlive() ? p : nullptr; }
        // Unlike get(), this still returns a collider that is destroyed but whose memory is there,
        // so use it for comparing identity or for reads that don't need a live collider.
        Collider2D* Raw() const { return p; }
        explicit operator bool() const { return get() != nullptr; }
    };
    // Fixed-size so that a step's bookkeeping allocates nothing once its buffers have grown.
    struct PairState {
        ColliderSlot a, b;  // a has the lower instance id
        Key key = 0;
        bool trigger = false;
        // the first touching contact of the pair (none from the overlap pass), and the gather its
        // points were read at: those of an earlier one are read from it when asked for, which
        // holds while nothing has moved since the step
        b2Contact* contact = nullptr;
        unsigned long long readAt = 0;
        int count = 0;  // contact points
        Vector2 points[b2_maxManifoldPoints];
        float separations[b2_maxManifoldPoints] = {};
        Vector2 normal;  // from a towards b
    };
    using Stage = physics::Stage;
    using Event = physics::ContactEvent<PairState>;
    // What one delivery builds, kept per nesting depth (a callback may cause another delivery).
    struct Scratch {
        Collision2D col;
        std::vector<Ref<Component>> comps;
    };

    // The gravity given here is just a starting value, as Step sets Physics2D::gravity again
    // before it runs the world.
    std::unique_ptr<b2World> worldPtr = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    b2World& W() { return *worldPtr; }
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> bodies;
    // Goes up whenever a body is added or removed. A collider whose syncedEpoch_ differs searches
    // for its body again at its next sync; the value ~0 stands for never synced.
    unsigned long long epoch = 1;
    physics::LayerMatrix matrix;
    std::vector<PairState> pairs;  // touching as of the last step, sorted by key
    std::vector<PairState> raw;    // the step's pairs as found (a pair may come more than once)
    // Pairs of a key and an index into `raw`. `sorted` is the second buffer that the counting
    // passes in SortOrder swap with.
    std::vector<std::pair<Key, size_t>> order, sorted;
    // 2049 counters: one for each of the 2048 values of an 11-bit digit and one more, because
    // counts are stored one place up so that a running sum turns them into start positions.
    uint32_t buckets[(1u << 11) + 1] = {};
    std::vector<PairState> found;  // the step's pairs, sorted
    std::vector<b2Fixture*> queryHits;
    bool anyKinematic = false;  // as of the last step: without one the overlap pass finds nothing
    // Touching changes Box2D reported since the last gather, so a step where no one listens to
    // stays updates only the pairs that changed instead of walking every contact.
    struct Ended {
        Key key;
        Collider2D* a;
        Collider2D* b;
    };
    // Raw contact pointers, valid only while Box2D keeps the contact: EndContact takes a contact
    // out of this list before it can be freed.
    std::vector<b2Contact*> began;
    // Holds the colliders instead of the contact, which may be gone by the time the next gather
    // reads this.
    std::vector<Ended> ended;
    std::vector<Ended> affected;
    // Pairs that stopped touching wait here during GatherChanges and are queued after that
    // gather's enters.
    std::vector<Event> exits;
    // While this is true, old contact points are not read before a body moves, because the gather
    // at the end of the step brings the pairs up to date anyway.
    bool inStep = false;
    // Number of the latest gather. A pair whose readAt differs still carries points from an
    // earlier one.
    unsigned long long gathers = 0;
    bool lazyPoints = false;       // some entry of `pairs` has its points still to read
    bool fullGather = true;        // the next gather walks every contact
    bool overlapPairs = false;     // the last gather found pairs in the overlap pass
    // Events wait here, from a gather or from a collider being disabled, until DispatchPending
    // sends them or FlushFor takes out those of one collider.
    std::vector<Event> pending;
    std::vector<std::vector<Event>*> delivering;  // batches being dispatched, innermost last
    physics::NestedScratch<Scratch> scratch;
    bool installed = false;

    Physics2DWorld() { Listen(); }
    // Needed for each new b2World: without the filter the layer matrix would have no effect, and
    // without the listener `began` and `ended` would stay empty.
    void Listen() {
        W().SetContactFilter(this);
        W().SetContactListener(this);
        fullGather = true;
    }
    // A fresh world once the last body is gone, so a reloaded scene replays exactly.
    void RenewIfEmpty() {
        // The body count includes the static bodies made for colliders without a Rigidbody2D. A
        // collider that is registered but not yet synced has no Box2D body, so the two lists are
        // checked as well.
        if (W().GetBodyCount() != 0 || !colliders.empty() || !bodies.empty()) return;
        worldPtr = std::make_unique<b2World>(B(Physics2D::gravity));
        // `began` would point into the world just freed. Neither list is needed, as Listen asks
        // for a full gather.
        began.clear();
        ended.clear();
        Listen();
    }

    // The pointer is the one BuildFixtures stores in the fixture's user data, so all fixtures of a
    // collider lead back to the same object.
    static Collider2D* Of(const b2Fixture* f) { return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }

    bool LayersCollide(const Collider2D* a, const Collider2D* b) const {
        // The & 31 keeps the index inside the 32 layers; a layer of 33 would be read as 1.
        return matrix.Collide(a->gameObject()->layer() & 31, b->gameObject()->layer() & 31);
    }
    // Takes the place of Box2D's own category filter. Box2D asks when two fixtures come near each
    // other and then keeps the answer for that contact, so a changed layer or matrix needs a
    // Refilter to count.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = Of(fa);
        Collider2D* b = Of(fb);
        return a && b && LayersCollide(a, b);
    }
    void BeginContact(b2Contact* ct) override { began.push_back(ct); }
    void EndContact(b2Contact* ct) override {
        // between steps a contact ends when a body or fixture changes or goes: the points of the
        // last step are read while everything is as it was
        if (!inStep) ReadLazyPoints();
        // A contact that began and ended between two gathers must leave the list, or the next
        // gather would follow a pointer to a contact that Box2D may have freed.
        if (!began.empty()) began.erase(std::remove(began.begin(), began.end(), ct), began.end());
        Collider2D* a = Of(ct->GetFixtureA());
        Collider2D* b = Of(ct->GetFixtureB());
        // This names the pair as changed, not as over: two colliders with several fixtures can
        // lose one contact and still touch through another. GatherChanges settles that by looking
        // at the contacts again.
        if (a && b && a != b) ended.push_back({KeyOf(a, b), a, b});
    }
    // Before a body moves between steps.
    void BeforeMove() {
        if (!inStep) ReadLazyPoints();
    }

    // ---- membership
    void AddBody(Rigidbody2D* rb) {
        b2BodyDef def;
        Transform* t = rb->transform();
        Vector3 p = t->position();
        def.position = {p.x, p.y};
        rb->syncedAngle_ = ZAngle(t);
        def.angle = rb->syncedAngle_ * Mathf::Deg2Rad;
        def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
        rb->body_ = W().CreateBody(&def);
        // The version goes with the pose just read, so the next SyncBody does not push that same
        // pose again.
        rb->syncedVersion_ = t->version();
        // Has to come before the velocities: a new b2BodyDef is static, and Box2D ignores
        // velocities set on a static body.
        rb->ApplySettings();
        rb->body_->SetLinearVelocity(B(rb->velocity_));
        rb->body_->SetAngularVelocity(rb->angularVelocity_ * Mathf::Deg2Rad);
        bodies.push_back(rb);
        // Colliders on this object or below it may now belong to this body, so they have to search
        // again.
        ++epoch;
    }
    void RemoveBody(Rigidbody2D* rb) {
        if (!rb->body_) return;
        // The component keeps the velocities, and AddBody hands them back, so a body that is
        // disabled and enabled again moves on as before.
        rb->velocity_ = V(rb->body_->GetLinearVelocity());
        rb->angularVelocity_ = rb->body_->GetAngularVelocity() * Mathf::Rad2Deg;
        // Destroying the Box2D body frees its fixtures, so the colliders have to let go of their
        // pointers first. They find another body, or get a static one of their own, at their next
        // sync.
        for (Collider2D* c : colliders)
            if (c->rb_ == rb) DropFixtures(c);
        W().DestroyBody(rb->body_);
        rb->body_ = nullptr;
        bodies.erase(std::remove(bodies.begin(), bodies.end(), rb), bodies.end());
        ++epoch;
        RenewIfEmpty();
    }
    // Makes no fixtures yet. The next sync looks for the body and builds them, so it does not
    // matter whether a body or its colliders are enabled first.
    void AddCollider(Collider2D* c) {
        if (c->inWorld_) return;
        c->inWorld_ = true;
        c->syncedEpoch_ = ~0ull;
        c->shapeDirty_ = true;
        colliders.push_back(c);
    }
    // With `dispatch` an exit is queued for each pair the collider was touching in. Calling it
    // again for a collider already out of the world does nothing, which lets both OnDisable and
    // the destructor call it.
    void RemoveCollider(Collider2D* c, bool dispatch) {
        if (!c->inWorld_) return;
        // Comes before the pairs are erased: destroying a touching fixture ends its contact, and
        // EndContact then reads the points still outstanding for the pairs while their contacts
        // exist.
        DropFixtures(c);
        c->inWorld_ = false;
        colliders.erase(std::remove(colliders.begin(), colliders.end(), c), colliders.end());
        RenewIfEmpty();
        auto involves = [c](const PairState& ps) { return physics::Involves(ps, c); };
        if (dispatch)
            for (const PairState& ps : pairs)
                if (involves(ps)) pending.push_back({Stage::Exit, ps});
        pairs.erase(std::remove_if(pairs.begin(), pairs.end(), involves), pairs.end());
    }
    // A collider being destroyed is gone before the next step: its exits go out now.
    void FlushFor(Collider2D* c) { Dispatch(physics::TakeEventsOf(pending, c)); }
    // A collider's memory is going: no event may point at it (each already reads it as absent).
    void Forget(const Collider2D* c) {
        auto drop = [c](std::vector<Event>& events) {
            for (Event& e : events) {
                if (e.pair.a.p == c) e.pair.a.p = nullptr;
                if (e.pair.b.p == c) e.pair.b.p = nullptr;
            }
        };
        drop(pending);
        // A batch being sent is no longer in `pending`, so a collider freed by a callback must be
        // cleared from the running batches too.
        for (std::vector<Event>* batch : delivering) drop(*batch);
        // GatherChanges reads the fixtures of the colliders named here, so entries of a freed
        // collider cannot stay.
        ended.erase(std::remove_if(ended.begin(), ended.end(), [c](const Ended& e) { return e.a == c || e.b == c; }), ended.end());
    }
    // Takes the collider out of Box2D and leaves it as if never synced: the ~0 values differ from
    // the epoch and version in use, so the next SyncCollider starts from the beginning.
    void DropFixtures(Collider2D* c) {
        if (c->body_)
            for (b2Fixture* f : c->fixtures_) c->body_->DestroyFixture(f);
        // The body's mass and inertia were worked out with these fixtures, so ApplyMass must run
        // again before the next step.
        if (c->rb_) c->rb_->massDirty_ = true;
        c->fixtures_.clear();
        if (c->ownStatic_) W().DestroyBody(c->ownStatic_);
        c->ownStatic_ = nullptr;
        c->body_ = nullptr;
        c->rb_ = nullptr;
        c->shapeDirty_ = true;
        c->syncedEpoch_ = ~0ull;
        c->syncedVersion_ = ~0ull;
    }

    // ---- transforms into bodies
    static Rigidbody2D* FindBody(const Collider2D* c) {
        // Goes upwards from the collider's own object to the nearest Rigidbody2D that has a Box2D
        // body. A disabled Rigidbody2D has none and is passed over, so the collider can attach to
        // one further up.
        for (const Transform* t = c->transform(); t; t = t->parent())
            for (Rigidbody2D* rb : t->gameObject()->GetComponents<Rigidbody2D>())
                if (rb->body_) return rb;
        return nullptr;
    }

    static void SyncBody(Rigidbody2D* rb) {
        Transform* t = rb->transform();
        // WriteBack stores the version it caused, so an equal version means the game has not moved
        // the transform and the step's own result is not fed back into the body.
        if (t->version() == rb->syncedVersion_) return;
        Vector3 p = t->position();
        rb->syncedAngle_ = ZAngle(t);
        Get().BeforeMove();
        rb->body_->SetTransform({p.x, p.y}, rb->syncedAngle_ * Mathf::Deg2Rad);
        // SetTransform does not wake a sleeping body in Box2D; left asleep, it would stay at its
        // new place without falling.
        rb->body_->SetAwake(true);
        rb->syncedVersion_ = t->version();
    }

    // A collider without a body that its transform moves touches no other such collider, and
    // touches bodies only as a wall would: a kinematic body is what the game needs.
    std::unordered_set<int> warnedMoved;
    void WarnMovedStatic(const Collider2D* c) {
        // insert reports false in `second` for an id already in the set, so a collider that moves
        // every frame warns once.
        if (!Application::isDevelopmentBuild || !warnedMoved.insert(c->GetInstanceID()).second) return;
        Log::Warning("The collider on '" + c->gameObject()->name() +
                     "' has no Rigidbody2D and is moved by its transform; give it a kinematic body (Physics2D::AddKinematicBody)");
    }

    void Sync() {
        for (Rigidbody2D* rb : bodies) SyncBody(rb);
        for (Collider2D* c : colliders) SyncCollider(c);
    }

    // Works in stages, cheapest first: leave when nothing changed, search for the body when the
    // epoch moved on, measure pose and scale into a signature, and rebuild the fixtures only when
    // that signature or the shape differs from what was built.
    void SyncCollider(Collider2D* c) {
        Transform* t = c->transform();
        unsigned long long v = t->version();
        if (c->syncedEpoch_ == epoch && !c->shapeDirty_) {
            if (v == c->syncedVersion_) return;
            // on its body's own transform, moved only by the body's write-back since it was in sync:
            // its pose on the body and its scale are as they were
            Rigidbody2D* own = c->rb_;
            // Say a write-back took the transform from version 7 to 8. A collider synced at 7 may
            // simply move on to 8, but one synced at 6 missed some other change and has to be
            // measured below.
            if (own && own->transform() == t && c->syncedVersion_ == own->writeBackFrom_ && v == own->writeBackTo_ &&
                own->syncedVersion_ == v) {
                c->syncedVersion_ = v;
                return;
            }
        }
        if (c->syncedEpoch_ != epoch) {
            Rigidbody2D* rb = FindBody(c);
            // An epoch raised by some unrelated body costs just the search: the fixtures are
            // dropped only when the body found is a different one, or when the collider has
            // neither a body nor a static one of its own.
            if (rb != c->rb_ || (!rb && !c->ownStatic_)) {
                DropFixtures(c);
                c->rb_ = rb;
                if (rb) {
                    c->body_ = rb->body_;
                } else {
                    // Created at the origin. DropFixtures has set syncedVersion_ to ~0, so the
                    // pose branch below is sure to run and put the body in its place.
                    b2BodyDef def;
                    def.type = b2_staticBody;
                    c->ownStatic_ = c->body_ = W().CreateBody(&def);
                }
            }
            c->syncedEpoch_ = epoch;
        }
        // the body first, so the pose below is measured against where it is now
        if (c->rb_) SyncBody(c->rb_);
        // on the body's own transform (or its own static body) the relative pose is nil
        bool ownPose = c->ownStatic_ || c->rb_->transform() == t;
        Vector3 s = t->lossyScale();
        // Entries 0 and 1 are the position in the body's frame, 2 is the angle relative to the
        // body in degrees, 3 to 5 are the scale, and the last two stay zero.
        float sig[8] = {0, 0, 0, s.x, s.y, s.z, 0, 0};
        // For a collider with its own static body the body itself is moved and the pose part of
        // the signature stays zero, so a plain move does not rebuild fixtures. On a Rigidbody2D of
        // another object the pose is measured every time, since either transform may have changed.
        if (!ownPose || (c->ownStatic_ && v != c->syncedVersion_)) {
            // A version of ~0 means this is the first placement, which is no move and gives no
            // warning.
            if (c->ownStatic_ && c->syncedVersion_ != ~0ull) WarnMovedStatic(c);
            Vector3 p = t->position();
            float ang = ZAngle(t);
            if (c->ownStatic_) {
                BeforeMove();
                c->ownStatic_->SetTransform({p.x, p.y}, ang * Mathf::Deg2Rad);
            } else {
                b2Vec2 local = c->body_->GetLocalPoint({p.x, p.y});
                sig[0] = local.x;
                sig[1] = local.y;
                sig[2] = Mathf::DeltaAngle(c->body_->GetAngle() * Mathf::Rad2Deg, ang);
            }
        }
        c->syncedVersion_ = v;
        // the fixtures change only when these do; the margins are above float noise
        bool same = !c->shapeDirty_ && std::fabs(sig[0] - c->sig_[0]) < 1e-4f && std::fabs(sig[1] - c->sig_[1]) < 1e-4f &&
                    std::fabs(Mathf::DeltaAngle(c->sig_[2], sig[2])) < 1e-3f;
        for (int i = 3; i < 6 && same; ++i) same = std::fabs(sig[i] - c->sig_[i]) < 1e-5f;
        if (same) return;
        // Stored only when the fixtures are rebuilt, so slow drift adds up. Three shifts of
        // 0.00004 in x are each below the margin, but the third is 0.00012 away from the stored
        // value and causes a rebuild.
        std::copy(sig, sig + 8, c->sig_);
        BuildFixtures(c);
    }

    void BuildFixtures(Collider2D* c) {
        for (b2Fixture* f : c->fixtures_) c->body_->DestroyFixture(f);
        c->fixtures_.clear();
        c->shapeDirty_ = false;
        Transform* t = c->transform();
        b2FixtureDef def;
        // Equal density everywhere sets how the mass is spread over the shapes; ApplyMass then
        // scales the total to the mass the component asks for.
        def.density = 1;
        def.friction = c->material_.friction;
        def.restitution = c->material_.bounciness;
        def.isSensor = c->isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(c);
        // Goes from the collider's space through world space into the body's frame, so the body
        // must already be at its current pose. With an unrotated body at (10, 0) and a collider at
        // (12, 0), the local point (0.5, 0) becomes (12.5, 0) in the world and (2.5, 0) on the
        // body.
        auto toBody = [&](Vector2 lp) { return c->body_->GetLocalPoint(B(Vector2(t->TransformPoint(Vector3(lp.x, lp.y, 0))))); };
        for (const auto& sh : c->LocalShapes()) {
            if (sh.circle) {
                b2CircleShape cs;
                cs.m_p = toBody(sh.center);
                cs.m_radius = sh.radius * Collider2D::CircleScale(t->lossyScale());
                // Written as a negation so that a NaN radius is skipped along with the tiny ones.
                if (!(cs.m_radius > 1e-4f)) continue;
                def.shape = &cs;
                c->fixtures_.push_back(c->body_->CreateFixture(&def));
            } else {
                // Box2D polygons take from 3 to b2_maxPolygonVertices points, and `pts` has room
                // for no more.
                if (sh.points.size() < 3 || sh.points.size() > b2_maxPolygonVertices) continue;
                b2Vec2 pts[b2_maxPolygonVertices];
                int n = 0;
                for (Vector2 lp : sh.points) pts[n++] = toBody(lp);
                // The sum of cross products is twice the signed area: a unit square gives 2 and so
                // an area of 1. A mirroring scale turns the sign, hence the absolute value;
                // b2PolygonShape::Set builds a hull, so the winding does not matter to it.
                float area = 0;
                for (int i = 0; i < n; ++i) area += b2Cross(pts[i], pts[(i + 1) % n]);
                if (std::fabs(area) * 0.5f < 1e-6f) continue;  // degenerate (zero scale or size)
                b2PolygonShape ps;
                ps.Set(pts, n);
                def.shape = &ps;
                c->fixtures_.push_back(c->body_->CreateFixture(&def));
            }
        }
        // Box2D recomputes the body's mass from density when a fixture is added or removed, which
        // overwrites the mass set on the component.
        if (c->rb_) c->rb_->massDirty_ = true;
    }

    // Scales the inertia with the mass and keeps the centre the shapes give. A 2 by 1 box at
    // density 1 has mass 2; for a wanted mass of 6 the ratio is 3 and the inertia is tripled.
    void ApplyMass(Rigidbody2D* rb) {
        rb->massDirty_ = false;
        b2Body* b = rb->body_;
        if (b->GetType() != b2_dynamicBody) return;
        b->ResetMassData();
        b2MassData md;
        b->GetMassData(&md);
        float m = std::max(rb->mass_, 1e-4f);
        if (md.mass > 0) {
            float ratio = m / md.mass;
            md.I *= ratio;
        } else {
            // Without mass from shapes there is no inertia to scale. Box2D takes zero inertia as a
            // body that torque does not turn.
            md.center = {0, 0};
            md.I = 0;
        }
        md.mass = m;
        b->SetMassData(&md);
    }

    // ---- one step
    void Step(float dt) {
        // A guard object rather than two assignments, so inStep goes back to false however the
        // function is left.
        struct InStep {
            bool& f;
            explicit InStep(bool& v) : f(v) { f = true; }
            ~InStep() { f = false; }
        } inStepGuard(inStep);
        W().SetGravity(B(Physics2D::gravity));
        Sync();
        for (Rigidbody2D* rb : bodies) {
            // Follows Sync, which may have rebuilt fixtures and so marked the mass as out of date.
            if (rb->massDirty_) ApplyMass(rb);
            b2Body* b = rb->body_;
            if (!b->IsEnabled()) continue;
            if (rb->hasMove_ || rb->hasRotate_) {
                // A queued move lends the body the velocity that covers the distance in one step.
                // The body's own velocity is kept here and put back afterwards.
                rb->savedVelocity_ = V(b->GetLinearVelocity());
                rb->savedAngular_ = b->GetAngularVelocity();
                // Box2D ignores velocities on static bodies, so these are set on the target
                // directly.
                if (b->GetType() == b2_staticBody) {
                    b->SetTransform(rb->hasMove_ ? B(rb->moveTarget_) : b->GetPosition(),
                                    rb->hasRotate_ ? rb->rotateTarget_ * Mathf::Deg2Rad : b->GetAngle());
                } else {
                    // From x = 1 to a target of x = 1.5 with dt = 0.02, the lent velocity is 0.5 /
                    // 0.02 = 25 units per second.
                    if (rb->hasMove_) b->SetLinearVelocity(B((rb->moveTarget_ - V(b->GetPosition())) / dt));
                    if (rb->hasRotate_) b->SetAngularVelocity((rb->rotateTarget_ * Mathf::Deg2Rad - b->GetAngle()) / dt);
                    // the move replaces gravity and drag for this step, so the body arrives
                    if (rb->hasMove_ && b->GetType() == b2_dynamicBody) {
                        b->SetGravityScale(0);
                        b->SetLinearDamping(0);
                    }
                    if (rb->hasRotate_ && b->GetType() == b2_dynamicBody) b->SetAngularDamping(0);
                    b->SetAwake(true);
                }
            }
            // The position that frozen axes are put back to after the step.
            rb->frozenPos_ = V(b->GetPosition());
            // Includes the velocity lent for a move, so a body driven by MovePosition reports the
            // speed it really travels at in its collisions.
            rb->preStepVelocity_ = V(b->GetLinearVelocity());
            // Clearing the axis beforehand keeps the body from setting off along it. Contacts can
            // still push it during the step, which is why position and velocity are corrected
            // again afterwards.
            if (rb->constraints_ & RigidbodyConstraints2D::FreezePositionX) b->SetLinearVelocity({0, b->GetLinearVelocity().y});
            if (rb->constraints_ & RigidbodyConstraints2D::FreezePositionY) b->SetLinearVelocity({b->GetLinearVelocity().x, 0});
        }
        W().Step(dt, Physics2D::velocityIterations, Physics2D::positionIterations);
        anyKinematic = false;
        for (Rigidbody2D* rb : bodies) {
            b2Body* b = rb->body_;
            if (b->GetType() == b2_kinematicBody) anyKinematic = true;
            // a kinematic body that did not move itself this step is where its transform puts it:
            // writing its old pose back would hold it still under a moving parent
            const bool heldByTransform = b->GetType() == b2_kinematicBody && !rb->hasMove_ && !rb->hasRotate_ &&
                                         b->GetLinearVelocity().LengthSquared() == 0 && b->GetAngularVelocity() == 0;
            if (rb->hasMove_ || rb->hasRotate_) {
                if (b->GetType() != b2_staticBody) {
                    // Ends the lent velocity, so the body does not coast on past its target.
                    // Whatever contacts did to the velocity during this step is dropped with it.
                    if (rb->hasMove_) b->SetLinearVelocity(B(rb->savedVelocity_));
                    if (rb->hasRotate_) b->SetAngularVelocity(rb->savedAngular_);
                    // Gravity scale and damping are restored from the component's fields,
                    // whichever of them the move had changed.
                    b->SetGravityScale(rb->gravityScale_);
                    b->SetLinearDamping(rb->drag_);
                    b->SetAngularDamping(rb->angularDrag_);
                }
                // A queued move counts for one step; to keep a body moving, it has to be queued
                // again before the next one.
                rb->hasMove_ = rb->hasRotate_ = false;
            }
            int fz = rb->constraints_ & RigidbodyConstraints2D::FreezePosition;
            if (fz && b->GetType() == b2_dynamicBody) {
                b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
                // With x frozen, a body that started the step at (3, 5) and ended it at (3.02,
                // 4.9) goes back to (3, 4.9), with its x velocity at 0.
                if (fz & RigidbodyConstraints2D::FreezePositionX) { p.x = rb->frozenPos_.x; v.x = 0; }
                if (fz & RigidbodyConstraints2D::FreezePositionY) { p.y = rb->frozenPos_.y; v.y = 0; }
                b->SetTransform(p, b->GetAngle());
                b->SetLinearVelocity(v);
            }
            // Static and disabled bodies take their pose from the transform, so nothing is written
            // the other way.
            if (b->GetType() == b2_staticBody || !b->IsEnabled() || heldByTransform) continue;
            WriteBack(rb);
        }
        // Comes last because contact points are worked out from the bodies' poses, which the
        // corrections above may still change.
        Gather();
    }

    // Copies the body's pose to its transform and notes the versions before and after, by which
    // SyncCollider knows this change from one made by the game. The depth z and any turn about x
    // and y are kept.
    void WriteBack(Rigidbody2D* rb) {
        Transform* t = rb->transform();
        b2Vec2 p = rb->body_->GetPosition();
        float ang = rb->body_->GetAngle() * Mathf::Rad2Deg;
        Vector3 tp = t->position();
        rb->writeBackFrom_ = t->version();
        // Below this margin the position is not written, so a body at rest does not give its
        // transform a new version at every step.
        bool moved = std::fabs(tp.x - p.x) > 1e-7f || std::fabs(tp.y - p.y) > 1e-7f;
        // Box2D angles are not wrapped, so the difference is taken with DeltaAngle: 370 and 10
        // degrees count as the same.
        if (std::fabs(Mathf::DeltaAngle(ang, rb->syncedAngle_)) > 1e-5f) {
            Quaternion q = t->rotation();
            if (q.x == 0 && q.y == 0) {
                // turned about z only (the usual 2D case): no trip through Euler angles
                float h = 0.5f * rb->body_->GetAngle();
                // A turn by 90 degrees has a half angle of 45 and gives the quaternion (0, 0,
                // 0.7071, 0.7071).
                q = Quaternion(0, 0, std::sin(h), std::cos(h));
            } else {
                Vector3 e = q.eulerAngles();
                q = Quaternion::Euler(e.x, e.y, ang);
            }
            if (moved) t->SetPositionAndRotation({p.x, p.y, tp.z}, q);
            else t->SetRotation(q);
        } else if (moved) {
            t->SetPosition({p.x, p.y, tp.z});
        }
        rb->syncedAngle_ = ang;
        rb->syncedVersion_ = rb->writeBackTo_ = t->version();
    }

    // ---- contacts
    static Key KeyOf(const Collider2D* a, const Collider2D* b) {
        // Gives the same key whichever way round the colliders come. For ids 5 and -2 the lower
        // one goes to the upper half: 0x7FFFFFFE above 0x80000005. Without the flipped sign bit,
        // -2 would sort after 5.
        int ia = a->GetInstanceID(), ib = b->GetInstanceID();
        if (ia > ib) std::swap(ia, ib);
        // the sign bit flipped keeps the order of signed ids
        return (Key(static_cast<unsigned>(ia) ^ 0x80000000u) << 32) | (static_cast<unsigned>(ib) ^ 0x80000000u);
    }

    // For manifolds computed by Manifold, outside any b2Contact. Box2D's normal points from the
    // manifold's first shape to its second; `flip` says that the pair's `a` is the second one, and
    // turns the normal so that it still runs from a to b.
    static void FillPoints(PairState& ps, const b2Manifold& m, const b2Transform& xa, float ra, const b2Transform& xb,
                           float rb, bool flip) {
        if (m.pointCount <= 0) return;
        b2WorldManifold wm;
        wm.Initialize(&m, xa, ra, xb, rb);
        ps.normal = flip ? -V(wm.normal) : V(wm.normal);
        ps.count = m.pointCount;
        for (int i = 0; i < m.pointCount; ++i) {
            ps.points[i] = V(wm.points[i]);
            ps.separations[i] = wm.separations[i];
        }
    }

    static bool Kinematic(const Collider2D* c) { return c->rb_ && c->rb_->body_->GetType() == b2_kinematicBody; }

    // Adds a pair to `raw` with its colliders in the order KeyOf uses. The reference returned
    // holds until the next pair is added, as the vector may then move its elements.
    PairState& Found(Collider2D* ca, Collider2D* cb, bool trigger) {
        bool flip = ca->GetInstanceID() > cb->GetInstanceID();
        PairState& ps = raw.emplace_back();
        ps.a = flip ? cb : ca;
        ps.b = flip ? ca : cb;
        ps.key = KeyOf(ca, cb);
        ps.trigger = trigger;
        return ps;
    }

    // The points of a touching pair, from its contact as the bodies are now.
    void ReadPoints(PairState& ps) const {
        // Also set for triggers, which have no points to read, so that they count as up to date.
        ps.readAt = gathers;
        b2Contact* ct = ps.contact;
        if (ps.trigger || !ct) return;
        b2WorldManifold wm;
        ct->GetWorldManifold(&wm);
        // Compares with Raw(), because get() would give null for a destroyed collider and the
        // normal would then be turned the wrong way.
        bool flip = ps.a.Raw() != Of(ct->GetFixtureA());
        ps.normal = flip ? -V(wm.normal) : V(wm.normal);
        ps.count = ct->GetManifold()->pointCount;
        for (int i = 0; i < ps.count; ++i) {
            ps.points[i] = V(wm.points[i]);
            ps.separations[i] = wm.separations[i];
        }
    }
    void ReadLazyPoints() {
        // Has to run while the bodies still stand where the last step left them, so it is called
        // before a body is moved, when a contact ends between steps, and before contact points are
        // handed out. When nothing is outstanding it returns at once.
        if (!lazyPoints) return;
        lazyPoints = false;
        for (PairState& ps : pairs)
            if (ps.readAt != gathers && ps.contact && !ps.trigger) ReadPoints(ps);
    }

    // Whether some component of the world has a stay callback (of either kind).
    static bool StaysHeard() { return World::Get().hooksSeen & (kHookCollisionStay2D | kHookTriggerStay2D); }

    void Gather() {
        ++gathers;
        // The quick way relies on Box2D reporting each change. It reports none for overlap pairs,
        // and stay events need a visit to every pair. overlapPairs forces one more full gather
        // after the last kinematic body is gone, so that pairs found by the overlap pass still get
        // their exits.
        if (fullGather || anyKinematic || overlapPairs || StaysHeard()) GatherAll();
        else GatherChanges();
    }

    // The first touching contact of two colliders in the world's contact order (a body's edges
    // keep that order: both lists take new contacts at the front).
    static b2Contact* FirstTouching(const Collider2D* ca, const Collider2D* cb) {
        // All fixtures of a collider sit on the same body, so the first one is enough to reach
        // that body's contacts.
        if (ca->fixtures_.empty() || cb->fixtures_.empty()) return nullptr;
        for (b2ContactEdge* e = ca->fixtures_.front()->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* ct = e->contact;
            if (!ct->IsTouching() || !ct->IsEnabled()) continue;
            const Collider2D* fa = Of(ct->GetFixtureA());
            const Collider2D* fb = Of(ct->GetFixtureB());
            if ((fa == ca && fb == cb) || (fa == cb && fb == ca)) return ct;
        }
        return nullptr;
    }

    // Only the pairs whose contacts began or ended: the same pairs and events as GatherAll when
    // no stay is queued and the overlap pass finds nothing.
    void GatherChanges() {
        affected.clear();
        for (b2Contact* ct : began) {
            Collider2D* a = Of(ct->GetFixtureA());
            Collider2D* b = Of(ct->GetFixtureB());
            if (a && b && a != b) affected.push_back({KeyOf(a, b), a, b});
        }
        affected.insert(affected.end(), ended.begin(), ended.end());
        began.clear();
        ended.clear();
        // the pairs not named stay as they are; their points now follow the bodies
        lazyPoints = !pairs.empty();
        // `pairs` is still correct as it stands, and there is nothing to queue.
        if (affected.empty()) return;
        // Several fixtures of the same two colliders can name their pair more than once. Sorting
        // brings those together for removal and gives the order that the merge below needs.
        std::sort(affected.begin(), affected.end(), [](const Ended& x, const Ended& y) { return x.key < y.key; });
        affected.erase(std::unique(affected.begin(), affected.end(), [](const Ended& x, const Ended& y) { return x.key == y.key; }),
                       affected.end());
        found.clear();
        exits.clear();
        // Merges two lists sorted by key. With pairs 10, 20, 30 and affected keys 20 and 25: 10 is
        // carried over, 20 is looked up again and renewed or ended, 25 is added if it touches now,
        // and 30 is carried over by the last loop. So `found` comes out sorted as well.
        size_t j = 0;
        for (const Ended& e : affected) {
            while (j < pairs.size() && pairs[j].key < e.key) found.push_back(std::move(pairs[j++]));
            PairState* before = j < pairs.size() && pairs[j].key == e.key ? &pairs[j] : nullptr;
            // The reports only say which pairs to look at. Whether a pair touches is decided by
            // the contacts as they are now, since one may have begun and ended, or another fixture
            // may still touch.
            b2Contact* ct = FirstTouching(e.a, e.b);
            if (ct) {
                Collider2D* ca = Of(ct->GetFixtureA());
                Collider2D* cb = Of(ct->GetFixtureB());
                bool trigger = ct->GetFixtureA()->IsSensor() || ct->GetFixtureB()->IsSensor();
                bool flip = ca->GetInstanceID() > cb->GetInstanceID();
                PairState ps;
                ps.a = flip ? cb : ca;
                ps.b = flip ? ca : cb;
                ps.key = e.key;
                ps.trigger = trigger;
                ps.contact = ct;
                ReadPoints(ps);
                // A pair that went on touching queues nothing here. One that changed between solid
                // and trigger gets an exit of the old kind before the enter of the new one.
                if (!before || before->trigger != trigger) {
                    if (before) pending.push_back({Stage::Exit, *before});
                    pending.push_back({Stage::Enter, ps});
                }
                found.push_back(ps);
            } else if (before) {
                exits.push_back({Stage::Exit, std::move(*before)});
            }
            if (before) ++j;
        }
        while (j < pairs.size()) found.push_back(std::move(pairs[j++]));
        // Exits follow the enters and are themselves in key order, because the loop above runs in
        // that order.
        pending.insert(pending.end(), exits.begin(), exits.end());
        pairs.swap(found);
    }

    void GatherAll() {
        // The walk below looks at every contact, so the reports collected so far are no longer
        // needed and the points it reads are fresh.
        fullGather = false;
        began.clear();
        ended.clear();
        lazyPoints = false;
        raw.clear();
        // Box2D's list also holds contacts of fixtures that are merely near each other, so those
        // not touching are passed over.
        for (b2Contact* ct = W().GetContactList(); ct; ct = ct->GetNext()) {
            if (!ct->IsTouching() || !ct->IsEnabled()) continue;
            Collider2D* ca = Of(ct->GetFixtureA());
            Collider2D* cb = Of(ct->GetFixtureB());
            if (!ca || !cb || ca == cb) continue;
            // One sensor fixture is enough to make the whole pair a trigger pair.
            PairState& ps = Found(ca, cb, ct->GetFixtureA()->IsSensor() || ct->GetFixtureB()->IsSensor());
            ps.contact = ct;
            ReadPoints(ps);
        }
        size_t fromContacts = raw.size();
        OverlapPass();
        overlapPairs = raw.size() > fromContacts;
        // sorted by key, and of a pair found twice the first one kept
        SortOrder();
        found.clear();
        // Equal keys stand next to each other in the order they were found, so keeping the first
        // prefers a pair read from a contact over the same pair from the overlap pass.
        for (size_t i = 0; i < order.size(); ++i)
            if (i == 0 || order[i].first != order[i - 1].first) found.push_back(std::move(raw[order[i].second]));
        physics::QueueChanges(found, pairs, pending);
        // The new pairs become the ones to compare with next time, and the swap keeps the memory
        // of both buffers for reuse.
        pairs.swap(found);
    }

    // `order`: the found pairs' (key, index) sorted, so equal keys keep the order found. The ids
    // of a scene's colliders span a narrow range, so their offsets packed in 32 bits usually
    // sort in two stable counting passes.
    void SortOrder() {
        order.clear();
        for (size_t i = 0; i < raw.size(); ++i) order.emplace_back(raw[i].key, i);
        uint32_t loA = ~0u, hiA = 0, loB = ~0u, hiB = 0;
        for (const auto& e : order) {
            uint32_t a = static_cast<uint32_t>(e.first >> 32), b = static_cast<uint32_t>(e.first);
            loA = std::min(loA, a), hiA = std::max(hiA, a), loB = std::min(loB, b), hiB = std::max(hiB, b);
        }
        // The number of bits each half needs once its lowest id is subtracted: upper ids from 100
        // to 611 span 511 and need 9 bits.
        int bitsA = static_cast<int>(std::bit_width(hiA - loA)), bitsB = static_cast<int>(std::bit_width(hiB - loB));
        // A short list, or ids spread too widely for 32 bits, goes to the comparison sort. It
        // compares the key and then the index, so it gives the same order as the counting passes.
        if (order.size() < 64 || bitsA + bitsB > 32) {
            std::sort(order.begin(), order.end());
            return;
        }
        constexpr int kDigit = 11;
        constexpr uint32_t kMask = (1u << kDigit) - 1;
        // Puts both offsets in one number that sorts like the full key. With 9 bits for the lower
        // half, offsets 3 and 5 become 3 * 512 + 5 = 1541.
        auto packed = [&](Key k) {
            return (static_cast<uint64_t>(static_cast<uint32_t>(k >> 32) - loA) << bitsB) | (static_cast<uint32_t>(k) - loB);
        };
        sorted.resize(order.size());
        // Sorts by the lowest 11 bits first and then by higher ones: 18 bits take two passes and
        // 32 bits take three. When all keys are equal there are 0 bits and no pass, and the list
        // is already in the order found.
        for (int shift = 0; shift < bitsA + bitsB; shift += kDigit) {
            std::fill(std::begin(buckets), std::end(buckets), 0u);
            for (const auto& e : order) ++buckets[((packed(e.first) >> shift) & kMask) + 1];
            // Turns counts into start positions: digits seen 2, 0 and 3 times start at 0, 2 and 2.
            for (size_t d = 1; d < std::size(buckets); ++d) buckets[d] += buckets[d - 1];
            // Reading from front to back keeps entries with equal digits in their order. Later
            // passes depend on that, and so does keeping the first of two equal pairs.
            for (const auto& e : order) sorted[buckets[(packed(e.first) >> shift) & kMask]++] = e;
            order.swap(sorted);
        }
    }

    // Pairs of two non-dynamic bodies with a kinematic side, which Box2D leaves out.
    void OverlapPass() {
        if (!anyKinematic) return;
        struct Q : b2QueryCallback {
            std::vector<b2Fixture*>* hits = nullptr;
            bool ReportFixture(b2Fixture* f) override {
                hits->push_back(f);
                return true;
            }
        } q;
        q.hits = &queryHits;
        for (Collider2D* ca : colliders) {
            if (!Kinematic(ca) || !ca->body_->IsEnabled()) continue;
            for (b2Fixture* fa : ca->fixtures_) {
                // The hits are collected first and examined after the query, in a buffer that is
                // reused from fixture to fixture.
                queryHits.clear();
                // This finds whatever has an overlapping bounding box; b2TestOverlap below then
                // compares the actual shapes.
                W().QueryAABB(&q, fa->GetAABB(0));
                for (b2Fixture* fb : queryHits) {
                    Collider2D* cb = Of(fb);
                    if (!cb || cb == ca || fb->GetBody() == fa->GetBody()) continue;
                    if (fb->GetBody()->GetType() == b2_dynamicBody) continue;
                    // Two kinematic colliders would find each other from both sides, so the pair
                    // is taken from the side with the lower id.
                    if (Kinematic(cb) && cb->GetInstanceID() < ca->GetInstanceID()) continue;  // seen from cb
                    if (!LayersCollide(ca, cb)) continue;
                    bool trigger = fa->IsSensor() || fb->IsSensor();
                    if (!trigger) {
                        // Solid pairs of this kind count only if a kinematic side asks for them,
                        // while trigger pairs need no such flag. Kinematic(cb) is checked first
                        // because cb has no rb_ when it sits on its own static body.
                        bool full = ca->rb_->useFullKinematicContacts || (Kinematic(cb) && cb->rb_->useFullKinematicContacts);
                        if (!full) continue;
                    }
                    const b2Transform& xa = fa->GetBody()->GetTransform();
                    const b2Transform& xb = fb->GetBody()->GetTransform();
                    if (!b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, xa, xb)) continue;
                    PairState& ps = Found(ca, cb, trigger);
                    if (!trigger) Manifold(ps, fa, fb, ps.a.Raw() != ca);
                }
            }
        }
    }

    static void Manifold(PairState& ps, b2Fixture* fa, b2Fixture* fb, bool flip) {
        b2Manifold m;
        const b2Transform& xa = fa->GetBody()->GetTransform();
        const b2Transform& xb = fb->GetBody()->GetTransform();
        const b2Shape* sa = fa->GetShape();
        const b2Shape* sb = fb->GetShape();
        // BuildFixtures makes circles and polygons, so what is not a circle is cast to a polygon.
        // Another kind of shape would need its own branch here.
        bool ca = sa->GetType() == b2Shape::e_circle, cb = sb->GetType() == b2Shape::e_circle;
        if (ca && cb) {
            b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
            FillPoints(ps, m, xa, sa->m_radius, xb, sb->m_radius, flip);
        } else if (!ca && cb) {
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
            FillPoints(ps, m, xa, sa->m_radius, xb, sb->m_radius, flip);
        } else if (ca && !cb) {
            // Box2D's function wants the polygon first. The shapes are therefore passed the other
            // way round, and `flip` is inverted so that the normal still runs from a to b.
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sb), xb, static_cast<const b2CircleShape*>(sa), xa);
            FillPoints(ps, m, xb, sb->m_radius, xa, sa->m_radius, !flip);
        } else {
            b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2PolygonShape*>(sb), xb);
            FillPoints(ps, m, xa, sa->m_radius, xb, sb->m_radius, flip);
        }
    }

    // As it was before the step, so an impact reads its closing speed.
    static Vector2 BodyVelocity(const Collider2D* c) { return c->rb_ && c->rb_->body_ ? c->rb_->preStepVelocity_ : Vector2{}; }

    // A pair's points as one side sees them (a when `selfIsA`), as its callbacks get them.
    static void AppendPoints(std::vector<ContactPoint2D>& out, const PairState& ps, bool selfIsA) {
        // Both colliders must be alive when the pair has points, as the loop reads the body of
        // each.
        Collider2D* self = selfIsA ? ps.a.get() : ps.b.get();
        Collider2D* other = selfIsA ? ps.b.get() : ps.a.get();
        // The other's velocity as seen from this side: moving at (0, -5) against something at rest
        // gives (0, 5).
        Vector2 rel = BodyVelocity(other) - BodyVelocity(self);
        for (int i = 0; i < ps.count; ++i) {
            ContactPoint2D& cp = out.emplace_back();
            cp.point = ps.points[i];
            cp.normal = selfIsA ? -ps.normal : ps.normal;  // away from the other
            cp.separation = ps.separations[i];
            cp.relativeVelocity = rel;
            cp.collider = other;
            cp.otherCollider = self;
            cp.rigidbody = other->rb_;
            cp.otherRigidbody = self->rb_;
        }
    }

    // Whether a component of the receivers has its own stay callback: most contacts stay for
    // many steps, and most objects have none, so the stay event is then not built at all.
    static bool HearsStay(bool trigger, const GameObject* own, const GameObject* body) {
        HookBits hooks = own ? own->hooks() : 0;
        if (body && body != own) hooks |= body->hooks();
        return hooks & (trigger ? kHookTriggerStay2D : kHookCollisionStay2D);
    }

    // Sends one side of a pair to its collider's object and, when different, its body's object.
    void Deliver(Stage st, bool trigger, Collider2D* self, Collider2D* other, const PairState& ps, bool selfIsA) {
        // Dispatch drops a stay only when neither side listens, so the side that does not listen
        // is sorted out here.
        if (st == Stage::Stay && !HearsStay(trigger, self->gameObject(), self->rb_ ? self->rb_->gameObject() : nullptr)) return;
        const physics::NestedScratch<Scratch>::Level sc(scratch);
        // This object is used again by later deliveries, so a callback that wants to keep its data
        // has to copy it.
        Collision2D& col = sc->col;
        if (!trigger) {
            col.collider = other;
            col.otherCollider = self;
            col.rigidbody = other->rb_;
            col.otherRigidbody = self->rb_;
            col.gameObject = other->gameObject();
            col.transform = other->transform();
            col.relativeVelocity = BodyVelocity(other) - BodyVelocity(self);
            col.contacts.clear();
            // An exit carries no contact points, though its relative velocity is set.
            if (st != Stage::Exit) AppendPoints(col.contacts, ps, selfIsA);
        }
        physics::Notify<kCallbacks>(st, trigger, self->gameObject(), self->rb_ ? self->rb_->gameObject() : nullptr, other, col,
                                    sc->comps);
    }

    void Dispatch(const std::vector<Event>& events) {
        // callbacks may free colliders the later events name: Forget clears them here too
        struct Delivering {
            std::vector<std::vector<Event>*>& v;
            Delivering(std::vector<std::vector<Event>*>& list, const std::vector<Event>& batch) : v(list) {
                v.push_back(const_cast<std::vector<Event>*>(&batch));
            }
            ~Delivering() { v.pop_back(); }
        } guard(delivering, events);
        // a stay neither side listens to is most of a busy step's events
        auto unheard = [](const Event& ev) {
            if (ev.stage != Stage::Stay) return false;
            const Collider2D* a = ev.pair.a.Raw();
            const Collider2D* b = ev.pair.b.Raw();
            // Forget has cleared the slot, so one side of the pair no longer exists and the stay
            // has nobody to tell about it.
            if (!a || !b) return true;
            return !HearsStay(ev.pair.trigger, a->gameObject(), a->rb_ ? a->rb_->gameObject() : nullptr) &&
                   !HearsStay(ev.pair.trigger, b->gameObject(), b->rb_ ? b->rb_->gameObject() : nullptr);
        };
        physics::DispatchEach(events, [this](auto&&... args) { Deliver(args...); }, unheard);
    }
    void DispatchPending() {
        physics::DispatchPending(pending, [this](const std::vector<Event>& ev) { Dispatch(ev); });
    }

    void Refilter(GameObject* g) {
        // Contacts that already exist keep the earlier answer of ShouldCollide. Refilter makes
        // Box2D ask again, and pairs that were turned away before get another chance.
        for (Collider2D* c : colliders)
            if (c->gameObject() == g)
                for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    void RefilterAll() {
        for (Collider2D* c : colliders)
            for (b2Fixture* f : c->fixtures_) f->Refilter();
    }

    // ---- queries
    bool Accept(const b2Fixture* f, int mask) const {
        Collider2D* c = Of(f);
        if (!c) return false;
        if (f->IsSensor() && !Physics2D::queriesHitTriggers) return false;
        // Tests the layer's own bit: for layer 5 and a mask of 32, 32 >> 5 is 1 and the fixture is
        // accepted.
        return (mask >> (c->gameObject()->layer() & 31)) & 1;
    }

    // Returns each collider once, however many of its fixtures are hit. The box only narrows the
    // search, so `test` has to do the exact check. The order is the one Box2D reports, not one of
    // distance or depth.
    template <typename Test>
    std::vector<Collider2D*> Query(const b2AABB& box, int mask, Test test) {
        Sync();
        struct Q : b2QueryCallback {
            std::vector<b2Fixture*> hits;
            bool ReportFixture(b2Fixture* f) override {
                hits.push_back(f);
                return true;
            }
        } q;
        W().QueryAABB(&q, box);
        std::vector<Collider2D*> out;
        for (b2Fixture* f : q.hits) {
            if (!Accept(f, mask) || !test(f)) continue;
            Collider2D* c = Of(f);
            if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        }
        return out;
    }

    std::vector<Collider2D*> OverlapShape(const b2Shape& s, int mask) {
        // The shape's points are already in world coordinates, so it is placed with the identity
        // transform, while each fixture uses its body's.
        b2Transform id;
        id.SetIdentity();
        b2AABB box;
        s.ComputeAABB(&box, id, 0);
        return Query(box, mask, [&](b2Fixture* f) {
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
                if (b2TestOverlap(&s, 0, f->GetShape(), i, id, f->GetBody()->GetTransform())) return true;
            return false;
        });
    }

    std::vector<RaycastHit2D> Ray(Vector2 origin, Vector2 dir, float distance, int mask, bool all) {
        std::vector<RaycastHit2D> out;
        // A direction of nearly zero length cannot be normalized. The ray becomes a point test
        // that returns the colliders around the origin.
        if (dir.sqrMagnitude() < 1e-12f) {
            b2AABB box{{origin.x - 1e-4f, origin.y - 1e-4f}, {origin.x + 1e-4f, origin.y + 1e-4f}};
            auto cs = Query(box, mask, [&](b2Fixture* f) { return f->TestPoint(B(origin)); });
            for (Collider2D* c : cs) {
                RaycastHit2D h;
                h.collider = c;
                h.point = h.centroid = origin;
                out.push_back(h);
                if (!all) break;
            }
            return out;
        }
        Sync();
        // With a unit direction, a fraction of `len` is directly a distance in world units.
        dir = dir.normalized();
        // the world's extent bounds every ray, so huge lengths stay precise
        bool any = false;
        b2AABB world_box;
        for (Collider2D* c : colliders)
            for (b2Fixture* f : c->fixtures_) {
                if (!f->GetBody()->IsEnabled()) continue;
                const b2AABB& bb = f->GetAABB(0);
                if (!any) world_box = bb;
                else world_box.Combine(bb);
                any = true;
            }
        // The negated comparison turns away a NaN distance as well as zero and negative ones.
        if (!any || !(distance > 0)) return out;
        // The farthest corner of the box around all enabled fixtures. For a box from (0, 0) to
        // (10, 10) and a ray from (0, 0) it is 14.14 away, so an infinite ray is cut to 15.14. The
        // extra 1 keeps hits at the very edge in range.
        float reach = 0;
        for (b2Vec2 corner : {world_box.lowerBound, world_box.upperBound, b2Vec2(world_box.lowerBound.x, world_box.upperBound.y),
                              b2Vec2(world_box.upperBound.x, world_box.lowerBound.y)})
            reach = std::max(reach, (V(corner) - origin).magnitude());
        float len = std::min(distance, reach + 1);
        struct R : b2RayCastCallback {
            std::vector<std::pair<b2Fixture*, b2RayCastOutput>> hits;
            b2Vec2 p, n;
            // Returning 1 keeps the ray at full length, so fixtures behind the nearest are
            // reported too. That is needed because the mask is applied later and the nearest one
            // may be refused.
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                b2RayCastOutput o;
                o.normal = normal;
                o.fraction = fraction;
                (void)point;
                hits.push_back({f, o});
                return 1;
            }
        } r;
        // Box2D gives no hit for a circle or polygon that the ray starts inside.
        W().RayCast(&r, B(origin), B(origin + dir * len));
        // Box2D reports hits in no particular order, so they are sorted from near to far before
        // the first is taken.
        std::stable_sort(r.hits.begin(), r.hits.end(), [](auto& x, auto& y) { return x.second.fraction < y.second.fraction; });
        for (auto& [f, o] : r.hits) {
            if (!Accept(f, mask)) continue;
            Collider2D* c = Of(f);
            // A collider made of several fixtures counts once, with its nearest hit, as the list
            // is sorted.
            if (std::any_of(out.begin(), out.end(), [c](const RaycastHit2D& h) { return h.collider == c; })) continue;
            RaycastHit2D h;
            h.collider = c;
            h.distance = o.fraction * len;
            // The fraction refers to the distance asked for, not to the shortened ray. For a
            // distance of 10 cut to 8, a hit at 0.25 is 2 units away and its fraction is 0.2. For
            // an infinite distance the division would always give 0, so the fraction of the
            // shortened ray is used.
            h.fraction = distance == Mathf::Infinity ? o.fraction : h.distance / distance;
            h.point = h.centroid = origin + dir * h.distance;
            h.normal = V(o.normal);
            out.push_back(h);
            if (!all) break;
        }
        return out;
    }
};

// ---------------------------------------------------------------- Rigidbody2D

Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      useFullKinematicContacts(o.useFullKinematicContacts),
      type_(o.type_),
      mass_(o.mass_),
      gravityScale_(o.gravityScale_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      constraints_(o.constraints_),
      simulated_(o.simulated_),
      ccd_(o.ccd_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
    if (body_) Physics2DWorld::Get().RemoveBody(this);
}

void Rigidbody2D::OnEnable() {
    if (!body_) Physics2DWorld::Get().AddBody(this);
}
void Rigidbody2D::OnDisable() { Physics2DWorld::Get().RemoveBody(this); }

void Rigidbody2D::ApplySettings() {
    // Without a Box2D body the settings stay in the fields, and AddBody calls this again once
    // there is one.
    if (!body_) return;
    b2BodyType t = type_ == RigidbodyType2D::Dynamic ? b2_dynamicBody
                   : type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                         : b2_staticBody;
    if (body_->GetType() != t) body_->SetType(t);
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetFixedRotation((constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0);
    body_->SetBullet(ccd_ == CollisionDetectionMode2D::Continuous);
    if (body_->IsEnabled() != simulated_) body_->SetEnabled(simulated_);
    // Changing the type or the fixed rotation makes Box2D recompute the mass from the fixtures, so
    // the component's mass has to be applied again.
    massDirty_ = true;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    if (t == type_) return;
    type_ = t;
    ApplySettings();
}
void Rigidbody2D::SetMass(float m) {
    // Written as a negation so that NaN is refused too.
    if (!(m > 0)) {
        Log::Warning("A Rigidbody2D mass must be positive; kept the old mass");
        return;
    }
    mass_ = m;
    // The new mass reaches Box2D at the next step, through ApplyMass.
    massDirty_ = true;
}
void Rigidbody2D::SetGravityScale(float g) {
    gravityScale_ = g;
    if (body_) body_->SetGravityScale(g);
}
void Rigidbody2D::SetDrag(float d) {
    // Negative drag becomes 0, as negative damping would make the body speed up.
    drag_ = std::max(0.f, d);
    if (body_) body_->SetLinearDamping(drag_);
}
void Rigidbody2D::SetAngularDrag(float d) {
    angularDrag_ = std::max(0.f, d);
    if (body_) body_->SetAngularDamping(angularDrag_);
}
void Rigidbody2D::SetConstraints(int c) {
    // Drops bits that are not among the known freeze flags.
    constraints_ = c & RigidbodyConstraints2D::FreezeAll;
    if (body_) {
        body_->SetFixedRotation((constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0);
        if (constraints_ & RigidbodyConstraints2D::FreezeRotation) body_->SetAngularVelocity(0);
        massDirty_ = true;
    }
}
void Rigidbody2D::SetSimulated(bool s) {
    simulated_ = s;
    // Disabling a Box2D body ends its contacts and takes its fixtures out of queries. The exits
    // are queued by the next gather.
    if (body_ && body_->IsEnabled() != s) body_->SetEnabled(s);
}
void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D m) {
    ccd_ = m;
    if (body_) body_->SetBullet(m == CollisionDetectionMode2D::Continuous);
}

// The live velocity while there is a Box2D body, otherwise the last one set or the one RemoveBody
// saved.
Vector2 Rigidbody2D::velocity() const { return body_ ? V(body_->GetLinearVelocity()) : velocity_; }
void Rigidbody2D::SetVelocity(Vector2 v) {
    // Kept even without a body, because AddBody passes it on when one is created.
    velocity_ = v;
    if (body_ && body_->GetType() != b2_staticBody) {
        body_->SetLinearVelocity(B(v));
        if (v.sqrMagnitude() > 0) body_->SetAwake(true);
    }
}
float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}
void Rigidbody2D::SetAngularVelocity(float d) {
    // Fixed rotation in Box2D stops torque and contacts from turning the body, but an angular
    // velocity set directly would still turn it.
    if (constraints_ & RigidbodyConstraints2D::FreezeRotation) d = 0;
    angularVelocity_ = d;
    if (body_ && body_->GetType() != b2_staticBody) {
        body_->SetAngularVelocity(d * Mathf::Deg2Rad);
        if (d != 0) body_->SetAwake(true);
    }
}
Vector2 Rigidbody2D::position() const {
    // The simulated pose: a transform the game has just moved shows up here after the next sync,
    // not at once.
    if (body_) return V(body_->GetPosition());
    return Vector2(transform()->position());
}
void Rigidbody2D::SetPosition(Vector2 p) {
    Vector3 tp = transform()->position();
    transform()->SetPosition({p.x, p.y, tp.z});
    if (body_) {
        // The points of the last step depend on the poses the bodies have now, so they must be
        // read before this one is moved.
        Physics2DWorld::Get().BeforeMove();
        body_->SetTransform(B(p), body_->GetAngle());
        body_->SetAwake(true);
        // Transform and body now agree, and noting the version keeps the next SyncBody from
        // setting the pose a second time.
        syncedVersion_ = transform()->version();
    }
}
float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : ZAngle(transform());
}
void Rigidbody2D::SetRotation(float deg) {
    Vector3 e = transform()->rotation().eulerAngles();
    transform()->SetRotation(Quaternion::Euler(e.x, e.y, deg));
    if (body_) {
        Physics2DWorld::Get().BeforeMove();
        body_->SetTransform(body_->GetPosition(), deg * Mathf::Deg2Rad);
        body_->SetAwake(true);
        // The angle is stored as given, without wrapping: after setting 370, rotation() returns
        // 370 too, up to rounding.
        syncedAngle_ = deg;
        syncedVersion_ = transform()->version();
    }
}
void Rigidbody2D::MovePosition(Vector2 p) {
    // The move is queued here and carried out by the next step. Another call before that step
    // replaces the target.
    hasMove_ = true;
    moveTarget_ = p;
}
void Rigidbody2D::MoveRotation(float deg) {
    hasRotate_ = true;
    // the nearest turn to the current angle
    float cur = rotation();
    // At 350 degrees with a target of 10 the difference is 20, so the stored target is 370 and the
    // body turns 20 forward instead of 340 back.
    rotateTarget_ = cur + Mathf::DeltaAngle(cur, deg);
}
void Rigidbody2D::AddForce(Vector2 f, ForceMode2D mode) {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // A force acts over the next step, while the other mode changes the velocity at once: an
    // impulse of (0, 6) on a mass of 2 adds 3 to the y velocity.
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(B(f), true);
    else  // by the body's own mass, which the fixtures may not carry yet
        SetVelocity(velocity() + f / std::max(mass_, 1e-4f));
}
void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyTorque(t, true);
    else
        body_->ApplyAngularImpulse(t, true);
}
bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

int Rigidbody2D::GetContacts(std::vector<Collider2D*>& out) const {
    out.clear();
    // Reads the pairs of the last gather, triggers included. A collider is listed more than once
    // if several colliders of this body touch it.
    for (auto& ps : Physics2DWorld::Get().pairs) {
        Collider2D* a = ps.a.get();
        Collider2D* b = ps.b.get();
        if (!a || !b) continue;
        if (a->rb_ == this) out.push_back(b);
        else if (b->rb_ == this) out.push_back(a);
    }
    return static_cast<int>(out.size());
}
int Rigidbody2D::GetContacts(std::vector<ContactPoint2D>& out) const {
    out.clear();
    // Pairs carried over by a quick gather still have older points, so these are brought up to
    // date before any are copied out.
    Physics2DWorld::Get().ReadLazyPoints();
    for (auto& ps : Physics2DWorld::Get().pairs) {
        Collider2D* a = ps.a.get();
        Collider2D* b = ps.b.get();
        if (!a || !b || ps.trigger) continue;
        bool selfA = a->rb_ == this;
        if (!selfA && b->rb_ != this) continue;
        Physics2DWorld::AppendPoints(out, ps, selfA);
    }
    return static_cast<int>(out.size());
}
namespace {
// A body's or a collider's touching queries, from the colliders it touches.
template <typename Self>
bool TouchesCollider(const Self& self, const Collider2D* other) {
    std::vector<Collider2D*> cs;
    self.GetContacts(cs);
    return std::find(cs.begin(), cs.end(), other) != cs.end();
}
template <typename Self>
bool TouchesLayers(const Self& self, int mask) {
    std::vector<Collider2D*> cs;
    self.GetContacts(cs);
    return std::any_of(cs.begin(), cs.end(), [mask](Collider2D* c) { return (mask >> (c->gameObject()->layer() & 31)) & 1; });
}
}  // namespace

bool Rigidbody2D::IsTouching(const Collider2D* other) const { return TouchesCollider(*this, other); }
bool Rigidbody2D::IsTouchingLayers(int mask) const { return TouchesLayers(*this, mask); }

// ---------------------------------------------------------------- Collider2D

Collider2D::Collider2D(const Collider2D& o) : Component(o), isTrigger_(o.isTrigger_), offset_(o.offset_), material_(o.material_) {}

Collider2D::~Collider2D() {
    auto& w = Physics2DWorld::Get();
    // Has to run before Forget: destroying the fixtures can enter this collider in `ended`, and
    // Forget then takes it out again. No exits are queued, as they would name a collider that is
    // about to be gone.
    w.RemoveCollider(this, false);
    w.Forget(this);
}

void Collider2D::OnEnable() { Physics2DWorld::Get().AddCollider(this); }
// The exits queued here are not sent at once; they go out with the next dispatch.
void Collider2D::OnDisable() { Physics2DWorld::Get().RemoveCollider(this, true); }
void Collider2D::OnDestroy() { Physics2DWorld::Get().FlushFor(this); }

void Collider2D::SetIsTrigger(bool t) {
    isTrigger_ = t;
    // a pair turned trigger or solid keeps touching: only a walk of every contact sees it
    if (!fixtures_.empty()) Physics2DWorld::Get().fullGather = true;
    for (b2Fixture* f : fixtures_) f->SetSensor(t);
    if (body_) body_->SetAwake(true);
}
void Collider2D::SetOffset(Vector2 o) {
    offset_ = o;
    MarkShapeDirty();
}
void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& m) {
    material_ = m;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
    // running contacts keep their mixed values; remaking the fixtures refreshes them
    MarkShapeDirty();
}
void Collider2D::MarkShapeDirty() { shapeDirty_ = true; }

float Collider2D::CircleScale(Vector3 s) { return std::max(std::fabs(s.x), std::fabs(s.y)); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (inWorld_) {
        // Syncing first takes in a body added or removed since the last step, so the answer does
        // not wait for the next one.
        Physics2DWorld::Get().SyncCollider(const_cast<Collider2D*>(this));
        return rb_;
    }
    // Outside the world rb_ is not kept up, so the parents are searched on each call.
    return Physics2DWorld::FindBody(this);
}

Bounds Collider2D::bounds() const {
    if (inWorld_) Physics2DWorld::Get().SyncCollider(const_cast<Collider2D*>(this));
    // The result for a collider without fixtures: a box of no size at the transform's position.
    Bounds b(transform()->position(), Vector3::zero());
    bool first = true;
    for (b2Fixture* f : fixtures_) {
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB bb;
            // Computed from the shape and the body's current pose, so it fits the shape without
            // the margin Box2D adds in its own tree.
            f->GetShape()->ComputeAABB(&bb, f->GetBody()->GetTransform(), i);
            Bounds fb;
            fb.SetMinMax({bb.lowerBound.x, bb.lowerBound.y, 0}, {bb.upperBound.x, bb.upperBound.y, 0});
            // The first box replaces the starting one. Growing that one instead would always
            // include the transform's position, which may lie outside a collider that has an
            // offset.
            if (first) b = fb;
            else b.Encapsulate(fb);
            first = false;
        }
    }
    // the transform's depth, as sprites sit at their z
    b.center.z = transform()->position().z;
    return b;
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    if (inWorld_) Physics2DWorld::Get().SyncCollider(const_cast<Collider2D*>(this));
    return std::any_of(fixtures_.begin(), fixtures_.end(), [p](b2Fixture* f) { return f->TestPoint(B(p)); });
}

int Collider2D::GetContacts(std::vector<Collider2D*>& out) const {
    out.clear();
    for (auto& ps : Physics2DWorld::Get().pairs) {
        if (ps.a.get() == this && ps.b) out.push_back(ps.b.get());
        else if (ps.b.get() == this && ps.a) out.push_back(ps.a.get());
    }
    return static_cast<int>(out.size());
}
int Collider2D::GetContacts(std::vector<ContactPoint2D>& out) const {
    out.clear();
    Physics2DWorld::Get().ReadLazyPoints();
    for (auto& ps : Physics2DWorld::Get().pairs) {
        bool selfA = ps.a.get() == this;
        if ((!selfA && ps.b.get() != this) || ps.trigger || !ps.a || !ps.b) continue;
        Physics2DWorld::AppendPoints(out, ps, selfA);
    }
    return static_cast<int>(out.size());
}
bool Collider2D::IsTouching(const Collider2D* other) const { return TouchesCollider(*this, other); }
bool Collider2D::IsTouchingLayers(int mask) const { return TouchesLayers(*this, mask); }

std::vector<Collider2D::Shape> BoxCollider2D::LocalShapes() const {
    Shape s;
    Vector2 h = size_ * 0.5f, o = offset();
    // Corners run counter-clockwise from the lower left. A size of (2, 1) with offset (1, 0) spans
    // (0, -0.5) to (2, 0.5).
    s.points = {o + Vector2(-h.x, -h.y), o + Vector2(h.x, -h.y), o + Vector2(h.x, h.y), o + Vector2(-h.x, h.y)};
    return {s};
}

std::vector<Collider2D::Shape> CircleCollider2D::LocalShapes() const {
    Shape s;
    s.circle = true;
    s.center = offset();
    s.radius = radius_;
    return {s};
}

PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

namespace {
// Twice the signed area of the triangle, positive when a, b, c turn counter-clockwise: (0, 0), (1,
// 0), (0, 1) gives 1.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
bool Convex(const std::vector<Vector2>& p) {
    int sign = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        float c = Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
        // Points on a straight edge give nearly zero and say nothing about the direction of the
        // turn.
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}
// Ear clipping of a simple polygon into triangles.
std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> p) {
    std::vector<std::vector<Vector2>> out;
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) area += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    // Puts the points in counter-clockwise order, so that a positive Cross below means a corner
    // that points outwards.
    if (area < 0) std::reverse(p.begin(), p.end());
    size_t guard = 0;
    // Each round cuts one corner off or ends the loop. A pentagon is cut twice, and the three
    // points left over make its third triangle.
    while (p.size() > 3 && guard++ < 1000) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            Vector2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // A corner that is straight or points inwards cannot be cut off.
            if (Cross(a, b, c) <= 0) continue;
            bool inside = false;
            for (Vector2 q : p) {
                // Compared by value, so another point at the same place as a corner does not block
                // the cut.
                if (q == a || q == b || q == c) continue;
                // True for a point inside the triangle or on its edge; cutting there would cover
                // an area outside the polygon.
                if (Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0) { inside = true; break; }
            }
            if (inside) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was found
    }
    if (p.size() == 3) out.push_back(p);
    return out;
}
}  // namespace

std::vector<Collider2D::Shape> PolygonCollider2D::LocalShapes() const {
    std::vector<Vector2> pts;
    for (Vector2 q : points_) pts.push_back(q + offset());
    std::vector<Shape> out;
    if (pts.size() < 3) return out;
    // A convex outline within Box2D's limit stays one shape. Others are split into triangles,
    // which become fixtures of the same collider and so still report as one in contacts and
    // queries.
    if (Convex(pts) && pts.size() <= b2_maxPolygonVertices) {
        Shape s;
        s.points = pts;
        out.push_back(s);
        return out;
    }
    for (auto& tri : Triangulate(pts)) {
        Shape s;
        s.points = tri;
        out.push_back(s);
    }
    return out;
}

// ---------------------------------------------------------------- queries and settings

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

namespace {
// The hook that was there before Install. OnLayer calls it after its own work, so both hear of a
// layer change.
void (*g_prevLayerHook)(GameObject*, int) = nullptr;
void OnLayer(GameObject* g, int old) {
    Physics2DWorld::Get().Refilter(g);
    if (g_prevLayerHook) g_prevLayerHook(g, old);
}
}  // namespace

void Physics2D::Install() {
    auto& w = Physics2DWorld::Get();
    // A second run would step the world twice per fixed step, and would store OnLayer as its own
    // previous hook, which would then call itself without end.
    if (w.installed) return;
    w.installed = true;
    // The step and the callbacks are hooked to separate phases, and the step length is read anew
    // each time.
    Runtime::AddHook(Phase::FixedStep, [] { Physics2DWorld::Get().Step(Time::fixedDeltaTime); });
    Runtime::AddHook(Phase::AfterFixed, [] { Physics2DWorld::Get().DispatchPending(); });
    g_prevLayerHook = GameObject::onLayerChanged;
    GameObject::onLayerChanged = &OnLayer;
}

void Physics2D::ResetSettings() {
    gravity = {0, -9.81f};
    queriesHitTriggers = true;
    velocityIterations = 8;
    positionIterations = 3;
    auto& w = Physics2DWorld::Get();
    w.matrix.Reset();
    // Contacts made under the old matrix keep their answer until they are filtered again.
    w.RefilterAll();
    // Events still waiting are dropped unsent; bodies, colliders and touching pairs stay as they
    // are.
    w.pending.clear();
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    auto& w = Physics2DWorld::Get();
    if (w.matrix.SetIgnore(a, b, ignore)) w.RefilterAll();
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return Physics2DWorld::Get().matrix.Ignored(a, b); }
int Physics2D::GetLayerCollisionMask(int l) { return Physics2DWorld::Get().matrix.Mask(l); }

RaycastHit2D Physics2D::Raycast(Vector2 o, Vector2 d, float dist, int mask) {
    auto v = Physics2DWorld::Get().Ray(o, d, dist, mask, false);
    return v.empty() ? RaycastHit2D{} : v[0];
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 o, Vector2 d, float dist, int mask) {
    return Physics2DWorld::Get().Ray(o, d, dist, mask, true);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, int mask) {
    b2AABB box{{p.x - 1e-4f, p.y - 1e-4f}, {p.x + 1e-4f, p.y + 1e-4f}};
    return Physics2DWorld::Get().Query(box, mask, [&](b2Fixture* f) { return f->TestPoint(B(p)); });
}
Collider2D* Physics2D::OverlapPoint(Vector2 p, int mask) {
    auto v = OverlapPointAll(p, mask);
    // The first one in query order, which says nothing about depth; PickAtWorldPoint chooses by z.
    return v.empty() ? nullptr : v[0];
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 c, float r, int mask) {
    b2CircleShape s;
    s.m_p = B(c);
    // A negative radius counts as 0, which leaves a test at the centre point.
    s.m_radius = std::max(r, 0.f);
    return Physics2DWorld::Get().OverlapShape(s, mask);
}
Collider2D* Physics2D::OverlapCircle(Vector2 c, float r, int mask) {
    auto v = OverlapCircleAll(c, r, mask);
    return v.empty() ? nullptr : v[0];
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 c, Vector2 size, float angle, int mask) {
    // Zero, negative and NaN sizes find nothing, and SetAsBox is not given a flat box.
    if (!(size.x > 0 && size.y > 0)) return {};
    b2PolygonShape s;
    // SetAsBox takes half sizes and an angle in radians.
    s.SetAsBox(size.x / 2, size.y / 2, B(c), angle * Mathf::Deg2Rad);
    return Physics2DWorld::Get().OverlapShape(s, mask);
}
Collider2D* Physics2D::OverlapBox(Vector2 c, Vector2 size, float angle, int mask) {
    auto v = OverlapBoxAll(c, size, angle, mask);
    return v.empty() ? nullptr : v[0];
}
bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) { return a && b && a->IsTouching(b); }

GameObject* Physics2D::PickAtWorldPoint(Vector2 p, int mask) {
    GameObject* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : OverlapPointAll(p, mask)) {
        float z = c->transform()->position().z;
        // The lowest z wins, and of equal ones the first found: for depths 2, -1 and -1 it is the
        // second collider's object.
        if (!best || z < bestZ) {
            best = c->gameObject();
            bestZ = z;
        }
    }
    return best;
}

Rigidbody2D* Physics2D::AddKinematicBody(GameObject* go) {
    if (!go) {
        Log::Error("Physics2D::AddKinematicBody: no object");
        return nullptr;
    }
    Rigidbody2D* rb = go->GetComponent<Rigidbody2D>();
    if (rb) {
        // An existing body of another type is returned unchanged apart from the warning, so
        // callers cannot count on getting a kinematic one.
        if (rb->bodyType() != RigidbodyType2D::Kinematic)
            Log::Warning("Physics2D::AddKinematicBody: '" + go->name() + "' already has a body that is not kinematic; kept it");
        else
            rb->useFullKinematicContacts = true;
        return rb;
    }
    rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->useFullKinematicContacts = true;
    return rb;
}

void Physics2D::SyncTransforms() { Physics2DWorld::Get().Sync(); }

void Physics2D::Simulate(float dt) {
    // Turns away NaN as well. With a dt of 0, queued moves would be divided by zero when their
    // velocity is worked out.
    if (!(dt > 0)) return;
    auto& w = Physics2DWorld::Get();
    w.Step(dt);
    // Unlike the hooked fixed step, the callbacks have already run when this returns.
    w.DispatchPending();
}

}  // namespace engine
