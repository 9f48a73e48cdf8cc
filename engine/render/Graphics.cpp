#include "engine/render/Graphics.h"

#include <SDL.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {
struct GState {
    SDL_Renderer* r = nullptr;
    SDL_Surface* surface = nullptr;  // the software renderer's own pixels, when given
    int alphaByte = -1;              // where a pixel of `surface` keeps its alpha; -1: blend through SDL
    int w = 0, h = 0;
    struct Entry {
        SDL_Texture* tex;
        unsigned long long version;
        int opaque = -1;  // whether every texel's alpha is 255; -1 until asked
    };
    std::unordered_map<Texture2D*, Entry> cache;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    std::vector<int> pending;  // triangles not drawn as rectangles, in order
    // rows turned top-down for an upload, kept between uploads: a fresh buffer each time was
    // zeroed and faulted in page by page, about half of an upload
    std::vector<Color32> flipped;
    bool software = false;
    // Pictures scaled to the size they are drawn at (software renderer only): SDL blends an
    // unscaled picture several times faster than one it scales on the way.
    struct ScaledKey {
        Texture2D* tex;
        int sx, sy, sw, sh, dw, dh;
        bool flipX, flipY;
        int px, py, pw, ph;  // the part of the dw x dh picture kept
        uint32_t tint;       // kTintNone, or the colour an opaque picture was multiplied by
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledHash {
        size_t operator()(const ScaledKey& k) const {
            size_t h = std::hash<const void*>()(k.tex);
            for (int x : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh, k.flipX ? 1 : 0, k.flipY ? 2 : 0, k.px, k.py, k.pw, k.ph,
                          static_cast<int>(k.tint)})
                h = h * 1000003u ^ static_cast<size_t>(x);
            return h;
        }
    };
    struct Scaled {
        SDL_Texture* tex;
        unsigned long long version;
        unsigned long long lastFrame;
        std::vector<Color32> pixels;  // rows from the top, when asked to be kept
    };
    std::unordered_map<ScaledKey, Scaled, ScaledHash> scaled;
    long long scaledPixels = 0;
    unsigned long long frame = 0;
    SDL_Rect clip{0, 0, 0, 0};
    bool clipped = false;
    SDL_Texture* pixels = nullptr;  // DrawPixels' texture
    int pixelsW = 0, pixelsH = 0;
    SDL_Texture* white = nullptr;  // plain colours on a GPU, made with the first one
    bool whiteTried = false;
    bool alive = true;
};
// Never destroyed: a texture held by a static cache can still take itself out while statics go.
constexpr size_t kKeptUploadPixels = 1024 * 1024;

// Past the guard (the end of the program) it no longer calls SDL.
GState& G() {
    static auto* g = new GState;
    return *g;
}
struct Guard {
    ~Guard() { G().alive = false; }
} g_guard;

static_assert(sizeof(Graphics::SdlVertex) == sizeof(SDL_Vertex), "an SdlVertex is laid out as SDL's");

void Record(Graphics::SdlCall::Kind kind, void* tex, const SDL_Rect* src, const SDL_Rect* dst, SDL_Color c, bool blend) {
    if (!Graphics::sdlRecorder) return;
    Graphics::SdlCall call;
    call.kind = kind;
    call.texture = tex;
    if (src) std::copy_n(&src->x, 4, call.src);
    if (dst) std::copy_n(&dst->x, 4, call.dst);
    call.color = {c.r, c.g, c.b, c.a};
    call.blend = blend;
    Graphics::sdlRecorder->push_back(std::move(call));
}
void RecordGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& v, int count, const std::vector<int>& idx) {
    if (!Graphics::sdlRecorder) return;
    Graphics::SdlCall call;
    call.kind = Graphics::SdlCall::Kind::Geometry;
    call.texture = tex;
    call.vertices.resize(static_cast<size_t>(count));
    std::memcpy(call.vertices.data(), v.data(), sizeof(SDL_Vertex) * static_cast<size_t>(count));
    call.indices = idx;
    Graphics::sdlRecorder->push_back(std::move(call));
}

// A white picture a plain colour is drawn through on a GPU: the colour times white is the
// colour, pixel for pixel, and every draw then takes the same shader. A software GL driver
// builds each shader's pipeline when first drawn with, and one for plain colours nearly doubled
// that work at the first frame. Null when it cannot be made: the colour is drawn plain.
SDL_Texture* White(GState& g) {
    if (g.white || g.whiteTried) return g.white;
    g.whiteTried = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    g.white = SDL_CreateTexture(g.r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
    if (!g.white) return nullptr;
    SDL_SetTextureBlendMode(g.white, SDL_BLENDMODE_BLEND);
    const std::vector<Color32> px(16, Color32(255, 255, 255, 255));
    if (SDL_UpdateTexture(g.white, nullptr, px.data(), 4 * 4) != 0) {
        SDL_DestroyTexture(g.white);
        g.white = nullptr;
    }
    return g.white;
}

SDL_Texture* Upload(Texture2D* t) {
    auto& g = G();
    auto it = g.cache.find(t);
    if (it != g.cache.end() && it->second.version == t->version()) return it->second.tex;
    SDL_Texture* tex = it != g.cache.end() ? it->second.tex : nullptr;
    if (tex) {
        int w, h;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        if (w != t->width() || h != t->height()) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
    }
    if (!tex) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, t->filterMode == FilterMode::Point ? "0" : "1");
        tex = SDL_CreateTexture(g.r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
        if (!tex) return nullptr;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // the software renderer's triangles sample the nearest texel; its rectangles do the same,
        // so a picture looks alike whichever way it is drawn
        if (g.software) SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    }
    // stored bottom-up; SDL wants top-down rows
    const auto& px = t->GetPixels32();
    std::vector<Color32>& flipped = g.flipped;
    if (flipped.size() < px.size()) flipped.resize(px.size());
    for (int y = 0; y < t->height(); ++y)
        std::copy_n(&px[static_cast<size_t>(y) * t->width()], t->width(), &flipped[static_cast<size_t>(t->height() - 1 - y) * t->width()]);
    SDL_UpdateTexture(tex, nullptr, flipped.data(), t->width() * 4);
    // a rare large picture does not keep its size of memory
    if (flipped.size() > kKeptUploadPixels) std::vector<Color32>().swap(flipped);
    g.cache[t] = {tex, t->version()};
    return tex;
}
}  // namespace

