/*
 * Makes sprites from textures, picture files and drawn shapes, and shares them through one cache
 * keyed by string. Sprites::Shape computes a shape's size and returns a deferred sprite whose
 * pixels Rasterize fills later: it picks a signed distance function for the kind, FillShape turns
 * distances into colour and coverage, and the label is blended on top. Sprites::Load tries a file
 * first and falls back to such a shape, so a missing picture still gives something visible. Keys
 * start with "shape:" or "path:", or are "white", which keeps the kinds apart.
 */
#include "engine/render/Sprite.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/render/Font.h"

namespace engine {

// An empty rect means the whole texture, or 1 by 1 when there is no texture. A ppu of zero or less
// becomes 100, because sizes are found by dividing by it.
SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float ppu, Vector4 border) {
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    if (rect.width <= 0 || rect.height <= 0) {
        rect = s->texture_ ? Rect(0, 0, static_cast<float>(s->texture_->width()), static_cast<float>(s->texture_->height())) : Rect(0, 0, 1, 1);
    }
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->ppu_ = ppu > 0 ? ppu : 100;
    s->border_ = border;
    return s;
}

// There is no texture to measure yet, so the rect is taken as given and must match the picture
// that draw will make.
SpritePtr Sprite::CreateDeferred(std::function<TexturePtr()> draw, Rect rect, Vector2 pivot, float ppu, Vector4 border) {
    auto s = std::make_shared<Sprite>();
    s->deferred_ = std::make_shared<Deferred>();
    s->deferred_->draw = std::move(draw);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->ppu_ = ppu > 0 ? ppu : 100;
    s->border_ = border;
    return s;
}

Bounds Sprite::bounds() const {
    Vector2 size{rect_.width / ppu_, rect_.height / ppu_};
    // With 100 by 50 pixels at 100 per unit and pivot (0.5, 0), the size is 1 by 0.5 and the
    // centre (0, 0.25).
    Vector2 c{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y};
    return Bounds(Vector3(c.x, c.y, 0), Vector3(size.x, size.y, 0.2f));
}

namespace {
std::map<std::string, SpritePtr>& Cache() {
    static std::map<std::string, SpritePtr> c;
    return c;
}

float SegDist(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a, ap = p - a;
    // t is the nearest point's place along the segment, held to its ends. The 1e-9 floor covers a
    // segment of zero length: t is then 0 and the result is the distance to a.
    float t = std::clamp(Vector2::Dot(ap, ab) / std::max(1e-9f, Vector2::Dot(ab, ab)), 0.f, 1.f);
    return (ap - ab * t).magnitude();
}

// Signed distance to a closed polygon (negative inside).
float PolyDist(Vector2 p, const std::vector<Vector2>& poly) {
    // Stays at 1e9 for a polygon without points, which FillShape leaves clear.
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        d = std::min(d, SegDist(p, poly[j], poly[i]));
        // Even-odd rule: each edge crossed to the right of p toggles inside. Using > at both ends
        // counts a shared vertex once and skips level edges, whose division would be by zero.
        if (((poly[i].y > p.y) != (poly[j].y > p.y)) &&
            (p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x))
            inside = !inside;
    }
    return inside ? -d : d;
}

