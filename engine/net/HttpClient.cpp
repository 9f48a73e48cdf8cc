/*
 * Sends HTTP requests through a libcurl loaded at run time, with a worker thread per client that
 * drives its transfers on one curl multi handle. Send checks a request on the caller's thread and
 * queues it; the worker starts it, gathers headers and body, and turns curl's outcome into a
 * response. Deliver carries that response to the main thread, where the callback runs. The
 * caller's HttpCall and the worker share one state object: setting its cancelled flag, which
 * destroying the HttpCall also does, makes the worker drop the transfer and a posted result go
 * unused.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/OnFirstUse.h"

namespace engine {

namespace detail {
// Shared by the HttpCall, the Transfer and the posted delivery, so it lasts until the last of them
// lets go. `response` and `callback` have no lock: Send sets `callback` before anything else sees
// the state, and Deliver touches both on the main thread only. Read `response` only once `done` is
// true.
struct HttpCallState {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};  // written on the main thread, read anywhere
    HttpResponse response;
    HttpCallback callback;
};
}  // namespace detail

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for a negative char, which bytes above 127
        // are where char is signed.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool IsTokenChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    // strchr also matches the terminator of its string, so NUL would count as a token character
    // without the second test.
    return std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != '\0';
}

std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Cuts spaces, tabs and line ends from both ends only: " a b\r\n" gives "a b". Input of nothing
// but blanks gives an empty string, as `b` stops at `e`.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return std::string(s.substr(b, e - b));
}

// libcurl and its TLS, Kerberos and LDAP chain (about two dozen libraries) are loaded with the
// first client, not at the program's start: most runs send nothing before the first screen.
struct CurlLibrary {
    // Stays false unless every function was bound and the global setup succeeded; the pointers
    // below may be called only when it is true.
    bool loaded = false;
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    // Variadic like the real function, so arguments are not converted to the type the option
    // expects: numbers must be passed as long (1L, not 1) or curl_off_t, as the option requires.
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURLMcode (*multi_cleanup)(CURLM*);
    curl_mime* (*mime_init)(CURL*);
    curl_mimepart* (*mime_addpart)(curl_mime*);
    CURLcode (*mime_name)(curl_mimepart*, const char*);
    CURLcode (*mime_data)(curl_mimepart*, const char*, size_t);
    CURLcode (*mime_filename)(curl_mimepart*, const char*);
    CURLcode (*mime_type)(curl_mimepart*, const char*);
    void (*mime_free)(curl_mime*);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
};

// Loaded and set up once, on the first client; a library that is missing or lacks a function is
// logged, and every transfer then fails to start.
const CurlLibrary& Curl() {
    // A function-local static, so clients created on several threads at once still load the
    // library a single time; a failed load is kept too and not tried again.
    static const CurlLibrary curl = [] {
        CurlLibrary c{};
        void* lib = onfirstuse::Open("libcurl.so.4", "HttpClient: cannot load libcurl: ");
        if (!lib) return c;
        using onfirstuse::Bind;
        // The chain stops at the first function that cannot be bound. The pointers bound before it
        // stay set, which is why callers test `loaded` and not a pointer.
        const bool ok = Bind(lib, "curl_global_init", c.global_init) && Bind(lib, "curl_easy_init", c.easy_init) &&
                        Bind(lib, "curl_easy_setopt", c.easy_setopt) && Bind(lib, "curl_easy_getinfo", c.easy_getinfo) &&
                        Bind(lib, "curl_easy_cleanup", c.easy_cleanup) && Bind(lib, "curl_easy_strerror", c.easy_strerror) &&
                        Bind(lib, "curl_multi_init", c.multi_init) && Bind(lib, "curl_multi_add_handle", c.multi_add_handle) &&
                        Bind(lib, "curl_multi_remove_handle", c.multi_remove_handle) &&
                        Bind(lib, "curl_multi_perform", c.multi_perform) && Bind(lib, "curl_multi_info_read", c.multi_info_read) &&
                        Bind(lib, "curl_multi_poll", c.multi_poll) && Bind(lib, "curl_multi_wakeup", c.multi_wakeup) &&
                        Bind(lib, "curl_multi_cleanup", c.multi_cleanup) && Bind(lib, "curl_mime_init", c.mime_init) &&
                        Bind(lib, "curl_mime_addpart", c.mime_addpart) && Bind(lib, "curl_mime_name", c.mime_name) &&
                        Bind(lib, "curl_mime_data", c.mime_data) && Bind(lib, "curl_mime_filename", c.mime_filename) &&
                        Bind(lib, "curl_mime_type", c.mime_type) && Bind(lib, "curl_mime_free", c.mime_free) &&
                        Bind(lib, "curl_slist_append", c.slist_append) && Bind(lib, "curl_slist_free_all", c.slist_free_all);
        if (!ok) {
            Log::Error("HttpClient: the libcurl found lacks a function it needs");
            return c;
        }
        // never unloaded: its global state lives until the process ends
        c.loaded = c.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!c.loaded) Log::Error("HttpClient: libcurl failed to set itself up");
        return c;
    }();
    return curl;
}

// `clientAlive` turns false when the client goes: results it had posted are dropped too.
void Deliver(const std::shared_ptr<detail::HttpCallState>& state, HttpResponse response,
             const std::shared_ptr<std::atomic<bool>>& clientAlive) {
    // Posting, even for a request refused at once, means the callback does not run inside
    // Deliver's caller. The lambda holds its own references to both flags' owners, so it can run
    // after the HttpCall and the client are gone.
    MainThread::Post([state, response = std::move(response), clientAlive]() mutable {
        // Checked here, on the main thread, because a cancel or the client's end can come between
        // the post and this moment.
        if (state->cancelled.load() || !clientAlive->load()) return;
        // The response must be in place before `done` turns true, since Response hands it out to
        // any thread that sees the flag.
        state->response = std::move(response);
        state->done.store(true);
        // Moved out before the call, so whatever the callback captured is released when this
        // lambda ends and not kept as long as the HttpCall lives.
        auto callback = std::move(state->callback);
        state->callback = nullptr;
        if (callback) callback(state->response);
    });
}

}  // namespace

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::Redirect: return "Redirect";
        case HttpResult::DataProcessingError: return "DataProcessingError";
        case HttpResult::RequestError: return "RequestError";
        case HttpResult::Cancelled: return "Cancelled";
    }
    // Reached only by a value that is none of the enumerators above.
    return "Unknown";
}

HttpForm& HttpForm::AddField(std::string name, std::string value) {
    // The two empty optionals are the file name and content type; Start sets those on a part only
    // when they are present.
    parts.push_back({std::move(name), std::move(value), std::nullopt, std::nullopt});
    return *this;
}

HttpForm& HttpForm::AddFile(std::string name, std::string fileName, std::string bytes, std::string contentType) {
    parts.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    return *this;
}

// Replaces the value of the first header whose name matches in any case, keeping the spelling
// already stored: setting "accept" after "Accept" leaves one header named "Accept". With no match
// it appends.
HttpRequest& HttpRequest::SetHeader(std::string name, std::optional<std::string> value) {
    for (auto& h : headers) {
        if (EqualsIgnoreCase(h.name, name)) {
            h.value = std::move(value);
            return *this;
        }
    }
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

// Appends without looking for the name, so the same header can be sent several times.
HttpRequest& HttpRequest::AddHeader(std::string name, std::optional<std::string> value) {
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

// First match in any case, or null. The pointer leads into `headers`, so adding a header
// afterwards may leave it dangling.
const HttpHeader* HttpRequest::FindHeader(std::string_view name) const {
    for (const auto& h : headers)
        if (EqualsIgnoreCase(h.name, name)) return &h;
    return nullptr;
}

// When a reply repeats a header, this finds the first one; the others are in `headers`, in the
// order they arrived.
const std::string* HttpResponse::Header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (EqualsIgnoreCase(k, name)) return &v;
    return nullptr;
}

// ---- HttpCall ---------------------------------------------------------------------------------

HttpCall::HttpCall(std::shared_ptr<detail::HttpCallState> state) : state_(std::move(state)) {}
// Letting go of the handle cancels the request, so a caller who ignores what Send returns gets no
// callback. Moved-from handles have no state and cancel nothing.
HttpCall::~HttpCall() { Cancel(); }
HttpCall::HttpCall(HttpCall&& other) noexcept : state_(std::move(other.state_)) {}
HttpCall& HttpCall::operator=(HttpCall&& other) noexcept {
    // The call held until now is cancelled before the new one is taken over; without the self
    // check, a self-move would cancel its own request.
    if (this != &other) {
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

// A cancelled call counts as done at once, though the worker may still be dropping its transfer. A
// handle without a state is never done.
bool HttpCall::IsDone() const { return state_ && (state_->done.load() || state_->cancelled.load()); }

// `done` is tested before `cancelled`, so a cancel that comes after delivery leaves the real
// result readable. Before either is set the caller gets an empty response; the references to the
// two statics stay valid whatever happens to the handle.
const HttpResponse& HttpCall::Response() const {
    static const HttpResponse kEmpty{};
    static const HttpResponse kCancelled{HttpResult::Cancelled, 0, {}, "Request cancelled", false, {}};
    if (!state_) return kEmpty;
    if (state_->done.load()) return state_->response;
    if (state_->cancelled.load()) return kCancelled;
    return kEmpty;
}

bool HttpCallWait::IsDone() const {
    // The state is held weakly, so waiting does not keep a call alive; once the state is gone
    // there is nothing left to wait for and the wait ends.
    auto s = state_.lock();
    return !s || s->done.load() || s->cancelled.load();
}

void HttpCall::Cancel() {
    // After delivery this changes nothing: Response keeps the result.
    if (state_) state_->cancelled.store(true);
}

// ---- Worker -----------------------------------------------------------------------------------

struct HttpClient::Worker {
    // One request on its way. curl keeps raw pointers to this object and to several of its
    // members, so it lives behind a unique_ptr: moving it from `pending` to `active`, or growing
    // `active`, does not change its address.
    struct Transfer {
        std::shared_ptr<detail::HttpCallState> state;
        HttpRequest request;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        curl_mime* mime = nullptr;
        // curl reads the body from here without copying it, so it must stay unchanged until the
        // easy handle is cleaned up.
        std::string uploadData;
        HttpResponse response;
        std::string statusLine;
        size_t maxBytes = 0;
        // Tells OnBody's own abort from other write errors, as curl reports both with the same
        // code.
        bool tooLarge = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    // The thread starts last, in the body, when all members are initialised. Without a library or
    // a multi handle there is no thread, and Submit answers each request with an error.
    explicit Worker(HttpClientConfig cfg) : config(std::move(cfg)) {
        if (curl.loaded) multi = curl.multi_init();
        timeout.store(config.timeoutSeconds);
        if (multi) thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        // Goes first, so results already posted, or posted while the worker winds down, are
        // dropped on the main thread.
        alive->store(false);
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        if (multi) curl.multi_wakeup(multi);
        // Run may be in the middle of a pass and using `multi` and `active`; only after the join
        // may this thread touch them. Each easy handle then has to leave the multi handle before
        // that is cleaned up. Transfers still in `pending` were never started and own no curl
        // objects.
        if (thread.joinable()) thread.join();
        for (auto& t : active) Release(*t, true);
        active.clear();
        if (multi) curl.multi_cleanup(multi);
    }

    void Submit(std::unique_ptr<Transfer> transfer) {
        if (!multi) {
            HttpResponse resp;
            resp.result = HttpResult::ConnectionError;
            resp.error = "Could not start the transfer: no HTTP library";
            Deliver(transfer->state, std::move(resp), alive);
            return;
        }
        {
            // Counting under the lock keeps `inFlight` from wrapping below zero: the worker cannot
            // take the transfer, and count it down, before it was counted up.
            std::lock_guard lock(mutex);
            pending.push_back(std::move(transfer));
            ++inFlight;
        }
        // Cuts short the worker's wait in multi_poll, so a new request need not sit out the rest
        // of it.
        curl.multi_wakeup(multi);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // Checked before appending, so the body never grows past the limit: with maxBytes 100 and
        // 90 held, 10 more bytes fit and 11 abort the transfer.
        if (t->response.body.size() + n > t->maxBytes) {
            t->tooLarge = true;
            return 0;  // aborts with CURLE_WRITE_ERROR
        }
        t->response.body.append(data, n);
        return n;
    }

    // curl calls this with one header line at a time, line end included. The blank line that
    // closes the headers has no colon and falls through. The full count must be returned even for
    // lines that are ignored, as curl takes any other value as an error and aborts.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        std::string_view line(data, n);
        // HTTP/1.1: a bare CR inside a line is read as a space
        auto spaced = [](std::string v) {
            std::replace(v.begin(), v.end(), '\r', ' ');
            return v;
        };
        if (line.rfind("HTTP/", 0) == 0) {
            // A new status line (after 100-continue or a proxy): only the last reply counts.
            t->response.headers.clear();
            t->statusLine = Trim(line);
        } else if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            // An obsolete folded line continues the header before it; one with nothing to
            // continue is dropped.
            const std::string more = spaced(Trim(line));
            if (!t->response.headers.empty() && !more.empty()) {
                std::string& value = t->response.headers.back().second;
                // "X: a" followed by a line " b" becomes "a b"; a header that was empty so far
                // takes the text without a leading space.
                value += value.empty() ? more : " " + more;
            }
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            // Split at the first colon only, so a value such as "12:30" keeps its own.
            t->response.headers.emplace_back(Trim(line.substr(0, colon)), spaced(Trim(line.substr(colon + 1))));
        }
        return n;
    }

    // Sets up the easy handle and adds it to the multi handle; runs on the worker. On false the
    // transfer may hold a half-built handle, list or form, which the caller must free with
    // Release, without removing it from the multi handle.
    bool Start(Transfer& t) {
        CURL* e = curl.easy_init();
        if (!e) return false;
        t.easy = e;
        const auto& r = t.request;
        // Lets Run find the Transfer again from the easy handle in a finished message.
        curl.easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl.easy_setopt(e, CURLOPT_URL, r.url.c_str());
        // Keeps curl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!config.caFile.empty()) curl.easy_setopt(e, CURLOPT_CAINFO, config.caFile.c_str());
        curl.easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
        curl.easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl.easy_setopt(e, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
        curl.easy_setopt(e, CURLOPT_HEADERDATA, &t);

        // The request's own timeout wins over the client's. Zero or less sets no limit on the
        // whole transfer.
        const double total = r.timeoutSeconds.value_or(timeout.load());
        if (total > 0) curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(total * 1000.0));
        double connect = config.connectTimeoutSeconds;
        // Connecting never gets longer than the whole transfer: a total of 5 with a connect limit
        // of 10 gives 5, and so does an unset connect limit. With neither set, curl's default
        // applies.
        if (total > 0 && (connect <= 0 || connect > total)) connect = total;
        if (connect > 0) curl.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect * 1000.0));

        // An empty method means GET, and "put" is sent as "PUT".
        const std::string method = Upper(r.method.empty() ? std::string("GET") : r.method);
        bool hasBody = false;
        // A form takes precedence over both bodies, and a binary body over a text one.
        if (r.form) {
            t.mime = curl.mime_init(e);
            for (const auto& p : r.form->parts) {
                curl_mimepart* part = curl.mime_addpart(t.mime);
                curl.mime_name(part, p.name.c_str());
                // The size is passed, so file bytes may contain NULs; curl copies them into the
                // part.
                curl.mime_data(part, p.data.data(), p.data.size());
                if (p.fileName) curl.mime_filename(part, p.fileName->c_str());
                if (p.contentType) curl.mime_type(part, p.contentType->c_str());
            }
            curl.easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
            if (method != "POST") curl.easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
        } else {
            if (r.binaryBody) {
                t.uploadData.assign(r.binaryBody->begin(), r.binaryBody->end());
                hasBody = true;
            } else if (r.body) {
                t.uploadData = *r.body;
                // A body that is present but empty still counts, so a GET with one takes the
                // POST-fields path below and not the plain GET.
                hasBody = true;
            }
            if (method == "GET" && !hasBody) {
                curl.easy_setopt(e, CURLOPT_HTTPGET, 1L);
            } else if (method == "HEAD") {
                curl.easy_setopt(e, CURLOPT_NOBODY, 1L);
            } else {
                // POST fields carry any method's body; the method itself is set as given.
                curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.uploadData.size()));
                // The explicit size set above lets the body hold NUL bytes. data() is not null
                // even for an empty string, so curl sends a body of length zero and does not ask a
                // read callback for one.
                curl.easy_setopt(e, CURLOPT_POSTFIELDS, t.uploadData.data());
                if (method != "POST") curl.easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
            }
        }

        bool haveContentType = false;
        for (const auto& h : r.headers) {
            if (EqualsIgnoreCase(h.name, "Content-Type")) {
                if (r.form) continue;  // the multipart type carries the boundary
                haveContentType = true;
            }
            // curl's notation: "Name;" sends the header with an empty value, while "Name:" would
            // remove it. The value is dereferenced without a test because Send lets no header
            // through that lacks one.
            std::string line = h.value->empty() ? h.name + ";" : h.name + ": " + *h.value;
            t.headerList = curl.slist_append(t.headerList, line.c_str());
        }
        // curl would otherwise add a form-encoded type to every body, and Expect for large ones.
        if (!r.form && !haveContentType) t.headerList = curl.slist_append(t.headerList, "Content-Type:");
        // A name with nothing after the colon tells curl to leave that header out, so a large body
        // is sent without first waiting for a 100-continue.
        t.headerList = curl.slist_append(t.headerList, "Expect:");
        curl.easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

        return curl.multi_add_handle(multi, e) == CURLM_OK;
    }

    // Frees the curl objects, each pointer being cleared so that a second call does nothing. The
    // easy handle goes first, since it still refers to the form and the header list.
    // `removeFromMulti` is false only for a transfer that Start failed to add.
    void Release(Transfer& t, bool removeFromMulti) {
        if (t.easy) {
            if (removeFromMulti) curl.multi_remove_handle(multi, t.easy);
            curl.easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.mime) curl.mime_free(t.mime), t.mime = nullptr;
        if (t.headerList) curl.slist_free_all(t.headerList), t.headerList = nullptr;
    }

    // Turns curl's code and the HTTP status into a result and posts it. Must run before Release,
    // as it still asks the easy handle for the status. The response is moved out, so the transfer
    // is only good for releasing afterwards.
    void Finish(Transfer& t, CURLcode code) {
        HttpResponse& resp = t.response;
        long status = 0;
        curl.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        resp.status = status;
        if (code == CURLE_OK) {
            // curl reports success for any complete reply, so error statuses are sorted out here:
            // 404 is a ProtocolError, 302 a Redirect and 204 a Success. The body is kept in each
            // case.
            if (status >= 400) {
                resp.result = HttpResult::ProtocolError;
                resp.error = t.statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : t.statusLine;
            } else if (status >= 300) {
                // not followed: an empty body there is no answer to the request
                resp.result = HttpResult::Redirect;
                resp.error = t.statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : t.statusLine;
            } else {
                resp.result = HttpResult::Success;
            }
        } else if (code == CURLE_WRITE_ERROR && t.tooLarge) {
            resp.result = HttpResult::DataProcessingError;
            resp.error = "Response larger than " + std::to_string(t.maxBytes) + " bytes";
            resp.body.clear();
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            resp.result = HttpResult::ConnectionError;
            resp.error = "Request timeout";
            resp.timedOut = true;
        } else {
            resp.result = HttpResult::ConnectionError;
            // The buffer holds curl's detailed message for this transfer; when curl left it empty,
            // the general text for the code is used.
            resp.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl.easy_strerror(code));
        }
        Deliver(t.state, std::move(resp), alive);
    }

    // The worker's loop: take new requests, let curl move data, finish what is complete, drop what
    // was cancelled, then wait. The multi handle is used by this thread alone while it runs, apart
    // from the wakeup, which curl allows from other threads.
    void Run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> incoming;
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                // Swapping takes the whole queue in one step, so the lock is not held while
                // transfers are set up and Submit hardly waits.
                incoming.swap(pending);
            }
            for (auto& t : incoming) {
                // Cancelled while still queued: nothing was created in curl, so dropping the
                // transfer is enough.
                if (t->state->cancelled.load()) {
                    --inFlight;
                    continue;
                }
                if (!Start(*t)) {
                    HttpResponse resp;
                    resp.result = HttpResult::ConnectionError;
                    resp.error = "Could not start the transfer";
                    Deliver(t->state, std::move(resp), alive);
                    Release(*t, false);
                    --inFlight;
                    continue;
                }
                active.push_back(std::move(t));
            }

            int running = 0;
            curl.multi_perform(multi, &running);

            int queued = 0;
            while (CURLMsg* msg = curl.multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                curl.easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
                // Copied out now, because the message is no longer valid once Release removes the
                // handle.
                const CURLcode code = msg->data.result;
                auto it = std::find_if(active.begin(), active.end(), [&](auto& p) { return p.get() == t; });
                if (it == active.end()) continue;
                // A cancelled call gets no result, but its handle is released and the count
                // lowered all the same.
                if (!t->state->cancelled.load()) Finish(*t, code);
                Release(*t, true);
                active.erase(it);
                --inFlight;
            }

            // Cancelled calls need no callback; dropping them frees the connection early.
            for (auto it = active.begin(); it != active.end();) {
                if ((*it)->state->cancelled.load()) {
                    Release(**it, true);
                    // erase returns the next element, so the iterator moves on only in the other
                    // branch.
                    it = active.erase(it);
                    --inFlight;
                } else {
                    ++it;
                }
            }

            // Waits up to 50 ms for network activity or a wakeup. Cancel does not wake the worker,
            // so this limit also bounds how long a cancelled transfer goes unnoticed while the
            // network is quiet.
            curl.multi_poll(multi, nullptr, 0, 50, nullptr);
        }
    }

    const CurlLibrary& curl = Curl();
    HttpClientConfig config;
    // Held by shared_ptr since posted deliveries look at it after the worker is destroyed.
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
    // Atomic because SetTimeout writes it on the caller's thread while Start reads it on the
    // worker. The constructor replaces the initial value with the configured one.
    std::atomic<double> timeout{15.0};
    CURLM* multi = nullptr;
    std::mutex mutex;
    // Guarded by `mutex`, as is `pending`.
    bool stopping = false;
    std::deque<std::unique_ptr<Transfer>> pending;
    std::vector<std::unique_ptr<Transfer>> active;  // worker thread only
    std::atomic<size_t> inFlight{0};
    std::thread thread;
};

// ---- HttpClient -------------------------------------------------------------------------------

HttpClient::HttpClient(HttpClientConfig config) : worker_(std::make_shared<Worker>(std::move(config))) {}
HttpClient::~HttpClient() = default;

// Returns the reason for refusing the header, or an empty string when it is acceptable. An empty
// value passes, a missing one does not. The messages quote the name but not the value, because
// Send logs them.
std::string HttpClient::ValidateHeader(const HttpHeader& header) {
    if (header.name.empty()) return "a header has an empty name";
    for (char c : header.name) {
        if (!IsTokenChar(c)) return "header name \"" + header.name + "\" has a character not allowed in a name";
    }
    if (!header.value) return "header \"" + header.name + "\" has no value";
    for (char c : *header.value) {
        // A line break in a value would end the header and let the rest be sent as further lines;
        // a NUL would cut the text short where Start passes it to curl as a C string.
        if (c == '\r' || c == '\n' || c == '\0')
            return "header \"" + header.name + "\" has a line break or NUL in its value";
    }
    return {};
}

// Returns at once; a refused request also gets its answer through Deliver, so callers see every
// failure in the same way. The HttpCall returned must be kept for as long as the result is wanted.
HttpCall HttpClient::Send(HttpRequest request, HttpCallback callback) {
    auto state = std::make_shared<detail::HttpCallState>();
    state->callback = std::move(callback);

    std::string refusal;
    // The method goes into the request line as it is: only a word of letters may (no line
    // breaks, spaces or other characters that could add lines to the request).
    const bool methodOk = std::all_of(request.method.begin(), request.method.end(),
                                      [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    if (!methodOk) refusal = "the method is not a word of letters";
    if (refusal.empty() && request.url.empty()) refusal = "the address is empty";
    for (const auto& h : request.headers) {
        // Only the first reason is reported.
        if (!refusal.empty()) break;
        refusal = ValidateHeader(h);
    }
    if (!refusal.empty()) {
        // The header values may hold a token: only names appear in the log.
        Log::Error("HttpClient refused " + (methodOk ? Upper(request.method) : std::string("a request")) + " " +
                   request.url + ": " + refusal);
        HttpResponse resp;
        resp.result = HttpResult::RequestError;
        resp.error = "Request refused: " + refusal;
        Deliver(state, std::move(resp), worker_->alive);
        return HttpCall(state);
    }

    auto transfer = std::make_unique<Worker::Transfer>();
    transfer->state = state;
    transfer->request = std::move(request);
    // Copied into the transfer, so OnBody can check the limit without reaching the client.
    transfer->maxBytes = worker_->config.maxResponseBytes;
    worker_->Submit(std::move(transfer));
    return HttpCall(state);
}

// Applies to transfers the worker has not started yet; those under way keep the limit they were
// given.
void HttpClient::SetTimeout(double seconds) { worker_->timeout.store(seconds); }
double HttpClient::Timeout() const { return worker_->timeout.load(); }
// Counts queued and running transfers. It drops once a result is posted, so it can reach zero
// before the last callback has run; refused requests are not counted.
size_t HttpClient::InFlight() const { return worker_->inFlight.load(); }

}  // namespace engine
