#include "engine/render/DepthBatch.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/DepthRaster.h"

namespace engine {
namespace {
struct Tri {
    DepthRaster::Vertex v[3];
    float depth;  // the centre's, for ordering see-through triangles
};
struct Batch {
    std::vector<Tri> opaque, blended;
    DepthRaster raster;
    bool open = false;        // a picture begun and not yet on the target
    bool seeThrough = false;  // it holds pixels neither opaque nor clear
};
Batch& B() {
    static Batch b;
    return b;
}

void Gather(const DrawVertex v[3], const float depth[3], bool perspective) {
    Batch& b = B();
    Tri t;
    const float h = static_cast<float>(Graphics::targetHeight());
    // a flat-shaded triangle has one colour: converted once
    const bool one = std::memcmp(&v[0].color, &v[1].color, sizeof(Color)) == 0 && std::memcmp(&v[0].color, &v[2].color, sizeof(Color)) == 0;
    Color32 k32;
    for (int k = 0; k < 3; ++k) {
        if (k == 0 || !one) {
            // as the 2D path converts its vertex colours
            const Color c = v[k].color;
            k32 = Color32(Color(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)));
        }
        DepthRaster::Vertex& o = t.v[k];
        o.x = v[k].position.x;
        o.y = h - v[k].position.y;
        o.near = perspective ? 1.f / std::max(depth[k], 1e-6f) : -depth[k];
        o.r = k32.r;
        o.g = k32.g;
        o.b = k32.b;
        o.a = k32.a;
    }
    const bool opaque = t.v[0].a == 255 && t.v[1].a == 255 && t.v[2].a == 255;
    t.depth = (depth[0] + depth[1] + depth[2]) / 3;
    (opaque ? b.opaque : b.blended).push_back(t);
}
}  // namespace

void DepthBatch::Add(const DrawVertex v[3], float depth) {
    const float d[3] = {depth, depth, depth};
    Gather(v, d, false);
}

void DepthBatch::Add(const DrawVertex v[3], const float depth[3], bool perspective) { Gather(v, depth, perspective); }

bool DepthBatch::empty() { return B().opaque.empty() && B().blended.empty() && !B().open; }

namespace {
// The picture under way onto the target, in one copy.
void Put(Batch& b) {
    if (!b.open) return;
    b.open = false;
    const DepthRaster& r = b.raster;
    Graphics::DrawPixels(r.pixels(), r.width(), r.boxX(), r.boxY(), r.boxW(), r.boxH(), !b.seeThrough);
}
}  // namespace

void DepthBatch::Layer() {
    Batch& b = B();
    if (b.opaque.empty() && b.blended.empty()) return;
    if (!Graphics::HasTarget()) {
        b.opaque.clear();
        b.blended.clear();
        b.open = false;
        return;
    }
    DepthRaster& r = b.raster;
    // see-through triangles are blended in the picture, onto nothing: over a lower layer they go
    // onto the target, as the renderer blends them, so that layer goes there first
    if (b.open && !b.blended.empty()) Put(b);
    if (b.open) {
        r.ForgetDepth();
    } else {
        int cx, cy, cw, ch;
        Graphics::ClipBox(cx, cy, cw, ch);
        r.Begin(Graphics::targetWidth(), Graphics::targetHeight(), cx, cy, cw, ch);
        b.open = true;
        b.seeThrough = false;
    }
    b.seeThrough = b.seeThrough || !b.blended.empty();
    for (const Tri& t : b.opaque) r.Opaque(t.v[0], t.v[1], t.v[2]);
    std::stable_sort(b.blended.begin(), b.blended.end(), [](const Tri& x, const Tri& y) { return x.depth > y.depth; });
    for (const Tri& t : b.blended) r.Blended(t.v[0], t.v[1], t.v[2]);
    Graphics::trianglesDrawn += static_cast<long long>(b.opaque.size() + b.blended.size());
    b.opaque.clear();
    b.blended.clear();
}

void DepthBatch::Flush() {
    Layer();
    if (Graphics::HasTarget()) Put(B());
    B().open = false;
}

}  // namespace engine
