#include "services/profile/GameHManager.h"

#include <exception>

#include "engine/core/Log.h"

namespace MultiplayerGames {

void GameHManager::ExecuteOnMainThread(std::function<void()> action) {
    if (!action) return;
    std::lock_guard<std::mutex> guard(queueLock_);
    executeQueue_.push_back(std::move(action));
}

void GameHManager::DrainMainThreadQueue() {
    for (;;) {
        std::function<void()> action;
        {
            // Lock only to take one action out, so a running action can queue more.
            std::lock_guard<std::mutex> guard(queueLock_);
            if (executeQueue_.empty()) return;
            action = std::move(executeQueue_.front());
            executeQueue_.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("GameHManager: a main-thread action failed: ") + e.what());
            return;
        } catch (...) {
            engine::Log::Error("GameHManager: a main-thread action failed");
            return;
        }
    }
}

void GameHManager::ClearMainThreadQueue() {
    std::lock_guard<std::mutex> guard(queueLock_);
    executeQueue_.clear();
}

}  // namespace MultiplayerGames
