/*
 * Builds objects and keeps their transform, component list, active state and hook bits in step
 * with World, which owns them and is told of added components and active changes. Create registers
 * an object whose first component is its transform; AttachComponent and AddClone append others
 * behind it. Whether an object is active in the tree is cached against the shared hierarchyEpoch,
 * so code here that changes an active flag or swaps a transform bumps that counter. The searches
 * walk World's hierarchy, and the destroy calls check that the target is alive before passing it
 * on.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

// ---- Component ----
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const {
    // Static because the result is a reference, which must outlive the call.
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}
const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}
bool Component::CompareTag(const std::string& t) const { return tag() == t; }

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    World::Get().EnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::StopCoroutine(const Coroutine& c) {
    // A component can stop only the coroutines it owns; a handle owned by another is ignored.
    if (c && c->owner == this) Routines::Stop(c);
}
void Component::StopAllCoroutines() { Routines::StopAll(this); }

// ---- GameObject ----
GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->name_ = name;
    World& w = World::Get();
    go->sceneHandle_ = w.active ? w.active->handle() : 0;
    // The world takes ownership below, which empties go, so the rest works through this pointer.
    GameObject* raw = go.get();
    auto t = std::make_unique<Transform>();
    t->gameObject_ = raw;
    raw->transform_ = t.get();
    raw->components_.push_back(std::move(t));
    w.RegisterObject(std::move(go));
    w.ComponentAdded(raw->transform_);
    if (parent) raw->transform_->SetParent(parent, false);
    return raw;
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int l) {
    if (l == layer_) return;
    int old = layer_;
    // Stored before the callback runs, so the listener reads the new layer from the object and
    // gets the old one as its argument.
    layer_ = l;
    if (onLayerChanged) onLayerChanged(this, old);
}

// Walks up the parents until one is switched off or dead. The cached answer holds while the epochs
// match; an object starts at epoch 0 and the global counter at 1, so the first call computes it.
bool GameObject::activeInHierarchy() const {
    if (activeEpoch_ == hierarchyEpoch) return activeCached_;
    bool active = true;
    for (const Transform* t = transform_; t && active; t = t->parent()) {
        const GameObject* g = t->gameObject();
        if (!g->activeSelf_ || !g->IsAlive()) active = false;
    }
    activeCached_ = active;
    activeEpoch_ = hierarchyEpoch;
    return active;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    // Must come between the two queries, or the second would return the cached first answer. Under
    // an inactive parent both are false, so the flag changes but World is not notified.
    ++hierarchyEpoch;
    bool now = activeInHierarchy();
    if (was != now) World::Get().ActiveChanged(this, now);
}

Scene* GameObject::scene() const { return World::Get().SceneByHandle(sceneHandle_); }

void GameObject::AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->cloner_ = cloner;
    components_.push_back(std::move(c));
    World::Get().ComponentAdded(raw);
}

// Swaps in a derived transform while keeping local values, parent, children and the slot among its
// siblings. Pointers to the old transform dangle afterwards, so callers must fetch the transform
// again.
void GameObject::InstallTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    Transform* nt = t.get();
    nt->gameObject_ = this;
    if (old) {
        nt->CopyLocalFrom(*old);
        nt->parent_ = old->parent_;
        nt->children_ = old->children_;
        // The children and the parent's list still point at the old transform, so both are
        // redirected before it is destroyed.
        for (Transform* c : nt->children_) c->parent_ = nt;
        if (old->parent_) std::replace(old->parent_->children_.begin(), old->parent_->children_.end(), old, nt);
        old->parent_ = nullptr;
        ++hierarchyEpoch;
        old->children_.clear();
        components_[0] = std::move(t);  // the old transform dies here
    } else {
        // The transform takes slot 0, which the replacement branch above and the cloning code both
        // count on.
        components_.insert(components_.begin(), std::move(t));
    }
    transform_ = nt;
    World::Get().ComponentAdded(nt);
}

Component* GameObject::AddClone(const Component& c) {
    if (!c.cloner_) return nullptr;
    std::unique_ptr<Component> copy = c.cloner_(c);
    if (!copy) {
        Log::Warning("A component of '" + c.name() + "' cannot be copied and was left out of the clone");
        return nullptr;
    }
    Component* raw = copy.get();
    // The copy may carry the source's progress flags; clearing them lets it go through its own
    // start-up.
    raw->awoken_ = raw->started_ = raw->startQueued_ = raw->enabledCalled_ = false;
    AttachComponent(std::move(copy), c.cloner_);
    return raw;
}

void GameObject::RemoveComponentNow(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
    // Rebuilt from the remaining components, since another one may use the same hook bit as the
    // one removed.
    hooks_ = 0;
    for (auto& k : components_) hooks_ |= k->hooks_;
}

// For "Board/Row/Cell", looks for objects named "Board" and asks each one's transform for
// "Row/Cell". A match whose target is missing or inactive does not end the search, so a later
// "Board" can still answer. Null when none fits.
GameObject* GameObject::Find(const std::string& name) {
    size_t slash = name.find('/');
    std::string head = slash == std::string::npos ? name : name.substr(0, slash);
    GameObject* found = nullptr;
    World::Get().ForEachInHierarchy(
        [&](GameObject* g) {
            if (g->name() != head) return true;
            if (slash == std::string::npos) {
                found = g;
                return false;
            }
            if (Transform* t = g->transform()->Find(name.substr(slash + 1)); t && t->gameObject()->activeInHierarchy()) {
                found = t->gameObject();
                return false;
            }
            return true;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    World::Get().ForEachInHierarchy(
        [&](GameObject* g) {
            if (g->tag() == tag) {
                found = g;
                return false;
            }
            return true;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    World::Get().ForEachInHierarchy(
        [&](GameObject* g) {
            if (g->tag() == tag) out.push_back(g);
            return true;
        },
        false);
    return out;
}

void Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    World::Get().RequestDestroy(obj, delay);
}

void DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    World::Get().DestroyNow(obj);
}

void DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    // Given a component, this works on its object; the root is marked, so the whole tree around
    // the object is kept.
    World::Get().MarkPersistent(go->transform()->root()->gameObject());
}

}  // namespace engine
