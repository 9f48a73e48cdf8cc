/*
 * Runs a Socket.IO client over a plain or TLS WebSocket, with the connection handled on one
 * network thread per client. Public calls post work to that thread or touch state guarded by a
 * mutex or an atomic. There, Run loops over Session, which looks up the host, connects and stays
 * in ReadLoop; frames pass through OnFrame and OnMessage to the handlers, listeners and
 * acknowledgements. Outgoing events go from EmitArgs through DoEmit to Send, which queues them for
 * one write at a time. After each session FinishSession resets the state, then Run reports the
 * outcome and retries or stops.
 */
#include "engine/net/SocketIoClient.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <future>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/SocketIoPacket.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using json = nlohmann::json;

namespace {

using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

std::string Lower(std::string s) {
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. Target uses it for
// the keys and values in options.query.
std::string PercentEncode(std::string_view s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // The high four bits give the first digit and the low four the second: a slash is
            // 0x2F, so 2 and 15 give "%2F".
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Socket.IO keeps these names for its own lifecycle events, so EmitArgs refuses them. The
// comparison is case-sensitive.
bool IsReservedEvent(std::string_view name) {
    return name == "connect" || name == "connect_error" || name == "disconnect" || name == "disconnecting" ||
           name == "newListener" || name == "removeListener";
}

// A received packet is logged by kind and size only: payloads can hold other players' data.
void LogDropped(std::string_view what, size_t size) {
    Log::Warning("SocketIoClient dropped a malformed packet (" + std::string(what) + ", " + std::to_string(size) +
                 " bytes)");
}

}  // namespace

// Splits the address by hand into scheme, host, port, query and namespace. On failure it returns
// nullopt and, if error is not null, stores the reason there.
std::optional<SocketIoClient::Endpoint> SocketIoClient::ParseUrl(std::string_view url, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Endpoint> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    Endpoint ep;
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return fail("address has no scheme");
    const std::string scheme = Lower(std::string(url.substr(0, schemeEnd)));
    if (scheme == "https" || scheme == "wss") ep.secure = true;
    else if (scheme != "http" && scheme != "ws") return fail("unsupported scheme \"" + scheme + "\"");
    std::string_view rest = url.substr(schemeEnd + 3);
    // The authority ends at the first slash, question mark or hash. With none of them,
    // authorityEnd is npos, authority takes all of rest and tail stays empty.
    const size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) return fail("user information in the address is not supported");
    // An IPv6 host contains colons itself, so it has to be bracketed for the port to be told
    // apart. The brackets are stripped here and put back by HostHeader.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return fail("unclosed IPv6 address");
        ep.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return fail("bad characters after the IPv6 address");
            ep.port = std::string(after.substr(1));
        }
    } else {
        const size_t colon = authority.rfind(':');
        if (colon == std::string_view::npos) {
            ep.host = std::string(authority);
        } else {
            ep.host = std::string(authority.substr(0, colon));
            ep.port = std::string(authority.substr(colon + 1));
        }
    }
    if (ep.host.empty()) return fail("address has no host");
    // Runs after both host branches, so a missing port and an empty one (a colon with nothing
    // after it) get the same default.
    if (ep.port.empty()) ep.port = ep.secure ? "443" : "80";
    for (char c : ep.port)
        if (c < '0' || c > '9') return fail("port is not a number");
    // The digit check above and the length test here come before stoi, so it sees at most 99999
    // and can neither throw nor overflow.
    if (ep.port.size() > 5 || std::stoi(ep.port) == 0 || std::stoi(ep.port) > 65535) return fail("port out of range");
    // The fragment is cut before the query is searched for, so a question mark after the hash is
    // not taken as a query. For example "/chat?room=7#top" gives the query "room=7" and the
    // namespace "/chat".
    if (const size_t hash = tail.find('#'); hash != std::string_view::npos) tail = tail.substr(0, hash);
    const size_t q = tail.find('?');
    std::string_view path = tail.substr(0, q);
    if (q != std::string_view::npos) ep.query = std::string(tail.substr(q + 1));
    // The path of the address names the namespace, not the HTTP path, which comes from
    // options.path in Target. An empty path or "/" leaves nsp at its default.
    if (!path.empty() && path != "/") ep.nsp = std::string(path);
    return ep;
}

// ---- Impl -------------------------------------------------------------------------------------

struct SocketIoClient::Impl : std::enable_shared_from_this<Impl> {
    // Held through a shared_ptr so that a delivery queued on the main thread can still reach the
    // table after the client is gone; alive then tells it to do nothing.
    struct Listeners {
        std::mutex mutex;
        std::unordered_map<std::string, EventHandler> map;
        std::atomic<bool> alive{true};

        // Returns a copy so that the handler runs without the lock held and may itself call On or
        // Off.
        EventHandler Get(const std::string& name) {
            std::lock_guard lock(mutex);
            auto it = map.find(name);
            return it == map.end() ? EventHandler{} : it->second;
        }
    };

    // A session moves through these in order: Session sets AwaitOpen, the Engine.IO open packet
    // leads to AwaitConnect, the server's CONNECT to Connected. FinishSession goes back to Idle
    // from wherever it ended.
    enum class Phase { Idle, AwaitOpen, AwaitConnect, Connected };

