// Frame cost of a 2D scene drawn headless: 2,000 sprites and 200 UI elements into a software surface.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

// Measures the processor cost of a full runtime frame that draws into an SDL surface in memory,
// with no window. The target and both install calls come before the scene is built; one frame then
// runs untimed, the loop times identical frames, and teardown undoes the setup by hand.
static void BM_Frame2000Sprites200Ui(benchmark::State& state) {
    Runtime::Reset(1);
    const int W = 540, H = 960;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surf);
    Screen::Set(W, H);
    Graphics::SetTarget(ren, W, H, surf);
    RenderPipeline::Install();
    UISystem::Install();
    GameObject* cg = GameObject::Create("Cam");
    cg->SetTag("MainCamera");
    cg->transform()->SetPosition({0, 0, -10});
    cg->AddComponent<Camera>();
    const ShapeKind kinds[] = {ShapeKind::Circle, ShapeKind::Star, ShapeKind::RoundedRectangle, ShapeKind::Triangle};
    for (int i = 0; i < 2000; ++i) {
        GameObject* g = GameObject::Create("S");
        // 50 columns by 40 rows: x runs from -2.8 to 2.835 and y from -4.8 to 4.56.
        g->transform()->SetPosition({-2.8f + (i % 50) * 0.115f, -4.8f + (i / 50) * 0.24f, 0});
        g->transform()->SetLocalScale({0.2f, 0.2f, 1});
        auto* sr = g->AddComponent<SpriteRenderer>();
        // As 4 divides 36, each hue always meets the same shape: 36 distinct pairs, not 144.
        sr->sprite = Sprites::Shape(kinds[i % 4], Color::HSVToRGB((i % 36) / 36.f, 0.6f, 0.9f));
        sr->sortingOrder = i % 7;
    }
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 200; ++i) {
        GameObject* g = GameObject::CreateWith<RectTransform>("U", canvas->transform());
        auto* rt = static_cast<RectTransform*>(g->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({50, 24});
        // Columns are 52 apart for a width of 50, leaving gaps of 2; the last element sits at
        // (498, 885).
        rt->SetAnchoredPosition({30.f + (i % 10) * 52, 30.f + (i / 10) * 45});
        if (i % 2) g->AddComponent<Image>()->color = Color(1, 1, 1, 0.5f);
        else {
            auto* t = g->AddComponent<Text>();
            t->text = "Item " + std::to_string(i);
            t->fontSize = 12;
        }
    }
    Runtime::Frame(1.0 / 30);
    long long tris = 0;
    for (auto _ : state) {
        Runtime::Frame(1.0 / 30);
        // Read after each frame, so the counter reports the last timed one.
        tris = Graphics::trianglesDrawn;
    }
    state.counters["triangles"] = static_cast<double>(tris);
    // Objects go while the target is still set, then the target is detached before its renderer is
    // destroyed. The surface goes last because the software renderer draws into it without owning
    // it.
    World::Get().DestroyAll();
    Graphics::SetTarget(nullptr, 0, 0);
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surf);
}
BENCHMARK(BM_Frame2000Sprites200Ui)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
