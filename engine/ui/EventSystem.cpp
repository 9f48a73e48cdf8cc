/*
 * Turns each frame's touches or mouse state into pointer events on UI and world objects. Process
 * runs in the input phase and passes each pointer to ProcessPointer, which casts a ray, then
 * handles press, hover, drag and release in that order. What a pointer pressed, dragged or hovered
 * is remembered between frames in a map keyed by pointer id. ProcessMouseCallbacks is a separate
 * path for the OnMouse calls, with its own ray and its own two remembered targets. A scene switch
 * clears all of this state through Reset.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
// A function-local static is built on first use, so a raycaster can be registered even while other
// globals are still being initialised.
std::map<int, WorldRaycaster>& Raycasters() {
    static std::map<int, WorldRaycaster> r;
    return r;
}
int g_nextRaycaster = 1;
std::map<int, PointerEventData>& Pointers() {
    static std::map<int, PointerEventData> p;
    return p;
}
Ref<GameObject> g_mouseDownTarget, g_mouseOver;
bool g_installed = false;

using Chain = std::vector<GameObject*>;
// Lists the object itself first, then its parents up to the root; null gives an empty chain.
Chain ChainOf(GameObject* g) {
    Chain c;
    for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent()) c.push_back(t->gameObject());
    return c;
}

// Exit for the old objects not above the new one, enter for the new ones not above the old.
void HandleEnter(PointerEventData& d, GameObject* target) {
    GameObject* old = d.pointerEnter.get();
    if (old == target) return;
    Chain oc = ChainOf(old), nc = ChainOf(target);
    auto inChain = [](const Chain& c, GameObject* g) { return std::find(c.begin(), c.end(), g) != c.end(); };
    // Stops at the first shared ancestor. Moving from Panel/A/Icon to Panel/B sends exits to Icon
    // and A and an enter to B, while Panel hears nothing.
    for (GameObject* g : oc) {
        if (inChain(nc, g)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler* h) { h->OnPointerExit(d); });
    }
    // Changed between the two passes: exit handlers still see the old target here, enter handlers
    // the new one.
    d.pointerEnter = target;
    d.hovered.clear();
    for (GameObject* g : nc) d.hovered.emplace_back(g);
    std::vector<GameObject*> enters;
    for (GameObject* g : nc) {
        if (inChain(oc, g)) break;
        enters.push_back(g);
    }
    // The list was gathered child first, so walking it backwards lets parents hear the enter
    // before their children.
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        ExecuteEvents::Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler* h) { h->OnPointerEnter(d); });
}

template <typename F>
void SendMouse(GameObject* g, F f) {
    if (!g || !g->IsAlive()) return;
    // Works on a copy of Refs, because a callback may add or destroy components while the loop
    // runs; each one is checked again just before its call.
    std::vector<Ref<Component>> comps;
    for (auto& c : g->components()) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) {
            try {
                f(c);
            } catch (const std::exception& e) {
                Log::Error(std::string("A mouse callback failed: ") + e.what());
            }
        }
}

void ProcessPointer(int id, Vector2 pos, bool pressed, bool released, bool isMouse) {
    auto& d = Pointers()[id];
    d.pointerId = id;
    // A press starts from zero movement. A new finger at (300, 200) has a stored position of (0,
    // 0) and would otherwise report a jump of that size.
    d.delta = pressed ? Vector2{} : pos - d.position;
    d.position = pos;
    d.used = false;
    RaycastResult hit = EventSystem::Raycast(pos);
    d.pointerCurrentRaycast = hit;
    GameObject* cur = hit.gameObject.get();
    if (pressed) {
        d.pressPosition = pos;
        d.eligibleForClick = true;
        d.dragging = false;
        d.useDragThreshold = true;
        d.pointerPressRaycast = hit;
        // Enter goes out before down, since a touch has not hovered over anything before it lands.
        HandleEnter(d, cur);
        GameObject* pressedGo = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(cur, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
        // When nothing handles the down event, the click handler becomes the press target, so it
        // can still get its up and click.
        if (!pressedGo) pressedGo = ExecuteEvents::GetEventHandler<IPointerClickHandler>(cur);
        float now = Time::unscaledTimeF();
        if (pressedGo && pressedGo == d.pointerPress.Raw() && now - d.clickTime < 0.3f) ++d.clickCount;
        else d.clickCount = 1;
        d.clickTime = now;
        d.pointerPress = pressedGo;
        d.rawPointerPress = cur;
        // Looked up apart from the press target: a button inside a draggable panel takes the press
        // while the panel takes the drag.
        d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(cur);
        // Sent before any movement, so the handler can clear useDragThreshold for this press; it
        // was set back to true above.
        if (d.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(), [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
    }
    // The mouse hovers all the time, a finger only while it holds a press or drag target. The
    // press branch has already done its own enter.
    if (isMouse || d.pointerPress || d.pointerDrag || pressed) {
        if (!pressed) HandleEnter(d, cur);
    }
    // drag
    if (d.pointerDrag && !pressed) {
        float th = static_cast<float>(EventSystem::pixelDragThreshold);
        // Compares squares to avoid a root. With the default threshold of 10, a move of (6, 8)
        // gives 100 >= 100 and starts the drag.
        if (!d.dragging && (!d.useDragThreshold || (pos - d.pressPosition).sqrMagnitude() >= th * th)) {
            ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
            d.dragging = true;
            d.eligibleForClick = false;
            // A press target other than the dragged object gets its up now and is dropped, so the
            // release does not send it a second one. If both are the same object, it keeps the
            // press until release.
            if (d.pointerPress && d.pointerPress != d.pointerDrag) {
                ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
                d.pointerPress = nullptr;
            }
        }
        // The target is tested again because OnBeginDrag may have destroyed it. A pointer that
        // holds still sends no OnDrag.
        if (d.dragging && d.delta.sqrMagnitude() > 0 && d.pointerDrag)
            ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler* h) { h->OnDrag(d); });
    }
    if (released) {
        if (d.pointerPress)
            ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
        // Looked up from what is under the pointer now, so sliding off a button cancels the click,
        // while moving between two children of the same button keeps it.
        GameObject* clickGo = ExecuteEvents::GetEventHandler<IPointerClickHandler>(cur);
        if (d.pointerPress && d.pointerPress.get() == clickGo && d.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(clickGo, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
        if (d.pointerDrag && d.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler* h) { h->OnEndDrag(d); });
        // Cleared only after up, click and end-drag have gone out, so those handlers can still
        // read the press and drag state.
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
        d.pointerDrag = nullptr;
        d.dragging = false;
        // A lifted finger is over nothing, so it leaves its whole hover chain; the mouse stays
        // where it is.
        if (!isMouse) HandleEnter(d, nullptr);
    }
}

// OnMouseDown/Drag/Up/UpAsButton/Enter/Exit for world objects, for the primary pointer. The UI
// does not block them: a world object under a panel still hears the pointer.
void ProcessMouseCallbacks(bool havePointer, Vector2 pos, bool pressed, bool held, bool released, bool hover) {
    GameObject* over = havePointer ? EventSystem::RaycastWorld(pos).gameObject.get() : nullptr;
    // Touches pass hover as false, so they cause no OnMouseEnter or OnMouseExit.
    if (hover && over != g_mouseOver.get()) {
        SendMouse(g_mouseOver.get(), [](Component* c) { c->OnMouseExit(); });
        SendMouse(over, [](Component* c) { c->OnMouseEnter(); });
        g_mouseOver = over;
    }
    if (pressed) {
        g_mouseDownTarget = over;
        SendMouse(over, [](Component* c) { c->OnMouseDown(); });
    } else if (held && g_mouseDownTarget) {
        SendMouse(g_mouseDownTarget.get(), [](Component* c) { c->OnMouseDrag(); });
    }
    if (released && g_mouseDownTarget) {
        GameObject* t = g_mouseDownTarget.get();
        SendMouse(t, [](Component* c) { c->OnMouseUp(); });
        // Needs the release over the object that was pressed; OnMouseUp goes to that object
        // wherever the pointer ends up.
        if (over == t) SendMouse(t, [](Component* c) { c->OnMouseUpAsButton(); });
        g_mouseDownTarget = nullptr;
    }
}
}  // namespace

int EventSystem::AddWorldRaycaster(WorldRaycaster r) {
    // Ids only count up, so removing with an old id cannot hit a raycaster added later.
    int id = g_nextRaycaster++;
    Raycasters()[id] = std::move(r);
    return id;
}
void EventSystem::RemoveWorldRaycaster(int id) { Raycasters().erase(id); }

RaycastResult EventSystem::RaycastUI(Vector2 screen) {
    RaycastResult r;
    auto list = UISystem::CollectDrawList();
    // The draw list is bottom first, so walking it backwards makes the first match the top-most
    // one.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->raycastTarget) continue;
        // An entry may carry a nested overriding canvas; render mode and screen area are taken
        // from its root.
        Canvas* root = it->canvas->rootCanvas();
        if (root->renderMode == RenderMode::WorldSpace) {
            // seen through a camera, so only where that camera draws (masks clip screen canvases only)
            const Camera* cam = RectTransformUtility::EventCamera(it->graphic->gameObject());
            if (!cam || !cam->pixelRect().Contains(screen)) continue;
        } else {
            if (it->clip && !it->clip->Contains(screen)) continue;
            if (!root->pixelRect().Contains(screen)) continue;
        }
        if (it->graphic->Raycast(screen, it->canvas)) {
            r.gameObject = it->graphic->gameObject();
            r.screenPosition = screen;
            r.isUI = true;
            return r;
        }
    }
    return r;
}

RaycastResult EventSystem::RaycastWorld(Vector2 screen) {
    RaycastResult r;
    if (Raycasters().empty()) return r;
    auto cams = Camera::allCameras();
    // Higher depth comes first: depths 0, 2, 1 are tried as 2, 1, 0. The stable sort keeps cameras
    // of equal depth in their listed order.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
    for (Camera* c : cams) {
        if (!c->pixelRect().Contains(screen)) continue;
        // Raycasters run in order of id, and the first object found wins; hits from different
        // raycasters are not compared by distance.
        for (auto& [id, fn] : Raycasters())
            if (GameObject* g = fn(*c, screen)) {
                r.gameObject = g;
                r.screenPosition = screen;
                return r;
            }
    }
    return r;
}

RaycastResult EventSystem::Raycast(Vector2 screen) {
    RaycastResult r = RaycastUI(screen);
    // The world is tried only when no UI element was hit, so UI hides what lies behind it from
    // pointer events.
    return r.isValid() ? r : RaycastWorld(screen);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = Pointers().find(pointerId);
    // Answers from the ray of the pointer's last processed frame, without casting a new one.
    if (it != Pointers().end()) return it->second.pointerCurrentRaycast.isUI && it->second.pointerCurrentRaycast.isValid();
    // The mouse has no entry before its first processed frame or just after Reset, so a ray is
    // cast on the spot.
    if (pointerId == -1) return RaycastUI(Vector2(Input::mousePosition())).isValid();
    return false;
}

void EventSystem::Process() {
    if (!enabled) return;
    const auto& touches = Input::touches();
    for (const Touch& t : touches) {
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(t.fingerId, t.position, pressed, released, false);
    }
    // forget fingers that are gone
    for (auto it = Pointers().begin(); it != Pointers().end();) {
        // The mouse entry stays even while fingers are down. A finger in its Ended phase is still
        // in the touch list, so its release goes out above and its entry is erased on a later
        // frame.
        bool live = it->first == -1;
        for (const Touch& t : touches) live = live || t.fingerId == it->first;
        it = live ? std::next(it) : Pointers().erase(it);
    }
    bool mouse = touches.empty() && Input::mousePresent;
    Vector2 mp(Input::mousePosition());
    if (mouse) {
        ProcessPointer(-1, mp, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), true);
        Vector2 sc = Input::mouseScrollDelta();
        if (sc.sqrMagnitude() > 0) {
            // ProcessPointer has just refreshed this entry, so the scroll goes to what is under
            // the mouse in this frame.
            auto& d = Pointers()[-1];
            d.scrollDelta = sc;
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get(), [&](IScrollHandler* h) { h->OnScroll(d); });
        }
        ProcessMouseCallbacks(true, mp, Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), true);
    } else if (!touches.empty()) {
        // Only the first touch in the list drives the OnMouse callbacks; the others reach objects
        // through ProcessPointer alone.
        const Touch& t = touches[0];
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessMouseCallbacks(true, t.position, pressed, !pressed && !released, released, false);
    } else {
        ProcessMouseCallbacks(false, {}, false, false, false, false);
    }
}

void EventSystem::Reset() {
    // Drops everything without sending up or exit events. A button held across a scene switch then
    // has no press target, so letting go clicks nothing in the new scene.
    Pointers().clear();
    g_mouseDownTarget = nullptr;
    g_mouseOver = nullptr;
}

void EventSystem::Install() {
    // Repeated calls must do nothing, as a second input hook would process every frame twice.
    if (g_installed) return;
    g_installed = true;
    Input::Install();
    UISystem::Install();
    Runtime::AddHook(Phase::Input, [] { Process(); }, 100);
    Runtime::AddHook(Phase::SceneSwitched, [] { Reset(); }, 0);
}

}  // namespace engine
