/*
 * Makes objects in two ways: by running a factory registered under a path, or by copying a live
 * tree. The overloads pack parent and pose into InstantiateOptions and end in one of two main
 * functions, which name, deactivate and place the result inside a BuildScope. Cloning also fills a
 * CloneMap from source objects and components to their copies, then hands it to each copied
 * component so it can re-point its references.
 */
#include "engine/core/Instantiate.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
std::map<std::string, TemplateFactory>& Registry() {
    // Built on first use, so factories can be registered from static initialisers in other source
    // files.
    static std::map<std::string, TemplateFactory> r;
    return r;
}

InstantiateOptions Under(Transform* parent, bool stays) {
    InstantiateOptions o;
    o.parent = parent;
    o.worldPositionStays = stays;
    return o;
}

InstantiateOptions Posed(Vector3 pos, Quaternion rot, Transform* parent) {
    InstantiateOptions o = Under(parent, true);
    o.hasPose = true;
    o.position = pos;
    o.rotation = rot;
    return o;
}

void Place(GameObject* g, const InstantiateOptions& opt) {
    Transform* t = g->transform();
    if (opt.parent) t->SetParent(opt.parent, opt.worldPositionStays);
    // The pose is set after the parent, so that joining the parent cannot shift it.
    if (opt.hasPose) {
        t->SetPosition(opt.position);
        t->SetRotation(opt.rotation);
    }
}
}  // namespace

void Templates::Register(const std::string& path, TemplateFactory f) { Registry()[path] = std::move(f); }
bool Templates::Has(const std::string& path) { return Registry().count(path) > 0; }
Prefab Templates::Get(const std::string& path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Error("The template '" + path + "' could not be found");
        // The empty prefab keeps its path, so Instantiate can name it in its own error before
        // returning null.
        return Prefab{path, nullptr};
    }
    return Prefab{path, it->second};
}
void Templates::Clear() { Registry().clear(); }

GameObject* Instantiate(const Prefab& prefab, const InstantiateOptions& opt) {
    if (!prefab.factory) {
        Log::Error("Instantiate: the template '" + prefab.path + "' is empty");
        return nullptr;
    }
    GameObject* g = nullptr;
    {
        // The inner block ends the scope before the object is returned, with its name, active flag
        // and place already set.
        BuildScope scope;
        g = prefab.factory();
        if (!g) return nullptr;
        g->SetName(g->name() + "(Clone)");
        if (!opt.active) g->SetActive(false);
        Place(g, opt);
    }
    return g;
}

GameObject* Instantiate(const Prefab& p, Transform* parent, bool stays) {
    return Instantiate(p, Under(parent, stays));
}

GameObject* Instantiate(const Prefab& p, Vector3 pos, Quaternion rot, Transform* parent) {
    return Instantiate(p, Posed(pos, rot, parent));
}

GameObject* Instantiate(const std::string& path, Transform* parent) { return Instantiate(Templates::Get(path), parent); }

namespace {
GameObject* CloneTree(const GameObject* src, Transform* parent, CloneMap& map, std::vector<Component*>& copies) {
    GameObject* g = GameObject::Create(src->name(), nullptr);
    map.map[src] = g;
    g->SetTag(src->tag());
    g->SetLayer(src->layer());
    if (!src->activeSelf()) g->SetActive(false);
    bool first = true;
    for (auto& c : src->components()) {
        if (!c->IsAlive()) continue;
        // Create has already given g a transform, so the source's values are copied into it
        // instead of adding a second one.
        if (first) {  // the transform
            first = false;
            g->transform()->CopyLocalFrom(*src->transform());
            map.map[src->transform()] = g->transform();
            continue;
        }
        // A component that cannot be copied yields null and gets no map entry; the rest of the
        // tree is still cloned.
        Component* copy = g->AddClone(*c);
        if (copy) {
            map.map[c.get()] = copy;
            copies.push_back(copy);
        }
    }
    if (parent) g->transform()->SetParent(parent, false);
    for (Transform* ch : src->transform()->children())
        if (ch->gameObject()->IsAlive()) CloneTree(ch->gameObject(), g->transform(), map, copies);
    return g;
}
}  // namespace

GameObject* Instantiate(const GameObject* original, const InstantiateOptions& opt) {
    if (!original || !original->IsAlive()) {
        Log::Error("Instantiate: the object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* g = nullptr;
    {
        BuildScope scope;
        CloneMap map;
        std::vector<Component*> copies;
        g = CloneTree(original, nullptr, map, copies);
        g->SetName(original->name() + "(Clone)");
        if (!opt.active) g->SetActive(false);
        // With no parent or pose given, the copy stands at the root and would keep the source's
        // local values as world ones. For a source at local x 1 under an unrotated, unscaled
        // parent at x 10, this moves the copy from 1 to 11.
        if (!opt.parent && !opt.hasPose) {
            g->transform()->SetPosition(original->transform()->position());
            g->transform()->SetRotation(original->transform()->rotation());
        }
        Place(g, opt);
        // Runs after the whole tree is copied, so a component can also find the copies of objects
        // cloned after it.
        for (Component* c : copies) c->OnCloned(map);
    }
    return g;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool stays) {
    return Instantiate(original, Under(parent, stays));
}

GameObject* Instantiate(const GameObject* original, Vector3 pos, Quaternion rot, Transform* parent) {
    return Instantiate(original, Posed(pos, rot, parent));
}

}  // namespace engine
