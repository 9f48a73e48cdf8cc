// The HTTP helper against the local service's echo endpoints.
#include <cctype>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/online-service/OnlineService.h"
#include "tests/services/online/OnlineTestSupport.h"

using namespace MultiplayerGames;
using Assets::Core::Scripts::Commons::FinishedRequest;
using json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

class APICenterTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        GH_START_ONLINE_SERVICE(service);
        owner = engine::GameObject::Create("Requester")->AddComponent<engine::Component>();
    }

    struct Result {
        int calls = 0;
        FinishedRequest reply;
    };
    // Runs the request on `owner` and waits for its callback.
    Result Run(RequestFormData data) {
        auto result = std::make_shared<Result>();
        data.callback = [result](const FinishedRequest& r) {
            ++result->calls;
            result->reply = r;
        };
        APICenter::Request(owner, std::move(data));
        EXPECT_TRUE(Pump([&] { return result->calls > 0; })) << "no callback";
        PumpFor(50ms);
        EXPECT_EQ(result->calls, 1);
        return *result;
    }

    static json Echo(const FinishedRequest& r) { return json::parse(r.body, nullptr, false); }
    static std::vector<std::string> HeaderValues(const json& echo, std::string name) {
        std::vector<std::string> out;
        const auto& raw = echo["rawHeaders"];
        for (size_t i = 0; i + 1 < raw.size(); i += 2) {
            std::string k = raw[i].get<std::string>();
            for (auto& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (k == name) out.push_back(raw[i + 1].get<std::string>());
        }
        return out;
    }

    gh::test::OnlineService service;
    engine::Component* owner = nullptr;
};

}  // namespace

TEST_F(APICenterTest, BuildsRequestsFromTheRecord) {
    struct Case {
        const char* name;
        std::function<void(RequestFormData&)> fill;
        const char* method;
        std::vector<std::string> contentType;
        std::string bodyText;
    };
    const std::vector<Case> cases = {
        {"defaults: a GET with the JSON type and no body", [](RequestFormData&) {}, "GET", {"application/json"}, ""},
        {"the record's type replaces a header of that name",
         [](RequestFormData& d) { d.AddHeader("Content-Type", "text/plain"); }, "GET", {"application/json"}, ""},
        {"no type: no header", [](RequestFormData& d) { d.contentType.reset(); }, "GET", {}, ""},
        {"the method goes upper case with the body",
         [](RequestFormData& d) {
             d.method = "put";
             d.body = "{\"a\":\"Xin chào\"}";
         },
         "PUT", {"application/json"}, "{\"a\":\"Xin chào\"}"},
        {"binary body wins over text",
         [](RequestFormData& d) {
             d.method = "post";
             d.body = "text";
             d.binaryBody = std::vector<uint8_t>{'b', 'y', 't', 'e', 's'};
         },
         "POST", {"application/json"}, "bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RequestFormData d;
        d.uri = service.BaseUrl() + "/__echo/x";
        c.fill(d);
        Result r = Run(d);
        ASSERT_EQ(r.reply.status, 200);
        const json echo = Echo(r.reply);
        EXPECT_EQ(echo["method"], c.method);
        EXPECT_EQ(HeaderValues(echo, "content-type"), c.contentType);
        EXPECT_EQ(echo["bodyText"], c.bodyText);
    }
    EXPECT_TRUE(log.Contains("requesting " + service.BaseUrl() + "/__echo/x"));
}

TEST_F(APICenterTest, FailuresStillCallBack) {
    RequestFormData notFound;
    notFound.uri = service.BaseUrl() + "/__echo/status/404";
    Result r = Run(notFound);
    EXPECT_EQ(r.reply.status, 404);
    EXPECT_EQ(r.reply.result, engine::HttpResult::ProtocolError);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "\"method\":\"GET\""));  // the reply text, traced
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, r.reply.error));

    // A header without a value (a token before any login) is refused before sending.
    service.ClearRequests();
    RequestFormData refused;
    refused.uri = service.BaseUrl() + "/api/v1/reports";
    refused.AddHeader("AuthorizationApi", std::nullopt);
    r = Run(refused);
    EXPECT_EQ(r.reply.result, engine::HttpResult::RequestError);
    EXPECT_TRUE(service.Requests().empty());

    // Past the time-out setting: a failure, not a wait for ever.
    engine::Settings::Set("http_timeout_seconds", "0.5");
    RequestFormData slow;
    slow.uri = service.BaseUrl() + "/__echo/x?delay=6000";
    const auto start = std::chrono::steady_clock::now();
    r = Run(slow);
    EXPECT_EQ(r.reply.result, engine::HttpResult::ConnectionError);
    EXPECT_TRUE(r.reply.timedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4000ms);
}

TEST_F(APICenterTest, OverrideCallbackRunsInstead) {
    int own = 0, over = 0;
    RequestFormData d;
    d.uri = service.BaseUrl() + "/__echo/x";
    d.callback = [&own](const FinishedRequest&) { ++own; };
    APICenter::Request(owner, d, [&over](const FinishedRequest&) { ++over; });
    EXPECT_TRUE(Pump([&] { return over > 0; }));
    EXPECT_EQ(own, 0);
}

TEST_F(APICenterTest, ADestroyedOwnerMeansNoCallback) {
    int calls = 0;
    RequestFormData d;
    d.uri = service.BaseUrl() + "/__echo/x?delay=400";
    d.callback = [&calls](const FinishedRequest&) { ++calls; };
    APICenter::Request(owner, d);
    driver.Step();
    engine::Destroy(owner->gameObject());
    log.Clear();
    PumpFor(900ms);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(APICenterTest, BatchResultsComeInOrderOfCompletion) {
    int emptyCalls = 0;
    bool emptyWasNone = false;
    APICenter::BatchRequestBinary(owner, {}, [&](auto results) {
        ++emptyCalls;
        emptyWasNone = !results.has_value();
    });
    EXPECT_EQ(emptyCalls, 1);  // inside the call
    EXPECT_TRUE(emptyWasNone);

    std::optional<std::vector<std::optional<std::vector<uint8_t>>>> got;
    int calls = 0;
    APICenter::BatchRequestBinary(owner,
                                  {service.BaseUrl() + "/__echo/bytes?n=3&delay=900", service.BaseUrl() + "/__echo/status/500",
                                   service.BaseUrl() + "/__echo/bytes?n=2&delay=300"},
                                  [&](auto results) {
                                      ++calls;
                                      got = std::move(results);
                                  });
    ASSERT_TRUE(Pump([&] { return calls > 0; }));
    PumpFor(50ms);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->size(), 3u);
    EXPECT_FALSE((*got)[0].has_value());  // the failed one ended first
    EXPECT_EQ((*got)[1], (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ((*got)[2], (std::vector<uint8_t>{0, 1, 2}));
}
