// One drawn frame of every scene of the build at 540 x 960 and at 1080 x 1920 (the default
// window's size doubled, as on a sharp phone) in the software renderer, next to its reference: the
// very SDL calls that frame made (clips, fills, copies of the same cached pictures, triangle
// batches, the 3D scenes' finished depth-buffered pictures uploaded and copied) replayed through
// SDL alone. The see-through fills and faded or tinted copies the runtime blends into the software
// surface itself are replayed as SDL's own blended fills and copies, which cost more: where a frame
// has many, it reads under 1; so are the opaque 3D pictures it copies into the surface itself.
// Frame / DirectSdl is the runtime's cost over the same drawing through SDL; a table of both
// closes the run.
//   The catalogue games: two people, play under way (chess against the computer in a scene of its
// own). The other scenes are started as the program starts one on its own (the first game chosen,
// an online screen's own game; the profile, shop and services the boot places) and played on as
// long: the tournament's progress screen as a two-seat tournament has just been drawn, its end
// screen after a four-game win; the boot on its first frame (played on, it is the home); the home
// also with its shop open. The online screens have no service here: they show what they show
// when it cannot be reached. The ad and consent cards a first start shows are not in these frames.
//   Beside them, one played frame (input, physics, the games' updates, routines and tweens, no
// drawing) of each four-seat arcade game with the computer on every seat but 0; the magnet game on
// a full field.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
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
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/Sdk.h"
#include "framework/sceneflow/SceneConfiguration.h"
#include "hub/catalogue/CatalogueCheck.h"
#include "hub/catalogue/GameInfo.h"
#include "games/action/traffic/TrafficManager.h"
#include "games/arcade/ridozir/RidozirPieces.h"
#include "hub/game/GameManager.h"
#include "hub/home/FirstScene.h"
#include "hub/home/HomeScreen.h"
#include "hub/tournament/TournamentManager.h"

