// One drawn frame of each catalogue game (two people, play under way) at 540 x 960 and at
// 1080 x 1920 (the default window's size doubled, as on a sharp phone) in the software renderer, next to its reference: the very SDL calls that frame made (clips, fills, copies of
// the same cached pictures, triangle batches, the 3D scenes' finished depth-buffered pictures
// uploaded and copied) replayed through SDL alone. The see-through fills and faded or tinted
// copies the runtime blends into the software surface itself are replayed as SDL's own blended
// fills and copies, which cost more: where a frame has many, it reads under 1. Frame / DirectSdl
// is the runtime's cost over the same drawing through SDL. The ad and consent cards a first start shows are not in these
// frames. Beside them, one played frame (input, physics, the games' updates, routines and tweens,
// no drawing) of each four-seat arcade game with the computer on every seat but 0; the magnet
// game on a full field.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "hub/catalogue/GameInfo.h"
#include "games/action/traffic/TrafficManager.h"
#include "games/arcade/ridozir/RidozirPieces.h"
#include "hub/game/GameManager.h"

namespace {

using Target = benchsupport::SoftwareTarget;

const int kSizes[][2] = {{540, 960}, {1080, 1920}};

// The scene loaded and played on past its count-down, with a turn banner up, on a screen of one
// of the sizes above, then drawn once into the target (its pictures made). The play itself is not
// drawn: the short form in the test suite loads every scene four times.
bool LoadScene(const std::string& name, int size, const Target& target) {
    engine::Graphics::SetTarget(nullptr, 0, 0);
    const bool loaded =
        benchsupport::LoadAndPlay(name, MultiplayerGames::LevelMode::TWO_PLAYER, 150, 1.0 / 30, kSizes[size][0], kSizes[size][1]);
    engine::Graphics::SetTarget(target.ren, kSizes[size][0], kSizes[size][1], target.surf);
    if (loaded) engine::RenderPipeline::RenderFrame();
    return loaded;
}

// The frame's SDL calls again, through SDL alone.
void Replay(SDL_Renderer* ren, const std::vector<engine::Graphics::SdlCall>& calls) {
    using Kind = engine::Graphics::SdlCall::Kind;
    for (const auto& c : calls) {
        auto rect = [](const int* r) { return SDL_Rect{r[0], r[1], r[2], r[3]}; };
        const SDL_Rect src = rect(c.src), dst = rect(c.dst);
        auto* tex = static_cast<SDL_Texture*>(c.texture);
        switch (c.kind) {
            case Kind::Clip: SDL_RenderSetClipRect(ren, &dst); break;
            case Kind::NoClip: SDL_RenderSetClipRect(ren, nullptr); break;
            case Kind::Fill:
                SDL_SetRenderDrawBlendMode(ren, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(ren, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRect(ren, &dst);
                SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
                break;
            case Kind::Copy:
                SDL_SetTextureColorMod(tex, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(tex, c.color.a);
                SDL_RenderCopy(ren, tex, &src, &dst);
                break;
            case Kind::Geometry:
                SDL_RenderGeometry(ren, tex, reinterpret_cast<const SDL_Vertex*>(c.vertices.data()), static_cast<int>(c.vertices.size()),
                                   c.indices.data(), static_cast<int>(c.indices.size()));
                break;
            case Kind::Pixels:
                SDL_UpdateTexture(tex, &src, c.pixels.data(), c.src[2] * 4);
                SDL_RenderCopy(ren, tex, &src, &dst);
                break;
        }
    }
    SDL_RenderSetClipRect(ren, nullptr);
}

void BM_SceneFrame(benchmark::State& state, const std::string& name, int size) {
    Target target(kSizes[size][0], kSizes[size][1]);
    if (!LoadScene(name, size, target)) {
        state.SkipWithError("scene not registered");
        return;
    }
    for (auto _ : state) {
        engine::RenderPipeline::RenderFrame();
        SDL_RenderFlush(target.ren);
    }
    state.counters["triangles"] = static_cast<double>(engine::Graphics::trianglesDrawn);
    state.counters["draw_calls"] = static_cast<double>(engine::Graphics::drawCalls);
    state.counters["rectangles"] = static_cast<double>(engine::Graphics::rectanglesDrawn);
}

void BM_SceneDirectSdl(benchmark::State& state, const std::string& name, int size) {
    Target target(kSizes[size][0], kSizes[size][1]);
    if (!LoadScene(name, size, target)) {
        state.SkipWithError("scene not registered");
        return;
    }
    std::vector<engine::Graphics::SdlCall> calls;
    engine::Graphics::sdlRecorder = &calls;
    engine::RenderPipeline::RenderFrame();
    engine::Graphics::sdlRecorder = nullptr;
    for (auto _ : state) {
        Replay(target.ren, calls);
        SDL_RenderFlush(target.ren);
    }
    state.counters["sdl_calls"] = static_cast<double>(calls.size());
    state.SetLabel("reference: the frame's drawing replayed through SDL alone, its own blends too");
}

// The arcade game with one person, well into play.
void LoadArcadeScene(const std::string& name) {
    engine::Runtime::Reset(1);
    MultiplayerGames::GameManager::ChangeLevelMode(MultiplayerGames::LevelMode::VS_COMPUTER);
    MultiplayerGames::GameManager::ChangeLevelName(name);
    engine::SceneManager::LoadNow(name);
    for (int i = 0; i < 30 * 8; ++i) engine::Runtime::Frame(1.0 / 30);
    if (auto* field = BriskoGames::Ridozir::GameControlRidozir::instance.get())
        while (field->itemNumber < 30) field->SpawnItem();
}

void BM_PlayFrame(benchmark::State& state, const std::string& name) {
    LoadArcadeScene(name);
    int frames = 0;
    for (auto _ : state) {
        engine::Runtime::Frame(1.0 / 30);
        // a finished game starts again, so every frame measured is one of play
        if (++frames % (30 * 30) == 0 || MultiplayerGames::GameManager::lastResult()) {
            state.PauseTiming();
            LoadArcadeScene(name);
            state.ResumeTiming();
        }
    }
}

// Ghost attack, its five figures running; a game soon over plays on (the ghosts chase on), so it
// is not restarted.
void BM_GhostAttackFrame(benchmark::State& state) {
    LoadArcadeScene("GhostAttack");
    for (auto _ : state) engine::Runtime::Frame(1.0 / 30);
}

// Traffic with its largest wave on the road (a car on every spawn point), four figures.
void BM_TrafficLargestWave(benchmark::State& state) {
    LoadArcadeScene("Traffic");
    auto* m = MultiplayerGames::TrafficManager::Instances.get();
    if (!m) {
        state.SkipWithError("scene not registered");
        return;
    }
    const auto onRoad = [m] {
        int n = 0;
        for (int i = 0; i < m->transform()->childCount(); ++i)
            if (m->transform()->GetChild(i)->gameObject()->GetComponent<MultiplayerGames::CarTrafficManager>()) ++n;
        return n;
    };
    int cars = 0;
    for (auto _ : state) {
        if (onRoad() == 0) {
            state.PauseTiming();
            m->isShowResult = false;  // a finished game still places the measured wave
            m->HandleRandomSpawnCar(4 * MultiplayerGames::TrafficRules::kPointsPerEdge);
            cars = std::max(cars, onRoad());
            state.ResumeTiming();
        }
        engine::Runtime::Frame(1.0 / 30);
    }
    state.counters["cars"] = cars;
}

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::RunSceneBenchmarks(argc, argv, [] {
        engine::Runtime::Reset(1);
        for (int i = 0; i < MultiplayerGames::GameInfo::GetGameCount(); ++i) {
            const std::string name = MultiplayerGames::GameInfo::GetGameName(i);
            if (!engine::SceneRegistry::Has(name)) continue;
            for (int size = 0; size < 2; ++size) {
                const std::string tail = "/" + std::to_string(kSizes[size][0]) + "x" + std::to_string(kSizes[size][1]);
                benchmark::RegisterBenchmark(("Frame/" + name + tail).c_str(), BM_SceneFrame, name, size)->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(("DirectSdl/" + name + tail).c_str(), BM_SceneDirectSdl, name, size)
                    ->Unit(benchmark::kMillisecond);
            }
        }
        for (const char* name : {"VarurErar", "Ridozir", "RodarAroz"})
            if (engine::SceneRegistry::Has(name))
                benchmark::RegisterBenchmark((std::string("PlayFrame/") + name).c_str(), BM_PlayFrame, std::string(name))
                    ->Unit(benchmark::kMicrosecond);
        if (engine::SceneRegistry::Has("GhostAttack"))
            benchmark::RegisterBenchmark("PlayFrame/GhostAttack", BM_GhostAttackFrame)->Unit(benchmark::kMicrosecond);
        if (engine::SceneRegistry::Has("Traffic"))
            benchmark::RegisterBenchmark("PlayFrame/TrafficLargestWave", BM_TrafficLargestWave)->Unit(benchmark::kMicrosecond);
    });
}
