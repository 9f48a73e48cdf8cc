#pragma once
// One edge offset, anchored coordinate or size of a UI rectangle at a time, and the overlap of two
// UI rectangles in world space. Left, right, top and bottom are insets from the anchor box,
// positive inward. Each setter changes one component and keeps the other; NaN changes nothing.
// An absent rectangle (null or destroyed) is logged: setters do nothing, getters give 0.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Orvex {

class RectTransformUtility {
public:
    static void SetLeft(engine::RectTransform* rt, float left);  // x of the lower-left offset
    static float GetLeft(const engine::RectTransform* rt);
    static void SetRight(engine::RectTransform* rt, float right);  // stored as -x of the upper-right offset
    static float GetRight(const engine::RectTransform* rt);
    static void SetTop(engine::RectTransform* rt, float top);  // stored as -y of the upper-right offset
    static float GetTop(const engine::RectTransform* rt);
    static void SetBottom(engine::RectTransform* rt, float bottom);  // y of the lower-left offset
    static float GetBottom(const engine::RectTransform* rt);
    static void SetAnchoredX(engine::RectTransform* rt, float x);
    static float GetAnchoredX(const engine::RectTransform* rt);
    static void SetAnchoredY(engine::RectTransform* rt, float y);
    static float GetAnchoredY(const engine::RectTransform* rt);
    static void SetWidth(engine::RectTransform* rt, float w);  // x of the size delta
    static float GetWidth(const engine::RectTransform* rt);
    static void SetHeight(engine::RectTransform* rt, float h);  // y of the size delta
    static float GetHeight(const engine::RectTransform* rt);
};

class RectTransformExtensions {
public:
    // (x, y, width, height): the local centre carried into world space, the local size unscaled.
    // An empty rectangle, with a warning, when rt is absent.
    static engine::Rect GetWorldSapceRect(const engine::RectTransform* rt);
    // Strict on all four sides: rectangles that only touch do not overlap. With allowInverse a
    // negative width or height is first turned into the same area with a positive size. An
    // absent rectangle overlaps nothing.
    static bool Overlaps(const engine::RectTransform* a, const engine::RectTransform* b);
    static bool Overlaps(const engine::RectTransform* a, const engine::RectTransform* b, bool allowInverse);
};

}  // namespace Orvex
