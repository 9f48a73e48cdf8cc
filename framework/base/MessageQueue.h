#pragma once
// The framework's bus of named channels. A push calls, inside the call, every receiver that was
// on the channel when it began, oldest subscription first; a receiver that throws leaves the
// channel. Main thread only.
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"

namespace Orvex {

class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    virtual void MessageArrives(const std::string& channel, const std::string& message) = 0;
};

class MessageQueue {
public:
    // A receiver that is also an engine object (a scene component) is held weakly: once it is
    // destroyed it is dropped at the next push, never called. Any other receiver must outlive
    // its subscription, or be given as a shared_ptr (held weakly as well).
    static void Subscribe(const std::string& channel, IMessageReceiver* messageReceiver);
    static void Subscribe(const std::string& channel, const std::shared_ptr<IMessageReceiver>& messageReceiver);
    static void PushMessage(const std::string& channel, const std::string& message);
    static void AddChannelIfNotExists(const std::string& channel);

    // Inspection and test isolation.
    static bool HasChannel(const std::string& channel);
    static size_t ReceiverCount(const std::string& channel);
    static void Clear();

private:
    struct Entry {
        IMessageReceiver* receiver = nullptr;
        std::shared_ptr<engine::ObjectLife> life;  // set for engine objects
        std::weak_ptr<IMessageReceiver> weak;      // set for shared receivers
        bool shared = false;
        IMessageReceiver* Live() const;
    };
    static void Append(const std::string& channel, Entry entry, const std::string& text);
    static std::unordered_map<std::string, std::deque<Entry>>& Subscribers();
};

}  // namespace Orvex
