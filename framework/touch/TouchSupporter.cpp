/*
 * Reads the fingers, or the mouse when there are none, once per pass and offers them to the
 * registered tap and swipe handlers. Registering puts a handler into the local or global map under
 * a random key and starts the shared update routine if it is not running. A pass serves local
 * handlers, then global ones, then removes the stopped ones and ends the routine once both maps
 * are empty. Local handlers are dropped when a scene unloads. Stopping a handler just clears its
 * running flag; the removal waits for the cleaning step.
 */
#include "framework/touch/TouchSupporter.h"

#include <exception>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/Filterer.h"
#include "framework/utils/Supporter.h"

namespace Orvex {

namespace {
struct State {
    bool initialized = false;
    // Kept so that Clear can remove exactly this listener.
    int unloadListener = 0;
    TouchSupporter::HandlerMap global_handlers;
    TouchSupporter::HandlerMap local_handlers;
    engine::Coroutine updateHandle;
    // The first pass runs inside the call that starts the routine, before its handle is known:
    // starts made meanwhile are the same routine, stops are applied once the call returns.
    bool starting = false;
    bool stopWhenStarted = false;
};
State& S() {
    static State s;
    return s;
}
float Now() { return static_cast<float>(engine::Time::time); }
bool HandleSet() {
    auto& h = S().updateHandle;
    // A handle alone is not enough: a finished routine, or one whose owner has died, counts as not
    // running, so the next registration starts a new one.
    return h && !h->IsDone() && h->ownerLife && h->ownerLife->alive;
}
}  // namespace

// Sorts the borders, so corners may come in either order: x values 300 and 100 become minX 100 and
// maxX 300.
TouchSupporter::Rect2D::Rect2D(float minX_, float maxX_, float minY_, float maxY_)
    : minX(std::min(minX_, maxX_)), maxX(std::max(minX_, maxX_)), minY(std::min(minY_, maxY_)),
      maxY(std::max(minY_, maxY_)) {}

bool TouchSupporter::Rect2D::Contains(engine::Vector2 p) const {
    return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY;
}

TouchSupporter::TouchResultInfo::TouchResultInfo(engine::Vector3 start, engine::Vector3 end, float startTime_,
                                                 float endTime_)
    : startPoint{start.x, start.y}, endPoint{end.x, end.y}, startTime(startTime_), endTime(endTime_) {}

engine::Vector2 TouchSupporter::TouchResultInfo::direction() const {
    float dx = endPoint.x - startPoint.x, dy = endPoint.y - startPoint.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // Below this length the points count as the same, which avoids dividing by almost zero; a tap
    // therefore has direction {0, 0}.
    if (len > 0.00001f) return {dx / len, dy / len};
    return {0, 0};
}

engine::Vector2 TouchSupporter::TouchResultInfo::velocity() const {
    float d = duration();
    // A tap starts and ends at the same time, so its velocity is zero instead of a division by
    // zero.
    if (d > 0) return {(endPoint.x - startPoint.x) / d, (endPoint.y - startPoint.y) / d};
    return {0, 0};
}

// The running flag is read from the member act, not from the moved-from parameter. This works
// because act is declared before running in the class. An empty act yields a handler that is
// stopped from the start.
TouchSupporter::TouchHandler::TouchHandler(Rect2D zone, Act act_, int maxFrameCalls_, int maxTotalCalls_)
    : handleZone(zone), maxFrameCalls(maxFrameCalls_), maxTotalCalls(maxTotalCalls_), act(std::move(act_)),
      running(static_cast<bool>(act)) {}

void TouchSupporter::TouchHandler::InvokeAct(const TouchResultInfo& info) {
    if (!running || curFrameCalls >= maxFrameCalls || totalCalls >= maxTotalCalls) return;
    // Counted before the call, so a call that throws still uses up its share of both limits.
    ++curFrameCalls;
    ++totalCalls;
    // Also done before the call: during its last permitted call the handler already counts as
    // stopped.
    if (totalCalls >= maxTotalCalls) running = false;
    try {
        act(info);
    } catch (const std::exception& e) {
        Contemplator::W(std::string("Cannot invoke act from TouchSupporter handler. Killing the handler. Verbose message: ") +
                        e.what() + ". Stacktrace: (not available)");
        // One exception ends the handler for good, but it does not escape, so the other handlers
        // still get their turn in this pass.
        running = false;
    } catch (...) {
        Contemplator::W(std::string("Cannot invoke act from TouchSupporter handler. Killing the handler. Verbose message: ") +
                        "unknown exception. Stacktrace: (not available)");
        running = false;
    }
}

void TouchSupporter::TapHandler::ProcessTouches(const std::vector<engine::Vector2>& positions) {
    float now = Now();
    // Reports each point in the zone on each pass, so a held finger reports again next frame until
    // the total limit is reached. With two fingers down and a frame limit of 1, just the first is
    // reported.
    for (const auto& p : positions) {
        if (!running) return;  // a stopped handler is never called again
        InvokeAct(TouchResultInfo({p.x, p.y, 0}, {p.x, p.y, 0}, now, now));
    }
}

TouchSupporter::SwipeHandler::SwipeHandler(Rect2D zone, Act act_, float minDistance, float maxTime, int maxFrameCalls_,
                                           int maxTotalCalls_)
    : TouchHandler(zone, std::move(act_), maxFrameCalls_, maxTotalCalls_), min_distance(minDistance), max_time(maxTime) {}

void TouchSupporter::SwipeHandler::ProcessTouches(const std::vector<engine::Vector2>& positions) {
    // An empty list means no finger is left in the zone. This is what ends a gesture and allows
    // the next one.
    if (positions.empty()) {
        touching = false;
        waitingForFingerLift = false;
        return;
    }
    // One touch gives at most one report; what the fingers do after it is ignored until they have
    // left.
    if (waitingForFingerLift) return;
    // Several fingers are treated as one point at their centre: x values 100 and 200 give 150.
    // Adding or lifting a finger can therefore move the point without any finger moving.
    engine::Vector2 mean{0, 0};
    for (const auto& p : positions) {
        mean.x += p.x;
        mean.y += p.y;
    }
    mean.x /= static_cast<float>(positions.size());
    mean.y /= static_cast<float>(positions.size());
    float now = Now();
    // The first pass with a finger just records the start, so a swipe needs at least two passes.
    if (!touching) {
        firstTouch = mean;
        startTime = now;
        touching = true;
        return;
    }
    float dx = mean.x - firstTouch.x, dy = mean.y - firstTouch.y;
    bool far = std::sqrt(dx * dx + dy * dy) >= min_distance;
    // Either enough distance or enough time ends the gesture. With 100 pixels and 0.5 seconds, a
    // move of 40 pixels is still waiting at 0.3 seconds but is reported at 0.5, so the act can
    // receive a short movement and has to judge it itself.
    if (!far && now - startTime < max_time) return;
    TouchResultInfo info({firstTouch.x, firstTouch.y, 0}, {mean.x, mean.y, 0}, startTime, now);
    touching = false;
    waitingForFingerLift = true;
    InvokeAct(info);
}

void TouchSupporter::EnsureInitialized() {
    State& s = S();
    if (s.initialized) return;
    s.initialized = true;
    // Added once per initialisation; a second listener would run Reset twice for one unload.
    s.unloadListener = engine::SceneManager::AddSceneUnloaded([](engine::Scene&) { Reset(); });
}

TouchSupporter::Rect2D TouchSupporter::ResolveZone(bool proportions, float minX, float maxX, float minY, float maxY) {
    float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    // NaN marks a border that was not given. Missing borders reach the screen edge, expressed as 1
    // for proportions and as pixels otherwise. On a screen 1920 wide, proportional minX 0.5 with
    // maxX missing gives 960 to 1920.
    if (std::isnan(minX)) minX = 0;
    if (std::isnan(minY)) minY = 0;
    if (std::isnan(maxX)) maxX = proportions ? 1 : w;
    if (std::isnan(maxY)) maxY = proportions ? 1 : h;
    if (proportions) {
        minX *= w;
        maxX *= w;
        minY *= h;
        maxY *= h;
    }
    return Rect2D(minX, maxX, minY, maxY);
}

std::optional<std::string> TouchSupporter::RecognizeTap(Act act, int maxFrameCalls, int maxTotalCalls, bool proportions,
                                                        float minX, float maxX, float minY, float maxY,
                                                        bool listenGlobally) {
    if (!act) return std::nullopt;
    Rect2D zone = ResolveZone(proportions, minX, maxX, minY, maxY);
    return AddHandler(std::make_shared<TapHandler>(zone, std::move(act), maxFrameCalls, maxTotalCalls), listenGlobally);
}

std::optional<std::string> TouchSupporter::RecognizeSwipe(Act act, int maxFrameCalls, int maxTotalCalls,
                                                          bool proportions, float min_distance, float max_time,
                                                          float minX, float maxX, float minY, float maxY,
                                                          bool listenGlobally) {
    if (!act) return std::nullopt;
    Rect2D zone = ResolveZone(proportions, minX, maxX, minY, maxY);
    float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    float diagonal = std::sqrt(w * w + h * h);
    // The default is divided by the diagonal because the next line multiplies it back. On a 3000
    // by 4000 screen the diagonal is 5000, so 0.02 returns to 100 pixels, while a given 0.1 means
    // 500.
    if (std::isnan(min_distance)) min_distance = proportions ? 100.0f / diagonal : 100.0f;
    if (proportions) min_distance *= diagonal;
    if (std::isnan(max_time)) max_time = 0.5f;
    return AddHandler(
        std::make_shared<SwipeHandler>(zone, std::move(act), min_distance, max_time, maxFrameCalls, maxTotalCalls),
        listenGlobally);
}

std::optional<std::string> TouchSupporter::AddHandler(std::shared_ptr<TouchHandler> handler, bool listenGlobally) {
    EnsureInitialized();
    if (!handler) return std::nullopt;
    const Rect2D& z = handler->handleZone;
    Contemplator::Log("Adding TouchSupporterHandler with handleZone: minX =", z.minX, "maxX =", z.maxX, "minY =", z.minY,
                      "maxY =", z.maxY);
    HandlerMap& map = listenGlobally ? S().global_handlers : S().local_handlers;
    // The key length records which map holds the handler, and StopHandler depends on it. Changing
    // either number means changing both places.
    int length = listenGlobally ? 17 : 16;
    // A random key may already be taken, so up to three are drawn before giving up.
    for (int i = 0; i < 3; ++i) {
        std::string key = Supporter::RandomString(length, true, true, true, false, false);
        if (map.count(key)) continue;
        map.emplace(key, std::move(handler));
        // Must follow the insertion: the first pass can run inside this call and would end the
        // routine if it found both maps empty.
        StartUpdateFunction();
        return key;
    }
    Contemplator::W("Can't find a key for TouchSupporter.AddHandler()");
    return std::nullopt;
}

void TouchSupporter::StopHandler(const std::string& key) {
    if (Supporter::IsStrNull(key)) return;
    HandlerMap* map = key.size() == 16 ? &S().local_handlers : key.size() == 17 ? &S().global_handlers : nullptr;
    if (!map) {
        Contemplator::W("Can't find the suitable handlers that supports the key length " + std::to_string(key.size()) +
                        ". StopHandler aborted");
        return;
    }
    auto it = map->find(key);
    if (it == map->end()) return;
    Contemplator::Log("Stopping TouchSupporterHandler with key:", key);
    // Left in the map on purpose, as this may be called from an act during a pass. The handler
    // gets no further calls and is erased by the cleaning step.
    it->second->running = false;
}

void TouchSupporter::Reset() {
    State& s = S();
    size_t dropped = s.local_handlers.size();
    // Handlers in the current pass stay alive through its snapshot. The routine is not stopped
    // here; the next cleaning does that if no global handlers remain.
    s.local_handlers = HandlerMap();
    Contemplator::W("TouchSupporter reset. All " + std::to_string(dropped) + " local handlers were cleared. All " +
                    std::to_string(s.global_handlers.size()) + " global handlers were untouched.");
}

void TouchSupporter::StartUpdateFunction() {
    State& s = S();
    if (s.starting) {
        // A start that follows a stop during the first pass cancels that stop.
        s.stopWhenStarted = false;
        return;
    }
    if (HandleSet()) return;
    s.updateHandle = nullptr;
    s.starting = true;
    s.stopWhenStarted = false;
    auto handle = OrvexWatcher::RunMeEveryNFrames([] { UpdateFunction(); }, 1, true);
    s.starting = false;
    // the first pass may already have emptied both maps
    if (s.stopWhenStarted || (s.local_handlers.empty() && s.global_handlers.empty())) {
        s.stopWhenStarted = false;
        // The handle was not known during the first pass, so a stop asked for then is carried out
        // here.
        if (handle && OrvexWatcher::instance) OrvexWatcher::StopAlwaysAliveCoroutine(handle);
        return;
    }
    s.updateHandle = handle;
}

void TouchSupporter::StopUpdateFunction() {
    State& s = S();
    if (s.starting) {
        s.stopWhenStarted = true;
        return;
    }
    // with the scheduler gone its routines are gone too; asking for it would make a new one
    if (s.updateHandle && OrvexWatcher::instance) OrvexWatcher::StopAlwaysAliveCoroutine(s.updateHandle);
    s.updateHandle = nullptr;
}

void TouchSupporter::UpdateFunction() {
    std::vector<engine::Vector2> points;
    // Touches take precedence, so a mouse position is not added as a second finger while the
    // screen is touched.
    if (engine::Input::touchCount() > 0) {
        for (const auto& t : engine::Input::touches()) points.push_back(t.position);
    } else if (engine::Input::GetMouseButton(0)) {
        engine::Vector3 m = engine::Input::mousePosition();
        points.push_back({m.x, m.y});
    }
    // Called even with no points, because swipe handlers need the empty list to notice that the
    // finger was lifted.
    UpdateFunctionForHandlers(points, S().local_handlers);
    UpdateFunctionForHandlers(points, S().global_handlers);
    CleanAfterFrame();
}

void TouchSupporter::UpdateFunctionForHandlers(const std::vector<engine::Vector2>& positionList, HandlerMap& handlers) {
    // A snapshot, so callbacks that register or stop handlers never disturb this pass.
    std::vector<std::shared_ptr<TouchHandler>> snapshot;
    snapshot.reserve(handlers.size());
    for (auto& [key, h] : handlers) {
        // Renews the per-frame allowance before any act runs.
        h->BeginFrame();
        snapshot.push_back(h);
    }
    for (auto& h : snapshot) {
        // An act earlier in this pass may have stopped this handler after the snapshot was taken.
        if (!h->running) continue;
        // A finger that slides out of the zone disappears from this list, so for a swipe it looks
        // the same as a lift.
        auto inside = Filterer::Filter(positionList, [&](const engine::Vector2& p) { return h->IsInsideHandleZone(p); });
        h->ProcessTouches(inside);
    }
}

void TouchSupporter::CleanHandlersAfterFrame(HandlerMap& handlers) {
    // Keys are collected first, since erasing inside the loop would invalidate its iterator.
    std::vector<std::string> stopped;
    for (auto& [key, h] : handlers)
        if (!h->running) stopped.push_back(key);
    for (auto& k : stopped) handlers.erase(k);
}

void TouchSupporter::CleanAfterFrame() {
    CleanHandlersAfterFrame(S().local_handlers);
    CleanHandlersAfterFrame(S().global_handlers);
    if (S().local_handlers.empty() && S().global_handlers.empty()) StopUpdateFunction();
}

size_t TouchSupporter::LocalCount() { return S().local_handlers.size(); }
size_t TouchSupporter::GlobalCount() { return S().global_handlers.size(); }
bool TouchSupporter::IsUpdating() { return HandleSet(); }

void TouchSupporter::Clear() {
    State& s = S();
    // Runs before the state is replaced, because it needs the stored handle; the listener id below
    // is needed for the same reason.
    StopUpdateFunction();
    if (s.initialized) engine::SceneManager::RemoveListener(s.unloadListener);
    s = State();
}

}  // namespace Orvex