    // onWritten is optional and runs on the network thread once the frame was written without
    // error; a failed or discarded frame never calls it.
    struct Outgoing {
        std::string frame;
        std::function<void()> onWritten;
    };

    Impl(std::string u, SocketIoOptions o)
        : url(std::move(u)),
          options(std::move(o)),
          work(asio::make_work_guard(io)),
          pingTimer(io),
          connectTimer(io),
          reconnectTimer(io),
          closeTimer(io),
          sslContext(asio::ssl::context::tls_client),
          listeners(std::make_shared<Listeners>()) {
        std::string why;
        // A bad address does not fail construction. The reason is kept and DoConnect reports it on
        // each attempt to connect.
        if (auto ep = ParseUrl(url, &why)) endpoint = *ep;
        else urlError = why;
        sslContext.set_default_verify_paths();
        // The file adds to the system's trust anchors loaded just above. If it cannot be read the
        // error is logged and the system anchors stay in use.
        if (!options.caFile.empty()) {
            beast::error_code ec;
            sslContext.load_verify_file(options.caFile, ec);
            if (ec) Log::Error("SocketIoClient could not read the trust file: " + ec.message());
        }
        // Verification of the certificate chain is set once for all sessions; the host name check
        // is added to each TLS stream in Session.
        sslContext.set_verify_mode(asio::ssl::verify_peer);
        jitter.seed(std::random_device{}());
    }

    // Kept apart from the constructor because shared_from_this works only once a shared_ptr owns
    // the object.
    void Start() {
        finished = finishedPromise.get_future();
        // The thread's own reference keeps Impl alive until io.run has returned, even if the
        // client was destroyed from one of its handlers. The promise lets the destructor wait with
        // a time limit, which join cannot do.
        thread = std::thread([self = shared_from_this()] {
            self->threadId = std::this_thread::get_id();
            self->io.run();
            self->finishedPromise.set_value();
        });
    }

    // Until the new thread has stored its id, threadId holds the default value, which matches no
    // running thread, so the answer is false.
    bool OnNetworkThread() const { return std::this_thread::get_id() == threadId; }

    // ---- handlers, called on the network thread ----

    template <typename F, typename... A>
    void Fire(F SocketIoHandlers::*member, A&&... args) {
        // The handler is copied under the lock and called after releasing it. Otherwise a handler
        // that calls SetHandlers or Id would deadlock on the same mutex.
        F f;
        {
            std::lock_guard lock(handlersMutex);
            f = handlers.*member;
        }
        if (!f) return;
        // An exception that escaped here would unwind into the connection's coroutine or io.run,
        // so it is logged and the session goes on.
        try {
            f(std::forward<A>(args)...);
        } catch (const std::exception& e) {
            Log::Error(std::string("SocketIoClient handler threw: ") + e.what());
        }
    }

    // ---- writing ----

    template <typename Fn>
    void WithStream(Fn&& fn) {
        // Calls fn with the concrete stream, so one generic lambda serves plain and TLS. With no
        // stream present fn is not called.
        if (auto* p = std::get_if<std::unique_ptr<PlainWs>>(&stream)) fn(**p);
        else if (auto* t = std::get_if<std::unique_ptr<TlsWs>>(&stream)) fn(**t);
    }

    // Network thread only. Without a stream the frame is dropped silently. A WebSocket stream
    // allows one write at a time, so a frame sent during a write only joins the queue and the
    // completion handler picks it up.
    void Send(std::string frame, std::function<void()> onWritten = {}) {
        if (std::holds_alternative<std::monostate>(stream)) return;
        outbox.push_back({std::move(frame), std::move(onWritten)});
        if (!writing) WriteNext();
    }

    // Writes the front frame and calls itself from the completion until the queue is empty. A
    // close requested meanwhile starts only then, so queued frames go out before the close frame.
    void WriteNext() {
        if (outbox.empty()) {
            writing = false;
            if (closeAfterWrites) CloseGracefully();
            return;
        }
        writing = true;
        const uint64_t gen = sessionGen;
        WithStream([&](auto& ws) {
            ws.text(true);
            ++pendingOps;
            // Appending to a deque leaves references to its elements valid, so Send may add frames
            // while the front one is being written.
            ws.async_write(asio::buffer(outbox.front().frame),
                           [self = shared_from_this(), gen](beast::error_code ec, size_t) {
                               // Must come before the generation check: a completion from an ended
                               // session still has to lower the count, or its retired stream would
                               // never be freed.
                               self->OpDone();
                               if (gen != self->sessionGen) return;
                               if (ec) {
                                   self->outbox.clear();
                                   self->writing = false;
                                   return;  // the read side sees the same failure and ends the session
                               }
                               // The callback is moved out before its entry is popped. While it
                               // runs, writing is still true, so a Send from inside it only
                               // queues.
                               auto done = std::move(self->outbox.front().onWritten);
                               self->outbox.pop_front();
                               if (done) done();
                               self->WriteNext();
                           });
        });
    }

