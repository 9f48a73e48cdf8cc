/*
 * Keeps the list of renderers and sorting layers, and turns sprites into screen triangles.
 * Constructors and the destructor maintain the registry that the render pipeline walks through
 * All(), and the pipeline then calls Draw for each renderer a camera should show.
 * SpriteRenderer::Draw hands its matrix, size and flips to DrawWorldSprite, which projects the
 * corners, rejects what is out of view, picks front or back, and emits either one quad or a
 * nine-part grid.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> l{"Default"};
    return l;
}
// Never destroyed: a renderer still alive while static objects go (the world is one of them)
// can still take itself out.
std::vector<Renderer*>& Registry() {
    static auto* r = new std::vector<Renderer*>;
    return *r;
}
}  // namespace

// The index in the list is the layer's draw value, so a name already there returns its old index
// and layers are not reordered.
int SortingLayer::Add(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    l.push_back(name);
    return static_cast<int>(l.size()) - 1;
}
int SortingLayer::GetLayerValueFromName(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    return it == l.end() ? 0 : static_cast<int>(it - l.begin());
}
std::vector<std::string> SortingLayer::Names() { return Layers(); }

Renderer::Renderer() { Registry().push_back(this); }
// A copy is an object of its own and must register itself, or no camera would find it.
Renderer::Renderer(const Renderer& o) : Component(o), sortingLayerName(o.sortingLayerName), sortingOrder(o.sortingOrder) {
    Registry().push_back(this);
}
Renderer::~Renderer() {
    auto& r = Registry();
    // std::remove keeps the others in order, which the pipeline uses to settle ties.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<Renderer*>& Renderer::All() { return Registry(); }
Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

Vector2 SpriteRenderer::size() const {
    // A size that was set counts in Sliced and Tiled mode, or when there is no sprite. Otherwise
    // pixels are divided by pixels per unit: 200 pixels at 100 is 2 units.
    if (hasSize_ && drawMode != SpriteDrawMode::Simple) return size_;
    if (!sprite) return hasSize_ ? size_ : Vector2{0, 0};
    return {sprite->rect().width / sprite->pixelsPerUnit(), sprite->rect().height / sprite->pixelsPerUnit()};
}

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return Bounds(Vector3::zero(), Vector3::zero());
    Vector2 s = size();
    Vector2 p = sprite->normalizedPivot();
    // The box's centre is offset from the pivot: pivot (0, 0) and size 2 by 1 put it at (1, 0.5).
    return Bounds(Vector3((0.5f - p.x) * s.x, (0.5f - p.y) * s.y, 0), Vector3(s.x, s.y, 0));
}

Bounds SpriteRenderer::bounds() const {
    Bounds lb = localBounds();
    if (!sprite) return Bounds(transform()->position(), Vector3::zero());
    return FlatWorldBounds(transform()->localToWorldMatrix(), lb);
}

// Under rotation any corner may be the outermost, so all four are taken: a unit square turned 45
// degrees about Z gets a box about 1.41 wide.
Bounds FlatWorldBounds(const Matrix4x4& m, const Bounds& local) {
    Vector3 mn = local.min(), mx = local.max();
    Bounds b(m.MultiplyPoint3x4(mn), Vector3::zero());
    b.Encapsulate(m.MultiplyPoint3x4({mx.x, mn.y, 0}));
    b.Encapsulate(m.MultiplyPoint3x4({mx.x, mx.y, 0}));
    b.Encapsulate(m.MultiplyPoint3x4({mn.x, mx.y, 0}));
    return b;
}

void SpriteRenderer::Draw(const Camera& cam) {
    if (!sprite) return;
    DrawWorldSprite(cam, transform()->localToWorldMatrix(), *sprite, size(), color, flipX, flipY,
                    drawMode != SpriteDrawMode::Simple);
}

void DrawWorldSprite(const Camera& cam, const Matrix4x4& m, const Sprite& spIn, Vector2 size, Color color, bool flipX,
                     bool flipY, bool sliced) {
    Vector2 piv = spIn.normalizedPivot();
    float x0 = -piv.x * size.x, y0 = -piv.y * size.y;
    auto proj = [&](float x, float y) {
        Vector3 w = m.MultiplyPoint3x4({x, y, 0});
        return Vector2(cam.WorldToScreenPoint(w));
    };
    Vector2 c[4] = {proj(x0, y0), proj(x0 + size.x, y0), proj(x0 + size.x, y0 + size.y), proj(x0, y0 + size.y)};
    if (!cam.orthographic) {
        Vector3 cp = cam.WorldToCameraPoint(m.MultiplyPoint3x4({x0 + size.x / 2, y0 + size.y / 2, 0}));
        // The depth of the sprite's centre decides for the whole sprite; no part is cut at the
        // near plane.
        if (cp.z < cam.nearClipPlane) return;
    }
    Rect pr = cam.pixelRect();
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    if (maxX < pr.x || minX > pr.xMax() || maxY < pr.y || minY > pr.yMax()) return;
    // Facing away (turned past 90 degrees about X or Y): the back face when there is one.
    float area = (c[1].x - c[0].x) * (c[3].y - c[0].y) - (c[1].y - c[0].y) * (c[3].x - c[0].x);
    const Sprite* sp = &spIn;
    bool mirrorU = false;
    // area is the cross product of the bottom and left edges on screen, negative when the winding
    // is reversed. A negative scale on one axis reverses it too, while flipX and flipY only swap
    // texture coordinates. Without a back, the front is drawn from behind.
    if (area < 0 && spIn.back) {
        sp = spIn.back.get();
        mirrorU = true;  // so the back reads the right way round
    }
    Texture2D* tex = sp->texture().get();
    if (!tex) return;
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    Rect r = sp->rect();
    float u0 = r.x / tw, u1 = r.xMax() / tw, v0 = r.y / th, v1 = r.yMax() / th;
    // Two mirrorings cancel, so flipX on a back face leaves u as it was.
    if (flipX != mirrorU) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    Vector4 b = sp->border();
    // Tiled mode also arrives with sliced set, and so draws as the same stretched grid.
    bool nine = sliced && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0);
    if (!nine) {
        Graphics::DrawQuad(tex, c, Rect(u0, v0, u1 - u0, v1 - v0), color);
        return;
    }
    float ppu = sp->pixelsPerUnit();
    // Borders run left, bottom, right, top in pixels. Each is held to half the size so that
    // opposite ones cannot cross: 30 pixels at 100 per unit is 0.3, but a sprite 0.4 wide gets 0.2
    // a side. The texture cuts below are not held, so a squeezed border still shows its whole
    // picture.
    float xs[4] = {x0, x0 + std::min(b.x / ppu, size.x / 2), x0 + size.x - std::min(b.z / ppu, size.x / 2), x0 + size.x};
    float ys[4] = {y0, y0 + std::min(b.y / ppu, size.y / 2), y0 + size.y - std::min(b.w / ppu, size.y / 2), y0 + size.y};
    float us[4] = {u0, u0 + (u1 - u0) * b.x / r.width, u1 - (u1 - u0) * b.z / r.width, u1};
    float vs[4] = {v0, v0 + (v1 - v0) * b.y / r.height, v1 - (v1 - v0) * b.w / r.height, v1};
    DrawVertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v[j * 4 + i] = {proj(xs[i], ys[j]), color, {us[i], vs[j]}};
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            int a = j * 4 + i;
            // Vertices lie in rows of four, so a + 4 is the one above a. Cell 0 gives triangles 0,
            // 1, 5 and 0, 5, 4; nine cells of six make 54 indices.
            int q[6] = {a, a + 1, a + 5, a, a + 5, a + 4};
            for (int k : q) idx[n++] = k;
        }
    Graphics::DrawTriangles(tex, v, 16, idx, n);
}

}  // namespace engine
