#pragma once
// A Socket.IO v5 client over Engine.IO v4, WebSocket transport only (ws and wss).
//
// Threads: each client owns one network thread. Connection handlers (SocketIoHandlers) and
// acknowledgement callbacks run on it. Event listeners run on the main thread, posted through
// MainThread::Post and so run during the frame, unless the client's options ask for the network
// thread. Every public operation may be called from any thread.
//
// Lifetime: after the destructor returns no handler, ack or listener of this client runs again.
// Do not destroy a client from inside one of its own network-thread handlers: it is allowed, but
// the connection then ends asynchronously.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class SocketIoDelivery {
    MainThread,     // posted through MainThread::Post
    NetworkThread,  // called as the packet is read
};

struct SocketIoOptions {
    // Sent with the Socket.IO CONNECT packet (for example {"token": ...}); never logged.
    nlohmann::json auth = nlohmann::json::object();
    std::string path = "/socket.io/";  // a missing trailing "/" is added, as other clients do
    std::vector<std::pair<std::string, std::string>> query;  // added to the handshake address
    bool reconnection = true;
    int reconnectionAttempts = 0;  // 0: no limit
    std::chrono::milliseconds reconnectionDelay{1000};     // first wait; doubles per attempt
    std::chrono::milliseconds reconnectionDelayMax{5000};
    double randomizationFactor = 0.5;                       // jitter, 0..1 of the wait
    std::chrono::milliseconds connectTimeout{20000};        // address lookup up to namespace join
    SocketIoDelivery listenerDelivery = SocketIoDelivery::MainThread;
    std::string caFile;  // extra trust anchors (PEM) for wss; the system store always counts
    size_t maxMessageBytes = 8u * 1024u * 1024u;
};

// Connection events, all on the network thread. Disconnect reasons are the reference client's:
// "io server disconnect", "io client disconnect", "ping timeout", "transport close",
// "transport error", "parse error".
struct SocketIoHandlers {
    std::function<void()> onConnected;
    std::function<void(const std::string& reason)> onDisconnected;
    std::function<void(const std::string& message)> onError;          // a first connect failed
    std::function<void(int attempt)> onReconnectAttempt;              // 1, 2, ... before each try
    std::function<void(int attempt)> onReconnected;                   // the try that worked
    std::function<void(const std::string& message)> onReconnectError; // a try failed
    // Gave up: reconnectionAttempts used up, or a reconnection refused by the server (its token
    // is no longer accepted). Nothing follows until the next Connect.
    std::function<void()> onReconnectFailed;
    // The server refused the namespace: its message and the data it sent beside it (a code, say;
    // null when none). Runs just before onError or onReconnectError.
    std::function<void(const std::string& message, const nlohmann::json& data)> onRefused;
    std::function<void()> onPing;                                     // the server pinged
    // The pong was written; the time from the ping's arrival until then.
    std::function<void(std::chrono::milliseconds elapsed)> onPong;
};

class SocketIoClient {
public:
    // Arguments of an event or an acknowledgement: always a JSON array. An acknowledgement that
    // can no longer come (the connection ended first, or the session that took the emit accepts
    // less than it) runs once with an object {"error": reason} instead, reason "disconnected" or
    // "too large", so no caller waits for ever. Destroying the client drops them without a call,
    // as it drops its handlers.
    using EventHandler = std::function<void(const nlohmann::json& args)>;
    using AckHandler = std::function<void(const nlohmann::json& args)>;

    struct Endpoint {
        bool secure = false;
        std::string host;  // without brackets for IPv6
        std::string port;
        std::string nsp = "/";
        std::string query;  // without '?'
    };
    // "http", "https", "ws" and "wss" addresses; the path names the namespace.
    static std::optional<Endpoint> ParseUrl(std::string_view url, std::string* error = nullptr);

    SocketIoClient(std::string url, SocketIoOptions options = {});
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    void SetHandlers(SocketIoHandlers handlers);
    // Drops the connection handlers and every listener.
    void ClearHandlers();

    // Starts connecting and returns at once; a no-op while already connecting or connected.
    void Connect();
    // Leaves the namespace, closes, and stops reconnecting. onDisconnected gets
    // "io client disconnect" when it was connected.
    void Disconnect();

    bool IsConnected() const;
    std::string Id() const;  // the namespace session id while connected
    const std::string& Url() const;

    // One listener per event name: a new registration replaces the old one.
    void On(const std::string& event, EventHandler handler);
    void Off(const std::string& event);

    // One argument. Returns false, with a warning or error logged, when not connected or when the
    // packet is larger than the server's maximum payload: nothing is queued, the ack never runs.
    bool Emit(const std::string& event, const nlohmann::json& arg, AckHandler onAck = {});
    // Any number of arguments, given as an array.
    bool EmitArgs(const std::string& event, nlohmann::json args, AckHandler onAck = {});

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