    // Cuts the TCP connection without a close frame or TLS shutdown. Pending operations then
    // complete with an error, which is how a waiting Session or ReadLoop gets control back. Errors
    // are ignored because the socket may already be closed.
    void CloseTransport() {
        WithStream([](auto& ws) {
            beast::error_code ec;
            beast::get_lowest_layer(ws).socket().shutdown(tcp::socket::shutdown_both, ec);
            beast::get_lowest_layer(ws).socket().close(ec);
        });
        // During the address lookup there is no stream yet, so the lookup itself has to be
        // cancelled to wake Session.
        if (resolver) resolver->cancel();
    }

    // Sends the close frame and then cuts the connection, on completion or after 500 ms, whichever
    // comes first. The second of the two finds the socket closed and changes nothing.
    void CloseGracefully() {
        closeAfterWrites = false;
        const uint64_t gen = sessionGen;
        // A peer that never answers the close frame must not hold the session open.
        closeTimer.expires_after(std::chrono::milliseconds(500));
        closeTimer.async_wait([self = shared_from_this(), gen](beast::error_code ec) {
            if (!ec && gen == self->sessionGen) self->CloseTransport();
        });
        WithStream([&](auto& ws) {
            ++pendingOps;
            ws.async_close(websocket::close_code::normal, [self = shared_from_this(), gen](beast::error_code) {
                self->OpDone();
                if (gen == self->sessionGen) self->CloseTransport();
            });
        });
    }

    // A stream must outlive the operations started on it; ended sessions wait here until then.
    void OpDone() {
        // pendingOps counts writes and closes. The release is posted because this runs inside a
        // completion of the very stream that may be freed, and the count is tested again because a
        // new session may have started an operation by then.
        if (--pendingOps == 0 && !retired.empty()) {
            asio::post(io, [self = shared_from_this()] {
                if (self->pendingOps == 0) self->retired.clear();
            });
        }
    }

    // Ends the current session with a reason; the read loop then returns.
    void EndSession(const std::string& reason) {
        // The first reason wins. After a ping timeout the closed socket makes ReadLoop report
        // "transport close", but "ping timeout" is what the owner hears.
        if (endReason.empty()) endReason = reason;
        CloseTransport();
    }

    // The server sends the pings, so silence longer than interval plus timeout means a dead link:
    // 25000 + 20000 gives 45 seconds. Re-arming cancels the previous wait, whose handler then sees
    // an error and returns.
    void ArmPingTimer() {
        const uint64_t gen = sessionGen;
        pingTimer.expires_after(std::chrono::milliseconds(pingIntervalMs + pingTimeoutMs));
        pingTimer.async_wait([self = shared_from_this(), gen](beast::error_code ec) {
            if (ec || gen != self->sessionGen) return;
            self->EndSession("ping timeout");
        });
    }

    // ---- reading ----

