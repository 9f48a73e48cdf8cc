#pragma once
// Hand-back of work from other threads to the main loop. The runtime drains the queue once per
// frame, right after input and before the fixed steps, so results always arrive at the same point.
#include <functional>
#include <thread>

namespace engine {

class MainThread {
public:
    // Any thread. The action runs on the main thread at the next drain.
    static void Post(std::function<void()> action);
    // Main thread: runs the actions posted before this call; ones posted while draining wait for
    // the next drain, so a self-reposting action cannot spin a frame. Returns how many ran.
    static int Drain();
    static bool IsMainThread();
    // Called once by the runtime at boot (and by tests) to name the current thread as main.
    static void BindToCurrentThread();
    static size_t Pending();
};

}  // namespace engine
