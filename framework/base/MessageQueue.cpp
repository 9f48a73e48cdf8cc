/*
 * Keeps one queue of subscriptions per channel name in a single process-wide map. Subscribing
 * wraps the receiver in an Entry that records how to tell whether it still exists, and Append
 * stores it. A push takes entries from the front, calls them and puts them back at the end, so
 * dead or throwing receivers drop out simply by not being put back.
 */
#include "framework/base/MessageQueue.h"

#include <exception>

#include "framework/base/Blank.h"
#include "framework/base/Contemplator.h"

namespace Orvex {

std::unordered_map<std::string, std::deque<MessageQueue::Entry>>& MessageQueue::Subscribers() {
    // Node-based: a queue's address stays put while receivers add channels during a push.
    static std::unordered_map<std::string, std::deque<Entry>> subscribers;
    return subscribers;
}

IMessageReceiver* MessageQueue::Entry::Live() const {
    if (shared) {
        auto p = weak.lock();
        return p ? p.get() : nullptr;  // the owner keeps it alive through the call
    }
    // A plain receiver has no life record, so its pointer is returned as it stands.
    if (life && !life->alive) return nullptr;
    return receiver;
}

// The attempt is logged even when the channel is blank and nothing gets stored. Duplicates are not
// filtered: a receiver subscribed twice is called twice per push.
void MessageQueue::Append(const std::string& channel, Entry entry, const std::string& text) {
    Contemplator::Verbose("Adding " + text + " to the channel " + channel);
    if (IsBlank(channel)) return;
    Subscribers()[channel].push_back(std::move(entry));
}

void MessageQueue::Subscribe(const std::string& channel, IMessageReceiver* messageReceiver) {
    Entry e;
    e.receiver = messageReceiver;
    std::string text = "null";
    if (messageReceiver) {
        // The two base classes are unrelated, so only a runtime cast can find the engine object
        // behind the interface.
        if (auto* obj = dynamic_cast<engine::Object*>(messageReceiver)) {
            e.life = obj->Life();
            text = Contemplator::ToText(static_cast<const engine::Object*>(obj));
        } else {
            text = detail::TypeName(typeid(*messageReceiver));
        }
    }
    Append(channel, std::move(e), text);
}

void MessageQueue::Subscribe(const std::string& channel, const std::shared_ptr<IMessageReceiver>& messageReceiver) {
    Entry e;
    e.shared = true;
    e.weak = messageReceiver;
    std::string text = messageReceiver ? detail::TypeName(typeid(*messageReceiver)) : "null";
    Append(channel, std::move(e), text);
}

void MessageQueue::AddChannelIfNotExists(const std::string& channel) {
    if (IsBlank(channel)) return;
    Subscribers().try_emplace(channel);
}

void MessageQueue::PushMessage(const std::string& channel, const std::string& message) {
    if (IsBlank(channel) || IsBlank(message)) return;
    // Creates the channel if it is new, so HasChannel is true after a push that reached nobody.
    auto& queue = Subscribers()[channel];
    // Fixed before the first call, so a receiver added during the push waits for a later one. With
    // A and B queued, the order goes A B, B A, A B: one full turn restores it.
    size_t n = queue.size();
    Contemplator::Verbose("Pushing " + message + " to " + channel + ". Calling " + std::to_string(n) + " IMessageReceivers");
    // The empty test matters because a receiver may push to this channel again, and that inner
    // push can drop entries counted in n.
    for (size_t i = 0; i < n && !queue.empty(); ++i) {
        Entry entry = std::move(queue.front());
        queue.pop_front();
        std::shared_ptr<IMessageReceiver> hold;  // keeps a shared receiver alive during its call
        IMessageReceiver* target = nullptr;
        if (entry.shared) {
            // Locked here rather than through Live, which returns a bare pointer and releases its
            // lock on return.
            hold = entry.weak.lock();
            target = hold.get();
        } else {
            target = entry.Live();
        }
        if (!target) continue;  // destroyed or missing: dropped without a call
        try {
            target->MessageArrives(channel, message);
        } catch (const std::exception& ex) {
            Contemplator::W("Cannot update some instance of IMessageListener. Removing it from the queue. Error Message: " + std::string(ex.what()));
            continue;
        } catch (...) {
            Contemplator::W("Cannot update some instance of IMessageListener. Removing it from the queue. Error Message: unknown exception");
            continue;
        }
        queue.push_back(std::move(entry));
    }
}

bool MessageQueue::HasChannel(const std::string& channel) { return Subscribers().count(channel) > 0; }

// Counts stored entries, including destroyed receivers that no push has dropped yet. An unknown
// channel gives 0 and is not created.
size_t MessageQueue::ReceiverCount(const std::string& channel) {
    auto it = Subscribers().find(channel);
    return it == Subscribers().end() ? 0 : it->second.size();
}

void MessageQueue::Clear() { Subscribers().clear(); }

}  // namespace Orvex