namespace {

using Target = benchsupport::SoftwareTarget;

const int kSizes[][2] = {{540, 960}, {1080, 1920}};

constexpr int kPlayFrames = 150;
constexpr double kStep = 1.0 / 30;

// Whether the stand-in ad networks fill what is asked (they do unless told not to).
void AdFill(bool fill) {
    if (auto* m = dynamic_cast<engine::sdk::AdMediationStandIn*>(&engine::sdk::Sdk::Mediation())) m->SetFill(fill);
    if (auto* n = dynamic_cast<engine::sdk::AdNetworkStandIn*>(&engine::sdk::Sdk::Network())) n->SetFill(fill);
}

// The game scene (`game` played in `mode`) loaded and played on past its count-down, with a turn
// banner up, on a screen of one of the sizes above, then drawn once into the target (its pictures
// made). The play itself is not drawn: the short form in the test suite loads every scene four
// times.
bool LoadGame(const std::string& name, const std::string& game, MultiplayerGames::LevelMode mode, int size, const Target& target) {
    engine::Graphics::SetTarget(nullptr, 0, 0);
    MultiplayerGames::TournamentManager::Reset();
    AdFill(true);
    const bool loaded = benchsupport::LoadAndPlay(name, mode, kPlayFrames, kStep, kSizes[size][0], kSizes[size][1], game);
    engine::Graphics::SetTarget(target.ren, kSizes[size][0], kSizes[size][1], target.surf);
    if (loaded) engine::RenderPipeline::RenderFrame();
    return loaded;
}

const char* const kShop = "HomeScreen.shop";

bool IsGame(const std::string& name) {
    const auto& games = MultiplayerGames::GameInfo::gameNames();
    return std::find(games.begin(), games.end(), name) != games.end();
}

// The game a scene that is no game is started with: an online screen's own (the mode screen
// loads the game's name with "Online" after it), else the catalogue's first, as the program does.
std::string GameOf(const std::string& scene) {
    const std::string online = "Online";
    if (scene.size() > online.size() && scene.compare(scene.size() - online.size(), online.size(), online) == 0) {
        const std::string game = scene.substr(0, scene.size() - online.size());
        if (IsGame(game)) return game;
    }
    const auto& games = MultiplayerGames::GameInfo::gameNames();
    return games.empty() ? std::string() : games.front();
}

// A scene that is no game (or the home with its shop open, kShop) started as the program starts
// it, played on and drawn once as LoadGame does; "" when it went well, else what failed.
std::string LoadOther(const std::string& view, int size, const Target& target) {
    using MultiplayerGames::LevelMode;
    using MultiplayerGames::Player;
    using MultiplayerGames::TournamentManager;
    const std::string name = view == kShop ? Orvex::SceneConfiguration::kDefaultHomeSceneName : view;
    const bool boot = name == MultiplayerGames::FirstScene::kSceneName;
    const bool tournament = name == "TournamentProgress" || name == "TournamentEnd";
    engine::Graphics::SetTarget(nullptr, 0, 0);
    engine::Runtime::Reset(1);
    engine::Screen::Set(kSizes[size][0], kSizes[size][1]);
    TournamentManager::Reset();
    AdFill(false);
    MultiplayerGames::GameManager::ChangeLevelMode(LevelMode::TWO_PLAYER);
    MultiplayerGames::GameManager::ChangeLevelName(GameOf(name));
    // the tournament's own screens lead there: the difficulty screen starts it, a game's result
    // ends it
    if (!engine::SceneManager::LoadNow(tournament ? "TournamentDifficulty" : name)) return "the scene did not load";
    if (!boot) MultiplayerGames::PlaceBootHolders();
    if (name == "TournamentProgress") {
        TournamentManager::SetTournamentMode(LevelMode::TWO_PLAYER);
        TournamentManager::SetDifficulty(MultiplayerGames::AIDifficulty::EASY);
    } else if (name == "TournamentEnd") {
        TournamentManager::tournamentMode = LevelMode::TWO_PLAYER;
        TournamentManager::winners = {Player::PLAYER_1, Player::PLAYER_2, Player::PLAYER_1, Player::PLAYER_1, Player::PLAYER_1};
        TournamentManager::tournamentGameIndex = 4;
        TournamentManager::EndTournament();
    }
    // played on, the boot is the home
    for (int i = 0, n = boot ? 1 : kPlayFrames; i < n; ++i) engine::Runtime::Frame(kStep);
    if (view == kShop) {
        if (!MultiplayerGames::HomeManager::Instances) return "no home to open the shop on";
        MultiplayerGames::HomeManager::Instances->OnClickShopIcon();
        for (int i = 0; i < 30; ++i) engine::Runtime::Frame(kStep);
    }
    if (engine::SceneManager::GetActiveScene().name() != name)
        return "the scene shown is " + engine::SceneManager::GetActiveScene().name() + ", not " + name;
    engine::Graphics::SetTarget(target.ren, kSizes[size][0], kSizes[size][1], target.surf);
    engine::RenderPipeline::RenderFrame();
    return "";
}

// A scene a catalogue game is played in under another name (chess against the computer): the
// game and its mode, else "".
std::pair<std::string, MultiplayerGames::LevelMode> EntryOf(const std::string& scene) {
    using MultiplayerGames::LevelMode;
    for (const std::string& game : MultiplayerGames::GameInfo::gameNames())
        for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER, LevelMode::THREE_PLAYER, LevelMode::FOUR_PLAYER})
            if (game != scene && hub::SceneOfEntry(game, mode) == scene) return {game, mode};
    return {"", LevelMode::TWO_PLAYER};
}

