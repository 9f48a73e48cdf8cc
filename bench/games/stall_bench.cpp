// The frames a person feels as a hitch, in the software renderer at 540 x 960: each frame is one
// played step and its drawing. The longest frame of a game-over dialog's build, of a scene switch
// from the home screen into each catalogue game (the first switch into it of the process, as after
// a start), and the cost a frame pays for each overlay card over a played board (OverlayFrame/none
// is the same board bare: the reference the others are read against), with the longest frame of
// bringing the card up and its first second on the screen (opening_worst_ms).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/games/SceneBenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/Sdk.h"
#include "framework/sceneflow/SceneConfiguration.h"
#include "framework/sceneflow/SceneManager.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/GameOverDialog.h"
#include "services/ads/AdCardLayer.h"
#include "services/consent/GDPRScript.h"

namespace {

using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
constexpr double kStep = 1.0 / 30;

// One frame as the window runs it; its wall time in seconds.
double TimedFrame(SDL_Renderer* ren) {
    const auto t0 = std::chrono::steady_clock::now();
    engine::Runtime::Frame(kStep);  // draws too
    SDL_RenderFlush(ren);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A two-player board well into play, declared, until its dialog has been up for two seconds.
void BM_GameOverDialog(benchmark::State& state) {
    benchsupport::SoftwareTarget target;
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        benchsupport::LoadAndPlay("Reversi", LevelMode::TWO_PLAYER, 150);
        engine::RenderPipeline::RenderFrame();
        state.ResumeTiming();
        GameManager::DeclareGamesWinner(MultiplayerGames::Player::PLAYER_1, 40, 24, 0, 0, 0, false);
        double longest = 0;
        int after = 0;
        for (int i = 0; i < 300 && after < 60; ++i) {
            longest = std::max(longest, TimedFrame(target.ren));
            if (MultiplayerGames::GameOverDialog::Instance) ++after;
        }
        if (!MultiplayerGames::GameOverDialog::Instance) {
            state.SkipWithError("no dialog");
            return;
        }
        worst = std::max(worst, longest);
        state.SetIterationTime(longest);
    }
    state.counters["worst_ms"] = worst * 1e3;
}

// Home screen, then the mode screen's way into the game: behind the loading curtain, until the
// game has drawn a second of frames.
void BM_SceneSwitch(benchmark::State& state, const std::string& name) {
    benchsupport::SoftwareTarget target;
    for (auto _ : state) {
        state.PauseTiming();
        benchsupport::LoadAndPlay(Orvex::SceneConfiguration::Str_HomeSceneName(), LevelMode::TWO_PLAYER, 60);
        engine::RenderPipeline::RenderFrame();
        GameManager::ChangeLevelName(name);
        state.ResumeTiming();
        Orvex::SceneManager::LoadScene(name, true, true, 0, Orvex::SceneManager::kDefault, Orvex::SceneManager::kDefault,
                                       0.5f);
        double longest = 0;
        int after = 0;
        for (int i = 0; i < 600 && after < 30; ++i) {
            const double ft = TimedFrame(target.ren);
            longest = std::max(longest, ft);
            if (engine::SceneManager::GetActiveScene().name() == name) ++after;
        }
        if (after == 0) {
            state.SkipWithError("the game never came");
            return;
        }
        state.SetIterationTime(longest);
    }
}

enum class Overlay { None, Consent, Interstitial, Banner };

// Brings the card up, frame by frame; `longest` is the longest of those frames.
bool Raise(Overlay overlay, SDL_Renderer* ren, double& longest) {
    auto& mediation = engine::sdk::Sdk::Mediation();
    auto step = [&] { longest = std::max(longest, TimedFrame(ren)); };
    switch (overlay) {
        case Overlay::None: return true;
        case Overlay::Consent: {
            auto& consent = dynamic_cast<engine::sdk::ConsentStandIn&>(engine::sdk::Sdk::Consent());
            consent.SetInEea(true);
            consent.Reset();
            engine::GameObject::Create("Consent")->AddComponent<GDPRScript>();
            for (int i = 0; i < 300 && !consent.FormShowing(); ++i) step();
            return consent.FormShowing();
        }
        case Overlay::Interstitial: {
            const auto kind = engine::sdk::AdKind::Interstitial;
            mediation.Initialize();
            mediation.Load(kind, "bench-interstitial");
            for (int i = 0; i < 300 && !mediation.IsReady(kind, "bench-interstitial"); ++i) step();
            mediation.Show(kind, "bench-interstitial");
            for (int i = 0; i < 30 && !Orvex::AdCardLayer::CardUp(); ++i) step();
            return Orvex::AdCardLayer::CardUp();
        }
        case Overlay::Banner:
            mediation.Initialize();
            mediation.CreateView(engine::sdk::AdKind::Banner, "bench-banner", engine::sdk::AdViewPosition::BottomCenter);
            mediation.ShowView("bench-banner");
            return true;
    }
    return false;
}

void BM_OverlayFrame(benchmark::State& state, Overlay overlay) {
    benchsupport::SoftwareTarget target;
    benchsupport::LoadAndPlay("Reversi", LevelMode::TWO_PLAYER, 150);
    if (auto* m = dynamic_cast<engine::sdk::AdMediationStandIn*>(&engine::sdk::Sdk::Mediation())) m->SetFill(true);
    double opening = 0;
    if (!Raise(overlay, target.ren, opening)) {
        state.SkipWithError("the overlay never came up");
        return;
    }
    // every case on a board as far into play; the card's first frames count to its opening
    for (int i = 0; i < 30; ++i) opening = std::max(opening, TimedFrame(target.ren));
    engine::RenderPipeline::RenderFrame();  // its labels drawn once, as in a running game
    for (auto _ : state) {
        engine::RenderPipeline::RenderFrame();
        SDL_RenderFlush(target.ren);
    }
    // over every run of the case: the first, which draws the card's pictures, is the one that counts
    static double worstOpening[4] = {};
    double& worst = worstOpening[static_cast<int>(overlay)];
    worst = std::max(worst, opening);
    state.counters["opening_worst_ms"] = worst * 1e3;
    state.counters["draw_calls"] = static_cast<double>(engine::Graphics::drawCalls);
    state.counters["triangles"] = static_cast<double>(engine::Graphics::trianglesDrawn);
    state.counters["rectangles"] = static_cast<double>(engine::Graphics::rectanglesDrawn);
    // the form answered while its script lives: the next run of the case (the library runs each
    // more than once) would otherwise find it still showing and never show its own
    if (overlay == Overlay::Consent) {
        dynamic_cast<engine::sdk::ConsentStandIn&>(engine::sdk::Sdk::Consent()).AnswerForm(false);
        for (int i = 0; i < 5; ++i) engine::Runtime::Frame(kStep);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::RunSceneBenchmarks(argc, argv, [] {
        engine::sdk::Sdk::Init(engine::Paths::DataDir());
        Orvex::AdCardLayer::Install();
        benchmark::RegisterBenchmark("BM_GameOverDialog", BM_GameOverDialog)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
        engine::Runtime::Reset(1);
        for (int i = 0; i < MultiplayerGames::GameInfo::GetGameCount(); ++i) {
            const std::string name = MultiplayerGames::GameInfo::GetGameName(i);
            if (!engine::SceneRegistry::Has(name)) continue;
            // once: the first switch into a game is the one that draws its pictures
            benchmark::RegisterBenchmark(("BM_SceneSwitch/" + name).c_str(), BM_SceneSwitch, name)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
        }
        for (auto [label, overlay] : {std::pair{"none", Overlay::None}, std::pair{"consent", Overlay::Consent},
                                      std::pair{"interstitial", Overlay::Interstitial},
                                      std::pair{"banner", Overlay::Banner}})
            benchmark::RegisterBenchmark((std::string("BM_OverlayFrame/") + label).c_str(), BM_OverlayFrame, overlay)
                ->Unit(benchmark::kMillisecond);
    });
}
