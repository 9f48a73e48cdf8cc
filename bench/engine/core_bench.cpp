// One frame of a scene with 1,000 updating objects and 500 live routines.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// Times whole runtime frames over one scene: BM_Frame builds the objects, then each Runtime::Frame
// runs the Spinner updates and the Pulse routines, which turn and scale transforms.
struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 90 * Time::deltaTime;
        transform()->SetLocalEulerAngles({0, 0, angle});
    }
};

Routine Pulse(Transform* t) {
    for (;;) {
        // The factor compounds: 1,000 resumes leave the scale about 1.105 times its start.
        t->SetLocalScale(t->localScale() * 1.0001f);
        co_await NextFrame{};
    }
}

void BM_Frame(benchmark::State& state) {
    Runtime::Reset(1);
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 1000; ++i) spinners.push_back(GameObject::Create("o")->AddComponent<Spinner>());
    // Objects 0 to 499 carry a routine besides their update.
    for (int i = 0; i < 500; ++i) spinners[static_cast<size_t>(i)]->StartCoroutine(Pulse(spinners[static_cast<size_t>(i)]->transform()));
    // Untimed, so first-frame work stays out of the loop.
    Runtime::Frame(1.0 / 30);
    for (auto _ : state) Runtime::Frame(1.0 / 30);
    Runtime::Reset(1);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
