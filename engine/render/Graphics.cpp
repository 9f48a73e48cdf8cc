#include "engine/render/Graphics.h"

#include <SDL.h>

#include <unordered_map>
#include <vector>

namespace engine {
namespace {
struct GState {
    SDL_Renderer* r = nullptr;
    int w = 0, h = 0;
    struct Entry { SDL_Texture* tex; unsigned long long version; };
    std::unordered_map<Texture2D*, Entry> cache;
    std::vector<SDL_Vertex> verts;
    bool alive = true;
};
// Never destroyed: a texture held by a static cache can still take itself out while statics go.
// Past the guard (the end of the program) it no longer calls SDL.
GState& G() {
    static auto* g = new GState;
    return *g;
}
struct Guard {
    ~Guard() { G().alive = false; }
} g_guard;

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
    }
    // stored bottom-up; SDL wants top-down rows
    std::vector<Color32> flipped(t->GetPixels32().size());
    const auto& px = t->GetPixels32();
    for (int y = 0; y < t->height(); ++y)
        std::copy_n(&px[static_cast<size_t>(y) * t->width()], t->width(), &flipped[static_cast<size_t>(t->height() - 1 - y) * t->width()]);
    SDL_UpdateTexture(tex, nullptr, flipped.data(), t->width() * 4);
    g.cache[t] = {tex, t->version()};
    return tex;
}
}  // namespace

void Graphics::SetTarget(void* r, int w, int h) {
    auto& g = G();
    if (g.r != r) ForgetAll();
    g.r = static_cast<SDL_Renderer*>(r);
    g.w = w;
    g.h = h;
    if (g.r) SDL_SetRenderDrawBlendMode(g.r, SDL_BLENDMODE_BLEND);
}
void* Graphics::Target() { return G().r; }
bool Graphics::HasTarget() { return G().r != nullptr; }
int Graphics::targetWidth() { return G().w; }
int Graphics::targetHeight() { return G().h; }

void Graphics::Clear(Rect pr, Color c) {
    auto& g = G();
    if (!g.r) return;
    Color32 k(c);
    SDL_SetRenderDrawColor(g.r, k.r, k.g, k.b, 255);
    SDL_Rect rr{static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(g.h - pr.y - pr.height)),
                static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
    SDL_RenderFillRect(g.r, &rr);
}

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
    SDL_RenderGeometry(g.r, st, g.verts.data(), count, idx, ni);
    ++drawCalls;
    trianglesDrawn += (idx ? ni : count) / 3;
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
    if (!r) {
        SDL_RenderSetClipRect(g.r, nullptr);
        return;
    }
    SDL_Rect rr{static_cast<int>(std::floor(r->x)), static_cast<int>(std::floor(g.h - r->y - r->height)),
                static_cast<int>(std::ceil(r->width)), static_cast<int>(std::ceil(r->height))};
    SDL_RenderSetClipRect(g.r, &rr);
}

void Graphics::ForgetTexture(Texture2D* t) {
    auto& g = G();
    if (!g.alive) return;
    auto it = g.cache.find(t);
    if (it == g.cache.end()) return;
    if (g.r) SDL_DestroyTexture(it->second.tex);
    g.cache.erase(it);
}

void Graphics::ForgetAll() {
    auto& g = G();
    if (g.r)
        for (auto& [t, e] : g.cache) SDL_DestroyTexture(e.tex);
    g.cache.clear();
}

}  // namespace engine
