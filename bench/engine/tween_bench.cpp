// Cost of the tween pass: 1,000 running tweens advanced once per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweening.h"

namespace {

using namespace engine;

constexpr int kTweens = 1000;
constexpr double kFrame = 1.0 / 30;

std::vector<Transform*> Boot(int objects) {
    Log::SetStderrLevel(LogLevel::Warning);
    Runtime::Reset(1);
    tween::Reset();
    std::vector<Transform*> out;
    for (int i = 0; i < objects; ++i) out.push_back(GameObject::Create("o")->transform());
    return out;
}

// Endless yoyo moves: every tween stays running however many frames the benchmark takes.
void StartMoves(const std::vector<Transform*>& ts) {
    for (size_t i = 0; i < ts.size(); ++i)
        DOMove(ts[i], {static_cast<float>(i % 17), 3, 0}, 0.5f + static_cast<float>(i % 7) * 0.1f)
            ->SetLoops(-1, LoopType::Yoyo);
}

// A quarter each of moves, local rotations, scales and two-step sequences.
void StartMixed(const std::vector<Transform*>& ts) {
    for (size_t i = 0; i < ts.size(); ++i) {
        Transform* t = ts[i];
        switch (i % 4) {
            case 0: DOMove(t, {1, 2, 0}, 0.7f)->SetLoops(-1, LoopType::Yoyo); break;
            case 1:
                DOLocalRotate(t, {0, 0, 360}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Incremental);
                break;
            case 2: DOScale(t, 1.5f, 0.4f)->SetEase(Ease::OutBack)->SetLoops(-1, LoopType::Yoyo); break;
            default: {
                auto s = DOTween::Sequence();
                s->Append(DOMoveX(t, 2, 0.3f))->Append(DOMoveY(t, 2, 0.3f))->SetLoops(-1, LoopType::Restart);
            }
        }
    }
}

void SetFrameTime() {
    Time::deltaTime = Time::unscaledDeltaTime = static_cast<float>(kFrame);
}

void BM_TweenPass_1000Moves(benchmark::State& state) {
    auto ts = Boot(kTweens);
    StartMoves(ts);
    SetFrameTime();
    for (auto _ : state) TweenManager::Update();
    state.counters["tweens"] = static_cast<double>(DOTween::TotalPlayingTweens());
    tween::Reset();
}
BENCHMARK(BM_TweenPass_1000Moves)->Unit(benchmark::kMicrosecond);

void BM_TweenPass_1000Mixed(benchmark::State& state) {
    auto ts = Boot(kTweens);
    StartMixed(ts);
    SetFrameTime();
    for (auto _ : state) TweenManager::Update();
    state.counters["tweens"] = static_cast<double>(DOTween::TotalPlayingTweens());
    tween::Reset();
}
BENCHMARK(BM_TweenPass_1000Mixed)->Unit(benchmark::kMicrosecond);

// A whole runtime frame with the same 1,000 objects, without and with their tweens: the
// difference is what the tweens add to a frame.
void BM_Frame_1000Objects(benchmark::State& state) {
    auto ts = Boot(kTweens);
    for (auto _ : state) Runtime::Frame(kFrame);
}
BENCHMARK(BM_Frame_1000Objects)->Unit(benchmark::kMicrosecond);

void BM_Frame_1000ObjectsTweened(benchmark::State& state) {
    auto ts = Boot(kTweens);
    StartMoves(ts);
    for (auto _ : state) Runtime::Frame(kFrame);
    tween::Reset();
}
BENCHMARK(BM_Frame_1000ObjectsTweened)->Unit(benchmark::kMicrosecond);

// The busy scene of the action games: 1,000 updating objects, each with a running tween, and
// 500 live routines, in one frame (the target: 150 microseconds or less).
struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 90 * Time::deltaTime;
        transform()->SetLocalEulerAngles({0, 0, angle});
    }
};
Routine Pulse(Transform* t) {
    for (;;) {
        t->SetLocalScale(t->localScale() * 1.0001f);
        co_await NextFrame{};
    }
}
void BM_Frame_BusyScene(benchmark::State& state) {
    auto ts = Boot(kTweens);
    std::vector<Spinner*> spinners;
    for (Transform* t : ts) spinners.push_back(t->gameObject()->AddComponent<Spinner>());
    for (size_t i = 0; i < 500; ++i) spinners[i]->StartCoroutine(Pulse(spinners[i]->transform()));
    StartMoves(ts);
    Runtime::Frame(kFrame);
    for (auto _ : state) Runtime::Frame(kFrame);
    state.SetLabel("target: <= 150 us");
    tween::Reset();
    Runtime::Reset(1);
}
// several runs, so one burst of load elsewhere on the machine does not decide the figure
BENCHMARK(BM_Frame_BusyScene)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// Making 1,000 tweens and running them to their end in one frame (a burst of short effects).
void BM_Create1000AndComplete(benchmark::State& state) {
    auto ts = Boot(kTweens);
    SetFrameTime();
    for (auto _ : state) {
        for (Transform* t : ts) DOMoveX(t, 1, 0.01f);
        TweenManager::Update();
    }
}
BENCHMARK(BM_Create1000AndComplete)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
