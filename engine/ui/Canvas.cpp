/*
 * Lays out root canvases, flattens the objects below them into draw entries and draws these per
 * camera. UpdateLayout fits each screen-space root to its pixels and rebuilds the layout of every
 * root that has a RectTransform. BuildBatches walks each root, handing alpha, raycast blocking and
 * mask clips down the tree, and sorts the resulting batches; Draw and CollectDrawList both start
 * from it. Two globals tie this together: g_clips owns the clip rects that entries point to, and
 * g_drawCam tells ToScreen which camera is drawing.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Disabled canvases above do not count, so disabling a parent canvas turns a nested one into a
// root with its own layout and batch.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Each enabled canvas on the way up replaces the last, so the outermost wins; with none above, the
// canvas itself is returned.
Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) top = c;
    return top;
}

// Without overrideSorting a nested canvas takes the order of the nearest enabled canvas above,
// which may itself defer upwards. Under a root of order 5, a nested sortingOrder of 9 has no
// effect and 5 is returned.
int Canvas::renderOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c->renderOrder();
    return sortingOrder;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect Canvas::pixelRect() const {
    // A camera canvas that has no camera falls through to the whole screen, which matches Draw
    // treating it as an overlay.
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) return worldCamera->pixelRect();
    return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

void Canvas::ForceUpdateCanvases() { UISystem::UpdateLayout(); }
// Any canvas gets the layout pass and drawing, whoever built it.
void Canvas::Awake() { UISystem::Install(); }

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (uiScaleMode == ScaleMode::ConstantPhysicalSize) return Screen::dpi > 0 ? Screen::dpi / 96.f : 1.f;
    // Guards the divisions and the logarithms below, which need positive sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
    float scale;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: scale = std::min(sx, sy); break;
        case ScreenMatchMode::Shrink: scale = std::max(sx, sy); break;
        default: {
            // Blending the logarithms treats doubling and halving alike: sx 2 and sy 0.5 at match
            // 0.5 give logs 1 and -1, so scale 1, where a plain average would give 1.25.
            float lw = std::log2(sx), lh = std::log2(sy);
            scale = std::pow(2.f, Mathf::Lerp(lw, lh, matchWidthOrHeight));
        }
    }
    // Capping at sx keeps the full reference width on screen: 1080x2400 against 1080x1920, matched
    // to height, gives 1.25 and is cut to 1.
    return keepReferenceWidth ? std::min(scale, sx) : scale;
}

// Combines the groups from the object itself upwards: alphas multiply (0.5 under 0.5 gives 0.25),
// while one false flag is enough to turn that flag off.
GroupState GroupState::Of(const GameObject* go) {
    GroupState s;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            // This group's own values are already included; whatever lies above it is left out.
            if (g->ignoreParentGroups) return s;
        }
    }
    return s;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam,
                                                              Vector2& local) {
    if (!rect) return false;
    // Without a camera the screen point is used as a world position at the rect's depth, since
    // UpdateLayout places screen-space canvases in pixel coordinates.
    if (!cam) {
        local = Vector2(rect->worldToLocalMatrix().MultiplyPoint3x4({screen.x, screen.y, rect->position().z}));
        return true;
    }
    Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    Vector3 n = rect->forward(), p = rect->position();
    float den = Vector3::Dot(n, ray.direction);
    // A ray parallel to the rect's plane has no single hit, and a negative t below means the plane
    // lies behind the ray's origin. In both cases `local` is left unwritten.
    if (std::fabs(den) < 1e-6f) return false;
    float t = Vector3::Dot(p - ray.origin, n) / den;
    if (t < 0) return false;
    local = Vector2(rect->worldToLocalMatrix().MultiplyPoint3x4(ray.GetPoint(t)));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam) {
    Vector2 l;
    return ScreenPointToLocalPointInRectangle(rect, screen, cam, l) && rect->rect().Contains(l);
}

// Null is a valid answer for screen-space canvases: it selects the camera-less path in
// ScreenPointToLocalPointInRectangle.
const Camera* RectTransformUtility::EventCamera(const GameObject* go) {
    Canvas* c = go ? go->GetComponentInParent<Canvas>() : nullptr;
    Canvas* root = c ? c->rootCanvas() : nullptr;
    if (!root || root->renderMode != RenderMode::WorldSpace) return nullptr;
    return root->worldCamera ? root->worldCamera.get() : Camera::main();
}

namespace {
Camera* g_drawCam = nullptr;
std::deque<Rect> g_clips;  // stable addresses for the frame's clip rects

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) out.push_back(c);
    return out;
}

// The rect's screen bounds: through its canvas's camera for a world-space canvas.
Rect ScreenBounds(RectTransform* r, const Canvas* canvas) {
    Vector3 c[4];
    r->GetWorldCorners(c);
    for (Vector3& v : c) v = Vector3(UISystem::ToScreen(canvas, v));
    // A rotated or projected rect need not have its corners in a fixed order, so all four are
    // compared; the result is the upright box around them.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// The entries of one root canvas, or of one nested canvas that overrides sorting, which move
// together when sorted by order.
struct Batch {
    Canvas* canvas;
    int order;
    size_t seq;
    std::vector<UIDrawEntry> entries;
};

// Depth first, in child order. Alpha, blocks and clip are passed by value, so what one child
// changes does not reach its siblings. isBatchRoot stops a canvas that has just been given a batch
// from opening another for itself.
void Walk(GameObject* go, Batch* cur, std::vector<Batch>& batches, float alpha, bool blocks, const Rect* clip, bool isBatchRoot) {
    if (!go->activeInHierarchy()) return;
    if (!isBatchRoot) {
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) {
            // The new batch still inherits alpha, blocks and clip from its place in the tree; just
            // its sorting is separate.
            batches.push_back({c, c->sortingOrder, batches.size(), {}});
            size_t idx = batches.size() - 1;
            // walk into a temporary batch, then move it (the vector may grow meanwhile)
            Batch tmp = batches[idx];
            Walk(go, &tmp, batches, alpha, blocks, clip, true);
            batches[idx].entries = std::move(tmp.entries);
            return;
        }
    }
    // Runs before the graphics are added, so a group also affects graphics on its own object. With
    // 0.5 inherited, a group of 0.8 gives 0.4, or 0.8 if it ignores its parents.
    for (auto* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) { alpha = g->alpha; blocks = g->blocksRaycasts; }
        else { alpha *= g->alpha; blocks = blocks && g->blocksRaycasts; }
    }
    for (auto* gr : go->GetComponents<Graphic>())
        if (gr->enabled()) cur->entries.push_back({gr, cur->canvas, alpha, blocks, clip});
    // Placed after the object's own graphics are added, so the mask clips its descendants and not
    // itself.
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled())
        if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
            Rect r = ScreenBounds(rt, cur->canvas);
            if (clip) r = Rect::MinMaxRect(std::max(r.xMin(), clip->xMin()), std::max(r.yMin(), clip->yMin()), std::min(r.xMax(), clip->xMax()),
                                           std::min(r.yMax(), clip->yMax()));
            g_clips.push_back(r);
            clip = &g_clips.back();
        }
    for (Transform* t : go->transform()->children()) Walk(t->gameObject(), cur, batches, alpha, blocks, clip, false);
}

std::vector<Batch> BuildBatches() {
    // Entries hold pointers into g_clips, so a draw list from an earlier build must not be used
    // after this.
    g_clips.clear();
    std::vector<Batch> batches;
    for (Canvas* c : RootCanvases()) {
        batches.push_back({c, c->sortingOrder, batches.size(), {}});
        size_t idx = batches.size() - 1;
        Batch tmp = batches[idx];
        Walk(c->gameObject(), &tmp, batches, 1, true, nullptr, true);
        batches[idx].entries = std::move(tmp.entries);
    }
    // Stability matters: with equal orders, batches stay in creation order, so a nested canvas
    // comes after the batch it sits in.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.order < b.order; });
    return batches;
}

Vector2 ToScreenFn(const Canvas* c, Vector3 w) { return UISystem::ToScreen(c, w); }

Rect Intersect(Rect a, Rect b) {
    Rect r = Rect::MinMaxRect(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()), std::min(a.xMax(), b.xMax()),
                              std::min(a.yMax(), b.yMax()));
    // Rects that do not overlap give a negative size: 0 to 10 against 20 to 30 yields a width of
    // -10, which becomes 0, an empty clip.
    if (r.width < 0) r.width = 0;
    if (r.height < 0) r.height = 0;
    return r;
}

// `view`: the camera's viewport for a canvas drawn by a camera (masks clip within it), null for
// screen overlays.
void DrawEntries(const std::vector<UIDrawEntry>& entries, const Rect* view) {
    // Null stands for "no mask", which matches the clip set on the next line, so unmasked entries
    // at the front need no change.
    const Rect* lastClip = nullptr;
    Graphics::SetClip(view);
    for (auto& e : entries) {
        if (e.alpha <= 0) continue;
        // Compares addresses, not values: entries under the same mask share one rect, and the clip
        // is set again just when the mask changes.
        if (e.clip != lastClip) {
            if (view && e.clip) {
                Rect both = Intersect(*e.clip, *view);
                Graphics::SetClip(&both);
            } else {
                Graphics::SetClip(e.clip ? e.clip : view);
            }
            lastClip = e.clip;
        }
        e.graphic->DrawUI(e.graphic->transform()->localToWorldMatrix(), e.alpha, &ToScreenFn, e.canvas);
    }
    Graphics::SetClip(view);
}
bool g_installed = false;
}  // namespace

Vector2 UISystem::ToScreen(const Canvas* c, Vector3 w) {
    Canvas* root = c ? c->rootCanvas() : nullptr;
    if (root && root->renderMode == RenderMode::WorldSpace) {
        // Outside Draw there is no drawing camera, so the main one stands in; mask bounds of world
        // canvases in CollectDrawList are therefore those seen by the main camera.
        Camera* cam = g_drawCam ? g_drawCam : Camera::main();
        if (cam) return Vector2(cam->WorldToScreenPoint(w));
    }
    return Vector2(w);
}

void UISystem::UpdateLayout() {
    for (Canvas* c : RootCanvases()) {
        RectTransform* rt = c->rectTransform();
        if (!rt) continue;
        // The scaler must run first, because the size set below is divided by scaleFactor.
        if (auto* s = c->GetComponent<CanvasScaler>(); s && s->enabled()) {
            Rect pr = c->pixelRect();
            c->scaleFactor = s->ComputeScale(pr.size());
            c->referencePixelsPerUnit = s->referencePixelsPerUnit;
        }
        if (c->renderMode != RenderMode::WorldSpace) {
            Rect pr = c->pixelRect();
            float sf = c->scaleFactor > 0 ? c->scaleFactor : 1;
            if (rt->anchorMin() != Vector2(0, 0) || rt->anchorMax() != Vector2(0, 0)) rt->SetAnchors({0, 0}, {0, 0});
            if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
            // Size and scale cancel out: 1920x1080 pixels at factor 2 give a size of 960x540,
            // which the local scale of 2 brings back to the full area.
            Vector2 sd{pr.width / sf, pr.height / sf};
            if (rt->sizeDelta() != sd) rt->SetSizeDelta(sd);
            if (rt->localScale() != Vector3(sf, sf, sf)) rt->SetLocalScale({sf, sf, sf});
            Vector3 pos{pr.center().x, pr.center().y, 0};
            if (rt->position() != pos) rt->SetPosition(pos);
            if (rt->rotation() != Quaternion::identity()) rt->SetRotation(Quaternion::identity());
        }
        rt->SyncTree();
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

std::vector<UIDrawEntry> UISystem::CollectDrawList() {
    std::vector<UIDrawEntry> out;
    auto batches = BuildBatches();
    // screen overlays sit above camera and world canvases
    for (int pass = 0; pass < 2; ++pass)
        for (auto& b : batches) {
            bool overlay = b.canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
            if (overlay == (pass == 1)) out.insert(out.end(), b.entries.begin(), b.entries.end());
        }
    return out;
}

void UISystem::Draw(Camera* cam) {
    // Must be set before BuildBatches, which projects the masks of world canvases through it; this
    // is also why the batches are built anew for each camera.
    g_drawCam = cam;
    auto batches = BuildBatches();
    for (auto& b : batches) {
        Canvas* root = b.canvas->rootCanvas();
        // A null cam is the overlay pass. Otherwise a camera canvas goes to its own camera,
        // whatever the culling mask, and a world canvas to cameras whose mask has the root's layer
        // bit, such as 32 for layer 5.
        bool mine;
        if (!cam) mine = root->renderMode == RenderMode::ScreenSpaceOverlay ||
                         (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
        else if (root->renderMode == RenderMode::ScreenSpaceCamera) mine = root->worldCamera.get() == cam;
        else mine = root->renderMode == RenderMode::WorldSpace && (cam->cullingMask & (1 << root->gameObject()->layer()));
        if (!mine) continue;
        Rect view = cam ? cam->pixelRect() : Rect();
        DrawEntries(b.entries, cam ? &view : nullptr);
    }
    g_drawCam = nullptr;
}

void UISystem::Install() {
    // Every canvas calls this from Awake; without the flag each would add another layout hook and
    // another draw pass.
    if (g_installed) return;
    g_installed = true;
    RenderPipeline::Install();
    Runtime::AddHook(Phase::Layout, [] { UpdateLayout(); }, 0);
    // a new screen is laid out before its first frame's input
    Runtime::AddHook(Phase::SceneSwitched, [] { UpdateLayout(); }, 100);
    RenderPipeline::AddPass([](Camera* cam) { Draw(cam); });
}

}  // namespace engine
