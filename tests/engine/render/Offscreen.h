#pragma once
// Renders the scene into a small software surface so tests can read pixels back (y up).
#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"

namespace rendertest {

struct Offscreen {
    SDL_Surface* surf;
    SDL_Renderer* ren;
    Offscreen(int w, int h) {
        surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ren = SDL_CreateSoftwareRenderer(surf);
        engine::Screen::Set(w, h);
        engine::Graphics::SetTarget(ren, w, h, surf);
        engine::RenderPipeline::Install();
    }
    ~Offscreen() {
        engine::Graphics::SetTarget(nullptr, 0, 0);
        SDL_DestroyRenderer(ren);
        SDL_FreeSurface(surf);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    engine::Color32 At(int x, int yUp) const {
        const uint8_t* p = static_cast<const uint8_t*>(surf->pixels) + (surf->h - 1 - yUp) * surf->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// A main camera at z = -10 looking along +z on a black background.
inline engine::Camera* MainCamera(bool orthographic = true) {
    engine::GameObject* g = engine::GameObject::Create("Cam");
    g->SetTag("MainCamera");
    g->transform()->SetPosition({0, 0, -10});
    auto* c = g->AddComponent<engine::Camera>();
    c->orthographic = orthographic;
    c->backgroundColor = engine::Color::black();
    return c;
}

}  // namespace rendertest
