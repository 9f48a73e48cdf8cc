/*
 * Runs queued jobs on a lazily started pool of threads behind one mutex and condition variable.
 * Enqueue starts the workers, queues a job and wakes one worker. ParallelFor builds on Run and
 * lends the calling thread as one more worker.
 */
#include "engine/core/Tasks.h"

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

namespace engine {
namespace {
struct Pool {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> workers;
    bool stopping = false;
    std::atomic<bool> inlineMode{false};

    // The caller holds m. With 8 hardware threads this starts 7 workers, with 1 or an unknown
    // count 2, with 32 the cap of 16.
    void EnsureStarted() {
        if (!workers.empty()) return;
        unsigned n = std::max(2u, std::thread::hardware_concurrency() > 1 ? std::thread::hardware_concurrency() - 1 : 2u);
        n = std::min(n, 16u);
        stopping = false;
        for (unsigned i = 0; i < n; ++i)
            workers.emplace_back([this] {
                for (;;) {
                    std::function<void()> job;
                    {
                        std::unique_lock l(m);
                        cv.wait(l, [&] { return stopping || !jobs.empty(); });
                        // Reached with an empty queue only when stopping, so queued jobs still run
                        // before the workers exit.
                        if (jobs.empty()) return;
                        job = std::move(jobs.front());
                        jobs.pop_front();
                    }
                    // Runs with m released, so other workers can take jobs and this job can
                    // enqueue more.
                    job();
                }
            });
    }
    ~Pool() { Stop(); }
    void Stop() {
        {
            std::lock_guard l(m);
            stopping = true;
        }
        cv.notify_all();
        for (auto& t : workers)
            if (t.joinable()) t.join();
        workers.clear();
    }
};
Pool& ThePool() {
    static Pool p;
    return p;
}
}  // namespace

void Tasks::Enqueue(std::function<void()> job) {
    Pool& p = ThePool();
    if (p.inlineMode) {
        job();
        return;
    }
    {
        std::lock_guard l(p.m);
        p.EnsureStarted();
        p.jobs.push_back(std::move(job));
    }
    p.cv.notify_one();
}

void Tasks::SetInline(bool v) { ThePool().inlineMode = v; }
bool Tasks::IsInline() { return ThePool().inlineMode; }
int Tasks::WorkerCount() {
    Pool& p = ThePool();
    std::lock_guard l(p.m);
    p.EnsureStarted();
    return static_cast<int>(p.workers.size());
}
void Tasks::Shutdown() { ThePool().Stop(); }

void Tasks::ParallelFor(int begin, int end, const std::function<void(int)>& body) {
    if (end <= begin) return;
    if (IsInline() || end - begin == 1) {
        for (int i = begin; i < end; ++i) body(i);
        return;
    }
    // Each thread claims the next index from this counter, so uneven bodies balance out.
    std::atomic<int> next{begin};
    std::mutex em;
    std::exception_ptr first;
    auto worker = [&] {
        for (int i; (i = next.fetch_add(1)) < end;) {
            try {
                body(i);
            } catch (...) {
                std::lock_guard l(em);
                if (!first) first = std::current_exception();
            }
        }
    };
    // The caller takes a share too: 5 items with 7 workers need 4 helpers.
    int helpers = std::min(end - begin - 1, WorkerCount());
    std::vector<Task<void>> tasks;
    for (int h = 0; h < helpers; ++h) tasks.push_back(Run(worker));
    worker();
    // The helpers use this frame's locals by reference, so they must finish before it returns or
    // throws.
    for (auto& t : tasks) t.Wait();
    if (first) std::rethrow_exception(first);
}

}  // namespace engine
