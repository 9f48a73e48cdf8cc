#pragma once
// The client of the online service's HTTP interface: device login, session (token, user id,
// time-zone name, room), socket-server lookup, user updates, reports and leaving a room. Its
// requests run on its own component, kept across scenes, so their callbacks survive scene loads.
//
// Settings: "service_url" (the base address: https, or http on a loopback host) and
// "service_login_key" (secret, 32 bytes, shared with the service). With either missing or unusable
// the login ends at once as a failure and the app runs offline. "service_socket_hosts" lists
// further hosts (comma-separated) the socket-server lookup may name besides the base host.
//
// The token stays in memory: it goes only into "AuthorizationApi" towards the base address and
// into the socket's auth payload, never into the log, an address or the store.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MultiplayerGames {

class ApiConnector : public engine::Component {
public:
    static constexpr const char* kServiceUrlSetting = "service_url";
    static constexpr const char* kLoginKeySetting = "service_login_key";
    static constexpr const char* kSocketHostsSetting = "service_socket_hosts";
    static constexpr const char* LastCallTimeKey = "LastCallTime";

    static inline engine::Ref<ApiConnector> _instance;
    // The live client; else one in the loaded scenes; else a new one kept across scenes (whose
    // creation starts the login).
    static ApiConnector* Instance();
    // Set by the hub: whether the mode screen is live. Login callbacks run only then.
    static inline std::function<bool()> modeScreenExists;

    std::string nameTimeZone;
    std::string apiUrl;
    int timeToRecall = 0;  // minutes, for CanCallApi
    std::optional<std::string> accessTokenApi;
    std::optional<std::string> userId;  // decimal
    // The id is the matchmaking's stand-in for a missing one: it names a substitute's room only,
    // never a request. A login that gives an id clears it.
    bool userIdIsPlaceholder = false;
    std::string roomId;
    // The first login attempt has ended, successfully or not; never cleared.
    bool isConnectedApi = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void CallApi();
    void HandleCallApi(std::function<void(bool)> callback = {});
    // The socket-server lookup.
    void HandleGetServerApi();
    // The report request.
    void HandleGetServerApi(const std::string& report);
    // The matching reset, run on `runner` (an online game's own component, so that it ends with
    // the scene) or on this client.
    void HandleApiCancelMatching(engine::Component* runner = nullptr);
    // "game:out" for the room (none for a substitute's room, which was never joined), then the
    // matching reset; nothing at all without a socket client.
    void HandleOutRoom();
    bool CanCallApi() const;
    void SaveLastCallTime();

    // A PUT of member values to the own user, run on `runner` (this client when null). Skipped,
    // with a log line, before a successful login has given a user id.
    void UpdateUser(engine::Component* runner, const nlohmann::json& body);

    // The base address from the setting, without a trailing slash; empty (and `why` set) when
    // missing or not allowed.
    static std::string BaseAddress(std::string* why = nullptr);
    // Whether the lookup's socket address may be used with this base address.
    static bool SocketAddressAllowed(const std::string& socketUrl, const std::string& base, std::string* why = nullptr);
    // The WebSocket address to connect to for the lookup's address (an http(s) origin is taken as
    // its ws(s) form), or none when it may not be used with this base address.
    static std::optional<std::string> SocketAddress(const std::string& socketUrl, const std::string& base, std::string* why = nullptr);

private:
    void OnLoginReply(long status, bool ok, const std::string& body, const std::string& error,
                      const std::function<void(bool)>& callback);
    void EndAttempt(bool success, const std::function<void(bool)>& callback);
    bool HasBase() const;
};

// The encrypted device secret of the login.
class EncryptionExample {
public:
    // A fresh secret under the login key: Base64(random IV ‖ AES-256-CBC of GetSecretKey()).
    // None (logged) when the key setting is missing or not 32 bytes.
    static std::optional<std::string> EncryptedKey();
    // {"device_id", "device_type": 0, "timezone"}.
    static std::string GetSecretKey();
    static std::optional<std::string> Encrypt(std::string_view plainText, std::string_view key);
    // AES-CBC with PKCS7 over UTF-8 text, with the caller's key and IV; none on bad sizes or data.
    static std::optional<std::vector<uint8_t>> EncryptStringToBytes(std::string_view plainText, std::span<const uint8_t> key,
                                                                    std::span<const uint8_t> iv);
    static std::optional<std::string> DecryptStringFromBytes(std::span<const uint8_t> cipherText, std::span<const uint8_t> key,
                                                             std::span<const uint8_t> iv);
    // The login key setting's value when it is usable (32 bytes).
    static std::optional<std::string> LoginKey(std::string* why = nullptr);
};

}  // namespace MultiplayerGames
