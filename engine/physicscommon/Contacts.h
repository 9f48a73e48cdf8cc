#pragma once
// Contact bookkeeping both physics worlds share: a step's enter, stay and exit events and their
// delivery to the components of both objects. A world's pair type has `a` and `b` (Refs to its
// colliders), `trigger`, and `key` (unique to the pair, ordered).
#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::physics {

enum class Stage { Enter, Stay, Exit };

template <typename Pair>
struct ContactEvent {
    Stage stage;
    Pair pair;
};

// Whether `c` is one of the pair's colliders, alive or not.
template <typename Pair, typename Collider>
bool Involves(const Pair& ps, const Collider* c) {
    return ps.a.Raw() == c || ps.b.Raw() == c;
}

// Queues a step's events from the pairs touching after it and before it, each sorted by key
// with one entry a pair: enter for a new pair, stay for a kept one, exit for a gone one. A pair
// that turned trigger or solid exits and enters again. Gone pairs are moved out of `before`.
template <typename Pair, typename After, typename Before>
void QueueChanges(const After& after, Before&& before, std::vector<ContactEvent<Pair>>& out) {
    auto j = std::begin(before);
    const auto jEnd = std::end(before);
    for (const Pair& ps : after) {
        while (j != jEnd && (*j).key < ps.key) ++j;
        if (j == jEnd || (*j).key != ps.key) {
            out.push_back({Stage::Enter, ps});
        } else if ((*j).trigger != ps.trigger) {
            out.push_back({Stage::Exit, *j});
            out.push_back({Stage::Enter, ps});
        } else {
            out.push_back({Stage::Stay, ps});
        }
    }
    auto i = std::begin(after);
    const auto iEnd = std::end(after);
    for (Pair& old : before) {
        while (i != iEnd && (*i).key < old.key) ++i;
        if (i == iEnd || (*i).key != old.key) out.push_back({Stage::Exit, std::move(old)});
    }
}

// Takes the events `c` is part of out of `pending`, keeping the order of both parts.
template <typename Pair, typename Collider>
std::vector<ContactEvent<Pair>> TakeEventsOf(std::vector<ContactEvent<Pair>>& pending, const Collider* c) {
    std::vector<ContactEvent<Pair>> now, later;
    for (auto& e : pending) (Involves(e.pair, c) ? now : later).push_back(std::move(e));
    pending.swap(later);
    return now;
}

// Each event to side a, then to side b while both are still alive:
// deliver(stage, trigger, self, other, pair, selfIsA). Events `unheard` says no callback of
// either side would get are passed over first.
template <typename Pair, typename Deliver, typename Unheard>
void DispatchEach(const std::vector<ContactEvent<Pair>>& events, Deliver&& deliver, Unheard&& unheard) {
    for (const auto& ev : events) {
        if (unheard(ev)) continue;
        auto* a = ev.pair.a.get();
        auto* b = ev.pair.b.get();
        if (!a || !b) continue;
        deliver(ev.stage, ev.pair.trigger, a, b, ev.pair, true);
        if (ev.pair.a && ev.pair.b) deliver(ev.stage, ev.pair.trigger, b, a, ev.pair, false);
    }
}
template <typename Pair, typename Deliver>
void DispatchEach(const std::vector<ContactEvent<Pair>>& events, Deliver&& deliver) {
    DispatchEach(events, deliver, [](const ContactEvent<Pair>&) { return false; });
}

// What callbacks queue meanwhile waits for the next call; the buffer goes back when nothing did.
template <typename Pair, typename Dispatch>
void DispatchPending(std::vector<ContactEvent<Pair>>& pending, Dispatch&& dispatch) {
    std::vector<ContactEvent<Pair>> ev;
    ev.swap(pending);
    dispatch(ev);
    ev.clear();
    if (pending.empty()) pending.swap(ev);
}

// What a delivery builds, kept for the next one at the same depth: a callback may cause another
// delivery inside its own (a step or a flush of its own), which takes a level of its own.
template <typename T>
class NestedScratch {
public:
    // One level, held while it lives.
    class Level {
    public:
        explicit Level(NestedScratch& s) : s_(s) {
            if (s.depth_ == s.levels_.size()) s.levels_.push_back(std::make_unique<T>());
            item_ = s.levels_[s.depth_++].get();
        }
        ~Level() { --s_.depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        T* operator->() const { return item_; }

    private:
        NestedScratch& s_;
        T* item_;
    };

private:
    std::vector<std::unique_ptr<T>> levels_;
    size_t depth_ = 0;
};

// The enter, stay and exit callbacks of one kind (trigger or collision).
template <typename Arg>
struct StageCallbacks {
    void (Component::*enter)(Arg);
    void (Component::*stay)(Arg);
    void (Component::*exit)(Arg);
    void Call(Component* c, Stage st, Arg arg) const {
        (c->*(st == Stage::Enter ? enter : st == Stage::Stay ? stay : exit))(arg);
    }
};

template <typename Collider, typename Collision>
struct ContactCallbacks {
    StageCallbacks<Collider*> trigger;
    StageCallbacks<const Collision&> collision;
};

// One side's callbacks of one event, to every component of its collider's object and, when
// different, its body's object (those alive and active), over a snapshot: callbacks may add or
// remove components. A callback that throws is logged and the others still run.
// The callbacks are a template argument so that each call compiles to a plain virtual call.
template <const auto& cb, typename Collider, typename Collision>
void Notify(Stage st, bool trigger, GameObject* own, GameObject* body, Collider* other, const Collision& col,
            std::vector<Ref<Component>>& snapshot) {
    GameObject* receivers[2] = {own, body != own ? body : nullptr};
    for (GameObject* g : receivers) {
        if (!g || !g->IsAlive() || !g->activeInHierarchy()) continue;
        snapshot.clear();
        snapshot.reserve(g->components().size());  // one allocation, not one per doubling
        for (auto& c : g->components()) snapshot.emplace_back(c.get());
        for (auto& r : snapshot) {
            Component* c = r.get();
            if (!c) continue;
            try {
                if (trigger) cb.trigger.Call(c, st, other);
                else cb.collision.Call(c, st, col);
            } catch (const std::exception& e) {
                Log::Error(std::string("A contact callback failed: ") + e.what());
            }
        }
    }
    snapshot.clear();
}

}  // namespace engine::physics