std::vector<Vector2> ShapePolygon(const ShapeSpec& s, float hw, float hh) {
    std::vector<Vector2> v;
    switch (s.kind) {
        case ShapeKind::Triangle: v = {{-hw, -hh}, {hw, -hh}, {0, hh}}; break;
        case ShapeKind::Polygon: {
            int n = std::max(3, s.sides);
            for (int i = 0; i < n; ++i) {
                // Starts at a quarter turn, so the first corner points up; hw and hh stretch the
                // shape to the tile.
                float a = Mathf::PI / 2 + 2 * Mathf::PI * i / n;
                v.push_back({std::cos(a) * hw, std::sin(a) * hh});
            }
            break;
        }
        case ShapeKind::Star: {
            // 6 sides give a star of 5 points; other counts are taken as they are, but at least 3.
            // Points alternate between full radius and 0.45 of it, hence 2 * n corners.
            int n = std::max(3, s.sides == 6 ? 5 : s.sides);
            for (int i = 0; i < 2 * n; ++i) {
                float a = Mathf::PI / 2 + Mathf::PI * i / n;
                float r = i % 2 == 0 ? 1.f : 0.45f;
                v.push_back({std::cos(a) * hw * r, std::sin(a) * hh * r});
            }
            break;
        }
        case ShapeKind::Arrow:  // points right
            v = {{-hw, -hh * 0.35f}, {hw * 0.2f, -hh * 0.35f}, {hw * 0.2f, -hh}, {hw, 0}, {hw * 0.2f, hh}, {hw * 0.2f, hh * 0.35f}, {-hw, hh * 0.35f}};
            break;
        case ShapeKind::Heart:
            for (int i = 0; i < 64; ++i) {
                float t = 2 * Mathf::PI * i / 64;
                float x = 16 * std::pow(std::sin(t), 3.f);
                float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
                // Shifts and scales the curve to fit the half sizes: x reaches 16 of 17, and the
                // lowest point, y = -17 at half a turn, lands at -14.5 / 15, about -0.97 of hh.
                v.push_back({x / 17.f * hw, (y + 2.5f) / 15.f * hh});
            }
            break;
        default: break;
    }
    return v;
}
}  // namespace

namespace {

// Fills each pixel from the shape's signed distance; the distance function is the caller's own
// type, so the per-pixel call inlines. Only the thin band between fill and outline mixes colours
// per pixel; the two plain colours are made once, the same way. Every distance here changes by
// at most the step taken (true distances, or ones shrunk along an axis), so a tile whose centre
// lies far enough inside takes the inner colour whole and one far enough outside is left clear,
// with the very pixels the per-pixel test would give: most of a large panel is never measured.
template <class Sdf>
void FillShape(std::vector<Color32>& px, int w, int h, const ShapeSpec& s, float outlineW, const Sdf& sdf) {
    const Color32 fill(s.color);
    const Color32 inner(Color::Lerp(s.color, s.outline, 0.f)), edge(Color::Lerp(s.color, s.outline, 1.f));
    const Color32 solid = outlineW > 0 ? inner : fill;
    auto pixel = [&](int x, int y) {
        Vector2 p{x + 0.5f - w / 2.f, y + 0.5f - h / 2.f};
        float d = sdf(p);
        // A pixel centred on the edge is half covered, and one half a pixel outside not at all: d
        // = 0.25 gives 0.25.
        float cover = std::clamp(0.5f - d, 0.f, 1.f);
        if (cover <= 0) return;
        Color32 c = fill;
        if (outlineW > 0) {
            // Blends over one pixel around the outline's inner edge: with outlineW 4, d = -4.5 is
            // still plain fill and d = -3.5 plain outline.
            float t = std::clamp(d + outlineW + 0.5f, 0.f, 1.f);  // 1 near the edge
            c = t <= 0 ? inner : t >= 1 ? edge : Color32(Color::Lerp(s.color, s.outline, t));
        }
        c.a = static_cast<uint8_t>(c.a * cover);
        px[static_cast<size_t>(y) * w + x] = c;
    };
    constexpr int kTile = 8;
    // from a tile's centre to its farthest pixel centre, and a pixel more for rounding
    const float reach = std::sqrt(2.f) * (kTile - 1) / 2 + 1;
    // reach is about 5.95, so without an outline a tile is taken whole beyond 6.45 pixels either
    // side of the edge; an outline of 4 moves the inner limit to -10.45. A new distance function
    // that changes faster than the step taken would make these skips wrong.
    const float solidBelow = -(outlineW + 0.5f) - reach, clearAbove = 0.5f + reach;
    for (int ty = 0; ty < h; ty += kTile)
        for (int tx = 0; tx < w; tx += kTile) {
            const int x1 = std::min(w, tx + kTile), y1 = std::min(h, ty + kTile);
            // Tiles cut short by the picture's edge go pixel by pixel, since the centre and reach
            // used here are those of a full tile.
            if (x1 - tx == kTile && y1 - ty == kTile) {
                const float d = sdf(Vector2{tx + kTile / 2.f - w / 2.f, ty + kTile / 2.f - h / 2.f});
                if (d > clearAbove) continue;
                if (d < solidBelow) {
                    for (int y = ty; y < y1; ++y) std::fill_n(&px[static_cast<size_t>(y) * w + tx], kTile, solid);
                    continue;
                }
            }
            for (int y = ty; y < y1; ++y)
                for (int x = tx; x < x1; ++x) pixel(x, y);
        }
}

}  // namespace

