#pragma once
// Copies a template only when it is present (a live scene object, a registered object template
// or a live component). Each form either returns the copy (null when the template is absent) or
// fills an out parameter and says whether it holds a copy.
#include <type_traits>

#include "engine/core/Instantiate.h"

namespace Orvex {

class GameObjectExtension {
public:
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    // Scene objects and object templates, as the template is placed.
    template <typename Src>
    static engine::GameObject* TryInstantiate(const Src& original) {
        return Present(original) ? engine::Instantiate(Arg(original), engine::InstantiateOptions{}) : nullptr;
    }
    // At a world position and rotation, optionally under a parent.
    template <typename Src>
    static engine::GameObject* TryInstantiate(const Src& original, Vector3 position, Quaternion rotation, engine::Transform* parent = nullptr) {
        return Present(original) ? engine::Instantiate(Arg(original), position, rotation, parent) : nullptr;
    }
    // Under a parent, keeping the template's placement relative to the parent.
    template <typename Src>
    static engine::GameObject* TryInstantiate(const Src& original, engine::Transform* parent) {
        return Present(original) ? engine::Instantiate(Arg(original), parent, false) : nullptr;
    }

    template <typename Src>
    static bool TryInstantiate(const Src& original, engine::GameObject*& newGameObject) {
        newGameObject = nullptr;
        newGameObject = TryInstantiate(original);
        return engine::IsAlive(newGameObject);
    }
    template <typename Src>
    static bool TryInstantiate(const Src& original, Vector3 position, Quaternion rotation, engine::GameObject*& newGameObject) {
        newGameObject = nullptr;
        newGameObject = TryInstantiate(original, position, rotation);
        return engine::IsAlive(newGameObject);
    }
    template <typename Src>
    static bool TryInstantiate(const Src& original, Vector3 position, Quaternion rotation, engine::Transform* parent,
                               engine::GameObject*& newGameObject) {
        newGameObject = nullptr;
        newGameObject = TryInstantiate(original, position, rotation, parent);
        return engine::IsAlive(newGameObject);
    }
    template <typename Src>
    static bool TryInstantiate(const Src& original, engine::Transform* parent, engine::GameObject*& newGameObject) {
        newGameObject = nullptr;
        newGameObject = TryInstantiate(original, parent);
        return engine::IsAlive(newGameObject);
    }

    // Components: the copy of the template's object, as the template's type.
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<engine::Component, T>>>
    static T* TryInstantiateComponent(const T* original, engine::Transform* parent = nullptr) {
        if (!engine::IsAlive(original)) return nullptr;
        engine::InstantiateOptions o;
        o.parent = parent;
        engine::GameObject* g = engine::Instantiate(original->gameObject(), o);
        return g ? g->template GetComponent<T>() : nullptr;
    }
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<engine::Component, T>>>
    static T* TryInstantiateComponent(const T* original, Vector3 position, Quaternion rotation, engine::Transform* parent = nullptr) {
        if (!engine::IsAlive(original)) return nullptr;
        engine::GameObject* g = engine::Instantiate(original->gameObject(), position, rotation, parent);
        return g ? g->template GetComponent<T>() : nullptr;
    }
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<engine::Component, T>>>
    static bool TryInstantiateComponent(const T* original, T*& newObject, engine::Transform* parent = nullptr) {
        newObject = nullptr;
        newObject = TryInstantiateComponent(original, parent);
        return engine::IsAlive(newObject);
    }

private:
    static bool Present(const engine::GameObject* g) { return engine::IsAlive(g); }
    static bool Present(engine::GameObject* g) { return engine::IsAlive(g); }
    static bool Present(const engine::Ref<engine::GameObject>& g) { return static_cast<bool>(g); }
    static bool Present(const engine::Prefab& p) { return static_cast<bool>(p); }
    static const engine::GameObject* Arg(const engine::GameObject* g) { return g; }
    static const engine::GameObject* Arg(engine::GameObject* g) { return g; }
    static const engine::GameObject* Arg(const engine::Ref<engine::GameObject>& g) { return g.get(); }
    static const engine::Prefab& Arg(const engine::Prefab& p) { return p; }
};

}  // namespace Orvex
