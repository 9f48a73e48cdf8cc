/*
 * Runs coroutines on behalf of components. Start takes over a routine and steps it to its first
 * wait; a co_await goes through await_transform, which writes the wait into the promise, and Tick
 * later asks Ready whether it ends in the current phase. Awaited routines hang off their parent's
 * promise, so Advance steps the innermost frame and then unwinds finished children upward. Kill
 * destroys the frames at once, but the list entry stays until a Tick or Clear drops it.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/GameHold.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<Coroutine>& All() {
    static std::vector<Coroutine> all;
    return all;
}
WaitKind g_phase = WaitKind::None;  // the phase being ticked, None outside ticks
// Counts fixed ticks. FixedStep waits compare against this and not the frame count, because one
// frame can run several steps or none.
int g_fixedSteps = 0;
const RoutineState* g_stepping = nullptr;  // the routine being run, whose owner chooses its clock

using P = Routine::promise_type;

P::Suspend Mark(P& p, WaitKind k) {
    p.kind = k;
    p.waitFrame = Time::frameCount;
    return {false};
}

std::string ErrorText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Kill(RoutineState& s) {
    // Set before the frames go, so a Stop made by a local's destructor returns early. keepAlive is
    // released last because a lambda routine's body reads its captures from that callable.
    s.finished = true;
    s.root = Routine();  // destroys the frames, children included
    s.keepAlive.reset();
}

bool OwnerGone(const RoutineState& s) {
    // owner is a raw pointer, so its life record must be checked before it is dereferenced.
    if (!s.ownerLife || !s.ownerLife->alive) return true;
    GameObject* g = s.owner->gameObject();
    return !g || !g->IsAlive() || !g->activeInHierarchy();
}

// Resumes the innermost frame whose wait is over, then unwinds finished children into parents.
Routine::Handle Innermost(const RoutineState& s) {
    Routine::Handle h = s.root.handle();
    while (h.promise().kind == WaitKind::Child && h.promise().child) h = h.promise().child;
    return h;
}

void Advance(RoutineState& s, WaitKind phase, bool first) {
    Routine::Handle h = Innermost(s);
    // most routines wait most of the time: the chain is only gathered for one that runs
    if (!first && !Routine::Ready(h, phase)) return;
    s.running = true;
    const RoutineState* outer = std::exchange(g_stepping, &s);
    if (h == s.root.handle()) {
        Routine::Step(h);  // no awaited children: nothing to unwind
    } else {
        std::vector<Routine::Handle> chain;
        for (Routine::Handle k = s.root.handle();; k = k.promise().child) {
            chain.push_back(k);
            if (k == h) break;
        }
        Routine::Step(h);
        while (chain.size() > 1 && chain.back().done()) {
            // With A awaiting B awaiting C, a finished C resumes B, and A follows only if B
            // finished too. The child is popped first, since resuming its parent destroys the
            // child's frame along with the awaiter.
            chain.pop_back();
            Routine::Step(chain.back());  // parent's await_resume picks up the child's result
        }
    }
    g_stepping = outer;
    s.running = false;
    Routine::Handle root = s.root.handle();
    if (root.done()) {
        if (root.promise().error) {
            Log::Error("Coroutine stopped by an exception: " + ErrorText(root.promise().error));
        }
        Kill(s);
    } else if (s.stopRequested) {
        Kill(s);
    }
}

}  // namespace

P::Suspend P::await_transform(NextFrame) { return Mark(*this, WaitKind::NextFrame); }
P::Suspend P::await_transform(WaitForSeconds w) {
    waitStart = Time::time;
    waitSeconds = w.seconds;
    return Mark(*this, WaitKind::Seconds);
}
P::Suspend P::await_transform(WaitForSecondsRealtime w) {
    const Component* owner = g_stepping && g_stepping->ownerLife && g_stepping->ownerLife->alive ? g_stepping->owner : nullptr;
    // The choice is stored because Ready must subtract waitStart from the same clock it was read
    // from.
    gameClock = !(owner && GameHold::KeepsTrueTime(owner->gameObject()));
    waitStart = gameClock ? Time::gameRealtime : Time::realtimeSinceStartup;
    waitSeconds = w.seconds;
    return Mark(*this, WaitKind::Realtime);
}
P::Suspend P::await_transform(WaitUntil w) {
    if (!w.predicate || w.predicate()) return {true};
    predicate = std::move(w.predicate);
    return Mark(*this, WaitKind::Until);
}
P::Suspend P::await_transform(WaitWhile w) {
    if (!w.predicate || !w.predicate()) return {true};
    predicate = std::move(w.predicate);
    return Mark(*this, WaitKind::While);
}
P::Suspend P::await_transform(EndOfFrame) {
    // waitSeconds serves as a flag here: a wait begun during frame 7's update ends at frame 7's
    // end, one begun in the end-of-frame phase at frame 8's.
    auto s = Mark(*this, WaitKind::EndOfFrame);
    // awaited during the end-of-frame phase itself: wait for the next frame's end
    waitSeconds = (g_phase == WaitKind::EndOfFrame) ? 1 : 0;
    return s;
}
P::Suspend P::await_transform(FixedStep) {
    auto s = Mark(*this, WaitKind::FixedStep);
    waitFrame = g_fixedSteps;
    return s;
}

bool P::ChildAwaiter::await_ready() {
    if (!child) return true;
    Routine::Step(child);
    if (child.done()) return true;
    parent->kind = WaitKind::Child;
    parent->child = child;
    return false;
}

void P::ChildAwaiter::await_resume() {
    parent->kind = WaitKind::None;
    parent->child = {};
    // A child's exception reappears at the parent's co_await, where it can be caught; otherwise it
    // climbs to the root and Advance logs it.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void Routine::Step(Handle h) {
    auto& p = h.promise();
    // Cleared before resuming, since the resumed code records its next wait in the same fields.
    p.kind = WaitKind::None;
    p.predicate = nullptr;
    h.resume();
}

bool Routine::Ready(Handle h, WaitKind phase) {
    auto& p = h.promise();
    switch (p.kind) {
        case WaitKind::None: return phase == WaitKind::NextFrame;
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame && Time::frameCount > p.waitFrame;
        case WaitKind::Seconds:
            // The small tolerance absorbs rounding in the summed clock: a 0.5 s wait may end at
            // 0.49999995 s elapsed.
            return phase == WaitKind::NextFrame && Time::frameCount > p.waitFrame &&
                   Time::time - p.waitStart >= p.waitSeconds - 1e-7;
        case WaitKind::Realtime:
            return phase == WaitKind::NextFrame && Time::frameCount > p.waitFrame &&
                   (p.gameClock ? Time::gameRealtime : Time::realtimeSinceStartup) - p.waitStart >= p.waitSeconds - 1e-7;
        case WaitKind::Until:
            return phase == WaitKind::NextFrame && Time::frameCount > p.waitFrame && (!p.predicate || p.predicate());
        case WaitKind::While:
            return phase == WaitKind::NextFrame && Time::frameCount > p.waitFrame && (!p.predicate || !p.predicate());
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame && (p.waitSeconds == 0 || Time::frameCount > p.waitFrame);
        case WaitKind::FixedStep: return phase == WaitKind::FixedStep && g_fixedSteps > p.waitFrame;
        case WaitKind::Child: return false;
    }
    return false;
}

Coroutine Component::StartCoroutine(Routine routine) { return Routines::Start(this, std::move(routine)); }

Coroutine Routines::Start(Component* owner, Routine r, std::shared_ptr<void> keepAlive) {
    if (!owner || !owner->IsAlive() || !r.valid()) return nullptr;
    GameObject* g = owner->gameObject();
    if (!g || !g->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the the game object '" + (g ? g->name() : std::string("?")) +
                     "' is inactive!");
        return nullptr;
    }
    auto s = std::make_shared<RoutineState>();
    s->owner = owner;
    s->ownerLife = owner->Life();
    s->root = std::move(r);
    s->keepAlive = std::move(keepAlive);
    // Listed before the first step so that a StopAll made inside it finds this routine. The
    // returned handle is already finished if the routine never waits.
    All().push_back(s);
    Advance(*s, g_phase, true);
    return s;
}

void Routines::Stop(const Coroutine& c) {
    if (!c || c->finished) return;
    // A running routine is on the call stack and its frame cannot be destroyed there, so Advance
    // kills it once it next suspends.
    if (c->running) c->stopRequested = true;
    else Kill(*c);
}

void Routines::StopAll(const Component* owner) {
    for (size_t i = 0; i < All().size(); ++i) {
        Coroutine c = All()[i];
        if (c->owner == owner && !c->finished) Stop(c);
    }
}

void Routines::Tick(WaitKind phase) {
    WaitKind saved = g_phase;
    g_phase = phase;
    if (phase == WaitKind::FixedStep) ++g_fixedSteps;
    auto& all = All();
    // Routines started during this tick land past n and have already had their first step, so they
    // are left for the next tick.
    size_t n = all.size();
    for (size_t i = 0; i < n && i < all.size(); ++i) {
        RoutineState* raw = all[i].get();
        if (raw->finished || raw->running) continue;
        // Tested before Ready, so no predicate runs for an owner that is gone. Deactivation kills
        // the routine for good; reactivating the object does not bring it back.
        if (OwnerGone(*raw)) {
            Kill(*raw);
            continue;
        }
        if (!Routine::Ready(Innermost(*raw), phase)) continue;
        Coroutine c = all[i];  // kept alive while it runs: it may stop itself or start others
        Advance(*c, phase, true);  // readiness was just checked (a predicate runs once a tick)
    }
    // Finished entries are dropped only after the loop, which keeps its indices valid.
    all.erase(std::remove_if(all.begin(), all.end(), [](const Coroutine& c) { return c->finished; }), all.end());
    g_phase = saved;
}

size_t Routines::Count() {
    size_t n = 0;
    for (auto& c : All()) n += !c->finished;
    return n;
}

void Routines::Clear() {
    for (auto& c : All()) Kill(*c);
    All().clear();
}

}  // namespace engine