    void OnFrame(std::string_view frame) {
        // frame points into ReadLoop's buffer and is valid only during this call. A malformed
        // frame is dropped and the session continues; only a bad handshake ends it.
        std::string why;
        auto eio = sio::ParseEio(frame, &why);
        if (!eio) {
            LogDropped(why, frame.size());
            return;
        }
        switch (eio->type) {
            case sio::EioType::Open: {
                if (phase != Phase::AwaitOpen) {
                    LogDropped("unexpected open", frame.size());
                    return;
                }
                auto hs = sio::ParseHandshake(eio->data, &why);
                if (!hs) {
                    Log::Error("SocketIoClient: bad handshake from the server: " + why);
                    connectError = "bad handshake: " + why;
                    EndSession("parse error");
                    return;
                }
                pingIntervalMs = hs->pingIntervalMs;
                pingTimeoutMs = hs->pingTimeoutMs;
                // The limit is kept twice: maxPayload for DoEmit on the network thread, and the
                // atomic copy for EmitArgs on any thread.
                maxPayload = hs->maxPayload;
                sharedMaxPayload.store(hs->maxPayload);
                ArmPingTimer();
                phase = Phase::AwaitConnect;
                sio::SioPacket connect;
                connect.type = sio::SioType::Connect;
                connect.nsp = endpoint.nsp;
                // Only an object is passed on as auth data; any other value is replaced by a
                // discarded one.
                connect.data = options.auth.is_object() ? options.auth : json(json::value_t::discarded);
                Send(sio::EncodeEio(sio::EioType::Message, sio::EncodeSio(connect)));
                return;
            }
            case sio::EioType::Close:
                EndSession("transport close");
                return;
            case sio::EioType::Ping: {
                ArmPingTimer();
                Fire(&SocketIoHandlers::onPing);
                const auto arrived = std::chrono::steady_clock::now();
                // The callback runs when the pong has been written, so onPong receives the time
                // from the ping's arrival to that moment, not a network round trip.
                Send(sio::EncodeEio(sio::EioType::Pong), [this, arrived] {
                    Fire(&SocketIoHandlers::onPong, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                       std::chrono::steady_clock::now() - arrived));
                });
                return;
            }
            case sio::EioType::Message:
                OnMessage(eio->data);
                return;
            // The client sends no pings of its own and starts directly on WebSocket, so these need
            // no reaction.
            case sio::EioType::Pong:
            case sio::EioType::Upgrade:
            case sio::EioType::Noop:
                return;
        }
    }

    void OnMessage(std::string_view text) {
        std::string why;
        auto p = sio::ParseSio(text, &why);
        if (!p) {
            LogDropped(why, text.size());
            return;
        }
        // One client serves one namespace, the one from its address.
        if (p->nsp != endpoint.nsp) {
            LogDropped("packet for another namespace", text.size());
            return;
        }
        switch (p->type) {
            case sio::SioType::Connect: {
                if (phase != Phase::AwaitConnect) {
                    LogDropped("unexpected CONNECT", text.size());
                    return;
                }
                std::string id;
                if (p->data.is_object()) {
                    if (auto it = p->data.find("sid"); it != p->data.end() && it->is_string()) id = it->get<std::string>();
                }
                {
                    std::lock_guard lock(handlersMutex);
                    sid = id;
                }
                // The state is complete before the handlers run, so an Emit from inside
                // onConnected is accepted. wasConnected outlives the phase and tells Run later
                // that this session was lost rather than never made.
                phase = Phase::Connected;
                connectTimer.cancel();
                connected.store(true);
                wasConnected = true;
                // attempt is above 0 only on a retry, so a reconnection fires onReconnected and
                // then onConnected, while a first connection fires just the latter.
                if (attempt > 0) Fire(&SocketIoHandlers::onReconnected, attempt);
                Fire(&SocketIoHandlers::onConnected);
                return;
            }
            case sio::SioType::ConnectError: {
                if (phase != Phase::AwaitConnect) {
                    LogDropped("unexpected CONNECT_ERROR", text.size());
                    return;
                }
                std::string message = "connection refused by the server";
                if (p->data.is_string()) {
                    message = p->data.get<std::string>();
                } else {
                    // find returns end() on a value that is not an object, so other payloads
                    // simply keep the default message.
                    if (auto it = p->data.find("message"); it != p->data.end() && it->is_string())
                        message = it->get<std::string>();
                    if (auto it = p->data.find("data"); it != p->data.end()) refusalData = *it;
                }
                connectError = message;
                // Run reads this flag to fire onRefused and to stop retrying.
                refused = true;
                EndSession("io server disconnect");
                return;
            }
            case sio::SioType::Disconnect:
                // Run treats this reason as final for a joined session and does not reconnect.
                if (phase == Phase::Connected) EndSession("io server disconnect");
                return;
            case sio::SioType::Event: {
                if (phase != Phase::Connected) {
                    LogDropped("event before the namespace was joined", text.size());
                    return;
                }
                const std::string name = p->data[0].get<std::string>();
                json args = json::array();
                // Element 0 is the event name and the rest are its arguments: ["chat", "hi", 3]
                // calls the listener of "chat" with ["hi", 3].
                for (size_t i = 1; i < p->data.size(); ++i) args.push_back(std::move(p->data[i]));
                Dispatch(name, std::move(args));
                return;
            }
            case sio::SioType::Ack: {
                auto it = acks.find(*p->id);
                if (it == acks.end()) {
                    LogDropped("acknowledgement with an unknown id", text.size());
                    return;
                }
                auto handler = std::move(it->second);
                // The entry is removed before the handler runs, so a repeated acknowledgement
                // finds no id and is dropped. The handler runs on the network thread, whatever
                // options.listenerDelivery says.
                acks.erase(it);
                try {
                    handler(p->data);
                } catch (const std::exception& e) {
                    Log::Error(std::string("SocketIoClient acknowledgement handler threw: ") + e.what());
                }
                return;
            }
            default:
                LogDropped("unsupported packet type", text.size());
                return;
        }
    }

    void Dispatch(const std::string& name, json args) {
        // Without a listener nothing is posted to the main thread.
        if (!listeners->Get(name)) return;
        // The listener is looked up again at delivery, so an Off or a replacement made between
        // arrival and delivery takes effect. The closure holds the table and not the Impl, so
        // queued events do not keep the connection's state alive.
        auto run = [table = listeners, name](const json& a) {
            if (!table->alive.load()) return;
            auto handler = table->Get(name);
            if (!handler) return;
            try {
                handler(a);
            } catch (const std::exception& e) {
                Log::Error("SocketIoClient listener of \"" + name + "\" threw: " + e.what());
            }
        };
        if (options.listenerDelivery == SocketIoDelivery::MainThread) {
            MainThread::Post([run, args = std::move(args)] { run(args); });
        } else {
            run(args);
        }
    }

    template <typename Ws>
    asio::awaitable<void> ReadLoop(Ws& ws) {
        // A flat buffer keeps each message contiguous, which OnFrame needs to view it as one
        // string.
        beast::flat_buffer buffer;
        for (;;) {
            beast::error_code ec;
            co_await ws.async_read(buffer, asio::redirect_error(asio::use_awaitable, ec));
            if (ec) {
                if (ec == websocket::error::closed) EndSession("transport close");
                else if (ec == websocket::error::message_too_big) EndSession("parse error");
                else EndSession(stopRequested ? "io client disconnect" : "transport close");
                // Kept only if the namespace was never joined and no clearer cause, such as
                // "connect timeout", was recorded before.
                if (phase != Phase::Connected && connectError.empty()) connectError = ec.message();
                co_return;
            }
            if (!ws.got_text()) {
                LogDropped("binary frame", buffer.size());
            } else {
                const auto data = buffer.data();
                OnFrame(std::string_view(static_cast<const char*>(data.data()), data.size()));
            }
            // Consumed only after OnFrame has returned, since the frame it parses is a view of
            // these bytes.
            buffer.consume(buffer.size());
        }
    }

    // A path of "game" gives "/game/?EIO=4&transport=websocket". The address's own query is
    // appended unchanged, while pairs from options.query are percent-encoded.
    std::string Target() const {
        std::string t = options.path.empty() ? "/socket.io/" : options.path;
        if (t.front() != '/') t.insert(t.begin(), '/');
        if (t.back() != '/') t += '/';  // the server answers only below "<path>/"
        t += "?EIO=4&transport=websocket";
        if (!endpoint.query.empty()) t += "&" + endpoint.query;
        for (const auto& [k, v] : options.query) t += "&" + PercentEncode(k) + "=" + PercentEncode(v);
        return t;
    }

    std::string HostHeader() const {
        // A colon can only be in the host if it came from a bracketed IPv6 address or an authority
        // with several colons; it then goes back into brackets. The port is left out when it is
        // the scheme's default, so 443 is omitted for TLS but written for a plain connection.
        const bool v6 = endpoint.host.find(':') != std::string::npos;
        std::string h = v6 ? "[" + endpoint.host + "]" : endpoint.host;
        const bool defaultPort = (endpoint.secure && endpoint.port == "443") || (!endpoint.secure && endpoint.port == "80");
        if (!defaultPort) h += ":" + endpoint.port;
        return h;
    }

    // One connection from address lookup to its end. Returns once it has closed.
    asio::awaitable<void> Session() {
        // Raised here and again in FinishSession, so the first session runs as 1, the gap after it
        // is 2 and the next session is 3. A handler that captured 1 can thus tell that its session
        // is over.
        ++sessionGen;
        const uint64_t gen = sessionGen;
        phase = Phase::AwaitOpen;
        endReason.clear();
        connectError.clear();
        refused = false;
        refusalData = nullptr;
        wasConnected = false;
        outbox.clear();
        writing = false;
        closeAfterWrites = false;

        // This limit covers everything from the lookup to the server's CONNECT, which cancels it.
        // The phase test catches a timer that had already expired when CONNECT arrived.
        connectTimer.expires_after(options.connectTimeout);
        connectTimer.async_wait([self = shared_from_this(), gen](beast::error_code ec) {
            if (ec || gen != self->sessionGen || self->phase == Phase::Connected) return;
            self->connectError = "connect timeout";
            self->EndSession("transport error");
        });

        resolver.emplace(io);
        beast::error_code ec;
        auto results = co_await resolver->async_resolve(endpoint.host, endpoint.port,
                                                        asio::redirect_error(asio::use_awaitable, ec));
        // EndSession may have been called during the lookup, by the timer or by DoDisconnect, so
        // endReason is tested after this and each later step even if the step itself succeeded.
        if (ec || stopRequested || gen != sessionGen || !endReason.empty()) {
            if (connectError.empty()) connectError = ec ? ec.message() : "stopped";
            co_return;
        }

        if (endpoint.secure) {
            auto owned = std::make_unique<TlsWs>(io, sslContext);
            TlsWs& ws = *owned;
            // Stored before connecting so that CloseTransport can reach the socket and break off a
            // pending connect. Moving the unique_ptr does not move the stream, so ws stays valid.
            stream = std::move(owned);
            // Sends the host name in the TLS handshake, so a server with several sites can pick
            // the matching certificate.
            if (!SSL_set_tlsext_host_name(ws.next_layer().native_handle(), endpoint.host.c_str())) {
                connectError = "could not set the TLS server name";
                co_return;
            }
            // Without this check a valid certificate issued for a different host would be
            // accepted.
            ws.next_layer().set_verify_callback(asio::ssl::host_name_verification(endpoint.host));
            co_await beast::get_lowest_layer(ws).async_connect(results, asio::redirect_error(asio::use_awaitable, ec));
            if (!ec && endReason.empty())
                co_await ws.next_layer().async_handshake(asio::ssl::stream_base::client,
                                                         asio::redirect_error(asio::use_awaitable, ec));
            if (!ec && endReason.empty()) co_await Handshake(ws, ec);
            if (!ec && endReason.empty()) co_await ReadLoop(ws);
        } else {
            auto owned = std::make_unique<PlainWs>(io);
            PlainWs& ws = *owned;
            stream = std::move(owned);
            co_await beast::get_lowest_layer(ws).async_connect(results, asio::redirect_error(asio::use_awaitable, ec));
            if (!ec && endReason.empty()) co_await Handshake(ws, ec);
            if (!ec && endReason.empty()) co_await ReadLoop(ws);
        }
        if (ec && connectError.empty()) connectError = ec.message();
        co_return;
    }

    template <typename Ws>
    asio::awaitable<void> Handshake(Ws& ws, beast::error_code& ec) {
        // The WebSocket stream has its own timeouts, set below, so the timer of the TCP layer is
        // turned off to keep it from interfering.
        beast::get_lowest_layer(ws).expires_never();
        websocket::stream_base::timeout t{};
        t.handshake_timeout = options.connectTimeout;
        t.idle_timeout = websocket::stream_base::none();  // Engine.IO pings cover idleness
        t.keep_alive_pings = false;
        ws.set_option(t);
        // A larger message fails the read with message_too_big, which ReadLoop turns into "parse
        // error".
        ws.read_message_max(options.maxMessageBytes);
        co_await ws.async_handshake(HostHeader(), Target(), asio::redirect_error(asio::use_awaitable, ec));
    }

    void FinishSession() {
        ++sessionGen;  // late completions of this session are ignored
        pingTimer.cancel();
        connectTimer.cancel();
        closeTimer.cancel();
        CloseTransport();
        // With a write or close still pending the stream moves to retired until OpDone frees it;
        // otherwise the next line destroys it.
        if (pendingOps > 0) retired.push_back(std::move(stream));
        stream = std::monostate{};
        outbox.clear();
        writing = false;
        // Cleared before the waiting acknowledgements are failed, so an Emit from one of their
        // handlers is refused rather than carried over to the next session.
        connected.store(false);
        sharedMaxPayload.store(0);
        // their answers would come on a connection that no longer exists: their callers hear so,
        // unless the client is being destroyed (then, as its handlers, they are dropped)
        auto waiting = std::move(acks);
        // A moved-from map has unspecified contents; this makes sure the next session starts with
        // none.
        acks.clear();
        if (!destroying.load())
            for (auto& [id, handler] : waiting) FailAck(handler, "disconnected");
        phase = Phase::Idle;
        {
            std::lock_guard lock(handlersMutex);
            sid.clear();
        }
    }

    // Doubles the base delay n - 1 times, spreads it at random so that many clients do not return
    // at once, then caps it. With a 1000 ms delay, a factor of 0.5 and a 5000 ms maximum, attempt
    // 3 gives 4000, spread over 2000 to 6000, and at most 5000.
    std::chrono::milliseconds Backoff(int n) {
        double ms = static_cast<double>(options.reconnectionDelay.count());
        // The 1e9 bound ends the doubling early, so a high attempt number cannot push the value
        // out of range.
        for (int i = 1; i < n && ms < 1e9; ++i) ms *= 2;
        const double factor = std::clamp(options.randomizationFactor, 0.0, 1.0);
        if (factor > 0) {
            std::uniform_real_distribution<double> d(-factor, factor);
            ms += ms * d(jitter);
        }
        ms = std::min(ms, static_cast<double>(options.reconnectionDelayMax.count()));
        return std::chrono::milliseconds(static_cast<int64_t>(std::max(0.0, ms)));
    }

    // One run lasts from Connect until the client stops, is turned away or gives up. attempt is 0
    // for the first connection and counts the retries after it.
    asio::awaitable<void> Run() {
        attempt = 0;
        for (;;) {
            if (stopRequested) break;
            if (attempt > 0) Fire(&SocketIoHandlers::onReconnectAttempt, attempt);
            if (stopRequested) break;
            co_await Session();
            const bool lost = wasConnected;
            const std::string reason = endReason.empty() ? "transport close" : endReason;
            const std::string failure = connectError.empty() ? reason : connectError;
            const bool wasRefused = refused;
            const json refusal = refusalData;
            // Comes before the handlers, so inside onDisconnected IsConnected is already false and
            // Id is empty.
            FinishSession();
            if (lost) {
                Fire(&SocketIoHandlers::onDisconnected, stopRequested ? std::string("io client disconnect") : reason);
                if (stopRequested || reason == "io server disconnect") break;
                // A session that was joined starts the retry count afresh, so the attempt limit
                // applies to each outage separately.
                attempt = 0;
            } else {
                if (stopRequested) break;
                if (wasRefused) Fire(&SocketIoHandlers::onRefused, failure, refusal);
                // A refused retry fires onRefused, onReconnectError and onReconnectFailed in that
                // order; a refused first connection fires onRefused and onError.
                if (attempt > 0) Fire(&SocketIoHandlers::onReconnectError, failure);
                else Fire(&SocketIoHandlers::onError, failure);
                // A refusal (bad token) would only repeat; the owner decides what to do. A
                // reconnection that ends so is a final failure the owner must hear of.
                if (wasRefused) {
                    if (attempt > 0) Fire(&SocketIoHandlers::onReconnectFailed);
                    break;
                }
            }
            if (!options.reconnection || stopRequested) break;
            // Zero or less means no limit. With 3, the first failure is followed by attempts 1, 2
            // and 3, and the failure of the third fires onReconnectFailed.
            if (options.reconnectionAttempts > 0 && attempt >= options.reconnectionAttempts) {
                Fire(&SocketIoHandlers::onReconnectFailed);
                break;
            }
            ++attempt;
            reconnectTimer.expires_after(Backoff(attempt));
            beast::error_code ec;
            // The error is ignored on purpose: DoDisconnect cancels the timer to cut the wait
            // short, and the tests of stopRequested at the top of the loop then end it.
            co_await reconnectTimer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
        }
        running = false;
        attempt = 0;
    }

    // ---- operations posted from the public side ----

    void DoConnect() {
        // Keeps a single Run coroutine at a time, which the session fields rely on.
        if (running) return;
        if (!urlError.empty()) {
            Log::Error("SocketIoClient cannot connect to \"" + url + "\": " + urlError);
            Fire(&SocketIoHandlers::onError, "bad address: " + urlError);
            return;
        }
        running = true;
        stopRequested = false;
        asio::co_spawn(io, [self = shared_from_this()]() { return self->Run(); }, asio::detached);
    }

    // A joined session says goodbye with a DISCONNECT packet and a close frame; one still being
    // set up is simply cut. Cancelling reconnectTimer covers the wait between attempts.
    void DoDisconnect() {
        if (!running) return;
        stopRequested = true;
        reconnectTimer.cancel();
        if (phase == Phase::Connected) {
            sio::SioPacket leave;
            leave.type = sio::SioType::Disconnect;
            leave.nsp = endpoint.nsp;
            leave.data = json(json::value_t::discarded);
            Send(sio::EncodeEio(sio::EioType::Message, sio::EncodeSio(leave)));
            closeAfterWrites = true;
            // If Send left no write in progress, no completion will come to start the close, so it
            // starts here.
            if (!writing) CloseGracefully();
        } else {
            EndSession("io client disconnect");
        }
    }

    // Answers a waiting caller with an object such as {"error": "disconnected"}, so it hears of
    // the failure through the same handler as a real reply.
    static void FailAck(const AckHandler& handler, const char* reason) {
        if (!handler) return;
        try {
            handler(json{{"error", reason}});
        } catch (const std::exception& e) {
            Log::Error(std::string("SocketIoClient acknowledgement handler threw: ") + e.what());
        }
    }

    // The frame was made and measured at the call; the session may have changed since.
    void DoEmit(const std::string& event, std::string frame, std::optional<uint64_t> ackId, AckHandler onAck) {
        // EmitArgs tested the connection on the caller's thread, but it may have ended before this
        // posted call ran.
        if (phase != Phase::Connected) {
            Log::Warning("SocketIoClient is not connected; \"" + event + "\" was not sent");
            if (!destroying.load()) FailAck(onAck, "disconnected");
            return;
        }
        if (maxPayload > 0 && static_cast<int64_t>(frame.size()) > maxPayload) {
            Log::Error("SocketIoClient: \"" + event + "\" is larger than the server accepts (" +
                       std::to_string(frame.size()) + " bytes); not sent");
            FailAck(onAck, "too large");
            return;
        }
        // Registered only when the frame is really handed on, so a rejected event leaves no entry
        // behind.
        if (onAck && ackId) acks.emplace(*ackId, std::move(onAck));
        Send(std::move(frame));
    }

    // Immutable after construction.
    std::string url;
    SocketIoOptions options;
    Endpoint endpoint;
    std::string urlError;

    // Declared before the work guard and the timers, which are built from it; members are
    // destroyed in reverse order, so it also outlives them.
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::thread thread;
    std::atomic<std::thread::id> threadId{};

    // Network thread only.
    asio::steady_timer pingTimer, connectTimer, reconnectTimer, closeTimer;
    asio::ssl::context sslContext;
    std::optional<tcp::resolver> resolver;
    using Stream = std::variant<std::monostate, std::unique_ptr<PlainWs>, std::unique_ptr<TlsWs>>;
    // The monostate means no connection. The streams sit behind unique_ptr so that references held
    // by the coroutines survive a move into retired.
    Stream stream;
    std::vector<Stream> retired;
    int pendingOps = 0;
    std::deque<Outgoing> outbox;
    bool writing = false;
    bool closeAfterWrites = false;
    bool running = false;
    bool stopRequested = false;
    Phase phase = Phase::Idle;
    uint64_t sessionGen = 0;
    int attempt = 0;
    // The ping values are replaced by each handshake, and a maxPayload of 0 turns the size check
    // in DoEmit off.
    int64_t pingIntervalMs = 25000, pingTimeoutMs = 20000, maxPayload = 0;
    // endReason says how a session ended and goes to onDisconnected; connectError says why one was
    // never joined and goes to onError or onReconnectError.
    std::string endReason, connectError;
    bool refused = false;
    json refusalData;
    bool wasConnected = false;
    std::map<uint64_t, AckHandler> acks;
    std::mt19937 jitter;
    std::promise<void> finishedPromise;
    std::future<void> finished;

    // Shared.
    std::atomic<bool> connected{false};
    std::atomic<int64_t> sharedMaxPayload{0};  // the session's limit, 0 while unknown
    // Not reset between sessions, so an id is not reused after a reconnection.
    std::atomic<uint64_t> nextAckId{0};
    std::atomic<bool> destroying{false};
    // Guards handlers and sid.
    std::mutex handlersMutex;
    SocketIoHandlers handlers;
    std::string sid;
    std::shared_ptr<Listeners> listeners;
};

