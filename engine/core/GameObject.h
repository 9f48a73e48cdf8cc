#pragma once
// A named node of a scene: a Transform plus components, with tag, layer and active flag.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Creates an object in the active scene (or under `parent`).
    static GameObject* Create(const std::string& name = "New Game Object", Transform* parent = nullptr);
    // Same, with a derived transform (UI objects use a RectTransform).
    template <typename TTransform>
    static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l);

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    Scene* scene() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    // Depth-first pre-order, this object first.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T> bool TryGetComponent(T*& out) const { out = GetComponent<T>(); return out != nullptr; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // First active object with that name in any loaded scene (hierarchy order), or a path "a/b".
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Called by the runtime.
    void RemoveComponentNow(Component* c);
    // The hooks of its components together.
    HookBits hooks() const { return hooks_; }
    // Adds a copy of `c` (of its concrete type); null when that type cannot be copied.
    Component* AddClone(const Component& c);
    // Layers change notification for physics (old layer, new layer).
    static inline void (*onLayerChanged)(GameObject*, int) = nullptr;

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner);
    void InstallTransform(std::unique_ptr<Transform> t);
    template <typename T> static std::unique_ptr<Component> CloneAs(const Component& c);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // activeInHierarchy as of `hierarchyEpoch`: objects ask it several times a frame, and it
    // changes only with SetActive, a new parent or a destruction (each bumps the epoch).
    mutable unsigned long long activeEpoch_ = 0;
    mutable bool activeCached_ = false;

public:
    static inline unsigned long long hierarchyEpoch = 1;

private:
    int sceneHandle_ = 0;
    HookBits hooks_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroy takes effect at the end of the frame (or after `delay` seconds of scaled time).
void Destroy(Object* obj, float delay = 0);
inline void Destroy(const Ref<GameObject>& r, float delay = 0) { Destroy(r.get(), delay); }
// Takes effect at once (OnDisable/OnDestroy run inside the call).
void DestroyImmediate(Object* obj);
// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(Object* obj);

// ---- templates ----
template <typename TTransform>
GameObject* GameObject::CreateWith(const std::string& name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    GameObject* go = Create(name, nullptr);
    auto t = std::make_unique<TTransform>();
    go->InstallTransform(std::move(t));
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

template <typename T>
std::unique_ptr<Component> GameObject::CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        return nullptr;
    }
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        // A derived transform replaces the plain one in place.
        auto t = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = t.get();
        InstallTransform(std::move(t));
        return raw;
    } else {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c), &GameObject::CloneAs<T>);
        return raw;
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* p = dynamic_cast<T*>(c.get()); p && c->IsAlive() && !c->IsDestroyPending()) return p;
    // a component destroyed this frame still answers until the frame ends, so the code that
    // destroyed it (and anything later in the same frame) can still reach it
    for (auto& c : components_)
        if (auto* p = dynamic_cast<T*>(c.get()); p && c->IsAlive()) return p;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* p = dynamic_cast<T*>(c.get()); p && c->IsAlive()) out.push_back(p);
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* p = GetComponent<T>()) return p;
    for (Transform* ch : transform_->children())
        if (T* p = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* p : GetComponents<T>()) out.push_back(p);
    for (Transform* ch : transform_->children()) {
        auto sub = ch->gameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* g = t->gameObject();
        if (!includeInactive && !g->activeInHierarchy()) continue;
        if (T* p = g->GetComponent<T>()) return p;
    }
    return nullptr;
}

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <typename T> T* Component::GetComponentInParent(bool inc) const { return gameObject_->GetComponentInParent<T>(inc); }
template <typename T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const { return gameObject_->GetComponentsInChildren<T>(inc); }

}  // namespace engine
