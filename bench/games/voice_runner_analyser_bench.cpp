// The voice runner's level analyser reads 1024 samples and their spectrum every frame, on the
// main thread: its share of a frame must stay small (the target is under 0.2 ms). Measured on a
// scripted 440 Hz tone in the scene, with the whole frame beside it for scale.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/games/SceneBenchMain.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "games/reflex/voice_runner/MicInput.h"
#include "hub/game/GameManager.h"

namespace {

bool LoadWithATone() {
    engine::Runtime::Reset(1);
    engine::Screen::Set(540, 960);
    engine::Microphone::SetScriptedSource({.signal = engine::Microphone::Tone(440, 0.2f)});
    MultiplayerGames::GameManager::ChangeLevelMode(MultiplayerGames::LevelMode::TWO_PLAYER);
    MultiplayerGames::GameManager::ChangeLevelName("VoiceRunner");
    if (!engine::SceneManager::LoadNow("VoiceRunner")) return false;
    for (int i = 0; i < 240; ++i) engine::Runtime::Frame(1.0 / 60);
    return VoiceRunner::AudioVisualizer::_instance && VoiceRunner::AudioVisualizer::_instance->dbValue > -10;
}

void BM_VoiceRunnerAnalyser(benchmark::State& state) {
    if (!LoadWithATone()) {
        state.SkipWithError("the voice runner did not hear its tone");
        return;
    }
    VoiceRunner::AudioVisualizer* a = VoiceRunner::AudioVisualizer::_instance.get();
    for (auto _ : state) {
        a->AnalyzeSound();
        benchmark::DoNotOptimize(a->pitchValue);
    }
}

void BM_VoiceRunnerFrame(benchmark::State& state) {
    if (!LoadWithATone()) {
        state.SkipWithError("the voice runner did not hear its tone");
        return;
    }
    for (auto _ : state) engine::Runtime::Frame(1.0 / 60);
}

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::RunSceneBenchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("BM_VoiceRunnerAnalyser", BM_VoiceRunnerAnalyser)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_VoiceRunnerFrame", BM_VoiceRunnerFrame)->Unit(benchmark::kMillisecond);
    });
}
