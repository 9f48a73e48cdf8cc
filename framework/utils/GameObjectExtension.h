#pragma once
// Copies a template only when it is present (a live scene object, a registered object template
// or a live component), as it is placed, at a world position and rotation (optionally under a
// parent), or under a parent keeping its placement relative to it. Each form either returns the copy (null when the template is absent) or
// fills an out parameter and says whether it holds a copy.
#include <type_traits>

#include "engine/core/Instantiate.h"

namespace Orvex {

template <typename Src>
inline constexpr bool IsComponentPointer =
    std::is_pointer_v<Src> && std::is_base_of_v<engine::Component, std::remove_cv_t<std::remove_pointer_t<Src>>>;

class GameObjectExtension {
public:
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    // Scene objects and object templates, as the template is placed.
    template <typename Src>
        requires(!IsComponentPointer<Src>)
    static engine::GameObject* TryInstantiate(const Src& original) {
        return Present(original) ? engine::Instantiate(Arg(original), engine::InstantiateOptions{}) : nullptr;
    }
    // At a world position and rotation, optionally under a parent.
    template <typename Src>
        requires(!IsComponentPointer<Src>)
    static engine::GameObject* TryInstantiate(const Src& original, Vector3 position, Quaternion rotation, engine::Transform* parent = nullptr) {
        return Present(original) ? engine::Instantiate(Arg(original), position, rotation, parent) : nullptr;
    }
    // Under a parent, keeping the template's placement relative to the parent.
    template <typename Src>
        requires(!IsComponentPointer<Src>)
    static engine::GameObject* TryInstantiate(const Src& original, engine::Transform* parent) {
        return Present(original) ? engine::Instantiate(Arg(original), parent, false) : nullptr;
    }

    template <typename Src>
        requires(!IsComponentPointer<Src>)
    static bool TryInstantiate(const Src& original, engine::GameObject*& newGameObject) {
        newGameObject = nullptr;
        newGameObject = TryInstantiate(original);
        return engine::IsAlive(newGameObject);
    }
    template <typename Src>
        requires(!IsComponentPointer<Src>)
    static bool TryInstantiate(const Src& original, Vector3 position, Quaternion rotation, engine::GameObject*& newGameObject) {
        newGameObject = nullptr;
        newGameObject = TryInstantiate(original, position, rotation);
        return engine::IsAlive(newGameObject);
    }
    template <typename Src>
        requires(!IsComponentPointer<Src>)
    static bool TryInstantiate(const Src& original, Vector3 position, Quaternion rotation, engine::Transform* parent,
                               engine::GameObject*& newGameObject) {
        newGameObject = nullptr;
        newGameObject = TryInstantiate(original, position, rotation, parent);
        return engine::IsAlive(newGameObject);
    }
    template <typename Src>
        requires(!IsComponentPointer<Src>)
    static bool TryInstantiate(const Src& original, engine::Transform* parent, engine::GameObject*& newGameObject) {
        newGameObject = nullptr;
        newGameObject = TryInstantiate(original, parent);
        return engine::IsAlive(newGameObject);
    }

    // Components (any engine object): the copy of the template's object, returned as the
    // template's type; the same four placements.
    template <typename T>
        requires std::is_base_of_v<engine::Component, T>
    static T* TryInstantiate(const T* original) {
        return Copy(original, engine::InstantiateOptions{});
    }
    template <typename T>
        requires std::is_base_of_v<engine::Component, T>
    static T* TryInstantiate(const T* original, Vector3 position, Quaternion rotation, engine::Transform* parent = nullptr) {
        engine::InstantiateOptions o;
        o.parent = parent;
        o.hasPose = true;
        o.position = position;
        o.rotation = rotation;
        return Copy(original, o);
    }
    template <typename T>
        requires std::is_base_of_v<engine::Component, T>
    static T* TryInstantiate(const T* original, engine::Transform* parent) {
        engine::InstantiateOptions o;
        o.parent = parent;
        return Copy(original, o);
    }
    template <typename T>
        requires std::is_base_of_v<engine::Component, T>
    static bool TryInstantiate(const T* original, T*& newObject) {
        newObject = nullptr;
        newObject = TryInstantiate(original);
        return engine::IsAlive(newObject);
    }
    template <typename T>
        requires std::is_base_of_v<engine::Component, T>
    static bool TryInstantiate(const T* original, Vector3 position, Quaternion rotation, T*& newObject) {
        newObject = nullptr;
        newObject = TryInstantiate(original, position, rotation);
        return engine::IsAlive(newObject);
    }
    template <typename T>
        requires std::is_base_of_v<engine::Component, T>
    static bool TryInstantiate(const T* original, Vector3 position, Quaternion rotation, engine::Transform* parent,
                               T*& newObject) {
        newObject = nullptr;
        newObject = TryInstantiate(original, position, rotation, parent);
        return engine::IsAlive(newObject);
    }
    template <typename T>
        requires std::is_base_of_v<engine::Component, T>
    static bool TryInstantiate(const T* original, engine::Transform* parent, T*& newObject) {
        newObject = nullptr;
        newObject = TryInstantiate(original, parent);
        return engine::IsAlive(newObject);
    }

private:
    template <typename T>
    static T* Copy(const T* original, const engine::InstantiateOptions& o) {
        if (!engine::IsAlive(original)) return nullptr;
        engine::GameObject* g = engine::Instantiate(original->gameObject(), o);
        return g ? g->template GetComponent<T>() : nullptr;
    }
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
