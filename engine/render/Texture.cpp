/*
 * Keeps a picture as rows of Color32 pixels, bottom row first, and fills it from decoded image
 * data. Both loading paths turn an SDL surface into such rows through FromSurface and move them in
 * only on success, so a failed decode leaves no half-filled texture. Pixel writes do not raise the
 * version; callers follow them with Apply.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstring>

#include "engine/render/Graphics.h"
#include "engine/render/ImageFiles.h"

namespace engine {

Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0)) {}

Texture2D::~Texture2D() { Graphics::ForgetTexture(this); }

// Clamps to the nearest edge pixel: on a 4-wide picture x = 9 reads column 3. SetPixel instead
// ignores positions outside the picture.
Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = Color32(c);
}

void Texture2D::SetPixels32(const std::vector<Color32>& px) {
    // The vector must hold exactly width times height pixels; any other size leaves the picture
    // unchanged.
    if (px.size() != pixels_.size()) return;
    pixels_ = px;
}

namespace {
// Copies a surface into bottom-up RGBA rows.
bool FromSurface(SDL_Surface* src, int& w, int& h, std::vector<Color32>& out) {
    if (!src) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return false;
    w = s->w;
    h = s->h;
    out.assign(static_cast<size_t>(w) * h, Color32());
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        // Surface rows run top to bottom, so they are flipped: with h = 3, output row 0 comes from
        // source row 2. Stepping by pitch skips padding at row ends.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(h - 1 - y) * s->pitch;
        std::memcpy(&out[static_cast<size_t>(y) * w], row, static_cast<size_t>(w) * 4);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}
}  // namespace

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = ImageFiles::Load(rw);
    int w = 0, h = 0;
    std::vector<Color32> px;
    bool ok = FromSurface(s, w, h, px);
    if (s) SDL_FreeSurface(s);
    if (!ok) return false;
    width_ = w;
    height_ = h;
    pixels_ = std::move(px);
    Apply();
    return true;
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::string& path) {
    SDL_Surface* s = ImageFiles::Load(path);
    int w = 0, h = 0;
    std::vector<Color32> px;
    bool ok = FromSurface(s, w, h, px);
    if (s) SDL_FreeSurface(s);
    if (!ok) return nullptr;
    auto t = std::make_shared<Texture2D>(w, h);
    t->pixels_ = std::move(px);
    return t;
}

}  // namespace engine