TexturePtr Sprites::Rasterize(const ShapeSpec& s) {
    int h = std::clamp(s.pixels, 4, 1024);
    int w = std::clamp(static_cast<int>(std::lround(h * s.aspect)), 4, 2048);
    auto tex = std::make_shared<Texture2D>(w, h);
    // Keeps the soft edge, which spreads half a pixel outwards, inside the texture.
    float margin = 1.5f;
    float hw = w / 2.f - margin, hh = h / 2.f - margin;
    std::vector<Vector2> poly = ShapePolygon(s, hw, hh);
    float radius = std::min(hw, hh);
    // Distance to a box with half sizes bx and by and corner radius r. Outside, the positive parts
    // of q give the length to the corner; inside, the larger, less negative part gives the nearest
    // side. r = 0 leaves square corners.
    auto box = [](Vector2 p, float bx, float by, float r) {
        Vector2 q{std::fabs(p.x) - bx + r, std::fabs(p.y) - by + r};
        Vector2 m{std::max(q.x, 0.f), std::max(q.y, 0.f)};
        return m.magnitude() + std::min(std::max(q.x, q.y), 0.f) - r;
    };
    // 4 percent of the height but at least 2 pixels: 10.24 at a height of 256. A fully transparent
    // outline gives 0, which turns outlining off in FillShape.
    float outlineW = s.outline.a > 0 ? std::max(2.f, h * 0.04f) : 0;
    auto& px = tex->pixels();
    switch (s.kind) {
        case ShapeKind::Circle:
            // Squeezes the longer axis onto the shorter radius, so a tile that is not square gets
            // an ellipse. Squeezing only shrinks distances, as the tile skipping in FillShape
            // requires.
            FillShape(px, w, h, s, outlineW, [&](Vector2 p) { return Vector2(p.x / hw * radius, p.y / hh * radius).magnitude() - radius; });
            break;
        case ShapeKind::Ring:
            // A band from 0.6 to 1.0 of the radius; unlike Circle it stays round in a wide tile.
            FillShape(px, w, h, s, outlineW, [&](Vector2 p) { return std::fabs(p.magnitude() - radius * 0.8f) - radius * 0.2f; });
            break;
        case ShapeKind::Rectangle: FillShape(px, w, h, s, outlineW, [&](Vector2 p) { return box(p, hw, hh, 0); }); break;
        case ShapeKind::RoundedRectangle: {
            const float r = std::min(hw, hh) * 0.25f;
            FillShape(px, w, h, s, outlineW, [&](Vector2 p) { return box(p, hw, hh, r); });
            break;
        }
        case ShapeKind::Capsule: {
            const float r = std::min(hw, hh);
            // The core segment runs along the longer axis with its ends pulled in by r, so the
            // caps touch the tile's margin. In a square tile both ends meet at the centre and the
            // capsule is a circle.
            const Vector2 a = hw > hh ? Vector2(-hw + r, 0) : Vector2(0, -hh + r), b = -a;
            FillShape(px, w, h, s, outlineW, [&](Vector2 p) { return SegDist(p, a, b) - r; });
            break;
        }
        default: FillShape(px, w, h, s, outlineW, [&](Vector2 p) { return PolyDist(p, poly); }); break;
    }
    if (!s.label.empty()) {
        // Weighted brightness of the fill: above 0.55 the label is dark, otherwise white.
        float lum = 0.299f * s.color.r + 0.587f * s.color.g + 0.114f * s.color.b;
        Color ink = lum > 0.55f ? Color(0.1f, 0.1f, 0.1f, 1) : Color::white();
        const size_t chars = DecodeUtf8(s.label).size();
        int size = static_cast<int>(h * (chars <= 2 ? 0.55f : 0.32f));
        // sizes are tried by measuring; only the one chosen is drawn (the smallest when none fits).
        // A width grows with the size, give or take a pixel a character for rounding, so a size
        // whose width, scaled from the first one measured, lies well above the room is passed
        // over unmeasured: each measure opens the font at that size.
        const float room = w * 0.9f;
        const float slack = room * 0.25f + static_cast<float>(chars);
        int chosen = 0, measuredSize = 0, measuredWidth = 0;
        // Integer steps of four fifths: 40, 32, 25, 20, 16, 12, 9, 7, then stop. A start below 6,
        // as in a very low picture, skips the loop and leaves the shape without a label.
        for (; size >= 6; size = size * 4 / 5) {
            chosen = size;
            // For five characters with room 100 the slack is 30. If size 40 measured 400, size 16
            // scales to 160 and is passed over, while size 12 scales to 120 and is measured.
            if (measuredSize > 0 && static_cast<float>(measuredWidth) * size / measuredSize > room + slack) continue;
            const int width = Fonts::LineWidth(s.label, size);
            // A negative width ends the search with the current size chosen.
            if (width < 0 || width <= room) break;
            if (measuredSize == 0) {
                measuredSize = size;
                measuredWidth = width;
            }
        }
        TexturePtr t = chosen > 0 ? Fonts::RenderLine(s.label, chosen, ink) : nullptr;
        if (t) {
            // Centres the label. The offsets turn negative when even the smallest size is too
            // large, and the bounds test below then crops it evenly.
            int ox = (w - t->width()) / 2, oy = (h - t->height()) / 2;
            const auto& label = t->GetPixels32();
            for (int y = 0; y < t->height(); ++y)
                for (int x = 0; x < t->width(); ++x) {
                    int X = ox + x, Y = oy + y;
                    if (X < 0 || Y < 0 || X >= w || Y >= h) continue;
                    Color32 g = label[static_cast<size_t>(y) * static_cast<size_t>(t->width()) + static_cast<size_t>(x)];
                    if (!g.a) continue;
                    Color32& d = px[static_cast<size_t>(Y) * w + X];
                    float a = g.a / 255.f;
                    d.r = static_cast<uint8_t>(d.r * (1 - a) + g.r * a);
                    d.g = static_cast<uint8_t>(d.g * (1 - a) + g.g * a);
                    d.b = static_cast<uint8_t>(d.b * (1 - a) + g.b * a);
                    // The larger alpha wins, so ink over a clear pixel still shows and ink over
                    // the fill does not thin it.
                    d.a = std::max(d.a, g.a);
                }
        }
    }
    return tex;
}

