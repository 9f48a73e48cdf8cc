#include "engine/core/Runtime.h"

#include <algorithm>
#include <map>

#include "engine/core/GameHold.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

bool Runtime::quitRequested = false;
int Runtime::maxFixedStepsPerFrame = 8;

namespace {
struct Hook {
    int id;
    int order;
    std::function<void()> fn;
};
std::map<Phase, std::vector<Hook>>& Hooks() {
    static std::map<Phase, std::vector<Hook>> h;
    return h;
}
int g_nextHook = 1;
double g_fixedAccumulator = 0;

std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> h;
    return h;
}

std::vector<std::function<void()>>& ShutdownHooks() {
    static std::vector<std::function<void()>> h;
    return h;
}

void RunHooks(Phase p) {
    auto it = Hooks().find(p);
    if (it == Hooks().end()) return;
    auto copy = it->second;
    for (auto& h : copy) {
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("A runtime hook failed: ") + e.what());
        }
    }
}
}  // namespace

int Runtime::AddHook(Phase phase, std::function<void()> fn, int order) {
    auto& v = Hooks()[phase];
    int id = g_nextHook++;
    v.push_back({id, order, std::move(fn)});
    std::stable_sort(v.begin(), v.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
    return id;
}

void Runtime::RemoveHook(int id) {
    for (auto& [p, v] : Hooks()) v.erase(std::remove_if(v.begin(), v.end(), [id](const Hook& h) { return h.id == id; }), v.end());
}

void Runtime::Frame(double realSeconds) {
    World& w = World::Get();
    Time::realtimeSinceStartup += realSeconds;
    float dt = static_cast<float>(std::min<double>(realSeconds, Time::maximumDeltaTime));
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime += dt;
    Time::deltaTime = dt * Time::timeScale;
    double frameStartTime = Time::time;
    Time::time += Time::deltaTime;
    ++Time::frameCount;
    GameHold::Advance(realSeconds);

    RunHooks(Phase::Input);
    MainThread::Drain();
    w.ProcessStarts();

    // fixed steps catch up with scaled time
    g_fixedAccumulator += Time::deltaTime;
    int steps = 0;
    double endTime = Time::time;
    float frameDelta = Time::deltaTime;
    while (g_fixedAccumulator + 1e-9 >= Time::fixedDeltaTime && steps < maxFixedStepsPerFrame) {
        g_fixedAccumulator -= Time::fixedDeltaTime;
        ++steps;
        Time::inFixedTimeStep = true;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::time = std::min(endTime, frameStartTime + Time::fixedDeltaTime * steps);
        w.FixedUpdateAll();
        RunHooks(Phase::FixedStep);
        RunHooks(Phase::AfterFixed);
        Routines::Tick(WaitKind::FixedStep);
        Time::inFixedTimeStep = false;
    }
    if (steps == maxFixedStepsPerFrame) g_fixedAccumulator = std::min<double>(g_fixedAccumulator, Time::fixedDeltaTime);
    Time::time = endTime;
    Time::deltaTime = frameDelta;

    w.ProcessStarts();
    w.UpdateAll();
    Routines::Tick(WaitKind::NextFrame);
    RunHooks(Phase::Tweens);
    RunHooks(Phase::PreLateUpdate);
    w.LateUpdateAll();
    RunHooks(Phase::Layout);
    RunHooks(Phase::Render);
    Routines::Tick(WaitKind::EndOfFrame);
    RunHooks(Phase::EndOfFrame);
    w.ProcessDestroys();
    SceneManager::AdvanceAsync();
    if (SceneManager::ProcessPending()) {
        // the new screen starts and is laid out before its first frame hands out the pointers,
        // so a tap in that frame reaches what it shows
        w.ProcessStarts();
        RunHooks(Phase::SceneSwitched);
    }
}

void Runtime::Reset(unsigned seed) {
    World::Get().DestroyAll();
    SceneManager::CancelPending();
    Time::deltaTime = Time::unscaledDeltaTime = 0;
    Time::time = Time::unscaledTime = Time::realtimeSinceStartup = Time::fixedTime = 0;
    Time::timeScale = 1;
    GameHold::Reset();
    Time::frameCount = 0;
    Time::fixedDeltaTime = 0.02f;
    Time::levelLoadTime = 0;
    Time::targetFrameRate = 30;
    g_fixedAccumulator = 0;
    quitRequested = false;
    MainThread::BindToCurrentThread();
    MainThread::Drain();
    // a copy: a hook may add another, which then runs from the next reset on
    auto hooks = ResetHooks();
    for (auto& h : hooks) {
        try {
            h();
        } catch (const std::exception& e) {
            Log::Error(std::string("A reset hook failed: ") + e.what());
        }
    }
    // a hook that reaches a service made on demand must not leave its object in the new world
    if (!hooks.empty() && !World::Get().objects().empty()) World::Get().DestroyAll();
    // the particle seeds come from the ids: a reset in a process that has already run scenes
    // (tests, one after another) then gives the same effects as the program's start
    if (World::Get().objects().empty()) Object::RestartInstanceIds();
    // last, so that no hook's draw shifts the sequence the seed promises
    Random::InitState(seed);
}

void Runtime::AddResetHook(std::function<void()> fn) {
    if (fn) ResetHooks().push_back(std::move(fn));
}

void Runtime::Shutdown() {
    World::Get().DestroyAll();
    // taken out first: a hook may register another, which then runs at the next shutdown
    auto hooks = std::move(ShutdownHooks());
    ShutdownHooks().clear();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        try {
            (*it)();
        } catch (const std::exception& e) {
            Log::Error(std::string("A shutdown hook failed: ") + e.what());
        }
    }
}

void Runtime::AddShutdownHook(std::function<void()> fn) {
    if (fn) ShutdownHooks().push_back(std::move(fn));
}

void Runtime::Pause() {
    Application::isFocused = false;
    World::Get().SendApplicationPause(true);
}

void Runtime::Resume(double secondsAway) {
    Time::realtimeSinceStartup += secondsAway;
    if (!GameHold::held()) Time::gameRealtime += secondsAway;
    Application::isFocused = true;
    World::Get().SendApplicationPause(false);
}

void Runtime::Quit() { World::Get().SendApplicationQuit(); }

}  // namespace engine