// ---- SocketIoClient ---------------------------------------------------------------------------

SocketIoClient::SocketIoClient(std::string url, SocketIoOptions options)
    : impl_(std::make_shared<Impl>(std::move(url), std::move(options))) {
    // Only starts the thread; no connection is made until Connect.
    impl_->Start();
}

SocketIoClient::~SocketIoClient() {
    auto impl = impl_;
    // The flags are set and the handlers emptied before the disconnect is posted, so the shutdown
    // it causes is not reported to an owner that is going away.
    impl->destroying.store(true);
    impl->listeners->alive.store(false);
    {
        std::lock_guard lock(impl->handlersMutex);
        impl->handlers = {};
    }
    // Leaving cleanly ends the session; with no work left the network thread then returns.
    asio::post(impl->io, [impl] { impl->DoDisconnect(); });
    // Without the guard io.run returns as soon as the closing session has finished its last
    // operation.
    impl->work.reset();
    // A thread cannot join itself, so in this case it is left to finish on the reference it holds.
    if (impl->OnNetworkThread()) {
        // Inside one of our own handlers: the thread keeps the state alive and winds down alone.
        impl->thread.detach();
        return;
    }
    // Leaves room for the 500 ms close timer of CloseGracefully; after two seconds stop makes
    // io.run return, so the join below can finish.
    if (impl->finished.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
        Log::Warning("SocketIoClient did not close in time; stopping its thread");
        impl->io.stop();
    }
    if (impl->thread.joinable()) impl->thread.join();
}

