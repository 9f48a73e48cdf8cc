#pragma once
// The one way the app makes HTTP requests. A request runs as a routine on a scene component and
// calls back on the main thread once the reply is complete; when the component is destroyed
// first, nothing is called. Every request has a time-out (the setting "http_timeout_seconds",
// 15 s when unset), so none waits for ever.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"

namespace Assets::Core::Scripts::Commons {

// The finished request as a callback sees it: status, result kind, error and reply text. Valid
// only during the callback.
using FinishedRequest = engine::HttpResponse;
using RequestCallback = std::function<void(const FinishedRequest&)>;

struct RequestFormData {
    std::string uri;
    RequestCallback callback;
    std::string method = "get";
    std::optional<std::string> body;
    std::optional<std::vector<uint8_t>> binaryBody;  // wins over body
    // Set in list order; a pair without a value makes the request refused before sending.
    std::optional<std::vector<std::pair<std::string, std::optional<std::string>>>> headers;
    std::optional<engine::HttpForm> formData;  // MultipartFormRequest only
    // Sent after the custom headers, so it replaces a "Content-Type" among them; none: not sent.
    std::optional<std::string> contentType = "application/json";

    void AddHeader(std::string name, std::optional<std::string> value);
};

class APICenter {
public:
    static engine::Coroutine Request(engine::Component* owner, RequestFormData data, RequestCallback overrideCallback = {});
    static engine::Coroutine MultipartFormRequest(engine::Component* owner, RequestFormData data);
    static engine::Coroutine RequestBinary(engine::Component* owner, std::string uri,
                                           std::function<void(std::optional<std::vector<uint8_t>>)> callback);
    // One binary GET per address, side by side; one callback with the results in order of
    // completion (none for a failed one). An empty list calls back with none at once.
    static void BatchRequestBinary(engine::Component* owner, const std::vector<std::string>& paths,
                                   std::function<void(std::optional<std::vector<std::optional<std::vector<uint8_t>>>>)> callback);

    // The request Request would send (without sending it).
    static engine::HttpRequest Build(const RequestFormData& data);
    // The shared client; its time-out follows the setting at each request.
    static engine::HttpClient& Client();
    static double TimeoutSeconds();
};

}  // namespace Assets::Core::Scripts::Commons

namespace MultiplayerGames {
using Assets::Core::Scripts::Commons::APICenter;
using Assets::Core::Scripts::Commons::RequestFormData;
}  // namespace MultiplayerGames
