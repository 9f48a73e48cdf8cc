#pragma once
// Work on a pool of worker threads, for the computer opponents that search off the main loop.
// Results come back to the main thread through MainThread (drained at one point of the frame),
// or by polling / awaiting the task (co_await task works in a routine: it has IsDone()).
// Inline mode runs every task inside Run, for deterministic tests.
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

#include "engine/core/MainThread.h"

namespace engine {

class CancellationToken {
public:
    CancellationToken() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    void Cancel() { flag_->store(true); }
    bool IsCancellationRequested() const { return flag_->load(); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

namespace detail {
struct TaskStateBase {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::exception_ptr error;
    void Finish() {
        {
            std::lock_guard l(m);
            done = true;
        }
        cv.notify_all();
    }
    void Wait() {
        std::unique_lock l(m);
        cv.wait(l, [&] { return done; });
    }
    bool IsDone() {
        std::lock_guard l(m);
        return done;
    }
};
template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};
}  // namespace detail

template <typename T>
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : s_(std::move(s)) {}
    bool valid() const { return static_cast<bool>(s_); }
    bool IsDone() const { return !s_ || s_->IsDone(); }
    void Wait() const {
        if (s_) s_->Wait();
    }
    bool Failed() const { return s_ && IsDone() && s_->error; }
    std::exception_ptr Error() const { return s_ ? s_->error : nullptr; }
    // Waits, then returns the value (rethrows the task's exception).
    template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
    U& Get() const {
        Wait();
        if (s_->error) std::rethrow_exception(s_->error);
        return *s_->value;
    }

private:
    std::shared_ptr<detail::TaskState<T>> s_;
};

class Tasks {
public:
    // Workers are started on first use (hardware threads - 1, at least 2).
    static void Enqueue(std::function<void()> job);
    static void SetInline(bool inlineMode);
    static bool IsInline();
    static int WorkerCount();
    // Stops the workers after the queued jobs (the program calls it at exit).
    static void Shutdown();

    template <typename F>
    static auto Run(F&& f) -> Task<std::invoke_result_t<F&>> {
        using R = std::invoke_result_t<F&>;
        auto state = std::make_shared<detail::TaskState<R>>();
        auto job = [state, fn = std::forward<F>(f)]() mutable {
            try {
                if constexpr (std::is_void_v<R>) fn();
                else state->value.emplace(fn());
            } catch (...) {
                state->error = std::current_exception();
            }
            state->Finish();
        };
        Enqueue(std::move(job));
        return Task<R>(state);
    }

    // Runs f on a worker, then `done` with its result on the main thread at the next drain.
    template <typename F, typename D>
    static void RunThenOnMain(F&& f, D&& done) {
        using R = std::invoke_result_t<F&>;
        Enqueue([fn = std::forward<F>(f), cb = std::forward<D>(done)]() mutable {
            if constexpr (std::is_void_v<R>) {
                fn();
                MainThread::Post([cb = std::move(cb)]() mutable { cb(); });
            } else {
                auto r = std::make_shared<R>(fn());
                MainThread::Post([cb = std::move(cb), r]() mutable { cb(std::move(*r)); });
            }
        });
    }

    // Calls body(i) for i in [begin, end) across the workers and the calling thread; returns when
    // all are done. Exceptions from the body are rethrown (the first one) after all finish.
    static void ParallelFor(int begin, int end, const std::function<void(int)>& body);
};

}  // namespace engine
