/*
 * Runs HttpClient against a live OnlineService and checks its replies, its refusals and the
 * lifetime of its calls. A typical test builds an HttpRequest and passes it to Fetch, which sends
 * it, drains the main-thread queue until the callback has run and returns a copy of the response.
 * The /__echo routes answer with what they received, so a test can compare what it set with what
 * arrived, while SetFaults scripts odd replies for chosen paths. Tests about threads, cancelling
 * and destruction call Send themselves, because there the moment of the drain matters. The TLS
 * test stands outside the fixture, as it starts its service with other options.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/NetTestUtil.h"
#include "tests/online-service/OnlineService.h"

using namespace engine;
using namespace std::chrono_literals;
using json = nlohmann::json;
using gh::test::OnlineService;
using gh::test::WaitFor;

namespace {

// Gives each test its own running service and client. The test body runs on the thread that SetUp
// binds as the main thread, and callbacks run there when the queue is drained, so they can write
// to plain locals captured by reference without a lock.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Binding comes first, so that the drain below runs on the thread the queue belongs to.
        // The drain clears tasks an earlier test may have left, which would otherwise run in this
        // one or be counted by Pending().
        MainThread::BindToCurrentThread();
        MainThread::Drain();
        GH_START_ONLINE_SERVICE(service);
    }

    // Sends and drains until the callback has run; the callback must run exactly once.
    HttpResponse Fetch(HttpRequest request, std::chrono::milliseconds limit = 5s) {
        int calls = 0;
        HttpResponse got;
        // The handle must stay alive until the wait is over: a dropped HttpCall does not call
        // back. For the same reason a call that outlasts the limit can't write to these locals
        // later, because its handle goes away together with them.
        auto call = client.Send(std::move(request), [&](const HttpResponse& r) {
            ++calls;
            got = r;
        });
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void. After a timeout the caller gets a default response.
        EXPECT_TRUE(WaitFor([&] { return calls > 0; }, limit)) << "no callback";
        EXPECT_EQ(calls, 1);
        return got;
    }

    // Parses without exceptions: the third argument makes bad JSON come back as a discarded value,
    // which is then reported together with the raw body.
    static json Echoed(const HttpResponse& r) {
        auto j = json::parse(r.body, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << r.body;
        return j;
    }

    // How many times a header of that name reached the server.
    static int Occurrences(const json& echo, const std::string& name) {
        int n = 0;
        // Raw headers come as one flat array of name, value, name, value, so the loop steps by
        // two. With four entries it looks at 0 and 2; an empty array fails 0 + 1 < 0 at once and
        // gives a count of 0.
        const auto& raw = echo["rawHeaders"];
        for (size_t i = 0; i + 1 < raw.size(); i += 2) {
            std::string k = raw[i].get<std::string>();
            // Only the received name is lowered, so `name` must be passed in lower case. The cast
            // to unsigned char is needed because std::tolower is undefined for negative values
            // other than EOF.
            for (auto& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (k == name) ++n;
        }
        return n;
    }

    std::string Url(const std::string& path) const { return service.BaseUrl() + path; }

    OnlineService service;
    HttpClient client;
};

}  // namespace

TEST_F(HttpClientTest, SendsMethodsHeadersAndBodies) {
    const std::string utf8 = "Xin chào \xF0\x9F\x8E\xB2 \"quoted\"";
    std::vector<uint8_t> binary;
    // Holds each byte value once, the zero byte included, so a body that was cut at a terminator
    // or re-encoded as text would not match. The 256 bytes become 4 * ((256 + 2) / 3) = 344 Base64
    // characters.
    for (int i = 0; i < 256; ++i) binary.push_back(static_cast<uint8_t>(i));
    const std::string binaryB64 = gh::test::Base64({binary.begin(), binary.end()});

    struct Case {
        const char* name;
        const char* method;
        std::vector<HttpHeader> headers;
        std::optional<std::string> body;
        std::optional<std::vector<uint8_t>> binary;
        const char* wantMethod;
        std::string wantBodyB64;
        const char* wantContentType;  // nullptr: none sent
    };
    // The short bodies can be checked by hand: "x" is one byte and encodes to eA==, "{}" is two
    // bytes and encodes to e30=. The PUT row with two bodies sets text and binary together, and
    // the binary one must arrive.
    const Case cases[] = {
        {"plain GET", "GET", {{"Content-Type", "application/json"}, {"Accept", "application/json"}}, {}, {}, "GET", "",
         "application/json"},
        {"UTF-8 POST", "POST", {{"Content-Type", "application/json"}}, utf8, {}, "POST", gh::test::Base64({utf8.begin(), utf8.end()}),
         "application/json"},
        {"binary wins over text", "PUT", {{"Content-Type", "application/octet-stream"}}, std::string("ignored"), binary, "PUT",
         binaryB64, "application/octet-stream"},
        {"lower-case method", "put", {}, std::string("x"), {}, "PUT", "eA==", nullptr},
        {"no content type given", "POST", {}, std::string("{}"), {}, "POST", "e30=", nullptr},
        {"empty value", "GET", {{"X-Empty", ""}}, {}, {}, "GET", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest r;
        r.url = Url("/__echo/anything?x=1");
        r.method = c.method;
        r.headers = c.headers;
        r.body = c.body;
        r.binaryBody = c.binary;
        HttpResponse resp = Fetch(r);
        ASSERT_EQ(resp.result, HttpResult::Success) << resp.error;
        EXPECT_EQ(resp.status, 200);
        json e = Echoed(resp);
        EXPECT_EQ(e["method"], c.wantMethod);
        EXPECT_EQ(e["query"]["x"], "1");
        EXPECT_EQ(e["bodyBase64"], c.wantBodyB64);
        // A null expectation means that the client must not make up a content type, even when the
        // request has a body.
        if (c.wantContentType) EXPECT_EQ(e["headers"].value("content-type", ""), c.wantContentType);
        else EXPECT_FALSE(e["headers"].contains("content-type"));
        for (const auto& h : c.headers) {
            std::string lower = h.name;
            for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // The fallback "<absent>" tells a header that was lost from one that arrived empty,
            // which the X-Empty row depends on. Each header in this table has a value, so the
            // dereference is valid.
            EXPECT_EQ(e["headers"].value(lower, "<absent>"), *h.value);
        }
    }
}

TEST_F(HttpClientTest, SetHeaderReplacesInPlaceAndAddHeaderRepeats) {
    HttpRequest r;
    r.url = Url("/__echo/h");
    // The third call matches the first without regard to case. It replaces the value but keeps the
    // position and the first spelling, so the list holds Content-Type, AuthorizationApi and the
    // two X-Twice entries: 2 + 2 = 4.
    r.SetHeader("Content-Type", "text/plain").SetHeader("AuthorizationApi", "tok").SetHeader("content-type", "application/json");
    r.AddHeader("X-Twice", "1").AddHeader("X-Twice", "2");
    ASSERT_EQ(r.headers.size(), 4u);
    EXPECT_EQ(r.headers[0].name, "Content-Type");
    EXPECT_EQ(*r.headers[0].value, "application/json");
    json e = Echoed(Fetch(r));
    // Counted in the raw headers, because a JSON object holds one entry per name and could not
    // show a duplicate.
    EXPECT_EQ(Occurrences(e, "content-type"), 1);
    EXPECT_EQ(e["headers"]["content-type"], "application/json");
    EXPECT_EQ(e["headers"]["authorizationapi"], "tok");
    EXPECT_EQ(Occurrences(e, "x-twice"), 2);
}

TEST_F(HttpClientTest, CallbackRunsOnTheMainThreadAtADrain) {
    bool called = false;
    std::thread::id where;
    HttpRequest r;
    r.url = Url("/__echo/t");
    auto call = client.Send(r, [&](const HttpResponse&) {
        called = true;
        where = std::this_thread::get_id();
    });
    // The reply comes back, but nothing runs until the main thread drains.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (MainThread::Pending() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    // By now the reply is in the queue, or three seconds have passed. IsDone() is still false too,
    // because the call becomes done at the drain, together with its callback, and not when the
    // reply arrives.
    EXPECT_FALSE(called);
    EXPECT_FALSE(call.IsDone());
    MainThread::Drain();
    EXPECT_TRUE(called);
    EXPECT_TRUE(call.IsDone());
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_EQ(call.Response().status, 200);
}

TEST_F(HttpClientTest, MultipartFormAndBinaryDownload) {
    HttpRequest r;
    r.url = Url("/__echo/upload");
    r.method = "POST";
    r.headers = {{"Content-Type", "application/json"}};  // ignored: the multipart type carries the boundary
    r.form = HttpForm{};
    // The length is passed explicitly because the second byte is zero; built from the literal
    // alone, the string would hold one byte.
    r.form->AddField("title", "ReportForm").AddFile("shot", "board.bin", std::string("\x01\x00\x02", 3), "image/png");
    json e = Echoed(Fetch(r));
    const std::string type = e["headers"].value("content-type", "");
    EXPECT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u) << type;
    const std::string body = e["bodyText"];
    EXPECT_NE(body.find("name=\"title\""), std::string::npos);
    EXPECT_NE(body.find("ReportForm"), std::string::npos);
    EXPECT_NE(body.find("filename=\"board.bin\""), std::string::npos);
    EXPECT_NE(body.find("Content-Type: image/png"), std::string::npos);

    HttpRequest get;
    get.url = Url("/__echo/bytes?n=300");
    HttpResponse bytes = Fetch(get);
    ASSERT_EQ(bytes.result, HttpResult::Success);
    ASSERT_EQ(bytes.body.size(), 300u);
    auto v = bytes.BodyBytes();
    // The expected bytes count up and wrap at 256: index 255 holds 255, index 256 holds 0 and
    // index 299 holds 43. The zero bytes show that the body is not cut at a terminator.
    for (size_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], static_cast<uint8_t>(i & 255)) << i;
    ASSERT_NE(bytes.Header("content-type"), nullptr);
    EXPECT_EQ(*bytes.Header("Content-Type"), "application/octet-stream");
}

// Separates three outcomes: a reply with an error status is a ProtocolError that keeps its status
// and body, a 200 is a Success however odd its body, and a connection lost before a reply is a
// ConnectionError with status 0.
TEST_F(HttpClientTest, ErrorStatusesAndOddReplies) {
    auto login = service.ControlLogin("odd-replies");
    ASSERT_FALSE(login.token.empty());
    service.SetFaults({{"http",
                        {{{"path", "/api/v1/servers/socket"}, {"action", "nonJson"}},
                         {{"path", "/api/v1/user-online/reset"}, {"action", "noData"}},
                         {{"path", "/api/v1/reports"}, {"action", "status"}, {"status", 500}},
                         {{"path", "/api/v1/users/find-user-online"}, {"action", "drop"}}}}});
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        HttpResult result;
        long status;
        const char* errorStart;
        std::function<void(const std::string&)> checkBody;
    };
    const Case cases[] = {
        {"500 from the echo", "GET", "/__echo/status/500", HttpResult::ProtocolError, 500, "HTTP/1.1 500",
         [](const std::string& b) { EXPECT_TRUE(json::accept(b)); }},
        {"404", "GET", "/__echo/status/404", HttpResult::ProtocolError, 404, "HTTP/1.1 404", nullptr},
        {"scripted 500", "POST", "/api/v1/reports", HttpResult::ProtocolError, 500, "HTTP/1.1 500",
         [](const std::string& b) { EXPECT_EQ(json::parse(b)["message"], "Internal Server Error"); }},
        {"200 that is not JSON", "GET", "/api/v1/servers/socket", HttpResult::Success, 200, "",
         [](const std::string& b) { EXPECT_FALSE(json::accept(b)) << b; }},
        {"200 without data", "POST", "/api/v1/user-online/reset", HttpResult::Success, 200, "",
         [](const std::string& b) { EXPECT_FALSE(json::parse(b).contains("data")); }},
        {"dropped connection", "GET", "/api/v1/users/find-user-online?game_id=1", HttpResult::ConnectionError, 0, "",
         [](const std::string& b) { EXPECT_TRUE(b.empty()); }},
        {"unknown route", "GET", "/api/v1/nothing", HttpResult::ProtocolError, 404, "HTTP/1.1 404", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest r;
        r.url = Url(c.path);
        r.method = c.method;
        r.headers = {{"AuthorizationApi", login.token}, {"Accept", "application/json"}};
        if (std::string(c.method) == "POST") r.body = "{}";
        HttpResponse resp = Fetch(r);
        EXPECT_EQ(resp.result, c.result) << ToString(resp.result) << " " << resp.error;
        EXPECT_EQ(resp.status, c.status);
        // A prefix test, so the reason phrase after the code is left open. An empty errorStart
        // matches any text, since rfind("", 0) gives 0; that is why the dropped connection gets
        // the extra check below.
        EXPECT_EQ(resp.error.rfind(c.errorStart, 0), 0u) << resp.error;
        if (c.result == HttpResult::ConnectionError) {
            EXPECT_FALSE(resp.error.empty());
        }
        if (c.checkBody) c.checkBody(resp.body);
    }
}

// The method becomes part of the request line, where a space or line break would change the
// meaning of what follows. The client accepts letters alone, sends them in capitals and turns an
// empty method into GET; the digit in DELETE1 and the hyphen in M-SEARCH are refused as well.
TEST_F(HttpClientTest, MethodMustBeAWordOfLetters) {
    struct Case {
        const char* method;
        const char* sentAs;  // nullptr: refused
    };
    const Case cases[] = {
        {"GET\r\nX-Injected: 1", nullptr}, {"GET /elsewhere HTTP/1.1\r\n\r\nGET", nullptr}, {"PO ST", nullptr},
        {"DELETE1", nullptr},            {"M-SEARCH", nullptr},                               {"GET\n", nullptr},
        {"patch", "PATCH"},              {"", "GET"},                                         {"OPTIONS", "OPTIONS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // A fresh capture for each row, so a message logged for one row can't satisfy the check of
        // the next.
        LogCapture logs;
        HttpRequest r;
        r.url = Url("/__echo/method");
        r.method = c.method;
        HttpResponse resp = Fetch(r);
        if (c.sentAs) {
            ASSERT_EQ(resp.result, HttpResult::Success) << resp.error;
            EXPECT_EQ(Echoed(resp)["method"], c.sentAs);
        } else {
            EXPECT_EQ(resp.result, HttpResult::RequestError);
            EXPECT_NE(resp.error.find("not a word of letters"), std::string::npos) << resp.error;
            EXPECT_TRUE(logs.Contains(LogLevel::Error, "HttpClient refused a request"));
            EXPECT_FALSE(logs.Contains("X-Injected")) << "the method reached the log";
        }
    }
}

TEST_F(HttpClientTest, RedirectsAreTheirOwnResultAndAreNotFollowed) {
    // The raw reply fixes the Location header and the reason phrase exactly. The client must hand
    // over the 301 itself; had it gone on to /__echo/there, the result would be that route's
    // reply.
    service.SetFaults({{"http",
                        {{{"path", "/moved"},
                          {"action", "raw"},
                          {"text", "HTTP/1.1 301 Moved Permanently\r\nLocation: /__echo/there\r\nContent-Length: 0\r\n"
                                    "Connection: close\r\n\r\n"}}}}});
    HttpRequest moved;
    moved.url = Url("/moved");
    HttpResponse resp = Fetch(moved);
    EXPECT_EQ(resp.result, HttpResult::Redirect) << ToString(resp.result);
    EXPECT_FALSE(resp.Ok());
    EXPECT_EQ(resp.status, 301);
    EXPECT_EQ(resp.error, "HTTP/1.1 301 Moved Permanently");
    ASSERT_NE(resp.Header("Location"), nullptr);
    EXPECT_EQ(*resp.Header("Location"), "/__echo/there");
    EXPECT_TRUE(resp.body.empty());

    for (int status : {300, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        HttpRequest r;
        r.url = Url("/__echo/status/" + std::to_string(status));
        HttpResponse got = Fetch(r);
        EXPECT_EQ(got.result, HttpResult::Redirect) << ToString(got.result);
        EXPECT_EQ(got.status, status);
        EXPECT_EQ(got.error.rfind("HTTP/1.1 " + std::to_string(status), 0), 0u) << got.error;
    }
    EXPECT_STREQ(ToString(HttpResult::Redirect), "Redirect");
}

// Scripts a header that continues over two lines, one starting with spaces and one with a tab.
// Such a line belongs to the header above it, even when it contains a colon and looks like a
// header itself.
TEST_F(HttpClientTest, FoldedHeaderLinesJoinTheirHeaderAndBareCrIsASpace) {
    service.SetFaults({{"http",
                        {{{"path", "/folded"},
                          {"action", "raw"},
                          {"text", "HTTP/1.1 200 OK\r\n"
                                    "X-Folded: first\r\n"
                                    "  with: a colon\r\n"
                                    "\tthird\r\n"
                                    "X-Cr: a\rb\r\n"
                                    "X-After: after\r\n"
                                    "Content-Length: 2\r\n"
                                    "Connection: close\r\n\r\n"
                                    "ok"}}}}});
    HttpRequest r;
    r.url = Url("/folded");
    HttpResponse resp = Fetch(r);
    ASSERT_EQ(resp.result, HttpResult::Success) << resp.error;
    EXPECT_EQ(resp.body, "ok");
    ASSERT_NE(resp.Header("X-Folded"), nullptr);
    // Each line break and the blanks after it shrink to one space, so "first", "with: a colon" and
    // "third" end up joined by single spaces.
    EXPECT_EQ(*resp.Header("X-Folded"), "first with: a colon third");
    EXPECT_EQ(resp.Header("with"), nullptr) << "a folded line became a header of its own";
    ASSERT_NE(resp.Header("X-Cr"), nullptr);
    EXPECT_EQ(*resp.Header("X-Cr"), "a b");
    ASSERT_NE(resp.Header("X-After"), nullptr);
    EXPECT_EQ(*resp.Header("X-After"), "after");
    for (const auto& [name, value] : resp.headers) {
        EXPECT_EQ(name.find_first_of(" \t\r"), std::string::npos) << name;
        EXPECT_EQ(value.find('\r'), std::string::npos) << name;
    }
}

TEST_F(HttpClientTest, TimesOutInsteadOfHanging) {
    struct Case {
        const char* name;
        std::optional<double> perRequest;
        double clientDefault;
    };
    // The first row sets a long client default of 15 s, so ending early proves that the request's
    // own 0.3 s wins. The second gives the request no limit, so the client's default of 0.3 s has
    // to apply.
    const Case cases[] = {{"per request", 0.3, 15.0}, {"client default", std::nullopt, 0.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client.SetTimeout(c.clientDefault);
        HttpRequest r;
        r.url = Url("/__echo/slow?delay=3000");
        r.timeoutSeconds = c.perRequest;
        const auto start = std::chrono::steady_clock::now();
        HttpResponse resp = Fetch(r, 3s);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(resp.result, HttpResult::ConnectionError);
        EXPECT_TRUE(resp.timedOut);
        EXPECT_EQ(resp.error, "Request timeout");
        // The server answers after 3 s, so the upper bound can't be met by waiting for the reply.
        // The lower bound lies 50 ms under the 300 ms limit to leave some slack in the timing.
        EXPECT_LT(took, 2s);
        EXPECT_GE(took, 250ms);
    }
    EXPECT_DOUBLE_EQ(client.Timeout(), 0.3);
}

// Puts one unusable header into an otherwise complete POST. The client must refuse the whole
// request before anything is sent, tell the caller through the callback and log the refusal
// without header values.
TEST_F(HttpClientTest, RefusesBadHeadersWithACallback) {
    auto login = service.ControlLogin("refusals");
    struct Case {
        const char* name;
        HttpHeader header;
        const char* reason;
    };
    const Case cases[] = {
        {"missing value", {"AuthorizationApi", std::nullopt}, "has no value"},
        {"empty name", {"", "x"}, "empty name"},
        {"space in name", {"Bad Name", "x"}, "not allowed"},
        {"colon in name", {"X-A:B", "x"}, "not allowed"},
        {"line break in value", {"X-Inject", "a\r\nAuthorizationApi: stolen"}, "line break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture logs;
        HttpRequest r;
        r.url = Url("/api/v1/reports");
        r.method = "POST";
        r.body = R"({"title":"ReportForm","content":"should not arrive"})";
        r.headers = {{"Content-Type", "application/json"}, {"AuthorizationApi", login.token}, c.header};
        HttpResponse resp = Fetch(r);
        EXPECT_EQ(resp.result, HttpResult::RequestError);
        EXPECT_EQ(resp.status, 0);
        EXPECT_NE(resp.error.find(c.reason), std::string::npos) << resp.error;
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "HttpClient refused POST"));
        EXPECT_FALSE(logs.Contains(login.token)) << "a header value reached the log";
    }
    EXPECT_TRUE(service.State()["reports"].empty()) << "a refused request was sent";

    LogCapture quiet;
    HttpRequest noUrl;
    EXPECT_EQ(Fetch(noUrl).result, HttpResult::RequestError);
}

// Three calls to the same slow route end differently: one loses its handle, one is cancelled and
// one is moved. The first two would add 1 and the third adds 100, so a total of exactly 100 proves
// that the third ran once and the others stayed silent.
TEST_F(HttpClientTest, CancelledOrDroppedCallsNeverCallBack) {
    int calls = 0;
    HttpRequest slow;
    slow.url = Url("/__echo/slow?delay=300");
    {
        HttpCall dropped = client.Send(slow, [&](const HttpResponse&) { ++calls; });
    }
    HttpCall cancelled = client.Send(slow, [&](const HttpResponse&) { ++calls; });
    cancelled.Cancel();
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_EQ(cancelled.Response().result, HttpResult::Cancelled);

    // A call moved into a new owner still calls back once.
    HttpCall moved;
    {
        HttpCall first = client.Send(slow, [&](const HttpResponse&) { calls += 100; });
        moved = std::move(first);
    }
    ASSERT_TRUE(WaitFor([&] { return calls >= 100; }, 3s));
    gh::test::DrainFor(300ms);
    EXPECT_EQ(calls, 100);
    // Dropped and cancelled requests also have to leave the client's count, not just lose their
    // callbacks.
    EXPECT_TRUE(WaitFor([&] { return client.InFlight() == 0; }, 2s));

    // Cancelling after delivery keeps the result.
    moved.Cancel();
    EXPECT_EQ(moved.Response().status, 200);
}

// `call` lives in the outer scope and outlives both clients, so this also covers a handle whose
// client is gone: it can still be asked, but it is left unfinished.
TEST_F(HttpClientTest, DestroyingTheClientDropsItsCallbacks) {
    int calls = 0;
    HttpCall call;
    {
        HttpClient shortLived;
        HttpRequest slow;
        slow.url = Url("/__echo/slow?delay=200");
        call = shortLived.Send(slow, [&](const HttpResponse&) { ++calls; });
    }
    gh::test::DrainFor(500ms);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(call.IsDone());

    // Also a reply that had already been handed over, but not yet drained.
    {
        HttpClient shortLived;
        HttpRequest quick;
        quick.url = Url("/__echo/quick");
        call = shortLived.Send(quick, [&](const HttpResponse&) { ++calls; });
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        while (MainThread::Pending() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
        // Proves that the reply is in the queue when the client is destroyed at the brace below.
        // Without this the test could pass just because the reply was late.
        ASSERT_GT(MainThread::Pending(), 0u);
    }
    MainThread::Drain();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ConnectionRefusedIsAConnectionError) {
    const std::string url = Url("/__echo/x");
    service.Stop();
    HttpRequest r;
    r.url = url;
    HttpResponse resp = Fetch(r);
    EXPECT_EQ(resp.result, HttpResult::ConnectionError);
    EXPECT_EQ(resp.status, 0);
    // A refused connection and a timeout are both a ConnectionError; timedOut tells them apart.
    EXPECT_FALSE(resp.timedOut);
    EXPECT_FALSE(resp.error.empty());
}

// The device login, the token on later requests, and the user requests the client relies on.
TEST_F(HttpClientTest, ServiceLoginTokenAndUserRequests) {
    auto login = [&](const std::string& device, const std::string& key) {
        json plain = json::object();
        plain["device_id"] = device;
        plain["device_type"] = 0;
        plain["timezone"] = "Indochina Time";
        HttpRequest r;
        r.url = Url("/api/v1/users/device");
        r.method = "POST";
        r.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
        r.body = json{{"secret", gh::test::EncryptSecret(plain.dump(), key)}}.dump();
        return Fetch(r);
    };
    // The wrong key has the 32 bytes that AES-256 reads, so the 401 is due to its content and not
    // to its length.
    HttpResponse bad = login("device-a", std::string(32, 'x'));
    EXPECT_EQ(bad.result, HttpResult::ProtocolError);
    EXPECT_EQ(bad.status, 401);

    HttpResponse a = login("device-a", service.LoginKey());
    ASSERT_EQ(a.status, 200) << a.body;
    json data = json::parse(a.body)["data"];
    const std::string token = data["access_token"];
    const int id = data["user"]["id"];
    EXPECT_FALSE(token.empty());
    // This login has a side effect: it replaces the user's token, so `token` is out of date from
    // here on. The requests below use the token of the login that follows, and the old one serves
    // as the example of a replaced token.
    EXPECT_EQ(json::parse(login("device-a", service.LoginKey()).body)["data"]["user"]["id"], id) << "same device, same user";

    auto authed = [&](const std::string& method, const std::string& path, std::optional<std::string> body,
                      std::optional<std::string> tok) {
        HttpRequest r;
        r.url = Url(path);
        r.method = method;
        r.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
        if (tok) r.headers.push_back({"AuthorizationApi", *tok});
        r.body = std::move(body);
        return Fetch(r);
    };
    const std::string newToken = json::parse(login("device-a", service.LoginKey()).body)["data"]["access_token"];

    HttpResponse socket = authed("GET", "/api/v1/servers/socket", std::nullopt, newToken);
    ASSERT_EQ(socket.status, 200);
    EXPECT_EQ(json::parse(socket.body)["data"][0]["url"], service.SocketUrl());
    EXPECT_EQ(authed("GET", "/api/v1/servers/socket", std::nullopt, std::nullopt).status, 401);
    EXPECT_EQ(authed("GET", "/api/v1/servers/socket", std::nullopt, token).status, 401) << "a replaced token still works";

    const std::string self = "/api/v1/users/" + std::to_string(id);
    HttpResponse put = authed("PUT", self, R"({"status":0,"matching":0,"timezone":"UTC","name":"Lan \"Ba\""})", newToken);
    ASSERT_EQ(put.status, 200) << put.body;
    EXPECT_EQ(json::parse(put.body)["data"]["name"], "Lan \"Ba\"");
    EXPECT_EQ(authed("PUT", "/api/v1/users/" + std::to_string(id + 1), R"({"name":"x"})", newToken).status, 403);

    HttpResponse report = authed("POST", "/api/v1/reports", R"({"title":"ReportForm","content":"Lỗi \"x\""})", newToken);
    EXPECT_EQ(report.status, 200);
    EXPECT_EQ(service.State()["reports"][0]["content"], "Lỗi \"x\"");

    // Two players of the same game are paired into one room; the reset takes a player out.
    auto b = service.ControlLogin("device-b");
    auto c = service.ControlLogin("device-c");
    EXPECT_EQ(authed("POST", "/api/v1/user-online/reset", std::nullopt, newToken).status, 200);
    // Nobody is waiting for game 3 yet, so the answer is null, but the search leaves device-a
    // waiting there for the next player.
    json none = json::parse(authed("GET", "/api/v1/users/find-user-online?game_id=3", std::nullopt, newToken).body);
    EXPECT_TRUE(none["data"].is_null());
    json other = json::parse(authed("GET", "/api/v1/users/find-user-online?game_id=2", std::nullopt, c.token).body);
    EXPECT_TRUE(other["data"].is_null()) << "another game";
    json match = json::parse(authed("GET", "/api/v1/users/find-user-online?game_id=3", std::nullopt, b.token).body);
    ASSERT_TRUE(match["data"].is_object()) << match.dump();
    // The room id names the player who waited first and the one who completed the pair second:
    // users 7 and 9 would give "7___9".
    const std::string room = std::to_string(id) + "___" + std::to_string(b.userId);
    EXPECT_EQ(match["data"]["room_id"], room);
    EXPECT_EQ(match["data"]["user"]["name"], "Lan \"Ba\"");
    // The waiting player learns of the match by asking again. The room is the same, but `user` now
    // holds device-b, so each side is told about the other one.
    json again = json::parse(authed("GET", "/api/v1/users/find-user-online?game_id=3", std::nullopt, newToken).body);
    EXPECT_EQ(again["data"]["room_id"], room);
    EXPECT_EQ(again["data"]["user"]["id"], b.userId);
    EXPECT_EQ(authed("GET", "/api/v1/users/find-user-online?game_id=x", std::nullopt, newToken).status, 400);
}

namespace {
struct Requester : Component {};

// Takes the URL by value, because the parameter is kept in the routine's frame across the wait,
// where a reference to the caller's temporary would dangle. The pointers must stay valid until the
// routine ends.
Routine AwaitRequest(HttpClient* client, std::string url, int* status, bool* finished) {
    HttpRequest r;
    r.url = std::move(url);
    // Sent without a callback. The handle lives in the routine's frame, so the request is dropped
    // when the routine is destroyed with its owner.
    HttpCall call = client->Send(r);
    co_await call.Wait();
    *status = static_cast<int>(call.Response().status);
    *finished = true;
}
}  // namespace

TEST_F(HttpClientTest, ARoutineCanAwaitARequest) {
    Runtime::Reset();
    auto* host = GameObject::Create("requester")->AddComponent<Requester>();
    int status = 0;
    bool finished = false;
    host->StartCoroutine(AwaitRequest(&client, Url("/__echo/status/201"), &status, &finished));
    // Runs at most 300 frames of at least 5 ms, about 1.5 s in all. Drain is not called here, so
    // the frame itself has to bring the reply to the routine.
    for (int frame = 0; frame < 300 && !finished; ++frame) {
        Runtime::Frame(1.0 / 30);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(status, 201);

    // The owner goes away mid-request: the routine ends and nothing is delivered to it.
    status = 0;
    finished = false;
    auto* doomed = GameObject::Create("doomed")->AddComponent<Requester>();
    doomed->StartCoroutine(AwaitRequest(&client, Url("/__echo/slow?delay=200"), &status, &finished));
    Destroy(doomed->gameObject());
    // 30 frames of at least 10 ms make 300 ms, more than the server's 200 ms delay, so a routine
    // that was still alive would have had time to finish.
    for (int frame = 0; frame < 30; ++frame) {
        Runtime::Frame(1.0 / 30);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(finished);
    EXPECT_TRUE(WaitFor([&] { return client.InFlight() == 0; }, 2s));
    Runtime::Reset();
}

// Contacts the same TLS service twice, with and without its certificate as a trust anchor. Being
// outside the fixture, the test has to bind the main thread itself before callbacks can be
// drained.
TEST(HttpClientTls, VerifiesTheServerCertificate) {
    MainThread::BindToCurrentThread();
    OnlineService::Options o;
    o.tls = true;
    OnlineService service(o);
    GH_START_ONLINE_SERVICE(service);

    auto fetch = [&](HttpClient& client) {
        HttpResponse got;
        bool done = false;
        HttpRequest r;
        r.url = service.BaseUrl() + "/__echo/tls";
        auto call = client.Send(r, [&](const HttpResponse& resp) {
            got = resp;
            done = true;
        });
        EXPECT_TRUE(WaitFor([&] { return done; }));
        return got;
    };
    HttpClientConfig trusting;
    trusting.caFile = service.CaFile();
    HttpClient trusted(trusting);
    HttpResponse ok = fetch(trusted);
    EXPECT_EQ(ok.result, HttpResult::Success) << ok.error;
    EXPECT_EQ(ok.status, 200);

    // The same server without its certificate among the trust anchors is refused.
    HttpClient plain;
    HttpResponse refused = fetch(plain);
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;
}
