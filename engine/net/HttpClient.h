#pragma once
// HTTP requests over libcurl. Transfers run on one worker thread per client; every result is
// handed back to the main thread through MainThread::Post, so callbacks only ever run there.
//
// Lifetime: Send returns an HttpCall. Dropping it (or calling Cancel) means its callback is never
// run, which is how a request owned by a scene object ends with that object. Destroying the
// HttpClient aborts whatever is still in flight; no callback runs after that either.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpResult {
    Success,
    ConnectionError,      // no usable reply: refused, reset, time-out, TLS failure, bad host
    ProtocolError,        // a reply with status 400 or above
    Redirect,             // a reply with status 300 to 399: not followed; its Location is in headers
    DataProcessingError,  // the reply could not be taken in (too large)
    RequestError,         // refused before sending: bad method or header, empty address
    Cancelled,            // only seen through HttpCall::Response after Cancel
};

const char* ToString(HttpResult result);

struct HttpHeader {
    std::string name;
    // A header whose value is missing (a token before any login) makes the request refused.
    std::optional<std::string> value;
};

// A multipart/form-data body: named text fields and files, sent in order.
struct HttpForm {
    struct Part {
        std::string name;
        std::string data;  // bytes
        std::optional<std::string> fileName;
        std::optional<std::string> contentType;
    };
    std::vector<Part> parts;

    HttpForm& AddField(std::string name, std::string value);
    HttpForm& AddFile(std::string name, std::string fileName, std::string bytes,
                      std::string contentType = "application/octet-stream");
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";  // letters only, sent upper-cased; empty means GET
    std::vector<HttpHeader> headers;
    std::optional<std::string> body;                  // sent as its bytes (UTF-8 text)
    std::optional<std::vector<uint8_t>> binaryBody;   // wins over body when both are set
    std::optional<HttpForm> form;                     // wins over both; curl sets the multipart type
    std::optional<double> timeoutSeconds;             // overrides the client's time-out

    // Sets a header, replacing an earlier one of the same name (case-insensitive) in its place.
    HttpRequest& SetHeader(std::string name, std::optional<std::string> value);
    // Appends without replacing.
    HttpRequest& AddHeader(std::string name, std::optional<std::string> value);
    const HttpHeader* FindHeader(std::string_view name) const;
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long status = 0;   // 0 when no reply came
    std::string body;  // raw bytes of the reply
    std::string error; // empty on success; "Request timeout" on a time-out
    bool timedOut = false;
    // Reply headers, in order. A folded line continues the header before it (joined with a
    // space), and a bare CR inside a value reads as a space.
    std::vector<std::pair<std::string, std::string>> headers;

    bool Ok() const { return result == HttpResult::Success; }
    // First reply header of that name (case-insensitive), or nullptr.
    const std::string* Header(std::string_view name) const;
    std::vector<uint8_t> BodyBytes() const { return {body.begin(), body.end()}; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

namespace detail {
struct HttpCallState;
}

// A copyable view of a call for waiting on it, as a routine does:
//   HttpCall call = client.Send(request);
//   co_await call.Wait();
//   const HttpResponse& r = call.Response();
// It does not keep the call alive: a call cancelled or dropped reads as done.
class HttpCallWait {
public:
    HttpCallWait() = default;
    explicit HttpCallWait(std::weak_ptr<const detail::HttpCallState> state) : state_(std::move(state)) {}
    bool IsDone() const;

private:
    std::weak_ptr<const detail::HttpCallState> state_;
};

// The owner's end of one request. Move-only; destruction cancels.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<detail::HttpCallState> state);
    ~HttpCall();
    HttpCall(HttpCall&&) noexcept;
    HttpCall& operator=(HttpCall&&) noexcept;
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    bool Valid() const { return state_ != nullptr; }
    // Main thread. True once the result has been handed over (just before the callback runs), or
    // after Cancel. A routine can wait on it.
    bool IsDone() const;
    // Main thread. The result once IsDone; before that an empty response.
    const HttpResponse& Response() const;
    // Any thread. The callback will not run; the transfer is aborted soon after.
    void Cancel();
    HttpCallWait Wait() const { return HttpCallWait(state_); }

private:
    std::shared_ptr<detail::HttpCallState> state_;
};

struct HttpClientConfig {
    double timeoutSeconds = 15.0;         // whole request; 0 or less means none
    double connectTimeoutSeconds = 10.0;  // capped by timeoutSeconds
    size_t maxResponseBytes = 32u * 1024u * 1024u;
    std::string caFile;  // extra trust anchors (PEM) for TLS; empty: the system store
};

class HttpClient {
public:
    explicit HttpClient(HttpClientConfig config = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Any thread. The callback (optional) runs on the main thread at a MainThread::Drain.
    // A request that is refused before sending (a method that is not a word of letters, a header
    // without a value or with an empty or malformed name, an empty address) logs an error and
    // still calls back, with RequestError.
    HttpCall Send(HttpRequest request, HttpCallback callback = {});

    void SetTimeout(double seconds);  // for requests sent afterwards
    double Timeout() const;
    size_t InFlight() const;

    // The check Send applies to headers; empty when acceptable, else the reason.
    static std::string ValidateHeader(const HttpHeader& header);

private:
    struct Worker;
    std::shared_ptr<Worker> worker_;
};

}  // namespace engine
