/*
 * Lays text out in font pixels, scales it to the object's units and draws each glyph as a
 * projected quad. Layout does the placing for both localBounds and Draw; Draw also passes it the
 * on-screen scale, then applies the per-character offsets and colours.
 */
#include "engine/effects/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Projector.h"

namespace engine {

// Counts decoded characters, not bytes, so a two-byte letter counts once.
int TextMesh::characterCount() const { return static_cast<int>(DecodeUtf8(richText ? TextLayout::StripTags(text) : text).size()); }

TextLayoutResult TextMesh::Layout(float pixelScale) const {
    // measure, then lay the rows out in a block of that size and shift the block to the anchor
    TextSettings s;
    s.fontSize = PixelSize();
    s.color = Color::white();
    s.richText = richText;
    s.wrap = false;
    s.lineSpacing = lineSpacing;
    TextLayoutResult measured = TextLayout::Build(text, s, pixelScale);
    // Rows need a block width to align against; the measured width is that of the text itself, so
    // aligning adds no margin.
    s.size = {measured.width, measured.height};
    s.alignment = alignment == TextAlignment::Left ? TextAnchor::UpperLeft : alignment == TextAlignment::Center ? TextAnchor::UpperCenter
                                                                                                              : TextAnchor::UpperRight;
    TextLayoutResult r = TextLayout::Build(text, s, pixelScale);
    int a = static_cast<int>(anchor);
    // The anchor's value is read as three columns by three rows, top row first: 5 gives ax = 1 and
    // ay = 0.5, the middle of the right edge.
    float ax = (a % 3) * 0.5f, ay = 1 - (a / 3) * 0.5f;
    float k = UnitsPerPixel();
    Vector2 shift(-ax * r.width, -ay * r.height);
    for (auto& g : r.glyphs) {
        // The shift is in font pixels, so it has to be added before scaling by k.
        g.position = (g.position + shift) * k;
        g.size = g.size * k;
    }
    r.width *= k;
    r.height *= k;
    return r;
}

Bounds TextMesh::localBounds() const {
    TextLayoutResult r = Layout();
    int a = static_cast<int>(anchor);
    float ax = (a % 3) * 0.5f, ay = 1 - (a / 3) * 0.5f;
    // Layout has already scaled the width and height, so k is not applied again.
    Vector2 mn(-ax * r.width, -ay * r.height);
    return Bounds(Vector3(mn.x + r.width / 2, mn.y + r.height / 2, 0), Vector3(r.width, r.height, 0));
}

Bounds TextMesh::bounds() const { return FlatWorldBounds(transform()->localToWorldMatrix(), localBounds()); }

void TextMesh::Draw(const Camera& cam) {
    if (text.empty()) return;
    Projector pj(cam);
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 c = pj.ToCamera(transform()->position());
    if (!pj.Visible(c)) return;
    // on-screen pixels per font pixel, so glyphs are rasterised sharp at the size they show
    Vector3 ls = transform()->lossyScale();
    // The lower limit also keeps ps, a divisor below, above zero.
    float ps = std::max(0.01f, UnitsPerPixel() * std::fabs(ls.y) * pj.PixelsPerUnit(c.z));
    TextLayoutResult lay = Layout(ps);
    float k = UnitsPerPixel();
    for (const auto& g : lay.glyphs) {
        const GlyphPicture* pic = Fonts::Glyph(g.pixelSize, g.code);
        if (!pic || !pic->texture) continue;
        Vector2 o = g.position;
        if (auto it = offsets_.find(g.index); it != offsets_.end()) o += it->second;
        // Texture pixels go to font pixels, then to units: 26 pixels at ps = 2 and k = 0.1 make
        // 1.3 units.
        float w = pic->texture->width() / ps * k, h = pic->texture->height() / ps * k;
        // A tagged glyph ignores the text's colour, and a per-character colour replaces either
        // result.
        Color col = g.tagged ? g.color : g.color * color;
        if (auto it = colors_.find(g.index); it != colors_.end()) col = it->second;
        Vector2 q[4];
        const Vector2 corners[4] = {{o.x, o.y}, {o.x + w, o.y}, {o.x + w, o.y + h}, {o.x, o.y + h}};
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            Vector3 cp = pj.ToCamera(m.MultiplyPoint3x4({corners[i].x, corners[i].y, 0}));
            ok = ok && pj.Visible(cp);
            q[i] = pj.ToScreen(cp);
        }
        // A glyph is dropped whole if one of its corners is not visible.
        if (ok) Graphics::DrawQuad(pic->texture.get(), q, Rect(0, 0, 1, 1), col);
    }
}

}  // namespace engine