SpritePtr Sprites::Shape(const ShapeSpec& spec, const std::string& name) {
    // every field that changes the pixels, bit for bit
    std::string key = "shape:" + std::to_string(static_cast<int>(spec.kind));
    // The bits are written rather than the decimal text, because std::to_string keeps six decimals
    // and would merge colours that differ by less.
    auto add = [&key](float f) { key += ":" + std::to_string(std::bit_cast<uint32_t>(f)); };
    for (float f : {spec.color.r, spec.color.g, spec.color.b, spec.color.a, spec.outline.r, spec.outline.g, spec.outline.b,
                    spec.outline.a, spec.aspect, spec.unitsHigh})
        add(f);
    // The label's length comes first because label and name may hold colons: "a:b" with "c" and
    // "a" with "b:c" would otherwise give the same key.
    key += ":" + std::to_string(spec.sides) + ":" + std::to_string(spec.pixels) + ":" + std::to_string(spec.label.size()) + ":" +
           spec.label + ":" + name;
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // the picture's size as Rasterize makes it; its pixels only when it is first shown
    const int h = std::clamp(spec.pixels, 4, 1024);
    // Must stay the same arithmetic as in Rasterize, since drawing divides this rect by the real
    // texture's size to get texture coordinates.
    const int w = std::clamp(static_cast<int>(std::lround(h * spec.aspect)), 4, 2048);
    Vector4 border;
    if (spec.kind == ShapeKind::RoundedRectangle) {
        // Wide enough to hold the rounded corner: at 256 by 256 the border is 76.8 pixels, the
        // radius about 31.6 plus the 1.5 margin.
        float b = std::min(w, h) * 0.3f;
        border = {b, b, b, b};
    }
    const std::string spriteName = name.empty() ? (spec.label.empty() ? "shape" : spec.label) : name;
    // The lambda holds copies of spec and name because it runs after this call has returned.
    // Pixels per unit come from the height: 256 pixels for 2 units is 128.
    auto sp = Sprite::CreateDeferred(
        [spec, spriteName] {
            TexturePtr tex = Rasterize(spec);
            tex->name = spriteName;
            return tex;
        },
        Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f}, h / std::max(0.01f, spec.unitsHigh), border);
    sp->name = spriteName;
    cache[key] = sp;
    return sp;
}

