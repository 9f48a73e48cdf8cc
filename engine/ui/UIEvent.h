#pragma once
// A list of listeners: add (returns an id), remove by id, remove all, replace, invoke.
// Listeners added or removed during Invoke take effect from the next Invoke.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <typename... Args>
class UIEvent {
public:
    using Fn = std::function<void(Args...)>;
    int AddListener(Fn f) {
        int id = next_++;
        items_.push_back({id, std::move(f)});
        return id;
    }
    void RemoveListener(int id) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].id == id) { items_.erase(items_.begin() + static_cast<long>(i)); return; }
    }
    void RemoveAllListeners() { items_.clear(); }
    // Removes every listener and adds this one.
    int SetListener(Fn f) { RemoveAllListeners(); return AddListener(std::move(f)); }
    int GetListenerCount() const { return static_cast<int>(items_.size()); }
    void Invoke(Args... args) {
        auto copy = items_;
        for (auto& it : copy) {
            try {
                if (it.fn) it.fn(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("A UI event listener failed: ") + e.what());
            }
        }
    }

private:
    struct Item { int id; Fn fn; };
    std::vector<Item> items_;
    int next_ = 1;
};

}  // namespace engine
