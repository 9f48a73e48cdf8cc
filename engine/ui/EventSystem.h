#pragma once
// Pointer events: each frame every touch (by finger id) and the mouse (id -1, only without
// touches) is hit-tested against the UI first (top-most canvas order, then drawing order,
// honouring raycast targets and canvas groups), then the world through registered raycasters,
// and enter / exit / down / up / click / begin-drag / drag / end-drag / scroll are delivered to
// the first object up the hierarchy that handles each. A move past the drag threshold starts a
// drag and cancels the click.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
    bool isUI = false;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position, delta, pressPosition, scrollDelta;
    int button = 0;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool used = false;
    Ref<GameObject> pointerEnter, pointerPress, rawPointerPress, pointerDrag;
    RaycastResult pointerCurrentRaycast, pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};
class IPointerEnterHandler : public virtual IEventHandler { public: virtual void OnPointerEnter(PointerEventData&) = 0; };
class IPointerExitHandler : public virtual IEventHandler { public: virtual void OnPointerExit(PointerEventData&) = 0; };
class IPointerDownHandler : public virtual IEventHandler { public: virtual void OnPointerDown(PointerEventData&) = 0; };
class IPointerUpHandler : public virtual IEventHandler { public: virtual void OnPointerUp(PointerEventData&) = 0; };
class IPointerClickHandler : public virtual IEventHandler { public: virtual void OnPointerClick(PointerEventData&) = 0; };
class IInitializePotentialDragHandler : public virtual IEventHandler { public: virtual void OnInitializePotentialDrag(PointerEventData&) = 0; };
class IBeginDragHandler : public virtual IEventHandler { public: virtual void OnBeginDrag(PointerEventData&) = 0; };
class IDragHandler : public virtual IEventHandler { public: virtual void OnDrag(PointerEventData&) = 0; };
class IEndDragHandler : public virtual IEventHandler { public: virtual void OnEndDrag(PointerEventData&) = 0; };
class IScrollHandler : public virtual IEventHandler { public: virtual void OnScroll(PointerEventData&) = 0; };

class ExecuteEvents {
public:
    // Calls `fn` on every enabled component of `go` implementing I; true when there was one.
    template <typename I>
    static bool Execute(GameObject* go, const std::function<void(I*)>& fn);
    // The first object from `go` upwards that has an I; null when none.
    template <typename I>
    static GameObject* GetEventHandler(GameObject* go);
    template <typename I>
    static GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(I*)>& fn) {
        GameObject* h = GetEventHandler<I>(go);
        if (h) Execute<I>(h, fn);
        return h;
    }
};

using WorldRaycaster = std::function<GameObject*(Camera&, Vector2 screen)>;

class EventSystem {
public:
    static void Install();
    // Physics modules add one each (2D and 3D); cameras are tried top-most depth first.
    static int AddWorldRaycaster(WorldRaycaster r);
    static void RemoveWorldRaycaster(int id);
    static inline int pixelDragThreshold = 10;
    // Off: no pointer events at all (modal pauses).
    static inline bool enabled = true;
    // Top-most UI hit at a screen point (no world).
    static RaycastResult RaycastUI(Vector2 screen);
    static RaycastResult RaycastWorld(Vector2 screen);
    static RaycastResult Raycast(Vector2 screen);
    // True when the pointer (id, or -1 for the mouse) is over a UI element.
    static bool IsPointerOverGameObject(int pointerId = -1);
    // Runs one frame of event processing (called by the runtime after input).
    static void Process();
    static void Reset();
};

// ---- templates ----
template <typename I>
bool ExecuteEvents::Execute(GameObject* go, const std::function<void(I*)>& fn) {
    if (!go || !go->IsAlive()) return false;
    bool any = false;
    std::vector<Ref<Component>> comps;
    for (auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c)) {
            any = true;
            try {
                fn(h);
            } catch (const std::exception& e) {
                Log::Error(std::string("A pointer event handler failed: ") + e.what());
            }
        }
    }
    return any;
}

template <typename I>
GameObject* ExecuteEvents::GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        for (auto& c : g->components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return g;
    }
    return nullptr;
}

}  // namespace engine