SpritePtr Sprites::Shape(ShapeKind kind, Color color, const std::string& label) {
    ShapeSpec s;
    s.kind = kind;
    s.color = color;
    s.label = label;
    return Shape(s);
}

SpritePtr Sprites::White() {
    auto& cache = Cache();
    auto it = cache.find("white");
    if (it != cache.end()) return it->second;
    // 4 pixels at 4 per unit make a sprite one unit square, so a transform's scale is its size in
    // units.
    auto tex = std::make_shared<Texture2D>(4, 4);
    for (auto& p : tex->pixels()) p = Color32(255, 255, 255, 255);
    auto sp = Sprite::Create(tex, {}, {0.5f, 0.5f}, 4);
    sp->name = "white";
    cache["white"] = sp;
    return sp;
}

SpritePtr Sprites::Load(const std::string& path) {
    ShapeSpec s;
    size_t h = std::hash<std::string>{}(path);
    // The hue comes from the path's hash, so one path keeps its colour through a run and different
    // paths mostly differ. The label is the last part: "ui/icons/gear" shows "gear".
    s.color = Color::HSVToRGB((h % 360) / 360.f, 0.45f, 0.85f);
    auto slash = path.find_last_of('/');
    s.label = slash == std::string::npos ? path : path.substr(slash + 1);
    return Load(path, s);
}

// Bypasses the cache: every call reads the file again and returns a new sprite, or null when the
// file is not found or not decoded.
SpritePtr Sprites::LoadFile(const std::string& path) {
    auto file = Resources::PathOf(path);
    if (!file) return nullptr;
    auto tex = Texture2D::FromFile(file->string());
    if (!tex) return nullptr;
    auto sp = Sprite::Create(tex, {}, {0.5f, 0.5f}, 100);
    auto slash = path.find_last_of('/');
    sp->name = slash == std::string::npos ? path : path.substr(slash + 1);
    return sp;
}

SpritePtr Sprites::Load(const std::string& path, const ShapeSpec& fallback) {
    auto& cache = Cache();
    std::string key = "path:" + path;
    // The path alone is the key, so the first call's fallback stays in use whatever later calls
    // pass, and a file that appears later is not noticed until ClearCache.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    SpritePtr sp;
    if (auto file = Resources::PathOf(path)) {
        if (auto tex = Texture2D::FromFile(file->string())) {
            sp = Sprite::Create(tex, {}, {0.5f, 0.5f}, 100);
        }
    }
    if (!sp) sp = Shape(fallback, path);
    auto slash = path.find_last_of('/');
    // Shape returns the very object it keeps in the cache; naming that one directly would rename
    // it for its other holders.
    sp = std::make_shared<Sprite>(*sp);  // own name, shared pixels
    sp->name = slash == std::string::npos ? path : path.substr(slash + 1);
    cache[key] = sp;
    return sp;
}

// Drops only the cache's own references. Sprites held elsewhere live on, but the next request
// builds a new object, so pointers from before and after no longer compare equal.
void Sprites::ClearCache() { Cache().clear(); }

}  // namespace engine
