/*
 * Lets threads block until another thread reports that its work is finished, through a flag
 * guarded by a mutex.
 */
#pragma once
// A manual-reset event: unsignalled when made, stays signalled once set.
#include <condition_variable>
#include <mutex>

namespace MultiplayerGames::ConnectFour {

class DoneEvent {
public:
    void Set() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            set_ = true;
        }
        changed_.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate covers a Set that ran before this Wait, as well as wake-ups without a
        // notification.
        changed_.wait(lock, [this] { return set_; });
    }
    bool IsSet() {
        std::lock_guard<std::mutex> lock(mutex_);
        return set_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool set_ = false;
};

}  // namespace MultiplayerGames::ConnectFour
