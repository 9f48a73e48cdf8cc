/*
 * Canvas0 creates a root canvas and updates the canvases before returning, and Rt places a named
 * rectangle under a given parent. Both return the RectTransform, which can serve as the parent of
 * the next Rt call.
 */
#pragma once
// Building blocks the UI tests share: a canvas root and rectangles placed on it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline engine::RectTransform* Canvas0(int order = 0) {
    engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    g->AddComponent<engine::Canvas>()->sortingOrder = order;
    engine::Canvas::ForceUpdateCanvases();
    // The cast holds because CreateWith gave the object a RectTransform as its transform.
    return static_cast<engine::RectTransform*>(g->transform());
}

inline engine::RectTransform* Rt(engine::Transform* parent, engine::Vector2 amin, engine::Vector2 amax, engine::Vector2 pivot,
                                 engine::Vector2 pos, engine::Vector2 size, const std::string& name = "R") {
    engine::GameObject* g = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* r = static_cast<engine::RectTransform*>(g->transform());
    r->SetAnchors(amin, amax);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return r;
}

}  // namespace uitest
