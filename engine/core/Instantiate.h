#pragma once
// Object templates (the pieces, widgets and dialogs the games make many of) are registered
// factories found by path; Instantiate builds one, or clones a live object with copies of all its
// components. Copies are named "<name>(Clone)". Handles inside a copied component still point at
// the source's objects unless the component re-points them in OnCloned.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

using TemplateFactory = std::function<GameObject*()>;

// A template: a path plus the factory registered for it. Empty when the path is unknown.
struct Prefab {
    std::string path;
    TemplateFactory factory;
    explicit operator bool() const { return static_cast<bool>(factory); }
};

class Templates {
public:
    static void Register(const std::string& path, TemplateFactory factory);
    static bool Has(const std::string& path);
    // Logs an error naming the path when it is unknown.
    static Prefab Get(const std::string& path);
    static void Clear();
};

struct InstantiateOptions {
    Transform* parent = nullptr;
    bool worldPositionStays = false;  // keep the template's local values under the parent
    bool active = true;               // false: the copy is created inactive (Awake waits for activation)
    bool hasPose = false;
    Vector3 position{};
    Quaternion rotation{};
};

// Builds a template. Null (and a logged error) when the prefab is empty.
GameObject* Instantiate(const Prefab& prefab, const InstantiateOptions& opt = {});
GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
inline GameObject* Instantiate(const char* templatePath, Transform* parent = nullptr) { return Instantiate(std::string(templatePath), parent); }
// Clones a live object and its children.
GameObject* Instantiate(const GameObject* original, const InstantiateOptions& opt = {});
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Component form: clones the component's object, returns the copy's matching component.
template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    InstantiateOptions o;
    o.parent = parent;
    GameObject* g = Instantiate(original->gameObject(), o);
    return g ? g->template GetComponent<T>() : nullptr;
}

}  // namespace engine
