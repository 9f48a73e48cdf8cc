/*
 * Keeps the live objects, drives the components' lifecycle hooks and switches scenes. A new
 * component goes through CallActivate for Awake and OnEnable, at once or when the outermost
 * BuildScope closes; Start waits in a queue for ProcessStarts, and the per-frame passes call
 * started components only. Destruction is queued and carried out by ProcessDestroys, or done on
 * the spot by DestroyNow. Scene loads are likewise only noted at first, and ProcessPending hands
 * one of them to LoadNow, which empties the old scene before building the new one. Hooks can
 * change the very lists being walked, so the loops that call them use indexes or a list collected
 * beforehand.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Ordinary handles count up from 1, so -1 can't match a loaded scene, and DestroySceneObjects
// passes over objects that carry it.
constexpr int kPersistentHandle = -1;

// Runs a hook of user code; an exception ends that call only (and is logged): one broken
// component must not stop the frame for all the others.
template <typename F>
void Guard(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of '" + c->name() + "' threw: " + e.what());
    } catch (...) {
        // Catches thrown values that don't derive from std::exception; without it they would leave
        // the pass and cut the frame short.
        Log::Error(std::string(hook) + " of '" + c->name() + "' threw an unknown exception");
    }
}

// Which hooks the component's type overrides: most components have one or two of them, and a
// pass over a busy scene would be mostly calls of empty ones.
HookBits HooksOf(Component* c) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    using Fn = void (*)(Component*);
    using CollisionFn = void (*)(Component*, const Collision2D&);
    using TriggerFn = void (*)(Component*, Collider2D*);
    using Collision3Fn = void (*)(Component*, const Collision&);
    using Trigger3Fn = void (*)(Component*, Collider*);
    // A component that overrides nothing. GCC can turn an object and a virtual member pointer into
    // the address of the function that would really run, so an address that differs from Plain's
    // means the type overrides that hook.
    struct Plain : Component {
        Plain() : Component(ProbeTag{}) {}
    };
    // An object is needed, not just the type, because the address is looked up through its virtual
    // table. The static addresses below are found once, on the first call.
    static Plain plain;
    static const Fn kFixed = reinterpret_cast<Fn>(plain.*(&Component::FixedUpdate));
    static const Fn kUpdate = reinterpret_cast<Fn>(plain.*(&Component::Update));
    static const Fn kLate = reinterpret_cast<Fn>(plain.*(&Component::LateUpdate));
    static const CollisionFn kCollisionStay = reinterpret_cast<CollisionFn>(plain.*(&Component::OnCollisionStay2D));
    static const TriggerFn kTriggerStay = reinterpret_cast<TriggerFn>(plain.*(&Component::OnTriggerStay2D));
    static const Collision3Fn kCollisionStay3 = reinterpret_cast<Collision3Fn>(plain.*(&Component::OnCollisionStay));
    static const Trigger3Fn kTriggerStay3 = reinterpret_cast<Trigger3Fn>(plain.*(&Component::OnTriggerStay));
    static const Collision3Fn kCollisionEnter3 = reinterpret_cast<Collision3Fn>(plain.*(&Component::OnCollisionEnter));
    static const Collision3Fn kCollisionExit3 = reinterpret_cast<Collision3Fn>(plain.*(&Component::OnCollisionExit));
    static const Trigger3Fn kTriggerEnter3 = reinterpret_cast<Trigger3Fn>(plain.*(&Component::OnTriggerEnter));
    static const Trigger3Fn kTriggerExit3 = reinterpret_cast<Trigger3Fn>(plain.*(&Component::OnTriggerExit));
    HookBits hooks = 0;
    // For a type that overrides only Update, this test and the others find Plain's address again,
    // and kHookUpdate is the one bit returned.
    if (reinterpret_cast<Fn>(c->*(&Component::FixedUpdate)) != kFixed) hooks |= kHookFixedUpdate;
    if (reinterpret_cast<Fn>(c->*(&Component::Update)) != kUpdate) hooks |= kHookUpdate;
    if (reinterpret_cast<Fn>(c->*(&Component::LateUpdate)) != kLate) hooks |= kHookLateUpdate;
    if (reinterpret_cast<CollisionFn>(c->*(&Component::OnCollisionStay2D)) != kCollisionStay) hooks |= kHookCollisionStay2D;
    if (reinterpret_cast<TriggerFn>(c->*(&Component::OnTriggerStay2D)) != kTriggerStay) hooks |= kHookTriggerStay2D;
    if (reinterpret_cast<Collision3Fn>(c->*(&Component::OnCollisionStay)) != kCollisionStay3) hooks |= kHookCollisionStay;
    if (reinterpret_cast<Trigger3Fn>(c->*(&Component::OnTriggerStay)) != kTriggerStay3) hooks |= kHookTriggerStay;
    if (reinterpret_cast<Collision3Fn>(c->*(&Component::OnCollisionEnter)) != kCollisionEnter3) hooks |= kHookCollisionEnter;
    if (reinterpret_cast<Collision3Fn>(c->*(&Component::OnCollisionExit)) != kCollisionExit3) hooks |= kHookCollisionExit;
    if (reinterpret_cast<Trigger3Fn>(c->*(&Component::OnTriggerEnter)) != kTriggerEnter3) hooks |= kHookTriggerEnter;
    if (reinterpret_cast<Trigger3Fn>(c->*(&Component::OnTriggerExit)) != kTriggerExit3) hooks |= kHookTriggerExit;
    return hooks;
#pragma GCC diagnostic pop
#else
    (void)c;
    // Without the GCC extension nothing can be compared, so sixteen bits are set at once: calling
    // an empty hook costs a little time, while skipping an overridden one would lose behaviour.
    return 0xffff;
#endif
}

}  // namespace

// ---- World ----
World::World() {
    // This scene is a plain member and not an entry of scenes, so sceneCount leaves it out and
    // clearing scenes doesn't touch it.
    persistent.name_ = "DontDestroyOnLoad";
    persistent.handle_ = kPersistentHandle;
    persistent.loaded_ = true;
    StartUntitledScene();
}

// The scene objects belong to before any scene is loaded.
void World::StartUntitledScene() {
    auto first = std::make_unique<Scene>();
    first->name_ = "Untitled";
    first->handle_ = nextHandle++;
    first->loaded_ = true;
    active = first.get();
    scenes.push_back(std::move(first));
}

// The world is built on the first call. The constructor and what it calls must not use Get(),
// since entering a static's initialisation again from within is undefined.
World& World::Get() {
    static World w;
    return w;
}

// Returns null for the handle of a scene that has been switched away from. Handles are not reused,
// so an old one can't find a newer scene.
Scene* World::SceneByHandle(int h) {
    if (h == kPersistentHandle) return &persistent;
    for (auto& s : scenes)
        if (s->handle_ == h) return s.get();
    return nullptr;
}

// The world takes ownership. Appending keeps objects_ in creation order, which the passes and root
// listings follow, but it may move the vector's storage, so no iterator into it survives the
// creation of an object.
void World::RegisterObject(std::unique_ptr<GameObject> go) { objects_.push_back(std::move(go)); }

// Can be called repeatedly: the flags let Awake run once in a component's life and OnEnable once
// per enabling. An inactive object is left alone until ActiveChanged comes back here.
void World::CallActivate(Component* c) {
    GameObject* g = c->gameObject();
    if (!c->IsAlive() || !g || !g->activeInHierarchy()) return;
    if (!c->awoken_) {
        // Set before the call, so that an activation triggered from inside Awake doesn't run Awake
        // again.
        c->awoken_ = true;
        Guard(c, "Awake", [&] { c->Awake(); });
        // Awake may have destroyed the component or deactivated its object, and then OnEnable must
        // not follow.
        if (!c->IsAlive() || !g->activeInHierarchy()) return;
    }
    // Read only after Awake, so a disabled component still gets its Awake, and one that disables
    // itself there gets no OnEnable and no Start yet.
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        Guard(c, "OnEnable", [&] { c->OnEnable(); });
        QueueStart(c);
    }
}

void World::ComponentAdded(Component* c) {
    c->hooks_ = HooksOf(c);
    hooksSeen |= c->hooks_;
    // The object's mask is the union of its components' masks, which lets ForEachRunnable skip the
    // whole object with one test. The component's own mask must be known first.
    if (GameObject* g = c->gameObject()) g->hooks_ |= c->hooks_;
    if (buildDepth > 0) {
        deferred_.emplace_back(c);
        return;
    }
    CallActivate(c);
}

void World::FlushDeferred() {
    // Awake/OnEnable in creation order; components added meanwhile join the end.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Copied rather than referenced, because a hook that builds more objects can grow the list
        // and move its elements. An empty Ref means the component died before its turn.
        Ref<Component> r = deferred_[i];
        if (r) CallActivate(r.get());
    }
    deferred_.clear();
}

void World::QueueStart(Component* c) {
    // A component starts once in its life and waits in the queue at most once, however often it is
    // switched off and on before its Start.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.emplace_back(c);
}

void World::ProcessStarts() {
    // The size is read again on each turn, so components queued by a Start are handled in the same
    // call.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Ref<Component> r = pendingStart_[i];
        if (!r) continue;
        Component* c = r.get();
        // Cleared even when the Start is skipped below. A component that is disabled now leaves
        // the queue, and enabling it later can queue it again; with the flag still set, QueueStart
        // would refuse it and Start would never run.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guard(c, "Start", [&] { c->Start(); });
    }
    pendingStart_.clear();
}

void World::ActiveChanged(GameObject* go, bool nowActive) {
    // Walk the subtree; children that are inactive themselves are unaffected.
    std::vector<GameObject*> stack{go};
    // The order is settled before any hook runs, so hooks that rearrange the hierarchy don't
    // disturb the walk.
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // The object itself is exempt, because its own flag is what has just changed; when it is
        // switched off, this test would otherwise end the walk at once.
        if (g != go && !g->activeSelf()) continue;
        order.push_back(g);
        auto& ch = g->transform()->children();
        // Pushed in reverse so that the first child is popped first: children A, B go on as B, A
        // and are visited as A with its subtree, then B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (GameObject* g : order) {
        if (!g->IsAlive()) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (nowActive) {
                if (buildDepth > 0 && !c->awoken_) continue;  // the flush will wake it
                CallActivate(c);
            } else {
                // Deactivating an object ends its components' routines, whether or not they were
                // enabled.
                Routines::StopAll(c);
                if (c->enabledCalled_) {
                    c->enabledCalled_ = false;
                    Guard(c, "OnDisable", [&] { c->OnDisable(); });
                }
            }
        }
    }
}

// Does nothing while the object is inactive; ActiveChanged reads enabled_ when it becomes active.
// Unlike deactivation, disabling a component doesn't stop its routines here.
void World::EnabledChanged(Component* c) {
    GameObject* g = c->gameObject();
    if (!g || !g->activeInHierarchy()) return;
    if (c->enabled_) {
        CallActivate(c);
    } else if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
}

// Calls f on each started, enabled, living component that has the hook. The count is taken at the
// start, so objects created during the pass wait for the next one, and the second bound covers a
// list that has shrunk meanwhile.
template <HookBits Hook, typename F>
static void ForEachRunnable(std::vector<std::unique_ptr<GameObject>>& objs, F&& f) {
    size_t n = objs.size();
    for (size_t i = 0; i < n && i < objs.size(); ++i) {
        GameObject* g = objs[i].get();
        if (!(g->hooks() & Hook)) continue;  // nothing there to call
        if (!g->IsAlive() || !g->activeInHierarchy()) continue;
        for (size_t j = 0; j < g->components().size(); ++j) {
            Component* c = g->components()[j].get();
            if ((c->hooks() & Hook) && c->started() && c->enabled() && c->IsAlive()) f(c);
            // A hook may have deactivated its own object, and the components after it must then
            // stay silent.
            if (!g->activeInHierarchy()) break;
        }
    }
}

void World::FixedUpdateAll() {
    ForEachRunnable<kHookFixedUpdate>(objects_, [](Component* c) { Guard(c, "FixedUpdate", [&] { c->FixedUpdate(); }); });
}
void World::UpdateAll() {
    ForEachRunnable<kHookUpdate>(objects_, [](Component* c) { Guard(c, "Update", [&] { c->Update(); }); });
}
void World::LateUpdateAll() {
    ForEachRunnable<kHookLateUpdate>(objects_, [](Component* c) { Guard(c, "LateUpdate", [&] { c->LateUpdate(); }); });
}

void World::SendApplicationPause(bool paused) {
    size_t n = objects_.size();
    for (size_t i = 0; i < n && i < objects_.size(); ++i) {
        GameObject* g = objects_[i].get();
        if (!g->IsAlive() || !g->activeInHierarchy()) continue;
        for (size_t j = 0; j < g->components().size(); ++j) {
            Component* c = g->components()[j].get();
            // Asks for awoken rather than enabled, so disabled components on active objects are
            // told as well.
            if (c->IsAlive() && c->awoken()) Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
        }
    }
}

// Reaches further than the pause notice: inactive objects are included if their components were
// ever awoken, and objects created during the pass are reached too.
void World::SendApplicationQuit() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* g = objects_[i].get();
        if (!g->IsAlive()) continue;
        for (size_t j = 0; j < g->components().size(); ++j) {
            Component* c = g->components()[j].get();
            if (c->IsAlive() && c->awoken()) Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
    }
}

void World::RequestDestroy(Object* o, float delay) {
    if (delay > 0) {
        // A delay of 2 asked for at time 10 falls due at 12. The pending flag stays unset, so an
        // immediate request in the meantime still works. The shared life record outlives the
        // object and tells later whether the raw pointer may be used.
        delayed_.push_back({o->Life(), o, Time::time + delay});
        return;
    }
    // Repeated requests in one frame leave a single entry.
    if (o->destroyPending_) return;
    o->destroyPending_ = true;
    endOfFrame_.push_back({o->Life(), o, 0});
}

void World::DestroyComponent(Component* c) {
    if (!c->IsAlive()) return;
    if (dynamic_cast<Transform*>(c) && c->gameObject() && c->gameObject()->transform() == c) {
        Log::Error("Destroying the transform component is not permitted. Destroy the GameObject instead.");
        // The transform lives on, so the mark left by RequestDestroy is taken back.
        c->destroyPending_ = false;
        return;
    }
    Routines::StopAll(c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
    // A component that was never awoken gets no OnDestroy, so the hook can count on Awake having
    // been called.
    if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    // Marked dead before it is removed from its object, so handles to it already test false from
    // then on.
    c->life_->alive = false;
    ++GameObject::hierarchyEpoch;
    if (GameObject* g = c->gameObject()) g->RemoveComponentNow(c);
}

void World::DestroyTree(GameObject* go, bool notify) {
    // OnDisable for the whole tree first, then OnDestroy, then the objects die.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->IsAlive()) continue;
        order.push_back(g);
        auto& ch = g->transform()->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // Routines stop before any hook runs. A plain range loop will do because no component hook is
    // called in it.
    for (GameObject* g : order)
        for (auto& c : g->components_) Routines::StopAll(c.get());
    if (notify) {
        for (GameObject* g : order)
            for (size_t j = 0; j < g->components_.size(); ++j) {
                Component* c = g->components_[j].get();
                if (c->enabledCalled_) {
                    c->enabledCalled_ = false;
                    Guard(c, "OnDisable", [&] { c->OnDisable(); });
                }
            }
        for (GameObject* g : order)
            for (size_t j = 0; j < g->components_.size(); ++j) {
                Component* c = g->components_[j].get();
                if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
            }
    }
    // Death comes after the last hook, so an OnDestroy can still reach the other objects of the
    // tree. The memory stays until the caller erases dead objects from objects_.
    for (GameObject* g : order) {
        for (auto& c : g->components_) c->life_->alive = false;
        g->life_->alive = false;
    }
    ++GameObject::hierarchyEpoch;
    // Only the root is unhooked, as the rest of the tree dies with it. Without this the surviving
    // parent would keep a pointer to an object that is about to be freed.
    if (Transform* p = go->transform()->parent()) {
        auto& v = p->children_;
        v.erase(std::remove(v.begin(), v.end(), go->transform()), v.end());
        go->transform()->parent_ = nullptr;
        ++GameObject::hierarchyEpoch;
    }
}

void World::DestroyNow(Object* o) {
    if (!o->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(o)) DestroyTree(g, true);
    else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponent(c);
    // free the memory of dead objects (their handles stay valid and test false)
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& g) { return !g->IsAlive(); }), objects_.end());
}

void World::ProcessDestroys() {
    for (size_t i = 0; i < delayed_.size();) {
        // The life record is tested before obj is touched, since the object may be gone by now.
        // After an erase the index stays put, because the next entry has moved into its place.
        if (!delayed_[i].life->alive) {
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else if (delayed_[i].due <= Time::time + 1e-9) {
            endOfFrame_.push_back(delayed_[i]);
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more: loop until quiet
    bool any = false;
    while (!endOfFrame_.empty()) {
        // The batch is taken out first, so requests made by OnDestroy land in an empty list and
        // form the next round instead of growing the vector being walked.
        auto batch = std::move(endOfFrame_);
        endOfFrame_.clear();
        for (auto& d : batch) {
            // An entry may have died earlier in the batch, as when a parent and its child were
            // both queued and the parent took the child along.
            if (!d.life->alive) continue;
            if (auto* g = dynamic_cast<GameObject*>(d.obj)) DestroyTree(g, true);
            else if (auto* c = dynamic_cast<Component*>(d.obj)) DestroyComponent(c);
            any = true;
        }
    }
    if (any)
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& g) { return !g->IsAlive(); }), objects_.end());
}

void World::MarkPersistent(GameObject* go) {
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // The whole subtree is marked, so each descendant reports the kept scene too, even if it
        // is later detached from this root.
        g->sceneHandle_ = kPersistentHandle;
        for (Transform* c : g->transform()->children()) stack.push_back(c->gameObject());
    }
}

void World::DestroySceneObjects(int sceneHandle) {
    // Roots are gathered first because OnDestroy may create objects, which would invalidate a loop
    // over objects_. Only the root's handle decides: DestroyTree takes the children whatever
    // theirs is.
    std::vector<GameObject*> roots;
    for (auto& g : objects_)
        if (g->IsAlive() && g->sceneHandle_ == sceneHandle && !g->transform()->parent()) roots.push_back(g.get());
    for (GameObject* g : roots)
        if (g->IsAlive()) DestroyTree(g, true);
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& g) { return !g->IsAlive(); }), objects_.end());
}

void World::DestroyAll() {
    std::vector<GameObject*> roots;
    for (auto& g : objects_)
        if (g->IsAlive() && !g->transform()->parent()) roots.push_back(g.get());
    for (GameObject* g : roots)
        if (g->IsAlive()) DestroyTree(g, true);
    // Also frees objects that the hooks above created, and those get no OnDestroy. The queues
    // below are emptied as well, so nothing from the old world runs in the next one.
    objects_.clear();
    hooksSeen = 0;
    pendingStart_.clear();
    deferred_.clear();
    delayed_.clear();
    endOfFrame_.clear();
    Routines::Clear();
    scenes.clear();
    // Needed right after scenes.clear(), which leaves active pointing at a freed scene. nextHandle
    // keeps counting, so the new scene doesn't share a handle with an old one.
    StartUntitledScene();
}

// When f returns false the whole walk ends, not just the current subtree. f must not create or
// free objects, since the loop holds iterators into objects_.
void World::ForEachInHierarchy(const std::function<bool(GameObject*)>& f, bool includeInactive) const {
    // Roots in creation order (the active scene's and the kept ones), then depth-first pre-order.
    std::vector<GameObject*> stack;
    for (auto& g : objects_) {
        if (!g->IsAlive() || g->transform()->parent()) continue;
        stack.assign(1, g.get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->IsAlive()) continue;
            // The object's own flag is enough, because the children of a skipped object are never
            // pushed.
            if (!includeInactive && !o->activeSelf()) continue;
            if (!f(o)) return;
            auto& ch = o->transform()->children();
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
        }
    }
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& g : World::Get().objects())
        if (g->IsAlive() && !g->transform()->parent() && g->scene() == this) out.push_back(g.get());
    return out;
}

BuildScope::BuildScope() { ++World::Get().buildDepth; }
BuildScope::~BuildScope() {
    World& w = World::Get();
    // Two nested scopes raise the depth to 2; closing the inner one leaves 1 and wakes nothing,
    // closing the outer one reaches 0 and flushes. Guard matters here too: an exception leaving a
    // destructor would end the program.
    if (--w.buildDepth == 0) w.FlushDeferred();
}

// ---- SceneRegistry ----
namespace {
struct Entry {
    std::string name;
    SceneBuilder builder;
};
// Created on first use, so scenes can be registered from other files' static initialisers,
// whatever order those run in.
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
    for (auto& e : Registry())
        if (e.name == name) {
            // Registering a name again replaces the builder and keeps the position, so build
            // indexes stay stable.
            e.builder = std::move(builder);
            return;
        }
    Registry().push_back({name, std::move(builder)});
}
bool SceneRegistry::Has(const std::string& name) { return BuildIndexOf(name) >= 0; }
int SceneRegistry::BuildIndexOf(const std::string& name) {
    auto& r = Registry();
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i].name == name) return static_cast<int>(i);
    return -1;
}
std::string SceneRegistry::NameOf(int i) {
    auto& r = Registry();
    return i >= 0 && i < static_cast<int>(r.size()) ? r[static_cast<size_t>(i)].name : std::string();
}
std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (auto& e : Registry()) out.push_back(e.name);
    return out;
}
// The pointer goes into the registry's vector and holds only until the next Register or Clear.
const SceneBuilder* SceneRegistry::Find(const std::string& name) {
    for (auto& e : Registry())
        if (e.name == name) return &e.builder;
    return nullptr;
}
void SceneRegistry::Clear() { Registry().clear(); }

// ---- SceneManager ----
namespace {
// Holds one plain request, with empty meaning none; a later LoadScene in the same frame replaces
// an earlier one.
std::string g_pending;
std::vector<std::shared_ptr<AsyncOperation>> g_async;
// The three listener maps share this counter, so an id occurs in just one of them and
// RemoveListener can try all three.
int g_nextListener = 1;
std::map<int, std::function<void(Scene&, LoadSceneMode)>> g_loaded;
std::map<int, std::function<void(Scene&)>> g_unloaded;
std::map<int, std::function<void(Scene&, Scene&)>> g_activeChanged;

template <typename M, typename... A>
void Fire(M& listeners, A&... args) {
    // Listeners may add or remove listeners while running, so a copy is walked; one removed during
    // the event is still called this time. Ids rise, so the map's order is the order of adding.
    auto copy = listeners;
    for (auto& [id, f] : copy) {
        try {
            f(args...);
        } catch (const std::exception& e) {
            Log::Error(std::string("A scene event listener threw: ") + e.what());
        }
    }
}

bool CheckName(const std::string& name) {
    if (SceneRegistry::Has(name)) return true;
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
    return false;
}
}  // namespace

void SceneManager::LoadScene(const std::string& name) {
    if (CheckName(name)) g_pending = name;
}
void SceneManager::LoadScene(int buildIndex) {
    std::string n = SceneRegistry::NameOf(buildIndex);
    if (n.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene.");
        return;
    }
    g_pending = n;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    // Callers get null for an unknown name and must check before using the result.
    if (!CheckName(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    g_async.push_back(op);
    return op;
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string n = SceneRegistry::NameOf(buildIndex);
    if (n.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene.");
        return nullptr;
    }
    return LoadSceneAsync(n);
}

// The reference holds until the next switch, when LoadNow frees the old scene.
Scene& SceneManager::GetActiveScene() { return *World::Get().active; }
int SceneManager::sceneCount() { return static_cast<int>(World::Get().scenes.size()); }

int SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> f) {
    int id = g_nextListener++;
    g_loaded[id] = std::move(f);
    return id;
}
int SceneManager::AddSceneUnloaded(std::function<void(Scene&)> f) {
    int id = g_nextListener++;
    g_unloaded[id] = std::move(f);
    return id;
}
int SceneManager::AddActiveSceneChanged(std::function<void(Scene&, Scene&)> f) {
    int id = g_nextListener++;
    g_activeChanged[id] = std::move(f);
    return id;
}
void SceneManager::RemoveListener(int id) {
    g_loaded.erase(id);
    g_unloaded.erase(id);
    g_activeChanged.erase(id);
}

void SceneManager::AdvanceAsync() {
    for (auto& op : g_async)
        if (op->progress < 0.9f) op->progress = std::min(0.9f, op->progress + 0.3f);
}

bool SceneManager::HasPending() { return !g_pending.empty() || !g_async.empty(); }

void SceneManager::CancelPending() {
    g_pending.clear();
    // Drops only the manager's share. A caller still holding an operation will see isDone stay
    // false.
    g_async.clear();
}

bool SceneManager::LoadNow(const std::string& name) {
    const SceneBuilder* b = SceneRegistry::Find(name);
    if (!b) {
        CheckName(name);
        return false;
    }
    // Copied because a builder that registers scenes can move the registry's storage while it is
    // running.
    SceneBuilder builder = *b;
    World& w = World::Get();
    Scene* old = w.active;
    int oldHandle = old->handle_;
    w.DestroySceneObjects(oldHandle);
    old->loaded_ = false;
    // Listeners find the old scene already emptied but still the active one.
    Fire(g_unloaded, *old);
    auto fresh = std::make_unique<Scene>();
    fresh->name_ = name;
    fresh->buildIndex_ = SceneRegistry::BuildIndexOf(name);
    fresh->handle_ = w.nextHandle++;
    fresh->loaded_ = true;
    Scene* ns = fresh.get();
    w.scenes.push_back(std::move(fresh));
    // Switched before the builder runs, so GetActiveScene gives the new scene to the builder and
    // to the Awakes that follow.
    w.active = ns;
    Fire(g_activeChanged, *old, *ns);
    // The old scene is freed only here, because both events above pass a reference to it.
    w.scenes.erase(std::remove_if(w.scenes.begin(), w.scenes.end(), [&](auto& s) { return s->handle_ == oldHandle; }),
                   w.scenes.end());
    Time::levelLoadTime = Time::time;
    {
        // The scope closes before the loaded event, so unless an outer scope is open, listeners
        // find the new objects awoken and enabled but not yet started.
        BuildScope scope;
        try {
            builder(*ns);
        } catch (const std::exception& e) {
            // A failed build is logged and the switch stands, with whatever had been created up to
            // then; the result is still true.
            Log::Error("Building scene '" + name + "' failed: " + e.what());
        }
    }
    // A named variable, because Fire takes its arguments by reference and can't bind a constant.
    LoadSceneMode mode = LoadSceneMode::Single;
    Fire(g_loaded, *ns, mode);
    return true;
}

bool SceneManager::ProcessPending() {
    std::shared_ptr<AsyncOperation> ready;
    for (auto& op : g_async)
        if (op->progress >= 0.9f && op->allowSceneActivation) {
            ready = op;
            break;
        }
    std::string name;
    if (ready) {
        name = ready->sceneName;
        g_async.erase(std::find(g_async.begin(), g_async.end(), ready));
    } else if (!g_pending.empty()) {
        name = std::move(g_pending);
    }
    // Cleared before LoadNow, so a LoadScene called from the new scene's Awake is kept for the
    // next call. It also gives the moved-from string a definite value.
    g_pending.clear();
    if (name.empty()) return false;
    bool ok = LoadNow(name);
    if (ready) {
        ready->progress = 1;
        ready->isDone = true;
        // Copied so that a callback may add to the list while it is being walked. isDone is
        // already set, so callbacks see a finished operation.
        auto cbs = ready->completed;
        for (auto& cb : cbs) cb(*ready);
    }
    return ok;
}

}  // namespace engine