// Any scene, drawn once into the target; "" when it went well.
std::string LoadScene(const std::string& name, int size, const Target& target) {
    if (IsGame(name)) return LoadGame(name, name, MultiplayerGames::LevelMode::TWO_PLAYER, size, target) ? "" : "scene not registered";
    if (const auto [game, mode] = EntryOf(name); !game.empty())
        return LoadGame(name, game, mode, size, target) ? "" : "scene not registered";
    return LoadOther(name, size, target);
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
    if (const std::string why = LoadScene(name, size, target); !why.empty()) {
        state.SkipWithError(why.c_str());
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
    if (const std::string why = LoadScene(name, size, target); !why.empty()) {
        state.SkipWithError(why.c_str());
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

// The console's lines, then every scene's frame beside its reference in one table (the median of
// the repetitions asked for). Counts the cases that failed, so a scene that no longer loads fails
// the run.
class FrameTable : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    int failed = 0;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) {
                ++failed;
                continue;
            }
            if (r.run_type != Run::RT_Iteration) continue;
            const std::string& name = r.run_name.function_name;
            const size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            const std::string kind = name.substr(0, slash), row = name.substr(slash + 1);
            if (kind != "Frame" && kind != "DirectSdl") continue;
            if (!rows_.count(row)) order_.push_back(row);
            (kind == "Frame" ? rows_[row].frame : rows_[row].sdl).push_back(r.GetAdjustedRealTime());
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (order_.empty()) return;
        std::ostream& out = GetOutputStream();
        char line[160];
        std::snprintf(line, sizeof line, "\n%-28s %-10s %9s %9s %7s\n", "scene", "size", "ms", "SDL ms", "ratio");
        out << line;
        for (const std::string& row : order_) {
            const Row& r = rows_[row];
            const size_t cut = row.rfind('/');
            const double f = Median(r.frame), d = Median(r.sdl);
            // a side not run (filtered out) shows as -
            const auto cell = [](double v, const char* format) {
                char c[32];
                if (v > 0) std::snprintf(c, sizeof c, format, v);
                else std::snprintf(c, sizeof c, "-");
                return std::string(c);
            };
            std::snprintf(line, sizeof line, "%-28s %-10s %9s %9s %7s\n", row.substr(0, cut).c_str(), row.substr(cut + 1).c_str(),
                          cell(f, "%.2f").c_str(), cell(d, "%.2f").c_str(), cell(f > 0 && d > 0 ? f / d : 0.0, "%.2f").c_str());
            out << line;
        }
    }

private:
    struct Row {
        std::vector<double> frame, sdl;
    };
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    std::map<std::string, Row> rows_;
    std::vector<std::string> order_;
};

void RegisterFrame(const std::string& name, const std::string& shown) {
    for (int size = 0; size < 2; ++size) {
        const std::string tail = "/" + std::to_string(kSizes[size][0]) + "x" + std::to_string(kSizes[size][1]);
        benchmark::RegisterBenchmark(("Frame/" + shown + tail).c_str(), BM_SceneFrame, name, size)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DirectSdl/" + shown + tail).c_str(), BM_SceneDirectSdl, name, size)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // the table only beside the console's own lines, not in a file format asked for
    bool console = true;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_format=", 0) == 0 && std::string(argv[i]) != "--benchmark_format=console")
            console = false;
    FrameTable table(::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None);
    benchsupport::RunSceneBenchmarks(
        argc, argv,
        [] {
            // consent already given: no consent card over the home
            const std::filesystem::path data = engine::Paths::DataDir();
            std::ofstream(data / "consent.json") << "{\"consent\":false}\n";
            engine::sdk::Sdk::Init(data);
            engine::Runtime::Reset(1);
            for (int i = 0; i < MultiplayerGames::GameInfo::GetGameCount(); ++i) {
                const std::string name = MultiplayerGames::GameInfo::GetGameName(i);
                if (engine::SceneRegistry::Has(name)) RegisterFrame(name, name);
            }
            for (const std::string& name : engine::SceneRegistry::Names()) {
                if (IsGame(name)) continue;
                RegisterFrame(name, name);
                if (name == Orvex::SceneConfiguration::kDefaultHomeSceneName) RegisterFrame(kShop, kShop);
            }
            for (const char* name : {"VarurErar", "Ridozir", "RodarAroz"})
                if (engine::SceneRegistry::Has(name))
                    benchmark::RegisterBenchmark((std::string("PlayFrame/") + name).c_str(), BM_PlayFrame, std::string(name))
                        ->Unit(benchmark::kMicrosecond);
            if (engine::SceneRegistry::Has("GhostAttack"))
                benchmark::RegisterBenchmark("PlayFrame/GhostAttack", BM_GhostAttackFrame)->Unit(benchmark::kMicrosecond);
            if (engine::SceneRegistry::Has("Traffic"))
                benchmark::RegisterBenchmark("PlayFrame/TrafficLargestWave", BM_TrafficLargestWave)->Unit(benchmark::kMicrosecond);
        },
        console ? &table : nullptr);
    return table.failed > 0 ? 1 : 0;
}
