#pragma once
// The UI root: a canvas (screen overlay, a camera's screen, or placed in the world), its scaler
// by reference resolution, and canvas groups (alpha, interactable, blocks raycasts).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // a nested canvas with its own order
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    float referencePixelsPerUnit = 100;
    // Set by the CanvasScaler (or by hand without one).
    float scaleFactor = 1;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order this canvas draws at: its own when root or overriding, else its parent's.
    int renderOrder() const;
    RectTransform* rectTransform() const;
    // Screen pixels covered by a screen-space canvas.
    Rect pixelRect() const;

    // Runs the layout pass now (every canvas).
    static void ForceUpdateCanvases();
    void Awake() override;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 width, 1 height
    float scaleFactor = 1;          // for ConstantPixelSize
    float referencePixelsPerUnit = 100;
    // With ScaleWithScreenSize: on a screen narrower than the reference shape the scale shrinks
    // so the whole reference width fits, keeping side-anchored buttons on screen.
    bool keepReferenceWidth = false;
    float ComputeScale(Vector2 screen) const;
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

// Clips the drawing of its descendants to its rect (screen-aligned).
class RectMask2D : public Component {};

// The effective values of the canvas groups above an object.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    static GroupState Of(const GameObject* go);
};

// Screen points and UI rects. Screen-space canvases are laid out in screen pixels; a world-space
// canvas is seen through `cam` (its world camera, else the main camera): the screen point's ray
// meets the rect's plane.
class RectTransformUtility {
public:
    // False when the ray misses the rect's plane (or there is no camera for a world canvas).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam);
    // The camera a UI element is seen through: null for screen-space canvases.
    static const Camera* EventCamera(const GameObject* uiObject);
};

// One drawn UI element in draw order (bottom first).
struct UIDrawEntry {
    Graphic* graphic;
    Canvas* canvas;   // root or overriding canvas
    float alpha;      // canvas-group alpha
    bool blocksRaycasts;
    const Rect* clip; // screen clip, null when none
};

class UISystem {
public:
    static void Install();
    // Every canvas: scaler, root placement, rect sync, layout.
    static void UpdateLayout();
    // Draw order of everything on screen-space canvases, then world canvases, bottom first.
    static std::vector<UIDrawEntry> CollectDrawList();
    static void Draw(Camera* cam);
    // Screen pixels per unit of a UI element.
    static Vector2 ToScreen(const Canvas* c, Vector3 world);
};

}  // namespace engine
