/*
 * Logs the device in to the online service and uses the token it gets for the later requests.
 * CallApi records the time zone and HandleCallApi posts an encrypted device description;
 * OnLoginReply keeps the token and user id, then asks for a socket server and connects to it if
 * SocketAddress accepts its address. UpdateUser and its callers depend on that user id. Without a
 * usable base address or login key the attempt ends as failed and no login is sent.
 * EncryptionExample supplies the secret and also holds a separate AES-CBC pair.
 */
#include "services/online/ApiConnector.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "framework/base/Contemplator.h"
#include "framework/encoder/ByteEncoder.h"
#include "services/online/APICenter.h"
#include "services/online/SocketManagerVexa.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

using Orvex::Contemplator;
using Orvex::LogTypes;
using json = nlohmann::json;

namespace {

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Scheme and host of an address ("https://Host:443/x" gives "https", "host"); false when it has none.
bool SplitAddress(const std::string& url, std::string& scheme, std::string& host) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return false;
    scheme = Lower(url.substr(0, sep));
    std::string rest = url.substr(sep + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (rest.find('@') != std::string::npos) return false;  // no credentials in the address
    // An IPv6 literal has colons of its own, so it is cut at the closing bracket, and the brackets
    // are dropped so that it can equal the "::1" in IsLoopback.
    if (!rest.empty() && rest[0] == '[') {
        const size_t close = rest.find(']');
        if (close == std::string::npos) return false;
        host = rest.substr(1, close - 1);
    } else {
        host = rest.substr(0, rest.find(':'));
    }
    host = Lower(host);
    return !host.empty();
}

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// Text dump that never throws on bad UTF-8 (it is replaced).
std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string LocalIsoTime(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    // Local time without an offset, 19 characters; CanCallApi parses exactly this format, so the
    // two must change together.
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
    return buf;
}

// The id as decimal text when it is a 32-bit integer (a number or digits).
std::optional<std::string> UserIdText(const json& id) {
    long long v = 0;
    if (id.is_number_integer()) {
        v = id.get<long long>();
    } else if (id.is_string()) {
        const std::string s = id.get<std::string>();
        // The longest 32-bit value, "-2147483648", has eleven characters, so longer text can be
        // refused before parsing.
        if (s.empty() || s.size() > 11) return std::nullopt;
        size_t used = 0;
        try {
            v = std::stoll(s, &used);
        } catch (...) {
            return std::nullopt;
        }
        // Refuses trailing text: "12ab" parses as 12 with used at 2, while the size is 4.
        if (used != s.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return std::to_string(v);
}

bool ModeScreenLive() { return ApiConnector::modeScreenExists && ApiConnector::modeScreenExists(); }

}  // namespace

// ---- settings -----------------------------------------------------------------------------------

std::string ApiConnector::BaseAddress(std::string* why) {
    // The setting is trimmed, and trailing slashes go because callers append paths that begin with
    // one.
    std::string base = Trim(engine::Settings::Get(kServiceUrlSetting));
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::string scheme, host;
    if (base.empty()) {
        if (why) *why = std::string("no service address is set (") + kServiceUrlSetting + ")";
        return {};
    }
    // A query or fragment is refused since the appended paths would land inside it.
    if (!SplitAddress(base, scheme, host) || (scheme != "https" && scheme != "http") ||
        base.find_first_of("?#") != std::string::npos) {
        if (why) *why = std::string("the service address (") + kServiceUrlSetting + ") is not an http(s) origin";
        return {};
    }
    // The token and the encrypted secret travel to this address, so plain http is refused for
    // hosts other than those IsLoopback accepts.
    if (scheme == "http" && !IsLoopback(host)) {
        if (why) *why = std::string("the service address (") + kServiceUrlSetting + ") must use https unless it is a loopback host";
        return {};
    }
    return base;
}

bool ApiConnector::SocketAddressAllowed(const std::string& socketUrl, const std::string& base, std::string* why) {
    return SocketAddress(socketUrl, base, why).has_value();
}

std::optional<std::string> ApiConnector::SocketAddress(const std::string& socketUrl, const std::string& base, std::string* why) {
    std::string scheme, host, baseScheme, baseHost;
    if (!SplitAddress(socketUrl, scheme, host) || (scheme != "ws" && scheme != "wss" && scheme != "http" && scheme != "https")) {
        if (why) *why = "the socket server address is not a ws, wss, http or https address";
        return std::nullopt;
    }
    // Socket.IO services commonly name their origin: the WebSocket of it is the same host
    std::string url = socketUrl;
    if (scheme == "http" || scheme == "https") {
        // Just the scheme is replaced, by length, so the rest keeps its port, path and letter
        // case: the five characters of https give way to wss. The lowered scheme is as long as the
        // original text, so its size can be used here.
        url = (scheme == "https" ? "wss" : "ws") + socketUrl.substr(scheme.size());
        scheme = scheme == "https" ? "wss" : "ws";
    }
    if (!SplitAddress(base, baseScheme, baseHost)) {
        if (why) *why = "no usable service address";
        return std::nullopt;
    }
    // Comes after the rewrite, so an http address has already become ws and is refused here too
    // when the service uses https.
    if (baseScheme == "https" && scheme != "wss") {
        if (why) *why = "the socket server address must use wss with an https service";
        return std::nullopt;
    }
    // Both hosts were lowered by SplitAddress, so letter case does not matter; ports are not
    // compared.
    if (host == baseHost) return url;
    const std::string list = engine::Settings::Get(kSocketHostsSetting);
    size_t start = 0;
    // The <= gives the last entry its turn. For the 8-character list "a.b, C.d" start goes 0, 4,
    // 9, and the second entry is trimmed and lowered to "c.d". An empty list takes one pass with
    // an empty entry, which cannot match since SplitAddress refuses an empty host.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (Lower(Trim(list.substr(start, end - start))) == host) return url;
        start = end + 1;
    }
    if (why) *why = "the socket server host " + host + " is neither the service's host nor listed in " + kSocketHostsSetting;
    return std::nullopt;
}

// ---- life ---------------------------------------------------------------------------------------

ApiConnector* ApiConnector::Instance() {
    if (ApiConnector* live = _instance.get()) return live;
    if (ApiConnector* found = engine::FindObjectOfType<ApiConnector>(true)) {
        _instance = found;
        return found;
    }
    engine::GameObject* go = engine::GameObject::Create("ApiConnector (Singleton)");
    engine::DontDestroyOnLoad(go);
    auto* client = go->AddComponent<ApiConnector>();
    if (!_instance) _instance = client;
    return _instance.get();
}

void ApiConnector::Awake() {
    // A second connector removes its whole game object and returns before CallApi, so it neither
    // replaces the live one nor logs in.
    if (ApiConnector* live = _instance.get(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    CallApi();
}

void ApiConnector::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the live instance.
    if (_instance.get() == this) _instance.reset();
}

void ApiConnector::Update() {
    // Scaffolding: log in again.
    if (engine::Application::isDevelopmentBuild && engine::Input::GetKeyDown(engine::KeyCode::A)) CallApi();
}

void ApiConnector::CallApi() {
    // Set before the login starts, because GetSecretKey puts it into the text to encrypt and
    // HandleApiCancelMatching sends it later.
    nameTimeZone = engine::Device::TimeZoneName();
    HandleCallApi();
}

// Offline (no usable base address) was said once, at the login; later requests are dropped quietly.
bool ApiConnector::HasBase() const { return !BaseAddress().empty(); }

// ---- login --------------------------------------------------------------------------------------

void ApiConnector::EndAttempt(bool success, const std::function<void(bool)>& callback) {
    // Set on failure too: the flag tells that an attempt has finished, not that the login worked.
    isConnectedApi = true;
    engine::Prefs::Save();
    if (callback && ModeScreenLive()) callback(success);
}

void ApiConnector::HandleCallApi(std::function<void(bool)> callback) {
    std::string why;
    const std::string base = BaseAddress(&why);
    std::optional<std::string> secret;
    if (!base.empty()) {
        if (EncryptionExample::LoginKey(&why)) secret = EncryptionExample::EncryptedKey();
    }
    if (base.empty() || !secret) {
        Contemplator::Log("Online service unavailable, running offline: " + why, LogTypes::WARNING);
        EndAttempt(false, callback);
        return;
    }
    apiUrl = base + "/api/v1/users/device";
    Assets::Core::Scripts::Commons::RequestFormData data;
    data.uri = apiUrl;
    data.method = "POST";
    data.headers.emplace();
    data.headers->emplace_back("Content-Type", "application/json");
    data.headers->emplace_back("Accept", "application/json");
    data.body = Dump(json{{"secret", *secret}});
    // The bare this holds because the request runs as a routine on this component, and APICenter
    // calls nothing once its owner is destroyed.
    data.callback = [this, callback](const engine::HttpResponse& r) {
        OnLoginReply(r.status, r.Ok(), r.body, r.error, callback);
    };
    APICenter::Request(this, std::move(data));
}

void ApiConnector::OnLoginReply(long status, bool ok, const std::string& body, const std::string& error,
                                const std::function<void(bool)>& callback) {
    if (!ok || status != 200) {
        Contemplator::Log("Error: " + error, LogTypes::ERROR);
        EndAttempt(false, callback);
        return;
    }
    // The reply holds the token: it is never logged.
    const json reply = json::parse(body, nullptr, false);
    // Malformed text parses to a discarded value, which is not an object, and so ends like a reply
    // without data. Each contains check must precede the [] on a const json, which does not
    // tolerate a missing key. data and token point into reply, so it has to outlive them.
    const json* data = reply.is_object() && reply.contains("data") && reply["data"].is_object() ? &reply["data"] : nullptr;
    const json* token = data && data->contains("access_token") && (*data)["access_token"].is_string() ? &(*data)["access_token"] : nullptr;
    if (!token || token->get_ref<const std::string&>().empty()) {
        Contemplator::Log("Error: the login reply has no usable data", LogTypes::ERROR);
        EndAttempt(false, callback);
        return;
    }
    // Reached only with a usable token, so a failed login does not start the waiting time
    // CanCallApi measures.
    SaveLastCallTime();
    // Must precede HandleGetServerApi, which copies the token into its headers.
    accessTokenApi = token->get<std::string>();
    // Starts the lookup without waiting for its reply, so EndAttempt below can report success
    // before the socket is connected.
    HandleGetServerApi();
    if (data->contains("user") && (*data)["user"].is_object()) {
        const json& user = (*data)["user"];
        if (user.contains("id")) {
            // An unusable id is ignored without failing the login; while no id has been stored,
            // UpdateUser skips its requests.
            if (auto id = UserIdText(user["id"])) {
                userId = *id;
                userIdIsPlaceholder = false;
            }
        }
        if (GameHManager* profile = GameHManager::Instances.get()) {
            if (user.contains("name") && user["name"].is_string()) profile->nameBluePlayer = user["name"].get<std::string>();
            if (user.contains("lang") && user["lang"].is_string()) profile->spriteBluePlayer = profile->GetFlagSprite(user["lang"].get<std::string>());
        }
    }
    EndAttempt(true, callback);
}

// ---- other requests -----------------------------------------------------------------------------

void ApiConnector::HandleGetServerApi() {
    const std::string base = BaseAddress();
    if (base.empty()) return;
    Assets::Core::Scripts::Commons::RequestFormData data;
    data.uri = base + "/api/v1/servers/socket";
    data.AddHeader("Accept", "application/json");
    data.AddHeader("AuthorizationApi", accessTokenApi);
    // base is captured, so the reply is judged against the same address the request went to, even
    // if the setting changes meanwhile.
    data.callback = [base](const engine::HttpResponse& r) {
        if (r.status != 200 || !r.Ok()) {
            Contemplator::Log("Error: " + r.error, LogTypes::ERROR);
            return;
        }
        Contemplator::Log("Response: " + r.body);
        const json reply = json::parse(r.body, nullptr, false);
        if (!reply.is_object() || !reply.contains("data")) return;
        const json& list = reply["data"];
        if (!list.is_array() || list.empty() || !list[0].is_object() || !list[0].contains("url") || !list[0]["url"].is_string()) {
            Contemplator::Log("Error: the socket server reply names no address", LogTypes::ERROR);
            return;
        }
        const std::string url = list[0]["url"].get<std::string>();
        std::string why;
        // The address comes from the network, so it must pass SocketAddress before connecting; the
        // returned form, perhaps rewritten to ws or wss, is the one to use.
        const std::optional<std::string> address = SocketAddress(url, base, &why);
        if (!address) {
            Contemplator::Log("Error: socket server refused: " + why, LogTypes::ERROR);
            return;
        }
        SocketManagerVexa::Instances()->ConnectSocket(*address);
    };
    APICenter::Request(this, std::move(data));
}

// Despite the shared name this overload looks nothing up: it posts the text as a report titled
// "ReportForm" and just logs the outcome.
void ApiConnector::HandleGetServerApi(const std::string& report) {
    if (!HasBase()) return;
    Assets::Core::Scripts::Commons::RequestFormData data;
    data.uri = BaseAddress() + "/api/v1/reports";
    data.method = "POST";
    data.AddHeader("Accept", "application/json");
    data.AddHeader("AuthorizationApi", accessTokenApi);
    data.body = Dump(json{{"title", "ReportForm"}, {"content", report}});
    data.callback = [](const engine::HttpResponse& r) {
        if (r.status == 200 && r.Ok()) Contemplator::Log("Response: " + r.body);
        else Contemplator::Log("Error: " + r.error, LogTypes::ERROR);
    };
    APICenter::Request(this, std::move(data));
}

// Sends body as a PUT for the logged-in user. runner decides how long the request lives; the
// callback captures nothing, so it needs no particular component, and a null runner falls back to
// this one.
void ApiConnector::UpdateUser(engine::Component* runner, const json& body) {
    if (!HasBase()) return;
    if (!userId || userIdIsPlaceholder) {
        Contemplator::Log("User update skipped: no user id yet (no successful login)", LogTypes::WARNING);
        return;
    }
    Assets::Core::Scripts::Commons::RequestFormData data;
    data.uri = BaseAddress() + "/api/v1/users/" + *userId;
    data.method = "PUT";
    data.AddHeader("AuthorizationApi", accessTokenApi);
    data.AddHeader("Accept", "application/json");
    data.body = Dump(body);
    data.callback = [](const engine::HttpResponse& r) {
        if (r.result == engine::HttpResult::ConnectionError || r.result == engine::HttpResult::ProtocolError ||
            r.result == engine::HttpResult::RequestError)
            Contemplator::Log("Error: " + r.error, LogTypes::ERROR);
        else
            Contemplator::Log("Response: " + r.body);
    };
    APICenter::Request(runner ? runner : this, std::move(data));
}

void ApiConnector::HandleApiCancelMatching(engine::Component* runner) {
    json body = json::object();
    body["status"] = 0;
    body["matching"] = 0;
    body["timezone"] = nameTimeZone;
    UpdateUser(runner ? runner : this, body);
}

void ApiConnector::HandleOutRoom() {
    SocketManagerVexa* holder = SocketManagerVexa::Instances();
    if (!holder->socket) return;
    // a substitute's room was never joined: only the matching is reset
    if (!holder->isFakeOnline)
        holder->socket->Emit("game:out", json{{"room", roomId}}, [](const json& args) { Contemplator::Log(Dump(args)); });
    HandleApiCancelMatching();
}

// ---- last call time -----------------------------------------------------------------------------

void ApiConnector::SaveLastCallTime() {
    engine::Prefs::SetString(LastCallTimeKey, LocalIsoTime(std::time(nullptr)));
    engine::Prefs::Save();
}

bool ApiConnector::CanCallApi() const {
    const std::string stored = engine::Prefs::GetString(LastCallTimeKey, "");
    // A missing time allows the call, and so does an unreadable one below, so a damaged preference
    // cannot block the call for good.
    if (stored.empty()) return true;
    std::tm local{};
    const char* end = strptime(stored.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    if (!end || *end != '\0') return true;
    // strptime does not work out daylight saving; -1 makes mktime decide it for that date, where 0
    // would shift summer times by an hour.
    local.tm_isdst = -1;
    const std::time_t then = std::mktime(&local);
    if (then == static_cast<std::time_t>(-1)) return true;
    // timeToRecall counts minutes: with 30, a call stored at 10:00:00 is refused at 10:29:59 (1799
    // of 1800 seconds) and allowed from 10:30:00.
    return std::difftime(std::time(nullptr), then) >= static_cast<double>(timeToRecall) * 60.0;
}

// ---- device secret ------------------------------------------------------------------------------

std::optional<std::string> EncryptionExample::LoginKey(std::string* why) {
    const std::string key = engine::Settings::Get(ApiConnector::kLoginKeySetting);
    if (key.empty()) {
        if (why) *why = std::string("the login key (") + ApiConnector::kLoginKeySetting + ") is not set";
        return std::nullopt;
    }
    // Counts the bytes of the setting as it was read, with no trimming here, so one extra trailing
    // space makes a key fail.
    if (key.size() != 32) {
        if (why) *why = std::string("the login key (") + ApiConnector::kLoginKeySetting + ") is not 32 bytes";
        return std::nullopt;
    }
    return key;
}

// Gives the plain text to be encrypted, not a key: a JSON object with device id, type and time
// zone. It reads _instance directly, so asking for the text does not create a connector.
std::string EncryptionExample::GetSecretKey() {
    ApiConnector* client = ApiConnector::_instance.get();
    json plain = json::object();
    plain["device_id"] = engine::Device::UniqueId();
    plain["device_type"] = 0;
    plain["timezone"] = client ? client->nameTimeZone : engine::Device::TimeZoneName();
    return Dump(plain);
}

std::optional<std::string> EncryptionExample::EncryptedKey() {
    std::string why;
    const auto key = LoginKey(&why);
    if (!key) {
        Contemplator::Log("EncryptedKey: " + why, LogTypes::ERROR);
        return std::nullopt;
    }
    return Encrypt(GetSecretKey(), *key);
}

std::optional<std::string> EncryptionExample::Encrypt(std::string_view plainText, std::string_view key) {
    return Orvex::ByteEncoder::Encrypt(plainText, key);
}

namespace {

// Shared by both directions. The key length picks the variant: 16, 24 or 32 bytes for AES-128,
// AES-192 or AES-256; another length, or an iv that is not 16 bytes, gives none.
std::optional<std::vector<uint8_t>> Cipher(bool encrypt, std::span<const uint8_t> in, std::span<const uint8_t> key,
                                           std::span<const uint8_t> iv) {
    const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_cbc() : key.size() == 24 ? EVP_aes_192_cbc()
                                                                     : key.size() == 32 ? EVP_aes_256_cbc() : nullptr;
    if (!cipher || iv.size() != 16) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) return std::nullopt;
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes in give n1 = 16 and n2 =
    // 16, and the 36-byte buffer is cut to 32 below.
    std::vector<uint8_t> out(in.size() + 16);
    int n1 = 0, n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in.data(), static_cast<int>(in.size())) != 1) return std::nullopt;
    // Writes the last block right after the n1 bytes already there. When decrypting, it fails if
    // the padding is wrong, as it is with most wrong keys.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

}  // namespace

// Empty text is refused, not encrypted to a lone padding block. The iv is not part of the result,
// so the caller must keep it for decryption.
std::optional<std::vector<uint8_t>> EncryptionExample::EncryptStringToBytes(std::string_view plainText, std::span<const uint8_t> key,
                                                                            std::span<const uint8_t> iv) {
    if (plainText.empty()) return std::nullopt;
    return Cipher(true, {reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size()}, key, iv);
}

std::optional<std::string> EncryptionExample::DecryptStringFromBytes(std::span<const uint8_t> cipherText, std::span<const uint8_t> key,
                                                                     std::span<const uint8_t> iv) {
    if (cipherText.empty()) return std::nullopt;
    auto plain = Cipher(false, cipherText, key, iv);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace MultiplayerGames
