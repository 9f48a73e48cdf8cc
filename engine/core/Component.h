#pragma once
// A behaviour attached to a GameObject. The runtime calls the virtual hooks:
//   Awake      once, when the object is first active (deferred to the end of a scene build or
//              template factory, so builders can set fields first)
//   OnEnable   after Awake and on every later activation / enabling
//   Start      once, before the component's first Update (after every Awake of the same build)
//   FixedUpdate, Update, LateUpdate each frame while active and enabled
//   OnDisable  on deactivation / disabling and before OnDestroy
//   OnDestroy  when the destruction takes effect
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineState;
using Coroutine = std::shared_ptr<RoutineState>;

// Physics contact payloads, defined by the physics modules.
class Collision2D;
class Collider2D;
class Collision;
class Collider;

// Maps originals to copies while cloning, so copied components can re-point their handles.
struct CloneMap {
    std::unordered_map<const Object*, Object*> map;
    template <typename T>
    T* Find(const T* original) const {
        auto it = map.find(original);
        return it == map.end() ? const_cast<T*>(original) : static_cast<T*>(it->second);
    }
    template <typename T>
    Ref<T> Remap(const Ref<T>& r) const { return r.Raw() && r ? Ref<T>(Find(r.Raw())) : r; }
};

// Overridable hooks the runtime asks about before calling them (bits of Component::hooks()).
using HookBits = unsigned short;
enum ComponentHook : HookBits {
    kHookFixedUpdate = 1,
    kHookUpdate = 2,
    kHookLateUpdate = 4,
    kHookCollisionStay2D = 8,
    kHookTriggerStay2D = 16,
    kHookCollisionStay = 32,
    kHookTriggerStay = 64,
    // the other 3D contact callbacks: most events of a busy step are heard by no one
    kHookCollisionEnter = 128,
    kHookCollisionExit = 256,
    kHookTriggerEnter = 512,
    kHookTriggerExit = 1024,
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> bool TryGetComponent(T*& out) const { out = GetComponent<T>(); return out != nullptr; }

    // Runs the routine's first step inside this call. Null (and a warning) when the object is
    // inactive: an inactive object's routines never advance, so a new one would only hang.
    Coroutine StartCoroutine(Routine routine);
    // Keeps the callable alive as long as the routine, so capturing lambdas are safe:
    //   StartCoroutine([this, n]() -> Routine { co_await NextFrame{}; ... });
    template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&>>>
    Coroutine StartCoroutine(F&& f);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}
    // After Instantiate copied this component: `map` takes originals to copies.
    virtual void OnCloned(const CloneMap& /*map*/) {}

    // Contacts (dispatched by the physics modules to every component of both objects).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    // Mouse / primary pointer on this object's collider (sent by the event system).
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}

    // Runtime bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // Which ComponentHook this type overrides; a call it leaves to the empty default is skipped.
    HookBits hooks() const { return hooks_; }

protected:
    explicit Component(ProbeTag t) : Object(t) {}

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable has run and no OnDisable since
    HookBits hooks_ = 0xffff;
};

}  // namespace engine
