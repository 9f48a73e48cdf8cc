#pragma once
// A game scene played headless and drawn every frame by the software renderer into a picture of
// its own, for frame benchmarks that count the drawing too.
#include <SDL.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "hub/game/GameManager.h"

namespace benchsupport {

class DrawnScene {
public:
    DrawnScene(int width, int height) : w_(width), h_(height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~DrawnScene() {
        engine::Graphics::SetTarget(nullptr, 0, 0);
        engine::Runtime::Reset(1);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    DrawnScene(const DrawnScene&) = delete;
    DrawnScene& operator=(const DrawnScene&) = delete;

    // The scene loaded in `mode` on a fresh runtime, drawn from now on; "" when it went well, else
    // what failed.
    std::string Load(const std::string& scene, MultiplayerGames::LevelMode mode) {
        if (!renderer_) return "no software renderer";
        engine::Runtime::Reset(1);
        engine::Screen::Set(w_, h_);
        engine::RenderPipeline::Install();
        engine::Graphics::SetTarget(renderer_, w_, h_);
        MultiplayerGames::GameManager::ChangeLevelMode(mode);
        MultiplayerGames::GameManager::ChangeLevelName(scene);
        if (!engine::SceneManager::LoadNow(scene)) return "the scene " + scene + " did not load";
        return "";
    }

private:
    int w_, h_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace benchsupport
