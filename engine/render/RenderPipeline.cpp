/*
 * Draws a frame camera by camera, lowest depth first. For each camera it sets the clip, clears if
 * asked, gathers the live renderers the culling mask admits, sorts them, draws them, and then runs
 * the registered passes with that camera. When the cameras are done the clip is lifted and the
 * same passes run once more with null. Renderers that draw in depth gather in DepthBatch, so the
 * loop must flush it before anything that has to lie on top.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthBatch.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// A map keyed by rising ids, so passes run in the order they were added.
std::map<int, std::function<void(Camera*)>>& Passes() {
    static std::map<int, std::function<void(Camera*)>> p;
    return p;
}
int g_nextPass = 1;
bool g_installed = false;

struct Item {
    Renderer* r;
    int layer, order;
    float depth;
    size_t seq;
};
bool Covers(const Rect& r, const Rect& full) {
    return r.xMin() <= full.xMin() && r.yMin() <= full.yMin() && r.xMax() >= full.xMax() && r.yMax() >= full.yMax();
}
}  // namespace

// The hook runs RenderFrame in the runtime's Render phase; the flag keeps a second call from
// drawing the frame twice.
void RenderPipeline::Install() {
    if (g_installed) return;
    g_installed = true;
    Runtime::AddHook(Phase::Render, [] { RenderFrame(); }, 0);
}

int RenderPipeline::AddPass(std::function<void(Camera*)> pass) {
    int id = g_nextPass++;
    Passes()[id] = std::move(pass);
    return id;
}
// Not to be called from inside a pass: erasing the running entry would pull it from under the loop
// in RenderFrame. An unknown id does nothing.
void RenderPipeline::RemovePass(int id) { Passes().erase(id); }
// The number returned comes from Runtime::AddHook, not from g_nextPass, so it means nothing to
// RemovePass.
int RenderPipeline::AddPrepare(std::function<void()> f) { return Runtime::AddHook(Phase::Layout, std::move(f), 100); }

void RenderPipeline::RenderFrame() {
    if (!Graphics::HasTarget()) return;
    Graphics::trianglesDrawn = 0;
    Graphics::drawCalls = 0;
    Graphics::rectanglesDrawn = 0;
    Graphics::BeginFrame();
    auto cams = Camera::allCameras();
    // Stable, so cameras of equal depth keep the order allCameras gave them.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    Rect full(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    Graphics::SetClip(nullptr);
    // the first camera clears the whole screen itself when it covers it; else black behind all
    const bool firstClearsAll = !cams.empty() &&
                                (cams.front()->clearFlags == CameraClearFlags::SolidColor ||
                                 cams.front()->clearFlags == CameraClearFlags::Skybox) &&
                                Covers(cams.front()->pixelRect(), full);
    if (!firstClearsAll) Graphics::Clear(full, Color::black());
    std::vector<Item> items;
    for (Camera* cam : cams) {
        Rect pr = cam->pixelRect();
        Graphics::SetClip(&pr);
        if (cam->clearFlags == CameraClearFlags::SolidColor || cam->clearFlags == CameraClearFlags::Skybox)
            Graphics::Clear(pr, cam->backgroundColor);
        items.clear();
        size_t seq = 0;
        for (Renderer* r : Renderer::All()) {
            if (!r->IsAlive() || !r->gameObject() || !r->isActiveAndEnabled()) continue;
            int layer = r->gameObject()->layer();
            // Bit test: layer 3 is drawn when the mask has bit 8 set.
            if (!(cam->cullingMask & (1 << layer))) continue;
            float d = cam->WorldToCameraPoint(r->transform()->position()).z;
            items.push_back({r, r->sortingLayerValue(), r->sortingOrder, d, seq++});
        }
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.depth != b.depth) return a.depth > b.depth;
            // std::sort is not stable; seq, the place in the registry, settles full ties so that
            // they do not swap from frame to frame.
            return a.seq < b.seq;
        });
        // a run of meshes is sorted per triangle only within one sorting layer and order: a
        // scene that orders its meshes (lines on a board) keeps that order
        const Item* batchStart = nullptr;
        for (auto& it : items) {
            const bool depth = it.r->drawsInDepth();
            if (!DepthBatch::empty() && !depth) {
                // This renderer draws at once, so the meshes gathered before it must reach the
                // target first or they would cover it.
                DepthBatch::Flush();
            } else if (!DepthBatch::empty() && batchStart && (batchStart->layer != it.layer || batchStart->order != it.order)) {
                // the next order lies over this one, in the same picture
                DepthBatch::Layer();
                batchStart = &it;
            }
            // An empty batch means a new run begins here; batchStart points into items, which does
            // not change during this loop.
            if (depth && DepthBatch::empty()) batchStart = &it;
            it.r->Draw(*cam);
        }
        // Before the passes, so that the camera's UI lies over its last meshes.
        DepthBatch::Flush();
        for (auto& [id, p] : Passes()) p(cam);
    }
    Graphics::SetClip(nullptr);
    for (auto& [id, p] : Passes()) p(nullptr);
}

}  // namespace engine