void Graphics::SetTarget(void* r, int w, int h, void* softwareSurface) {
    auto& g = G();
    if (g.r != r) ForgetAll();
    g.r = static_cast<SDL_Renderer*>(r);
    g.w = w;
    g.h = h;
    g.software = false;
    g.surface = nullptr;
    g.alphaByte = -1;
    if (g.r) {
        SDL_SetRenderDrawBlendMode(g.r, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info;
        g.software = SDL_GetRendererInfo(g.r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        auto* s = static_cast<SDL_Surface*>(softwareSurface);
        // four bytes a pixel with an alpha byte of its own; anything else stays with SDL
        if (g.software && s && s->format->BytesPerPixel == 4 && s->format->Amask != 0 && s->format->Ashift % 8 == 0 &&
            s->w >= w && s->h >= h && SDL_BYTEORDER == SDL_LIL_ENDIAN) {
            g.surface = s;
            g.alphaByte = s->format->Ashift / 8;
        }
    }
}
void* Graphics::Target() { return G().r; }
bool Graphics::HasTarget() { return G().r != nullptr; }
int Graphics::targetWidth() { return G().w; }
int Graphics::targetHeight() { return G().h; }

void Graphics::Clear(Rect pr, Color c) {
    auto& g = G();
    if (!g.r) return;
    Color32 k(c);
    // an opaque fill, not a blend: the clear colour replaces what was there
    SDL_SetRenderDrawBlendMode(g.r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g.r, k.r, k.g, k.b, 255);
    SDL_Rect rr{static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(g.h - pr.y - pr.height)),
                static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
    // the whole target with nothing clipped: a clear, which the GL driver does without a shader
    // of its own (a fill costs it a compile at the first frame) and which leaves the same pixels
    SDL_Rect clip{};
    SDL_RenderGetClipRect(g.r, &clip);
    const bool whole = rr.x == 0 && rr.y == 0 && rr.w == g.w && rr.h == g.h;
    const bool unclipped = !SDL_RenderIsClipEnabled(g.r) || (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= g.w && clip.y + clip.h >= g.h);
    if (whole && unclipped) SDL_RenderClear(g.r);
    else SDL_RenderFillRect(g.r, &rr);
    SDL_SetRenderDrawBlendMode(g.r, SDL_BLENDMODE_BLEND);
    Record(SdlCall::Kind::Fill, nullptr, nullptr, &rr, {k.r, k.g, k.b, 255}, false);
}

void* Graphics::TargetTexture(Texture2D* t) { return G().r && t ? Upload(t) : nullptr; }

namespace {

// Corners closer than this (pixels) count as one line, so quads that a rotation by a multiple of
// 90 degrees left a rounding error off true still draw as rectangles.
constexpr float kSnap = 1e-3f;

bool Near(float a, float b) { return std::fabs(a - b) <= kSnap; }

// Whether the triangle pair `idx[0..5]` is an axis-aligned quad of one colour whose UVs run along
// the screen's axes (either way): such a quad is drawn as a rectangle (a copy or a fill, far cheaper than
// the software renderer's triangle rasteriser). Then its corners are lined up (near-equal
// coordinates made equal, taken down to whole pixels), the pair is split along the diagonal from
// the top-left to the bottom-right corner (the split SDL itself would recognise) and the two
// corners are given back; anything else is left as it came.
bool MakeRectangle(std::vector<SDL_Vertex>& v, int* idx, int& topLeft, int& bottomRight) {
    int corner[4];
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        bool seen = false;
        for (int j = 0; j < n; ++j) seen = seen || corner[j] == idx[i];
        if (!seen) {
            if (n == 4) return false;
            corner[n++] = idx[i];
        }
    }
    if (n != 4) return false;
    // the first triangle and the second must share exactly two corners
    int shared = 0;
    for (int i = 3; i < 6; ++i) shared += (idx[i] == idx[0] || idx[i] == idx[1] || idx[i] == idx[2]) ? 1 : 0;
    if (shared != 2) return false;
    const SDL_Vertex& v0 = v[static_cast<size_t>(corner[0])];
    float xs[2] = {v0.position.x, v0.position.x}, ys[2] = {v0.position.y, v0.position.y};
    for (int k : corner) {
        const SDL_Vertex& c = v[static_cast<size_t>(k)];
        if (std::memcmp(&c.color, &v0.color, sizeof c.color) != 0) return false;
        xs[0] = std::min(xs[0], c.position.x);
        xs[1] = std::max(xs[1], c.position.x);
        ys[0] = std::min(ys[0], c.position.y);
        ys[1] = std::max(ys[1], c.position.y);
    }
    int tl = -1, tr = -1, bl = -1, br = -1;  // screen corners, y down
    for (int k : corner) {
        const SDL_FPoint p = v[static_cast<size_t>(k)].position;
        const bool left = Near(p.x, xs[0]), right = Near(p.x, xs[1]), top = Near(p.y, ys[0]), bottom = Near(p.y, ys[1]);
        if (left == right || top == bottom) return false;  // off the box, or the box has no width
        int& slot = top ? (left ? tl : tr) : (left ? bl : br);
        if (slot >= 0) return false;
        slot = k;
    }
    // the two triangles must meet along a diagonal, or they do not cover the box
    auto inFirst = [&](int k) { return idx[0] == k || idx[1] == k || idx[2] == k; };
    auto inSecond = [&](int k) { return idx[3] == k || idx[4] == k || idx[5] == k; };
    const bool tlbr = inFirst(tl) && inSecond(tl) && inFirst(br) && inSecond(br);
    const bool trbl = inFirst(tr) && inSecond(tr) && inFirst(bl) && inSecond(bl);
    if (!tlbr && !trbl) return false;
    auto uv = [&](int k) { return v[static_cast<size_t>(k)].tex_coord; };
    // the UVs must make an upright picture of the same box, mirrored or not (a half turn mirrors both)
    if (uv(tl).x == uv(br).x || uv(tl).y == uv(br).y) return false;
    if (uv(tr).x != uv(br).x || uv(tr).y != uv(tl).y || uv(bl).x != uv(tl).x || uv(bl).y != uv(br).y) return false;
    // SDL cuts a rectangle's corners to whole pixels; its triangles cover the pixels from the floor
    // of each edge, so the corners are taken down first and the edges stay where they were
    const float x0 = std::floor(xs[0]), x1 = std::floor(xs[1]), y0 = std::floor(ys[0]), y1 = std::floor(ys[1]);
    for (int k : {tl, tr, bl, br}) {
        SDL_FPoint& p = v[static_cast<size_t>(k)].position;
        p.x = (k == tl || k == bl) ? x0 : x1;
        p.y = (k == tl || k == tr) ? y0 : y1;
    }
    const int order[6] = {tl, bl, br, tl, br, tr};
    std::copy_n(order, 6, idx);
    topLeft = tl;
    bottomRight = br;
    return true;
}

constexpr uint32_t kTintNone = 0xffffffffu;

// Whether every texel of `t` (uploaded) is opaque, worked out once per version.
bool Opaque(GState& g, Texture2D* t) {
    auto it = g.cache.find(t);
    if (it == g.cache.end() || it->second.version != t->version()) return false;
    if (it->second.opaque < 0) {
        const auto& px = t->GetPixels32();
        it->second.opaque = std::all_of(px.begin(), px.end(), [](Color32 c) { return c.a == 255; }) ? 1 : 0;
    }
    return it->second.opaque == 1;
}

// Scaled pictures kept beyond this many pixels are dropped, oldest first.
constexpr long long kScaledBudget = 8LL * 1024 * 1024;
// A picture not drawn for this many frames is dropped (a size that is being tweened).
constexpr unsigned long long kScaledFrames = 3;

void DropScaled(GState& g, std::unordered_map<GState::ScaledKey, GState::Scaled, GState::ScaledHash>::iterator it) {
    if (g.r) SDL_DestroyTexture(it->second.tex);
    g.scaledPixels -= static_cast<long long>(it->first.pw) * it->first.ph;
    g.scaled.erase(it);
}

// `t`'s pixels [sx, sx + sw) x [sy, sy + sh) (rows from the top) at dw x dh, each pixel taking the
// texel under its centre (the nearest texel, as the triangles sample), mirrored as asked. With a
// tint (`t` opaque), each texel multiplied by it as SDL's colour modulation does, to be copied
// without blending or modulation: SDL's software blit of a tinted, blended picture costs several
// times a plain copy, and a full-screen one at 1080 x 1920 most of a frame.
SDL_Texture* ScaledPicture(GState& g, Texture2D* t, float sx, float sy, float sw, float sh, int dw, int dh, bool flipX,
                           bool flipY, const SDL_Rect& part, const SDL_Color* tint = nullptr,
                           const std::vector<Color32>** keptPixels = nullptr) {
    const uint32_t tintKey = tint ? static_cast<uint32_t>(tint->r) | static_cast<uint32_t>(tint->g) << 8 | static_cast<uint32_t>(tint->b) << 16
                                  : kTintNone;
    const GState::ScaledKey key{t,      static_cast<int>(std::lround(sx * 16)), static_cast<int>(std::lround(sy * 16)),
                                static_cast<int>(std::lround(sw * 16)), static_cast<int>(std::lround(sh * 16)), dw, dh, flipX,
                                flipY,  part.x, part.y, part.w, part.h, tintKey};
    auto it = g.scaled.find(key);
    if (it != g.scaled.end() && it->second.version == t->version()) {
        it->second.lastFrame = g.frame;
        if (keptPixels) *keptPixels = &it->second.pixels;
        return it->second.tex;
    }
    if (it != g.scaled.end()) DropScaled(g, it);
    const int pw = part.w, ph = part.h;
    SDL_Texture* tex = SDL_CreateTexture(g.r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pw, ph);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, tint ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int tw = t->width(), th = t->height();
    const auto& src = t->GetPixels32();  // bottom-up
    std::vector<Color32> out(static_cast<size_t>(pw) * static_cast<size_t>(ph));
    std::vector<int> columns(static_cast<size_t>(pw));
    // each kept pixel takes the texel it would take in the whole picture
    for (int x = 0; x < pw; ++x) {
        const int from = flipX ? dw - 1 - (part.x + x) : part.x + x;
        columns[static_cast<size_t>(x)] = std::clamp(static_cast<int>(std::floor(sx + (from + 0.5f) * sw / dw)), 0, tw - 1);
    }
    for (int y = 0; y < ph; ++y) {
        const int from = flipY ? dh - 1 - (part.y + y) : part.y + y;
        const int row = std::clamp(static_cast<int>(std::floor(sy + (from + 0.5f) * sh / dh)), 0, th - 1);
        const Color32* line = &src[static_cast<size_t>(th - 1 - row) * static_cast<size_t>(tw)];
        Color32* to = &out[static_cast<size_t>(y) * static_cast<size_t>(pw)];
        for (int x = 0; x < pw; ++x) to[x] = line[columns[static_cast<size_t>(x)]];
        if (tint)
            for (int x = 0; x < pw; ++x)
                to[x] = {static_cast<uint8_t>(to[x].r * tint->r / 255), static_cast<uint8_t>(to[x].g * tint->g / 255),
                         static_cast<uint8_t>(to[x].b * tint->b / 255), 255};
    }
    SDL_UpdateTexture(tex, nullptr, out.data(), pw * 4);
    GState::Scaled& kept = g.scaled[key];
    kept = {tex, t->version(), g.frame, {}};
    if (keptPixels) {
        kept.pixels = std::move(out);
        *keptPixels = &kept.pixels;
    }
    g.scaledPixels += static_cast<long long>(pw) * ph;
    return tex;
}

// A see-through colour over `r` of the software surface, with SDL's own arithmetic (each
// channel d·(255 − a)/255 + c·a/255, alpha d·(255 − a)/255 + a), so the pixels are the ones
// SDL's blended fill leaves.
void BlendFill(GState& g, const SDL_Rect& r, SDL_Color c) {
    SDL_RenderFlush(g.r);  // what was queued before lies under the fill
    SDL_Surface* s = g.surface;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    const unsigned a = c.a, inva = 255u - a;
    uint8_t add[4] = {0, 0, 0, 0};
    add[g.alphaByte] = static_cast<uint8_t>(a);
    // colour bytes in memory order: the format's shifts say which byte holds which channel
    const SDL_PixelFormat* f = s->format;
    const unsigned channel[3] = {c.r, c.g, c.b};
    const int shift[3] = {f->Rshift, f->Gshift, f->Bshift};
    for (int i = 0; i < 3; ++i) add[shift[i] / 8] = static_cast<uint8_t>(channel[i] * a / 255u);
    uint32_t added;
    std::memcpy(&added, add, 4);
    // the box in locals: the pixels may alias an int, which would reload the bounds every pixel
    const int x0 = r.x, y0 = r.y, w = r.w, h = r.h, pitch = s->pitch;
    uint8_t* const base = static_cast<uint8_t*>(s->pixels);
    for (int y = y0; y < y0 + h; ++y) {
        auto* p = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * pitch) + x0;
        int x = 0;
#ifdef __SSE2__
        // four pixels at a time, each byte widened to 16 bits: d·(255 − a) <= 65025, and
        // (t + 1 + (t >> 8)) >> 8 is t / 255 over that range; keep + add never passes 255
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
        const __m128i factor = _mm_set1_epi16(static_cast<short>(inva));
        const __m128i plus = _mm_set1_epi32(static_cast<int>(added));
        const auto keep = [&](__m128i bytes) {
            const __m128i t = _mm_mullo_epi16(bytes, factor);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        };
        for (; x + 4 <= w; x += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
            const __m128i lo = keep(_mm_unpacklo_epi8(v, zero)), hi = keep(_mm_unpackhi_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_add_epi8(_mm_packus_epi16(lo, hi), plus));
        }
#endif
        for (; x < w; ++x) {
            uint8_t b[4];
            std::memcpy(b, &p[x], 4);
            for (int k = 0; k < 4; ++k) b[k] = static_cast<uint8_t>(b[k] * inva / 255u + add[k]);
            std::memcpy(&p[x], b, 4);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

// A picture tinted and blended over `dst` of the software surface with SDL's own arithmetic for
// such a copy (the tint multiplied in, the colour by its alpha, then over what is there, each step
// divided by 255 and taken down), so the pixels are the ones SDL's copy leaves, at a fraction of
// its cost. `row(j)` gives the picture's pixels for the j-th row of `dst`, from its left edge.
template <class Row>
void BlendCopy(GState& g, const SDL_Rect& dst, SDL_Color mod, Row&& row) {
    SDL_RenderFlush(g.r);  // what was queued before lies under the copy
    SDL_Surface* s = g.surface;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    const SDL_PixelFormat* f = s->format;
    const int rb = f->Rshift / 8, gb = f->Gshift / 8, bb = f->Bshift / 8, ab = g.alphaByte;
    const unsigned mr = mod.r, mg = mod.g, mb = mod.b, ma = mod.a;
    uint8_t* const base = static_cast<uint8_t*>(s->pixels);
    for (int j = 0; j < dst.h; ++j) {
        const Color32* from = row(j);
        uint8_t* p = base + static_cast<ptrdiff_t>(dst.y + j) * s->pitch + static_cast<ptrdiff_t>(dst.x) * 4;
        for (int i = 0; i < dst.w; ++i, p += 4) {
            const Color32 c = from[i];
            unsigned r = c.r * mr / 255u, gr = c.g * mg / 255u, b = c.b * mb / 255u;
            const unsigned a = c.a * ma / 255u;
            if (a == 0) continue;  // leaves the pixel as it was
            if (a < 255) {
                r = r * a / 255u;
                gr = gr * a / 255u;
                b = b * a / 255u;
            }
            const unsigned keep = 255u - a;
            p[rb] = static_cast<uint8_t>(r + keep * p[rb] / 255u);
            p[gb] = static_cast<uint8_t>(gr + keep * p[gb] / 255u);
            p[bb] = static_cast<uint8_t>(b + keep * p[bb] / 255u);
            p[ab] = static_cast<uint8_t>(a + keep * p[ab] / 255u);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

// The target's pixels that can be drawn on: the clip, within the target.
SDL_Rect Drawable(const GState& g) {
    SDL_Rect full{0, 0, g.w, g.h}, out = full;
    if (g.clipped && !SDL_IntersectRect(&g.clip, &full, &out)) out = {0, 0, 0, 0};
    return out;
}

// One upright quad of one colour (corners tl, br of g.verts) as a copy or a fill, cut to the
// part of the screen it can show: SDL scales a copy that runs past the screen's edge through a
// picture of its whole size (a large background cost more than the rest of the frame).
bool DrawRectangle(GState& g, Texture2D* t, SDL_Texture* st, int tl, int br) {
    const SDL_Vertex& a = g.verts[static_cast<size_t>(tl)];
    const SDL_Vertex& b = g.verts[static_cast<size_t>(br)];
    const SDL_Rect dst{static_cast<int>(a.position.x), static_cast<int>(a.position.y),
                       static_cast<int>(b.position.x - a.position.x), static_cast<int>(b.position.y - a.position.y)};
    if (dst.w <= 0 || dst.h <= 0) return true;
    const SDL_Rect screen = Drawable(g);
    SDL_Rect shown;
    if (!SDL_IntersectRect(&dst, &screen, &shown)) return true;
    const SDL_Rect part{shown.x - dst.x, shown.y - dst.y, shown.w, shown.h};  // within dst
    const SDL_Color c = a.color;
    if (c.a == 0) return true;  // leaves every pixel as it was
    if (!t || !st) {
        if (c.a != 255 && g.surface) {
            BlendFill(g, shown, c);
            Record(Graphics::SdlCall::Kind::Fill, nullptr, nullptr, &shown, c, true);
            return true;
        }
        SDL_SetRenderDrawBlendMode(g.r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(g.r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(g.r, &shown);
        SDL_SetRenderDrawBlendMode(g.r, SDL_BLENDMODE_BLEND);
        Record(Graphics::SdlCall::Kind::Fill, nullptr, nullptr, &shown, c, c.a != 255);
        return true;
    }
    const float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    const bool flipX = b.tex_coord.x < a.tex_coord.x, flipY = b.tex_coord.y < a.tex_coord.y;
    const float sx = std::min(a.tex_coord.x, b.tex_coord.x) * tw, sy = std::min(a.tex_coord.y, b.tex_coord.y) * th;
    const float sw = std::fabs(b.tex_coord.x - a.tex_coord.x) * tw, sh = std::fabs(b.tex_coord.y - a.tex_coord.y) * th;
    SDL_Texture* draw = st;
    SDL_Rect src{static_cast<int>(sx) + part.x, static_cast<int>(sy) + part.y, part.w, part.h};
    const bool exact = !flipX && !flipY && sx == std::floor(sx) && sy == std::floor(sy) && sw == static_cast<float>(dst.w) &&
                       sh == static_cast<float>(dst.h);
    // an opaque picture drawn opaque, tinted or scaled, is worked out once and then copied plainly:
    // blending it would leave its own pixels all the same
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255;
    const bool plain = g.software && c.a == 255 && (tinted || !exact) && Opaque(g, t);
    // a see-through or faded picture drawn tinted is blended here, straight into the surface
    const bool blendHere = g.surface && !plain && (tinted || c.a != 255);
    const std::vector<Color32>* kept = nullptr;
    if (!exact || plain) {
        draw = ScaledPicture(g, t, sx, sy, sw, sh, dst.w, dst.h, flipX, flipY, part, plain ? &c : nullptr, blendHere ? &kept : nullptr);
        if (!draw) return false;
        src = {0, 0, part.w, part.h};
    }
    if (blendHere && (exact || (kept && kept->size() == static_cast<size_t>(part.w) * static_cast<size_t>(part.h)))) {
        if (exact) {
            // stored bottom-up
            const std::vector<Color32>& px = t->GetPixels32();
            const int tw0 = t->width(), th0 = t->height();
            BlendCopy(g, shown, c, [&](int j) { return &px[static_cast<size_t>(th0 - 1 - (src.y + j)) * static_cast<size_t>(tw0) + static_cast<size_t>(src.x)]; });
        } else {
            BlendCopy(g, shown, c, [&](int j) { return &(*kept)[static_cast<size_t>(j) * static_cast<size_t>(part.w)]; });
        }
        Record(Graphics::SdlCall::Kind::Copy, draw, &src, &shown, c, true);
        return true;
    }
    const SDL_Color mod = plain ? SDL_Color{255, 255, 255, 255} : c;
    SDL_SetTextureColorMod(draw, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(draw, mod.a);
    SDL_RenderCopy(g.r, draw, &src, &shown);
    Record(Graphics::SdlCall::Kind::Copy, draw, &src, &shown, mod, !plain);
    return true;
}

// Whether a triangle can reach the drawable part of the target at all.
bool Reaches(const GState& g, const SDL_Rect& screen, const int* tri) {
    float x0 = g.verts[static_cast<size_t>(tri[0])].position.x, x1 = x0;
    float y0 = g.verts[static_cast<size_t>(tri[0])].position.y, y1 = y0;
    for (int k = 1; k < 3; ++k) {
        const SDL_FPoint p = g.verts[static_cast<size_t>(tri[k])].position;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return x1 >= static_cast<float>(screen.x) && x0 <= static_cast<float>(screen.x + screen.w) && y1 >= static_cast<float>(screen.y) &&
           y0 <= static_cast<float>(screen.y + screen.h);
}

// SDL's software renderer works a triangle out in 32-bit integers at half-pixel precision, and a
// picture's texels scaled by the triangle's area: a triangle far larger than the screen, or large
// for its picture (900 px across from a 1024-texel one), reads texels far off (wrong pixels, or a
// crash). Whether SDL can take this one whole; pictures are `tw` x `th` texels, 0 without one.
bool SafeForSdl(const GState& g, const int* tri, float tw, float th) {
    constexpr float kMostAcross = 4096;
    const SDL_Vertex& a = g.verts[static_cast<size_t>(tri[0])];
    const SDL_Vertex& b = g.verts[static_cast<size_t>(tri[1])];
    const SDL_Vertex& c = g.verts[static_cast<size_t>(tri[2])];
    const float x0 = std::min({a.position.x, b.position.x, c.position.x}), x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y}), y1 = std::max({a.position.y, b.position.y, c.position.y});
    if (!(x1 - x0 <= kMostAcross && y1 - y0 <= kMostAcross)) return false;
    if (tw <= 0) return true;
    const double cross = std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                   static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
    double texel = 0;
    for (const SDL_Vertex* v : {&a, &b, &c})
        texel = std::max({texel, std::fabs(static_cast<double>(v->tex_coord.x) * tw), std::fabs(static_cast<double>(v->tex_coord.y) * th)});
    // SDL's area is four times this cross product; half the integer range is kept as a margin
    return cross * 4 * (texel + 1) < 1073741824.0;
}

// The vertex halfway between two, added to the frame's vertices.
int Midpoint(GState& g, int i, int j) {
    const SDL_Vertex a = g.verts[static_cast<size_t>(i)], b = g.verts[static_cast<size_t>(j)];
    auto mid = [](Uint8 p, Uint8 q) { return static_cast<Uint8>((p + q + 1) / 2); };
    g.verts.push_back({{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
                       {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
                       {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}});
    return static_cast<int>(g.verts.size()) - 1;
}

// The triangle's pieces that reach the screen, each small enough for SDL's software renderer,
// queued in the triangle's winding.
void KeepPieces(GState& g, const SDL_Rect& screen, int i0, int i1, int i2, float tw, float th, int depth = 24) {
    const int tri[3] = {i0, i1, i2};
    for (int i : tri) {
        const SDL_FPoint p = g.verts[static_cast<size_t>(i)].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // no place on any screen
    }
    if (!Reaches(g, screen, tri)) return;
    if (depth == 0 || SafeForSdl(g, tri, tw, th)) {
        g.pending.insert(g.pending.end(), tri, tri + 3);
        return;
    }
    const int m01 = Midpoint(g, i0, i1), m12 = Midpoint(g, i1, i2), m20 = Midpoint(g, i2, i0);
    KeepPieces(g, screen, i0, m01, m20, tw, th, depth - 1);
    KeepPieces(g, screen, m01, i1, m12, tw, th, depth - 1);
    KeepPieces(g, screen, m20, m12, i2, tw, th, depth - 1);
    KeepPieces(g, screen, m01, m12, m20, tw, th, depth - 1);
}

}  // namespace

void Graphics::DrawTriangles(Texture2D* tex, const DrawVertex* v, int count, const int* idx, int ni) {
    auto& g = G();
    if (!g.r || count <= 0) return;
    SDL_Texture* st = tex ? Upload(tex) : nullptr;
    g.verts.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Color32 c(Color(std::clamp(v[i].color.r, 0.f, 1.f), std::clamp(v[i].color.g, 0.f, 1.f), std::clamp(v[i].color.b, 0.f, 1.f),
                        std::clamp(v[i].color.a, 0.f, 1.f)));
        g.verts[i].position = {v[i].position.x, static_cast<float>(g.h) - v[i].position.y};
        g.verts[i].color = {c.r, c.g, c.b, c.a};
        g.verts[i].tex_coord = {v[i].uv.x, 1.f - v[i].uv.y};
    }
    if (recorder) {
        Rect box(v[0].position.x, v[0].position.y, 0, 0), uvBox(v[0].uv.x, v[0].uv.y, 0, 0);
        for (int i = 1; i < count; ++i) {
            box = Rect::MinMaxRect(std::min(box.xMin(), v[i].position.x), std::min(box.yMin(), v[i].position.y),
                                   std::max(box.xMax(), v[i].position.x), std::max(box.yMax(), v[i].position.y));
            uvBox = Rect::MinMaxRect(std::min(uvBox.xMin(), v[i].uv.x), std::min(uvBox.yMin(), v[i].uv.y),
                                     std::max(uvBox.xMax(), v[i].uv.x), std::max(uvBox.yMax(), v[i].uv.y));
        }
        recorder->push_back({tex, box, uvBox, v[0].color});
    }
    const int n = idx ? ni - ni % 3 : count - count % 3;
    g.indices.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) g.indices[static_cast<size_t>(i)] = idx ? idx[i] : i;
    // nothing that lies wholly off the screen (or outside the clip) goes to SDL
    const SDL_Rect screen = Drawable(g);
    if (!g.software) {
        // a GPU draws triangles as fast as rectangles, and filters them. Every draw blends, so a
        // triangle wholly see-through leaves the pixels as they were (as the software path skips
        // such rectangles): a list's invisible touch area no longer blends over the whole list
        g.pending.clear();
        for (int t = 0; t + 3 <= n; t += 3) {
            const int* tri = g.indices.data() + t;
            if (g.verts[static_cast<size_t>(tri[0])].color.a == 0 && g.verts[static_cast<size_t>(tri[1])].color.a == 0 &&
                g.verts[static_cast<size_t>(tri[2])].color.a == 0)
                continue;
            if (Reaches(g, screen, tri)) g.pending.insert(g.pending.end(), tri, tri + 3);
        }
        if (!g.pending.empty()) {
            SDL_RenderGeometry(g.r, st ? st : White(g), g.verts.data(), count, g.pending.data(), static_cast<int>(g.pending.size()));
            RecordGeometry(st, g.verts, count, g.pending);
        }
    } else {
        // quads come as triangle pairs; each pair that is an upright rectangle is copied or filled
        // in order: the triangles gathered so far, then each rectangle as it comes
        g.pending.clear();
        const float tw = st ? static_cast<float>(tex->width()) : 0, th = st ? static_cast<float>(tex->height()) : 0;
        auto keepPieces = [&](const int* tris, int k) {
            for (int t = 0; t + 3 <= k; t += 3) KeepPieces(g, screen, tris[t], tris[t + 1], tris[t + 2], tw, th);
        };
        auto flush = [&] {
            if (g.pending.empty()) return;
            // SDL's software path copies two textured triangles that make an upright box as one
            // rectangle and loses a quarter turn of the picture: a degenerate triangle between
            // each pair keeps them triangles (upright pictures never get here, they are copied above)
            if (st) {
                std::vector<int> apart;
                apart.reserve(g.pending.size() * 2);
                for (size_t t = 0; t + 3 <= g.pending.size(); t += 3) {
                    apart.insert(apart.end(), g.pending.begin() + static_cast<std::ptrdiff_t>(t),
                                 g.pending.begin() + static_cast<std::ptrdiff_t>(t) + 3);
                    apart.insert(apart.end(), 3, g.pending[t]);
                }
                g.pending.swap(apart);
            }
            // (the vertices of large triangles' pieces included)
            const int all = static_cast<int>(g.verts.size());
            SDL_RenderGeometry(g.r, st, g.verts.data(), all, g.pending.data(), static_cast<int>(g.pending.size()));
            RecordGeometry(st, g.verts, all, g.pending);
            g.pending.clear();
        };
        int i = 0;
        for (; i + 6 <= n; i += 6) {
            int* pair = &g.indices[static_cast<size_t>(i)];
            int tl = 0, br = 0;
            if (MakeRectangle(g.verts, pair, tl, br)) {
                flush();
                if (DrawRectangle(g, tex, st, tl, br)) {
                    ++rectanglesDrawn;
                    continue;
                }
            }
            keepPieces(pair, 6);
        }
        keepPieces(g.indices.data() + i, n - i);
        flush();
    }
    ++drawCalls;
    trianglesDrawn += n / 3;
}

void Graphics::DrawQuad(Texture2D* tex, const Vector2 c[4], Rect uv, Color col) {
    DrawVertex v[4] = {{c[0], col, {uv.xMin(), uv.yMin()}}, {c[1], col, {uv.xMax(), uv.yMin()}},
                       {c[2], col, {uv.xMax(), uv.yMax()}}, {c[3], col, {uv.xMin(), uv.yMax()}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(tex, v, 4, idx, 6);
}

void Graphics::SetClip(const Rect* r) {
    auto& g = G();
    if (!g.r) return;
    g.clipped = r != nullptr;
    if (!r) {
        SDL_RenderSetClipRect(g.r, nullptr);
        Record(SdlCall::Kind::NoClip, nullptr, nullptr, nullptr, {}, false);
        return;
    }
    SDL_Rect rr{static_cast<int>(std::floor(r->x)), static_cast<int>(std::floor(g.h - r->y - r->height)),
                static_cast<int>(std::ceil(r->width)), static_cast<int>(std::ceil(r->height))};
    g.clip = rr;
    SDL_RenderSetClipRect(g.r, &rr);
    Record(SdlCall::Kind::Clip, nullptr, nullptr, &rr, {}, false);
}

bool Graphics::CanShow(Rect box) {
    auto& g = G();
    if (!g.r) return true;
    if (!(box.width > 0) || !(box.height > 0)) return false;
    const SDL_Rect screen = Drawable(g);
    const float top = static_cast<float>(g.h) - box.yMax(), bottom = static_cast<float>(g.h) - box.yMin();
    return box.xMax() >= static_cast<float>(screen.x) && box.xMin() <= static_cast<float>(screen.x + screen.w) &&
           bottom >= static_cast<float>(screen.y) && top <= static_cast<float>(screen.y + screen.h);
}

void Graphics::ClipBox(int& x, int& y, int& w, int& h) {
    auto& g = G();
    SDL_Rect full{0, 0, g.w, g.h}, out = full;
    if (g.clipped && !SDL_IntersectRect(&g.clip, &full, &out)) out = {0, 0, 0, 0};
    x = out.x;
    y = out.y;
    w = out.w;
    h = out.h;
}

namespace {
// The opaque pixels of a picture whose every pixel is fully opaque or fully clear over `dst` of
// the software surface (the same byte order), the clear ones leaving what is there: what SDL's
// blended copy of it leaves, without the upload and the blend.
void OpaqueCopy(GState& g, const uint32_t* rgba, int pitch, const SDL_Rect& dst) {
    SDL_RenderFlush(g.r);  // what was queued before lies under the copy
    SDL_Surface* s = g.surface;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    uint8_t* const base = static_cast<uint8_t*>(s->pixels);
    for (int j = 0; j < dst.h; ++j) {
        const uint32_t* from = rgba + static_cast<size_t>(dst.y + j) * static_cast<size_t>(pitch) + static_cast<size_t>(dst.x);
        auto* to = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(dst.y + j) * s->pitch) + dst.x;
        int i = 0;
#ifdef __SSE2__
        // the alpha byte is 0 or 255: its top bit, spread, picks the pixel
        for (; i + 4 <= dst.w; i += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
            const __m128i keep = _mm_srai_epi32(v, 31);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_or_si128(_mm_and_si128(keep, v), _mm_andnot_si128(keep, d)));
        }
#endif
        for (; i < dst.w; ++i)
            if (from[i] >> 24) to[i] = from[i];
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}
}  // namespace

void Graphics::DrawPixels(const uint32_t* rgba, int pitch, int x, int y, int w, int h, bool opaqueOrClear) {
    auto& g = G();
    if (!g.r || w <= 0 || h <= 0) return;
    // packed as r | g << 8 | b << 16 | a << 24: the surface's own order when it is ABGR8888
    const SDL_Rect box{0, 0, w, h}, dst{x, y, w, h};
    const SDL_Rect drawable = Drawable(g);
    SDL_Rect shown;
    const bool here = opaqueOrClear && g.surface && g.surface->format->format == SDL_PIXELFORMAT_ABGR8888 &&
                      SDL_IntersectRect(&dst, &drawable, &shown) && SDL_RectEquals(&shown, &dst);
    // the texture SDL copies from; a copy made here still records it, for the reference
    if ((!here || sdlRecorder) && (!g.pixels || g.pixelsW < w || g.pixelsH < h)) {
        if (g.pixels) SDL_DestroyTexture(g.pixels);
        // grown to the target's size at once, so a box that grows frame by frame does not remake it
        g.pixelsW = std::max(w, g.w);
        g.pixelsH = std::max(h, g.h);
        g.pixels = SDL_CreateTexture(g.r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, g.pixelsW, g.pixelsH);
        if (!g.pixels) return;
        SDL_SetTextureBlendMode(g.pixels, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(g.pixels, SDL_ScaleModeNearest);
    }
    if (here) {
        OpaqueCopy(g, rgba, pitch, dst);
    } else {
        SDL_UpdateTexture(g.pixels, &box, rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x),
                          pitch * 4);
        SDL_RenderCopy(g.r, g.pixels, &box, &dst);
    }
    if (sdlRecorder) {
        Record(SdlCall::Kind::Pixels, g.pixels, &box, &dst, {255, 255, 255, 255}, true);
        auto& px = sdlRecorder->back().pixels;
        for (int row = 0; row < h; ++row) {
            const uint32_t* from = rgba + static_cast<size_t>(y + row) * static_cast<size_t>(pitch) + static_cast<size_t>(x);
            px.insert(px.end(), from, from + w);
        }
    }
    ++drawCalls;
}

void Graphics::BeginFrame() {
    auto& g = G();
    ++g.frame;
    for (auto it = g.scaled.begin(); it != g.scaled.end();) {
        auto next = std::next(it);
        if (g.frame - it->second.lastFrame > kScaledFrames) DropScaled(g, it);
        it = next;
    }
    while (g.scaledPixels > kScaledBudget && !g.scaled.empty()) {
        auto oldest = g.scaled.begin();
        for (auto it = g.scaled.begin(); it != g.scaled.end(); ++it)
            if (it->second.lastFrame < oldest->second.lastFrame) oldest = it;
        DropScaled(g, oldest);
    }
}

void Graphics::ForgetTexture(Texture2D* t) {
    auto& g = G();
    if (!g.alive) return;
    for (auto it = g.scaled.begin(); it != g.scaled.end();) {
        auto next = std::next(it);
        if (it->first.tex == t) DropScaled(g, it);
        it = next;
    }
    auto it = g.cache.find(t);
    if (it == g.cache.end()) return;
    if (g.r) SDL_DestroyTexture(it->second.tex);
    g.cache.erase(it);
}

void Graphics::ForgetAll() {
    auto& g = G();
    if (g.r) {
        for (auto& [t, e] : g.cache) SDL_DestroyTexture(e.tex);
        for (auto& [k, e] : g.scaled) SDL_DestroyTexture(e.tex);
    }
    if (g.r && g.pixels) SDL_DestroyTexture(g.pixels);
    g.pixels = nullptr;
    if (g.r && g.white) SDL_DestroyTexture(g.white);
    g.white = nullptr;
    g.whiteTried = false;
    g.pixelsW = g.pixelsH = 0;
    g.cache.clear();
    g.scaled.clear();
    g.scaledPixels = 0;
}

}  // namespace engine