// Replaces the whole set. A handler that Fire has already copied may still run once after this
// returns.
void SocketIoClient::SetHandlers(SocketIoHandlers handlers) {
    std::lock_guard lock(impl_->handlersMutex);
    impl_->handlers = std::move(handlers);
}

// The two mutexes are taken one after the other, never together. Events already queued for the
// main thread find no listener and do nothing; acknowledgement handlers that are still waiting are
// kept.
void SocketIoClient::ClearHandlers() {
    {
        std::lock_guard lock(impl_->handlersMutex);
        impl_->handlers = {};
    }
    std::lock_guard lock(impl_->listeners->mutex);
    impl_->listeners->map.clear();
}

// Returns at once, and the outcome arrives through the handlers. Posting keeps the session fields
// on the network thread, so they need no lock.
void SocketIoClient::Connect() {
    asio::post(impl_->io, [impl = impl_] { impl->DoConnect(); });
}

void SocketIoClient::Disconnect() {
    asio::post(impl_->io, [impl = impl_] { impl->DoDisconnect(); });
}

bool SocketIoClient::IsConnected() const { return impl_->connected.load(); }

// Returns a copy, because the network thread may change sid at any moment. It is empty while no
// namespace is joined.
std::string SocketIoClient::Id() const {
    std::lock_guard lock(impl_->handlersMutex);
    return impl_->sid;
}

