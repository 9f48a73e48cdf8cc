/*
 * Turns a RequestFormData or an address into an HTTP exchange run as a coroutine on the caller's
 * component. The single-request entry points log the address, refuse a null owner and start
 * RunRequest, RunMultipart or RunBinary; these send through the one shared client, wait, log a
 * failure and then call back for success and failure alike. BatchRequestBinary builds on
 * RequestBinary and gathers the replies in a shared record.
 */
#include "services/online/APICenter.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/Settings.h"
#include "framework/base/Contemplator.h"

namespace Assets::Core::Scripts::Commons {

using Orvex::Contemplator;
using Orvex::LogTypes;

namespace {

constexpr double kDefaultTimeoutSeconds = 15.0;

// Failed replies may echo what was sent, so their text is only traced; the error kind is an error.
void LogFailure(const FinishedRequest& r) {
    Contemplator::Verbose(r.body);
    Contemplator::Log(r.error, LogTypes::ERROR);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's data could dangle after the first suspension.
engine::Routine RunRequest(RequestFormData data, RequestCallback callback) {
    engine::HttpCall call = APICenter::Client().Send(APICenter::Build(data));
    co_await call.Wait();
    const FinishedRequest& r = call.Response();
    if (!r.Ok()) LogFailure(r);
    if (callback) callback(r);
}

// Takes from data just the address, headers, form and callback: the method is fixed to POST, and
// body, binaryBody and contentType are not read.
engine::Routine RunMultipart(RequestFormData data) {
    engine::HttpRequest request;
    request.url = data.uri;
    request.method = "POST";
    if (data.headers)
        for (auto& [name, value] : *data.headers) request.SetHeader(name, value);
    request.form = data.formData ? *data.formData : engine::HttpForm{};
    request.timeoutSeconds = APICenter::TimeoutSeconds();
    engine::HttpCall call = APICenter::Client().Send(std::move(request));
    co_await call.Wait();
    const FinishedRequest& r = call.Response();
    if (!r.Ok()) Contemplator::Log(r.error, LogTypes::ERROR);
    if (data.callback) data.callback(r);
}

engine::Routine RunBinary(std::string uri, std::function<void(std::optional<std::vector<uint8_t>>)> callback) {
    engine::HttpRequest request;
    request.url = uri;
    request.timeoutSeconds = APICenter::TimeoutSeconds();
    engine::HttpCall call = APICenter::Client().Send(std::move(request));
    co_await call.Wait();
    const FinishedRequest& r = call.Response();
    // Stays empty on failure, so the callback can tell a failed download from a successful one
    // with zero bytes.
    std::optional<std::vector<uint8_t>> bytes;
    if (r.Ok()) bytes = r.BodyBytes();
    else Contemplator::Log(r.error, LogTypes::ERROR);
    if (callback) callback(std::move(bytes));
}

}  // namespace

void RequestFormData::AddHeader(std::string name, std::optional<std::string> value) {
    if (!headers) headers.emplace();
    headers->emplace_back(std::move(name), std::move(value));
}

engine::HttpClient& APICenter::Client() {
    static engine::HttpClient client;
    return client;
}

double APICenter::TimeoutSeconds() {
    const float t = engine::Settings::GetFloat("http_timeout_seconds", static_cast<float>(kDefaultTimeoutSeconds));
    // Zero, negative and NaN settings all fail this test and give 15 seconds; 0.5 is kept.
    return t > 0 ? static_cast<double>(t) : kDefaultTimeoutSeconds;
}

engine::HttpRequest APICenter::Build(const RequestFormData& data) {
    engine::HttpRequest request;
    request.url = data.uri;
    request.method = data.method;
    if (data.headers)
        for (const auto& [name, value] : *data.headers) request.SetHeader(name, value);
    if (data.body) request.body = *data.body;
    // The text body is cleared so that the request carries just one body when both are set.
    if (data.binaryBody) {
        request.body.reset();
        request.binaryBody = *data.binaryBody;
    }
    if (data.contentType) request.SetHeader("Content-Type", *data.contentType);
    request.timeoutSeconds = TimeoutSeconds();
    return request;
}

engine::Coroutine APICenter::Request(engine::Component* owner, RequestFormData data, RequestCallback overrideCallback) {
    Contemplator::Log("requesting " + data.uri);
    if (!owner) {
        Contemplator::Log("APICenter.Request: no component to run the request", LogTypes::ERROR);
        return nullptr;
    }
    // Chosen before data is moved into the coroutine on the next line. The override replaces
    // data.callback; the two are never both called.
    RequestCallback callback = overrideCallback ? std::move(overrideCallback) : data.callback;
    return owner->StartCoroutine(RunRequest(std::move(data), std::move(callback)));
}

engine::Coroutine APICenter::MultipartFormRequest(engine::Component* owner, RequestFormData data) {
    Contemplator::Log("requesting " + data.uri);
    if (!owner) return nullptr;
    return owner->StartCoroutine(RunMultipart(std::move(data)));
}

engine::Coroutine APICenter::RequestBinary(engine::Component* owner, std::string uri,
                                           std::function<void(std::optional<std::vector<uint8_t>>)> callback) {
    Contemplator::Log("requesting " + uri);
    if (!owner) return nullptr;
    return owner->StartCoroutine(RunBinary(std::move(uri), std::move(callback)));
}

void APICenter::BatchRequestBinary(engine::Component* owner, const std::vector<std::string>& paths,
                                   std::function<void(std::optional<std::vector<std::optional<std::vector<uint8_t>>>>)> callback) {
    if (paths.empty()) {
        if (callback) callback(std::nullopt);
        return;
    }
    struct BatchRequestData {
        std::vector<std::string> paths;
        std::vector<std::optional<std::vector<uint8_t>>> results;
        std::function<void(std::optional<std::vector<std::optional<std::vector<uint8_t>>>>)> callback;
    };
    // The callbacks of all downloads share this record, which keeps it alive after this function
    // has returned.
    auto batch = std::make_shared<BatchRequestData>();
    batch->paths = paths;
    batch->results.reserve(paths.size());
    batch->callback = std::move(callback);
    for (const std::string& path : paths) {
        RequestBinary(owner, path, [batch](std::optional<std::vector<uint8_t>> bytes) {
            batch->results.push_back(std::move(bytes));
            // A failed download adds an empty entry, so the count still reaches the total. With
            // three paths the callback fires at the third reply, even if two paths are equal, as
            // each is requested separately.
            if (batch->results.size() == batch->paths.size() && batch->callback) batch->callback(batch->results);
        });
    }
}

}  // namespace Assets::Core::Scripts::Commons
