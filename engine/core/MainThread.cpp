/*
 * Keeps a mutex-guarded queue of callables that any thread may fill, and empties it by taking the
 * whole batch at once.
 */
#include "engine/core/MainThread.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
// Starts as the thread that runs this initialiser; BindToCurrentThread overwrites it.
std::thread::id g_main = std::this_thread::get_id();
}  // namespace

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(action));
}

int MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // Swapping keeps the lock short: the actions run without it, so one that calls Post does
        // not lock the same non-recursive mutex twice.
        batch.swap(g_queue);
    }
    int n = 0;
    for (auto& a : batch) {
        try {
            a();
        } catch (const std::exception& e) {
            Log::Error(std::string("A main-thread action failed: ") + e.what());
        } catch (...) {
            Log::Error("A main-thread action failed with an unknown exception");
        }
        // An action that threw is counted too.
        ++n;
    }
    return n;
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_main; }
void MainThread::BindToCurrentThread() { g_main = std::this_thread::get_id(); }
size_t MainThread::Pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

}  // namespace engine
