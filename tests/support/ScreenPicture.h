#pragma once
// One frame of the running scene drawn by the software renderer into memory, for tests that
// look at what a player sees (screen pixels, y up, as touches are given).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"

namespace testsupport {

struct ScreenRect {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;  // inclusive pixels, y up
};

class ScreenPicture {
public:
    // Draws the scene as it stands now, at the screen's size.
    static ScreenPicture Take() {
        ScreenPicture p;
        p.w_ = engine::Screen::width;
        p.h_ = engine::Screen::height;
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, p.w_, p.h_, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surf);
        engine::Graphics::SetTarget(ren, p.w_, p.h_, surf);
        engine::RenderPipeline::Install();
        engine::RenderPipeline::RenderFrame();
        engine::Graphics::SetTarget(nullptr, 0, 0);
        // whole rows at a time, the lowest first: a pixel at a time was most of a picture's cost
        const size_t rowBytes = static_cast<size_t>(p.w_) * 4;
        p.bytes_.resize(rowBytes * static_cast<size_t>(p.h_));
        for (int y = 0; y < p.h_; ++y)
            std::memcpy(p.bytes_.data() + static_cast<size_t>(p.h_ - 1 - y) * rowBytes,
                        static_cast<const uint8_t*>(surf->pixels) + static_cast<ptrdiff_t>(y) * surf->pitch, rowBytes);
        SDL_DestroyRenderer(ren);
        SDL_FreeSurface(surf);
        return p;
    }

    // The screen rectangle covering the world box [lo, hi] as the main camera shows it, clipped.
    static ScreenRect RectOfWorld(engine::Vector3 lo, engine::Vector3 hi) {
        const engine::Vector2 a = engine::Camera::MainWorldToScreen(lo);
        const engine::Vector2 b = engine::Camera::MainWorldToScreen(hi);
        ScreenRect r{static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
                     static_cast<int>(std::ceil(std::max(a.x, b.x))), static_cast<int>(std::ceil(std::max(a.y, b.y)))};
        r.minX = std::max(r.minX, 0);
        r.minY = std::max(r.minY, 0);
        r.maxX = std::min(r.maxX, engine::Screen::width - 1);
        r.maxY = std::min(r.maxY, engine::Screen::height - 1);
        return r;
    }

    // The screen rectangle inside four screen-space corners (a screen canvas's world corners), shrunk by `inset` pixels.
    static ScreenRect RectOfCorners(const engine::Vector3 (&c)[4], int inset = 0) {
        float lx = c[0].x, hx = c[0].x, ly = c[0].y, hy = c[0].y;
        for (const auto& v : c) {
            lx = std::min(lx, v.x);
            hx = std::max(hx, v.x);
            ly = std::min(ly, v.y);
            hy = std::max(hy, v.y);
        }
        return {static_cast<int>(lx) + inset, static_cast<int>(ly) + inset, static_cast<int>(hx) - inset,
                static_cast<int>(hy) - inset};
    }

    int width() const { return w_; }
    int height() const { return h_; }
    engine::Color32 At(int x, int yUp) const {
        const uint8_t* px = bytes_.data() + static_cast<size_t>(yUp * w_ + x) * 4;
        return {px[0], px[1], px[2], px[3]};
    }

    // Pixels inside `r` that differ from `other`'s by more than `tolerance` in some channel.
    int Differences(const ScreenPicture& other, ScreenRect r, int tolerance = 2) const {
        int n = 0;
        for (int y = r.minY; y <= r.maxY; ++y)
            for (int x = r.minX; x <= r.maxX; ++x) n += Far(At(x, y), other.At(x, y), tolerance) ? 1 : 0;
        return n;
    }
    // The share of pixels inside `r` that differ from `c` by more than `tolerance`.
    double ShareUnlike(engine::Color32 c, ScreenRect r, int tolerance) const {
        int n = 0, all = 0;
        for (int y = r.minY; y <= r.maxY; ++y)
            for (int x = r.minX; x <= r.maxX; ++x, ++all) n += Far(At(x, y), c, tolerance) ? 1 : 0;
        return all ? static_cast<double>(n) / all : 0;
    }

private:
    static bool Far(engine::Color32 a, engine::Color32 b, int t) {
        return std::abs(a.r - b.r) > t || std::abs(a.g - b.g) > t || std::abs(a.b - b.b) > t;
    }
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> bytes_;  // RGBA, rows from the bottom
};

}  // namespace testsupport
