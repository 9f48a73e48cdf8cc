/*
 * Turns UI elements into triangles in the local space of their rect and sends them to the screen.
 * The base drawing method asks the subclass for a mesh, moves its vertices through the matrix and
 * `toScreen`, and hands the triangles to Graphics; images and raw images take this path. Text
 * draws glyph by glyph instead, since its glyphs lie in separate textures. Meshes and text layouts
 * are built anew on each call, so a changed field shows at the next draw without any dirty flag.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Corners go round from `mn`: min, right-bottom, max, left-top. The indices are offset by the
// vertices already there, so many quads can share one mesh.
void UIMesh::AddQuad(Vector2 mn, Vector2 mx, Rect uv, Color c) {
    int b = static_cast<int>(vertices.size());
    vertices.push_back({mn, c, {uv.xMin(), uv.yMin()}});
    vertices.push_back({{mx.x, mn.y}, c, {uv.xMax(), uv.yMin()}});
    vertices.push_back({mx, c, {uv.xMax(), uv.yMax()}});
    vertices.push_back({{mn.x, mx.y}, c, {uv.xMin(), uv.yMax()}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(b + k);
}

// Half the cross product of two sides is a triangle's area; fabs makes the winding irrelevant. A
// 10 by 4 quad gives 20 + 20 = 40. Overlapping triangles count twice.
float UIMesh::Area() const {
    float a = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector2 p = vertices[indices[i]].position, q = vertices[indices[i + 1]].position, r = vertices[indices[i + 2]].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
    }
    return a;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::DrawUI(const Matrix4x4& m, float alpha, Vector2 (*toScreen)(const Canvas*, Vector3), const Canvas* c) const {
    // a picture draws within its rect: one scaled to nothing, or wholly off the screen or outside
    // its mask, is not drawn, nor made (a picture's pixels are made the first time it is drawn).
    // Screen canvases only: seen through a camera that shows depth, the corners need not bound it
    const Canvas* root = c ? c->rootCanvas() : nullptr;
    RectTransform* rt = root && root->renderMode != RenderMode::WorldSpace ? rectTransform() : nullptr;
    if (rt) {
        const Rect r = rt->rect();
        Vector2 lo, hi;
        for (int k = 0; k < 4; ++k) {
            // Bit 0 of k picks the x side and bit 1 the y side. All four corners are needed
            // because a rotated rect's box on screen is not given by two of them.
            const Vector2 p = toScreen(c, m.MultiplyPoint3x4(Vector3(k & 1 ? r.xMax() : r.xMin(), k & 2 ? r.yMax() : r.yMin(), 0)));
            lo = k ? Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y)) : p;
            hi = k ? Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y)) : p;
        }
        if (!Graphics::CanShow(Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y))) return;
    }
    UIMesh mesh;
    Vector3 s = transform()->lossyScale();
    // The vertical scale tells text how many pixels a unit covers. It is kept at 0.01 or more so
    // that a flat or mirrored element never passes on zero or a negative scale.
    PopulateMesh(mesh, std::max(0.01f, std::fabs(s.y)));
    if (mesh.vertices.empty()) return;
    std::vector<DrawVertex> v(mesh.vertices.size());
    Color mul = color * tint;
    // The inherited alpha fades the element without darkening its colour.
    mul.a *= alpha;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& u = mesh.vertices[i];
        v[i] = {toScreen(c, m.MultiplyPoint3x4(Vector3(u.position.x, u.position.y, 0))), u.color * mul, u.uv};
    }
    Graphics::DrawTriangles(mesh.texture, v.data(), static_cast<int>(v.size()), mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// Tests the rect alone: transparent pixels and the unfilled part of an image count as hit. On a
// world-space canvas the point goes through the event camera, and without one nothing is hit.
// Otherwise screen pixels are used directly as world x and y, at the element's own z.
bool Graphic::Raycast(Vector2 screen, const Canvas* c) const {
    RectTransform* r = rectTransform();
    if (!r) return false;
    Canvas* root = c ? c->rootCanvas() : nullptr;
    if (root && root->renderMode == RenderMode::WorldSpace) {
        const Camera* cam = RectTransformUtility::EventCamera(gameObject());
        return cam && RectTransformUtility::RectangleContainsScreenPoint(r, screen, cam);
    }
    return r->ContainsWorldPoint(Vector3(screen.x, screen.y, transform()->position().z));
}

// ---- Image ----
namespace {
// Where a ray from c at angle a (degrees) leaves the rect.
Vector2 RayToRect(Vector2 c, float deg, Rect r) {
    // `d` has length 1, so `t` is the distance to the nearest side the ray heads for. From the
    // centre (50, 25) of a 100 by 50 rect at 45 degrees, the right side is 70.7 away and the top
    // 35.4, so the ray leaves at (75, 50).
    float a = deg * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float t = 1e9f;
    // Near-zero components are skipped, not just zero ones: cos of 90 degrees comes out as a tiny
    // negative float, and with `c` on the left edge it would give t = 0 and collapse the ray onto
    // its start.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    if (t > 1e8f) t = 0;
    return c + d * t;
}
// Maps a point in `r` to the same fraction of `uv`; a rect without width or height takes the low
// edge instead of dividing by zero.
Vector2 UVAt(Vector2 p, Rect r, Rect uv) {
    float fx = r.width > 0 ? (p.x - r.x) / r.width : 0, fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
    return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}
}  // namespace

void Image::SetNativeSize() {
    auto& sp = activeSprite();
    if (!sp || !rectTransform()) return;
    // Units per sprite pixel: a 200-pixel-wide sprite at 50 pixels per unit, with a reference of
    // 100, becomes 400 units wide.
    float k = 100.f / sp->pixelsPerUnit();
    if (Canvas* c = canvas()) k = c->referencePixelsPerUnit / sp->pixelsPerUnit();
    rectTransform()->SetSizeDelta({sp->rect().width * k, sp->rect().height * k});
}

float Image::preferredWidth() const {
    auto& sp = activeSprite();
    return sp ? sp->rect().width * 100.f / sp->pixelsPerUnit() : 0;
}
float Image::preferredHeight() const {
    auto& sp = activeSprite();
    return sp ? sp->rect().height * 100.f / sp->pixelsPerUnit() : 0;
}

void Image::PopulateMesh(UIMesh& mesh, float) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const SpritePtr& sp = activeSprite();
    Rect uv(0, 0, 1, 1);
    if (sp && sp->texture()) {
        mesh.texture = sp->texture().get();
        float tw = static_cast<float>(sp->texture()->width()), th = static_cast<float>(sp->texture()->height());
        Rect s = sp->rect();
        // The sprite's part of its texture as fractions: a 32 by 32 sprite at (64, 0) in a 128 by
        // 64 texture gives (0.5, 0, 0.25, 0.5).
        uv = Rect(s.x / tw, s.y / th, s.width / tw, s.height / th);
        if (preserveAspect && s.height > 0 && r.height > 0) {
            // Shrinks the side that is too long and shares the spare room by the pivot. A square
            // sprite in a 200 by 100 rect becomes 100 wide and, with pivot 0.5, moves 50 to the
            // right. All that follows, fills included, works on this smaller rect.
            float sa = s.width / s.height, ra = r.width / r.height;
            Vector2 piv = rt->pivot();
            if (sa > ra) { float h = r.width / sa; r.y += (r.height - h) * piv.y; r.height = h; }
            else { float w = r.height * sa; r.x += (r.width - w) * piv.x; r.width = w; }
        }
    }
    Color white = Color::white();
    if (type == ImageType::Sliced && sp && sp->texture()) {
        Vector4 b = sp->border();
        float k = 100.f / sp->pixelsPerUnit() / std::max(0.01f, pixelsPerUnitMultiplier);
        if (Canvas* c = canvas()) k = c->referencePixelsPerUnit / sp->pixelsPerUnit() / std::max(0.01f, pixelsPerUnitMultiplier);
        // Borders run left, bottom, right, top. Each is capped at half the rect so that opposite
        // borders meet in a small rect instead of crossing.
        float bl = std::min(b.x * k, r.width / 2), bb = std::min(b.y * k, r.height / 2), br = std::min(b.z * k, r.width / 2), bt = std::min(b.w * k, r.height / 2);
        Rect s = sp->rect();
        float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
        float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
        // The uv cuts use the uncapped border in sprite pixels, so a capped border shows its whole
        // picture squeezed. A border of 8 on a 32-pixel sprite takes a quarter of the uv width.
        float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.x / s.width, uv.xMax() - uv.width * b.z / s.width, uv.xMax()};
        float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.y / s.height, uv.yMax() - uv.height * b.w / s.height, uv.yMax()};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !fillCenter) continue;
                mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, Rect(us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]), white);
            }
        return;
    }
    if (type != ImageType::Filled || fillAmount_ >= 1) {
        // A full fill is the plain quad and needs no fan. An empty one adds no vertices, which
        // makes DrawUI return before drawing.
        if (type != ImageType::Filled || fillAmount_ > 0) mesh.AddQuad(r.min(), r.max(), uv, white);
        return;
    }
    float f = fillAmount_;
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect q = r;
        if (fillMethod == FillMethod::Horizontal) {
            q.width = r.width * f;
            if (fillOrigin == 1) q.x = r.xMax() - q.width;
        } else {
            q.height = r.height * f;
            if (fillOrigin == 1) q.y = r.yMax() - q.height;
        }
        // The uv is cut along with the quad, so the picture is uncovered, not squeezed. With fill
        // 0.25 from the right on a 200-wide rect, the quad is the last 50 units and shows the last
        // quarter of the sprite.
        Vector2 a = UVAt(q.min(), r, uv), b = UVAt(q.max(), r, uv);
        mesh.AddQuad(q.min(), q.max(), Rect(a.x, a.y, b.x - a.x, b.y - a.y), white);
        return;
    }
    // radial: centre, start angle and sweep
    Vector2 c;
    // Angles are in degrees, counterclockwise from +x. For the 90 and 180 methods `start` is the
    // low end of the arc that lies inside the rect as seen from `c`; for 360 it is the direction
    // the fill begins at.
    float start, sweep;
    int o = fillOrigin;
    if (fillMethod == FillMethod::Radial90) {
        Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        float lows[4] = {0, -90, 180, 90};
        // Masking with 3 keeps any origin inside the four-entry tables; 5 reads entry 1.
        c = corners[o & 3];
        start = lows[o & 3];
        sweep = 90;
    } else if (fillMethod == FillMethod::Radial180) {
        Vector2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        float lows[4] = {0, -90, 180, 90};
        c = mids[o & 3];
        start = lows[o & 3];
        sweep = 180;
    } else {
        float starts[4] = {-90, 0, 90, 180};
        c = r.center();
        start = starts[o & 3];
        sweep = 360;
    }
    float a0, a1;  // from a0 to a1, increasing
    if (fillMethod == FillMethod::Radial360) {
        // Clockwise means falling angles, so the fill's beginning becomes the upper end. From the
        // top (90) with fill 0.25 the range is 0 to 90, the upper right quarter.
        if (fillClockwise) { a1 = start; a0 = start - sweep * f; }
        else { a0 = start; a1 = start + sweep * f; }
    } else {
        // Here a clockwise fill begins at the far end of the arc: from the bottom-left corner with
        // fill 0.5 it covers 45 to 90.
        if (fillClockwise) { a1 = start + sweep; a0 = a1 - sweep * f; }
        else { a0 = start; a1 = start + sweep * f; }
    }
    // the sweep's steps include every corner direction so the fan follows the edges exactly
    std::vector<float> angles{a0, a1};
    Vector2 cs[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    for (auto& k : cs) {
        Vector2 d = k - c;
        // With Radial90 the centre is itself a corner and has no direction.
        if (d.sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // atan2 answers within -180 to 180, but the range can reach from -450 to 540, so the
        // corner is tried at whole turns either side. The strict comparison keeps the two ends
        // from being added twice.
        for (int w = -2; w <= 2; ++w) {
            float aa = a + 360.f * w;
            if (aa > a0 && aa < a1) angles.push_back(aa);
        }
    }
    // The fan joins neighbours in the list, so they must be in angle order. On a square, a range
    // of 0 to 90 becomes 0, 45, 90 and gives two triangles that meet in the corner.
    std::sort(angles.begin(), angles.end());
    int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({c, white, UVAt(c, r, uv)});
    for (float a : angles) {
        Vector2 p = RayToRect(c, a, r);
        mesh.vertices.push_back({p, white, UVAt(p, r, uv)});
    }
    // Rim vertices sit at base + 1 onwards, so n angles make n - 1 triangles around the shared
    // centre.
    for (size_t i = 1; i + 1 < angles.size() + 1; ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + static_cast<int>(i));
        mesh.indices.push_back(base + static_cast<int>(i) + 1);
    }
}

void RawImage::PopulateMesh(UIMesh& mesh, float) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    mesh.texture = texture.get();
    Rect r = rt->rect();
    mesh.AddQuad(r.min(), r.max(), uvRect, Color::white());
}

// ---- Text ----
TextLayoutResult Text::Layout(float pixelScale) const {
    TextSettings s;
    s.fontSize = fontSize;
    // White, so that untagged glyphs take the element's own colour when DrawUI multiplies it in.
    s.color = Color::white();
    s.alignment = alignment;
    s.richText = supportRichText;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.lineSpacing = lineSpacing;
    if (RectTransform* rt = rectTransform()) s.size = rt->rect().size();
    return TextLayout::Build(text, s, pixelScale);
}

// Counts code points, not bytes. With rich text off, tags are ordinary characters and count too.
int Text::characterCount() const { return static_cast<int>(DecodeUtf8(supportRichText ? TextLayout::StripTags(text) : text).size()); }

void Text::PopulateMesh(UIMesh& mesh, float pixelScale) const {
    // Glyphs come from different pictures, so the mesh is only their boxes (used for area tests).
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // Glyph positions are measured from the rect's min corner. Character offsets, colours and
    // hiding are left out here.
    for (auto& g : Layout(pixelScale).glyphs) mesh.AddQuad(r.min() + g.position, r.min() + g.position + g.size, Rect(0, 0, 1, 1), g.color);
}

void Text::DrawUI(const Matrix4x4& m, float alpha, Vector2 (*toScreen)(const Canvas*, Vector3), const Canvas* c) const {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Vector3 sc = transform()->lossyScale();
    float ps = std::max(0.01f, std::fabs(sc.y));
    Rect r = rt->rect();
    auto lay = Layout(ps);
    const Outline* outline = GetComponent<Outline>();
    // From here a null `outline` means no outline pass, whether the component is missing or
    // disabled.
    if (outline && !outline->enabled()) outline = nullptr;
    Color base = color * tint;
    base.a *= alpha;
    auto drawGlyph = [&](const LaidGlyph& g, Vector2 off, Color col) {
        const GlyphPicture* pic = Fonts::Glyph(g.pixelSize, g.code);
        if (!pic || !pic->texture) return;
        Vector2 o = r.min() + g.position + off;
        auto it = offsets_.find(g.index);
        if (it != offsets_.end()) o += it->second;
        // Glyph pictures are made in screen pixels; dividing by the scale brings them back to
        // local units. At scale 2 a picture 28 pixels wide covers 14 units, which the matrix
        // doubles again.
        float w = pic->texture->width() / ps, h = pic->texture->height() / ps;
        Vector2 q[4] = {toScreen(c, m.MultiplyPoint3x4({o.x, o.y, 0})), toScreen(c, m.MultiplyPoint3x4({o.x + w, o.y, 0})),
                        toScreen(c, m.MultiplyPoint3x4({o.x + w, o.y + h, 0})), toScreen(c, m.MultiplyPoint3x4({o.x, o.y + h, 0}))};
        Graphics::DrawQuad(pic->texture.get(), q, Rect(0, 0, 1, 1), col);
    };
    // The outlines of all glyphs come before the first face, so no outline covers a neighbouring
    // letter. Pass 0 runs only with an outline, which is why it may use the pointer unchecked.
    for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
        for (auto& g : lay.glyphs) {
            // An entry may hold false, left by showing a character again, so its value is tested
            // too.
            if (auto h = hidden_.find(g.index); h != hidden_.end() && h->second) continue;
            // A colour from a tag keeps its rgb and takes just the element's alpha. A colour set
            // per character replaces either result, again with that alpha, so fading still reaches
            // it.
            Color col = g.tagged ? Color(g.color.r, g.color.g, g.color.b, g.color.a * base.a) : g.color * base;
            if (auto ci = colors_.find(g.index); ci != colors_.end()) col = ci->second * Color(1, 1, 1, base.a);
            if (pass == 0) {
                Color oc = outline->effectColor;
                oc.a *= col.a;
                Vector2 d = outline->effectDistance;
                for (Vector2 off : {Vector2(d.x, d.y), Vector2(-d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, -d.y)}) drawGlyph(g, off, oc);
            } else {
                drawGlyph(g, {0, 0}, col);
            }
        }
    }
}

// Measured without wrapping, so the answer does not depend on the present width.
float Text::preferredWidth() const {
    TextSettings s;
    s.fontSize = fontSize;
    s.richText = supportRichText;
    s.wrap = false;
    return TextLayout::Build(text, s).width;
}

// Wraps at the rect's present width, so the width must be settled before this is asked.
float Text::preferredHeight() const { return Layout(1).height; }

}  // namespace engine
