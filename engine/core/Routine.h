#pragma once
// Routines: C++20 coroutines stepped by the frame loop.
//
//   Routine Blink(Ref<GameObject> g) {
//       while (true) { g->SetActive(!g->activeSelf()); co_await WaitForSeconds{0.5f}; }
//   }
//   component->StartCoroutine(Blink(go));
//
// The first step runs inside StartCoroutine. A routine ends without further steps when its
// component is removed or its object is destroyed or made inactive. Waits:
//   NextFrame{}                 the routine phase of the next frame (after every Update)
//   WaitForSeconds{s}           first frame in which at least s scaled seconds have passed
//   WaitForSecondsRealtime{s}   the same in real (unscaled) time: the games' clock, which stands
//                               still while the game is held, unless the owner keeps true time
//                               (GameHold)
//   WaitUntil{pred}/WaitWhile{pred}  tested at the await, then once per frame
//   EndOfFrame{}                after the frame is drawn
//   FixedStep{}                 after the next fixed step
//   another Routine or a Coroutine handle: until it is done
//   anything with `bool IsDone() const` (a scene load, a task, an HTTP request)
// Exceptions thrown by a routine end it and are logged; other routines go on.
// Lambda routines: name every capture explicitly ([&a, b]); GCC 12 mishandles a default
// capture mixed with copies in coroutine lambdas.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Component;

struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct EndOfFrame {};
struct FixedStep {};

template <typename T>
concept DoneQueryable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

enum class WaitKind { None, NextFrame, Seconds, Realtime, Until, While, EndOfFrame, FixedStep, Child };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double waitStart = 0;
        double waitSeconds = 0;
        bool gameClock = false;         // a real-time wait measured on Time::gameRealtime
        int waitFrame = 0;
        std::function<bool()> predicate;
        Handle child{};                 // a nested routine being awaited
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitForSeconds w);
        Suspend await_transform(WaitForSecondsRealtime w);
        Suspend await_transform(WaitUntil w);
        Suspend await_transform(WaitWhile w);
        Suspend await_transform(EndOfFrame);
        Suspend await_transform(FixedStep);
        template <DoneQueryable T>
        Suspend await_transform(T op) {
            auto shared = std::make_shared<T>(std::move(op));
            return await_transform(WaitUntil{[shared] { return static_cast<bool>(shared->IsDone()); }});
        }
        template <DoneQueryable T>
        Suspend await_transform(std::shared_ptr<T> op) {
            return await_transform(WaitUntil{[op] { return !op || static_cast<bool>(op->IsDone()); }});
        }
        // Owns the awaited child's frame for as long as the parent waits on it.
        struct ChildAwaiter {
            Handle child{};
            promise_type* parent = nullptr;
            ChildAwaiter(Handle c, promise_type* p) : child(c), parent(p) {}
            ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})), parent(o.parent) {}
            ChildAwaiter(const ChildAwaiter&) = delete;
            ~ChildAwaiter() {
                if (child) child.destroy();
            }
            bool await_ready();
            void await_suspend(std::coroutine_handle<>) noexcept {}
            void await_resume();
        };
        ChildAwaiter await_transform(Routine r);
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    Handle release() { return std::exchange(h_, {}); }

    // Runs the frame until its next wait (descending into awaited children). Internal.
    static void Step(Handle h);
    // True when the innermost wait of h is over (checked in `phase`).
    static bool Ready(Handle h, WaitKind phase);

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_{};
};

// A started routine: the handle StartCoroutine returns.
class RoutineState {
public:
    bool IsDone() const { return finished; }
    bool finished = false;
    std::shared_ptr<ObjectLife> ownerLife;
    Component* owner = nullptr;
    Routine root;
    std::shared_ptr<void> keepAlive;  // the callable a lambda routine came from
    bool running = false;
    bool stopRequested = false;
};

// The routine scheduler; the runtime drives it.
class Routines {
public:
    static Coroutine Start(Component* owner, Routine r, std::shared_ptr<void> keepAlive = nullptr);
    static void Stop(const Coroutine& c);
    static void StopAll(const Component* owner);
    // Runs the routines whose wait is over for this phase.
    static void Tick(WaitKind phase);
    static size_t Count();
    static void Clear();
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine r) {
    return ChildAwaiter(r.release(), this);
}

template <typename F, typename>
Coroutine Component::StartCoroutine(F&& f) {
    using Fn = std::decay_t<F>;
    auto holder = std::make_shared<Fn>(std::forward<F>(f));
    return Routines::Start(this, (*holder)(), holder);
}

}  // namespace engine