const std::string& SocketIoClient::Url() const { return impl_->url; }

// Each event has one listener: a second call replaces the first, and an empty handler removes it.
void SocketIoClient::On(const std::string& event, EventHandler handler) {
    std::lock_guard lock(impl_->listeners->mutex);
    if (handler) impl_->listeners->map[event] = std::move(handler);
    else impl_->listeners->map.erase(event);
}

void SocketIoClient::Off(const std::string& event) {
    std::lock_guard lock(impl_->listeners->mutex);
    impl_->listeners->map.erase(event);
}

// Wraps arg so that it stays a single argument: [1, 2] arrives as one array here, while passing it
// to EmitArgs sends two arguments.
bool SocketIoClient::Emit(const std::string& event, const nlohmann::json& arg, AckHandler onAck) {
    return EmitArgs(event, json::array({arg}), std::move(onAck));
}

// True means the event was queued, not that it arrived; only onAck tells that. When false is
// returned onAck is never called.
bool SocketIoClient::EmitArgs(const std::string& event, nlohmann::json args, AckHandler onAck) {
    if (event.empty() || IsReservedEvent(event)) {
        Log::Error("SocketIoClient: \"" + event + "\" is not an event name that can be emitted");
        return false;
    }
    if (!args.is_array()) args = json::array({std::move(args)});
    if (!impl_->connected.load()) {
        Log::Warning("SocketIoClient is not connected; \"" + event + "\" was not sent");
        return false;
    }
    sio::SioPacket p;
    p.type = sio::SioType::Event;
    p.nsp = impl_->endpoint.nsp;
    p.data = json::array();
    // The packet is one flat array, so "move" with the arguments [3, 4] becomes ["move", 3, 4].
    p.data.push_back(event);
    for (auto& a : args) p.data.push_back(std::move(a));
    // An id is attached only when the caller wants an answer, and DoEmit files the handler under
    // it.
    if (onAck) p.id = impl_->nextAckId.fetch_add(1);
    std::string frame = sio::EncodeEio(sio::EioType::Message, sio::EncodeSio(p));
    // The server would end the whole connection over a packet past its limit.
    const int64_t limit = impl_->sharedMaxPayload.load();
    // The size is that of the encoded frame, packet prefixes included. A limit of 0 means it is
    // not known, and DoEmit checks again against the session then in force.
    if (limit > 0 && static_cast<int64_t>(frame.size()) > limit) {
        Log::Error("SocketIoClient: \"" + event + "\" is larger than the server accepts (" + std::to_string(frame.size()) +
                   " of " + std::to_string(limit) + " bytes); not sent");
        return false;
    }
    // Mutable so that the frame and the handler can be moved on instead of copied.
    asio::post(impl_->io, [impl = impl_, event, frame = std::move(frame), id = p.id, onAck = std::move(onAck)]() mutable {
        impl->DoEmit(event, std::move(frame), id, std::move(onAck));
    });
    return true;
}

}  // namespace engine
